#pragma once

#include <QObject>

// The form's own controls, each on its own.
class TestControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerMarkupIsRead();
    void plainCaptions_data();
    void plainCaptions();
    void headerBarIsDrawnFromMarkup();
    void progressBar_data();
    void progressBar();
    void linkActivation_data();
    void linkActivation();
    void buttonKeys_data();
    void buttonKeys();
    void focusShows_data();
    void focusShows();
    void linkFollowsCaption();
    void linkShortensLongCaption();
    void linkColourUnderMouse();
    void passwordMask();
    void dialogFilter_data();
    void dialogFilter();
    void folderDialog_data();
    void folderDialog();
    void saveDialog();
    void waitCursor();
};

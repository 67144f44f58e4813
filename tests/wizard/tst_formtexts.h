#pragma once

#include <QObject>

// Every fixed caption, label and help text of the form, found by the control's name, word for
// word as designed.
class TestFormTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fixedTexts_data();
    void fixedTexts();
};

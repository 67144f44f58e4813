#pragma once

#include <QObject>

// The form's geometry: the layout arithmetic, and every caption and text fitting its control on
// every page and help page with the form's font.
class TestWizardLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void formGeometry();
    void textsFit_data();
    void textsFit();
    void runtimeCaptionsFit_data();
    void runtimeCaptionsFit();
};

#include "tst_controls.h"
#include "tst_formtexts.h"
#include "tst_wizardform.h"
#include "tst_wizardlayout.h"

#include "platform/dialogfont.h"

#include <QApplication>
#include <QTest>

// One executable for the area; each class is a test of its own.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // As the start-up does before it shows the form.
    QApplication::setFont(Platform::dialogFont());
    int failures = 0;
    {
        TestControls controls;
        failures += QTest::qExec(&controls, argc, argv);
    }
    {
        TestWizardForm form;
        failures += QTest::qExec(&form, argc, argv);
    }
    {
        TestFormTexts texts;
        failures += QTest::qExec(&texts, argc, argv);
    }
    {
        TestWizardLayout layout;
        failures += QTest::qExec(&layout, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

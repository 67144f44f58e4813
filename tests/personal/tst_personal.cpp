// The Personal edition through the form, from the click on its link to the started product:
// real folders, the real registry store, the progress and completion page.

#include "app/assistantmain.h"
#include "closerefusal.h"
#include "formcontrol.h"
#include "formteardown.h"
#include "personalinstallation.h"
#include "platform/dialoghandler.h"
#include "platform/registry.h"
#include "setup/kopierebasisdaten.h"
#include "setup/sharedprogress.h"
#include "setup/zeigeabschluss.h"
#include "startup/global.h"
#include "treesnapshot.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/progressbar.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/frmmdi.h"
#include "wizard/progressdisplay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <optional>

#include <functional>
#include <memory>

using Platform::Answer;
using Platform::Request;

namespace {

// Status line of the copy failure when there is nothing to copy, the "nothing to copy" row where
// no Konfig folder is made.
const QString kNoDataText =
    QStringLiteral("Es existieren keine Daten oder Ihnen fehlen die Zugriffsrechte.");
// Status line when the data directory cannot be created, the row that puts a file where the data
// directory's parent folder should be.
const QString kNoRightsText =
    QStringLiteral("Ihnen fehlen Zugriffsrechte zur Erstellung der Datenstruktur.");
// Status line when a single file fails to copy, the row whose template is a link to a missing
// target.
const QString kIncompleteText = QStringLiteral("Beim Kopiervorgang sind Fehler aufgetreten.");
// Info panel text in each failing row of copyFailureDisplay, whichever of the three status lines
// is shown.
const QString kCopyFailedPanel = QStringLiteral("Ein Fehler ist aufgetreten!");
// Colour of the info panel in every failure display these tests compare: copy failures, an
// existing set-up and showFailure.
const QColor kDarkRed(192, 0, 0);

// The Personal installation, whose assistant the tests start with the form.
class Installation : public PersonalInstallation
{
public:
    // The default "~zeigeform" is the run from the product's set-up; the administration row adds a
    // program path, which changes both the start button's caption and the program started.
    frmMDI *start(const QString &commandLine = QStringLiteral("~zeigeform")) const
    {
        return showAssistant(commandLine, programFolder());
    }
};

// The header is markup (checked in setsUpAndStartsTheProduct), so its shown text is compared
// rather than its caption.
QString headerText(const frmMDI *form)
{
    return control<Label>(form, "lblHead")->displayText();
}

// Label colours are read from the WindowText role of the palette, as the completion heading is
// compared with green (0, 128, 0).
QColor textColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Index 0 of lnkEdition is the Personal link. The click runs the copy and the completion before it
// returns, which is why the tests check the completion page right after it.
void clickPersonal(frmMDI *form)
{
    QTest::mouseClick(control<HoverLink>(form, "lnkEdition", 0), Qt::LeftButton);
}

} // namespace

// Each case builds a fresh FormCase and drops it before checking that no top-level window is left.
class tst_Personal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void setsUpAndStartsTheProduct_data();
    void setsUpAndStartsTheProduct();
    void secondRunStopsAtTheExistingSetup();
    void failureDisplay_data();
    void failureDisplay();
    void progressPageKeepsTheCountReached();
    void copyFailureDisplay_data();
    void copyFailureDisplay();
    void completionStepTwice();
    void windowStaysResponsiveDuringTheCopy();
    void refusedTestEnvironmentEndsTheProcess();

private:
    // Optional so each case can construct it in init and destroy it in cleanup.
    std::optional<FormCase> m_module;
};

void tst_Personal::init()
{
    m_module.emplace();
}

void tst_Personal::cleanup()
{
    // Reset first: the top-level window check below runs only after the case's module is gone.
    m_module.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Personal::setsUpAndStartsTheProduct_data()
{
    // commandLine decides both the caption of cmdStartKontora and the program the start request
    // names.
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("program");

    QTest::newRow("from the product's set-up")
        << QStringLiteral("~zeigeform") << QStringLiteral("Schließen und Kontora starten")
        << QStringLiteral("Kontora.exe");
    QTest::newRow("from the administration program")
        << QStringLiteral("~zeigeform C:\\Programme\\Kontora\\KontoraAdmin.exe")
        << QStringLiteral("Kontora-Administration starten") << QStringLiteral("KontoraAdmin.exe");
}

void tst_Personal::setsUpAndStartsTheProduct()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, caption);
    QFETCH(QString, program);
    Installation installation;
    installation.fillKonfig();
    // Taken before the form starts, so it describes what the copy should produce. Its size is also
    // the bar's maximum, because folders and files each count as a step.
    const QMap<QString, QByteArray> expected = installation.expectedCopy();

    frmMDI *form = installation.start(commandLine);
    clickPersonal(form);

    // The completion page.
    QCOMPARE(currentPage(form), 1);
    QCOMPARE(headerText(form), QStringLiteral("Vielen Dank, dass Sie Kontora einsetzen!"));
    QVERIFY(control<Label>(form, "lblHead")->isMarkup());
    QCOMPARE(control<Label>(form, "lblPerHead")->caption(),
             QStringLiteral("Die Konfiguration wurde erfolgreich abgeschlossen."));
    QVERIFY(control<Label>(form, "lblPerHead")->isVisible());
    QCOMPARE(textColor(control<Label>(form, "lblPerHead")), QColor(0, 128, 0));
    // Folders and files alike are steps; the bar is full.
    QCOMPARE(control<ProgressBar>(form, "prgss")->maximum(),
             qint32(installation.expectedCopy().size()));
    QCOMPARE(control<ProgressBar>(form, "prgss")->value(),
             control<ProgressBar>(form, "prgss")->maximum());
    QVERIFY(!control<InfoPanel>(form, "infPersonal")->isVisible());
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QCOMPARE(control<PushButton>(form, "cmdStartKontora")->text(), caption);
    QVERIFY(!control<PushButton>(form, "cmdGoBack")->isVisible());
    QVERIFY(!control<PushButton>(form, "cmdHelp")->isVisible());
    QVERIFY(!control<PushButton>(form, "cmdExit", 1)->isVisible());
    // The whole road went through without a single dialog request.
    QVERIFY(m_module->requests().isEmpty());

    // The data directory: the visible tree byte for byte, the templates put in place.
    const QString dataDir = installation.dataDir() + u'/';
    // The flow keeps the data directory with a final separator, and stores it in the registry the
    // same way.
    QCOMPARE(global().dataDir, dataDir);
    QCOMPARE(treeSnapshot(dataDir, true), expected);
    QCOMPARE(installation.storedDataDir(), QVariant(dataDir));

    QTest::mouseClick(control<PushButton>(form, "cmdStartKontora"), Qt::LeftButton);
    // After the start click the form closes and releases the registry, so global().registry is
    // empty afterwards.
    letClosedFormGo();
    QVERIFY(!openForm());
    QVERIFY(!global().registry);
    // Exactly one request: the program start, run from the product folder with a minimized, active
    // window.
    QCOMPARE(m_module->requests().size(), 1);
    const Request &start = m_module->requests().constFirst();
    QCOMPARE(start.kind, Request::Kind::StartProgram);
    QCOMPARE(start.text, installation.productDir() + program);
    QCOMPARE(start.folder, installation.productDir());
    QCOMPARE(start.style, int(Platform::ShowState::MinimizedActive));
}

void tst_Personal::secondRunStopsAtTheExistingSetup()
{
    Installation installation;
    installation.fillKonfig();
    // First run: it sets up the data directory and copies the templates, so Contact.fdb exists
    // afterwards.
    clickPersonal(installation.start());
    QVERIFY(QFileInfo(installation.dataDir() + QStringLiteral("/Daten/Contact.fdb")).isFile());
    openForm()->close();
    letClosedFormGo();
    // Clears the global state so the second run starts as a new process would.
    resetGlobal();
    // Work done in the data directory since then must survive.
    Installation::write(installation.dataDir() + QStringLiteral("/Daten/Contact.fdb"), "contacts");
    const QMap<QString, QByteArray> before = treeSnapshot(installation.dataDir(), true);

    frmMDI *form = installation.start();
    // Read before the click, so the test can show that the info panel takes the heading's place on
    // the page.
    const QPoint headingPlace = control<Label>(form, "lblPerHead")->pos();
    clickPersonal(form);

    QCOMPARE(currentPage(form), 1);
    QCOMPARE(headerText(form), QStringLiteral("Fehler!"));
    QVERIFY(!control<Label>(form, "lblPerHead")->isVisible());
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->y(), headingPlace.y());
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->text(),
             QStringLiteral("Abbruch: Kontora wurde bereits eingerichtet!"));
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->textColor(), kDarkRed);
    QCOMPARE(control<Label>(form, "lblStat")->caption(),
             QStringLiteral("Siehe: '") + installation.dataDir() + QStringLiteral("/'"));
    QVERIFY(control<PushButton>(form, "cmdExit", 1)->isVisible());
    QVERIFY(!control<PushButton>(form, "cmdStartKontora")->isVisible());
    // Written again, this time as the flow found it: without a final separator.
    QCOMPARE(installation.storedDataDir(), QVariant(installation.dataDir()));
    QCOMPARE(treeSnapshot(installation.dataDir(), true), before);
    QVERIFY(m_module->requests().isEmpty());

    QTest::mouseClick(control<PushButton>(form, "cmdExit", 1), Qt::LeftButton);
    letClosedFormGo();
    QVERIFY(!openForm());
}

void tst_Personal::failureDisplay_data()
{
    QTest::addColumn<bool>("closeButton");

    QTest::newRow("with the close button") << true;
    QTest::newRow("without it") << false;
}

// A failure of a road itself takes the place of the page's heading, under the header "Fehler!".
void tst_Personal::failureDisplay()
{
    QFETCH(bool, closeButton);
    Installation installation;
    frmMDI *form = installation.start();
    // The form is driven through SetupView, as the flows drive it, with no road taken first.
    SetupView &view = *form;
    view.showPage(Page::Progress);
    const QPoint headingPlace = control<Label>(form, "lblPerHead")->pos();

    // The third argument alone decides whether cmdExit index 1 is shown.
    view.showFailure(QStringLiteral("Die Meldung"), QStringLiteral("Der Stand"), closeButton);

    QCOMPARE(currentPage(form), int(Page::Progress));
    QCOMPARE(headerText(form), QStringLiteral("Fehler!"));
    QVERIFY(!control<Label>(form, "lblPerHead")->isVisible());
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->y(), headingPlace.y());
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->text(), QStringLiteral("Die Meldung"));
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->textColor(), kDarkRed);
    QCOMPARE(control<Label>(form, "lblStat")->caption(), QStringLiteral("Der Stand"));
    QCOMPARE(control<PushButton>(form, "cmdExit", 1)->isVisible(), closeButton);
    QVERIFY(!control<PushButton>(form, "cmdStartKontora")->isVisible());
}

void tst_Personal::progressPageKeepsTheCountReached()
{
    ProgressBar bar;
    Label status;
    SharedProgress progress;
    // The display reads the shared progress; the tested steps never go through a form.
    ProgressDisplay page(&bar, &status, progress);
    progress.setMaximum(1000);
    // step takes the count reached, so the loop ends with 7 of a maximum of 1000.
    for (qint32 count = 1; count <= 7; ++count)
        progress.step(count);
    // A copy that stops short between two frames: the page shows the count reached.
    page.finish();
    QCOMPARE(status.caption(), QStringLiteral("Schritt 7 von 1000"));
    QCOMPARE(bar.value(), 7);
    QCOMPARE(bar.maximum(), 1000);
}

void tst_Personal::copyFailureDisplay_data()
{
    // An empty konfigFile means no Konfig content is made, so the copy has nothing to take.
    QTest::addColumn<QString>("konfigFile"); // empty: no Konfig folder
    // True makes the data directory's parent a file, so the data directory cannot be created.
    QTest::addColumn<bool>("dataDirBelowAFile");
    QTest::addColumn<QString>("status"); // empty: the copy succeeds

    QTest::newRow("copied") << QStringLiteral("Daten/NewCont.fdb") << false << QString();
    QTest::newRow("nothing to copy") << QString() << false << kNoDataText;
    QTest::newRow("no data directory")
        << QStringLiteral("Daten/NewCont.fdb") << true << kNoRightsText;
    QTest::newRow("a file is missing")
        << QStringLiteral("Daten/Verloren.fdb") << false << kIncompleteText;
}

// The copy as other flows call it: on an existing data directory, without the Personal flow.
void tst_Personal::copyFailureDisplay()
{
    QFETCH(QString, konfigFile);
    QFETCH(bool, dataDirBelowAFile);
    QFETCH(QString, status);
    Installation installation;
    // Verloren.fdb becomes a link to a missing target, so reading it during the copy fails and the
    // copy is incomplete.
    if (konfigFile == QStringLiteral("Daten/Verloren.fdb"))
        installation.link(konfigFile, QStringLiteral("gibt es nicht"));
    else if (!konfigFile.isEmpty())
        installation.file(konfigFile, "template");
    const QString dataDir = installation.root() + QStringLiteral("/Netz/Kontora");
    // A file named Netz blocks Netz/Kontora from ever becoming a folder.
    if (dataDirBelowAFile)
        Installation::write(installation.root() + QStringLiteral("/Netz"), "no folder");
    else
        QVERIFY(QDir().mkpath(dataDir));
    frmMDI *form = installation.start();
    form->showPage(Page::Progress);
    // Set without a final separator; after the copy it has gained one, as the check below shows.
    global().dataDir = dataDir;

    // KopiereBasisdaten returns true only on success, which is the "copied" row with its empty
    // status.
    QCOMPARE(KopiereBasisdaten(*form, global().productDir, global().dataDir, Edition::Personal),
             status.isEmpty());

    QCOMPARE(global().dataDir, dataDir + u'/');
    if (status.isEmpty()) {
        QCOMPARE(control<InfoPanel>(form, "infPersonal")->text(), QStringLiteral("In Arbeit..."));
        QVERIFY(!control<PushButton>(form, "cmdExit", 1)->isVisible());
        QVERIFY(QFileInfo(dataDir + QStringLiteral("/Daten/Contact.fdb")).isFile());
    } else {
        QCOMPARE(control<InfoPanel>(form, "infPersonal")->text(), kCopyFailedPanel);
        QCOMPARE(control<InfoPanel>(form, "infPersonal")->textColor(), kDarkRed);
        QCOMPARE(control<Label>(form, "lblStat")->caption(), status);
        QVERIFY(control<PushButton>(form, "cmdExit", 1)->isVisible());
    }
    // The page's heading is the flows' business.
    QCOMPARE(headerText(form), QStringLiteral("Moment bitte..."));
    QVERIFY(control<Label>(form, "lblPerHead")->isVisible());
    QVERIFY(m_module->requests().isEmpty());
}

// As when two flows end one after the other: the value is written again, the page stays.
void tst_Personal::completionStepTwice()
{
    Installation installation;
    installation.fillKonfig();
    frmMDI *form = installation.start();
    clickPersonal(form);
    const QString dataDir = global().dataDir;
    // A separate Registry on the same store file overwrites KTPfad behind the flow, so the second
    // completion step has to write it again.
    Registry registry(installation.storeFile());
    registry.setKeyPath(QStringLiteral("SOFTWARE\\Norvell\\Kontora18"));
    QVERIFY(registry.write({}, QStringLiteral("KTPfad"), QStringLiteral("anderswo"), 0));

    // A second completion step on a page that has already completed; it must restore KTPfad and
    // leave the page as it is.
    ZeigeAbschluss(*form, global());

    QCOMPARE(installation.storedDataDir(), QVariant(dataDir));
    QCOMPARE(headerText(form), QStringLiteral("Vielen Dank, dass Sie Kontora einsetzen!"));
    QCOMPARE(control<PushButton>(form, "cmdStartKontora")->text(),
             QStringLiteral("Schließen und Kontora starten"));
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QVERIFY(!control<InfoPanel>(form, "infPersonal")->isVisible());
    QCOMPARE(control<ProgressBar>(form, "prgss")->value(),
             control<ProgressBar>(form, "prgss")->maximum());
    QCOMPARE(currentPage(form), 1);
    QVERIFY(m_module->requests().isEmpty());
}

// Calls whileBusy on every turn of the window thread's event loop while the form copies.
class BusyWatch
{
public:
    // A zero-interval timer fires on each pass of the event loop. whileBusy runs and ticks counts
    // only while isBusy reports the copy as running, so idle passes before and after the copy are
    // not counted.
    BusyWatch(frmMDI *form, std::function<void()> whileBusy)
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [form, whileBusy = std::move(whileBusy), this] {
                             if (!isBusy(form))
                                 return;
                             ++ticks;
                             whileBusy();
                         });
        m_timer.start(0);
    }

    int ticks = 0;

private:
    QTimer m_timer;
};

void tst_Personal::windowStaysResponsiveDuringTheCopy()
{
    Installation installation;
    installation.fillWithManyFiles();
    frmMDI *form = installation.start();
    // Starts true and stays true only if every close attempt returned false and left the form
    // visible.
    bool closeRefused = true;
    QString refusalNote;
    QStringList captions;
    BusyWatch watch(form, [&] {
        closeRefused = closeRefused && !form->close() && form->isVisible();
        // Overwritten on each busy pass, so it holds the note seen during the copy's last pass.
        refusalNote = closeRefusalNote(*form);
        captions.append(control<Label>(form, "lblStat")->caption());
    });

    clickPersonal(form);

    // The window's timers ran while the copy was under way, and the page counted meanwhile.
    QVERIFY(watch.ticks > 0);
    // A refused close said why, and the note went with the copy.
    QVERIFY(closeRefused);
    QCOMPARE(refusalNote, QStringLiteral("Bitte warten: Die Basisdaten werden kopiert. Danach "
                                         "lässt sich der Assistent schließen."));
    // Once the copy has ended, there is no refusal note left.
    QVERIFY(closeRefusalNote(*form).isEmpty());
    // The page counts the many files plus one more step, so the total in the caption is kManyFiles
    // + 1.
    const QRegularExpression step(
        QStringLiteral("^Schritt \\d+ von %1$").arg(PersonalInstallation::kManyFiles + 1));
    QVERIFY(!captions.filter(step).isEmpty());
    QVERIFY(form->isVisible());
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QCOMPARE(control<Label>(form, "lblStat")->caption(),
             QStringLiteral("Schritt %1 von %1").arg(PersonalInstallation::kManyFiles + 1));
}

// The refusal ends the event loop, not just the window: a hidden window that closes is not the
// last window closing.
void tst_Personal::refusedTestEnvironmentEndsTheProcess()
{
    // The question is answered No, which the flow takes as a refusal of the test environment.
    TestModule::handler().setAutomaticAnswer(QStringLiteral("personal.testumgebung"), Answer::No);
    Installation installation;
    installation.fillKonfig();
    // An existing Kontora17 folder under the base folder is what this case prepares before the
    // personal.testumgebung question.
    QVERIFY(QDir().mkpath(installation.baseFolder() + QStringLiteral("Kontora17")));
    frmMDI *form = installation.start();
    bool timedOut = false;
    // The click is queued so it runs inside exec below; the refusal then has an event loop of its
    // own to end.
    QTimer::singleShot(0, form, [form] { clickPersonal(form); });
    // If the refusal never ended the loop, the guard exits with 1 after 30 seconds, so the case
    // fails instead of hanging.
    QTimer::singleShot(30000, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });

    // Only the flow's own exit, with code 0, passes this check.
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(!timedOut);
    letClosedFormGo();
    QVERIFY(!openForm());
    // A refused test environment creates no data directory.
    QVERIFY(!QFileInfo::exists(installation.dataDir()));
}

QTEST_MAIN(tst_Personal)
#include "tst_personal.moc"

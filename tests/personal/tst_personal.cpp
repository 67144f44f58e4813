// The Personal edition through the form, from the click on its link to the started product:
// real folders, the real registry store, the progress and completion page.

#include "app/startup.h"
#include "closerefusal.h"
#include "common/verzeichnisexistiert.h"
#include "filesystemfaults.h"
#include "formcontrol.h"
#include "formteardown.h"
#include "platform/dialoghandler.h"
#include "platform/registry.h"
#include "productinstallation.h"
#include "scripteddialogs.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>

using Platform::Answer;
using Platform::Request;

namespace {

const QString kQuestionTitle = QStringLiteral("Möchten Sie eine Testumgebung einrichten?");
const QString kNoDataText =
    QStringLiteral("Es existieren keine Daten oder Ihnen fehlen die Zugriffsrechte.");
const QString kNoRightsText =
    QStringLiteral("Ihnen fehlen Zugriffsrechte zur Erstellung der Datenstruktur.");
const QString kIncompleteText = QStringLiteral("Beim Kopiervorgang sind Fehler aufgetreten.");
const QString kCopyFailedPanel = QStringLiteral("Ein Fehler ist aufgetreten!");
const QString kNoWriteRightsPanel =
    QStringLiteral("Ihnen fehlen Schreibrechte zum Datenverzeichnis!");
const QColor kDarkRed(192, 0, 0);

// A product installation in a temporary folder: the assistant's folder below the product, and
// settings that put the registry store and the Personal base folder into the same folder.
class Installation : public ProductInstallation
{
public:
    Installation() { setBaseFolder(root() + QStringLiteral("/Eigene Dateien/Büro Norvell")); }

    QString konfig() const { return productDir() + QStringLiteral("Konfig"); }
    // As the system services report it: with a final separator.
    QString baseFolder() const { return m_baseFolder + u'/'; }
    // As the flow sets it, before the copy completes it with a separator.
    QString dataDir() const { return baseFolder() + QStringLiteral("Kontora18"); }

    void setBaseFolder(const QString &folder)
    {
        m_baseFolder = folder;
        writeSettings(folder);
    }

    void dir(const QString &underKonfig) const { QDir().mkpath(konfig() + u'/' + underKonfig); }
    void file(const QString &underKonfig, const QByteArray &content) const
    {
        write(konfig() + u'/' + underKonfig, content);
    }
    void link(const QString &underKonfig, const QString &target) const
    {
        const QString path = konfig() + u'/' + underKonfig;
        QDir().mkpath(QFileInfo(path).path());
        QFile::link(target, path);
    }

    // A tree with everything a real one brings: the template databases, nested folders, an empty
    // folder, umlauts and blanks, hidden entries, and a link back up the tree.
    void fillKonfig() const
    {
        file(QStringLiteral("Kontora.ini"), "[Kontora]\r\nVersion=18\r\n");
        file(QStringLiteral("Daten/NewCont.fdb"), QByteArray(70000, 'c'));
        file(QStringLiteral("Daten/NewLog.fdb"), QByteArray(9000, 'l'));
        file(QStringLiteral("Daten/Notizen/Benutzer 1/Erste Schritte.txt"), "Willkommen");
        file(QStringLiteral("res/Feldliste.ini"), "Name=Text");
        file(QStringLiteral("Geschäftsbriefe für Büro/Grüße an Kunden.rtf"), "{\\rtf1 Grüße}");
        dir(QStringLiteral("Leer"));
        file(QStringLiteral(".versteckt.ini"), "hidden");
        file(QStringLiteral(".Cache/inner.dat"), "hidden too");
        file(QStringLiteral("Daten/.lock"), "hidden lock");
        link(QStringLiteral("res/Zurück"), QStringLiteral(".."));
    }

    // The tree as a complete copy must look: no hidden entries, the templates in place.
    QMap<QString, QByteArray> expectedCopy() const
    {
        QMap<QString, QByteArray> tree = treeSnapshot(konfig(), false);
        const auto rename = [&tree](const QString &from, const QString &to) {
            if (tree.contains(from))
                tree.insert(to, tree.take(from));
        };
        rename(QStringLiteral("Daten/NewCont.fdb"), QStringLiteral("Daten/Contact.fdb"));
        rename(QStringLiteral("Daten/NewLog.fdb"), QStringLiteral("Daten/KTLog.fdb"));
        return tree;
    }

    frmMDI *start(const QString &commandLine = QStringLiteral("~zeigeform")) const
    {
        return showAssistant(commandLine, programFolder());
    }

private:
    QString m_baseFolder;
};

// The person in front of the screen, answering message boxes one after the other; it also notes
// whether the wizard was still to be seen when each box came up.
class Person : public Platform::Presenter
{
public:
    explicit Person(QList<int> answers)
        : m_answers(std::move(answers))
    {}

    struct Seen
    {
        Request request;
        bool wizardVisible;
    };
    QList<Seen> seen;

    Answer messageBox(const Request &request) override
    {
        note(request);
        return m_answers.isEmpty() ? Answer::Ok : Answer(m_answers.takeFirst());
    }
    QString saveFileName(const Request &request) override
    {
        note(request);
        return {};
    }
    QString chooseFolder(const Request &request) override
    {
        note(request);
        return {};
    }
    bool openDocument(const Request &request) override
    {
        note(request);
        return false;
    }
    bool startProgram(const Request &request) override
    {
        note(request);
        return true;
    }

private:
    void note(const Request &request)
    {
        const frmMDI *form = openForm();
        seen.append({request, form && form->isVisible()});
    }

    QList<int> m_answers;
};

// The test-environment question as the person reads it.
QString testEnvironmentQuestion(const QString &earlierDirectory)
{
    return QStringLiteral("Eine Vorgängerversion von Kontora wurde gefunden:\r\r  > '") +
           earlierDirectory +
           QStringLiteral(
               "'\r\rMit diesem Assistenten wird nun eine Testumgebung des neuen Kontora 18 "
               "eingerichtet. Anschließend können Sie alle neuen Funktionen ausführlich testen. "
               "Bei Erwerb des Updates auf Version 18 erhalten Sie einen Migrationsassistenten, "
               "der Ihre bestehenden Daten automatisch zur neuen Version konvertiert.\r\r"
               "Alle Produktivdaten Ihrer bestehenden Vorversion bleiben somit erhalten und "
               "werden bei Erwerb des Updates vollständig übernommen.\r\r"
               "Möchten Sie jetzt mit der Einrichtung Ihrer TESTUMGEBUNG beginnen?");
}

QString headerText(const frmMDI *form)
{
    return control<Label>(form, "lblHead")->displayText();
}

QColor textColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

void clickPersonal(frmMDI *form)
{
    QTest::mouseClick(control<HoverLink>(form, "lnkEdition", 0), Qt::LeftButton);
}

enum class Fault {
    MissingKonfig,
    EmptyKonfig,
    KonfigIsAFile,
    UnreadableKonfig,
    UnreadableFile,
    DanglingLink,
    Pipe,
    TargetRunsOutOfSpace,
    DataDirBelowAFile,
    BaseFolderNotWritable,
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class tst_Personal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void setsUpAndStartsTheProduct_data();
    void setsUpAndStartsTheProduct();
    void secondRunStopsAtTheExistingSetup();
    void earlierVersions_data();
    void earlierVersions();
    void countsFoldersAndFilesAsSteps();
    void progressPageKeepsTheCountReached();
    void faultsEndOnTheProgressPage_data();
    void faultsEndOnTheProgressPage();
    void copyFailureDisplay_data();
    void copyFailureDisplay();
    void completionWithoutRegistryStore();
    void completionStepTwice();
    void windowStaysResponsiveDuringTheCopy();
    void failedCopyLeavesNoDataDirectory();
    void loserOfTwoRunsFindsTheOtherOnesDirectory();
    void dataDirectoryInsideKonfigIsRefused();
    void refusedTestEnvironmentEndsTheProcess();
    void directorySearch_data();
    void directorySearch();
};

void tst_Personal::init()
{
    resetGlobal();
    qApp->setStyleSheet({});
}

void tst_Personal::cleanup()
{
    closeLeftoverForm();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    Platform::DialogHandler::instance().setPresenter(nullptr);
    Platform::DialogHandler::instance().reset();
    resetGlobal();
}

void tst_Personal::setsUpAndStartsTheProduct_data()
{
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
    ScriptedDialogs dialogs;
    Installation installation;
    installation.fillKonfig();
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
    QVERIFY(dialogs.requests().isEmpty());

    // The data directory: the visible tree byte for byte, the templates put in place.
    const QString dataDir = installation.dataDir() + u'/';
    QCOMPARE(global().dataDir, dataDir);
    QCOMPARE(treeSnapshot(dataDir, true), expected);
    QCOMPARE(installation.storedDataDir(), QVariant(dataDir));

    QTest::mouseClick(control<PushButton>(form, "cmdStartKontora"), Qt::LeftButton);
    letClosedFormGo();
    QVERIFY(!openForm());
    QVERIFY(!global().registry);
    QCOMPARE(dialogs.requests().size(), 1);
    const Request &start = dialogs.requests().constFirst();
    QCOMPARE(start.kind, Request::Kind::StartProgram);
    QCOMPARE(start.text, installation.productDir() + program);
    QCOMPARE(start.folder, installation.productDir());
    QCOMPARE(start.style, int(Platform::ShowState::MinimizedActive));
}

void tst_Personal::secondRunStopsAtTheExistingSetup()
{
    ScriptedDialogs dialogs;
    Installation installation;
    installation.fillKonfig();
    clickPersonal(installation.start());
    QVERIFY(QFileInfo(installation.dataDir() + QStringLiteral("/Daten/Contact.fdb")).isFile());
    openForm()->close();
    letClosedFormGo();
    resetGlobal();
    // Work done in the data directory since then must survive.
    Installation::write(installation.dataDir() + QStringLiteral("/Daten/Contact.fdb"), "contacts");
    const QMap<QString, QByteArray> before = treeSnapshot(installation.dataDir(), true);

    frmMDI *form = installation.start();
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
    QVERIFY(dialogs.requests().isEmpty());

    QTest::mouseClick(control<PushButton>(form, "cmdExit", 1), Qt::LeftButton);
    letClosedFormGo();
    QVERIFY(!openForm());
}

void tst_Personal::earlierVersions_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked"); // the earlier directories, in the order asked
    QTest::addColumn<bool>("refused");

    const int yes = int(Answer::Yes);
    const int no = int(Answer::No);
    const QStringList none;
    const QStringList both{QStringLiteral("Kontora17"), QStringLiteral("Kontora14")};
    QTest::newRow("17 and 14, yes then no") << both << none << QList<int>{yes, no} << both << true;
    QTest::newRow("17 and 14, no at once")
        << both << none << QList<int>{no} << QStringList{both.first()} << true;
    QTest::newRow("17 and 14, yes twice") << both << none << QList<int>{yes, yes} << both << false;
    QTest::newRow("11 has no number")
        << QStringList{QStringLiteral("Kontora")} << none << QList<int>{no}
        << QStringList{QStringLiteral("Kontora")} << true;
    QTest::newRow("older and newer are not looked for")
        << QStringList{QStringLiteral("Kontora10"), QStringLiteral("Kontora1"),
                       QStringLiteral("Kontora19"), QStringLiteral("Kontora 17")}
        << none << QList<int>{} << none << false;
    QTest::newRow("a file is no earlier version")
        << none << QStringList{QStringLiteral("Kontora17")} << QList<int>{} << none << false;
}

void tst_Personal::earlierVersions()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, refused);
    Installation installation;
    installation.fillKonfig();
    for (const QString &folder : std::as_const(folders))
        QVERIFY(QDir().mkpath(installation.baseFolder() + folder));
    for (const QString &file : std::as_const(files))
        Installation::write(installation.baseFolder() + file, "not a folder");
    auto person = std::make_unique<Person>(answers);
    const Person &seen = *person;
    Platform::DialogHandler::instance().setPresenter(std::move(person));

    clickPersonal(installation.start());

    const qsizetype questions = asked.size();
    QCOMPARE(seen.seen.size(), questions + (refused ? 1 : 0));
    for (qsizetype i = 0; i < questions; ++i) {
        const Request &question = seen.seen.at(i).request;
        QCOMPARE(question.id, QStringLiteral("personal.testumgebung"));
        QCOMPARE(question.text, testEnvironmentQuestion(installation.baseFolder() + asked.at(i)));
        QCOMPARE(question.title, kQuestionTitle);
        QCOMPARE(question.style, 65572);
        QVERIFY(seen.seen.at(i).wizardVisible);
    }
    if (refused) {
        const Person::Seen &last = seen.seen.constLast();
        QCOMPARE(last.request.id, QStringLiteral("personal.abgelehnt"));
        QCOMPARE(last.request.text,
                 QStringLiteral("Sie haben sich gegen die Installation einer Testumgebung "
                                "entschieden."));
        QCOMPARE(last.request.title, QStringLiteral("Die Einrichtungsassistent wurde beendet!"));
        QCOMPARE(last.request.style, 48);
        QVERIFY(!last.wizardVisible);
        letClosedFormGo();
        QVERIFY(!openForm());
        QVERIFY(!QFileInfo::exists(installation.dataDir()));
        QVERIFY(!installation.storedDataDir().isValid());
    } else {
        frmMDI *form = openForm();
        QVERIFY(form && control<PushButton>(form, "cmdStartKontora")->isVisible());
        QCOMPARE(treeSnapshot(installation.dataDir(), true), installation.expectedCopy());
    }
}

void tst_Personal::countsFoldersAndFilesAsSteps()
{
    ScriptedDialogs dialogs;
    Installation installation;
    for (const char *name : {"Eins.ini", "Zwei.ini", "Drei.ini", "Vier.ini", "A/1.txt", "A/2.txt",
                             "A/3.txt", "B/1.txt", "B/2.txt", "B/3.txt"})
        installation.file(QString::fromUtf8(name), name);
    frmMDI *form = installation.start();

    clickPersonal(form);

    QCOMPARE(control<ProgressBar>(form, "prgss")->maximum(), 12);
    QCOMPARE(control<ProgressBar>(form, "prgss")->value(), 12);
    QCOMPARE(control<Label>(form, "lblStat")->caption(), QStringLiteral("Schritt 12 von 12"));
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
}

void tst_Personal::progressPageKeepsTheCountReached()
{
    ProgressBar bar;
    Label status;
    SharedProgress progress;
    ProgressDisplay page(&bar, &status, progress);
    progress.setMaximum(1000);
    for (qint32 count = 1; count <= 7; ++count)
        progress.step(count);
    // A copy that stops short between two frames: the page shows the count reached.
    page.finish();
    QCOMPARE(status.caption(), QStringLiteral("Schritt 7 von 1000"));
    QCOMPARE(bar.value(), 7);
    QCOMPARE(bar.maximum(), 1000);
}

void tst_Personal::faultsEndOnTheProgressPage_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("panel");  // empty: the set-up completes
    QTest::addColumn<QString>("status"); // "@" stands for the data directory
    QTest::addColumn<bool>("closeButton");

    const QString dataDir = QStringLiteral("@");
    QTest::newRow("missing Konfig")
        << Fault::MissingKonfig << kCopyFailedPanel << kNoDataText << true;
    QTest::newRow("empty Konfig") << Fault::EmptyKonfig << QString() << QString() << false;
    QTest::newRow("Konfig is a file")
        << Fault::KonfigIsAFile << kCopyFailedPanel << kNoDataText << true;
    QTest::newRow("unreadable Konfig")
        << Fault::UnreadableKonfig << kCopyFailedPanel << kNoDataText << true;
    QTest::newRow("unreadable file")
        << Fault::UnreadableFile << kCopyFailedPanel << kIncompleteText << true;
    QTest::newRow("dangling link")
        << Fault::DanglingLink << kCopyFailedPanel << kIncompleteText << true;
    QTest::newRow("pipe") << Fault::Pipe << kCopyFailedPanel << kIncompleteText << true;
    QTest::newRow("target runs out of space")
        << Fault::TargetRunsOutOfSpace << kCopyFailedPanel << kIncompleteText << true;
    QTest::newRow("data directory below a file")
        << Fault::DataDirBelowAFile << kNoWriteRightsPanel << dataDir << false;
    QTest::newRow("base folder not writable")
        << Fault::BaseFolderNotWritable << kNoWriteRightsPanel << dataDir << false;
}

void tst_Personal::faultsEndOnTheProgressPage()
{
    QFETCH(Fault, fault);
    QFETCH(QString, panel);
    QFETCH(QString, status);
    QFETCH(bool, closeButton);
    ScriptedDialogs dialogs;
    Installation installation;
    if (fault != Fault::MissingKonfig && fault != Fault::EmptyKonfig &&
        fault != Fault::KonfigIsAFile)
        installation.fillKonfig();

    switch (fault) {
    case Fault::EmptyKonfig:
        installation.dir({});
        break;
    case Fault::KonfigIsAFile:
        Installation::write(installation.konfig(), "no folder");
        break;
    case Fault::UnreadableKonfig:
        QVERIFY(::chmod(QFile::encodeName(installation.konfig()).constData(), 0) == 0);
        break;
    case Fault::UnreadableFile:
        QVERIFY(
            ::chmod(QFile::encodeName(installation.konfig() + QStringLiteral("/res/Feldliste.ini"))
                        .constData(),
                    0) == 0);
        break;
    case Fault::DanglingLink:
        installation.link(QStringLiteral("res/Verloren.ini"), QStringLiteral("gibt es nicht.ini"));
        break;
    case Fault::Pipe:
        QVERIFY(::mkfifo(QFile::encodeName(installation.konfig() + QStringLiteral("/Daten/Rohr"))
                             .constData(),
                         0644) == 0);
        break;
    case Fault::DataDirBelowAFile: {
        const QString file = installation.root() + QStringLiteral("/Datei");
        Installation::write(file, "no folder");
        installation.setBaseFolder(file + QStringLiteral("/Norvell"));
        break;
    }
    case Fault::BaseFolderNotWritable:
        QVERIFY(QDir().mkpath(installation.baseFolder()));
        QVERIFY(::chmod(QFile::encodeName(installation.baseFolder()).constData(), 0555) == 0);
        break;
    default:
        break;
    }
    frmMDI *form = installation.start();
    {
        WithoutOverrideRights rights;
        QVERIFY(rights.isActive());
        std::optional<FileSizeLimit> limit;
        if (fault == Fault::TargetRunsOutOfSpace) {
            limit.emplace(32 * 1024);
            QVERIFY(limit->isActive());
        }
        clickPersonal(form);
    }
    ::chmod(QFile::encodeName(installation.konfig()).constData(), 0755);
    ::chmod(QFile::encodeName(installation.baseFolder()).constData(), 0755);

    QCOMPARE(currentPage(form), 1);
    if (panel.isEmpty()) {
        QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
        QCOMPARE(control<ProgressBar>(form, "prgss")->value(),
                 control<ProgressBar>(form, "prgss")->maximum());
        QCOMPARE(installation.storedDataDir(), QVariant(installation.dataDir() + u'/'));
        QCOMPARE(treeSnapshot(installation.dataDir(), true), installation.expectedCopy());
        return;
    }
    status.replace(QLatin1Char('@'), installation.dataDir());
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->text(), panel);
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->textColor(), kDarkRed);
    QCOMPARE(control<Label>(form, "lblStat")->caption(), status);
    QCOMPARE(control<PushButton>(form, "cmdExit", 1)->isVisible(), closeButton);
    QVERIFY(!control<PushButton>(form, "cmdStartKontora")->isVisible());
    // Only the two faults of the flow itself change the page's layout.
    const bool flowFault = panel == kNoWriteRightsPanel;
    QCOMPARE(headerText(form),
             flowFault ? QStringLiteral("Fehler!") : QStringLiteral("Moment bitte..."));
    QCOMPARE(control<Label>(form, "lblPerHead")->isVisible(), !flowFault);
    QVERIFY(!installation.storedDataDir().isValid());
    QVERIFY(dialogs.requests().isEmpty());
}

void tst_Personal::copyFailureDisplay_data()
{
    QTest::addColumn<QString>("konfigFile"); // empty: no Konfig folder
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
    ScriptedDialogs dialogs;
    Installation installation;
    if (konfigFile == QStringLiteral("Daten/Verloren.fdb"))
        installation.link(konfigFile, QStringLiteral("gibt es nicht"));
    else if (!konfigFile.isEmpty())
        installation.file(konfigFile, "template");
    const QString dataDir = installation.root() + QStringLiteral("/Netz/Kontora");
    if (dataDirBelowAFile)
        Installation::write(installation.root() + QStringLiteral("/Netz"), "no folder");
    else
        QVERIFY(QDir().mkpath(dataDir));
    frmMDI *form = installation.start();
    form->ShowPage(Page::Progress);
    global().dataDir = dataDir;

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
    QVERIFY(dialogs.requests().isEmpty());
}

void tst_Personal::completionWithoutRegistryStore()
{
    ScriptedDialogs dialogs;
    Installation installation;
    installation.fillKonfig();
    // A folder where the store file should be can be neither read nor written.
    QVERIFY(QDir().mkpath(installation.storeFile()));
    frmMDI *form = installation.start();
    dialogs.handler().clearRequests();

    clickPersonal(form);

    QCOMPARE(dialogs.requests().size(), 1);
    const Request &message = dialogs.requests().constFirst();
    QCOMPARE(message.text, QStringLiteral("Zugriffsfehler auf Registry"));
    QCOMPARE(message.title, QStringLiteral("Key-Zugriffsfehler 4"));
    QCOMPARE(message.style, Platform::MsgStyle::Critical);
    QCOMPARE(headerText(form), QStringLiteral("Vielen Dank, dass Sie Kontora einsetzen!"));
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QCOMPARE(currentPage(form), 1);
}

// As when two flows end one after the other: the value is written again, the page stays.
void tst_Personal::completionStepTwice()
{
    ScriptedDialogs dialogs;
    Installation installation;
    installation.fillKonfig();
    frmMDI *form = installation.start();
    clickPersonal(form);
    const QString dataDir = global().dataDir;
    Registry registry(installation.storeFile());
    registry.setKeyPath(QStringLiteral("SOFTWARE\\Norvell\\Kontora18"));
    QVERIFY(registry.write({}, QStringLiteral("KTPfad"), QStringLiteral("anderswo"), 0));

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
    QVERIFY(dialogs.requests().isEmpty());
}

// Enough files that the copy outlasts many turns of the event loop.
constexpr int kManyFiles = 3000;

void fillWithManyFiles(const Installation &installation)
{
    for (int i = 0; i < kManyFiles; ++i)
        installation.file(QStringLiteral("Daten/Datei %1.txt").arg(i), "x");
}

// Calls whileBusy on every turn of the window thread's event loop while the form copies.
class BusyWatch
{
public:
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
    ScriptedDialogs dialogs;
    Installation installation;
    fillWithManyFiles(installation);
    frmMDI *form = installation.start();
    bool closeRefused = true;
    QString refusalNote;
    QStringList captions;
    BusyWatch watch(form, [&] {
        closeRefused = closeRefused && !form->close() && form->isVisible();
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
    QVERIFY(closeRefusalNote(*form).isEmpty());
    const QRegularExpression step(QStringLiteral("^Schritt \\d+ von %1$").arg(kManyFiles + 1));
    QVERIFY(!captions.filter(step).isEmpty());
    QVERIFY(form->isVisible());
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QCOMPARE(control<Label>(form, "lblStat")->caption(),
             QStringLiteral("Schritt %1 von %1").arg(kManyFiles + 1));
}

// A failed copy takes its work away: nothing a later run could take for a set-up, no KTPfad; and
// once the fault is gone, the next run sets up.
void tst_Personal::failedCopyLeavesNoDataDirectory()
{
    ScriptedDialogs dialogs;
    Installation installation;
    installation.fillKonfig();
    installation.link(QStringLiteral("Daten/Verloren.fdb"), QStringLiteral("gibt es nicht"));
    frmMDI *form = installation.start();

    clickPersonal(form);

    QCOMPARE(control<Label>(form, "lblStat")->caption(), kIncompleteText);
    QVERIFY(QDir(installation.baseFolder())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .isEmpty());
    QVERIFY(!installation.storedDataDir().isValid());
    form->close();
    letClosedFormGo();
    resetGlobal();

    QVERIFY(QFile::remove(installation.konfig() + QStringLiteral("/Daten/Verloren.fdb")));
    form = installation.start();
    clickPersonal(form);
    QVERIFY(control<PushButton>(form, "cmdStartKontora")->isVisible());
    QCOMPARE(treeSnapshot(installation.dataDir(), true), installation.expectedCopy());
}

// Another run finished the same data directory while this one copied: that one is left as it
// is, this one stops as at an existing set-up and takes its own work away.
void tst_Personal::loserOfTwoRunsFindsTheOtherOnesDirectory()
{
    ScriptedDialogs dialogs;
    Installation installation;
    fillWithManyFiles(installation);
    frmMDI *form = installation.start();
    BusyWatch watch(form, [&] {
        Installation::write(installation.dataDir() + QStringLiteral("/Daten/Contact.fdb"),
                            "the other run's");
    });

    clickPersonal(form);

    QVERIFY(watch.ticks > 0);
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->text(),
             QStringLiteral("Abbruch: Kontora wurde bereits eingerichtet!"));
    const QMap<QString, QByteArray> other{
        {QStringLiteral("Daten/"), QByteArrayLiteral("<dir>")},
        {QStringLiteral("Daten/Contact.fdb"), QByteArrayLiteral("the other run's")}};
    QCOMPARE(treeSnapshot(installation.dataDir(), true), other);
    QCOMPARE(QDir(installation.baseFolder())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Kontora18")});
}

void tst_Personal::dataDirectoryInsideKonfigIsRefused()
{
    ScriptedDialogs dialogs;
    Installation installation;
    installation.fillKonfig();
    installation.setBaseFolder(installation.konfig() + QStringLiteral("/Daten"));
    const QMap<QString, QByteArray> before = treeSnapshot(installation.konfig(), true);
    frmMDI *form = installation.start();

    clickPersonal(form);

    QCOMPARE(headerText(form), QStringLiteral("Fehler!"));
    QCOMPARE(control<InfoPanel>(form, "infPersonal")->text(),
             QStringLiteral("Das Datenverzeichnis darf nicht im Ordner 'Konfig' der "
                            "Kontora-Installation liegen."));
    QCOMPARE(treeSnapshot(installation.konfig(), true), before);
    QVERIFY(!installation.storedDataDir().isValid());
}

// The refusal ends the event loop, not just the window: a hidden window that closes is not the
// last window closing.
void tst_Personal::refusedTestEnvironmentEndsTheProcess()
{
    ScriptedDialogs dialogs;
    dialogs.handler().setAutomaticAnswer(QStringLiteral("personal.testumgebung"), Answer::No);
    Installation installation;
    installation.fillKonfig();
    QVERIFY(QDir().mkpath(installation.baseFolder() + QStringLiteral("Kontora17")));
    frmMDI *form = installation.start();
    bool timedOut = false;
    QTimer::singleShot(0, form, [form] { clickPersonal(form); });
    QTimer::singleShot(30000, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });

    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(!timedOut);
    letClosedFormGo();
    QVERIFY(!openForm());
    QVERIFY(!QFileInfo::exists(installation.dataDir()));
}

void tst_Personal::directorySearch_data()
{
    QTest::addColumn<QString>("path"); // below a folder with "Ordner/", ".Versteckt/", "Datei"
    QTest::addColumn<bool>("found");

    QTest::newRow("directory") << QStringLiteral("Ordner") << true;
    QTest::newRow("with final separator") << QStringLiteral("Ordner/") << true;
    QTest::newRow("Windows separators") << QStringLiteral("Ordner\\Unter ordner") << true;
    QTest::newRow("link to a directory") << QStringLiteral("Verweis") << true;
    QTest::newRow("hidden directory") << QStringLiteral(".Versteckt") << false;
    QTest::newRow("below a hidden directory") << QStringLiteral(".Versteckt/Kontora17") << true;
    QTest::newRow("file") << QStringLiteral("Datei") << false;
    QTest::newRow("missing") << QStringLiteral("Fehlt") << false;
    QTest::newRow("empty path") << QString() << false;
}

void tst_Personal::directorySearch()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("Ordner/Unter ordner"))));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral(".Versteckt/Kontora17"))));
    QVERIFY(QFile::link(QStringLiteral("Ordner"), root.filePath(QStringLiteral("Verweis"))));
    Installation::write(root.filePath(QStringLiteral("Datei")), "no folder");

    QCOMPARE(VerzeichnisExistiert(path.isEmpty() ? path : root.path() + u'/' + path), found);
}

QTEST_MAIN(tst_Personal)
#include "tst_personal.moc"

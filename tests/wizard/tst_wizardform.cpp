#include "formcontrol.h"
#include "formfixture.h"
#include "formteardown.h"
#include "platform/dialogfont.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/progressbar.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/controls/tabpage.h"
#include "wizard/controls/tag.h"
#include "wizard/controls/twips.h"
#include "wizard/pages/headerbar.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QSet>
#include <QTabBar>

#include <optional>

namespace {

const QString kTemplate = QStringLiteral(
    "<?xml version='1.0' encoding='windows-1252'?><Border BorderThickness='1' "
    "BorderBrush='#ecc101'><Border.Background><LinearGradientBrush EndPoint='0, 00' "
    "StartPoint='0, 1'><GradientStop Color='#feda27' Offset='0'/><GradientStop Color='#fff6b1' "
    "Offset='1'/></LinearGradientBrush></Border.Background><TextBlock Text='@TXT' "
    "VerticalAlignment='Center' FontQuality='ClearType' Foreground='#994822' FontWeight='Bold' "
    "FontSize='12' Margin='6,2,0,2'/></Border>");

QString headerOf(const frmMDI &form)
{
    return control<Label>(&form, "lblHead")->displayText();
}

// The keyboard's click: the focus on the control, then Enter; false, and nothing pressed, when
// the control is hidden or disabled.
[[nodiscard]] bool pressEnter(QWidget *control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    return true;
}

// Reaches a page the way a person does, from page 0, with the mouse or the keyboard; false when a
// control on the way could not be pressed.
[[nodiscard]] bool goTo(frmMDI &form, int page, bool (*press)(QWidget *) = click)
{
    switch (page) {
    case 2:
        return press(control<HoverLink>(&form, "lnkEdition", 1));
    case 3:
        return goTo(form, 2, press) && press(control<HoverLink>(&form, "lnkMakeClient"));
    case 4:
        return goTo(form, 2, press) && press(control<HoverLink>(&form, "lnkMakeFirstNetz"));
    case 5:
        return goTo(form, 4, press) && press(control<HoverLink>(&form, "lnkEdition", 2));
    case 6:
        return goTo(form, 4, press) && press(control<HoverLink>(&form, "lnkEdition", 3));
    case 7:
        return goTo(form, 3, press) && press(control<HoverLink>(&form, "lnkMakeConfig", 1));
    case 1:
        // Only a set-up leads here.
        form.showPage(Page(1));
        return true;
    }
    return true;
}

// The page control that item p of the wizard shows: items 6 and 7 crosswise.
int pageControl(int item)
{
    return item == 6 ? 7 : item == 7 ? 6 : item;
}

bool isHelpOpen(const frmMDI *form)
{
    return !control<TabControl>(form, "tabHelp")->isHidden();
}

bool activate(frmMDI &form)
{
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Records what the desktop saw when asked to open a document.
class RecordingPresenter : public Platform::Presenter
{
public:
    struct Open
    {
        QString id;
        QString document;
        bool linkEnabled;
        bool hourglass;
    };

    explicit RecordingPresenter(QList<Open> &opened, QWidget *&link)
        : m_opened(opened)
        , m_link(link)
    {}

    // A message is recorded as well, with the state of the link and the pointer meanwhile.
    Platform::Answer messageBox(const Platform::Request &request) override
    {
        record(request);
        return Platform::Answer::Ok;
    }
    QString saveFileName(const Platform::Request &) override { return {}; }
    QString chooseFolder(const Platform::Request &) override { return {}; }
    bool openDocument(const Platform::Request &request) override
    {
        record(request);
        return false; // no browser: the link must come back all the same
    }
    bool startProgram(const Platform::Request &) override { return false; }

private:
    void record(const Platform::Request &request)
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        m_opened.append({request.id, request.text, m_link && m_link->isEnabled(),
                         cursor && cursor->shape() == Qt::WaitCursor});
    }

    QList<Open> &m_opened;
    QWidget *&m_link;
};

} // namespace

// The wizard form driven through its controls: start state, pages, header, navigation, quick
// help, links, closing and the clean-up.
class tst_WizardForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void pages_data();
    void pages();
    void headerTemplateKept();
    void headerTakesAnyText_data();
    void headerTakesAnyText();
    void editionLinks_data();
    void editionLinks();
    void helpShowsPageItWasOpenedFor_data();
    void helpShowsPageItWasOpenedFor();
    void backClosesHelp();
    void helpButtonPressedTwice();
    void helpCoversThePageForTheKeyboard();
    void configFilePage_data();
    void configFilePage();
    void professionalPagePrefill_data();
    void professionalPagePrefill();
    void webLinks_data();
    void webLinks();
    void productFolderLink_data();
    void productFolderLink();
    void closeButtons_data();
    void closeButtons();
    void closeRightAfterStart();
    void escape_data();
    void escape();
    void mnemonic();
    void tabOrder_data();
    void tabOrder();
    void tabVisitsOnlyVisibleControls_data();
    void tabVisitsOnlyVisibleControls();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void okIsDefaultButton();
    void focusIsVisible_data();
    void focusIsVisible();
    void namesForTestsAndScreenReaders();

private:
    std::optional<FormCase> m_module;
};

// As the start-up does before it shows the form.
void tst_WizardForm::initTestCase()
{
    QApplication::setFont(Platform::dialogFont());
}

void tst_WizardForm::init()
{
    m_module.emplace();
}

void tst_WizardForm::cleanup()
{
    m_module.reset();
    QVERIFY(noWindowOpen());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_WizardForm::startState()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Kontora :: Einrichtungsassistent"));
    QCOMPARE(currentPage(form), 0);
    QVERIFY(control<TabPage>(form, "pan", 0)->isVisible());
    for (int i = 1; i < 8; ++i)
        QVERIFY(!control<TabPage>(form, "pan", i)->isVisible());
    QCOMPARE(headerOf(*form), QStringLiteral("Bitte treffen Sie Ihre Auswahl:"));
    QVERIFY(control<Label>(form, "lblHead")->isMarkup());
    QCOMPARE(Controls::tag(control<Label>(form, "lblHead")), kTemplate);
    QVERIFY(!control<TabControl>(form, "tabHelp")->isVisible());
    QVERIFY(!control<PushButton>(form, "cmdCloseHelp")->isVisible());
    QVERIFY(!control<PushButton>(form, "cmdGoBack")->isVisible());
    QVERIFY(control<PushButton>(form, "cmdHelp")->isVisible());
    QCOMPARE(control<PushButton>(form, "cmdHelp")->text(), QStringLiteral("Hilfe"));
    QCOMPARE(control<PushButton>(form, "cmdHelp")->toolTip(),
             QStringLiteral("Schnellhilfe anzeigen..."));
    QCOMPARE(chosenEdition(form), Edition::Personal);
    QVERIFY(!control<TabControl>(form, "tabTab")->tabBar()->isVisible());

    // Items 6 and 7 show their pages crosswise, in both tab controls.
    QCOMPARE(control<TabControl>(form, "tabTab")->widget(6), control<TabPage>(form, "pan", 7));
    QCOMPARE(control<TabControl>(form, "tabTab")->widget(7), control<TabPage>(form, "pan", 6));
    QCOMPARE(control<TabControl>(form, "tabHelp")->widget(6), control<TabPage>(form, "hlp", 7));
    QCOMPARE(control<TabControl>(form, "tabHelp")->widget(7), control<TabPage>(form, "hlp", 6));

    QCOMPARE(control<HoverLink>(form, "hovAppPath")->caption(), global().productDir);
    QVERIFY(control<Label>(form, "lblHideText")
                ->caption()
                .contains(QStringLiteral("  >>> '") + global().productDir + QLatin1Char('\'')));
    QVERIFY(!control<Label>(form, "lblHideText")->caption().contains(QStringLiteral("@InstPfad")));
    QVERIFY(!control<TabPage>(form, "Hider")->isVisibleTo(control<TabPage>(form, "pan", 6)));
    QVERIFY(!control<PushButton>(form, "cmdSBEdOK")->isEnabled());
    QVERIFY(!control<PushButton>(form, "cmdProEdOK")->isEnabled());
    QVERIFY(!control<HoverLink>(form, "lnkMakeKTClient")->isEnabled());
    QVERIFY(!control<PushButton>(form, "cmdStartKontora")
                 ->isVisibleTo(control<TabPage>(form, "pan", 1)));
    QVERIFY(
        !control<PushButton>(form, "cmdExit", 1)->isVisibleTo(control<TabPage>(form, "pan", 1)));
    QCOMPARE(control<HoverLink>(form, "lnkNetzDir", 0)->caption(), QStringLiteral("C:\\"));
    QCOMPARE(control<PushButton>(form, "cmdCloseHelp")->text(),
             QStringLiteral(" Zurück") + QChar(0x00A0));
}

void tst_WizardForm::pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("help");
    QTest::newRow("0") << 0 << QStringLiteral("Bitte treffen Sie Ihre Auswahl:") << false << true;
    QTest::newRow("1") << 1 << QStringLiteral("Moment bitte...") << false << false;
    QTest::newRow("2") << 2 << QStringLiteral("Kontora als Mehrplatz-Version einrichten") << true
                       << true;
    QTest::newRow("3") << 3
                       << QStringLiteral("Arbeitsplatz-Client für Mehrplatzumgebung einrichten")
                       << true << true;
    QTest::newRow("4") << 4 << QStringLiteral("Neue Mehrplatzumgebung einrichten") << true << true;
    QTest::newRow("5") << 5 << QStringLiteral("Small-Business-Edition einrichten") << true << true;
    QTest::newRow("6") << 6 << QStringLiteral("Professional-Edition einrichten") << true << true;
    QTest::newRow("7") << 7 << QStringLiteral("Arbeitsplatz-Konfigurationsdatei erstellen") << true
                       << true;
}

void tst_WizardForm::pages()
{
    QFETCH(int, page);
    QFETCH(QString, header);
    QFETCH(bool, back);
    QFETCH(bool, help);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(goTo(*form, page));
    QCOMPARE(currentPage(form), page);
    QVERIFY(control<TabPage>(form, "pan", pageControl(page))->isVisible());
    QCOMPARE(headerOf(*form), header);
    QCOMPARE(control<PushButton>(form, "cmdGoBack")->isVisible(), back);
    QCOMPARE(control<PushButton>(form, "cmdHelp")->isVisible(), help);

    if (back) {
        QVERIFY(click(control<PushButton>(form, "cmdGoBack")));
        QCOMPARE(currentPage(form), 0);
        QCOMPARE(headerOf(*form), QStringLiteral("Bitte treffen Sie Ihre Auswahl:"));
        QVERIFY(!control<PushButton>(form, "cmdGoBack")->isVisible());
        QVERIFY(control<PushButton>(form, "cmdHelp")->isVisible());
    }
}

void tst_WizardForm::headerTemplateKept()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    // A text that itself holds the placeholder does not spoil later headers.
    control<HeaderBar>(form, "lblHead")->setHeader(QStringLiteral("Fehler @TXT!"));
    QCOMPARE(headerOf(*form), QStringLiteral("Fehler @TXT!"));
    control<HeaderBar>(form, "lblHead")
        ->setHeader(QStringLiteral("Vielen Dank, dass Sie Kontora einsetzen!"));
    form->showPage(Page(5));
    QCOMPARE(control<Label>(form, "lblHead")->caption(),
             QString(kTemplate).replace(QStringLiteral("@TXT"),
                                        QStringLiteral("Small-Business-Edition einrichten")));
    QCOMPARE(Controls::tag(control<Label>(form, "lblHead")), kTemplate);
    QVERIFY(control<Label>(form, "lblHead")->isMarkup());
}

void tst_WizardForm::headerTakesAnyText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("apostrophe") << QStringLiteral("Siehe: 'C:\\Kontora18\\'");
    QTest::newRow("angle bracket") << QStringLiteral("Schritt <1> von 3");
    QTest::newRow("ampersand") << QStringLiteral("Müller & Söhne");
    QTest::newRow("entity look-alike") << QStringLiteral("&amp; &apos;");
    QTest::newRow("double quote") << QStringLiteral("\"Kontora\" 'eingerichtet'");
}

void tst_WizardForm::headerTakesAnyText()
{
    QFETCH(QString, text);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);

    control<HeaderBar>(form, "lblHead")->setHeader(text);
    QVERIFY(control<Label>(form, "lblHead")->isMarkup());
    QCOMPARE(headerOf(*form), text);
    QCOMPARE(Controls::tag(control<Label>(form, "lblHead")), kTemplate);
}

void tst_WizardForm::editionLinks_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("edition");
    // Link 1 leaves the edition as it was (3 from an earlier choice here).
    QTest::newRow("multi-user") << 1 << 2 << 3;
    QTest::newRow("Small-Business") << 2 << 5 << 2;
    QTest::newRow("Professional") << 3 << 6 << 3;
}

void tst_WizardForm::editionLinks()
{
    QFETCH(int, link);
    QFETCH(int, page);
    QFETCH(int, edition);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(chooseEdition(form, Edition::Professional));
    form->showPage(Page::EditionChoice);
    if (link != 1)
        QVERIFY(goTo(*form, 4));
    QVERIFY(click(control<HoverLink>(form, "lnkEdition", link)));
    QCOMPARE(currentPage(form), page);
    QCOMPARE(int(chosenEdition(form)), edition);
    QVERIFY(TestModule::handler().requests().isEmpty());
}

void tst_WizardForm::helpShowsPageItWasOpenedFor_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("helpPage");
    QTest::addColumn<QString>("heading");
    QTest::newRow("0") << 0 << 0 << QStringLiteral("Welche Edition setzen Sie ein?");
    QTest::newRow("2") << 2 << 2 << QStringLiteral("Ist dies Ihre erste Arbeitsplatzinstallation?");
    QTest::newRow("3") << 3 << 3
                       << QStringLiteral(
                              "Was ist eine Arbeitsplatz-Konfigurationsdatei und wozu dient sie?");
    QTest::newRow("4") << 4 << 4 << QStringLiteral("Wählen Sie Ihre Mehrplatzumgebung!");
    QTest::newRow("5") << 5 << 5 << QStringLiteral("Wozu dient das gemeinsame Datenverzeichnis?");
    QTest::newRow("6") << 6 << 7 << QStringLiteral("SQL-Server:");
    QTest::newRow("7") << 7 << 6
                       << QStringLiteral(
                              "Was ist eine Arbeitsplatzkonfigurationsdatei und wozu dient sie?");
}

void tst_WizardForm::helpShowsPageItWasOpenedFor()
{
    QFETCH(int, page);
    QFETCH(int, helpPage);
    QFETCH(QString, heading);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(goTo(*form, page));
    QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QVERIFY(isHelpOpen(form));
    QVERIFY(control<TabControl>(form, "tabHelp")->isVisible());
    QVERIFY(control<PushButton>(form, "cmdCloseHelp")->isVisible());
    QCOMPARE(control<TabControl>(form, "tabHelp")->selectedItem(), page);
    QVERIFY(control<TabPage>(form, "hlp", helpPage)->isVisible());
    QCOMPARE(control<TabControl>(form, "tabHelp")->geometry(),
             control<TabControl>(form, "tabTab")->geometry());
    QCOMPARE(control<PushButton>(form, "cmdCloseHelp")->geometry(),
             QRect(Twips::toPixels(6150), Twips::toPixels(3810), Twips::toPixels(1155),
                   Twips::toPixels(375)));

    const auto labels = control<TabPage>(form, "hlp", helpPage)->findChildren<Label *>();
    const bool found = std::any_of(labels.begin(), labels.end(), [&](const Label *label) {
        return label->objectName().startsWith(QStringLiteral("lblHlp")) &&
               label->caption() == heading && label->isVisible();
    });
    QVERIFY(found);

    QVERIFY(click(control<PushButton>(form, "cmdCloseHelp")));
    QVERIFY(!control<TabControl>(form, "tabHelp")->isVisible());
    QVERIFY(!control<PushButton>(form, "cmdCloseHelp")->isVisible());
    QCOMPARE(currentPage(form), page);
}

// The back arrow closes the help on its way to the first page, so that the first page's header
// never stands above the help of the page that was left.
void tst_WizardForm::backClosesHelp()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(goTo(*form, 3));
    QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QVERIFY(isHelpOpen(form));
    QVERIFY(click(control<PushButton>(form, "cmdGoBack")));
    QCOMPARE(currentPage(form), 0);
    QVERIFY(!isHelpOpen(form));
    QVERIFY(!control<PushButton>(form, "cmdCloseHelp")->isVisible());
    QVERIFY(control<TabPage>(form, "pan", 0)->isVisible());
    QVERIFY(control<TabPage>(form, "pan", 0)->isEnabled());
    QCOMPARE(headerOf(*form), QStringLiteral("Bitte treffen Sie Ihre Auswahl:"));
    // Opened again, it explains the first page.
    QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QCOMPARE(control<TabControl>(form, "tabHelp")->selectedItem(), 0);
}

void tst_WizardForm::helpButtonPressedTwice()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(goTo(*form, 5));
    QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QVERIFY(isHelpOpen(form));
    QCOMPARE(control<TabControl>(form, "tabHelp")->selectedItem(), 5);

    // Pressed again after the page changed under the help: now the help of the new page.
    QVERIFY(click(control<PushButton>(form, "cmdGoBack")));
    QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QVERIFY(isHelpOpen(form));
    QCOMPARE(control<TabControl>(form, "tabHelp")->selectedItem(), 0);
    QVERIFY(control<TabPage>(form, "hlp", 0)->isVisible());
}

// While the help covers the page, the keyboard cannot reach the page's controls either: Tab
// walks only the header and the help, so Space cannot start a set-up that nobody sees.
void tst_WizardForm::helpCoversThePageForTheKeyboard()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QStringList walked;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget *focus = QApplication::focusWidget();
        if (control<TabControl>(form, "tabTab")->isAncestorOf(focus))
            walked.append(focus->objectName());
    }
    QVERIFY2(walked.isEmpty(), qPrintable(walked.join(QStringLiteral(", "))));

    // Closed again, the page is back in the walk.
    QVERIFY(click(control<PushButton>(form, "cmdCloseHelp")));
    control<PushButton>(form, "cmdHelp")->setFocus();
    QTest::keyClick(control<PushButton>(form, "cmdHelp"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<HoverLink>(form, "lnkEdition", 0));
}

void tst_WizardForm::configFilePage_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("storedServer");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("sqlFields");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("login");
    QTest::newRow("Small-Business") << 0 << QString() << 2 << false << QString() << QString();
    QTest::newRow("Small-Business, values stored")
        << 0 << QStringLiteral("SRV\\SQLEXPRESS") << 2 << false << QString() << QString();
    QTest::newRow("Professional") << 1 << QString() << 3 << true << QString() << QString();
    QTest::newRow("Professional, values stored")
        << 1 << QStringLiteral("SRV\\SQLEXPRESS") << 3 << true << QStringLiteral("SRV\\SQLEXPRESS")
        << QStringLiteral("sa-kontora");
}

void tst_WizardForm::configFilePage()
{
    QFETCH(int, link);
    QFETCH(QString, storedServer);
    QFETCH(int, edition);
    QFETCH(bool, sqlFields);
    QFETCH(QString, server);
    QFETCH(QString, login);
    FormFixture fixture;
    global().storedSqlServer = storedServer;
    global().storedSqlLogin = storedServer.isEmpty() ? QString() : QStringLiteral("sa-kontora");
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(goTo(*form, 3));
    QVERIFY(click(control<HoverLink>(form, "lnkMakeConfig", link)));

    QCOMPARE(currentPage(form), 7);
    QCOMPARE(int(chosenEdition(form)), edition);
    for (int i = 5; i <= 9; ++i)
        QCOMPARE(control<Label>(form, "lblLogin", i)->isVisible(), sqlFields);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(control<FlatEdit>(form, "txtLoginChk", i)->isVisible(), sqlFields);
    QCOMPARE(control<Label>(form, "lblInf", 17)->isVisible(), sqlFields);
    QVERIFY(control<HoverLink>(form, "lnkSQLServerTest", 1)->isVisible());
    QVERIFY(control<Label>(form, "lblDVerPfad")->isVisible());
    QVERIFY(control<HoverLink>(form, "lnkNetzDir", 2)->isVisible());

    const int pathTop = sqlFields ? control<Label>(form, "lblInf", 17)->y() +
                                        control<Label>(form, "lblInf", 17)->height()
                                  : control<Label>(form, "lblLogin", 5)->y();
    QCOMPARE(control<Label>(form, "lblDVerPfad")->y(), pathTop);
    QCOMPARE(control<HoverLink>(form, "lnkNetzDir", 2)->y(),
             pathTop + control<Label>(form, "lblDVerPfad")->height());
    QCOMPARE(control<FlatEdit>(form, "txtLoginChk", 0)->text(), server);
    QCOMPARE(control<FlatEdit>(form, "txtLoginChk", 1)->text(), login);
}

void tst_WizardForm::professionalPagePrefill_data()
{
    QTest::addColumn<QString>("storedServer");
    QTest::addColumn<QString>("storedLogin");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("login");
    QTest::newRow("nothing stored")
        << QString() << QString() << QStringLiteral("MyServer") << QStringLiteral("anna");
    QTest::newRow("stored") << QStringLiteral("SRV\\SQLEXPRESS") << QStringLiteral("sa-kontora")
                            << QStringLiteral("SRV\\SQLEXPRESS") << QStringLiteral("sa-kontora");
    QTest::newRow("server without login")
        << QStringLiteral("SRV") << QString() << QStringLiteral("SRV") << QString();
}

// Every showing of page 6 puts the stored values in again; with none stored the typed values
// stay.
void tst_WizardForm::professionalPagePrefill()
{
    QFETCH(QString, storedServer);
    QFETCH(QString, storedLogin);
    QFETCH(QString, server);
    QFETCH(QString, login);
    FormFixture fixture;
    global().storedSqlServer = storedServer;
    global().storedSqlLogin = storedLogin;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(goTo(*form, 6));
    QCOMPARE(control<FlatEdit>(form, "txtLogin", 0)->text(), storedServer);
    control<FlatEdit>(form, "txtLogin", 0)->clear();
    control<FlatEdit>(form, "txtLogin", 1)->clear();
    QTest::keyClicks(control<FlatEdit>(form, "txtLogin", 0), QStringLiteral("MyServer"));
    QTest::keyClicks(control<FlatEdit>(form, "txtLogin", 1), QStringLiteral("anna"));
    QTest::keyClicks(control<FlatEdit>(form, "txtLogin", 2), QStringLiteral("geheim"));

    QVERIFY(click(control<PushButton>(form, "cmdGoBack")));
    QVERIFY(goTo(*form, 6));
    QCOMPARE(control<FlatEdit>(form, "txtLogin", 0)->text(), server);
    QCOMPARE(control<FlatEdit>(form, "txtLogin", 1)->text(), login);
    QCOMPARE(control<FlatEdit>(form, "txtLogin", 2)->text(), QStringLiteral("geheim"));
}

void tst_WizardForm::webLinks_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("page 4") << 0;
    QTest::newRow("help of page 4") << 1;
}

void tst_WizardForm::webLinks()
{
    QFETCH(int, index);
    FormFixture fixture;
    QList<RecordingPresenter::Open> opened;
    QWidget *link = nullptr;
    Platform::DialogHandler::instance().reset();
    Platform::DialogHandler::instance().setPresenter(
        std::make_unique<RecordingPresenter>(opened, link));
    frmMDI *form = fixture.show();
    QVERIFY(form);
    link = control<HoverLink>(form, "lnkWeb", index);
    QVERIFY(goTo(*form, 4));
    if (index == 1)
        QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QVERIFY(link->isVisible());
    QCOMPARE(control<HoverLink>(form, "lnkWeb", 1)->caption(), QStringLiteral("www.example.test"));

    QVERIFY(click(link));
    QCOMPARE(opened.size(), 2);
    const QString address = QStringLiteral("https://www.example.test/kontora/preisliste.htm");
    QCOMPARE(opened[0].id, QStringLiteral("lnkWeb"));
    QCOMPARE(opened[0].document, address);
    // Meanwhile the link was disabled and the pointer the hourglass; both come back although
    // no browser opened, before the message that says so and names the address.
    QVERIFY(!opened[0].linkEnabled);
    QVERIFY(opened[0].hourglass);
    QCOMPARE(opened[1].id, QStringLiteral("oeffnen.adresse"));
    QVERIFY(opened[1].document.contains(address));
    QVERIFY(opened[1].linkEnabled);
    QVERIFY(!opened[1].hourglass);
    QVERIFY(link->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_WizardForm::productFolderLink_data()
{
    QTest::addColumn<bool>("opens");
    QTest::newRow("file manager") << true;
    QTest::newRow("no file manager") << false;
}

// A folder the desktop cannot show gets a warning that names it.
void tst_WizardForm::productFolderLink()
{
    QFETCH(bool, opens);
    FormFixture fixture;
    TestModule::handler().setAutomaticResult(QStringLiteral("hovAppPath"), opens);
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(goTo(*form, 3));
    QVERIFY(click(control<HoverLink>(form, "hovAppPath")));
    const auto &requests = TestModule::handler().requests();
    QCOMPARE(requests.size(), opens ? 1 : 2);
    QCOMPARE(requests[0].kind, Platform::Request::Kind::OpenDocument);
    QCOMPARE(requests[0].id, QStringLiteral("hovAppPath"));
    QCOMPARE(requests[0].text, global().productDir);
    if (!opens) {
        QCOMPARE(requests[1].kind, Platform::Request::Kind::MessageBox);
        QCOMPARE(requests[1].id, QStringLiteral("oeffnen.ordner"));
        QCOMPARE(requests[1].style, Platform::MsgStyle::Exclamation);
        QVERIFY(requests[1].text.contains(global().productDir));
    }
    QCOMPARE(currentPage(form), 3);
}

void tst_WizardForm::closeButtons_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("button");
    QTest::newRow("page 0") << 0 << 0;
    QTest::newRow("page 1") << 1 << 1;
    QTest::newRow("page 3") << 3 << 2;
    QTest::newRow("page 4") << 4 << 3;
    QTest::newRow("page 6") << 6 << 4;
    QTest::newRow("page 5") << 5 << 5;
}

void tst_WizardForm::closeButtons()
{
    QFETCH(int, page);
    QFETCH(int, button);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(goTo(*form, page));
    if (page == 1)
        control<PushButton>(form, "cmdExit", 1)->show(); // as a flow does on failure
    QVERIFY(control<PushButton>(form, "cmdExit", button)->isVisible());

    QVERIFY(click(control<PushButton>(form, "cmdExit", button)));
    letClosedFormGo();
    QVERIFY(!openForm());
    QVERIFY(noWindowOpen());
    QVERIFY(!global().adoConn);
    QVERIFY(!global().registry);
    QVERIFY(TestModule::handler().requests().isEmpty());
}

// The window's close box right after start, no connection ever opened: ends without a word.
void tst_WizardForm::closeRightAfterStart()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QCOMPARE(global().adoConn->state(), 0);
    QPointer<frmMDI> watched(form);
    QVERIFY(form->close());
    letClosedFormGo();
    QVERIFY(!watched);
    QVERIFY(noWindowOpen());
    QVERIFY(!global().adoConn);
    QVERIFY(!global().registry);
    QVERIFY(TestModule::handler().requests().isEmpty());
}

void tst_WizardForm::escape_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("helpOpen");
    QTest::addColumn<bool>("closes");
    QTest::newRow("page 0") << 0 << false << true;
    QTest::newRow("page 1, no close button") << 1 << false << false;
    QTest::newRow("page 2, no cancel button") << 2 << false << false;
    QTest::newRow("page 3") << 3 << false << true;
    QTest::newRow("page 4") << 4 << false << true;
    QTest::newRow("page 5") << 5 << false << true;
    QTest::newRow("page 6") << 6 << false << true;
    QTest::newRow("page 7, no cancel button") << 7 << false << false;
    QTest::newRow("help open closes the help") << 3 << true << false;
}

void tst_WizardForm::escape()
{
    QFETCH(int, page);
    QFETCH(bool, helpOpen);
    QFETCH(bool, closes);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QVERIFY(goTo(*form, page));
    if (helpOpen)
        QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QPointer<frmMDI> watched(form);
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
    QTest::keyClick(target, Qt::Key_Escape);
    letClosedFormGo();
    QCOMPARE(watched.isNull(), closes);
    if (!closes) {
        QVERIFY(!isHelpOpen(form));
        QCOMPARE(currentPage(form), page);
    }
}

void tst_WizardForm::mnemonic()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QPointer<frmMDI> watched(form);
    // Through the window, as the keyboard does, so that shortcuts are looked up.
    QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::AltModifier); // "&Abbrechen"
    // A mnemonic presses the button visibly, which takes a moment.
    QTRY_VERIFY(watched.isNull());
}

void tst_WizardForm::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    const QString help = QStringLiteral("cmdHelp");
    const QString back = QStringLiteral("cmdGoBack");
    QTest::newRow("0") << 0
                       << QStringList{QStringLiteral("lnkEdition(0)"),
                                      QStringLiteral("lnkEdition(1)"), QStringLiteral("cmdExit(0)"),
                                      help};
    QTest::newRow("2") << 2
                       << QStringList{QStringLiteral("lnkMakeClient"),
                                      QStringLiteral("lnkMakeFirstNetz"), back, help};
    QTest::newRow("3") << 3
                       << QStringList{QStringLiteral("hovAppPath"),
                                      QStringLiteral("lnkMakeConfig(0)"),
                                      QStringLiteral("lnkMakeConfig(1)"),
                                      QStringLiteral("cmdExit(2)"),
                                      QStringLiteral("cmdNetzEdOK"),
                                      back,
                                      help};
    QTest::newRow("4") << 4
                       << QStringList{QStringLiteral("lnkEdition(2)"),
                                      QStringLiteral("lnkEdition(3)"),
                                      QStringLiteral("lnkWeb(0)"),
                                      QStringLiteral("cmdExit(3)"),
                                      back,
                                      help};
    QTest::newRow("5") << 5
                       << QStringList{QStringLiteral("lnkNetzDir(0)"), QStringLiteral("cmdExit(5)"),
                                      back, help};
    QTest::newRow("6") << 6
                       << QStringList{QStringLiteral("txtLogin(0)"),
                                      QStringLiteral("txtLogin(1)"),
                                      QStringLiteral("txtLogin(2)"),
                                      QStringLiteral("txtLogin(3)"),
                                      QStringLiteral("lnkSQLServerTest(0)"),
                                      QStringLiteral("lnkNetzDir(1)"),
                                      QStringLiteral("cmdExit(4)"),
                                      back,
                                      help};
    QTest::newRow("7") << 7
                       << QStringList{QStringLiteral("txtLoginChk(0)"),
                                      QStringLiteral("txtLoginChk(1)"),
                                      QStringLiteral("txtLoginChk(2)"),
                                      QStringLiteral("txtLoginChk(3)"),
                                      QStringLiteral("lnkNetzDir(2)"),
                                      QStringLiteral("lnkSQLServerTest(1)"),
                                      back,
                                      help};
}

// Tab walks the page from top to bottom, then the header's buttons, and round again.
void tst_WizardForm::tabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QVERIFY(goTo(*form, page));
    control<PushButton>(form, "cmdHelp")->setFocus();
    QStringList walked;
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, order);
}

void tst_WizardForm::tabVisitsOnlyVisibleControls_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("keyboard");
    for (int page = 2; page <= 7; ++page) {
        QTest::addRow("page %d, by mouse", page) << page << false;
        QTest::addRow("page %d, by keyboard", page) << page << true;
    }
}

// Reached with the focus on the page left behind, each page's first round of Tab stops only at
// controls a person sees, and comes back to where it started.
void tst_WizardForm::tabVisitsOnlyVisibleControls()
{
    QFETCH(int, page);
    QFETCH(bool, keyboard);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QVERIFY(goTo(*form, page, keyboard ? pressEnter : click));
    QCOMPARE(currentPage(form), page);
    const QWidget *first = QApplication::focusWidget();
    QVERIFY(first);
    QStringList walked;
    for (int i = 0; i < 12; ++i) {
        const QWidget *focus = QApplication::focusWidget();
        walked.append(focus->objectName());
        QVERIFY2(focus->isVisible() && (focus->focusPolicy() & Qt::TabFocus),
                 qPrintable(walked.join(QStringLiteral(", "))));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            return;
    }
    QFAIL(qPrintable(QStringLiteral("no way round: ") + walked.join(QStringLiteral(", "))));
}

void tst_WizardForm::enterPressesFocusedButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pageAfter"); // -1: the assistant ended
    QTest::addColumn<bool>("helpAfter");
    QTest::newRow("Abbrechen") << 0 << QStringLiteral("cmdExit(0)") << int(Qt::Key_Return) << -1
                               << false;
    QTest::newRow("back arrow") << 3 << QStringLiteral("cmdGoBack") << int(Qt::Key_Return) << 0
                                << false;
    QTest::newRow("back arrow, keypad")
        << 5 << QStringLiteral("cmdGoBack") << int(Qt::Key_Enter) << 0 << false;
    QTest::newRow("Hilfe") << 4 << QStringLiteral("cmdHelp") << int(Qt::Key_Return) << 4 << true;
    QTest::newRow("link") << 3 << QStringLiteral("lnkMakeConfig(0)") << int(Qt::Key_Return) << 7
                          << false;
}

void tst_WizardForm::enterPressesFocusedButton()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, pageAfter);
    QFETCH(bool, helpAfter);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QVERIFY(goTo(*form, page));
    auto *target = form->findChild<QWidget *>(control);
    QVERIFY(target);
    target->setFocus();
    QPointer<frmMDI> watched(form);
    QTest::keyClick(target, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    letClosedFormGo();
    QCOMPARE(watched.isNull(), pageAfter < 0);
    if (pageAfter < 0)
        return;
    QCOMPARE(currentPage(form), pageAfter);
    QCOMPARE(isHelpOpen(form), helpAfter);
}

// OK is its page's default button while it is enabled: Return presses it wherever the focus is
// that does not take Return itself; a disabled OK is no default, and Return then does nothing.
void tst_WizardForm::okIsDefaultButton()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QVERIFY(goTo(*form, 6));
    auto *cmdProEdOK = control<PushButton>(form, "cmdProEdOK");
    QVERIFY(!cmdProEdOK->isEnabled());
    QVERIFY(!cmdProEdOK->isDefault());
    FlatEdit *server = control<FlatEdit>(form, "txtLogin", 0);
    server->setFocus();
    QTest::keyClick(server, Qt::Key_Return);
    QCOMPARE(currentPage(form), 6);
    QVERIFY(Platform::DialogHandler::instance().requests().isEmpty());

    QVERIFY(click(control<PushButton>(form, "cmdGoBack")));
    QVERIFY(goTo(*form, 3));
    auto *cmdNetzEdOK = control<PushButton>(form, "cmdNetzEdOK");
    QVERIFY(cmdNetzEdOK->isDefault());
    QVERIFY(!control<PushButton>(form, "cmdExit", 2)->isDefault());
    // With the focus on the page rather than on a control, Return presses OK, whose road finds
    // no configuration file.
    control<TabPage>(form, "pan", 3)->setFocus();
    QTest::keyClick(form, Qt::Key_Return);
    const QList<Platform::Request> &requests = Platform::DialogHandler::instance().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].id, QStringLiteral("arbeitsplatz.fehler"));
    // The help covers the page: Return presses nothing under it.
    QVERIFY(click(control<PushButton>(form, "cmdHelp")));
    QTest::keyClick(form, Qt::Key_Return);
    QCOMPARE(requests.size(), 1);
}

void tst_WizardForm::focusIsVisible_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 3") << 3;
    QTest::newRow("page 6") << 6;
}

// Each stop of the Tab walk, the green back arrow on the yellow header included, looks different
// with the focus.
void tst_WizardForm::focusIsVisible()
{
    QFETCH(int, page);
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QVERIFY(goTo(*form, page));
    control<PushButton>(form, "cmdHelp")->setFocus();
    QList<QWidget *> stops;
    do {
        stops.append(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != control<PushButton>(form, "cmdHelp") &&
             stops.size() < 20);
    QVERIFY(stops.contains(control<PushButton>(form, "cmdGoBack")));
    for (QWidget *stop : std::as_const(stops)) {
        QWidget *elsewhere = stop == control<PushButton>(form, "cmdHelp")
                                 ? control<PushButton>(form, "cmdGoBack")
                                 : control<PushButton>(form, "cmdHelp");
        elsewhere->setFocus();
        const QImage without = stop->grab().toImage();
        stop->setFocus();
        QVERIFY2(stop->grab().toImage() != without, qPrintable(stop->objectName()));
    }
}

void tst_WizardForm::namesForTestsAndScreenReaders()
{
    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    QVERIFY(control<Label>(form, "lblInf", 27)); // found once every page is made
    QSet<QString> names;
    const auto widgets = form->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const bool ours = qobject_cast<PushButton *>(widget) || qobject_cast<FlatEdit *>(widget) ||
                          qobject_cast<HoverLink *>(widget) || qobject_cast<Label *>(widget) ||
                          qobject_cast<TabPage *>(widget) || qobject_cast<TabControl *>(widget) ||
                          qobject_cast<InfoPanel *>(widget) || qobject_cast<ProgressBar *>(widget);
        if (!ours)
            continue;
        QVERIFY2(!widget->objectName().isEmpty(), widget->metaObject()->className());
        QVERIFY2(!names.contains(widget->objectName()), qPrintable(widget->objectName()));
        names.insert(widget->objectName());
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<FlatEdit *>(widget)) {
            const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName()));
        }
    }
    // The last elements of the groups are there too.
    QVERIFY(names.contains(QStringLiteral("lblInf(27)")));
    QVERIFY(names.contains(QStringLiteral("lblHlp(10)")));
    QVERIFY(names.contains(QStringLiteral("hlp(7)")));

    const QStringList fieldNames{QStringLiteral("SQL-Server:"), QStringLiteral("Login:"),
                                 QStringLiteral("Kennwort:"), QStringLiteral("Kennwort (Wdh.)")};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(control<FlatEdit>(form, "txtLogin", i)->accessibleName(), fieldNames[i]);
        QCOMPARE(control<FlatEdit>(form, "txtLoginChk", i)->accessibleName(), fieldNames[i]);
        QCOMPARE(control<FlatEdit>(form, "txtLogin", i)->hasPasswordMask(), i >= 2);
        QCOMPARE(control<FlatEdit>(form, "txtLoginChk", i)->hasPasswordMask(), i >= 2);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(control<PushButton>(form, "cmdExit", 0))
                 ->text(QAccessible::Name),
             QStringLiteral("Abbrechen"));
}

QTEST_MAIN(tst_WizardForm)
#include "tst_wizardform.moc"

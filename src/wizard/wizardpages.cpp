// The eight wizard pages and the header of the form, with their controls at the design
// positions (twips, relative to the page).

#include "setup/zugangsdaten.h"
#include "startup/global.h"
#include "wizard/formbuilder.h"
#include "wizard/frmmdi.h"
#include "wizard/pagetable.h"
#include "wizard/pictures.h"

#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/progressbar.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabcontrol.h"
#include "wizard/controls/tabpage.h"

using FormBuilder::button;
using FormBuilder::groupName;
using FormBuilder::label;
using FormBuilder::link;
using FormBuilder::makeBold;

namespace {

// The designed caption of lblHead: the header template with its placeholder "@TXT".
const QString kHeaderTemplate = QStringLiteral(
    "<?xml version='1.0' encoding='windows-1252'?><Border BorderThickness='1' "
    "BorderBrush='#ecc101'><Border.Background><LinearGradientBrush EndPoint='0, 00' "
    "StartPoint='0, 1'><GradientStop Color='#feda27' Offset='0'/><GradientStop Color='#fff6b1' "
    "Offset='1'/></LinearGradientBrush></Border.Background><TextBlock Text='@TXT' "
    "VerticalAlignment='Center' FontQuality='ClearType' Foreground='#994822' FontWeight='Bold' "
    "FontSize='12' Margin='6,2,0,2'/></Border>");

const QString kCancel = QStringLiteral("&Abbrechen");
const QString kLeaveEmpty = QStringLiteral(
    "+--------------  Bei 'Windows-Authentifizierung' bitte leer lassen!  --------------+");

// The shared-directory explanation of the Small-Business page; the Professional page shows it
// with a shorter list of components.
const QString kDataDirText = QStringLiteral(
    "Bitte geben Sie das gemeinsame Datenverzeichnis an, auf das alle Mitarbeiter Ihres "
    "Unternehmens\r\nLese- und Schreibzugriff haben. Dieses Verzeichnis sollte später nicht "
    "wieder verschoben werden \r\nund beinhaltet nach Ausführung dieses Assistenten alle zur "
    "Laufzeit von Kontora erforderlichen \r\nKomponenten (");

constexpr int kButtonTop = 3720;
constexpr int kButtonHeight = 375;

TabPage *newPage(TabControl *tabs, const QString &name)
{
    auto *page = new TabPage(tabs);
    page->setObjectName(name);
    return page;
}

QLabel *picture(QWidget *parent, int index, Pictures::Kind kind, int left, int top)
{
    auto *control = new QLabel(parent);
    control->setObjectName(groupName("img", index));
    control->setPixmap(Pictures::picture(kind, 32, parent->devicePixelRatioF()));
    control->setGeometry(Twips::rect(left, top, 480, 480));
    control->setAlignment(Qt::AlignCenter);
    return control;
}

// A folder link grows with its caption only up to the page's right margin.
void keepOnPage(HoverLink *link, int pageWidth)
{
    link->setMaximumWidth(pageWidth - link->x() - Twips::toPixels(120));
}

} // namespace

void frmMDI::createControls()
{
    // Created bottom to top: each control lies above the ones made before it, so the header
    // stays visible over the page area and the close button over the help panel. The pages
    // start empty; ensurePage() fills them.
    m_tabTab = new TabControl(this);
    m_tabTab->setObjectName(QStringLiteral("tabTab"));
    m_tabTab->setGeometry(Twips::rect(60, 60, 7515, 4395));
    m_tabTab->setFocusPolicy(Qt::NoFocus);
    m_tabHelp = new TabControl(this);
    m_tabHelp->setObjectName(QStringLiteral("tabHelp"));
    m_tabHelp->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 8; ++i) {
        m_pan[i] = newPage(m_tabTab, groupName("pan", i));
        m_hlp[i] = newPage(m_tabHelp, groupName("hlp", i));
    }
    for (const PageFacts &facts : PageFacts::table()) {
        m_tabTab->addTab(m_pan[facts.control], QString());
        m_tabHelp->addTab(m_hlp[facts.control], QString());
    }

    m_cmdCloseHelp = button(this, QStringLiteral("cmdCloseHelp"),
                            QStringLiteral(" Zurück") + QChar(0x00A0), 0, 0, 1155, 375);
    m_cmdCloseHelp->setAccessibleName(QStringLiteral("Zurück"));
    m_cmdCloseHelp->hide();

    createHeader();
}

void frmMDI::ensurePage(int page)
{
    if (m_built.at(page))
        return;
    m_built[page] = true;
    if (page == kHelpPages) {
        createHelpPages();
        connectHelpPages();
        return;
    }
    const PageFacts &facts = PageFacts::showing(page);
    (this->*facts.create)();
    (this->*facts.connect)();
}

void frmMDI::ensureAllPages()
{
    for (int page = 0; page <= kHelpPages; ++page)
        ensurePage(page);
}

void frmMDI::createHeader()
{
    m_lblHead = new Label(kHeaderTemplate, this);
    m_lblHead->setObjectName(QStringLiteral("lblHead"));
    m_lblHead->setGeometry(Twips::rect(195, 180, 7245, 390));

    m_cmdGoBack = button(this, QStringLiteral("cmdGoBack"), QString(), 6225, 195, 360, 360);
    m_cmdGoBack->setIcon(Pictures::backIcon());
    m_cmdGoBack->setAccessibleName(QStringLiteral("Zurück zur Auswahl"));
    m_cmdGoBack->setToolTip(QStringLiteral("Zurück zur Auswahl"));
    m_cmdGoBack->hide();

    m_cmdHelp =
        button(this, QStringLiteral("cmdHelp"), QStringLiteral("Hilfe"), 6600, 195, 825, 360);
    m_cmdHelp->setToolTip(QStringLiteral("Schnellhilfe anzeigen..."));
}

void frmMDI::createPage0()
{
    TabPage *page = m_pan[0];
    m_img[0] = picture(page, 0, Pictures::Kind::Workstation, 1080, 1200);
    m_lnkEdition[0] = link(page, groupName("lnkEdition", 0),
                           QStringLiteral("Kontora als Einzelplatzversion einrichten"), 1800, 1200);
    m_lblInf[1] = label(page, groupName("lblInf", 1),
                        QStringLiteral("Sofern Sie die Personal-Edition installieren möchten,\r\n"
                                       "wählen Sie bitte diese Option für einen Einzelplatz."),
                        1800, 1470, 5535, 450);
    m_img[1] = picture(page, 1, Pictures::Kind::Network, 1080, 2280);
    m_lnkEdition[1] = link(page, groupName("lnkEdition", 1),
                           QStringLiteral("Kontora als Mehrplatzversion einrichten"), 1800, 2280);
    m_lblInf[2] = label(page, groupName("lblInf", 2),
                        QStringLiteral("Falls Sie die Small-Business- oder Professional-Edition\r\n"
                                       "installieren möchten, so wählen Sie bitte diese Option."),
                        1800, 2550, 5535, 450);
    m_cmdExit[0] =
        button(page, groupName("cmdExit", 0), kCancel, 5760, kButtonTop, 1455, kButtonHeight);
}

void frmMDI::createPage1()
{
    TabPage *page = m_pan[1];
    m_lblPerHead =
        label(page, QStringLiteral("lblPerHead"),
              QStringLiteral("Ihre Arbeitsumgebung wird eingerichtet..."), 960, 1560, 5535, 285);
    makeBold(m_lblPerHead);
    m_prgss = new ProgressBar(page);
    m_prgss->setObjectName(QStringLiteral("prgss"));
    m_prgss->setGeometry(Twips::rect(960, 2040, 5535, 285));
    m_prgss->setAccessibleName(QStringLiteral("Fortschritt"));

    m_infPersonal = new InfoPanel(QStringLiteral("In Arbeit..."), page);
    m_infPersonal->setObjectName(QStringLiteral("infPersonal"));
    m_infPersonal->setGeometry(Twips::rect(840, 2880, 5775, 780));
    m_lblStat = label(m_infPersonal, QStringLiteral("lblStat"),
                      QStringLiteral("Initialisierung..."), 120, 360, 5535, 330);

    m_cmdStartKontora = button(page, QStringLiteral("cmdStartKontora"),
                               QStringLiteral("Schließen und Kontora starten"), 4500, kButtonTop,
                               2715, kButtonHeight);
    m_cmdStartKontora->hide();
    m_cmdExit[1] = button(page, groupName("cmdExit", 1), QStringLiteral("&Schließen"), 6120,
                          kButtonTop, 1095, kButtonHeight);
    m_cmdExit[1]->hide();
}

void frmMDI::createPage2()
{
    TabPage *page = m_pan[2];
    m_lblInf[0] = label(page, groupName("lblInf", 0),
                        QStringLiteral("Möchten Sie Kontora für eine neue Mehrplatzumgebung "
                                       "konfigurieren oder möchten Sie einen weiteren Arbeitsplatz "
                                       "einrichten?"),
                        600, 780, 6660, 480);
    m_img[2] = picture(page, 2, Pictures::Kind::Workstation, 600, 1440);
    m_lnkMakeClient =
        link(page, QStringLiteral("lnkMakeClient"),
             QStringLiteral("Ich möchte einen weiteren Arbeitsplatz einrichten"), 1320, 1440);
    m_lblInf[3] = label(page, groupName("lblInf", 3),
                        QStringLiteral("Wählen Sie bitte diese Option, wenn Kontora bereits in "
                                       "Ihrem \r\nUnternehmen existiert und es sich hierbei "
                                       "lediglich um einen \r\nweiteren Arbeitsplatz handelt."),
                        1320, 1710, 6000, 630);
    m_img[3] = picture(page, 3, Pictures::Kind::Network, 600, 2640);
    m_lnkMakeFirstNetz =
        link(page, QStringLiteral("lnkMakeFirstNetz"),
             QStringLiteral("Ich möchte eine neue Mehrplatzumgebung einrichten"), 1320, 2640);
    m_lblInf[4] = label(page, groupName("lblInf", 4),
                        QStringLiteral("Wählen Sie diese Option, falls Sie Kontora in Ihrem "
                                       "Unternehmen\r\nzum ersten Mal einrichten."),
                        1320, 2910, 6000, 450);
}

void frmMDI::createPage3()
{
    TabPage *page = m_pan[3];
    m_lblInf[6] = label(page, groupName("lblInf", 6),
                        QStringLiteral("Bitte kopieren Sie die Arbeitsplatzkonfigurationsdatei "
                                       "'KTClient.cfg' in das folgende Verzeichnis\r\nund "
                                       "bestätigen Sie anschließend mit \"OK\"."),
                        120, 780, 7320, 480);
    m_lblInf[8] = label(page, groupName("lblInf", 8), QStringLiteral("Zielverzeichnis:"), 210, 1365,
                        3000, 225);
    m_hovAppPath = link(page, QStringLiteral("hovAppPath"), global().productDir, 210, 1605);
    keepOnPage(m_hovAppPath, m_tabTab->pageAreaWidth());

    m_pnlInf =
        new InfoPanel(QStringLiteral("Sie besitzen keine Arbeitsplatzkonfigurationsdatei?"), page);
    m_pnlInf->setObjectName(QStringLiteral("pnlInf"));
    m_pnlInf->setGeometry(Twips::rect(360, 2280, 6735, 1020));
    m_lnkMakeConfig[0] = link(m_pnlInf, groupName("lnkMakeConfig", 0),
                              QStringLiteral("Klicken Sie hier, um eine Konfigurationsdatei für "
                                             "die Small-Business-Edition zu erstellen"),
                              150, 390);
    m_lnkMakeConfig[1] = link(m_pnlInf, groupName("lnkMakeConfig", 1),
                              QStringLiteral("Klicken Sie hier, um eine Konfigurationsdatei für "
                                             "die Professional-Edition zu erstellen"),
                              150, 660);

    m_cmdExit[2] =
        button(page, groupName("cmdExit", 2), kCancel, 4560, kButtonTop, 1455, kButtonHeight);
    m_cmdNetzEdOK = button(page, QStringLiteral("cmdNetzEdOK"), QStringLiteral("OK"), 6120,
                           kButtonTop, 1095, kButtonHeight);
}

void frmMDI::createPage4()
{
    TabPage *page = m_pan[4];
    m_lblInf[11] = label(page, groupName("lblInf", 11),
                         QStringLiteral("Welche Mehrplatz-Edition möchten Sie für die "
                                        "Erstverwendung konfigurieren?"),
                         435, 780, 6900, 240);
    m_img[4] = picture(page, 4, Pictures::Kind::SmallOffice, 435, 1320);
    m_lnkEdition[2] = link(page, groupName("lnkEdition", 2),
                           QStringLiteral("Small-Business-Edition"), 1155, 1320);
    m_lblInf[10] = label(page, groupName("lblInf", 10),
                         QStringLiteral("Wählen Sie diese Option, wenn Sie die "
                                        "Mehrplatzumgebung für kleine Arbeits-\r\ngruppen "
                                        "einrichten möchten. Mit der Small-Business-Edition "
                                        "können maximal bis \r\nzu 15 Anwender gleichzeitig "
                                        "arbeiten."),
                         1155, 1575, 6300, 630);
    m_img[5] = picture(page, 5, Pictures::Kind::Server, 435, 2400);
    m_lnkEdition[3] =
        link(page, groupName("lnkEdition", 3), QStringLiteral("Professional-Edition"), 1155, 2400);
    m_lblInf[9] = label(page, groupName("lblInf", 9),
                        QStringLiteral("Wählen Sie die Option, wenn Sie bereits die "
                                       "Server-Installation (gesondertes Setup) \r\nder "
                                       "Professional-Edition durchgeführt haben und über einen "
                                       "SQL Server verfügen."),
                        1155, 2655, 6300, 630);
    m_lnkWeb[0] =
        link(page, groupName("lnkWeb", 0),
             QStringLiteral("Weitere Informationen zu den einzelnen Editionen"), 240, 3840);
    m_cmdExit[3] =
        button(page, groupName("cmdExit", 3), kCancel, 5760, kButtonTop, 1455, kButtonHeight);
}

void frmMDI::createPage5()
{
    TabPage *page = m_pan[5];
    m_lblInf[12] =
        label(page, groupName("lblInf", 12),
              kDataDirText + QStringLiteral("z. B. Hauptdatenbank, Informationsdatenbanken, "
                                            "E-Mail- und Dokumentenarchiv)"),
              120, 780, 7320, 1035);
    m_lblInf[5] = label(page, groupName("lblInf", 5),
                        QStringLiteral("Gemeinsames Datenverzeichnis:"), 120, 1980, 4000, 225);
    m_lnkNetzDir[0] = link(page, groupName("lnkNetzDir", 0), kKeinVerzeichnis, 90, 2220);
    keepOnPage(m_lnkNetzDir[0], m_tabTab->pageAreaWidth());
    m_cmdExit[5] =
        button(page, groupName("cmdExit", 5), kCancel, 4560, kButtonTop, 1455, kButtonHeight);
    m_cmdSBEdOK = button(page, QStringLiteral("cmdSBEdOK"), QStringLiteral("OK"), 6120, kButtonTop,
                         1095, kButtonHeight);
    m_cmdSBEdOK->setEnabled(false);
}

// The four SQL Server fields with their labels above them; firstLabel is the index of the first
// lblLogin of the row (0 on the Professional page, 5 on the configuration-file page).
void frmMDI::createLoginRow(TabPage *page, int firstLabel, std::array<FlatEdit *, 4> &fields,
                            int labelTop, int fieldTop)
{
    static const std::array<int, 4> lefts{240, 2640, 4200, 5760};
    static const std::array<int, 4> widths{2295, 1455, 1455, 1455};
    const std::array<QString, 5> captions{QStringLiteral("SQL-Server:"), QStringLiteral("Login:"),
                                          QStringLiteral("Kennwort:"), QStringLiteral("Kennwort:"),
                                          QStringLiteral("(Wdh.)")};
    const std::array<QString, 4> accessibleNames{captions[0], captions[1], captions[2],
                                                 QStringLiteral("Kennwort (Wdh.)")};
    const char *fieldName = firstLabel == 0 ? "txtLogin" : "txtLoginChk";
    for (int i = 0; i < 4; ++i) {
        const int width = i == 3 ? 780 : widths[i];
        m_lblLogin[firstLabel + i] = label(page, groupName("lblLogin", firstLabel + i), captions[i],
                                           lefts[i], labelTop, width, 225);
    }
    m_lblLogin[firstLabel + 4] =
        label(page, groupName("lblLogin", firstLabel + 4), captions[4], 6570, labelTop, 645, 225);
    for (int i = 0; i < 4; ++i) {
        auto *field = new FlatEdit(page);
        field->setObjectName(groupName(fieldName, i));
        field->setGeometry(Twips::rect(lefts[i], fieldTop, widths[i], 285));
        field->setAccessibleName(accessibleNames[i]);
        field->setPasswordMask(i >= 2);
        m_lblLogin[firstLabel + i]->setBuddy(field);
        fields[i] = field;
    }
}

void frmMDI::createProfessionalPage()
{
    TabPage *page = m_pan[7];
    m_lblInf[7] = label(page, groupName("lblInf", 7),
                        QStringLiteral("Tragen Sie bitte die Zugangsdaten zum Microsoft SQL "
                                       "Server ein:"),
                        240, 780, 6975, 240);
    createLoginRow(page, 0, m_txtLogin, 1080, 1305);
    m_lblInf[15] = label(page, groupName("lblInf", 15), kLeaveEmpty, 240, 1620, 6975, 225);
    m_lblInf[15]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lnkSQLServerTest[0] =
        link(page, groupName("lnkSQLServerTest", 0), kServerTestCaption, 225, 1875);
    m_lblInf[14] =
        label(page, groupName("lblInf", 14),
              kDataDirText + QStringLiteral("E-Mail- und Dokumentenarchiv)"), 120, 2145, 7320, 780);
    m_lnkNetzDir[1] = link(page, groupName("lnkNetzDir", 1), kKeinVerzeichnis, 195, 2925);
    keepOnPage(m_lnkNetzDir[1], m_tabTab->pageAreaWidth());
    m_cmdExit[4] =
        button(page, groupName("cmdExit", 4), kCancel, 4560, kButtonTop, 1455, kButtonHeight);
    m_cmdProEdOK = button(page, QStringLiteral("cmdProEdOK"), QStringLiteral("OK"), 6120,
                          kButtonTop, 1095, kButtonHeight);
    m_cmdProEdOK->setEnabled(false);
}

void frmMDI::createConfigFilePage()
{
    TabPage *page = m_pan[6];
    m_lblInf[16] =
        label(page, groupName("lblInf", 16),
              QStringLiteral(
                  "Zur vereinfachten Client-Installation benötigt Kontora eine "
                  "Arbeitsplatzkonfigurationsdatei.\r\nHierdurch müssen Sie nicht für jeden "
                  "weiteren Arbeitsplatz Zugangsdaten oder den Pfad zum \r\ngemeinsamen "
                  "Datenverzeichnis angeben. Es genügt bereits die an dieser Stelle EINMALIG "
                  "\r\nzu erstellende Konfigurationsdatei in das jeweilige "
                  "Installationsverzeichnis der Kontora-\r\nClients zu kopieren. Der "
                  "Kontora-Client erkennt diese Datei bei Anwendungsstart und \r\nkonfiguriert "
                  "sich somit eigenständig."),
              120, 750, 7320, 1230);
    createLoginRow(page, 5, m_txtLoginChk, 2040, 2265);
    m_lblInf[17] = label(page, groupName("lblInf", 17), kLeaveEmpty, 240, 2580, 6975, 225);
    m_lblInf[17]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblDVerPfad =
        label(page, QStringLiteral("lblDVerPfad"),
              QStringLiteral("Pfad zum gemeinsamen Datenverzeichnis:"), 195, 3030, 4500, 225);
    m_lnkNetzDir[2] = link(page, groupName("lnkNetzDir", 2), kKeinVerzeichnis, 195, 3255);
    keepOnPage(m_lnkNetzDir[2], m_tabTab->pageAreaWidth());

    // The overlay covers the input area once the configuration file has been written; the two
    // links of the bottom row stay above it.
    m_Hider = new TabPage(page);
    m_Hider->setObjectName(QStringLiteral("Hider"));
    m_Hider->setGeometry(Twips::rect(0, 1995, 7515, 2325));
    m_Hider->resize(m_tabTab->pageAreaWidth(), m_Hider->height());
    m_lblHideText =
        label(m_Hider, QStringLiteral("lblHideText"),
              QStringLiteral(
                  "Nachdem Sie diese Arbeitsplatz-Konfigurationsdatei erstellt haben, "
                  "kopieren Sie sie in das \r\nInstallationsverzeichnis Ihres Kontora-Clients: "
                  "\r\n\r\n  >>> '@InstPfad'\r\n\r\nBei zukünftigen Client-Installationen "
                  "benötigen Sie diesen Einrichtungsassistenten nicht mehr. \r\nKopieren Sie "
                  "lediglich auch dort die Arbeitsplatz-Konfigurationsdatei vor dem ersten "
                  "Programmstart \r\nin dessen Installationsverzeichnis.")
                  .replace(QLatin1String("@InstPfad"), global().productDir),
              120, 90, 7320, 1800);
    m_Hider->hide();

    m_lnkSQLServerTest[1] =
        link(page, groupName("lnkSQLServerTest", 1), kServerTestCaption, 225, 3960);
    m_lnkMakeKTClient =
        link(page, QStringLiteral("lnkMakeKTClient"),
             QStringLiteral("Arbeitsplatzkonfigurationsdatei erstellen"), 4080, 3960);
    m_lnkMakeKTClient->setEnabled(false);
}

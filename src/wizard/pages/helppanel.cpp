/*
 * Builds the quick-help panel, a tab control laid over the form whose help texts are filled in on
 * the first showHelp. Its tabs follow the page table's order, each showing the help page named by
 * that entry's control index, so the panel's item numbers match the wizard's. showHelp opens the
 * item matching the wizard's selection, places a close button at the form's bottom right and
 * disables the wizard pages behind it. hideHelp reverses all of this and emits closed. All texts
 * are fixed captions placed in twips.
 */
#include "wizard/pages/helppanel.h"

#include "startup/global.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/tabpage.h"
#include "wizard/controls/twips.h"
#include "wizard/formbuilder.h"
#include "wizard/pagetable.h"
#include "wizard/pricelist.h"

using FormBuilder::groupName;

namespace {

// Page geometry of a help page with one heading and one text, in twips.
constexpr int kHelpLeft = 120;
// Single-text help pages share this left edge and width, spanning 120 to 7440 twips.
constexpr int kHelpWidth = 7320;
// Headings are 255 high, so one at 690 ends at 945, 15 twips above the text at 960.
constexpr int kHeadingTop = 690;
constexpr int kTextTop = 960;

// The configuration-file help appears for page 3 and for page 7.
const QString kConfigFileHelp = QStringLiteral(
    "Zur vereinfachten Client-Installation benötigt Kontora eine "
    "Arbeitsplatzkonfigurationsdatei.\r\nHierdurch müssen Sie nicht für jeden weiteren "
    "Arbeitsplatz Zugangsdaten oder den Pfad zum \r\ngemeinsamen Datenverzeichnis angeben. "
    "\r\n\r\nEs genügt bereits, die zuvor EINMALIG erstellte Konfigurationsdatei in das "
    "Installationsverzeichnis \r\ndes Kontora-Clients zu kopieren. Der Kontora-Client erkennt "
    "diese Datei bei Anwendungsstart \r\nund konfiguriert sich somit selbstständig.\r\n\r\nBei "
    "der Professional-Edition von Kontora hat die Arbeitsplatzkonfigurationsdatei zudem den "
    "\r\nVorteil, dass auch Personengruppen eine Kontora-Installation durchführen können, die "
    "die \r\nZugangsdaten zum SQL-Server nicht kennen. Denn auch diese Informationen sind "
    "verschlüsselt \r\nin der Konfigurationsdatei gespeichert.");

// Adds a bold label named "lblHlp" plus the index; the index only numbers the name, and the bold
// font sets headings apart from text labels.
Label *heading(QWidget *page, int index, const QString &caption, int left, int top, int width,
               int height)
{
    Label *control =
        FormBuilder::label(page, groupName("lblHlp", index), caption, left, top, width, height);
    FormBuilder::makeBold(control);
    return control;
}

} // namespace

// Builds the empty tabs and the close button at once; their contents wait for build().
HelpPanel::HelpPanel(QWidget *form, TabControl *pages)
    : TabControl(form)
    , m_pages(pages)
{
    setObjectName(QStringLiteral("tabHelp"));
    setFocusPolicy(Qt::NoFocus);
    // One empty page per slot of m_hlp; tabs are then added per page-table entry, not per slot.
    for (int i = 0; i < int(m_hlp.size()); ++i) {
        m_hlp[i] = new TabPage(this);
        m_hlp[i]->setObjectName(groupName("hlp", i));
    }
    // As in the wizard, items 6 and 7 show their pages crosswise.
    for (const PageFacts &facts : PageFacts::table())
        addTab(m_hlp[facts.control], QString());

    // The close button belongs to the form, not the panel, so it has to be shown and hidden
    // separately from the panel.
    m_cmdCloseHelp =
        FormBuilder::button(form, QStringLiteral("cmdCloseHelp"),
                            QStringLiteral(" Zurück") + QChar(0x00A0), 0, 0, 1155, 375);
    // The caption has a leading space and a trailing no-break space for padding; the accessible
    // name leaves both out.
    m_cmdCloseHelp->setAccessibleName(QStringLiteral("Zurück"));
    m_cmdCloseHelp->hide();
    connect(m_cmdCloseHelp, &QPushButton::clicked, this, &HelpPanel::hideHelp);
}

void HelpPanel::build()
{
    // Guard for the lazy build: create() runs at most once, and since m_built is set before it, a
    // build() reached from inside create() cannot start it again.
    if (m_built)
        return;
    m_built = true;
    create();
}

void HelpPanel::showHelp()
{
    build();
    // Copies the wizard's selected item; since both controls use the same item order, the help for
    // the current step appears.
    setSelectedItem(m_pages->selectedItem());
    const QWidget *form = parentWidget();
    // Example: if 330 twips come to 22 pixels, a 600×400 form and a 77×25 button put the button at
    // (501, 353).
    const int margin = Twips::toPixels(330);
    m_cmdCloseHelp->move(form->width() - m_cmdCloseHelp->width() - margin,
                         form->height() - m_cmdCloseHelp->height() - margin);
    show();
    m_cmdCloseHelp->show();
    // Or Space could start a set-up nobody sees.
    m_pages->setEnabled(false);
    m_cmdCloseHelp->setFocus();
}

void HelpPanel::hideHelp()
{
    // Nothing is rebuilt or cleared, so the next showHelp reuses the pages already built.
    hide();
    m_cmdCloseHelp->hide();
    // Re-enabled before closed is emitted, so receivers find the wizard pages usable.
    m_pages->setEnabled(true);
    Q_EMIT closed();
}

void HelpPanel::create()
{
    // Shared layout for help pages with one heading and one text; only the page, name indexes,
    // captions and text height vary.
    const auto single = [this](int page, int headingIndex, const QString &caption, int textIndex,
                               const QString &text, int textHeight) {
        heading(m_hlp[page], headingIndex, caption, kHelpLeft, kHeadingTop, kHelpWidth, 255);
        FormBuilder::label(m_hlp[page], groupName("lblInf", textIndex), text, kHelpLeft, kTextTop,
                           kHelpWidth, textHeight);
    };

    // The text box is 900 twips high, so it ends at 1860.
    single(0, 0, QStringLiteral("Welche Edition setzen Sie ein?"), 13,
           QStringLiteral("Sofern Sie die Personal-Edition testen möchten oder erworben haben, "
                          "wählen Sie die erste Option.\r\nKontora konfiguriert sich hierbei "
                          "eigenständig und ohne weitere Angaben.\r\n\r\nWünschen Sie Kontora in "
                          "einer Mehrplatzumgebung, dann wählen Sie die zweite Option."),
           900);
    single(
        2, 1, QStringLiteral("Ist dies Ihre erste Arbeitsplatzinstallation?"), 18,
        QStringLiteral("Der Einrichtungsassistent muss wissen, ob er für Sie eine "
                       "Initialeinrichtung vornehmen soll oder \r\nlediglich einen weiteren "
                       "Arbeitsplatz konfigurieren muss.\r\n\r\nBei einer Initialeinrichtung "
                       "wird die komplette Laufzeitumgebung (gemeinsames Datenverzeichnis) "
                       "\r\nfür die Mehrplatzversion von Kontora eingerichtet. \r\n\r\nBei einem "
                       "weiteren Arbeitsplatz ist dies jedoch nicht mehr notwendig, da diese "
                       "Umgebung \r\nbereits durch eine vorhergehende Initialeinrichtung in "
                       "Ihrer Netzwerkumgebung existiert."),
        1800);
    single(3, 2,
           QStringLiteral("Was ist eine Arbeitsplatz-Konfigurationsdatei und wozu dient sie?"), 19,
           kConfigFileHelp, 2535);
    single(4, 3, QStringLiteral("Wählen Sie Ihre Mehrplatzumgebung!"), 20,
           QStringLiteral("Die Small-Business-Edition ist für kleine Arbeitsgruppen mit maximal "
                          "15 Anwender geeignet, die \r\ngleichzeitig mit Kontora arbeiten.\r\n\r\n"
                          "Unternehmen mit mehr als 15 Anwender sollten die Professional-Edition "
                          "einsetzen. Diese setzt auf \r\nMicrosoft SQL-Server, den Sie von uns "
                          "auf Anfrage auch als kostenlose Express-Edition erhalten.\r\n\r\n"
                          "Ausführliche Informationen zu den einzelnen Editionen erhalten Sie auf "
                          "unserer Webseite:"),
           1395);
    // The link's caption is the maker host from the settings; the text above ends at 960 + 1395 =
    // 2355, just above the link at 2400.
    HoverLink *lnkWeb = FormBuilder::link(m_hlp[4], groupName("lnkWeb", 1),
                                          global().settings.makerHost, 2640, 2400);
    // Reacts to MouseButton rather than Click and hands the link itself to openPriceList.
    connect(lnkWeb, &HoverLink::MouseButton, this, [lnkWeb] { openPriceList(lnkWeb); });
    single(5, 4, QStringLiteral("Wozu dient das gemeinsame Datenverzeichnis?"), 21,
           QStringLiteral("Kontora speichert in einer Mehrplatzumgebung verschiedene "
                          "Informationen.\r\n\r\nSo zum Beispiel die gemeinsam genutzte "
                          "Kontaktdatenbank oder das E-Mail- sowie \r\nDokumentenarchiv.\r\n\r\n"
                          "Damit in Ihrer Netzwerkumgebung von verschiedenen Arbeitsplätzen aus "
                          "auf diese \r\ngemeinsamen Informationen zugreifen können, müssen "
                          "diese zentral an einem \r\ngemeinsamen Ort verwaltet werden.\r\n\r\n"
                          "Wählen Sie daher ein gemeinsames Netzverzeichnis, auf das alle "
                          "bisherigen und \r\nzukünftigen Kontora-Clients Lese- und "
                          "Schreibzugriff haben."),
           2400);
    // Help pages 3 and 6 show the same configuration-file text under nearly the same heading, with
    // different text name indexes, 19 and 23.
    single(6, 6, QStringLiteral("Was ist eine Arbeitsplatzkonfigurationsdatei und wozu dient sie?"),
           23, kConfigFileHelp, 2535);

    // Help page 6 (the page control of item 6 is hlp(7)): five headings in a column, each with
    // its text beside it.
    struct Row
    {
        // Name index of the heading label, "lblHlp".
        int heading;
        QString caption;
        // Name index of the text label, "lblInf".
        int text;
        QString body;
    };
    // Rows in their top-to-bottom order on help page 7.
    const std::array<Row, 5> rows{{
        {5, QStringLiteral("SQL-Server:"), 22,
         QStringLiteral("Tragen Sie hier den Namen des PC's ein, auf dem Ihr SQL-Server "
                        "installiert wurde.\r\nSollten Sie mehrere Instanzen einsetzen, tragen Sie "
                        "zudem die Serverinstanz ein.")},
        {7, QStringLiteral("...Beispiel 1:"), 24,
         QStringLiteral("Wenn der Computername, auf dem Ihr SQL-Server-Dienst läuft, "
                        "\"MyServer\"\r\nlautet, müssen Sie \"MyServer\" als Name eintragen.")},
        {8, QStringLiteral("...Beispiel 2:"), 25,
         QStringLiteral("Die Express-Edition des SQL-Server wird in der Regel als Instanz "
                        "installiert.\r\nIn diesem Beispiel würden Sie somit als Name "
                        "\"MyServer\\SQLExpress\" eintragen.")},
        {9, QStringLiteral("Login und \r\nKennwort:"), 26,
         QStringLiteral("Falls Sie zur Anmeldung am SQL-Server einen Login und Kennwort "
                        "benötigen, \r\ntragen Sie diese Daten zusätzlich in die entsprechenden "
                        "Felder ein.")},
        {10, QStringLiteral("Verzeichnis:"), 27,
         QStringLiteral("Als Verzeichnis wählen Sie bitte einen Ordner innerhalb Ihrer "
                        "Netzwerkumgebung.\r\nDarin verwaltet Kontora gemeinsam benötigte Daten "
                        "(z. B. das E-Mail-Archiv).")},
    }};
    // Example: rows start at 690, 1200, 1710, 2220 and 2730; each is 450 high, so 60 twips
    // separate them and the last ends at 3180.
    int top = kHeadingTop;
    for (const Row &row : rows) {
        heading(m_hlp[7], row.heading, row.caption, kHelpLeft, top, 1080, 450);
        // The text column starts at 1260, 60 twips right of the 1080-wide heading column that
        // begins at 120; its width of 6180 ends at 7440, the same right edge as the single-text
        // pages.
        FormBuilder::label(m_hlp[7], groupName("lblInf", row.text), row.body, 1260, top, 6180, 450);
        top += 510;
    }
}

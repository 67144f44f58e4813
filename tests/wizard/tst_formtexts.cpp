#include "formcontrol.h"
#include "formfixture.h"
#include "formteardown.h"
#include "platform/dialogfont.h"
#include "platform/dialoghandler.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"

#include <QAbstractButton>
#include <QLabel>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What a control shows: the caption of a label or link, the text of a panel or button.
QString shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const Label *>(control))
        return label->caption();
    if (const auto *link = qobject_cast<const HoverLink *>(control))
        return link->caption();
    if (const auto *panel = qobject_cast<const InfoPanel *>(control))
        return panel->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *plain = qobject_cast<const QLabel *>(control))
        return plain->text();
    return u"<%1>"_s.arg(QString::fromLatin1(control->metaObject()->className()));
}

// The wizard or help page a control lies on, "pan(3)" or "hlp(7)"; empty on the form itself.
QString pageOf(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(u"pan("_s) || name.startsWith(u"hlp("_s))
            return name;
    }
    return {};
}

const QString kToolTip = u", tool tip"_s;

// Texts that two controls show.
const QString kLeaveEmpty = QStringLiteral(
    "+--------------  Bei 'Windows-Authentifizierung' bitte leer lassen!  --------------+");
const QString kConfigFileHelp = QStringLiteral(
    "Zur vereinfachten Client-Installation benötigt Kontora eine "
    "Arbeitsplatzkonfigurationsdatei.\r\n"
    "Hierdurch müssen Sie nicht für jeden weiteren Arbeitsplatz Zugangsdaten "
    "oder den Pfad zum \r\ngemeinsamen Datenverzeichnis angeben. \r\n"
    "\r\nEs genügt bereits, die zuvor EINMALIG erstellte Konfigurationsdatei "
    "in das Installationsverzeichnis \r\ndes Kontora-Clients zu kopieren. Der "
    "Kontora-Client erkennt diese Datei bei Anwendungsstart \r\n"
    "und konfiguriert sich somit selbstständig.\r\n"
    "\r\nBei der Professional-Edition von Kontora hat die Arbeitsplatzkonfigurationsdatei "
    "zudem den \r\nVorteil, dass auch Personengruppen eine Kontora-Installation "
    "durchführen können, die die \r\nZugangsdaten zum SQL-Server nicht kennen. "
    "Denn auch diese Informationen sind verschlüsselt \r\n"
    "in der Konfigurationsdatei gespeichert.");

} // namespace

// Every fixed caption, label and help text of the form, found by the control's name, word for
// word as designed.
class tst_FormTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fixedTexts_data();
    void fixedTexts();

private:
    std::optional<FormCase> m_module;
};

// As the start-up does before it shows the form.
void tst_FormTexts::initTestCase()
{
    QApplication::setFont(Platform::dialogFont());
}

void tst_FormTexts::init()
{
    m_module.emplace();
}

void tst_FormTexts::cleanup()
{
    m_module.reset();
    QVERIFY(noWindowOpen());
}

void tst_FormTexts::fixedTexts_data()
{
    // The row's name is the control's; a name ending in ", tool tip" checks its tool tip.
    // "<product>" stands for the product folder, "<maker>" for the maker's web address.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");

    QTest::newRow("cmdHelp") << QString() << QStringLiteral("Hilfe");
    QTest::newRow("cmdHelp, tool tip") << QString() << QStringLiteral("Schnellhilfe anzeigen...");
    QTest::newRow("cmdGoBack") << QString() << QString();
    QTest::newRow("cmdCloseHelp") << QString() << QStringLiteral(" Zurück\u00A0");
    QTest::newRow("lnkEdition(0)")
        << QStringLiteral("pan(0)") << QStringLiteral("Kontora als Einzelplatzversion einrichten");
    QTest::newRow("lblInf(1)") << QStringLiteral("pan(0)")
                               << QStringLiteral(
                                      "Sofern Sie die Personal-Edition installieren möchten,\r\n"
                                      "wählen Sie bitte diese Option für einen Einzelplatz.");
    QTest::newRow("lnkEdition(1)")
        << QStringLiteral("pan(0)") << QStringLiteral("Kontora als Mehrplatzversion einrichten");
    QTest::newRow("lblInf(2)") << QStringLiteral("pan(0)")
                               << QStringLiteral(
                                      "Falls Sie die Small-Business- oder Professional-Edition\r\n"
                                      "installieren möchten, so wählen Sie bitte diese Option.");
    QTest::newRow("cmdExit(0)") << QStringLiteral("pan(0)") << QStringLiteral("&Abbrechen");
    QTest::newRow("lblPerHead") << QStringLiteral("pan(1)")
                                << QStringLiteral("Ihre Arbeitsumgebung wird eingerichtet...");
    QTest::newRow("infPersonal") << QStringLiteral("pan(1)") << QStringLiteral("In Arbeit...");
    QTest::newRow("lblStat") << QStringLiteral("pan(1)") << QStringLiteral("Initialisierung...");
    QTest::newRow("cmdStartKontora")
        << QStringLiteral("pan(1)") << QStringLiteral("Schließen und Kontora starten");
    QTest::newRow("cmdExit(1)") << QStringLiteral("pan(1)") << QStringLiteral("&Schließen");
    QTest::newRow("lblInf(0)")
        << QStringLiteral("pan(2)")
        << QStringLiteral("Möchten Sie Kontora für eine neue Mehrplatzumgebung konfigurieren oder "
                          "möchten Sie einen weiteren Arbeitsplatz einrichten?");
    QTest::newRow("lnkMakeClient")
        << QStringLiteral("pan(2)")
        << QStringLiteral("Ich möchte einen weiteren Arbeitsplatz einrichten");
    QTest::newRow("lblInf(3)")
        << QStringLiteral("pan(2)")
        << QStringLiteral("Wählen Sie bitte diese Option, wenn Kontora bereits in Ihrem \r\n"
                          "Unternehmen existiert und es sich hierbei lediglich um einen \r\n"
                          "weiteren Arbeitsplatz handelt.");
    QTest::newRow("lnkMakeFirstNetz")
        << QStringLiteral("pan(2)")
        << QStringLiteral("Ich möchte eine neue Mehrplatzumgebung einrichten");
    QTest::newRow("lblInf(4)")
        << QStringLiteral("pan(2)")
        << QStringLiteral("Wählen Sie diese Option, falls Sie Kontora in Ihrem Unternehmen\r\n"
                          "zum ersten Mal einrichten.");
    QTest::newRow("lblInf(6)")
        << QStringLiteral("pan(3)")
        << QStringLiteral(
               "Bitte kopieren Sie die Arbeitsplatzkonfigurationsdatei 'KTClient.cfg' "
               "in das folgende Verzeichnis\r\nund bestätigen Sie anschließend mit \"OK\".");
    QTest::newRow("lblInf(8)") << QStringLiteral("pan(3)") << QStringLiteral("Zielverzeichnis:");
    QTest::newRow("hovAppPath") << QStringLiteral("pan(3)") << QStringLiteral("<product>");
    QTest::newRow("pnlInf") << QStringLiteral("pan(3)")
                            << QStringLiteral(
                                   "Sie besitzen keine Arbeitsplatzkonfigurationsdatei?");
    QTest::newRow("lnkMakeConfig(0)")
        << QStringLiteral("pan(3)")
        << QStringLiteral(
               "Klicken Sie hier, um eine Konfigurationsdatei für die Small-Business-Edition "
               "zu erstellen");
    QTest::newRow("lnkMakeConfig(1)")
        << QStringLiteral("pan(3)")
        << QStringLiteral(
               "Klicken Sie hier, um eine Konfigurationsdatei für die Professional-Edition "
               "zu erstellen");
    QTest::newRow("cmdExit(2)") << QStringLiteral("pan(3)") << QStringLiteral("&Abbrechen");
    QTest::newRow("cmdNetzEdOK") << QStringLiteral("pan(3)") << QStringLiteral("OK");
    QTest::newRow("lblInf(11)")
        << QStringLiteral("pan(4)")
        << QStringLiteral(
               "Welche Mehrplatz-Edition möchten Sie für die Erstverwendung konfigurieren?");
    QTest::newRow("lnkEdition(2)")
        << QStringLiteral("pan(4)") << QStringLiteral("Small-Business-Edition");
    QTest::newRow("lblInf(10)")
        << QStringLiteral("pan(4)")
        << QStringLiteral(
               "Wählen Sie diese Option, wenn Sie die Mehrplatzumgebung für kleine Arbeits-\r\n"
               "gruppen einrichten möchten. Mit der Small-Business-Edition können maximal "
               "bis \r\nzu 15 Anwender gleichzeitig arbeiten.");
    QTest::newRow("lnkEdition(3)")
        << QStringLiteral("pan(4)") << QStringLiteral("Professional-Edition");
    QTest::newRow("lblInf(9)")
        << QStringLiteral("pan(4)")
        << QStringLiteral(
               "Wählen Sie die Option, wenn Sie bereits die Server-Installation (gesondertes "
               "Setup) \r\nder Professional-Edition durchgeführt haben und über einen "
               "SQL Server verfügen.");
    QTest::newRow("lnkWeb(0)") << QStringLiteral("pan(4)")
                               << QStringLiteral(
                                      "Weitere Informationen zu den einzelnen Editionen");
    QTest::newRow("cmdExit(3)") << QStringLiteral("pan(4)") << QStringLiteral("&Abbrechen");
    QTest::newRow("lblInf(12)")
        << QStringLiteral("pan(5)")
        << QStringLiteral(
               "Bitte geben Sie das gemeinsame Datenverzeichnis an, auf das alle Mitarbeiter "
               "Ihres Unternehmens\r\nLese- und Schreibzugriff haben. Dieses Verzeichnis "
               "sollte später nicht wieder verschoben werden \r\n"
               "und beinhaltet nach Ausführung dieses Assistenten alle zur Laufzeit von "
               "Kontora erforderlichen \r\nKomponenten (z. B. Hauptdatenbank, "
               "Informationsdatenbanken, "
               "E-Mail- und Dokumentenarchiv)");
    QTest::newRow("lblInf(5)") << QStringLiteral("pan(5)")
                               << QStringLiteral("Gemeinsames Datenverzeichnis:");
    QTest::newRow("lnkNetzDir(0)") << QStringLiteral("pan(5)") << QStringLiteral("C:\\");
    QTest::newRow("cmdExit(5)") << QStringLiteral("pan(5)") << QStringLiteral("&Abbrechen");
    QTest::newRow("cmdSBEdOK") << QStringLiteral("pan(5)") << QStringLiteral("OK");
    QTest::newRow("lblInf(7)")
        << QStringLiteral("pan(7)")
        << QStringLiteral("Tragen Sie bitte die Zugangsdaten zum Microsoft SQL Server ein:");
    QTest::newRow("lblLogin(0)") << QStringLiteral("pan(7)") << QStringLiteral("SQL-Server:");
    QTest::newRow("lblLogin(1)") << QStringLiteral("pan(7)") << QStringLiteral("Login:");
    QTest::newRow("lblLogin(2)") << QStringLiteral("pan(7)") << QStringLiteral("Kennwort:");
    QTest::newRow("lblLogin(3)") << QStringLiteral("pan(7)") << QStringLiteral("Kennwort:");
    QTest::newRow("lblLogin(4)") << QStringLiteral("pan(7)") << QStringLiteral("(Wdh.)");
    QTest::newRow("lblInf(15)") << QStringLiteral("pan(7)") << kLeaveEmpty;
    QTest::newRow("lnkSQLServerTest(0)")
        << QStringLiteral("pan(7)") << QStringLiteral("Verbindungsdaten jetzt überprüfen");
    QTest::newRow("lblInf(14)")
        << QStringLiteral("pan(7)")
        << QStringLiteral(
               "Bitte geben Sie das gemeinsame Datenverzeichnis an, auf das alle Mitarbeiter "
               "Ihres Unternehmens\r\nLese- und Schreibzugriff haben. Dieses Verzeichnis "
               "sollte später nicht wieder verschoben werden \r\n"
               "und beinhaltet nach Ausführung dieses Assistenten alle zur Laufzeit von "
               "Kontora erforderlichen \r\nKomponenten (E-Mail- und Dokumentenarchiv)");
    QTest::newRow("lnkNetzDir(1)") << QStringLiteral("pan(7)") << QStringLiteral("C:\\");
    QTest::newRow("cmdExit(4)") << QStringLiteral("pan(7)") << QStringLiteral("&Abbrechen");
    QTest::newRow("cmdProEdOK") << QStringLiteral("pan(7)") << QStringLiteral("OK");
    QTest::newRow("lblInf(16)")
        << QStringLiteral("pan(6)")
        << QStringLiteral(
               "Zur vereinfachten Client-Installation benötigt Kontora eine "
               "Arbeitsplatzkonfigurationsdatei.\r\n"
               "Hierdurch müssen Sie nicht für jeden weiteren Arbeitsplatz Zugangsdaten "
               "oder den Pfad zum \r\ngemeinsamen Datenverzeichnis angeben. Es genügt "
               "bereits die an dieser Stelle EINMALIG \r\n"
               "zu erstellende Konfigurationsdatei in das jeweilige Installationsverzeichnis "
               "der Kontora-\r\nClients zu kopieren. Der Kontora-Client erkennt diese "
               "Datei bei Anwendungsstart und \r\nkonfiguriert sich somit eigenständig.");
    QTest::newRow("lblLogin(5)") << QStringLiteral("pan(6)") << QStringLiteral("SQL-Server:");
    QTest::newRow("lblLogin(6)") << QStringLiteral("pan(6)") << QStringLiteral("Login:");
    QTest::newRow("lblLogin(7)") << QStringLiteral("pan(6)") << QStringLiteral("Kennwort:");
    QTest::newRow("lblLogin(8)") << QStringLiteral("pan(6)") << QStringLiteral("Kennwort:");
    QTest::newRow("lblLogin(9)") << QStringLiteral("pan(6)") << QStringLiteral("(Wdh.)");
    QTest::newRow("lblInf(17)") << QStringLiteral("pan(6)") << kLeaveEmpty;
    QTest::newRow("lnkSQLServerTest(1)")
        << QStringLiteral("pan(6)") << QStringLiteral("Verbindungsdaten jetzt überprüfen");
    QTest::newRow("lblDVerPfad") << QStringLiteral("pan(6)")
                                 << QStringLiteral("Pfad zum gemeinsamen Datenverzeichnis:");
    QTest::newRow("lnkNetzDir(2)") << QStringLiteral("pan(6)") << QStringLiteral("C:\\");
    QTest::newRow("lnkMakeKTClient")
        << QStringLiteral("pan(6)") << QStringLiteral("Arbeitsplatzkonfigurationsdatei erstellen");
    QTest::newRow("lblHideText")
        << QStringLiteral("pan(6)")
        << QStringLiteral(
               "Nachdem Sie diese Arbeitsplatz-Konfigurationsdatei erstellt haben, kopieren "
               "Sie sie in das \r\nInstallationsverzeichnis Ihres Kontora-Clients: \r\n"
               "\r\n  >>> '<product>'\r\n\r\nBei zukünftigen Client-Installationen benötigen "
               "Sie diesen Einrichtungsassistenten nicht mehr. \r\n"
               "Kopieren Sie lediglich auch dort die Arbeitsplatz-Konfigurationsdatei "
               "vor dem ersten Programmstart \r\nin dessen Installationsverzeichnis.");
    QTest::newRow("lblHlp(0)") << QStringLiteral("hlp(0)")
                               << QStringLiteral("Welche Edition setzen Sie ein?");
    QTest::newRow("lblInf(13)")
        << QStringLiteral("hlp(0)")
        << QStringLiteral(
               "Sofern Sie die Personal-Edition testen möchten oder erworben haben, wählen "
               "Sie die erste Option.\r\nKontora konfiguriert sich hierbei eigenständig "
               "und ohne weitere Angaben.\r\n\r\nWünschen Sie Kontora in einer Mehrplatzumgebung, "
               "dann wählen Sie die zweite Option.");
    QTest::newRow("lblHlp(1)") << QStringLiteral("hlp(2)")
                               << QStringLiteral("Ist dies Ihre erste Arbeitsplatzinstallation?");
    QTest::newRow("lblInf(18)")
        << QStringLiteral("hlp(2)")
        << QStringLiteral(
               "Der Einrichtungsassistent muss wissen, ob er für Sie eine Initialeinrichtung "
               "vornehmen soll oder \r\nlediglich einen weiteren Arbeitsplatz konfigurieren "
               "muss.\r\n\r\nBei einer Initialeinrichtung wird die komplette Laufzeitumgebung "
               "(gemeinsames Datenverzeichnis) \r\nfür die Mehrplatzversion von Kontora "
               "eingerichtet. \r\n\r\nBei einem weiteren Arbeitsplatz ist dies jedoch "
               "nicht mehr notwendig, da diese Umgebung \r\n"
               "bereits durch eine vorhergehende Initialeinrichtung in Ihrer Netzwerkumgebung "
               "existiert.");
    QTest::newRow("lblHlp(2)")
        << QStringLiteral("hlp(3)")
        << QStringLiteral("Was ist eine Arbeitsplatz-Konfigurationsdatei und wozu dient sie?");
    QTest::newRow("lblInf(19)") << QStringLiteral("hlp(3)") << kConfigFileHelp;
    QTest::newRow("lblHlp(3)") << QStringLiteral("hlp(4)")
                               << QStringLiteral("Wählen Sie Ihre Mehrplatzumgebung!");
    QTest::newRow("lblInf(20)")
        << QStringLiteral("hlp(4)")
        << QStringLiteral(
               "Die Small-Business-Edition ist für kleine Arbeitsgruppen mit maximal 15 "
               "Anwender geeignet, die \r\ngleichzeitig mit Kontora arbeiten.\r\n"
               "\r\nUnternehmen mit mehr als 15 Anwender sollten die Professional-Edition "
               "einsetzen. Diese setzt auf \r\nMicrosoft SQL-Server, den Sie von uns auf "
               "Anfrage auch als kostenlose Express-Edition erhalten.\r\n"
               "\r\nAusführliche Informationen zu den einzelnen Editionen erhalten Sie "
               "auf unserer Webseite:");
    QTest::newRow("lnkWeb(1)") << QStringLiteral("hlp(4)") << QStringLiteral("<maker>");
    QTest::newRow("lblHlp(4)") << QStringLiteral("hlp(5)")
                               << QStringLiteral("Wozu dient das gemeinsame Datenverzeichnis?");
    QTest::newRow("lblInf(21)")
        << QStringLiteral("hlp(5)")
        << QStringLiteral(
               "Kontora speichert in einer Mehrplatzumgebung verschiedene Informationen.\r\n"
               "\r\nSo zum Beispiel die gemeinsam genutzte Kontaktdatenbank oder das E-Mail- "
               "sowie \r\nDokumentenarchiv.\r\n\r\nDamit in Ihrer Netzwerkumgebung von "
               "verschiedenen Arbeitsplätzen aus auf diese \r\n"
               "gemeinsamen Informationen zugreifen können, müssen diese zentral an einem "
               "\r\ngemeinsamen Ort verwaltet werden.\r\n"
               "\r\nWählen Sie daher ein gemeinsames Netzverzeichnis, auf das alle bisherigen "
               "und \r\nzukünftigen Kontora-Clients Lese- und Schreibzugriff haben.");
    QTest::newRow("lblHlp(5)") << QStringLiteral("hlp(7)") << QStringLiteral("SQL-Server:");
    QTest::newRow("lblInf(22)")
        << QStringLiteral("hlp(7)")
        << QStringLiteral(
               "Tragen Sie hier den Namen des PC's ein, auf dem Ihr SQL-Server installiert "
               "wurde.\r\nSollten Sie mehrere Instanzen einsetzen, tragen Sie zudem die "
               "Serverinstanz ein.");
    QTest::newRow("lblHlp(7)") << QStringLiteral("hlp(7)") << QStringLiteral("...Beispiel 1:");
    QTest::newRow("lblInf(24)")
        << QStringLiteral("hlp(7)")
        << QStringLiteral(
               "Wenn der Computername, auf dem Ihr SQL-Server-Dienst läuft, \"MyServer\"\r\n"
               "lautet, müssen Sie \"MyServer\" als Name eintragen.");
    QTest::newRow("lblHlp(8)") << QStringLiteral("hlp(7)") << QStringLiteral("...Beispiel 2:");
    QTest::newRow("lblInf(25)")
        << QStringLiteral("hlp(7)")
        << QStringLiteral(
               "Die Express-Edition des SQL-Server wird in der Regel als Instanz installiert.\r\n"
               "In diesem Beispiel würden Sie somit als Name \"MyServer\\SQLExpress\" "
               "eintragen.");
    QTest::newRow("lblHlp(9)") << QStringLiteral("hlp(7)")
                               << QStringLiteral("Login und \r\nKennwort:");
    QTest::newRow("lblInf(26)")
        << QStringLiteral("hlp(7)")
        << QStringLiteral(
               "Falls Sie zur Anmeldung am SQL-Server einen Login und Kennwort benötigen, "
               "\r\ntragen Sie diese Daten zusätzlich in die entsprechenden Felder ein.");
    QTest::newRow("lblHlp(10)") << QStringLiteral("hlp(7)") << QStringLiteral("Verzeichnis:");
    QTest::newRow("lblInf(27)")
        << QStringLiteral("hlp(7)")
        << QStringLiteral(
               "Als Verzeichnis wählen Sie bitte einen Ordner innerhalb Ihrer Netzwerkumgebung.\r\n"
               "Darin verwaltet Kontora gemeinsam benötigte Daten (z. B. das E-Mail-Archiv).");
    QTest::newRow("lblHlp(6)")
        << QStringLiteral("hlp(6)")
        << QStringLiteral("Was ist eine Arbeitsplatzkonfigurationsdatei und wozu dient sie?");
    QTest::newRow("lblInf(23)") << QStringLiteral("hlp(6)") << kConfigFileHelp;
}

void tst_FormTexts::fixedTexts()
{
    QFETCH(QString, page);
    QFETCH(QString, text);
    QString name = QString::fromLatin1(QTest::currentDataTag());
    const bool toolTip = name.endsWith(kToolTip);
    name.chop(toolTip ? kToolTip.size() : 0);

    FormFixture fixture;
    frmMDI *form = fixture.show();
    QVERIFY(form);
    // Every page and the help are visited, so that each control has been made.
    for (quint8 p = 0; p < 8; ++p)
        form->showPage(Page(p));
    control<QAbstractButton>(form, "cmdHelp")->click();

    const QWidget *shown = control(form, name);
    QCOMPARE(pageOf(shown), page);
    text.replace(u"<product>"_s, global().productDir);
    text.replace(u"<maker>"_s, global().settings.makerHost);
    QCOMPARE(toolTip ? shown->toolTip() : shownText(shown), text);
}

QTEST_MAIN(tst_FormTexts)
#include "tst_formtexts.moc"

#include "setup/professionalsetup.h"

#include "common/edition.h"
#include "common/paths.h"
#include "common/verzeichnisexistiert.h"
#include "platform/dialoghandler.h"
#include "platform/filesystem.h"
#include "setup/datenbankpruefung.h"
#include "setup/shareddatadirectory.h"
#include "startup/global.h"

#include <QFileInfo>

namespace {

void information(const QString &id, const QString &text, int icon)
{
    using namespace Platform;
    DialogHandler::instance().messageBox(id, text, QStringLiteral("Zu Ihrer Information!"),
                                         icon | MsgStyle::SetForeground);
}

// A directory, or a file of that name, is there.
bool existsAsEntry(const QString &path)
{
    if (VerzeichnisExistiert(path))
        return true;
    QString name = path;
    while (name.endsWith(u'\\') || name.endsWith(u'/'))
        name.chop(1);
    return QFileInfo(Platform::systemPath(name)).isFile();
}

} // namespace

ProfessionalSetup::ProfessionalSetup(SetupView &view, Global &state)
    : m_view(view)
    , m_state(state)
{}

bool ProfessionalSetup::checkSqlConnection(SqlFields &fields)
{
    return PruefeSQLVerbindung(m_view, m_state, fields.server, fields.login, fields.password,
                               fields.passwordRepeated);
}

bool ProfessionalSetup::testConnection(SqlFields fields, const std::optional<QString> &dataDir)
{
    if (!checkSqlConnection(fields))
        return false;
    QString text = QStringLiteral("Die Verbindung zum SQL-Server war erfolgreich.");
    if (!dataDir)
        text += QStringLiteral("\r\rGeben Sie jetzt das 'gemeinsame Datenverzeichnis' an und "
                               "bestätigen Sie mit <OK>.");
    information(QStringLiteral("professional.verbindung"), text, Platform::MsgStyle::Information);
    return true;
}

std::optional<bool> ProfessionalSetup::testConfiguration(Edition edition, SqlFields fields,
                                                         const QString &dataDir)
{
    const QString checked = ErgaenzeTrenner(dataDir);
    const bool databasePassed = edition == Edition::Professional
                                    ? checkSqlConnection(fields)
                                    : PruefeDatenbankBuild(m_view, m_state, checked);
    if (!databasePassed)
        return std::nullopt;

    m_state.dataDir = checked;
    using Platform::MsgStyle::Exclamation;
    if (!DateiExistiert(checked + kNotizenMarker)) {
        information(QStringLiteral("konfiguration.nichtgefunden"),
                    QStringLiteral("Das gemeinsame Datenverzeichnis wurde nicht gefunden.\r\r"
                                   "Bitte überprüfen Sie den Datenpfad:\r\r >>> '") +
                        dataDir + u'\'',
                    Exclamation);
        return false;
    }
    if (!DateiExistiert(checked + kBasisdatenMarker)) {
        information(QStringLiteral("konfiguration.ungueltig"),
                    QStringLiteral("Das gemeinsame Datenverzeichnis ist ungültig oder stammt\r"
                                   "noch aus einer Vorgängerversion.\r\r"
                                   "Bitte wählen Sie ein anderes Verzeichnis oder starten Sie den"
                                   "\rMigrationsassistenten, falls Sie registrierter Anwender "
                                   "sind.\r\r  > '") +
                        dataDir + u'\'',
                    Exclamation);
        return false;
    }
    information(QStringLiteral("konfiguration.korrekt"),
                QStringLiteral("Die eingetragenen Verbindungsdaten sind korrekt.\r\r"
                               "Sie können jetzt die Konfigurationsdatei erstellen."),
                Platform::MsgStyle::Information);
    return true;
}

bool ProfessionalSetup::setUp(SqlFields fields, const QString &dataDir)
{
    if (!checkSqlConnection(fields))
        return false;
    m_state.dataDir = dataDir;
    if (existsAsEntry(m_state.dataDir)) {
        Konfigurationsabbruch(
            QStringLiteral("professional.vorhanden"),
            QStringLiteral("Das gemeinsame Datenverzeichnis existiert bereits!\r\r"
                           "Sie können Kontora nicht noch einmal über eine existierende Instanz "
                           "einrichten.\r\rSollten Sie eine Neuinstallation wünschen, löschen Sie "
                           "bitte zunächst das existierende Datenverzeichnis und wiederholen den "
                           "Vorgang.\r\rSiehe: '") +
                m_state.dataDir + u'\'');
        return false;
    }
    return setUpSharedDataDirectory(m_view, m_state, Edition::Professional);
}

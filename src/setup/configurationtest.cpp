#include "setup/configurationtest.h"

#include "common/edition.h"
#include "common/paths.h"
#include "platform/dialoghandler.h"
#include "setup/databasechecks.h"
#include "setup/shareddatadirectory.h"
#include "startup/global.h"

ConfigurationTest::ConfigurationTest(SetupView &view, Global &state)
    : m_view(view)
    , m_state(state)
{}

std::optional<bool> ConfigurationTest::run(Edition edition, SqlFields fields,
                                           const QString &dataDir)
{
    const QString checked = ErgaenzeTrenner(dataDir);
    const bool databasePassed = edition == Edition::Professional
                                    ? checkSqlConnection(m_view, m_state, fields)
                                    : PruefeDatenbankBuild(m_view, m_state, checked);
    if (!databasePassed)
        return std::nullopt;

    m_state.dataDir = checked;
    using Platform::MsgStyle::Exclamation;
    if (!DateiExistiert(checked + kNotesMarker)) {
        showInformation(QStringLiteral("konfiguration.nichtgefunden"),
                        QStringLiteral("Das gemeinsame Datenverzeichnis wurde nicht gefunden.\r\r"
                                       "Bitte überprüfen Sie den Datenpfad:\r\r >>> '") +
                            dataDir + u'\'',
                        Exclamation);
        return false;
    }
    if (!DateiExistiert(checked + kBaseDataMarker)) {
        showInformation(
            QStringLiteral("konfiguration.ungueltig"),
            QStringLiteral("Das gemeinsame Datenverzeichnis ist ungültig oder stammt\r"
                           "noch aus einer Vorgängerversion.\r\r"
                           "Bitte wählen Sie ein anderes Verzeichnis oder starten Sie den"
                           "\rMigrationsassistenten, falls Sie registrierter Anwender "
                           "sind.\r\r  > '") +
                dataDir + u'\'',
            Exclamation);
        return false;
    }
    showInformation(QStringLiteral("konfiguration.korrekt"),
                    QStringLiteral("Die eingetragenen Verbindungsdaten sind korrekt.\r\r"
                                   "Sie können jetzt die Konfigurationsdatei erstellen."),
                    Platform::MsgStyle::Information);
    return true;
}

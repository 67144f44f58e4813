#include "setup/unfinishedsetup.h"

#include "common/paths.h"
#include "config/configfileformat.h"
#include "config/pruefekonfigdatei.h"
#include "platform/dialoghandler.h"
#include "setup/setupview.h"
#include "setup/shareddatadirectory.h"
#include "startup/global.h"

namespace {

// The way to finish, from the first page of the assistant.
const QString kFinishSteps = QStringLiteral(
    "wählen Sie im Einrichtungsassistenten \"Kontora als Mehrplatzversion einrichten\", dann "
    "\"Ich möchte einen weiteren Arbeitsplatz einrichten\" und bestätigen Sie mit \"OK\".");

QString quoted(const QString &path)
{
    return QStringLiteral("\r\r  > '") + path + QStringLiteral("'\r\r");
}

QString question(const UnfinishedSetup &setup, Leaving leaving)
{
    QString text = QStringLiteral("Die Einrichtung ist noch nicht abgeschlossen.\r\r"
                                  "Das gemeinsame Datenverzeichnis enthält die Basisdaten:") +
                   quoted(setup.dataDir);
    if (setup.configFileLeadsThere) {
        text += QStringLiteral("Die Arbeitsplatzkonfigurationsdatei liegt im "
                               "Installationsverzeichnis:") +
                quoted(setup.configFile) +
                QStringLiteral("Dieser Arbeitsplatz ist aber noch nicht eingerichtet. Um die "
                               "Einrichtung später abzuschließen, ") +
                kFinishSteps;
    } else {
        text += QStringLiteral("Die Arbeitsplatzkonfigurationsdatei fehlt im "
                               "Installationsverzeichnis:") +
                quoted(setup.configFile) +
                QStringLiteral("Dieser Arbeitsplatz ist aber noch nicht eingerichtet. Um die "
                               "Einrichtung später abzuschließen, erstellen Sie über \"Ich "
                               "möchte einen weiteren Arbeitsplatz einrichten\" eine "
                               "Konfigurationsdatei für dieses Datenverzeichnis, speichern sie "
                               "im Installationsverzeichnis und bestätigen dort mit \"OK\".");
    }
    return text + (leaving == Leaving::Assistant
                       ? QStringLiteral("\r\rMöchten Sie den Einrichtungsassistenten trotzdem "
                                        "beenden?")
                       : QStringLiteral("\r\rMöchten Sie trotzdem zur ersten Seite "
                                        "zurückkehren?"));
}

QString whatIsLeft(const UnfinishedSetup &setup)
{
    return QStringLiteral("Einrichtung nicht abgeschlossen: Das gemeinsame Datenverzeichnis '") +
           setup.dataDir +
           QStringLiteral("' enthält die Basisdaten, KTPfad dieses Arbeitsplatzes führt noch "
                          "nicht dorthin. ") +
           (setup.configFileLeadsThere
                ? QStringLiteral("'") + setup.configFile +
                      QStringLiteral("' verweist darauf; ein weiterer Arbeitsplatz mit dieser "
                                     "Datei schließt die Einrichtung ab.")
                : QStringLiteral("'") + setup.configFile +
                      QStringLiteral("' fehlt oder verweist nicht darauf."));
}

} // namespace

bool configFileLeadsTo(const QString &configFile, const QString &dataDir, const Global &state)
{
    const ConfigFileReading lesung = readConfigFile(configFile, state.settings.fileKey);
    const ConfigFileValues *werte = std::get_if<ConfigFileValues>(&lesung);
    return werte && isAtOrBelow(werte->dataDir, dataDir) && isAtOrBelow(dataDir, werte->dataDir);
}

std::optional<UnfinishedSetup> unfinishedSetup(const Global &state)
{
    if (state.unfinishedDataDir.isEmpty())
        return std::nullopt;
    const QString configFile = state.productDir + ConfigFileFormat::kFileName;
    return UnfinishedSetup{state.unfinishedDataDir, configFile,
                           configFileLeadsTo(configFile, state.unfinishedDataDir, state)};
}

bool mayLeave(SetupView &view, const Global &state, Leaving leaving)
{
    const std::optional<UnfinishedSetup> setup = unfinishedSetup(state);
    if (!setup)
        return true;
    using namespace Platform;
    const Answer answer = DialogHandler::instance().messageBox(
        QStringLiteral("einrichtung.unvollstaendig"), question(*setup, leaving),
        QStringLiteral("Einrichtung nicht abgeschlossen"),
        MsgStyle::YesNo | MsgStyle::Question | MsgStyle::DefaultButton2 | MsgStyle::SetForeground);
    if (answer != Answer::Yes)
        return false;
    view.log(whatIsLeft(*setup));
    return true;
}

QString unfinishedSetupHint(const Global &state, const QString &existing)
{
    const QString dataDir = ErgaenzeTrenner(existing);
    if (!DateiExistiert(dataDir + kBaseDataMarker) ||
        !configFileLeadsTo(state.productDir + ConfigFileFormat::kFileName, dataDir, state))
        return {};
    return QStringLiteral("\r\rHinweis: Dieses Datenverzeichnis enthält vollständige Basisdaten, "
                          "und die Arbeitsplatzkonfigurationsdatei im Installationsverzeichnis "
                          "verweist darauf: Seine Einrichtung wurde nicht abgeschlossen. Um "
                          "diesen Arbeitsplatz damit einzurichten, ") +
           kFinishSteps;
}

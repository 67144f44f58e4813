#include "setup/professionalsetup.h"

#include "common/directoryexists.h"
#include "common/edition.h"
#include "common/paths.h"
#include "platform/dialoghandler.h"
#include "platform/filesystem.h"
#include "setup/databasechecks.h"
#include "setup/shareddatadirectory.h"
#include "setup/unfinishedsetup.h"
#include "startup/global.h"

#include <QFileInfo>

namespace {

// A directory, or a file of that name, is there.
bool existsAsEntry(const QString &path)
{
    if (directoryExists(path))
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

bool ProfessionalSetup::testConnection(SqlFields fields, const std::optional<QString> &dataDir)
{
    if (!checkSqlConnection(m_view, m_state, fields))
        return false;
    QString text = QStringLiteral("Die Verbindung zum SQL-Server war erfolgreich.");
    if (!dataDir)
        text += QStringLiteral("\r\rGeben Sie jetzt das 'gemeinsame Datenverzeichnis' an und "
                               "bestätigen Sie mit <OK>.");
    showInformation(QStringLiteral("professional.verbindung"), text,
                    Platform::MsgStyle::Information);
    return true;
}

bool ProfessionalSetup::setUp(SqlFields fields, const QString &dataDir)
{
    if (!checkSqlConnection(m_view, m_state, fields))
        return false;
    m_state.dataDir = dataDir;
    if (existsAsEntry(m_state.dataDir)) {
        refuseConfiguration(
            QStringLiteral("professional.vorhanden"),
            QStringLiteral("Das gemeinsame Datenverzeichnis existiert bereits!\r\r"
                           "Sie können Kontora nicht noch einmal über eine existierende Instanz "
                           "einrichten.\r\rSollten Sie eine Neuinstallation wünschen, löschen Sie "
                           "bitte zunächst das existierende Datenverzeichnis und wiederholen den "
                           "Vorgang.\r\rSiehe: '") +
                m_state.dataDir + u'\'' + unfinishedSetupHint(m_state, m_state.dataDir));
        return false;
    }
    return setUpSharedDataDirectory(m_view, m_state, Edition::Professional);
}

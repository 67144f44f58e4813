#include "setup/personalsetup.h"

#include "common/directories.h"
#include "common/directoryexists.h"
#include "common/paths.h"
#include "platform/dialoghandler.h"
#include "platform/directorymove.h"
#include "platform/filesystem.h"
#include "platform/ownedname.h"
#include "platform/systemservices.h"
#include "setup/basedatacopy.h"
#include "setup/kopierebasisdaten.h"
#include "setup/kopiereverzeichnis.h"
#include "setup/setupview.h"
#include "setup/zeigeabschluss.h"
#include "startup/global.h"
#include "startup/registryaccess.h"
#include "startup/startuprules.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The first version whose data directory is looked for; it had no number in its name.
constexpr int kOldestVersion = 11;

QString dataDirectoryName(int version)
{
    const QString name = QStringLiteral("Kontora");
    return version == kOldestVersion ? name : name + QString::number(version);
}

bool wantsTestEnvironment(const QString &earlierDirectory)
{
    using namespace Platform;
    const QString v = QString::number(kMajorVersion);
    const QString text =
        QStringLiteral("Eine Vorgängerversion von Kontora wurde gefunden:\r\r  > '") +
        earlierDirectory +
        QStringLiteral(
            "'\r\rMit diesem Assistenten wird nun eine Testumgebung des neuen Kontora ") +
        v +
        QStringLiteral(" eingerichtet. Anschließend können Sie alle neuen Funktionen ausführlich "
                       "testen. Bei Erwerb des Updates auf Version ") +
        v +
        QStringLiteral(" erhalten Sie einen Migrationsassistenten, der Ihre bestehenden Daten "
                       "automatisch zur neuen Version konvertiert.\r\rAlle Produktivdaten Ihrer "
                       "bestehenden Vorversion bleiben somit erhalten und werden bei Erwerb des "
                       "Updates vollständig übernommen.\r\rMöchten Sie jetzt mit der Einrichtung "
                       "Ihrer TESTUMGEBUNG beginnen?");
    const Answer answer = DialogHandler::instance().messageBox(
        QStringLiteral("personal.testumgebung"), text,
        QStringLiteral("Möchten Sie eine Testumgebung einrichten?"),
        MsgStyle::YesNo | MsgStyle::Question | MsgStyle::SetForeground);
    return answer == Answer::Yes;
}

const QString kNoWriteRights = QStringLiteral("Ihnen fehlen Schreibrechte zum Datenverzeichnis!");

// A directory beside the data directory, under a hidden name of this run's own, that holds only
// what this run writes into it. It goes away whole unless it was moved into place. Those that
// earlier runs left when they were killed are removed first; those of runs still going on stay.
class WorkDirectory
{
public:
    explicit WorkDirectory(const QString &dataDir)
    {
        const QFileInfo target(dataDir);
        const QString folder = target.path();
        Platform::removeAbandoned(folder, target.fileName());
        // A killed run of an earlier process with this one's id may have left the first name.
        for (int attempt = 0; attempt < 4 && m_path.isEmpty(); ++attempt) {
            const QString path = folder + QLatin1Char('/') + Platform::ownedName(target.fileName());
            if (Platform::createDirectory(path))
                m_path = path;
        }
    }
    ~WorkDirectory()
    {
        if (!m_path.isEmpty())
            QDir(Platform::systemPath(m_path)).removeRecursively();
    }
    WorkDirectory(const WorkDirectory &) = delete;
    WorkDirectory &operator=(const WorkDirectory &) = delete;

    // Empty when no directory could be made.
    QString path() const { return m_path; }

    bool moveTo(const QString &target)
    {
        if (!Platform::moveDirectoryNoReplace(m_path, target))
            return false;
        m_path.clear();
        return true;
    }

private:
    QString m_path;
};

} // namespace

PersonalSetup::PersonalSetup(SetupView &view, Global &state, const SystemServices &services)
    : m_view(view)
    , m_state(state)
    , m_services(services)
{}

void PersonalSetup::setUp()
{
    if (earlierVersionRefused()) {
        // Nothing has been created or written yet.
        m_view.hideWindow();
        Platform::DialogHandler::instance().messageBox(
            QStringLiteral("personal.abgelehnt"),
            QStringLiteral("Sie haben sich gegen die Installation einer Testumgebung entschieden."),
            QStringLiteral("Die Einrichtungsassistent wurde beendet!"),
            Platform::MsgStyle::Exclamation);
        m_view.endAssistant();
        return;
    }

    m_state.dataDir = m_services.personalBaseFolder() + dataDirectoryName(kMajorVersion);
    m_view.showPage(Page::Progress);

    if (directoryExists(m_state.dataDir)) {
        refuseExisting();
        return;
    }
    if (isInsideBaseDataSource(m_state.dataDir, m_state.productDir)) {
        m_view.showFailure(baseDataFailureText(BaseDataResult::TargetInsideSource), m_state.dataDir,
                           true);
        return;
    }
    if (setUpNewDirectory())
        ZeigeAbschluss(m_view, m_state);
}

bool PersonalSetup::earlierVersionRefused()
{
    for (int version = kMajorVersion - 1; version >= kOldestVersion; --version) {
        const QString earlier = m_services.personalBaseFolder() + dataDirectoryName(version);
        if (directoryExists(earlier) && !wantsTestEnvironment(earlier))
            return true;
    }
    return false;
}

void PersonalSetup::refuseExisting()
{
    SchreibeRegistry(QStringLiteral("KTPfad"), m_state.dataDir, 0);
    m_view.showFailure(
        kAlreadySetUp,
        QStringLiteral("Siehe: '") + ErgaenzeTrenner(m_state.dataDir) + QLatin1Char('\''), true);
}

bool PersonalSetup::setUpNewDirectory()
{
    // The base folder may not exist yet.
    const QString dataDir = m_state.dataDir;
    ErstelleVerzeichnis(m_services.personalBaseFolder());
    WorkDirectory work(Platform::systemPath(dataDir));
    if (work.path().isEmpty()) {
        m_view.showFailure(kNoWriteRights, dataDir, false);
        return false;
    }

    QString copied = work.path();
    if (!KopiereBasisdaten(m_view, m_state.productDir, copied, Edition::Personal))
        return false;
    if (!work.moveTo(dataDir)) {
        if (directoryExists(dataDir))
            refuseExisting();
        else
            m_view.showFailure(kNoWriteRights, dataDir, false);
        return false;
    }
    m_state.dataDir = copiedDirectoryPath(dataDir);
    return true;
}

// The Personal edition sets itself up without questions: a data directory below the base folder,
// beside those of earlier versions, filled with the base data. Only an earlier version asks
// first, because the new one is then meant as a test environment.

#include "wizard/frmmdi.h"

#include "common/directories.h"
#include "common/paths.h"
#include "platform/dialoghandler.h"
#include "platform/systemservices.h"
#include "setup/verzeichnisexistiert.h"
#include "startup/global.h"
#include "startup/registryaccess.h"
#include "startup/startuprules.h"
#include "wizard/controls/infopanel.h"
#include "wizard/controls/label.h"
#include "wizard/controls/pushbutton.h"
#include "wizard/controls/vbcolor.h"

#include <QCoreApplication>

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

// The progress page turned into a failure report: the panel moves up into the place of the
// page heading.
void showFailure(frmMDI &form, const QString &message, const QString &status)
{
    form.lblPerHead()->hide();
    InfoPanel *panel = form.infPersonal();
    panel->move(panel->x(), form.lblPerHead()->y());
    form.setHeader(QStringLiteral("Fehler!"));
    panel->setText(message);
    panel->setTextColor(Controls::darkRed);
    form.lblStat()->setCaption(status);
}

} // namespace

void frmMDI::EinrichtenPersonal()
{
    for (int version = kMajorVersion - 1; version >= kOldestVersion; --version) {
        const QString earlier = m_systemServices->personalBaseFolder() + dataDirectoryName(version);
        if (!VerzeichnisExistiert(earlier) || wantsTestEnvironment(earlier))
            continue;
        // Nothing has been created or written yet.
        hide();
        Platform::DialogHandler::instance().messageBox(
            QStringLiteral("personal.abgelehnt"),
            QStringLiteral("Sie haben sich gegen die Installation einer Testumgebung entschieden."),
            QStringLiteral("Die Einrichtungsassistent wurde beendet!"),
            Platform::MsgStyle::Exclamation);
        close();
        // A window that was hidden before it closed does not end the event loop as the last
        // window; the assistant must end all the same.
        QCoreApplication::quit();
        return;
    }

    Global &state = global();
    state.dataDir = m_systemServices->personalBaseFolder() + dataDirectoryName(kMajorVersion);
    ShowPage(1);

    if (VerzeichnisExistiert(state.dataDir)) {
        SchreibeRegistry(QStringLiteral("KTPfad"), state.dataDir, 0);
        showFailure(*this, QStringLiteral("Abbruch: Kontora wurde bereits eingerichtet!"),
                    QStringLiteral("Siehe: '") + ErgaenzeTrenner(state.dataDir) +
                        QLatin1Char('\''));
        cmdExit(1)->show();
        return;
    }

    ErstelleVerzeichnis(state.dataDir);
    if (!VerzeichnisExistiert(state.dataDir)) {
        showFailure(*this, QStringLiteral("Ihnen fehlen Schreibrechte zum Datenverzeichnis!"),
                    state.dataDir);
        return;
    }

    if (!KopiereBasisdaten())
        return;
    ZeigeAbschluss();
}

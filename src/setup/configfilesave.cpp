#include "setup/configfilesave.h"

#include "common/paths.h"
#include "config/configfileformat.h"
#include "config/fileaccess.h"
#include "config/pruefekonfigdatei.h"
#include "platform/dialoghandler.h"
#include "platform/filesystem.h"
#include "setup/schreibekonfigdatei.h"
#include "setup/setupview.h"
#include "setup/zeigeabschluss.h"
#include "startup/global.h"

#include <QFile>

using Platform::DialogHandler;
namespace MsgStyle = Platform::MsgStyle;

namespace {

// What the file must give back. A Small-Business file holds no login, whatever the hidden
// login field holds, so none is expected.
ConfigFileData expectedContent(const ConfigFileData &page, const QString &dataDir)
{
    ConfigFileData expected = page;
    expected.dataDir = dataDir;
    if (expected.edition == Edition::SmallBusiness)
        expected.login.clear();
    return expected;
}

} // namespace

ConfigFileSave::ConfigFileSave(SetupView &view, Global &state)
    : m_view(view)
    , m_state(state)
{}

ConfigFileSave::Outcome ConfigFileSave::save(const QString &target, const ConfigFileData &page,
                                             std::optional<Page> returnPage)
{
    // The copy in the product directory is written anew at the end; an old one must not stay
    // behind when this save fails.
    QFile::remove(Platform::systemPath(m_state.productDir + ConfigFileFormat::kFileName));

    const std::optional<QByteArray> content = SchreibeKonfigDatei(target, page, m_state);
    if (!content) {
        DialogHandler::instance().messageBox(
            QStringLiteral("konfigdatei.schreibfehler"),
            QStringLiteral("Die Lizenzdatei konnte nicht gespeichert werden."),
            QStringLiteral("Schreibfehler!"), MsgStyle::Exclamation);
        return Outcome::Failed;
    }
    if (PruefeKonfigDatei(target, expectedContent(page, m_state.dataDir),
                          m_state.settings.fileKey) != ConfigFileStatus::Ok) {
        DialogHandler::instance().messageBox(
            QStringLiteral("konfigdatei.verifizierung"),
            QStringLiteral("Die Lizenzdatei konnte nicht verifiziert werden."),
            QStringLiteral("Bitte wiederholen Sie den Speichervorgang!"), MsgStyle::Exclamation);
        return Outcome::Failed;
    }

    // The target named is where the further workstations look for the file: their product
    // directory, as on this one.
    DialogHandler::instance().messageBox(
        QStringLiteral("konfigdatei.erstellt"),
        QStringLiteral("Bitte kopieren Sie die soeben erstellte Arbeitsplatzkonfigurationsdatei "
                       "('KTClient.cfg') in das Installationsverzeichnis Ihrer "
                       "Arbeitsstationen.\r\rDie erstellte Arbeitsplatzkonfigurationsdatei muss "
                       "auch bei allen weiteren Clients in dessen Installationsverzeichnisse "
                       "kopiert werden.\r\rZielpfad: '") +
            m_state.productDir + u'\'',
        QStringLiteral("Die Arbeitsplatz-Konfigurationsdatei wurde erfolgreich erstellt."),
        MsgStyle::Information);

    if (returnPage) {
        m_view.showPage(*returnPage);
        return Outcome::BackToPage;
    }
    complete(*content);
    return Outcome::Completed;
}

void ConfigFileSave::complete(const QByteArray &content)
{
    ZeigeAbschluss(m_view, m_state);
    const QString copy = m_state.productDir + ConfigFileFormat::kFileName;
    if (!DateiExistiert(copy))
        SchreibeDatei(copy, content);
    if (DateiExistiert(copy))
        return;
    m_view.showCloseInsteadOfStart();
    DialogHandler::instance().messageBox(
        QStringLiteral("konfigdatei.kopieren"),
        QStringLiteral("Vergessen Sie nicht, die soeben erzeugte Arbeitsplatzkonfigurationsdatei "
                       "in das Installationsverzeichnis Ihres Kontora-Clients zu kopieren."),
        QStringLiteral("Wichtige Information zur erzeugten Arbeitsplatzkonfigurationsdatei "
                       "('KTClient.cfg')."),
        MsgStyle::Information);
}

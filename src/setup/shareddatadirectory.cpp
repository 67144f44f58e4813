#include "setup/shareddatadirectory.h"

#include "common/directories.h"
#include "common/directoryexists.h"
#include "common/edition.h"
#include "common/paths.h"
#include "config/configfileformat.h"
#include "platform/dialoghandler.h"
#include "setup/basedatacopy.h"
#include "setup/kopierebasisdaten.h"
#include "setup/schreibekonfigdatei.h"
#include "setup/setupview.h"
#include "startup/global.h"

namespace {

const QString kProduct = QStringLiteral("Kontora");

} // namespace

QString dataDirLinkCaption(const QString &chosen, const QString &caption)
{
    if (QString(chosen).remove(u'\\').endsWith(kProduct))
        return ErgaenzeTrenner(chosen);
    // The subfolder ends with the separator the path uses, "\\" on Windows.
    if (chosen != caption)
        return ErgaenzeTrenner(ErgaenzeTrenner(chosen) + kProduct);
    return caption;
}

QString existingInstallation(const QString &path)
{
    const QString searched = QString(path).replace(u'/', u'\\');
    const QString needle = kProduct + u'\\';
    for (qsizetype at = searched.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0;
         at = searched.indexOf(needle, at + 1, Qt::CaseInsensitive)) {
        // Where letter case tells names apart, the folder as the path spells it is the one that
        // exists; elsewhere both spellings name the same folder.
        for (const QString &name : {kProduct, path.mid(at, kProduct.size())}) {
            const QString instance = path.left(at) + name;
            if (directoryExists(instance + QStringLiteral("\\Daten")))
                return instance;
        }
    }
    return {};
}

void showInformation(const QString &id, const QString &text, int icon)
{
    using namespace Platform;
    DialogHandler::instance().messageBox(id, text, QStringLiteral("Zu Ihrer Information!"),
                                         icon | MsgStyle::SetForeground);
}

void refuseConfiguration(const QString &id, const QString &text)
{
    using namespace Platform;
    DialogHandler::instance().messageBox(id, text, QStringLiteral("Konfigurationsabbruch!"),
                                         MsgStyle::Exclamation | MsgStyle::SetForeground);
}

bool setUpSharedDataDirectory(SetupView &view, Global &state, Edition edition)
{
    if (isInsideBaseDataSource(state.dataDir, state.productDir)) {
        refuseConfiguration(QStringLiteral("netz.inkonfig"),
                            baseDataFailureText(BaseDataResult::TargetInsideSource) +
                                QStringLiteral("\r\r  >>> '") + state.dataDir + u'\'');
        return false;
    }
    ErstelleVerzeichnis(state.dataDir);
    if (!directoryExists(state.dataDir)) {
        refuseConfiguration(
            QStringLiteral("netz.schreibrechte"),
            QStringLiteral("Ihnen fehlen Schreibrechte zur Erstellung des Datenverzeichnisses!"
                           "\r\r  >>> '") +
                state.dataDir + u'\'');
        return false;
    }
    view.showPage(Page::Progress);
    if (!KopiereBasisdaten(view, state.productDir, state.dataDir, edition))
        return false;
    state.unfinishedDataDir = state.dataDir;
    view.showConfigFilePage();
    // The file for the further workstations lies in the product directory from the start; its
    // result is not looked at, the save link of page 7 writes it again.
    SchreibeKonfigDatei(state.productDir + ConfigFileFormat::kFileName, view.configPageInput(),
                        state);
    return true;
}

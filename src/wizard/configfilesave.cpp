// The save link of the configuration-file page and its file dialog.

#include "wizard/frmmdi.h"

#include "config/konfigformat.h"
#include "config/konfiginhalt.h"
#include "platform/filesystem.h"
#include "setup/configfilesave.h"
#include "setup/zugangsdaten.h"
#include "startup/global.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/controls/tag.h"

KonfigDaten frmMDI::configPageInput()
{
    return {Edition, lnkNetzDir(2)->caption(), txtLoginChk(0)->text(), txtLoginChk(1)->text(),
            txtLoginChk(2)->text()};
}

QString frmMDI::Dateidialog(const QString &directory, const QString &fileName, const QString &title,
                            const QString &filter)
{
    m_Dlg.title = title;
    m_Dlg.filter = QString(filter).replace(QChar(0), u'|');
    // A drive names no folder where there are no drives; the dialog then starts where it likes.
    m_Dlg.initialFolder = Platform::isForeignPath(directory) ? QString() : directory;
    m_Dlg.fileName = fileName;
    // The dialog asks before it lets an existing file be overwritten.
    return m_Dlg.showSave(QStringLiteral("Dateidialog")) ? m_Dlg.fileName : QString();
}

void frmMDI::lnkMakeKTClient_MouseButton()
{
    const QString ziel = Dateidialog(
        kKeinVerzeichnis, KonfigFormat::kDateiname,
        QStringLiteral("Speichern der Arbeitsplatz-Konfigurationsdatei"), KonfigFormat::kDateiname);
    if (ziel.isEmpty())
        return;

    // The page that opened this one left its number in the link's tag.
    const int returnPage = Controls::tag(m_lnkMakeKTClient).toInt();
    std::optional<Page> rueckkehr;
    if (returnPage > 0 && returnPage < kPageCount)
        rueckkehr = Page(returnPage);
    ConfigFileSave road(*this, global());
    if (road.speichere(ziel, configPageInput(), rueckkehr) == ConfigFileSave::Ende::ZurueckZurSeite)
        Controls::setTag(m_lnkMakeKTClient, QStringLiteral("0"));
}

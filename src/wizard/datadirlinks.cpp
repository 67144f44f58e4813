#include "wizard/datadirlinks.h"

#include "setup/shareddatadirectory.h"
#include "wizard/controls/commondialog.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/formbuilder.h"

namespace DataDirLinks {

namespace {

const QString kServerTestCaption = QStringLiteral("Verbindungsdaten jetzt überprüfen");

} // namespace

HoverLink *dataDirLink(QWidget *page, int index, int left, int top, int pageWidth)
{
    HoverLink *link = FormBuilder::link(page, FormBuilder::groupName("lnkNetzDir", index),
                                        kNoDirectoryCaption, left, top);
    FormBuilder::keepOnPage(link, pageWidth);
    return link;
}

void chooseDataDirectory(HoverLink *link)
{
    CommonDialog Dlg;
    Dlg.fileName = link->caption();
    Dlg.title = QStringLiteral("Bitte bestimmen Sie den Installationspfad für das gemeinsame "
                               "Datenverzeichnis:");
    Dlg.showBrowseFolder(QStringLiteral("lnkNetzDir"));
    link->setCaption(dataDirLinkCaption(Dlg.fileName, link->caption()));
}

std::optional<QString> chosenDirectory(const HoverLink *link)
{
    if (link->caption() == kNoDirectoryCaption)
        return std::nullopt;
    return link->caption();
}

HoverLink *serverTestLink(QWidget *page, int index, int left, int top)
{
    return FormBuilder::link(page, FormBuilder::groupName("lnkSQLServerTest", index),
                             kServerTestCaption, left, top);
}

void setServerTestBusy(HoverLink *link, bool busy)
{
    link->setCaption(busy ? QStringLiteral("Prüfe, Moment bitte...") : kServerTestCaption);
    link->setEnabled(!busy);
}

} // namespace DataDirLinks

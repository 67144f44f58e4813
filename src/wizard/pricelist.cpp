#include "wizard/pricelist.h"

#include "platform/dialoghandler.h"
#include "setup/openfailure.h"
#include "startup/global.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/wartecursor.h"

#include <QCoreApplication>

void openPriceList(HoverLink *link)
{
    SetzeWartecursor(true);
    link->setEnabled(false);
    QCoreApplication::processEvents();
    const QString address = QStringLiteral("https://") + global().settings.makerHost +
                            QStringLiteral("/kontora/preisliste.htm");
    const bool opened =
        Platform::DialogHandler::instance().openDocument(QStringLiteral("lnkWeb"), address);
    // The link and the pointer come back in every case, before a message about a missing
    // browser.
    link->setEnabled(true);
    SetzeWartecursor(false);
    if (!opened)
        reportNotOpened(DocumentKind::Address, address);
}

#include "wizard/pricelist.h"

#include "platform/dialoghandler.h"
#include "startup/global.h"
#include "wizard/controls/hoverlink.h"
#include "wizard/wartecursor.h"

#include <QCoreApplication>

void openPriceList(HoverLink *link)
{
    SetzeWartecursor(true);
    link->setEnabled(false);
    QCoreApplication::processEvents();
    Platform::DialogHandler::instance().openDocument(
        QStringLiteral("lnkWeb"), QStringLiteral("https://") + global().settings.makerHost +
                                      QStringLiteral("/kontora/preisliste.htm"));
    link->setEnabled(true);
    SetzeWartecursor(false);
}

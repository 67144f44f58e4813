#include "wizard/wartecursor.h"

#include <QCursor>
#include <QGuiApplication>

void SetzeWartecursor(bool busy)
{
    if (busy) {
        // One hourglass, however often it is asked for.
        if (!QGuiApplication::overrideCursor())
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        return;
    }
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

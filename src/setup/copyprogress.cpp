#include "setup/copyprogress.h"

QString stepCaption(qint32 count, qint32 maximum)
{
    return QStringLiteral("Schritt ") + QString::number(count) + QStringLiteral(" von ") +
           QString::number(maximum);
}

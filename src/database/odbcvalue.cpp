#include "database/odbcvalue.h"

namespace {

bool needsBraces(const QString &value)
{
    static const QString reserved = QStringLiteral("[]{}(),;?*=!@");
    if (value.isEmpty())
        return false;
    if (value.front().isSpace() || value.back().isSpace())
        return true;
    for (const QChar c : value) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

} // namespace

QString odbcValue(const QString &value)
{
    if (!needsBraces(value))
        return value;
    QString escaped = value;
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

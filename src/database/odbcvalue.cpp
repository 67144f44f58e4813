#include "database/odbcvalue.h"

namespace {

bool needsBraces(const QString &value)
{
    if (value.isEmpty())
        return false;
    return value.contains(u';') || value.front() == u'{' || value.front().isSpace() ||
           value.back().isSpace();
}

} // namespace

QString odbcValue(const QString &value)
{
    return needsBraces(value) ? odbcBraced(value) : value;
}

QString odbcBraced(const QString &value)
{
    QString escaped = value;
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

#include "platform/commandline.h"

#include <windows.h>

namespace Platform {

QString commandLine(int, char **)
{
    // The raw command line keeps the caller's blanks and quotes; only the program name goes.
    const QString raw = QString::fromWCharArray(GetCommandLineW());
    qsizetype i = 0;
    if (raw.startsWith(QLatin1Char('"'))) {
        i = raw.indexOf(QLatin1Char('"'), 1);
        i = i < 0 ? raw.size() : i + 1;
    } else {
        while (i < raw.size() && raw.at(i) != QLatin1Char(' ') && raw.at(i) != QLatin1Char('\t'))
            ++i;
    }
    while (i < raw.size() && (raw.at(i) == QLatin1Char(' ') || raw.at(i) == QLatin1Char('\t')))
        ++i;
    return raw.mid(i);
}

} // namespace Platform

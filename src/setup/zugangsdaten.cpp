#include "setup/zugangsdaten.h"

bool eingabeVollstaendig(Edition edition, const QString &server, const QString &password,
                         const QString &passwordRepeated, const QString &directoryCaption)
{
    const bool directoryChosen = directoryCaption != kKeinVerzeichnis;
    if (edition != Edition::Professional)
        return directoryChosen;
    return password == passwordRepeated && !server.isEmpty() && directoryChosen;
}

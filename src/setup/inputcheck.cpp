#include "setup/inputcheck.h"

bool inputComplete(Edition edition, const QString &server, const QString &password,
                   const QString &passwordRepeated, const std::optional<QString> &dataDir)
{
    const bool directoryChosen = dataDir.has_value();
    if (edition != Edition::Professional)
        return directoryChosen;
    return password == passwordRepeated && !server.isEmpty() && directoryChosen;
}

#pragma once

#include <QString>

// The save-file dialog of the configuration-file page: the chosen path, empty when cancelled.
// It starts in directory with fileName; NUL characters in filter separate its parts like "|".
// It asks before it lets an existing file be overwritten.
QString Dateidialog(const QString &directory, const QString &fileName, const QString &title,
                    const QString &filter);

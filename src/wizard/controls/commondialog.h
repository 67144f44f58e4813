#pragma once

#include <QString>

// The toolkit's common dialog: the save-file and the folder dialog, with the properties the
// callers set before showing them. Both go through the platform's dialog handler, so scripts
// and tests answer them like a person would; the call-site id names the request.
class CommonDialog
{
public:
    QString title;
    // Start folder and file name before showing, the chosen file or folder afterwards.
    QString fileName;
    QString initialFolder;
    // Windows form "description|pattern|description|pattern".
    QString filter;

    // True when the person chose a file; fileName then holds it.
    bool showSave(const QString &id);
    // True when the person chose a folder; fileName then holds it. A cancelled choice leaves
    // fileName at its start value.
    bool showBrowseFolder(const QString &id);

    // The filter in the form Qt's file dialogs take: "description (pattern);;...".
    static QString qtFilter(const QString &windowsFilter);
};

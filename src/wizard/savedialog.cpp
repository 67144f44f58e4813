#include "wizard/savedialog.h"

#include "platform/filesystem.h"
#include "wizard/controls/commondialog.h"

QString Dateidialog(const QString &directory, const QString &fileName, const QString &title,
                    const QString &filter)
{
    CommonDialog Dlg;
    Dlg.title = title;
    Dlg.filter = QString(filter).replace(QChar(0), u'|');
    // A drive names no folder where there are no drives; the dialog then starts where it likes.
    Dlg.initialFolder = Platform::isForeignPath(directory) ? QString() : directory;
    Dlg.fileName = fileName;
    return Dlg.showSave(QStringLiteral("Dateidialog")) ? Dlg.fileName : QString();
}

#include "setup/basedatacopy.h"

#include "common/paths.h"
#include "platform/filesystem.h"
#include "setup/benenneum.h"
#include "setup/copyprogress.h"
#include "setup/copyreport.h"
#include "setup/filecopyqueue.h"
#include "setup/kopiereverzeichnis.h"
#include "setup/shareddatadirectory.h"

#include <QFile>

namespace {

QString baseDataSource(const QString &productDir)
{
    return productDir + QStringLiteral("Konfig");
}

// A file below the data directory, written with the directory's own separator.
QString inDataDir(const QString &dataDir, const QString &folder, const QString &file)
{
    return dataDir + folder + dataDir.back() + file;
}

void placeTemplates(const QString &dataDir, Edition edition)
{
    const QString dataFolder = QStringLiteral("Daten");
    const QString newCont = inDataDir(dataDir, dataFolder, QStringLiteral("NewCont.fdb"));
    const QString newLog = inDataDir(dataDir, dataFolder, QStringLiteral("NewLog.fdb"));
    const QString contact = inDataDir(dataDir, dataFolder, QStringLiteral("Contact.fdb"));
    // The templates are empty databases: an existing contact database keeps its data, and the
    // Professional edition keeps its contacts on the SQL Server.
    if (DateiExistiert(contact) || edition == Edition::Professional) {
        QFile::remove(Platform::systemPath(newCont));
        QFile::remove(Platform::systemPath(newLog));
        return;
    }
    BenenneUm(newCont, contact);
    BenenneUm(newLog, inDataDir(dataDir, dataFolder, QStringLiteral("KTLog.fdb")));
}

// The marker of complete base data below dataDir, as the copy builds its path.
QString markerTarget(const QString &dataDir)
{
    QStringList levels = kBaseDataMarker.split(u'\\');
    const QString file = levels.takeLast();
    QString folder = copiedDirectoryPath(dataDir);
    for (const QString &level : std::as_const(levels))
        folder = copiedDirectoryPath(folder + level);
    return folder + file;
}

} // namespace

bool isInsideBaseDataSource(const QString &dataDir, const QString &productDir)
{
    return isAtOrBelow(dataDir, baseDataSource(productDir));
}

BaseDataResult copyBaseData(const QString &productDir, QString &dataDir, Edition edition,
                            CopyProgress &progress, CopyReport &report)
{
    const QString konfig = baseDataSource(productDir);
    report.setPaths(konfig, dataDir);
    if (isInsideBaseDataSource(dataDir, productDir))
        return BaseDataResult::TargetInsideSource;
    const QString allFiles = QStringLiteral("*");

    CopyCount counted;
    QString source = konfig;
    if (!KopiereVerzeichnis(progress, true, counted, source, dataDir, true, allFiles))
        return BaseDataResult::NoSource;
    progress.setMaximum(counted.done());

    CopyCount copied;
    source = konfig;
    HeldBackFile marker{markerTarget(dataDir), {}};
    if (!KopiereVerzeichnis(progress, false, copied, source, dataDir, true, allFiles, &report,
                            &marker))
        return BaseDataResult::NoRights;
    if (progress.maximum() != copied.done())
        return BaseDataResult::Incomplete;

    placeTemplates(dataDir, edition);
    // The marker comes last: whoever finds it finds every other file complete and the databases
    // in place.
    if (!marker.source.isEmpty() && !copyInto(report, marker.source, marker.target))
        return BaseDataResult::Incomplete;
    return BaseDataResult::Ok;
}

QString baseDataFailureText(BaseDataResult result)
{
    switch (result) {
    case BaseDataResult::Ok:
        break;
    case BaseDataResult::NoSource:
        return QStringLiteral("Es existieren keine Daten oder Ihnen fehlen die Zugriffsrechte.");
    case BaseDataResult::NoRights:
        return QStringLiteral("Ihnen fehlen Zugriffsrechte zur Erstellung der Datenstruktur.");
    case BaseDataResult::Incomplete:
        return QStringLiteral("Beim Kopiervorgang sind Fehler aufgetreten.");
    case BaseDataResult::TargetInsideSource:
        return QStringLiteral("Das Datenverzeichnis darf nicht im Ordner 'Konfig' der "
                              "Kontora-Installation liegen.");
    }
    return {};
}

QString baseDataFailurePanelText()
{
    return QStringLiteral("Ein Fehler ist aufgetreten!");
}

#pragma once

#include "common/edition.h"

#include <QString>

class CopyProgress;
class CopyReport;

// How a base-data copy ended; every failure has its message for the progress page.
enum class BaseDataResult {
    Ok,
    NoSource,           // the "Konfig" tree could not be read
    NoRights,           // the data directory could not be filled
    Incomplete,         // something was not copied
    TargetInsideSource, // the data directory lies in the "Konfig" tree and would copy itself
};

// Whether dataDir lies at or below the "Konfig" tree of productDir, so that a copy of the base
// data into it would copy itself.
bool isInsideBaseDataSource(const QString &dataDir, const QString &productDir);

// The base-data copy without the form: copies the "Konfig" folder of productDir into dataDir,
// counting first and then copying with progress, and afterwards puts the template databases in
// place as the contact and log databases, or removes them when a contact database exists
// already or edition is Professional. The marker of complete base data (kBaseDataMarker) is
// copied last, after the templates, so that a directory that has it is complete. dataDir must
// exist; it gets a final separator in place (and upper case where the file system ignores case).
// A data directory at or below "Konfig" is refused before anything is made. Nothing that was
// copied is removed on a failure. What the copy did is entered in report.
BaseDataResult copyBaseData(const QString &productDir, QString &dataDir, Edition edition,
                            CopyProgress &progress, CopyReport &report);

// The status text of a failure, empty for Ok.
QString baseDataFailureText(BaseDataResult result);

// The text of the information panel when the copy has failed.
QString baseDataFailurePanelText();

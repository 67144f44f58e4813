#pragma once

#include "common/edition.h"

#include <QString>

class SetupView;

// The base data of the product's "Konfig" folder go into the data directory, copied off the
// calling thread with the progress on the view. A failure is shown on the view, and nothing
// copied so far is taken back. dataDir is normalised in place as the copy does it. Returns true
// when the copy is complete and the templates are dealt with.
bool KopiereBasisdaten(SetupView &view, const QString &productDir, QString &dataDir,
                       Edition edition);

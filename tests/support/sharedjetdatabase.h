#pragma once

// The Jet contact database of a shared data directory, for the tests that link the Jet writer.

#include "jetwriter.h"
#include "startup/settings.h"

#include <QDir>

// "Daten/Contact.fdb" below sharedDir with the given format build and the product's password;
// false, after a warning that says why, when it was not written.
[[nodiscard]] inline bool writeJet(const QString &sharedDir, qint32 build)
{
    QDir().mkpath(sharedDir + QStringLiteral("Daten"));
    QString error;
    if (writeJetDatabase(sharedDir + QStringLiteral("Daten/Contact.fdb"),
                         {{build}, true, Settings::defaults().jetPassword}, &error))
        return true;
    qWarning("%s", qPrintable(error));
    return false;
}

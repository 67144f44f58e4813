#pragma once

// The Jet contact database of a shared data directory, for the tests that link the Jet writer.

#include "jetwriter.h"
#include "startup/settings.h"

#include <QDir>
#include <QTest>

// "Daten/Contact.fdb" below sharedDir with the given format build and the product's password.
inline void writeJet(const QString &sharedDir, qint32 build)
{
    QDir().mkpath(sharedDir + QStringLiteral("Daten"));
    QString error;
    QVERIFY2(writeJetDatabase(sharedDir + QStringLiteral("Daten/Contact.fdb"),
                              {{build}, true, Settings::defaults().jetPassword}, &error),
             qPrintable(error));
}

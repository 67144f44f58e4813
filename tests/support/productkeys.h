#pragma once

#include <QSettings>

// What the program keeps in the registry of the user, removed between tests. On Windows every
// test shares the user's HKEY_CURRENT_USER; elsewhere each installation has its own store file
// and nothing is to do.
inline void removeProductKeys()
{
#ifdef Q_OS_WIN
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Norvell"), QSettings::NativeFormat)
        .remove(QStringLiteral("Kontora18"));
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE"), QSettings::NativeFormat)
        .remove(QStringLiteral("KTInst18"));
#endif
}

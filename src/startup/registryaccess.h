#pragma once

#include <QString>
#include <QVariant>

// The module's two registry procedures over the registry access object of global(). Both tell
// the user themselves when the registry cannot be reached; callers show nothing more.

// The value of the current key; the default (an invalid variant when none is given) when the
// value is absent; an invalid variant after the message when the registry cannot be read.
QVariant LeseRegistry(const QString &valueName, const QVariant &defaultValue = {});

// Writes a text value into the current key; false after the message when that fails.
bool SchreibeRegistry(const QString &valueName, const QString &data, qint32 option);

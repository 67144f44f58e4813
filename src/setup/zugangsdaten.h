#pragma once

#include "common/edition.h"

#include <QString>

// The input checks of the pages with SQL Server fields and a data directory link.

// The caption of a data directory link while no directory has been chosen.
inline const QString kKeinVerzeichnis = QStringLiteral("C:\\");

// Whether a page's input is complete enough to go on: for the Professional edition a server
// name, a password typed twice alike and a chosen directory; for the other editions, whose SQL
// fields are hidden, a chosen directory. The login is never needed: without one, Windows
// authentication is used.
bool eingabeVollstaendig(Edition edition, const QString &server, const QString &password,
                         const QString &passwordRepeated, const QString &directoryCaption);

#pragma once

#include "common/edition.h"

#include <QString>

#include <optional>

// The input checks of the pages with SQL Server fields and a data directory link.

// The SQL Server fields of page 6 or page 7, in the order of the controls.
struct SqlFields
{
    QString server;
    QString login;
    QString password;
    QString passwordRepeated;
};

// Whether a page's input is complete enough to go on: for the Professional edition a server
// name, a password typed twice alike and a chosen shared data directory; for the other
// editions, whose SQL fields are hidden, a chosen directory. The login is never needed: without
// one, Windows authentication is used.
bool inputComplete(Edition edition, const QString &server, const QString &password,
                   const QString &passwordRepeated, const std::optional<QString> &dataDir);

#pragma once

#include "database/adoconnection.h"

#include <QString>

// The format build of a product database: column Build of the first record of table Konfig,
// kept as a whole number from 0 to 255. Builds 100 to 205 are old formats, which the product's
// migration assistant converts; every other build is current.

// The build as the checks read it: the text read leniently as a decimal number (its leading
// numeric part, blanks ignored; no digits give 0), rounded to the nearest whole number with
// halves going to the even one. 0 when that lies outside 0 to 255.
quint8 buildFromText(const QString &text);

// What opening a product database and reading its build came to.
struct BuildReading
{
    bool opened = false;
    quint8 build = 0;
    AdoError error; // why the open failed, or, when it opened, why the build could not be read
};

// Opens the connection as it is set up, reads the build and closes it again.
BuildReading openAndReadBuild(AdoConnection &connection);

// The build read over an open connection; a null gives 0, and so does every failure (no table,
// no record, a closed connection).
quint8 readFormatBuild(AdoConnection &connection);

bool isOldFormat(quint8 build);

// The build for the run's log, with readError, the error of the build's query, where it failed.
QString describeBuild(quint8 build, const AdoError &readError);

// The message that refuses an old format, under the caller's id and title.
void showOldFormatMessage(const QString &id, const QString &title);

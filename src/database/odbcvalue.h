#pragma once

#include <QString>

// A value as it goes into an ODBC connection string. A value that holds ";", begins with "{" or
// has blanks at either end is enclosed in braces with every "}" doubled, so that no character of
// it can end the value, add an attribute or change one. Every other value stays bare, since a
// bare value runs to the next ";" in every parser; and the drivers differ in what they make of
// braces: psqlODBC removes them around the password only, MDBTools never, FreeTDS before 1.4
// keeps "}}" doubled.
QString odbcValue(const QString &value);

// The value in braces whatever it holds, as driver names are written: "{SQL Server}".
QString odbcBraced(const QString &value);

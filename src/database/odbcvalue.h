#pragma once

#include <QString>

// A value as it goes into an ODBC connection string. A value with a character that the
// connection-string grammar reserves ([ ] { } ( ) , ; ? * = ! @), or with blanks at either end,
// is enclosed in braces with every "}" doubled, so that no character of it can end the value,
// add a keyword or change one. Other values stay bare: some drivers take braces only around
// some keywords, and a bare value without those characters cannot be misread.
QString odbcValue(const QString &value);

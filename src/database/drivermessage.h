#pragma once

#include <QString>

// A driver's message as the program passes it on, in a message box or in the log, without the
// password it was given. The program's own texts never hold a password, so only a driver's text
// is masked, and only where a password stands in it:
//   - the value of a password attribute ("PWD=", "Password=") of a connection string that the
//     driver repeats, bare or in braces;
//   - the password itself where the driver repeats it as a value of its own, that is not as
//     part of a longer word or number ("password 'x' refused", "host x not found").
// Each becomes "***". Letters of the password inside other words stay, so that a short
// password neither spoils the text nor shows where it occurs.
QString withoutPassword(const QString &driverText, const QString &password);

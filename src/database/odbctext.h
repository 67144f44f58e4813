#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The ODBC calls that carry text, in the form this system's driver manager handles best:
// UTF-16 through the wide functions on Windows; UTF-8 through the narrow functions with
// unixODBC, whose drivers are mostly narrow and whose conversion from wide text to a narrow
// driver cuts text that grows in UTF-8 (an umlaut in a path), leaving the driver to read past
// its end. Handles are the driver manager's; each call fails harmlessly on a null handle.
namespace OdbcText {

enum class HandleKind { Connection, Statement };

struct Diagnostic
{
    QString state; // SQLSTATE
    qint32 native = 0;
    QString text;
};

bool driverConnect(void *connection, const QString &connectionString);
bool execDirect(void *statement, const QString &command);
std::optional<Diagnostic> firstDiagnostic(HandleKind kind, void *handle);
// Column 1 of the statement's current row as text, or a QVariant without a value for a null;
// nothing when it cannot be read.
std::optional<QVariant> firstField(void *statement);

} // namespace OdbcText

#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The ODBC calls that carry text, in either form: UTF-16 through the wide functions, or UTF-8
// through the narrow ones (see OdbcDriver::isMdbTools). Handles are the driver manager's.
namespace OdbcText {

enum class Form { Wide, Narrow };
enum class HandleKind { Connection, Statement };

struct Diagnostic
{
    QString state; // SQLSTATE
    qint32 native = 0;
    QString text;
};

bool driverConnect(Form form, void *connection, const QString &connectionString);
bool execDirect(Form form, void *statement, const QString &command);
std::optional<Diagnostic> firstDiagnostic(Form form, HandleKind kind, void *handle);
// Column 1 of the statement's current row as text, or a QVariant without a value for a null;
// nothing when it cannot be read.
std::optional<QVariant> firstField(Form form, void *statement);

} // namespace OdbcText

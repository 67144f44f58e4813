#include "database/odbctext.h"

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

#include <array>
#include <vector>

namespace OdbcText {

namespace {

SQLWCHAR *wide(QString &text)
{
    return reinterpret_cast<SQLWCHAR *>(text.data());
}

QString fromWide(const SQLWCHAR *text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text), length);
}

} // namespace

bool driverConnect(void *connection, const QString &connectionString)
{
    QString text = connectionString;
    return SQL_SUCCEEDED(SQLDriverConnectW(connection, nullptr, wide(text), SQL_NTS, nullptr, 0,
                                           nullptr, SQL_DRIVER_NOPROMPT));
}

bool execDirect(void *statement, const QString &command)
{
    QString text = command;
    return SQL_SUCCEEDED(SQLExecDirectW(statement, wide(text), SQL_NTS));
}

std::optional<Diagnostic> firstDiagnostic(HandleKind kind, void *handle)
{
    const SQLSMALLINT type = kind == HandleKind::Connection ? SQL_HANDLE_DBC : SQL_HANDLE_STMT;
    std::array<SQLWCHAR, 6> state{};
    SQLINTEGER native = 0;
    std::vector<SQLWCHAR> text(1024);
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetDiagRecW(type, handle, 1, state.data(), &native, text.data(),
                                  SQLSMALLINT(text.size()), &length);
    if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
        text.resize(size_t(length) + 1);
        rc = SQLGetDiagRecW(type, handle, 1, state.data(), &native, text.data(),
                            SQLSMALLINT(text.size()), &length);
    }
    if (!SQL_SUCCEEDED(rc))
        return std::nullopt;
    return Diagnostic{fromWide(state.data(), 5), qint32(native),
                      fromWide(text.data(), qMin<qsizetype>(length, text.size() - 1))};
}

std::optional<QVariant> firstField(void *statement)
{
    // Long values come in pieces, each ending with a terminating zero.
    QString value;
    std::array<SQLWCHAR, 512> buffer{};
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(statement, 1, SQL_C_WCHAR, buffer.data(), SQLLEN(sizeof buffer), &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            return std::nullopt;
        if (indicator == SQL_NULL_DATA)
            return QVariant();
        const SQLLEN room = SQLLEN(buffer.size()) - 1;
        const SQLLEN units =
            indicator == SQL_NO_TOTAL ? room : qMin(indicator / SQLLEN(sizeof(SQLWCHAR)), room);
        value += fromWide(buffer.data(), units);
        if (rc == SQL_SUCCESS)
            break;
    }
    return QVariant(value);
}

} // namespace OdbcText

#include "database/odbctext.h"

#include <sql.h>
#include <sqlext.h>

#include <array>
#include <vector>

namespace OdbcText {

namespace {

SQLCHAR *narrow(QByteArray &text)
{
    return reinterpret_cast<SQLCHAR *>(text.data());
}

} // namespace

bool driverConnect(void *connection, const QString &connectionString)
{
    QByteArray text = connectionString.toUtf8();
    return SQL_SUCCEEDED(SQLDriverConnect(connection, nullptr, narrow(text), SQL_NTS, nullptr, 0,
                                          nullptr, SQL_DRIVER_NOPROMPT));
}

bool execDirect(void *statement, const QString &command)
{
    QByteArray text = command.toUtf8();
    return SQL_SUCCEEDED(SQLExecDirect(statement, narrow(text), SQL_NTS));
}

std::optional<Diagnostic> firstDiagnostic(HandleKind kind, void *handle)
{
    const SQLSMALLINT type = kind == HandleKind::Connection ? SQL_HANDLE_DBC : SQL_HANDLE_STMT;
    std::array<SQLCHAR, 6> state{};
    SQLINTEGER native = 0;
    std::vector<SQLCHAR> text(1024);
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetDiagRec(type, handle, 1, state.data(), &native, text.data(),
                                 SQLSMALLINT(text.size()), &length);
    if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
        text.resize(size_t(length) + 1);
        rc = SQLGetDiagRec(type, handle, 1, state.data(), &native, text.data(),
                           SQLSMALLINT(text.size()), &length);
    }
    if (!SQL_SUCCEEDED(rc))
        return std::nullopt;
    const auto *chars = reinterpret_cast<const char *>(text.data());
    return Diagnostic{QString::fromLatin1(reinterpret_cast<const char *>(state.data()), 5),
                      qint32(native),
                      QString::fromUtf8(chars, qMin<qsizetype>(length, text.size() - 1))};
}

std::optional<QVariant> firstField(void *statement)
{
    // Long values come in pieces, each ending with a terminating zero.
    QByteArray value;
    std::array<char, 1024> buffer{};
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(statement, 1, SQL_C_CHAR, buffer.data(), SQLLEN(buffer.size()), &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            return std::nullopt;
        if (indicator == SQL_NULL_DATA)
            return QVariant();
        const SQLLEN room = SQLLEN(buffer.size()) - 1;
        value.append(buffer.data(), indicator == SQL_NO_TOTAL ? room : qMin(indicator, room));
        if (rc == SQL_SUCCESS)
            break;
    }
    return QVariant(QString::fromUtf8(value));
}

} // namespace OdbcText

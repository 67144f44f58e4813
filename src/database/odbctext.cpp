#include "database/odbctext.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <array>
#include <vector>

namespace OdbcText {

namespace {

// One code unit of text in each form, and its conversions.
template<Form> struct Text;

template<> struct Text<Form::Wide>
{
    using Unit = SQLWCHAR;
    static constexpr SQLSMALLINT kCType = SQL_C_WCHAR;
    using Buffer = QString;
    static Buffer encode(const QString &text) { return text; }
    static Unit *data(Buffer &text) { return reinterpret_cast<Unit *>(text.data()); }
    static QString decode(const Unit *text, qsizetype length)
    {
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(text), length);
    }
};

template<> struct Text<Form::Narrow>
{
    using Unit = SQLCHAR;
    static constexpr SQLSMALLINT kCType = SQL_C_CHAR;
    using Buffer = QByteArray;
    static Buffer encode(const QString &text) { return text.toUtf8(); }
    static Unit *data(Buffer &text) { return reinterpret_cast<Unit *>(text.data()); }
    static QString decode(const Unit *text, qsizetype length)
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(text), length);
    }
};

SQLRETURN connect(Text<Form::Wide>::Unit *text, SQLHDBC connection)
{
    return SQLDriverConnectW(connection, nullptr, text, SQL_NTS, nullptr, 0, nullptr,
                             SQL_DRIVER_NOPROMPT);
}
SQLRETURN connect(Text<Form::Narrow>::Unit *text, SQLHDBC connection)
{
    return SQLDriverConnectA(connection, nullptr, text, SQL_NTS, nullptr, 0, nullptr,
                             SQL_DRIVER_NOPROMPT);
}

SQLRETURN exec(Text<Form::Wide>::Unit *text, SQLHSTMT statement)
{
    return SQLExecDirectW(statement, text, SQL_NTS);
}
SQLRETURN exec(Text<Form::Narrow>::Unit *text, SQLHSTMT statement)
{
    return SQLExecDirectA(statement, text, SQL_NTS);
}

SQLRETURN diagnostic(SQLSMALLINT type, SQLHANDLE handle, Text<Form::Wide>::Unit *state,
                     SQLINTEGER *native, Text<Form::Wide>::Unit *text, SQLSMALLINT size,
                     SQLSMALLINT *length)
{
    return SQLGetDiagRecW(type, handle, 1, state, native, text, size, length);
}
SQLRETURN diagnostic(SQLSMALLINT type, SQLHANDLE handle, Text<Form::Narrow>::Unit *state,
                     SQLINTEGER *native, Text<Form::Narrow>::Unit *text, SQLSMALLINT size,
                     SQLSMALLINT *length)
{
    return SQLGetDiagRecA(type, handle, 1, state, native, text, size, length);
}

template<Form form> bool driverConnectAs(void *connection, const QString &connectionString)
{
    typename Text<form>::Buffer text = Text<form>::encode(connectionString);
    return SQL_SUCCEEDED(connect(Text<form>::data(text), connection));
}

template<Form form> bool execDirectAs(void *statement, const QString &command)
{
    typename Text<form>::Buffer text = Text<form>::encode(command);
    return SQL_SUCCEEDED(exec(Text<form>::data(text), statement));
}

template<Form form> std::optional<Diagnostic> firstDiagnosticAs(HandleKind kind, void *handle)
{
    using Unit = typename Text<form>::Unit;
    const SQLSMALLINT type = kind == HandleKind::Connection ? SQL_HANDLE_DBC : SQL_HANDLE_STMT;
    std::array<Unit, 6> state{};
    SQLINTEGER native = 0;
    std::vector<Unit> text(1024);
    SQLSMALLINT length = 0;
    SQLRETURN rc = diagnostic(type, handle, state.data(), &native, text.data(),
                              SQLSMALLINT(text.size()), &length);
    if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
        text.resize(size_t(length) + 1);
        rc = diagnostic(type, handle, state.data(), &native, text.data(), SQLSMALLINT(text.size()),
                        &length);
    }
    if (!SQL_SUCCEEDED(rc))
        return std::nullopt;
    return Diagnostic{Text<form>::decode(state.data(), 5), qint32(native),
                      Text<form>::decode(text.data(), qMin<qsizetype>(length, text.size() - 1))};
}

template<Form form> std::optional<QVariant> firstFieldAs(void *statement)
{
    // Long values come in pieces, each ending with a terminating zero; the pieces are joined
    // before decoding, so that no character is split.
    using Unit = typename Text<form>::Unit;
    std::vector<Unit> value;
    std::array<Unit, 512> buffer{};
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement, 1, Text<form>::kCType, buffer.data(),
                                        SQLLEN(sizeof buffer), &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            return std::nullopt;
        if (indicator == SQL_NULL_DATA)
            return QVariant();
        const SQLLEN room = SQLLEN(buffer.size()) - 1;
        const SQLLEN units =
            indicator == SQL_NO_TOTAL ? room : qMin(indicator / SQLLEN(sizeof(Unit)), room);
        value.insert(value.end(), buffer.begin(), buffer.begin() + units);
        if (rc == SQL_SUCCESS)
            break;
    }
    return QVariant(Text<form>::decode(value.data(), qsizetype(value.size())));
}

} // namespace

bool driverConnect(Form form, void *connection, const QString &connectionString)
{
    return form == Form::Wide ? driverConnectAs<Form::Wide>(connection, connectionString)
                              : driverConnectAs<Form::Narrow>(connection, connectionString);
}

bool execDirect(Form form, void *statement, const QString &command)
{
    return form == Form::Wide ? execDirectAs<Form::Wide>(statement, command)
                              : execDirectAs<Form::Narrow>(statement, command);
}

std::optional<Diagnostic> firstDiagnostic(Form form, HandleKind kind, void *handle)
{
    return form == Form::Wide ? firstDiagnosticAs<Form::Wide>(kind, handle)
                              : firstDiagnosticAs<Form::Narrow>(kind, handle);
}

std::optional<QVariant> firstField(Form form, void *statement)
{
    return form == Form::Wide ? firstFieldAs<Form::Wide>(statement)
                              : firstFieldAs<Form::Narrow>(statement);
}

} // namespace OdbcText

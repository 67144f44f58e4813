#pragma once

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>

// The assistant's one database connection, over ODBC, offering the few operations of an ADO
// connection that the database checks use. Calls on a connection that is not open fail
// harmlessly, so callers can run them one after another without checks in between.
class AdoConnection
{
public:
    AdoConnection() = default;
    ~AdoConnection();
    AdoConnection(const AdoConnection &) = delete;
    AdoConnection &operator=(const AdoConnection &) = delete;

    // 0 when closed, 1 when open.
    int state() const { return m_dbc == SQL_NULL_HDBC ? 0 : 1; }
    // False when the connection was not open.
    bool close();

private:
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
};

#include "database/adoconnection.h"

#include <sqlext.h>

AdoConnection::~AdoConnection()
{
    close();
    if (m_env != SQL_NULL_HENV)
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
}

bool AdoConnection::close()
{
    if (m_dbc == SQL_NULL_HDBC)
        return false;
    SQLDisconnect(m_dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
    m_dbc = SQL_NULL_HDBC;
    return true;
}

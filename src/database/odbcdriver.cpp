#include "database/odbcdriver.h"

#include <QFileInfo>

namespace OdbcDriver {

bool isFreeTds(const QString &driver)
{
    return driver.contains(QStringLiteral("FreeTDS"), Qt::CaseInsensitive) ||
           QFileInfo(driver).fileName() == u"libtdsodbc.so";
}

bool isMdbTools(const QString &driver)
{
    return driver.compare(u"MDBTools", Qt::CaseInsensitive) == 0 ||
           QFileInfo(driver).fileName() == u"libmdbodbc.so";
}

} // namespace OdbcDriver

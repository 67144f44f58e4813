#include "database/adoconnection.h"

#include "database/drivermessage.h"
#include "database/jetheader.h"
#include "database/odbcdriver.h"
#include "database/odbctext.h"
#include "database/odbcvalue.h"
#include "database/sqlbrowser.h"
#include "platform/filesystem.h"
#include "platform/hostlookup.h"

#include <QHostAddress>

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

enum class Provider { None, SqlServer, Jet };

// How a dynamic property reaches the driver.
struct PropertyKeyword
{
    Provider provider;
    QStringView property;
    QStringView keyword;
};

constexpr std::array kKeywords{
    PropertyKeyword{Provider::SqlServer, u"Data Source", u"SERVER"},
    PropertyKeyword{Provider::SqlServer, u"Initial Catalog", u"DATABASE"},
    PropertyKeyword{Provider::SqlServer, u"User ID", u"UID"},
    PropertyKeyword{Provider::SqlServer, u"Password", u"PWD"},
    PropertyKeyword{Provider::SqlServer, u"Integrated Security", u"Trusted_Connection"},
    PropertyKeyword{Provider::Jet, u"Data Source", u"DBQ"},
    PropertyKeyword{Provider::Jet, u"Jet OLEDB:Database Password", u"PWD"},
};

const PropertyKeyword *keywordOf(Provider provider, const QString &property)
{
    for (const PropertyKeyword &entry : kKeywords) {
        if (entry.provider == provider &&
            property.compare(entry.property, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

constexpr QStringView kTdsVersion = u"7.4";

// A handle of the driver manager, freed when it goes.
struct HandleFree
{
    SQLSMALLINT type;
    void operator()(SQLHANDLE handle) const { SQLFreeHandle(type, handle); }
};
using Handle = std::unique_ptr<void, HandleFree>;

Handle allocate(SQLSMALLINT type, SQLHANDLE parent)
{
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle)))
        return Handle(nullptr, HandleFree{type});
    return Handle(handle, HandleFree{type});
}

// SQL Server's messages that refuse a login: failed, untrusted domain, account disabled,
// locked, password expired, password to be changed. FreeTDS reports them with the SQLSTATE of
// any server error, since it cannot know the server's kind before the login succeeded.
bool isSqlServerLoginRefusal(qint32 native)
{
    constexpr std::array kRefusals{18456, 18452, 18470, 18486, 18487, 18488};
    return std::find(kRefusals.begin(), kRefusals.end(), native) != kRefusals.end();
}

// An open connection of the driver manager: disconnected and freed when it goes.
class Link
{
public:
    explicit Link(OdbcText::Form form)
        : m_form(form)
        , m_env(allocate(SQL_HANDLE_ENV, SQL_NULL_HANDLE))
        , m_dbc(nullptr, HandleFree{SQL_HANDLE_DBC})
    {
        if (!m_env)
            return;
        SQLSetEnvAttr(m_env.get(), SQL_ATTR_ODBC_VERSION,
                      reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_OV_ODBC3)), 0);
        m_dbc = allocate(SQL_HANDLE_DBC, m_env.get());
    }
    ~Link()
    {
        if (m_connected)
            SQLDisconnect(m_dbc.get());
    }
    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    OdbcText::Form form() const { return m_form; }
    SQLHDBC dbc() const { return m_dbc.get(); }

    // loginTimeout in seconds, 0 for none.
    bool connect(const QString &connectionString, int loginTimeout)
    {
        if (!m_dbc)
            return false;
        SQLSetConnectAttr(m_dbc.get(), SQL_ATTR_LOGIN_TIMEOUT,
                          reinterpret_cast<SQLPOINTER>(SQLULEN(loginTimeout)), SQL_IS_UINTEGER);
        m_connected = OdbcText::driverConnect(m_form, m_dbc.get(), connectionString);
        return m_connected;
    }

private:
    OdbcText::Form m_form;
    Handle m_env;
    Handle m_dbc;
    bool m_connected = false;
};

// Cancels a statement from another thread when the deadline passes while it still runs, as ODBC
// allows for a statement that executes synchronously; ends with the work it guards.
class StatementWatch
{
public:
    StatementWatch(SQLHSTMT statement, QDeadlineTimer deadline)
    {
        if (deadline.isForever())
            return;
        m_thread = std::thread([this, statement, deadline] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, deadline.remainingTimeAsDuration(),
                                  [this] { return m_done; }))
                SQLCancel(statement);
        });
    }
    ~StatementWatch()
    {
        if (!m_thread.joinable())
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_thread.join();
    }
    StatementWatch(const StatementWatch &) = delete;
    StatementWatch &operator=(const StatementWatch &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

// The host part of a SQL Server name ("HOST", "HOST\INSTANCE", "HOST,PORT", "tcp:HOST") and
// its instance part; no host for a protocol other than TCP ("np:", "lpc:").
struct ServerName
{
    QString host;
    QString instance;
    bool hasPort = false;
};

ServerName serverName(const QString &dataSource)
{
    QString name = dataSource.trimmed();
    if (name.startsWith(u"tcp:", Qt::CaseInsensitive))
        name.remove(0, 4);
    else if (name.contains(u':') && QHostAddress(name.section(u',', 0, 0)).isNull())
        return {};
    ServerName parts;
    const qsizetype comma = name.indexOf(u',');
    parts.hasPort = comma >= 0;
    if (parts.hasPort)
        name.truncate(comma);
    const qsizetype backslash = name.indexOf(u'\\');
    if (backslash >= 0) {
        parts.instance = name.mid(backslash + 1);
        name.truncate(backslash);
    }
    parts.host = name.trimmed();
    return parts;
}

// Not for the local server ("(local)", "."), which the driver reaches without a name, nor for
// an address.
bool needsLookUp(const QString &host)
{
    return !host.isEmpty() && host != u"." && host.compare(u"(local)", Qt::CaseInsensitive) != 0 &&
           QHostAddress(host).isNull();
}

} // namespace

QString describeError(const AdoError &error)
{
    if (error.state.isEmpty())
        return error.description;
    return QStringLiteral("[SQLSTATE ") + error.state + QStringLiteral(", Code ") +
           QString::number(error.native) + QStringLiteral("] ") + error.description;
}

struct AdoConnection::Private
{
    Drivers drivers;
    int timeout = 15;
    QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    Provider provider = Provider::None;
    // Keyword and value, in the order first set.
    QList<std::pair<QString, QString>> attributes;
    std::unique_ptr<Link> link;
    AdoError error;

    QString driver() const
    {
        switch (provider) {
        case Provider::SqlServer:
            return drivers.sqlServer;
        case Provider::Jet:
            return drivers.jet;
        case Provider::None:
            break;
        }
        return {};
    }

    QString attribute(QStringView keyword) const
    {
        for (const auto &[key, value] : attributes) {
            if (key == keyword)
                return value;
        }
        return {};
    }

    QString connectionString(const QString &server) const
    {
        const bool pathOnly = OdbcDriver::isMdbTools(driver());
        QString text = QStringLiteral("DRIVER=") + odbcBraced(driver());
        for (const auto &[key, value] : attributes) {
            if (pathOnly && key != u"DBQ")
                continue;
            const QString given = key == u"SERVER" ? server : value;
            text += u';' + key + u'=' + odbcValue(given);
        }
        if (provider == Provider::SqlServer && OdbcDriver::isFreeTds(driver()))
            text += QStringLiteral(";TDS_Version=") + kTdsVersion +
                    QStringLiteral(";ClientCharset=UTF-8");
        return text;
    }

    bool fail(qint32 number, const QString &description)
    {
        error = {number, description, {}, 0};
        return false;
    }

    bool failWhenOpen()
    {
        return fail(AdoError::kConnectionOpen,
                    QStringLiteral("Der Vorgang ist für ein geöffnetes Objekt nicht zulässig."));
    }

    bool failWhenClosed()
    {
        return fail(AdoError::kConnectionClosed,
                    QStringLiteral("Der Vorgang ist für ein geschlossenes Objekt nicht zulässig."));
    }

    // The driver's first error; its text never carries a password, even where a driver
    // repeats what it was given.
    bool failFromDriver(OdbcText::Form form, OdbcText::HandleKind kind, SQLHANDLE handle)
    {
        qint32 number = AdoError::kFailed;
        const std::optional<OdbcText::Diagnostic> diagnostic =
            OdbcText::firstDiagnostic(form, kind, handle);
        if (!diagnostic)
            return fail(number, QStringLiteral("Der ODBC-Treiber meldet keinen Grund."));
        if (diagnostic->state.startsWith(u"28") ||
            (provider == Provider::SqlServer && isSqlServerLoginRefusal(diagnostic->native)))
            number = AdoError::kAuthenticationFailed;
        fail(number, withoutPassword(diagnostic->text, attribute(u"PWD")));
        error.state = diagnostic->state;
        error.native = diagnostic->native;
        return false;
    }

    // FreeTDS before 1.4 ends a value in braces at the first "};" and takes "}}" as it stands,
    // so a value holding "};" would end early and the rest be read as further attributes.
    bool freeTdsCannotTakeValues() const
    {
        if (!OdbcDriver::isFreeTds(driver()))
            return false;
        return std::any_of(attributes.begin(), attributes.end(),
                           [](const auto &attribute) { return attribute.second.contains(u"};"); });
    }

    // The Jet driver on Linux opens a database whatever password it is given, so the password
    // held in the file's header is checked here, as the Jet engine checks it.
    bool jetPasswordRefused() const
    {
        if (provider != Provider::Jet)
            return false;
        const std::optional<QString> stored = readJetDatabasePassword(attribute(u"DBQ"));
        return stored && !stored->isEmpty() && *stored != attribute(u"PWD");
    }

    // The "Data Source" as the driver is to get it, after its host name was looked up within
    // the deadline; for FreeTDS a named instance becomes "host,port". Nothing after a failure.
    std::optional<QString> server(QDeadlineTimer deadline)
    {
        const QString dataSource = attribute(u"SERVER");
        if (provider != Provider::SqlServer)
            return dataSource;
        const ServerName name = serverName(dataSource);
        QStringList addresses{name.host};
        if (needsLookUp(name.host)) {
            const Platform::HostAddresses found = Platform::lookUpHost(name.host, deadline);
            switch (found.result) {
            case Platform::HostAddresses::Result::Found:
                addresses = found.addresses;
                break;
            case Platform::HostAddresses::Result::NotFound:
                fail(AdoError::kFailed,
                     QStringLiteral("Der Rechner '%1' wurde nicht gefunden.").arg(name.host));
                return std::nullopt;
            case Platform::HostAddresses::Result::NoAnswer:
                fail(AdoError::kFailed, QStringLiteral("Der Name des Rechners '%1' wurde nicht "
                                                       "rechtzeitig aufgelöst: Der Namensserver "
                                                       "hat nicht geantwortet.")
                                            .arg(name.host));
                return std::nullopt;
            }
        }
        if (!OdbcDriver::isFreeTds(driver()) || name.instance.isEmpty() || name.hasPort ||
            name.host.isEmpty())
            return dataSource;
        const InstancePort found = lookUpInstancePort(addresses, name.instance, deadline);
        QString why;
        switch (found.result) {
        case InstancePort::Result::Found:
            return name.host + u',' + QString::number(found.port);
        case InstancePort::Result::NoAnswer:
            why = QStringLiteral("Der SQL Server Browser auf '%1' hat nicht geantwortet; die "
                                 "Instanz '%2' ist nicht erreichbar.")
                      .arg(name.host, name.instance);
            break;
        case InstancePort::Result::NotServed:
            why = QStringLiteral("Der SQL Server Browser auf '%1' nennt keinen TCP-Port der "
                                 "Instanz '%2'.")
                      .arg(name.host, name.instance);
            break;
        }
        fail(AdoError::kFailed, why);
        return std::nullopt;
    }
};

AdoConnection::AdoConnection(Drivers drivers)
    : d(std::make_unique<Private>())
{
    d->drivers = std::move(drivers);
}

AdoConnection::~AdoConnection() = default;

void AdoConnection::setConnectionTimeout(int seconds)
{
    if (seconds >= 0)
        d->timeout = seconds;
}

void AdoConnection::setDeadline(QDeadlineTimer deadline)
{
    d->deadline = deadline;
}

bool AdoConnection::setProvider(const QString &provider)
{
    if (d->link)
        return d->failWhenOpen();
    Provider chosen = Provider::None;
    if (provider.compare(u"SQLOLEDB.1", Qt::CaseInsensitive) == 0)
        chosen = Provider::SqlServer;
    else if (provider.compare(u"Microsoft.Jet.OLEDB.4.0", Qt::CaseInsensitive) == 0)
        chosen = Provider::Jet;
    if (chosen == Provider::None)
        return d->fail(AdoError::kProviderNotFound,
                       QStringLiteral("Der Provider '%1' wurde nicht gefunden.").arg(provider));
    d->provider = chosen;
    d->attributes.clear();
    return true;
}

bool AdoConnection::setProperty(const QString &name, const QVariant &value)
{
    const PropertyKeyword *entry = keywordOf(d->provider, name);
    if (!entry)
        return false;
    const QString keyword = entry->keyword.toString();
    QString text = value.toString();
    if (keyword == u"DBQ")
        text = Platform::systemPath(text);
    const bool trusted = keyword == u"Trusted_Connection";
    if (trusted && text.compare(u"SSPI", Qt::CaseInsensitive) != 0) {
        d->attributes.removeIf([&](const auto &attribute) { return attribute.first == keyword; });
        return true;
    }
    if (trusted)
        text = QStringLiteral("Yes");
    for (auto &attribute : d->attributes) {
        if (attribute.first == keyword) {
            attribute.second = text;
            return true;
        }
    }
    d->attributes.append({keyword, text});
    return true;
}

bool AdoConnection::open()
{
    d->error = {};
    if (d->link)
        return d->failWhenOpen();
    if (d->driver().isEmpty())
        return d->fail(AdoError::kProviderNotFound,
                       QStringLiteral("Für den Provider ist kein ODBC-Treiber eingestellt."));

    if (d->freeTdsCannotTakeValues())
        return d->fail(AdoError::kFailed,
                       QStringLiteral("Die Verbindungsdaten enthalten die Zeichenfolge '};', die "
                                      "der Treiber FreeTDS nicht sicher übernehmen kann."));
    if (d->jetPasswordRefused())
        return d->fail(AdoError::kAuthenticationFailed,
                       QStringLiteral("Das Kennwort der Datenbank ist ungültig."));

    const QDeadlineTimer deadline =
        d->timeout > 0 ? std::min(d->deadline, QDeadlineTimer(std::chrono::seconds(d->timeout)))
                       : d->deadline;
    const std::optional<QString> server = d->server(deadline);
    if (!server)
        return false;
    // Whole seconds, at least one: 0 would mean no limit at all. Drivers wait whole seconds
    // only, so the last one may run past the deadline; callers that must end by then wait for
    // the open only that long.
    const int loginTimeout =
        deadline.isForever() ? 0
                             : qMax(1, int(std::ceil(double(deadline.remainingTime()) / 1000.0)));

    auto link = std::make_unique<Link>(OdbcDriver::isMdbTools(d->driver()) ? OdbcText::Form::Narrow
                                                                           : OdbcText::Form::Wide);
    if (!link->connect(d->connectionString(*server), loginTimeout))
        return d->failFromDriver(link->form(), OdbcText::HandleKind::Connection, link->dbc());
    d->link = std::move(link);
    return true;
}

int AdoConnection::state() const
{
    return d->link ? 1 : 0;
}

const AdoError &AdoConnection::error() const
{
    return d->error;
}

std::optional<QVariant> AdoConnection::execute(const QString &commandText)
{
    d->error = {};
    if (!d->link) {
        d->failWhenClosed();
        return std::nullopt;
    }
    const OdbcText::Form form = d->link->form();
    const Handle statement = allocate(SQL_HANDLE_STMT, d->link->dbc());
    if (!statement) {
        d->failFromDriver(form, OdbcText::HandleKind::Connection, d->link->dbc());
        return std::nullopt;
    }
    // Executed, fetched and read before the deadline, or cancelled.
    const StatementWatch watch(statement.get(), d->deadline);
    if (!OdbcText::execDirect(form, statement.get(), commandText)) {
        d->failFromDriver(form, OdbcText::HandleKind::Statement, statement.get());
        return std::nullopt;
    }
    const SQLRETURN fetched = SQLFetch(statement.get());
    if (fetched == SQL_NO_DATA) {
        d->fail(AdoError::kNoRecord, QStringLiteral("Die Abfrage ergab keinen Datensatz."));
        return std::nullopt;
    }
    std::optional<QVariant> value;
    if (SQL_SUCCEEDED(fetched))
        value = OdbcText::firstField(form, statement.get());
    if (!value)
        d->failFromDriver(form, OdbcText::HandleKind::Statement, statement.get());
    SQLCloseCursor(statement.get());
    return value;
}

bool AdoConnection::close()
{
    if (!d->link)
        return d->failWhenClosed();
    d->link.reset();
    return true;
}

QString AdoConnection::connectionString() const
{
    return d->connectionString(d->attribute(u"SERVER"));
}

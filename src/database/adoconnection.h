#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The first error of the last operation that failed, as an ADO connection reports it.
struct AdoError
{
    // Every failure of the driver that is not an authentication failure (E_FAIL).
    static constexpr qint32 kFailed = qint32(0x80004005);
    // The server refused the login (DB_SEC_E_AUTH_FAILED).
    static constexpr qint32 kAuthenticationFailed = qint32(0x80040E4D);
    // ADO's own errors: the operation needs a closed or an open connection, no driver stands in
    // for the provider, the command gave no record.
    static constexpr qint32 kConnectionClosed = qint32(0x800A0E78);
    static constexpr qint32 kConnectionOpen = qint32(0x800A0E79);
    static constexpr qint32 kProviderNotFound = qint32(0x800A0E7A);
    static constexpr qint32 kNoRecord = qint32(0x800A0BCD);

    qint32 number = 0;
    QString description;
    // The driver's own SQLSTATE and native error code; empty and 0 where the connection itself
    // refused.
    QString state;
    qint32 native = 0;
};

// The error for a log line: SQLSTATE and native code where the driver gave them, and the text.
QString describeError(const AdoError &error);

// A database connection over ODBC with the few operations of an ADO connection that the
// database checks use: an OLE DB provider with its dynamic properties, open, read one value,
// close. Each provider is served by an ODBC driver given at construction; the properties become
// the driver's connection attributes. Calls on a connection that is not open fail harmlessly
// and say so in error(), so callers can run them one after another. Every driver handle is
// released when the connection closes or goes.
//
// The ADO properties "Persist Security Info" and the cursor location have no counterpart: the
// connection string exists only for the open, and the one value is read forward only.
//
// A connection belongs to one thread at a time; open() blocks and may run on any thread.
class AdoConnection
{
public:
    // The ODBC driver of each provider: a name the driver manager knows, or the path of the
    // driver's library.
    struct Drivers
    {
        QString sqlServer; // for "SQLOLEDB.1"
        QString jet;       // for "Microsoft.Jet.OLEDB.4.0"
    };

    explicit AdoConnection(Drivers drivers = {});
    ~AdoConnection();
    AdoConnection(const AdoConnection &) = delete;
    AdoConnection &operator=(const AdoConnection &) = delete;

    // Seconds the open waits for the server; 0 waits as long as the driver does. Default 15.
    void setConnectionTimeout(int seconds);
    // When open and execute must have ended, whatever the connection timeout: the open's name
    // look-ups and login get what is left of it, and a command still running then is cancelled.
    // None by default.
    void setDeadline(QDeadlineTimer deadline);
    // "SQLOLEDB.1" or "Microsoft.Jet.OLEDB.4.0"; false for any other, or while open.
    bool setProvider(const QString &provider);
    // A dynamic property of the provider: "Data Source", "Initial Catalog", "User ID",
    // "Password", "Integrated Security" (only "SSPI" asks for a trusted connection) of SQL
    // Server; "Data Source" and "Jet OLEDB:Database Password" of Jet. False for a name the
    // provider does not have; the value is used by the next open.
    bool setProperty(const QString &name, const QVariant &value);

    // Opens with the provider and properties set. On failure the connection stays closed and
    // error() has the driver's first error: its number tells an authentication failure from
    // every other failure, its description is the driver's text without any password. A SQL
    // Server's host name is looked up first, within the deadline, so that a name server that
    // does not answer is told apart from a server that does not.
    bool open();
    // 0 closed, 1 open.
    int state() const;
    const AdoError &error() const;

    // Runs commandText and gives field 0 of its first record: the value as text, or a QVariant
    // without a value for a null. Nothing when the command fails or yields no record.
    std::optional<QVariant> execute(const QString &commandText);
    // False when the connection was not open.
    bool close();

    // What the next open hands to the driver. It holds the password: never show or log it.
    QString connectionString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

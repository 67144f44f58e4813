#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

// The TCP port of a named SQL Server instance, asked of the SQL Server Browser on the instance's
// host the way the Microsoft clients ask it: one datagram to UDP port 1434, answered with the
// instance's network properties. Asks each of the host's addresses at once and blocks until an
// answer or the deadline, whichever comes first. Runs on any thread, without an event loop.
struct InstancePort
{
    enum class Result {
        Found,     // port holds the instance's TCP port
        NoAnswer,  // no answer from the host before the deadline
        NotServed, // the host answered without a TCP port for that instance
    };

    Result result = Result::NoAnswer;
    quint16 port = 0;
};

inline constexpr quint16 kSqlBrowserPort = 1434;

// addresses: the host's, numeric.
InstancePort lookUpInstancePort(const QStringList &addresses, const QString &instance,
                                QDeadlineTimer deadline, quint16 browserPort = kSqlBrowserPort);

#pragma once

#include <QDeadlineTimer>
#include <QString>

// The TCP port of a named SQL Server instance, asked of the SQL Server Browser on the instance's
// host the way the Microsoft clients ask it: one datagram to UDP port 1434, answered with the
// instance's network properties. Blocks until the answer or the deadline, whichever comes
// first, also for the host name look-up. Runs on any thread.
struct InstancePort
{
    enum class Result {
        Found,        // port holds the instance's TCP port
        HostNotFound, // the host name does not resolve
        NoAnswer,     // no answer from the host before the deadline
        NotServed,    // the host answered without a TCP port for that instance
    };

    Result result = Result::NoAnswer;
    quint16 port = 0;
};

inline constexpr quint16 kSqlBrowserPort = 1434;

InstancePort lookUpInstancePort(const QString &host, const QString &instance,
                                QDeadlineTimer deadline, quint16 browserPort = kSqlBrowserPort);

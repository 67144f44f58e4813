#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

namespace Platform {

// The addresses of a host name, looked up with the system's resolver within a deadline. The
// resolver itself knows no deadline and may wait on a silent name server for many seconds, so
// it runs on a thread of its own that is left behind when the deadline comes first: its answer
// is dropped, and nothing, not even the program's exit, waits for it.
struct HostAddresses
{
    enum class Result {
        Found,    // addresses holds them
        NotFound, // the name servers answered that the name does not exist
        NoAnswer, // no answer before the deadline, or the resolver gave up on the name servers
    };

    Result result = Result::NoAnswer;
    QStringList addresses; // numeric, IPv4 or IPv6
};

HostAddresses lookUpHost(const QString &name, QDeadlineTimer deadline);

} // namespace Platform

#include "platform/hostlookup.h"

#include <QUrl>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#endif

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Platform {

namespace {

// What the caller and the resolver's thread share; whichever of them finishes last frees it.
struct Lookup
{
    std::mutex mutex;
    std::condition_variable done;
    bool answered = false;
    HostAddresses answer;
};

// Windows resolves names only after the program has asked for its sockets once.
bool resolverReady()
{
#ifdef _WIN32
    static const bool ready = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return ready;
#else
    return true;
#endif
}

// The resolver's own call, which blocks as long as the resolver waits. Touches nothing but its
// argument and its result, so that a thread left behind in it harms nobody.
HostAddresses resolveHost(const QByteArray &name)
{
    if (name.isEmpty())
        return {HostAddresses::Result::NotFound, {}};
    if (!resolverReady())
        return {};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *found = nullptr;
    const int error = getaddrinfo(name.constData(), nullptr, &hints, &found);
    if (error != 0) {
        // EAI_AGAIN: the name servers did not answer; everything else says the name is unknown.
        return {error == EAI_AGAIN ? HostAddresses::Result::NoAnswer
                                   : HostAddresses::Result::NotFound,
                {}};
    }
    HostAddresses result{HostAddresses::Result::Found, {}};
    for (const addrinfo *entry = found; entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        if (getnameinfo(entry->ai_addr, socklen_t(entry->ai_addrlen), text, sizeof text, nullptr, 0,
                        NI_NUMERICHOST) == 0 &&
            !result.addresses.contains(QLatin1StringView(text)))
            result.addresses.append(QString::fromLatin1(text));
    }
    freeaddrinfo(found);
    if (result.addresses.isEmpty())
        result.result = HostAddresses::Result::NotFound;
    return result;
}

} // namespace

HostAddresses lookUpHost(const QString &name, QDeadlineTimer deadline)
{
    auto lookup = std::make_shared<Lookup>();
    // The name in its ASCII-compatible form, as name servers take it.
    std::thread([lookup, ascii = QUrl::toAce(name)] {
        HostAddresses answer = resolveHost(ascii);
        const std::lock_guard lock(lookup->mutex);
        lookup->answer = std::move(answer);
        lookup->answered = true;
        lookup->done.notify_all();
    }).detach();

    std::unique_lock lock(lookup->mutex);
    const auto answered = [&] { return lookup->answered; };
    if (deadline.isForever())
        lookup->done.wait(lock, answered);
    else if (!lookup->done.wait_for(lock, deadline.remainingTimeAsDuration(), answered))
        return {};
    return lookup->answer;
}

} // namespace Platform

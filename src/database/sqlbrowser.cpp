#include "database/sqlbrowser.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {

// Message types of the resolution protocol.
constexpr char kUnicastInstanceRequest = 0x04;
constexpr char kServerResponse = 0x05;

QByteArray request(const QString &instance)
{
    QByteArray datagram(1, kUnicastInstanceRequest);
    datagram += instance.toLatin1();
    datagram += '\0';
    return datagram;
}

// An answer is the response type, a 16-bit little-endian length and that many bytes of text:
// records separated by ";;", each a list of name;value pairs, e.g.
// "ServerName;HOST;InstanceName;SQLEXPRESS;IsClustered;No;Version;16.0.1000.6;tcp;49172;;".
InstancePort portFromAnswer(const QByteArray &answer, const QString &instance)
{
    InstancePort notServed{InstancePort::Result::NotServed, 0};
    if (answer.size() < 3 || answer.at(0) != kServerResponse)
        return notServed;
    const int length = quint8(answer.at(1)) | quint8(answer.at(2)) << 8;
    const QString text = QString::fromLatin1(answer.mid(3, length));
    for (const QString &record : text.split(QStringLiteral(";;"))) {
        const QStringList fields = record.split(u';');
        QString name;
        QString tcp;
        for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
            if (fields.at(i).compare(QStringLiteral("InstanceName"), Qt::CaseInsensitive) == 0)
                name = fields.at(i + 1);
            else if (fields.at(i).compare(QStringLiteral("tcp"), Qt::CaseInsensitive) == 0)
                tcp = fields.at(i + 1);
        }
        bool ok = false;
        const ushort port = tcp.toUShort(&ok);
        if (name.compare(instance, Qt::CaseInsensitive) == 0 && ok && port != 0)
            return {InstancePort::Result::Found, port};
    }
    return notServed;
}

} // namespace

InstancePort lookUpInstancePort(const QStringList &addresses, const QString &instance,
                                QDeadlineTimer deadline, quint16 browserPort)
{
    InstancePort found;
    QUdpSocket socket;
    if (deadline.hasExpired() || !socket.bind(QHostAddress::Any, 0))
        return found;
    // Nothing to wait for when no request went out (no address, or none the socket can reach).
    bool asked = false;
    for (const QString &address : addresses)
        asked |= socket.writeDatagram(request(instance), QHostAddress(address), browserPort) > 0;
    if (!asked)
        return found;
    const int wait = deadline.isForever() ? -1 : int(deadline.remainingTime());
    if (!socket.waitForReadyRead(wait))
        return found;
    while (socket.hasPendingDatagrams() && found.result != InstancePort::Result::Found)
        found = portFromAnswer(socket.receiveDatagram().data(), instance);
    return found;
}

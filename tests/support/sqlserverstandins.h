#pragma once

#include <QHash>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <chrono>

// What the SQL Server side of the tests looks like to FreeTDS on loopback: a port nobody
// listens on, a server that takes the connection and never answers, a server that refuses every
// login as SQL Server does, and a SQL Server Browser with a given answer.

// A loopback port that was free a moment ago.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// The system takes the connections into its backlog; nothing ever answers.
class SilentServer
{
public:
    SilentServer() { m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

// Answers the pre-login of the TDS protocol without encryption and every login with SQL
// Server's error 18456, "Login failed for user", and keeps what the last login asked for. A
// server that repeats the password it was given adds it to that message, as servers and their
// drivers have done.
// Serves from the event loop of its thread, so the connection that it refuses must be opened on
// another one.
class LoginRefusingServer : public QObject
{
public:
    struct Login
    {
        QString user;
        QString password;
        QString database;
    };

    explicit LoginRefusingServer(bool repeatsPassword = false)
        : m_repeatsPassword(repeatsPassword)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    const Login &lastLogin() const { return m_login; }

private:
    enum : char { kResponse = 0x04, kLogin7 = 0x10, kPreLogin = 0x12 };

    static QByteArray packet(const QByteArray &payload)
    {
        QByteArray header(8, '\0');
        header[0] = kResponse;
        header[1] = 0x01; // last packet of the message
        qToBigEndian(quint16(header.size() + payload.size()), header.data() + 2);
        header[6] = 0x01;
        return header + payload;
    }

    // Version 16.0.1000 and no encryption.
    static QByteArray preLoginAnswer()
    {
        const char options[] = {0x00,       0x00, 0x0b, 0x00, 0x06, // version at 11, 6 bytes
                                0x01,       0x00, 0x11, 0x00, 0x01, // encryption at 17, 1 byte
                                char(0xff), 0x10, 0x00, 0x03, char(0xe8), 0x00, 0x00, 0x02};
        return packet(QByteArray(options, sizeof options));
    }

    static void appendText(QByteArray &to, const QString &text)
    {
        for (const QChar c : text) {
            to += char(c.unicode() & 0xff);
            to += char(c.unicode() >> 8);
        }
    }

    QByteArray loginRefusal() const
    {
        QString message = QStringLiteral("Login failed for user 'sa'.");
        if (m_repeatsPassword)
            message += QStringLiteral(" Password '") + m_login.password +
                       QStringLiteral("' not accepted (reason: the password does not match).");
        QByteArray error;
        char number[4];
        qToLittleEndian(qint32(18456), number);
        error.append(number, 4);
        error += char(1);  // state
        error += char(14); // class
        char length[2];
        qToLittleEndian(quint16(message.size()), length);
        error.append(length, 2);
        appendText(error, message);
        error += char(0);      // server name
        error += char(0);      // procedure name
        error.append(4, '\0'); // line number
        QByteArray tokens(1, char(0xaa));
        qToLittleEndian(quint16(error.size()), length);
        tokens.append(length, 2);
        tokens += error;
        const char done[] = {char(0xfd), 0x02, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
        tokens.append(done, sizeof done);
        return packet(tokens);
    }

    // A text of the login message: offset and length in characters at at, UTF-16 at the offset
    // from the message's start; the password's bytes have their halves swapped and are
    // scrambled with 0xa5.
    static QString field(const QByteArray &login, qsizetype at, bool password = false)
    {
        const quint16 offset = qFromLittleEndian<quint16>(login.constData() + at);
        const quint16 length = qFromLittleEndian<quint16>(login.constData() + at + 2);
        QByteArray bytes = login.mid(offset, 2 * length);
        if (password) {
            for (char &byte : bytes) {
                const quint8 clear = quint8(byte) ^ 0xa5;
                byte = char(quint8(clear << 4 | clear >> 4));
            }
        }
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()),
                                  bytes.size() / 2);
    }

    void serve(QTcpSocket *socket)
    {
        QByteArray &pending = m_pending[socket];
        pending += socket->readAll();
        while (pending.size() >= 8) {
            const quint16 length = qFromBigEndian<quint16>(pending.constData() + 2);
            if (pending.size() < length)
                return;
            const char type = pending.at(0);
            const QByteArray message = pending.mid(8, length - 8);
            pending.remove(0, length);
            if (type == kPreLogin) {
                socket->write(preLoginAnswer());
            } else if (type == kLogin7 && message.size() >= 72) {
                m_login = {field(message, 40), field(message, 44, true), field(message, 68)};
                socket->write(loginRefusal());
            }
        }
    }

    bool m_repeatsPassword = false;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    Login m_login;
};

// A SQL Server Browser on loopback that answers every request with answer, after delay, or
// stays silent when answer is empty.
class FakeSqlBrowser : public QObject
{
public:
    explicit FakeSqlBrowser(const QByteArray &answer, quint16 port = 0,
                            std::chrono::milliseconds delay = {})
        : m_answer(answer)
    {
        m_listening = m_socket.bind(QHostAddress::LocalHost, port);
        connect(&m_socket, &QUdpSocket::readyRead, this, [this, delay] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram request = m_socket.receiveDatagram();
                m_requests.append(request.data());
                if (m_answer.isEmpty())
                    continue;
                QTimer::singleShot(delay, this, [this, reply = request.makeReply(m_answer)] {
                    m_socket.writeDatagram(reply);
                });
            }
        });
    }

    // An answer of the resolution protocol carrying text.
    static QByteArray answer(const QString &text)
    {
        QByteArray datagram(3, '\0');
        datagram[0] = 0x05;
        qToLittleEndian(quint16(text.size()), datagram.data() + 1);
        return datagram + text.toLatin1();
    }

    bool isListening() const { return m_listening; }
    quint16 port() const { return m_socket.localPort(); }
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    QByteArray m_answer;
    QUdpSocket m_socket;
    bool m_listening = false;
    QList<QByteArray> m_requests;
};

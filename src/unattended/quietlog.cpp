#include "unattended/quietlog.h"

#include <QDateTime>

#include <cstdio>

bool QuietLog::open(const QString &path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

void QuietLog::write(const QString &text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    line.replace(u'\r', QStringLiteral(" | "));
    line.replace(u'\n', QStringLiteral(" | "));
    if (m_secrets) {
        for (const QString &secret : m_secrets()) {
            if (!secret.isEmpty())
                line.replace(secret, QStringLiteral("***"));
        }
    }
    const QByteArray bytes =
        (QDateTime::currentDateTime().toString(Qt::ISODate) + u' ' + line + u'\n').toUtf8();
    // One write per line, so that lines of runs sharing a log do not interleave.
    if (m_file.isOpen())
        m_file.write(bytes);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

#include "unattended/quietlog.h"

#include "platform/logfile.h"

#include <QDateTime>

#include <cstdio>

namespace {

void toStandardError(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QByteArray line(const QString &text)
{
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    flat.replace(u'\r', QStringLiteral(" | "));
    flat.replace(u'\n', QStringLiteral(" | "));
    return (QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + u' ' + flat + u'\n')
        .toUtf8();
}

} // namespace

bool QuietLog::open(const QString &path)
{
    m_file.setFileName(path);
    const int fd = Platform::openLogFile(path);
    return fd >= 0 &&
           m_file.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                       QFileDevice::AutoCloseHandle);
}

void QuietLog::write(const QString &text)
{
    const QByteArray bytes = line(text);
    // One write per line, so that lines of runs sharing a log do not interleave.
    if (m_file.isOpen() && !m_failed && m_file.write(bytes) != bytes.size()) {
        m_failed = true;
        toStandardError(line(QStringLiteral("Die Protokolldatei '") + m_file.fileName() +
                             QStringLiteral("' kann nicht mehr geschrieben werden: ") +
                             m_file.errorString()));
    }
    toStandardError(bytes);
}

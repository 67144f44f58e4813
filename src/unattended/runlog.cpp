#include "unattended/runlog.h"

#include "platform/dialoghandler.h"
#include "platform/logfile.h"

#include <QDateTime>
#include <QDir>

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

// As the system writes paths, for the window's line that names the log.
QString RunLog::defaultPath()
{
    return QDir::toNativeSeparators(
        QDir(QDir::tempPath()).filePath(QStringLiteral("InstAssist.log")));
}

RunLog::RunLog(bool toStandardError)
    : m_toStandardError(toStandardError)
{}

bool RunLog::open(const QString &path)
{
    m_path = path;
    const int fd = Platform::openLogFile(path);
    return fd >= 0 &&
           m_file.open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                       QFileDevice::AutoCloseHandle);
}

void RunLog::write(const QString &text)
{
    const QByteArray bytes = line(text);
    // One write per line, so that lines of runs sharing a log do not interleave.
    if (m_file.isOpen() && !m_failed && m_file.write(bytes) != bytes.size()) {
        m_failed = true;
        toStandardError(line(QStringLiteral("Die Protokolldatei '") + m_path +
                             QStringLiteral("' kann nicht mehr geschrieben werden: ") +
                             m_file.errorString()));
    }
    if (m_toStandardError || !m_file.isOpen() || m_failed)
        toStandardError(bytes);
}

void RunLog::writeRequest(const Platform::Request &request, const QString &answer)
{
    using Platform::Request;
    if (request.kind != Request::Kind::MessageBox) {
        // A dialog's title, or the document or program handed to the desktop.
        const QString what = request.title.isEmpty() ? request.text : request.title;
        write(QStringLiteral("Anfrage [") + request.id + QStringLiteral("] ") + what +
              QStringLiteral(" -> ") + answer);
        return;
    }
    // A box with only an OK button asks nothing.
    const bool question = (request.style & 0xF) != Platform::MsgStyle::Ok;
    write(QStringLiteral("Meldung [") + request.id + QStringLiteral("] ") + request.title +
          QStringLiteral(": ") + request.text +
          (question ? QStringLiteral(" -> ") + answer : QString()));
}

#pragma once

#include <QFile>
#include <QString>

namespace Platform {
struct Request;
} // namespace Platform

// The log of a run, with or without a window: each line goes, with the time, to the log file
// (appended, UTF-8, written through at once so that a run that is killed leaves what it did) and,
// in a run without a window, to standard error. Line breaks within a text become " | ", so that
// one entry is one line. The texts come without passwords: the log masks nothing itself (see
// withoutPassword).
class RunLog
{
public:
    // Where a log goes when the command line names no file: InstAssist.log in the temporary
    // folder.
    static QString defaultPath();

    // toStandardError: every line goes to standard error as well; otherwise only where the file
    // cannot be written.
    explicit RunLog(bool toStandardError = true);

    // Opens the file for appending; false when it cannot be written or is no regular file (a
    // FIFO, a device, a directory), which is refused without waiting. Until then, and after a
    // failure, lines go to standard error only.
    bool open(const QString &path);

    void write(const QString &text);
    // A message to a person, or another hand-off to the desktop, with the answer it got: its id
    // in brackets, title and text, and after a question the answer.
    void writeRequest(const Platform::Request &request, const QString &answer);

    // The file the log is written to; empty while none is open.
    QString fileName() const { return m_file.isOpen() ? m_path : QString(); }
    // Whether a line could not be written to the file after it was opened; standard error got
    // it, and what the system said.
    bool failed() const { return m_failed; }

private:
    // The path as given: a file opened from its descriptor knows no name of its own.
    QString m_path;
    QFile m_file;
    bool m_toStandardError;
    bool m_failed = false;
};

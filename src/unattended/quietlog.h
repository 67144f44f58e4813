#pragma once

#include <QFile>
#include <QString>

// The log of a run without a window: each line goes, with the time, to the log file (appended,
// UTF-8, written through at once so that a run that is killed leaves what it did) and to
// standard error. Line breaks within a text become " | ", so that one entry is one line. The
// texts come without passwords: the log masks nothing itself (see withoutPassword).
class QuietLog
{
public:
    // Opens the file for appending; false when it cannot be written or is no regular file (a
    // FIFO, a device, a directory), which is refused without waiting. Until then, and after a
    // failure, lines go to standard error only.
    bool open(const QString &path);

    void write(const QString &text);

    // Whether a line could not be written to the file after it was opened; standard error got
    // it, and what the system said.
    bool failed() const { return m_failed; }

private:
    QFile m_file;
    bool m_failed = false;
};

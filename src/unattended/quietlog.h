#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

// The log of a run without a window: each line goes, with the time, to the log file (appended,
// UTF-8, written through at once so that a run that is killed leaves what it did) and to
// standard error. Line breaks within a text become " | ", so that one entry is one line.
class QuietLog
{
public:
    // Opens the file for appending; false when it cannot be written. Until then, and after a
    // failure, lines go to standard error only.
    bool open(const QString &path);

    // Texts that must never appear in the log, such as the SQL password of the configuration
    // file: asked anew for each line, since a road takes them over as it runs. Each non-empty
    // one is replaced by "***".
    void setSecrets(std::function<QStringList()> secrets) { m_secrets = std::move(secrets); }

    void write(const QString &text);

private:
    QFile m_file;
    std::function<QStringList()> m_secrets;
};

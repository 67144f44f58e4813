#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>

// What a base-data copy did, for the log of the run: where it copied from and to, how many files
// it copied, found there already or could not copy, how many bytes it wrote, how many leftovers of
// killed copies it removed, and the first files it could not copy with the system's reason. The
// copy's threads add to it side by side.
class CopyReport
{
public:
    struct Failure
    {
        QString path;
        QString reason;
    };
    // Failures kept with their reason; the rest are only counted.
    static constexpr int kListedFailures = 10;

    void setPaths(const QString &source, const QString &dataDir);
    void addCopied() { ++m_copied; }
    // Bytes the copy wrote into the data directory, copies that lost a race to another run
    // included: what crossed the network.
    void addWritten(qint64 bytes) { m_written += bytes; }
    void addPresent() { ++m_present; }
    void addRemovedLeftovers(int count) { m_removedLeftovers += count; }
    void addFailure(const QString &path, const QString &reason);

    QString source() const { return m_source; }
    QString dataDir() const { return m_dataDir; }
    qint32 copied() const { return m_copied; }
    qint32 present() const { return m_present; }
    qint32 removedLeftovers() const { return m_removedLeftovers; }
    qint32 failed() const { return m_failed; }
    qint64 written() const { return m_written; }
    QList<Failure> failures() const;

    // The report as lines of a log: paths and counts, then one line per listed failure.
    QStringList lines() const;

private:
    QString m_source;
    QString m_dataDir;
    std::atomic<qint32> m_copied{0};
    std::atomic<qint32> m_present{0};
    std::atomic<qint32> m_removedLeftovers{0};
    std::atomic<qint32> m_failed{0};
    std::atomic<qint64> m_written{0};
    mutable QMutex m_mutex;
    QList<Failure> m_failures;
};

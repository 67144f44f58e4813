#pragma once

#include <QSemaphore>
#include <QString>
#include <QThreadPool>

#include <atomic>

class CopyReport;

// Copies the files of a tree on a few threads of its own while the caller goes on walking the
// tree. Files copied side by side finish sooner than one after the other: the disk and the
// cores are kept busy together, and over a network share each file's round trips to the server
// overlap. The caller waits when a few copies are still to start, so that the steps it shows
// stay close to what has been copied.
//
// Each file is whole or absent under its real name (Platform::copyFile). An existing target file
// is never overwritten and counts as copied; so does one that another run copies meanwhile.
class FileCopyQueue
{
public:
    // Every copy is entered in report.
    explicit FileCopyQueue(CopyReport &report);
    // Waits for the copies still running.
    ~FileCopyQueue();
    FileCopyQueue(const FileCopyQueue &) = delete;
    FileCopyQueue &operator=(const FileCopyQueue &) = delete;

    // targetMayExist false: the target's folder was just made, so no test for the file first.
    void add(const QString &source, const QString &target, bool targetMayExist);
    // Waits for every copy added so far and returns how many of them failed.
    qint32 finish();

private:
    CopyReport &m_report;
    QThreadPool m_pool;
    QSemaphore m_waiting;
    std::atomic<qint32> m_failed{0};
};

// One file copied on the calling thread and entered in report; true when the target is there.
bool copyInto(CopyReport &report, const QString &source, const QString &target,
              bool targetMayExist = true);

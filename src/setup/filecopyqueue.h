#pragma once

#include <QSemaphore>
#include <QString>
#include <QThreadPool>

#include <atomic>

// Copies the files of a tree on a few threads of its own while the caller goes on walking the
// tree. Files copied side by side finish sooner than one after the other: the disk and the
// cores are kept busy together, and over a network share each file's round trips to the server
// overlap. The caller waits when a few copies are still to start, so that the steps it shows
// stay close to what has been copied.
//
// An existing target file is never overwritten and counts as copied.
class FileCopyQueue
{
public:
    FileCopyQueue();
    // Waits for the copies still running.
    ~FileCopyQueue();
    FileCopyQueue(const FileCopyQueue &) = delete;
    FileCopyQueue &operator=(const FileCopyQueue &) = delete;

    void add(const QString &source, const QString &target);
    // Waits for every copy added so far and returns how many of them failed.
    qint32 finish();

private:
    QThreadPool m_pool;
    QSemaphore m_waiting;
    std::atomic<qint32> m_failed{0};
};

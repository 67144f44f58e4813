#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// Runs work on a thread of its own and returns its result. Meanwhile the calling thread's event
// loop goes on, so that a window keeps painting and moving and its timers run; which input the
// window takes in that time is its own business. work must not touch objects of the calling
// thread that the event loop may change.
template<class Work> auto runOffThread(Work work) -> decltype(work())
{
    std::optional<decltype(work())> result;
    const std::unique_ptr<QThread> thread(QThread::create([&] { result.emplace(work()); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    return std::move(*result);
}

namespace OffThread {
// Threads of runOffThreadUntil that were given up and still run.
inline std::atomic<int> leftBehind{0};
} // namespace OffThread

// Whether work that a caller gave up on still runs somewhere. The program's exit must then
// neither wait for it nor tear down, under its feet, what it uses: it ends the process at once.
inline bool workLeftBehind()
{
    return OffThread::leftBehind.load() > 0;
}

// As runOffThread, for work that may hang where nothing can stop it (a driver's own name
// look-up): the caller waits only until deadline and then gets nothing. The work is left to
// end by itself and its result is dropped; it must own all it uses.
template<class Work>
auto runOffThreadUntil(QDeadlineTimer deadline, Work work) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    // What the caller and the work share; the work's thread may outlive the caller.
    struct Handover
    {
        std::mutex mutex;
        std::optional<Result> result;
        QEventLoop *waiting = nullptr;
        bool givenUp = false;
    };
    const auto handover = std::make_shared<Handover>();
    QEventLoop loop;
    handover->waiting = &loop;
    QThread *thread = QThread::create([handover, work = std::move(work)]() mutable {
        Result result = work();
        const std::lock_guard lock(handover->mutex);
        if (handover->givenUp) {
            --OffThread::leftBehind;
            return;
        }
        handover->result.emplace(std::move(result));
        QMetaObject::invokeMethod(handover->waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    thread->start();
    if (!deadline.isForever())
        timer.start(int(std::max<qint64>(0, deadline.remainingTime())));
    loop.exec();

    std::optional<Result> result;
    {
        const std::lock_guard lock(handover->mutex);
        handover->waiting = nullptr;
        if (!handover->result) {
            // The thread cannot have ended yet: it needs the lock first.
            handover->givenUp = true;
            ++OffThread::leftBehind;
            QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            return result;
        }
        result = std::move(handover->result);
    }
    thread->wait();
    delete thread;
    return result;
}

#pragma once

#include <QEventLoop>
#include <QThread>

#include <memory>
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

#pragma once

#include <QEventLoop>
#include <QThread>

#include <functional>
#include <memory>

// Runs work on a thread of its own, as the form runs a connection test, while this thread's
// event loop goes on (and serves any stand-in server living here).
inline void runOnWorker(const std::function<void()> &work)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create(work));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
}

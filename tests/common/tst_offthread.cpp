// Work on a thread of its own that the caller gives up on at a deadline: the caller goes on at
// once, the work is left to end by itself, and its result is dropped.

#include "common/offthread.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

class tst_OffThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultInTime();
    void givenUpAtTheDeadline();
};

void tst_OffThread::resultInTime()
{
    const std::optional<int> result = runOffThreadUntil(QDeadlineTimer(10s), [] { return 7; });
    QCOMPARE(result, std::optional(7));
    QVERIFY(!workLeftBehind());
}

void tst_OffThread::givenUpAtTheDeadline()
{
    auto release = std::make_shared<std::atomic<bool>>(false);
    QElapsedTimer waited;
    waited.start();
    const std::optional<int> result = runOffThreadUntil(QDeadlineTimer(200ms), [release] {
        while (!release->load())
            std::this_thread::sleep_for(10ms);
        return 7;
    });
    QVERIFY(!result);
    // Far below the work's own end, which waits for this test.
    QVERIFY2(waited.elapsed() < 5000, qPrintable(QString::number(waited.elapsed())));
    QVERIFY(workLeftBehind());

    release->store(true);
    QTRY_VERIFY(!workLeftBehind());
}

QTEST_GUILESS_MAIN(tst_OffThread)
#include "tst_offthread.moc"

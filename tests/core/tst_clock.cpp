/*
 * Tests the debouncer, the repeating timer and the awaitable sleep against a fake clock. Time
 * moves only when a test calls advance, so the limits can be checked to the millisecond without
 * real waiting. Each slot makes its own clock and starts from zero.
 */
#include "core/debouncer.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace kestrum;

class TestClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void debounceRunsOnceAfterThePause()
    {
        testing::FakeClock clock;
        int runs = 0;
        core::Debouncer debouncer(clock, 300, [&] { ++runs; });
        debouncer.call();
        clock.advance(200);
        debouncer.call(); // restarts the wait
        // The second call came at 200 and moved the due time to 500. This step reaches 499, where
        // nothing may have run yet, and the next millisecond runs the action.
        clock.advance(299);
        QCOMPARE(runs, 0);
        clock.advance(1);
        QCOMPARE(runs, 1);
        clock.advance(1000);
        QCOMPARE(runs, 1);
    }

    void flushAndCancel()
    {
        testing::FakeClock clock;
        int runs = 0;
        core::Debouncer debouncer(clock, 300, [&] { ++runs; });
        debouncer.flush(); // nothing pending: nothing runs
        QCOMPARE(runs, 0);
        debouncer.call();
        debouncer.flush();
        QCOMPARE(runs, 1);
        debouncer.call();
        debouncer.cancel();
        // Also shows that the earlier flush left no wait behind, which would raise runs to 2 here.
        clock.advance(1000);
        QCOMPARE(runs, 1);
    }

    void repeatingTimerFiresEveryInterval()
    {
        testing::FakeClock clock;
        auto timer = clock.createTimer();
        QList<qint64> firedAt;
        connect(timer.get(), &core::ClockTimer::timeout, this, [&] { firedAt << clock.monotonicMs(); });
        timer->start(32);
        // One long step must still stop at each due time: the handler reads the clock and has to
        // see 32, 64 and 96, not 100 three times.
        clock.advance(100);
        QCOMPARE(firedAt, (QList<qint64>{32, 64, 96}));
        QCOMPARE(clock.monotonicMs(), 100);
        timer->stop();
        clock.advance(100);
        QCOMPARE(firedAt.size(), 3);
    }

    void sleepCompletesWhenTheClockMoves()
    {
        testing::FakeClock clock;
        bool done = false;
        // The lambda outlives its coroutine: the frame reads the captures
        // through it after the first suspension.
        const auto sleeper = [&]() -> QCoro::Task<void> {
            co_await clock.sleep(2400);
            done = true;
        };
        // A QCoro task starts at once, so the sleep is already waiting before the clock moves.
        auto task = sleeper();
        clock.advance(2399);
        QVERIFY(!done);
        clock.advance(1);
        QVERIFY(done);
        const QDateTime start = clock.now();
        clock.advance(60'000);
        QCOMPARE(start.msecsTo(clock.now()), 60'000);
    }
};

KESTRUM_REGISTER_TEST(TestClock)
#include "tst_clock.moc"

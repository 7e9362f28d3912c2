/*
 * Tests how waiting coroutines are resumed, and what happens when one is destroyed while it waits.
 * An EagerFrame runs its body up to the first real suspension, so once a helper returns, its
 * coroutine has either finished or joined the waiters. The tests then act on the semaphore or
 * completion and read the results through references to their own locals.
 */
#include "core/completion.h"
#include "core/semaphore.h"
#include "eager_frame.h"
#include "harness/test_registry.h"

#include <QTest>

#include <stdexcept>

using namespace kestrum;

namespace {

// The permit is not given back here; the test calls release itself to control the order. The name
// is taken by value so that it lives in the frame, while the references must outlive the frame.
testing::EagerFrame takePermit(core::Semaphore &semaphore, QStringList &order, QString name)
{
    co_await semaphore.acquire();
    order << name;
}

// Success writes only value and failure writes only the text, so the test can tell which way the
// wait ended.
testing::EagerFrame awaitCompletion(core::Completion<int> completion, int &value, QString &failure)
{
    try {
        value = co_await completion;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
}

} // namespace

class TestCoroutineWaits : public QObject {
    Q_OBJECT

private slots:
    // Permits go in the order of waiting; a waiter whose coroutine is
    // destroyed leaves the line and never gets one.
    void semaphoreLine()
    {
        core::Semaphore semaphore(1);
        QStringList order;
        testing::EagerFrame first = takePermit(semaphore, order, QStringLiteral("first"));
        testing::EagerFrame gone = takePermit(semaphore, order, QStringLiteral("gone"));
        testing::EagerFrame last = takePermit(semaphore, order, QStringLiteral("last"));
        QCOMPARE(order, QStringList{QStringLiteral("first")});
        QCOMPARE(semaphore.waiting(), 2);
        gone.destroy();
        QCOMPARE(semaphore.waiting(), 1);
        // The waiter resumes inside release, since order is compared with no event loop turn
        // between.
        semaphore.release();
        QCOMPARE(order, (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
        // Nobody waits any more, so this permit returns to the free count.
        semaphore.release();
        QCOMPARE(semaphore.freePermits(), 1);
    }

    // The waiter resumes on a later turn of the event loop, once; a waiter
    // whose coroutine is destroyed is never resumed, and a later one still
    // gets the outcome.
    void completionOutcome_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("value") << false;
        QTest::newRow("failure") << true;
    }
    void completionOutcome()
    {
        QFETCH(bool, fails);
        core::Completion<int> completion;
        int value = 0;
        QString failure;
        testing::EagerFrame waiting = awaitCompletion(completion, value, failure);
        if (fails)
            completion.fail(std::make_exception_ptr(std::runtime_error("refused")));
        else
            completion.complete(7);
        // The first outcome stands: this second one must neither replace 7 nor turn the failure
        // into a value.
        completion.complete(8);
        QVERIFY(!waiting.done());
        QTRY_VERIFY(waiting.done());
        QCOMPARE(value, fails ? 0 : 7);
        QCOMPARE(failure, fails ? QStringLiteral("refused") : QString());

        value = 0;
        failure.clear();
        testing::EagerFrame late = awaitCompletion(completion, value, failure);
        // The outcome is already there, so this await does not suspend and needs no event loop
        // turn.
        QVERIFY(late.done());
        QCOMPARE(value, fails ? 0 : 7);

        core::Completion<int> abandoned;
        int never = 0;
        testing::EagerFrame gone = awaitCompletion(abandoned, never, failure);
        gone.destroy();
        abandoned.complete(1);
        // Delivers posted events now, so that a resume queued for the destroyed waiter would show
        // up in this test.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(never, 0);
    }
};

KESTRUM_REGISTER_TEST(TestCoroutineWaits)
#include "tst_coroutine_waits.moc"

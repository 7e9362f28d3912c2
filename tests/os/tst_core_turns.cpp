// The picture threads' turns on a core they share with the interface
// thread: once they have held it past their turn while the interface thread
// waits, they give way; while it runs between their jobs, or sleeps, they
// go on.

#include "harness/test_registry.h"
#include "os/core_turns.h"

#include <QTest>
#include <QThread>

#include <ctime>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

using namespace kestrum;

namespace {

// One look between two jobs: what the caller ran since its last look, the
// interface thread's CPU time, whether it waits for a core, and whether the
// caller is told to give way.
struct Look {
    long ranUs = 0;
    long interfaceUs = 0;
    bool interfaceWaits = true;
    bool givesWay = false;
};

} // namespace

Q_DECLARE_METATYPE(QList<Look>)

class TestCoreTurns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void givesWayOnlyAfterALongTurn_data()
    {
        QTest::addColumn<QList<Look>>("looks");
        constexpr long turn = platform::CoreTurn::kTurnUs;
        // Each row's first look starts the account: the interface thread
        // has run since it began.
        QTest::newRow("within the turn") << QList<Look>{{0, 7}, {turn / 2, 7}, {turn / 2 - 1, 7}};
        QTest::newRow("past the turn")
            << QList<Look>{{0, 7}, {turn / 2, 7}, {turn / 2, 7, true, true}, {10, 7, true, true}};
        // A job longer than the turn is enough.
        QTest::newRow("one long job") << QList<Look>{{0, 7}, {turn * 3, 7, true, true}};
        QTest::newRow("the interface ran between")
            << QList<Look>{{0, 7}, {turn - 1, 7}, {turn - 1, 8}, {turn - 1, 8}, {1, 8, true, true}};
        QTest::newRow("the interface asleep")
            << QList<Look>{{0, 7}, {turn, 7, false}, {turn - 1, 7}, {1, 7, true, true}};
    }
    void givesWayOnlyAfterALongTurn()
    {
        QFETCH(QList<Look>, looks);
        platform::CoreTurn turn;
        for (int i = 0; i < looks.size(); ++i) {
            const Look &look = looks.at(i);
            bool asked = false;
            const bool givesWay = turn.look(look.ranUs, look.interfaceUs, [&] {
                asked = true;
                return look.interfaceWaits;
            });
            QVERIFY2(givesWay == look.givesWay, qPrintable(QStringLiteral("look %1").arg(i)));
            // Whether it waits is read only once the turn is over.
            if (!look.interfaceWaits)
                QVERIFY2(asked, qPrintable(QStringLiteral("look %1").arg(i)));
        }
    }

    // The test's thread is the interface thread; while it waits for a
    // picture thread's work (asleep), that thread never stops for it.
    void neverWaitsForASleepingInterface()
    {
#ifndef Q_OS_LINUX
        QSKIP("the turns are kept on Linux only");
#else
        platform::markInterfaceThread();
        long sleeps = -1;
        QThread *worker = QThread::create([&sleeps] {
            const auto cpuUs = [] {
                timespec now{};
                clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
                return long(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
            };
            const auto voluntarySwitches = [] {
                rusage use{};
                getrusage(RUSAGE_THREAD, &use);
                return long(use.ru_nvcsw);
            };
            platform::giveWayAfterLongTurn();
            const long before = voluntarySwitches();
            // Jobs of 100 us of the core, for twenty turns.
            const long end = cpuUs() + platform::CoreTurn::kTurnUs * 20;
            while (cpuUs() < end) {
                const long job = cpuUs() + 100;
                while (cpuUs() < job) {
                }
                platform::giveWayAfterLongTurn();
            }
            sleeps = voluntarySwitches() - before;
        });
        worker->start();
        QVERIFY(worker->wait());
        delete worker;
        QCOMPARE(sleeps, 0);
#endif
    }
};

KESTRUM_REGISTER_TEST(TestCoreTurns)
#include "tst_core_turns.moc"

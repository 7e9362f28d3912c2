#include "core/watched_reply.h"
#include "eager_frame.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>


using namespace kestrum;
using namespace std::chrono_literals;
using Phase = core::WatchedReply::Phase;
using End = core::WatchedReply::End;

Q_DECLARE_METATYPE(kestrum::core::WatchedReply::Phase)

namespace {

// What the awaiting coroutine saw, and its watch while it runs.
struct Seen {
    const core::WatchedReply *watch = nullptr;
    core::WatchedReply::Canceller canceller;
    bool resumed = false;
    // The thread the coroutine resumed on.
    QThread *resumedOn = nullptr;
    End end = End::Open;
    QByteArray body;
    // The reply's error at the end, read while the watch still holds it.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;

    Phase phase() const { return watch->phase(); }
};

// Holds the watch in its frame, as the request code does, and waits for the
// end of the reply.
testing::EagerFrame awaitReply(QNetworkReply *reply, core::ReplyLimits limits, core::Clock &clock, Seen &seen)
{
    core::WatchedReply watched(reply, limits, clock);
    seen.watch = &watched;
    seen.canceller = watched.canceller();
    co_await watched.finished();
    seen.resumed = true;
    seen.resumedOn = QThread::currentThread();
    seen.end = watched.end();
    if (seen.end == End::Finished)
        seen.body = watched.reply()->readAll();
    if (watched.reply())
        seen.error = watched.reply()->error();
}

// Distinct limits, so that the one that ran out tells its phase.
core::ReplyLimits distinctLimits()
{
    return {1000ms, 2000ms, 3000ms, 4000ms};
}

qint64 limitOf(Phase phase)
{
    switch (phase) {
    case Phase::Connecting:
        return 1000;
    case Phase::Sending:
        return 2000;
    case Phase::WaitingForAnswer:
        return 3000;
    default:
        return 4000;
    }
}

// A listener on loopback that answers only what the test writes.
struct LocalServer {
    QTcpServer server;
    QTcpSocket filler; // takes the only place in a full queue
    QTcpSocket *peer = nullptr;

    explicit LocalServer(Phase stall)
    {
        if (stall == Phase::Connecting) {
            // Accepts nothing and its queue of waiting connections is full:
            // the system leaves any further attempt to connect unanswered.
            server.setListenBacklogSize(0);
            server.listen(QHostAddress::LocalHost);
            server.pauseAccepting();
            filler.connectToHost(QHostAddress::LocalHost, server.serverPort());
            filler.waitForConnected(1000);
        } else {
            server.listen(QHostAddress::LocalHost);
            // Not taken from the system's queue: nothing of the request is
            // read, so a large body soon stands still.
            if (stall == Phase::Sending)
                server.pauseAccepting();
        }
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/file").arg(server.serverPort())); }
    bool accept()
    {
        if (!peer && server.hasPendingConnections())
            peer = server.nextPendingConnection();
        return peer;
    }
};

QNetworkReply *startStalling(QNetworkAccessManager &network, const QUrl &url, Phase stall)
{
    QNetworkRequest request(url);
    if (stall == Phase::Sending)
        return network.put(request, QByteArray(64 * 1024 * 1024, 'x'));
    return network.get(request);
}

} // namespace

class TestWatchedReply : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // A phase that stands still for its own limit aborts the reply and
    // resumes the waiter with a time-out in that phase; a moment less is
    // not enough.
    void phaseTimesOut_data()
    {
        QTest::addColumn<Phase>("stall");
        QTest::newRow("no connection") << Phase::Connecting;
        QTest::newRow("body not taken") << Phase::Sending;
        QTest::newRow("no answer") << Phase::WaitingForAnswer;
        QTest::newRow("answer stops") << Phase::Receiving;
    }
    void phaseTimesOut()
    {
        QFETCH(Phase, stall);
        LocalServer local(stall);
        QVERIFY(local.server.isListening());
        testing::FakeClock clock;
        QNetworkAccessManager network;
        QNetworkReply *reply = startStalling(network, local.url(), stall);
        QPointer<QNetworkReply> watchedReply(reply);
        Seen seen;
        testing::EagerFrame frame = awaitReply(reply, distinctLimits(), clock, seen);

        if (stall == Phase::Receiving) {
            QTRY_VERIFY(local.accept());
            local.peer->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
        }
        // Waits for the phase, not for time: the fake clock has not moved.
        QTRY_COMPARE(seen.phase(), stall);

        clock.advance(limitOf(stall) - 1);
        QVERIFY(!seen.resumed);
        clock.advance(1);
        QVERIFY(seen.resumed);
        QCOMPARE(seen.end, End::TimedOut);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        // The reply and its connection go with the watch.
        frame.destroy();
        QTRY_VERIFY(watchedReply.isNull());
        if (local.peer)
            QTRY_COMPARE(local.peer->state(), QAbstractSocket::UnconnectedState);
    }

    // Every piece of the answer restarts the limit between pieces: a slow
    // but steady answer arrives whole.
    void steadyAnswerCompletes()
    {
        LocalServer local(Phase::Receiving);
        testing::FakeClock clock;
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(local.url()));
        Seen seen;
        testing::EagerFrame frame = awaitReply(reply, distinctLimits(), clock, seen);

        QTRY_VERIFY(local.accept());
        QTRY_COMPARE(seen.phase(), Phase::WaitingForAnswer);
        clock.advance(2999);
        local.peer->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n");
        QTRY_COMPARE(seen.phase(), Phase::Receiving);
        for (const char *piece : {"ab", "cd"}) {
            clock.advance(3999);
            const qint64 before = reply->bytesAvailable();
            local.peer->write(piece);
            QTRY_VERIFY(reply->bytesAvailable() > before);
        }
        clock.advance(3999);
        QVERIFY(!seen.resumed);
        local.peer->write("ef");
        QTRY_VERIFY(seen.resumed);
        QCOMPARE(seen.end, End::Finished);
        QCOMPARE(seen.body, QByteArray("abcdef"));
        // The watch deleted the reply as the waiting frame ended.
        QCOMPARE(seen.error, QNetworkReply::NoError);
        clock.advance(100000); // a finished reply has no limit left
        QCOMPARE(clock.activeTimers(), 0);
    }

    // Cancelling mid-body, or destroying the coroutine that waits, aborts
    // the reply quietly: no warning is logged, a destroyed waiter is never
    // resumed (even when the reply ended just before), and the server sees
    // the connection close once the watch is gone.
    void cancelMidBody_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("cancel") << true << false;
        QTest::newRow("destroy the waiter") << false << true;
        QTest::newRow("cancel, then destroy before it resumes") << true << true;
    }
    void cancelMidBody()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, destroy);
        LocalServer local(Phase::Receiving);
        testing::FakeClock clock;
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(local.url()));
        QPointer<QNetworkReply> watchedReply(reply);
        Seen seen;
        testing::EagerFrame frame = awaitReply(reply, distinctLimits(), clock, seen);

        QTRY_VERIFY(local.accept());
        local.peer->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
        QTRY_COMPARE(reply->bytesAvailable(), 10);

        if (cancel) {
            seen.canceller.cancel();
            QVERIFY(reply->isFinished());
            QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        }
        if (destroy)
            frame.destroy();
        QCoreApplication::sendPostedEvents(); // a resume would run here
        QCOMPARE(seen.resumed, !destroy);
        QCOMPARE(seen.end, destroy ? End::Open : End::Cancelled);
        QCOMPARE(clock.activeTimers(), 0);
        // The reply and its connection go with the watch.
        frame.destroy();
        QTRY_VERIFY(watchedReply.isNull());
        QTRY_COMPARE(local.peer->state(), QAbstractSocket::UnconnectedState);
    }

    // A watch made on a thread of its own (with the manager of its reply
    // there) resumes its waiter on that thread, where the reply is read.
    void resumesOnTheThreadItWasMadeOn()
    {
        LocalServer local(Phase::Receiving);
        QThread thread;
        thread.start();
        QObject context;
        context.moveToThread(&thread);
        // Everything of the watch is made, read and ended on its thread.
        const auto onThread = [&context](const std::function<void()> &job) {
            QMetaObject::invokeMethod(&context, job, Qt::BlockingQueuedConnection);
        };
        std::unique_ptr<QNetworkAccessManager> network;
        std::unique_ptr<testing::EagerFrame> frame;
        Seen seen;
        onThread([&] {
            network = std::make_unique<QNetworkAccessManager>();
            frame.reset(new testing::EagerFrame(
                awaitReply(network->get(QNetworkRequest(local.url())), distinctLimits(), core::Clock::system(), seen)));
        });
        QTRY_VERIFY(local.accept());
        local.peer->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nabcdef");
        const auto resumed = [&] {
            bool done = false;
            onThread([&] { done = seen.resumed; });
            return done;
        };
        QTRY_VERIFY(resumed());
        onThread([&] {
            frame.reset();
            network.reset();
        });
        thread.quit();
        thread.wait();
        QCOMPARE(seen.resumedOn, &thread);
        QCOMPARE(seen.end, End::Finished);
        QCOMPARE(seen.body, QByteArray("abcdef"));
    }

    // A reply its manager destroys ends the watch as cancelled.
    void managerGoesAway()
    {
        LocalServer local(Phase::WaitingForAnswer);
        testing::FakeClock clock;
        auto network = std::make_unique<QNetworkAccessManager>();
        QNetworkReply *reply = network->get(QNetworkRequest(local.url()));
        Seen seen;
        testing::EagerFrame frame = awaitReply(reply, distinctLimits(), clock, seen);
        QTRY_VERIFY(local.accept());
        network.reset();
        QTRY_VERIFY(seen.resumed);
        QCOMPARE(seen.end, End::Cancelled);
    }
};

KESTRUM_REGISTER_TEST(TestWatchedReply)
#include "tst_watched_reply.moc"

/*
 * Checks how files, addresses and texts given to one launch reach the instance that is already
 * running. One group of tests covers the plain conversions: arguments to items, items to a single
 * line of JSON and back, and the notice for the terminal. The other group creates several intakes
 * in one process on a socket in a temporary folder, where claim() makes the first one Primary and
 * turns later ones into Forwarded senders. The primary holds what arrives until takePending() is
 * first called and emits itemsShared from then on, while activationRequested is emitted in both
 * phases. Tests that wait for itemsShared therefore call takePending() beforehand.
 */
#include "harness/test_registry.h"
#include "os/linux_shared_content_intake.h"
#include "os/window_activation.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

using namespace kestrum;
using platform::LinuxSharedContentIntake;
using platform::SharedItem;
using Role = LinuxSharedContentIntake::Role;

namespace {

// Turns items into "kind value" strings, so that expected lists can be written as plain text and a
// failed comparison prints something readable. A kind that is neither Url nor Text is shown as
// "file".
QStringList describe(const QList<SharedItem> &items)
{
    QStringList out;
    for (const SharedItem &item : items) {
        const char *kind = item.kind == SharedItem::Kind::Url ? "url" : item.kind == SharedItem::Kind::Text ? "text" : "file";
        out << QString::fromLatin1(kind) + QLatin1Char(' ') + item.value;
    }
    return out;
}

} // namespace

class TestSharedContentIntake : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows are resolved against the fixed working folder that the test passes in, so
    // "../shared/x" becomes a path in the "shared" folder beside "work". Absolute paths stay as
    // they are.
    void itemsFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("nothing") << QStringList{} << QStringList{};
        QTest::newRow("relative and absolute paths")
            << QStringList{"report.pdf", "../shared/보고서.docx", "/tmp/a b.txt"}
            << QStringList{"file /home/mina/work/report.pdf", "file /home/mina/shared/보고서.docx", "file /tmp/a b.txt"};
        QTest::newRow("web addresses") << QStringList{"https://example.com/x/", "HTTP://example.com"}
                                       << QStringList{"url https://example.com/x/", "url http://example.com"};
        QTest::newRow("upper-case scheme is lowered, the rest kept")
            << QStringList{"HTTPS://Example.com/Docs/", "hTtP://a.example/Q?x=HTTP://"}
            << QStringList{"url https://Example.com/Docs/", "url http://a.example/Q?x=HTTP://"};
        // A file address becomes a plain path, with "%20" decoded to a space.
        QTest::newRow("file address") << QStringList{"file:///home/mina/My%20Notes.md"}
                                      << QStringList{"file /home/mina/My Notes.md"};
        QTest::newRow("options are skipped") << QStringList{"--verbose", "-x", "notes.txt"}
                                             << QStringList{"file /home/mina/work/notes.txt"};
        // The separator itself yields no item, and it ends the skipping of options: a name with a
        // leading dash is then resolved like any other.
        QTest::newRow("after -- everything is an item") << QStringList{"--", "-odd name.txt"}
                                                       << QStringList{"file /home/mina/work/-odd name.txt"};
        // Joined to the working folder, an empty argument would name the folder itself, so it must
        // give no item at all.
        QTest::newRow("empty argument") << QStringList{""} << QStringList{};
        // Without its own case such an address would be taken for a relative path and resolved
        // against the working folder.
        QTest::newRow("an address of the application's scheme is no file")
            << QStringList{"kestrum://slack/callback?code=c1&state=s1"}
            << QStringList{"url kestrum://slack/callback?code=c1&state=s1"};
    }

    void itemsFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        // The folder is an argument and not read from the process, so the result doesn't depend on
        // where the tests are started.
        const auto items = LinuxSharedContentIntake::itemsFromArguments(arguments, QStringLiteral("/home/mina/work"));
        QTEST(describe(items), "items");
    }

    // The items hold what could break a line of JSON: quotes, a comma, non-ASCII letters and,
    // above all, a line break inside a text. That break must be escaped, because a bare newline
    // marks the end of a delivery.
    void deliveryEncodingRoundTrips()
    {
        const QList<SharedItem> items{{QStringLiteral("/home/mina/보고서 \"최종\".pdf"), SharedItem::Kind::File},
                                      {QStringLiteral("https://example.com/?q=a,b"), SharedItem::Kind::Url},
                                      {QStringLiteral("line one\nline two"), SharedItem::Kind::Text}};
        const QByteArray line = LinuxSharedContentIntake::encode(items);
        QVERIFY(line.endsWith('\n'));
        QCOMPARE(line.count('\n'), 1); // one delivery, one line
        // decode() is given the line without its closing newline, hence the chopped last byte.
        QCOMPARE(LinuxSharedContentIntake::decode(line.chopped(1)), items);
    }

    // A launch's activation token travels with its delivery; one that is
    // no text, or too long to be one, is none.
    void activationTokens_data()
    {
        // The first two rows come from encode() itself and the other two are written by hand,
        // since they hold tokens of the wrong type or of excessive length, here 600 characters.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("token");
        QTest::newRow("sent") << LinuxSharedContentIntake::encode({}, QStringLiteral("tok-1")).chopped(1) << "tok-1";
        QTest::newRow("none") << LinuxSharedContentIntake::encode({}).chopped(1) << "";
        QTest::newRow("not text") << QByteArray("{\"items\": [], \"activation\": 7}") << "";
        QTest::newRow("too long") << "{\"items\": [], \"activation\": \"" + QByteArray(600, 'a') + "\"}" << "";
    }
    void activationTokens()
    {
        QFETCH(QByteArray, line);
        // A bad token must not spoil the delivery: each line still decodes without an exception,
        // to an empty list of items.
        QVERIFY(LinuxSharedContentIntake::decode(line).isEmpty());
        QTEST(LinuxSharedContentIntake::activationTokenOf(line), "token");
    }

    // A launch that hands over says so on its terminal, in words a person
    // reads.
    void handOverNotices()
    {
        // The three counts stand for the three wordings: none, one in the singular, and several in
        // the plural.
        QCOMPARE(LinuxSharedContentIntake::handOverNotice(0),
                 QStringLiteral("Kestrum is already running for this user: its window is brought to the front."));
        QCOMPARE(LinuxSharedContentIntake::handOverNotice(1),
                 QStringLiteral("Kestrum is already running for this user: handed 1 file or address to its window."));
        QCOMPARE(LinuxSharedContentIntake::handOverNotice(3),
                 QStringLiteral("Kestrum is already running for this user: handed 3 files and addresses to its window."));
    }

    // The running window comes to the front: out of the minimised state.
    void theRunningWindowComesToTheFront()
    {
        QWindow window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setWindowStates(Qt::WindowMinimized);
        // Confirms that the window really was minimised; otherwise the check after bringToFront()
        // could pass without anything having happened.
        QVERIFY(window.windowStates() & Qt::WindowMinimized);
        // The token was issued by no compositor, so leaving the minimised state must not depend on
        // a valid one.
        platform::bringToFront(window, QStringLiteral("tok-1"));
        QVERIFY(!(window.windowStates() & Qt::WindowMinimized));
        QVERIFY(window.isVisible());
    }

    // Two kinds of bad input are kept apart: a line whose structure is wrong is refused as a whole
    // with an exception, while a bad entry in a good list is merely left out.
    void deliveryDecoding_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("not JSON") << QByteArray("hello") << false << QStringList{};
        QTest::newRow("no list") << QByteArray("{\"items\": 3}") << false << QStringList{};
        // The number is no object and the second entry's value is no string, so both are dropped.
        // The third has no kind and counts as a file.
        QTest::newRow("entries that are not items are left out")
            << QByteArray("{\"items\": [1, {\"value\": 2}, {\"value\": \"/a.pdf\"}, {\"value\": \"https://x.example/\", \"kind\": \"url\"}]}")
            << true << QStringList{"file /a.pdf", "url https://x.example/"};
        QTest::newRow("an upper-case scheme from the sender is lowered")
            << QByteArray("{\"items\": [{\"value\": \"HTTPS://x.example/Page/\", \"kind\": \"url\"}]}") << true
            << QStringList{"url https://x.example/Page/"};
        // A byte-order mark opening a value is part of it: dropping it would name another file.
        QTest::newRow("a value starting with a byte-order mark keeps it")
            << QByteArray("{\"items\":[{\"value\":\"\xEF\xBB\xBF/home/mina/a.pdf\"}]}") << true
            << QStringList{QStringLiteral("file \uFEFF/home/mina/a.pdf")};
        // The brackets are balanced, so depth is the only thing wrong with this line. It must end
        // in the ordinary exception and not exhaust the stack, and the good value before the
        // nesting isn't kept either.
        QTest::newRow("nested too deeply")
            << "{\"items\":[{\"value\":\"/a.pdf\",\"x\":" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}]}"
            << false << QStringList{};
    }

    void deliveryDecoding()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        // Both ways of going wrong are caught: a bad line that decodes fails at the first QVERIFY,
        // and a good line that throws fails in the handler. Exceptions other than runtime_error
        // are not accepted as a refusal.
        try {
            const auto items = LinuxSharedContentIntake::decode(line);
            QVERIFY(valid);
            QTEST(describe(items), "items");
        } catch (const std::runtime_error &) {
            QVERIFY(!valid);
        }
    }

    void aSecondLaunchHandsItsItemsToTheRunningOne()
    {
        QTemporaryDir dir;
        // The socket lies in the test's own folder, so a program that is really running on this
        // machine is neither reached nor disturbed.
        const QString socket = dir.filePath(QStringLiteral("intake"));
        LinuxSharedContentIntake running(socket, {QStringLiteral("/home/mina/first.pdf")}, QStringLiteral("/"));
        QCOMPARE(running.claim(), Role::Primary);
        QCOMPARE(running.claim(), Role::Primary); // decided once
        QCOMPARE(describe(running.initialItems()), QStringList{"file /home/mina/first.pdf"});
        // Only this user may connect.
        const QFileInfo info(socket);
        QVERIFY(info.exists());
        QVERIFY(!(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup)));

        // The spies are attached before the second launch exists, so none of its signals can be
        // missed.
        QSignalSpy shared(&running, &LinuxSharedContentIntake::itemsShared);
        QSignalSpy activated(&running, &LinuxSharedContentIntake::activationRequested);
        // Nothing has arrived yet, but the call matters: it ends the holding phase. Without it the
        // delivery below would be kept back and the wait for itemsShared would run out.
        QVERIFY(running.takePending().isEmpty());
        // Its working folder differs from the running instance's "/", which shows that the sender
        // resolves relative names: "report.pdf" arrives as a path in the second launch's folder.
        LinuxSharedContentIntake second(socket, {QStringLiteral("report.pdf"), QStringLiteral("https://example.com/x/")},
                                        QStringLiteral("/home/joon"));
        // The launch's activation token goes with it, for the window to use once.
        const QByteArray tokenBefore = qgetenv("XDG_ACTIVATION_TOKEN");
        qputenv("XDG_ACTIVATION_TOKEN", "launch-token-1");
        QCOMPARE(second.claim(), Role::Forwarded);
        // Cleared so that the third launch below has no token to send.
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QVERIFY(second.initialItems().isEmpty()); // they went to the running instance
        QVERIFY(shared.wait(5000));
        QCOMPARE(describe(shared.at(0).at(0).value<QList<SharedItem>>()),
                 (QStringList{"file /home/joon/report.pdf", "url https://example.com/x/"}));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(running.takeActivationToken(), QStringLiteral("launch-token-1"));
        // Taking the token also removes it, so a second request can't use it again.
        QVERIFY(running.takeActivationToken().isEmpty());

        // A launch without items (or token) only brings the running one forward.
        LinuxSharedContentIntake third(socket, {}, QStringLiteral("/"));
        QCOMPARE(third.claim(), Role::Forwarded);
        QVERIFY(shared.wait(5000));
        QVERIFY(shared.at(1).at(0).value<QList<SharedItem>>().isEmpty());
        // An empty delivery still counts as a request to come forward, so the number of
        // activations rises from one to two.
        QCOMPARE(activated.size(), 2);
        QVERIFY(running.takeActivationToken().isEmpty());
        // qgetenv() gives a null array for a variable that isn't set, as distinct from one set to
        // an empty value. Only a variable that existed before is put back.
        if (!tokenBefore.isNull())
            qputenv("XDG_ACTIVATION_TOKEN", tokenBefore);
    }

    void deliveriesWaitForTheFirstListener()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("intake"));
        LinuxSharedContentIntake running(socket, {}, QStringLiteral("/"));
        QCOMPARE(running.claim(), Role::Primary);
        QSignalSpy shared(&running, &LinuxSharedContentIntake::itemsShared);
        QSignalSpy activated(&running, &LinuxSharedContentIntake::activationRequested);

        // Two launches while this one still starts: held, in order.
        LinuxSharedContentIntake first(socket, {QStringLiteral("/a.pdf")}, QStringLiteral("/"));
        QCOMPARE(first.claim(), Role::Forwarded);
        // While deliveries are held itemsShared stays silent, so activationRequested is the sign
        // that this one has arrived. Waiting for it before the next launch also fixes the order of
        // the two.
        QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 1, 5000);
        LinuxSharedContentIntake second(socket, {QStringLiteral("/b.pdf")}, QStringLiteral("/"));
        QCOMPARE(second.claim(), Role::Forwarded);
        QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 2, 5000);
        QCOMPARE(shared.size(), 0);
        QVERIFY(running.isHolding());

        const auto pending = running.takePending();
        // Held deliveries stay separate, one list for each launch, and are not merged into one.
        QCOMPARE(pending.size(), 2);
        QCOMPARE(describe(pending.at(0)), QStringList{"file /a.pdf"});
        QCOMPARE(describe(pending.at(1)), QStringList{"file /b.pdf"});
        QVERIFY(running.takePending().isEmpty()); // handed over once

        // From then on deliveries are emitted.
        LinuxSharedContentIntake third(socket, {QStringLiteral("/c.pdf")}, QStringLiteral("/"));
        QCOMPARE(third.claim(), Role::Forwarded);
        QVERIFY(shared.wait(5000));
        QCOMPARE(describe(shared.at(0).at(0).value<QList<SharedItem>>()), QStringList{"file /c.pdf"});
    }

    // A plain file stands in for the socket of an instance that ended without removing it. Nobody
    // listens behind it, so claim() must take the path over and not give up or try to forward.
    void aSocketLeftBehindIsTakenOver()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("intake"));
        {
            // The inner block closes the file before the intake looks at the path.
            QFile leftover(socket);
            QVERIFY(leftover.open(QIODevice::WriteOnly));
        }
        LinuxSharedContentIntake intake(socket, {QStringLiteral("/a.pdf")}, QStringLiteral("/"));
        QCOMPARE(intake.claim(), Role::Primary);
        // The primary keeps its own arguments, unlike a forwarded launch, whose list is empty
        // after claim().
        QCOMPARE(intake.initialItems().size(), 1);
    }

    // Connections that send nothing are closed after a while, and no more
    // than a few are read at once: a further one closes the oldest.
    void idleAndSurplusConnectionsAreClosed()
    {
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("intake"));
        LinuxSharedContentIntake running(socket, {}, QStringLiteral("/"));
        // Set before claim(), so that it applies to every connection that comes in.
        running.setIdleTimeout(std::chrono::milliseconds(1500));
        QCOMPARE(running.claim(), Role::Primary);
        QSignalSpy shared(&running, &LinuxSharedContentIntake::itemsShared);
        QSignalSpy failed(&running, &LinuxSharedContentIntake::intakeError);
        // Ends the holding phase, so that a delivery wrongly made from the unfinished lines would
        // be emitted and show up in the count of `shared`.
        running.takePending();

        std::vector<std::unique_ptr<QLocalSocket>> peers;
        // The loop runs up to and including the limit, which makes one connection too many: with a
        // limit of 4, five peers connect and the fifth pushes out the first.
        for (qsizetype i = 0; i <= LinuxSharedContentIntake::kMaxConnections; ++i) {
            peers.push_back(std::make_unique<QLocalSocket>());
            peers.back()->connectToServer(socket);
            QVERIFY(peers.back()->waitForConnected(2000));
            peers.back()->write("{\"items\":"); // a delivery that never ends
            peers.back()->flush();
        }
        // This wait is shorter than the idle timeout of 1500 ms, so that the closing can be put
        // down to the surplus connection and not to idleness.
        QTRY_COMPARE_WITH_TIMEOUT(peers.front()->state(), QLocalSocket::UnconnectedState, 1000);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(peers.back()->state(), QLocalSocket::ConnectedState);

        // The others stop once idle.
        for (const auto &peer : peers)
            QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QLocalSocket::UnconnectedState, 5000);
        // Each closed connection is reported once: one for the surplus and kMaxConnections for the
        // idle ones.
        QCOMPARE(failed.size(), LinuxSharedContentIntake::kMaxConnections + 1);
        QCOMPARE(shared.size(), 0);

        // A complete delivery must still get through after all the slots had been taken, which
        // shows that closed connections free their places.
        LinuxSharedContentIntake next(socket, {QStringLiteral("/b.pdf")}, QStringLiteral("/"));
        QCOMPARE(next.claim(), Role::Forwarded);
        QVERIFY(shared.wait(5000));
        QCOMPARE(describe(shared.at(0).at(0).value<QList<SharedItem>>()), QStringList{"file /b.pdf"});
    }

    void badDeliveriesAreReportedAndIgnored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("not json\n");
        // Holds no newline, so the line never ends. The refusal has to come from the number of
        // bytes received, not from an attempt to decode a finished line.
        QTest::newRow("too large") << QByteArray(LinuxSharedContentIntake::kMaxDeliveryBytes + 10, 'x');
    }

    void badDeliveriesAreReportedAndIgnored()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString socket = dir.filePath(QStringLiteral("intake"));
        LinuxSharedContentIntake running(socket, {}, QStringLiteral("/"));
        QCOMPARE(running.claim(), Role::Primary);
        QSignalSpy shared(&running, &LinuxSharedContentIntake::itemsShared);
        QSignalSpy failed(&running, &LinuxSharedContentIntake::intakeError);
        // As the intake no longer holds anything back, a bad delivery that slipped through would
        // be counted by `shared`.
        running.takePending();

        QLocalSocket peer;
        peer.connectToServer(socket);
        QVERIFY(peer.waitForConnected(2000));
        peer.write(bytes);
        // The wait runs the event loop, which both sends the peer's bytes and lets the intake read
        // them. The bad delivery must lead to one error and no items.
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QCOMPARE(shared.size(), 0);
        // The intake still serves the next launch.
        LinuxSharedContentIntake next(socket, {QStringLiteral("/b.pdf")}, QStringLiteral("/"));
        QCOMPARE(next.claim(), Role::Forwarded);
        QVERIFY(shared.wait(5000));
    }
};

KESTRUM_REGISTER_TEST(TestSharedContentIntake)
#include "tst_shared_content_intake.moc"

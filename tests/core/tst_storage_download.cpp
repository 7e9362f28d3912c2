// A download from the storage over real HTTP against the stand-in: the
// request every storage download is made of follows a redirect only within
// its own origin, and only a 2xx answer's body reaches the file.

#include "core/watched_reply.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/recording_listener.h"
#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

using namespace kestrum;

class TestStorageDownload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyTheFilesBodyIsWritten_data()
    {
        QTest::addColumn<QString>("answer");
        // An empty value also means that the write must be reported as refused.
        QTest::addColumn<QByteArray>("file"); // what is written
        QTest::addColumn<int>("status");      // the status the reply ends with
        QTest::newRow("302 to another host, http") << "elsewhere http" << QByteArray() << 302;
        QTest::newRow("302 to another host, https") << "elsewhere https" << QByteArray() << 302;
        // The status is that of the last answer, so a redirect that was followed ends with 200 and
        // not 302.
        QTest::newRow("302 within the storage") << "within" << QByteArray("the file") << 200;
        QTest::newRow("404 with a body") << "refused" << QByteArray() << 404;
    }
    void onlyTheFilesBodyIsWritten()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        testing::StandinFixture standin;
        testing::RecordingListener elsewhere;
        // Both foreign addresses lead to the listener, so a request that left the storage would be
        // noticed there. The "refused" row gets an address as well but its route never uses it.
        const QString to = answer == u"within" ? standin.url(QStringLiteral("/storage/the-file")).toString()
            : answer == u"elsewhere https"     ? elsewhere.address(QStringLiteral("https"), QStringLiteral("/picture.png"))
                                               : elsewhere.address(QStringLiteral("http"), QStringLiteral("/picture.png"));
        standin->route("GET", QStringLiteral("/storage/moved"), [answer, to](const standin::Request &) {
            if (answer == u"refused")
                return standin::Response::raw("<Error>AccessDenied</Error>", "application/xml", 404);
            // The redirect has a body of its own, as the 404 does, so a body written by mistake
            // would show up in the buffer.
            return standin::Response::raw("moved elsewhere", "text/plain", 302).withHeader("Location", to.toUtf8());
        });
        standin->route("GET", QStringLiteral("/storage/the-file"), [](const standin::Request &) {
            return standin::Response::raw("the file", "application/octet-stream");
        });

        // The 30-second limits are given this clock, and the test never moves it forward.
        testing::FakeClock clock;
        QNetworkAccessManager network;
        core::WatchedReply watched(network.get(core::storageRequest(standin.url(QStringLiteral("/storage/moved")))),
                                   core::ReplyLimits::all(std::chrono::seconds(30)), clock);
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The limit of 1 MiB is far above the 8 bytes of "the file", so tooLarge has to stay false
        // in every row.
        const core::BodyWritten written = testing::waitForTask(core::writeBodyTo(&watched, &out, 1024 * 1024));
        QCOMPARE(out.data(), file);
        QCOMPARE(written.refused, file.isEmpty());
        QVERIFY(!written.tooLarge && !written.writeFailed);
        QVERIFY(watched.reply());
        QCOMPARE(watched.reply()->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        // A redirect that is not followed must end as an error too, not as a finished reply with
        // status 302.
        QCOMPARE(watched.reply()->error() == QNetworkReply::NoError, status == 200);
        // Pending events are run before counting, so that a connection made late is not missed.
        testing::drainEvents();
        QCOMPARE(elsewhere.connections(), 0);
    }
};

// The include that follows brings in the moc code for the test class declared above.
KESTRUM_REGISTER_TEST(TestStorageDownload)
#include "tst_storage_download.moc"

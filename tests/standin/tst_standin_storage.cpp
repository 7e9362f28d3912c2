#include "harness/standin_fixture.h"
#include "harness/test_registry.h"
#include "http_exchange.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::ObjectStorage;

namespace {

// The double quotes are part of the expected value, because an HTTP entity tag is a quoted string.
// toHex gives lowercase digits, and the comparison is exact.
QByteArray quotedMd5(const QByteArray &bytes)
{
    return '"' + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + '"';
}

// The expiry counts in seconds since the epoch, not milliseconds. 3600 puts it far beyond the
// length of a test run.
qint64 inAnHour()
{
    return QDateTime::currentSecsSinceEpoch() + 3600;
}

HttpResult put(QNetworkAccessManager &manager, const QUrl &url, const QByteArray &bytes,
               const QByteArray &contentType)
{
    QNetworkRequest request(url);
    // Qt leaves out a header whose value is a null byte array, so the part uploads, which pass
    // QByteArray() or {}, set no Content-Type here.
    request.setRawHeader("Content-Type", contentType);
    return send(manager, request, "PUT", bytes);
}

} // namespace

// Each test that sends requests builds its own fixture, so the key "k" can be used again and again
// without one test seeing what another stored.
class TestStandinStorage : public QObject {
    Q_OBJECT

private slots:
    void singlePutStoresTheBytes()
    {
        StandinFixture standin;
        QNetworkAccessManager manager;
        // The slash, the Korean letters and the space have to survive the trip through the URL:
        // the object is looked up below by this plain key, not by an encoded form.
        const QString key = QStringLiteral("org-1/폴더/report 1.pdf");
        // 9 bytes of heading and 100,000 of filler make 100,009 bytes, the number the recorded
        // content-length must show.
        const QByteArray bytes = QByteArray("%PDF-1.7\n") + QByteArray(100'000, '\x7f');
        const QUrl url = standin.url(ObjectStorage::signedPath(key, inAnHour()));

        const HttpResult result = put(manager, url, bytes, "application/pdf");
        QCOMPARE(result.status, 200);
        QCOMPARE(result.header("ETag"), quotedMd5(bytes));

        const auto stored = standin->storage().object(key);
        QVERIFY(stored);
        QCOMPARE(stored->bytes, bytes);
        QCOMPARE(stored->contentType, QByteArray("application/pdf"));
        // last() is the PUT only while nothing else has been sent, so this check must stay ahead
        // of the GETs below.
        QCOMPARE(standin->requests().last().header("content-length"), QByteArray::number(bytes.size()));

        // The address is not tied to a method: the one used for the PUT also fetches the object.
        const HttpResult fetched = send(manager, QNetworkRequest(url));
        QCOMPARE(fetched.status, 200);
        QCOMPARE(fetched.body, bytes);
        QCOMPARE(fetched.header("Content-Type"), QByteArray("application/pdf"));

        const HttpResult missing = send(manager, QNetworkRequest(standin.url(QStringLiteral("/storage/nothing"))));
        QCOMPARE(missing.status, 404);
    }

    void multipartPartsHaveTheirOwnEtags()
    {
        StandinFixture standin;
        QNetworkAccessManager manager;
        ObjectStorage &storage = standin->storage();
        const QString key = QStringLiteral("org-1/big.bin");
        const QString uploadId = storage.startMultipart(key);
        const QList<QByteArray> parts{QByteArray(256 * 1024, 'a'), QByteArray(256 * 1024, 'b'),
                                      QByteArray("tail")};
        QList<QPair<int, QByteArray>> etags;
        // Parts may arrive in any order.
        for (int number : {2, 1, 3}) {
            const QUrl url = standin.url(ObjectStorage::signedPath(key, inAnHour(), uploadId, number));
            const HttpResult result = put(manager, url, parts[number - 1], QByteArray());
            QCOMPARE(result.status, 200);
            QCOMPARE(result.header("ETag"), quotedMd5(parts[number - 1]));
            etags.append({number, result.header("ETag")});
        }
        QCOMPARE(storage.parts(uploadId).keys(), (QList<int>{1, 2, 3}));
        QCOMPARE(storage.part(uploadId, 3)->bytes, QByteArray("tail"));
        // Stored parts do not make an object; the key stays empty until the upload is completed.
        QVERIFY(!storage.object(key));

        // The pairs were collected as 2, 1, 3. Sorting compares the part number first and so
        // brings them to 1, 2, 3 for the completion.
        std::sort(etags.begin(), etags.end());
        QList<QPair<int, QByteArray>> wrong = etags;
        // After the sort, index 1 is part 2, so exactly one of the three tags is wrong.
        wrong[1].second = "\"0\"";
        // completeMultipart returns the failure's text, and an empty string means success. A
        // refused completion must leave the upload and its parts in place, since the next line
        // completes the same upload id.
        QVERIFY(!storage.completeMultipart(uploadId, wrong).isEmpty());
        QCOMPARE(storage.completeMultipart(uploadId, etags), QString());
        QCOMPARE(storage.object(key)->bytes, parts[0] + parts[1] + parts[2]);
        QCOMPARE(storage.objectSize(key), std::optional<qint64>(2 * 256 * 1024 + 4));
        QVERIFY(storage.parts(uploadId).isEmpty());

        // The object's ETag is S3's for parts: the MD5 of the parts' MD5s, and their number.
        QByteArray digests;
        // The raw 16-byte digests are joined, not their hex text: three parts give 48 bytes, which
        // are hashed once more. The "-3" stands inside the closing quote.
        for (const QByteArray &part : parts)
            digests += QCryptographicHash::hash(part, QCryptographicHash::Md5);
        const QByteArray objectEtag = '"' + QCryptographicHash::hash(digests, QCryptographicHash::Md5).toHex() + "-3\"";
        QCOMPARE(storage.object(key)->etag, objectEtag);
        const HttpResult fetched = send(manager, QNetworkRequest(standin.url(ObjectStorage::signedPath(key, inAnHour()))));
        QCOMPARE(fetched.status, 200);
        QCOMPARE(fetched.body, parts[0] + parts[1] + parts[2]);
        QCOMPARE(fetched.header("ETag"), objectEtag);

        // A whole-object PUT of the key replaces it.
        const QUrl url = standin.url(ObjectStorage::signedPath(key, inAnHour()));
        QCOMPARE(put(manager, url, QByteArray("new"), QByteArray("text/plain")).status, 200);
        QCOMPARE(storage.object(key)->bytes, QByteArray("new"));
        QCOMPARE(storage.objectSize(key), std::optional<qint64>(3));
    }

    void expiredOrBadAddressIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // One second in the past is enough, as the storage goes by the system time unless setNow
        // replaces its clock.
        const qint64 past = QDateTime::currentSecsSinceEpoch() - 1;
        QTest::newRow("single, expired") << ObjectStorage::signedPath(QStringLiteral("k"), past) << 403;
        QTest::newRow("part, expired") << ObjectStorage::signedPath(QStringLiteral("k"), past, QStringLiteral("u"), 1)
                                       << 403;
        // An expiry that can't be read as a number is refused with the same 403 as one that has
        // passed, while a bad part number gives 400.
        QTest::newRow("expiry not a number") << QStringLiteral("/storage/k?X-Expires=soon") << 403;
        QTest::newRow("part number zero")
            << ObjectStorage::signedPath(QStringLiteral("k"), inAnHour(), QStringLiteral("u"), 0) << 400;
        QTest::newRow("part number missing")
            << QStringLiteral("/storage/k?uploadId=u&X-Expires=%1").arg(inAnHour()) << 400;
    }

    void expiredOrBadAddressIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        StandinFixture standin;
        QNetworkAccessManager manager;
        const HttpResult result = put(manager, standin.url(path), "bytes", "text/plain");
        QCOMPARE(result.status, status);
        // The status alone would not show that the bytes were thrown away, so the object and the
        // part list are checked too.
        QVERIFY(!result.hasHeader("ETag"));
        QVERIFY(!standin->storage().object(QStringLiteral("k")));
        QVERIFY(standin->storage().parts(QStringLiteral("u")).isEmpty());
    }

    void expiryFollowsTheStorageClock()
    {
        StandinFixture standin;
        QNetworkAccessManager manager;
        qint64 now = 1'000'000;
        // The lambda holds a reference to `now`, so assigning the variable later moves the
        // storage's clock.
        standin->storage().setNow([&now] { return now; });
        // At 1,000,000 the address has 600 seconds left and the PUT succeeds; at 1,000,601 it is
        // one second over and gets 403. Both times lie in January 1970, so by the system clock
        // even the first PUT would be refused.
        const QUrl url = standin.url(ObjectStorage::signedPath(QStringLiteral("k"), 1'000'600));
        QCOMPARE(put(manager, url, "x", "text/plain").status, 200);
        now = 1'000'601;
        QCOMPARE(put(manager, url, "x", "text/plain").status, 403);
    }

    // Every switch is set on a part number of its own, so one behaviour can't leak into the check
    // of the next.
    void partSwitches()
    {
        StandinFixture standin;
        QNetworkAccessManager manager;
        ObjectStorage &storage = standin->storage();
        const QString uploadId = storage.startMultipart(QStringLiteral("k"));
        const auto partUrl = [&](int number) {
            return standin.url(ObjectStorage::signedPath(QStringLiteral("k"), inAnHour(), uploadId, number));
        };

        // Status 500 for the next 2 tries of part 1: the first two PUTs fail and store nothing,
        // the third goes through.
        storage.failPart(uploadId, 1, 500, 2);
        QCOMPARE(put(manager, partUrl(1), "one", {}).status, 500);
        QCOMPARE(put(manager, partUrl(1), "one", {}).status, 500);
        QVERIFY(!storage.part(uploadId, 1));
        QCOMPARE(put(manager, partUrl(1), "one", {}).status, 200);
        QCOMPARE(storage.part(uploadId, 1)->bytes, QByteArray("one"));

        storage.slowPart(uploadId, 2, 300);
        HttpResult result = put(manager, partUrl(2), "two", {});
        QCOMPARE(result.status, 200);
        // 290 rather than 300 leaves 10 ms for timers that fire a little early. There is no upper
        // limit, so a slow machine doesn't fail the test.
        QVERIFY2(result.elapsedMs >= 290, QByteArray::number(result.elapsedMs));
        QCOMPARE(put(manager, partUrl(3), "three", {}).status, 200); // other parts unaffected

        ObjectStorage::PartSwitch noEtag;
        noEtag.withoutEtag = true;
        storage.setPartSwitch(uploadId, 4, noEtag);
        result = put(manager, partUrl(4), "four", {});
        QCOMPARE(result.status, 200);
        QVERIFY(!result.hasHeader("ETag"));

        ObjectStorage::PartSwitch drop;
        drop.dropConnection = true;
        drop.times = 2; // Qt tries once more on a closed connection
        storage.setPartSwitch(uploadId, 5, drop);
        // With times at 1, Qt's second try would get through, the PUT would succeed and part 5
        // would be stored.
        result = put(manager, partUrl(5), "five", {});
        QCOMPARE(result.error, QNetworkReply::RemoteHostClosedError);
        QVERIFY(!storage.part(uploadId, 5));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included after the class, so the include has to
// stay below it.
KESTRUM_REGISTER_TEST(TestStandinStorage)
#include "tst_standin_storage.moc"

// Uploads into an S3 implementation instead of the stand-in's own storage:
// s3rver (npm), started by the test on a free port over a temporary folder,
// takes the transfers while the stand-in plays the service's side of S3.
// What S3 holds is read back through S3 itself: a single upload stores the
// file under the ETag S3 gave it; a multipart upload sends every part with
// the part size and completes with the ETag S3 gave each part, in order;
// an upload cancelled half-way is never completed in S3 and its multipart
// upload is aborted. Skipped (with the reason) where node or s3rver is
// missing; .ci/run installs both.

#include "core/container.h"
#include "harness/test_registry.h"
#include "upload/upload_state_error.h"
#include "upload_fixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kestrum;
using namespace kestrum::testing;
using namespace kestrum::upload;
using standin::Json;

namespace s3_storage_test {

const QString kBucket = QStringLiteral("kestrum");
const QString kS3CompletePath = QStringLiteral("/v3/documents/pre-signed-upload/complete");
const QString kS3AbortBatchPath = QStringLiteral("/v3/documents/pre-signed-upload/abort/batch");

// s3rver on a port of its choosing, storing in its own temporary folder;
// stopped with the test.
class S3Server {
public:
    ~S3Server()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Empty when it runs; otherwise why it cannot.
    QString start()
    {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            return QStringLiteral("node is not installed");
        const QString script = qEnvironmentVariable("KESTRUM_S3RVER_SCRIPT");
        if (script.isEmpty() || !QFileInfo::exists(script))
            return QStringLiteral("s3rver is not installed (the build installs it from tests/upload/s3rver)");
        if (!m_folder.isValid())
            return QStringLiteral("no temporary folder");
        m_process.setProgram(node);
        m_process.setArguments({script, QStringLiteral("--directory"), m_folder.path(), QStringLiteral("--address"),
                                QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QStringLiteral("0"),
                                QStringLiteral("--configure-bucket"), kBucket});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("s3rver did not start: ") + m_process.errorString();
        static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(500);
            said += m_process.readAll();
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(said));
            if (match.hasMatch()) {
                endpoint = QUrl(QStringLiteral("http://127.0.0.1:") + match.captured(1));
                return {};
            }
        }
        return QStringLiteral("s3rver did not listen: ") + QString::fromUtf8(said.left(400));
    }

    // A GET through S3: status, body and ETag header.
    struct Object {
        int status = 0;
        QByteArray bytes;
        QByteArray etag;
    };
    Object get(const QString &key) const
    {
        QNetworkAccessManager manager;
        QStringList segments{kBucket};
        for (const QString &segment : key.split(u'/'))
            segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
        QNetworkRequest request(QUrl(endpoint.toString() + u'/' + segments.join(u'/')));
        QNetworkReply *reply = manager.get(request);
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 30000)) {
            reply->abort();
            QTest::qFail("the storage did not answer in 30 s", __FILE__, __LINE__);
        }
        Object out{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                   reply->rawHeader("ETag")};
        delete reply;
        return out;
    }

    QUrl endpoint;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

QByteArray quotedMd5(const QByteArray &bytes)
{
    return '"' + UploadFixture::md5Of(bytes).toHex() + '"';
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

struct Run {
    QList<UploadFileResult> results;
    QString failure;
    bool ended = false;
    bool cancelAsked = false;
    std::optional<QCoro::Task<void>> cancelling;
};

// Uploads `path`; with `cancelHalfWay` every upload of the service is
// cancelled once half of the file has been sent.
QCoro::Task<void> uploadOne(UploadService &service, QString path, bool cancelHalfWay, Run *run)
{
    const auto onProgress = [&service, cancelHalfWay, run](const QString &, qint64 sent, qint64 total) {
        if (!cancelHalfWay || run->cancelAsked || sent * 2 < total)
            return;
        run->cancelAsked = true;
        // From the event loop, as a person's click would come.
        QTimer::singleShot(0, [&service, run] { run->cancelling.emplace(service.cancelAll({})); });
    };
    try {
        UploadGroup group{std::nullopt, {path}, {QStringLiteral("application/octet-stream")}};
        auto running = service.uploadGroups({group}, {}, onProgress);
        run->results = co_await std::move(running);
    } catch (...) {
        run->failure = failureText(std::current_exception());
    }
    run->ended = true;
}

class TestS3Storage : public QObject {
    Q_OBJECT

    std::unique_ptr<S3Server> m_s3;
    std::unique_ptr<UploadFixture> m_fixture;

    std::string keyOf(const QString &docId) { return m_fixture->uploadData()["documents"][docId.toStdString()].value("key", ""); }

private slots:
    void init()
    {
        m_s3 = std::make_unique<S3Server>();
        const QString why = m_s3->start();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        m_fixture = std::make_unique<UploadFixture>();
        m_fixture->uploadData()["s3"] = Json{{"endpoint", m_s3->endpoint.toString().toStdString()},
                                             {"bucket", kBucket.toStdString()}};
        m_fixture->setMultipart(8 * MiB, 5 * MiB);
    }
    void cleanup()
    {
        m_fixture.reset();
        m_s3.reset();
    }

    void singleUploadIsStoredUnderItsEtag()
    {
        const QString path = m_fixture->makeFile(QStringLiteral("plan notes.txt"), 300 * 1024, 7);
        auto service = m_fixture->service();
        Run run;
        waitForTask(uploadOne(*service, path, false, &run));
        QCOMPARE(run.failure, QString());
        QCOMPARE(run.results.size(), 1);
        QVERIFY2(run.results.first().success, qPrintable(run.results.first().error.value_or(QString())));
        const auto stored = m_s3->get(QString::fromStdString(keyOf(*run.results.first().docId)));
        QCOMPARE(stored.status, 200);
        QCOMPARE(stored.bytes, bytesOf(path));
        QCOMPARE(stored.etag, quotedMd5(bytesOf(path)));
    }

    // S3 answers each part with the MD5 of what it received: the ETags the
    // upload is completed with are those of the file's 5 MiB slices, in
    // order, so every part arrived whole and in its place.
    void multipartPartsAndEtagsAsS3SawThem()
    {
        const qint64 size = 23 * MiB + 12345;
        const QString path = m_fixture->makeFile(QStringLiteral("big.bin"), size, 9);
        auto service = m_fixture->service();
        Run run;
        waitForTask(uploadOne(*service, path, false, &run));
        QCOMPARE(run.failure, QString());
        QVERIFY2(run.results.value(0).success, qPrintable(run.results.value(0).error.value_or(QString())));

        const QByteArray bytes = bytesOf(path);
        const auto completes = m_fixture->standin->requests("POST", kS3CompletePath);
        QCOMPARE(completes.size(), 1);
        const Json parts = completes.first().json()["parts"];
        QCOMPARE(qint64(parts.size()), (size + 5 * MiB - 1) / (5 * MiB));
        for (size_t at = 0; at < parts.size(); ++at) {
            QCOMPARE(parts[at].value("partNumber", 0), int(at) + 1);
            const QByteArray slice = bytes.mid(qsizetype(at) * 5 * MiB, 5 * MiB);
            QCOMPARE(QByteArray::fromStdString(parts[at].value("etag", "")), quotedMd5(slice));
        }
        const auto stored = m_s3->get(QString::fromStdString(keyOf(*run.results.first().docId)));
        QCOMPARE(stored.status, 200);
        QCOMPARE(stored.bytes.size(), bytes.size());
        QVERIFY(stored.bytes == bytes);
    }

    // Cancelled half-way: nothing is completed, so S3 never holds the
    // object, and the service aborts the multipart upload in S3.
    void cancelledHalfWayIsNeverStored()
    {
        const QString path = m_fixture->makeFile(QStringLiteral("half.bin"), 40 * MiB, 11);
        auto service = m_fixture->service();
        Run run;
        waitForTask(uploadOne(*service, path, true, &run));
        QVERIFY(run.ended);
        QVERIFY(run.cancelling);
        waitForTask(std::move(*run.cancelling));
        QCOMPARE(run.results.size(), 1);
        QVERIFY(!run.results.first().success);
        QCOMPARE(m_fixture->requestCount("POST", kS3CompletePath), 0);
        QTRY_COMPARE(m_fixture->requestCount("POST", kS3AbortBatchPath), 1);
        const Json &documents = m_fixture->uploadData()["documents"];
        QCOMPARE(documents.size(), size_t(1));
        const Json &document = documents.begin().value();
        QCOMPARE(document.value("state", ""), std::string("aborted"));
        QVERIFY(document.contains("storageAbort"));
        const auto stored = m_s3->get(QString::fromStdString(document.value("key", "")));
        QCOMPARE(stored.status, 404);
    }
};

} // namespace s3_storage_test

using s3_storage_test::TestS3Storage;
KESTRUM_REGISTER_TEST(TestS3Storage)

#include "tst_s3_storage.moc"

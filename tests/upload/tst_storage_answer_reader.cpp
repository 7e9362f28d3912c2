/*
 * Checks how StorageAnswerReader turns raw HTTP bytes into a status, headers and a body, without a
 * socket. readAnswer() plays the connection: it feeds an answer in pieces, collects the body as it
 * goes, closes if asked and records the result in a Read. The accepted answers are read at several
 * piece sizes and must give the same result each time; the refused ones go to a reader directly.
 */
#include "harness/test_registry.h"
#include "upload/storage_answer_reader.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::upload;

namespace {

// The answer fed in pieces of `piece` bytes; the connection closes after
// it when `closes`.
struct Read {
    bool refused = false;
    bool done = false;
    // Stays 0 when the answer ends before its head is complete.
    int status = 0;
    QByteArray etag;
    QByteArray body;
};

// Stops feeding at the first refusal; the fields then hold what had been read by that point.
Read readAnswer(const QByteArray &answer, qsizetype piece, bool closes)
{
    StorageAnswerReader reader;
    Read read;
    for (qsizetype at = 0; at < answer.size() && !read.refused; at += piece) {
        // The last piece may be shorter: 12 bytes in pieces of 5 are fed as 5, 5 and 2.
        read.refused = !reader.feed(QByteArrayView(answer).sliced(at, std::min(piece, answer.size() - at)));
        // Taken after each piece and appended, so takeBody() has to hand out new bytes only, or
        // the body would repeat.
        read.body += reader.takeBody();
    }
    if (closes)
        reader.closeEnds();
    // Asked after the close, because a body without a stated length is complete only then.
    read.done = reader.done();
    if (reader.hasHead()) {
        read.status = reader.status();
        for (const auto &[name, value] : reader.headers()) {
            // Header names ignore case, and the rows below spell this one both ETag and Etag.
            if (name.compare("etag", Qt::CaseInsensitive) == 0)
                read.etag = value;
        }
    }
    return read;
}

} // namespace

class TestStorageAnswerReader : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("etag");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("empty body") << QByteArray("HTTP/1.1 200 OK\r\nETag: \"e1\"\r\nContent-Length: 0\r\n\r\n")
                                    << false << true << 200 << QByteArray("\"e1\"") << QByteArray();
        // The interim 100 answer is passed over, and the status reported is that of the answer
        // behind it.
        QTest::newRow("continue first")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok") << false << true
            << 200 << QByteArray() << QByteArray("ok");
        // The chunk extension x=y and the trailer must not leak into the body: chunks of 3 and 2
        // bytes give the five bytes abcde.
        QTest::newRow("chunked") << QByteArray("HTTP/1.1 403 Forbidden\r\nTransfer-Encoding: chunked\r\n\r\n"
                                               "3;x=y\r\nabc\r\n2\r\nde\r\n0\r\nX-Trailer: 1\r\n\r\n")
                                 << false << true << 403 << QByteArray() << QByteArray("abcde");
        QTest::newRow("until close, closed")
            << QByteArray("HTTP/1.0 500 Error\r\n\r\n<Error/>") << true << true << 500 << QByteArray()
            << QByteArray("<Error/>");
        // The same bytes as the row above without the close: status and body can already be read,
        // but the answer is not done.
        QTest::newRow("until close, open") << QByteArray("HTTP/1.0 500 Error\r\n\r\n<Error/>") << false << false
                                           << 500 << QByteArray() << QByteArray("<Error/>");
        // Nine bytes are announced and three arrive, so the close does not make this answer
        // complete.
        QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc") << true << false
                                   << 200 << QByteArray() << QByteArray("abc");
        // A 204 has no body, so it is done without a length or a close. Repeated headers are
        // joined with a comma, and lines may end in a bare line feed.
        QTest::newRow("no content, bare line ends")
            << QByteArray("HTTP/1.1 204 No Content\nEtag: a\nETag: b\n\n") << false << true << 204
            << QByteArray("a, b") << QByteArray();
    }

    // Cut anywhere, an answer reads the same.
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, closes);
        QFETCH(bool, done);
        QFETCH(int, status);
        QFETCH(QByteArray, etag);
        QFETCH(QByteArray, body);
        // Single bytes split each line end and chunk size, five bytes cut at shifting places, and
        // the last size feeds the answer whole.
        for (const qsizetype piece : {qsizetype(1), qsizetype(5), answer.size()}) {
            const Read read = readAnswer(answer, piece, closes);
            QVERIFY(!read.refused);
            QCOMPARE(read.done, done);
            QCOMPARE(read.status, status);
            QCOMPARE(read.etag, etag);
            QCOMPARE(read.body, body);
        }
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("not http") << QByteArray("SSH-2.0-OpenSSH\r\n");
        QTest::newRow("status not a number") << QByteArray("HTTP/1.1 2x0 OK\r\n\r\n");
        QTest::newRow("header without colon") << QByteArray("HTTP/1.1 200 OK\r\nbroken\r\n\r\n");
        QTest::newRow("chunk size not hex") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n");
        QByteArray manyHeaders("HTTP/1.1 200 OK\r\n");
        // 5000 lines of 74 bytes make 370,000 bytes of head without its closing blank line. Each
        // line is short, so the head as a whole needs a limit.
        for (int i = 0; i < 5000; ++i)
            manyHeaders += "X-Amz-Meta: " + QByteArray(60, 'a') + "\r\n";
        QTest::newRow("endless head") << manyHeaders;
        QByteArray manyContinues;
        // Each of these heads is complete and just 25 bytes long, so a limit that starts afresh
        // with each answer would not catch them.
        for (int i = 0; i < 20000; ++i)
            manyContinues += "HTTP/1.1 100 Continue\r\n\r\n";
        QTest::newRow("endless informational answers") << manyContinues;
        // No line end follows, so the reader must refuse while the line is still incomplete.
        QTest::newRow("endless line") << QByteArray("HTTP/1.1 200 OK\r\nX: ") + QByteArray(70 * 1024, 'a');
    }

    void refused()
    {
        QFETCH(QByteArray, answer);
        StorageAnswerReader reader;
        QVERIFY(!reader.feed(answer));
        QVERIFY(!reader.done());
        // A refusal is final: even a well-formed answer is not accepted by the same reader
        // afterwards.
        QVERIFY(!reader.feed("HTTP/1.1 200 OK\r\n\r\n"));
    }
};

KESTRUM_REGISTER_TEST(TestStorageAnswerReader)
#include "tst_storage_answer_reader.moc"

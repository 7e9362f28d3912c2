#include "core/utf8_line_reader.h"
#include "harness/test_registry.h"

#include <QTest>

using kestrum::core::Utf8LineReader;

namespace {

struct Outcome {
    QStringList lines;
    std::optional<QString> last;
};

Outcome readInPieces(const QByteArray &bytes, const QList<qsizetype> &cuts)
{
    Utf8LineReader reader;
    Outcome outcome;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        outcome.lines += reader.feed(QByteArrayView(bytes).sliced(from, cut - from));
        from = cut;
    }
    outcome.lines += reader.feed(QByteArrayView(bytes).sliced(from));
    outcome.last = reader.finish();
    return outcome;
}

QString describe(const QList<qsizetype> &cuts)
{
    QStringList parts;
    for (qsizetype cut : cuts)
        parts << QString::number(cut);
    return QStringLiteral("cut at [%1]").arg(parts.join(QLatin1Char(',')));
}

} // namespace

class TestUtf8LineReader : public QObject {
    Q_OBJECT

private slots:
    void anySplitGivesTheSameLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("last"); // empty: no unfinished line

        QTest::newRow("korean and emoji, LF")
            << QStringLiteral("data: {\"t\":\"안녕하세요\"}\n\ndata: 😀👍🏽 끝\n").toUtf8()
            << QStringList{QStringLiteral("data: {\"t\":\"안녕하세요\"}"), QString(),
                           QStringLiteral("data: 😀👍🏽 끝")}
            << QString();
        QTest::newRow("CRLF")
            << QStringLiteral("첫 줄\r\n둘째 😀\r\n\r\n").toUtf8()
            << QStringList{QStringLiteral("첫 줄"), QStringLiteral("둘째 😀"), QString()} << QString();
        QTest::newRow("lone CR")
            << QStringLiteral("가\r나\r\r다\n").toUtf8()
            << QStringList{QStringLiteral("가"), QStringLiteral("나"), QString(), QStringLiteral("다")}
            << QString();
        QTest::newRow("mixed ends and a trailing line")
            << QStringLiteral("x\r\n\ny\r\r\n🎉z").toUtf8()
            << QStringList{QStringLiteral("x"), QString(), QStringLiteral("y"), QString()}
            << QStringLiteral("🎉z");
        QTest::newRow("no line end at all")
            << QStringLiteral("끝😀").toUtf8() << QStringList{} << QStringLiteral("끝😀");
        QTest::newRow("CR last") << QByteArray("line\r") << QStringList{QStringLiteral("line")} << QString();
        QTest::newRow("empty lines only") << QByteArray("\n\r\n\r") << QStringList{QString(), QString(), QString()}
                                          << QString();
    }

    // Every way of cutting the bytes into one, two or three pieces gives the
    // same lines: inside a character, between CR and LF, at the edges.
    void anySplitGivesTheSameLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QString, last);
        const std::optional<QString> expectedLast = last.isEmpty() ? std::nullopt : std::optional(last);

        for (qsizetype first = 0; first <= bytes.size(); ++first) {
            for (qsizetype second = first; second <= bytes.size(); ++second) {
                const QList<qsizetype> cuts{first, second};
                const Outcome outcome = readInPieces(bytes, cuts);
                if (outcome.lines != lines || outcome.last != expectedLast) {
                    qWarning() << describe(cuts) << outcome.lines << outcome.last.value_or(QStringLiteral("<none>"));
                    QFAIL("lines differ");
                }
            }
        }
        // One byte at a time.
        QList<qsizetype> everyByte;
        for (qsizetype at = 1; at < bytes.size(); ++at)
            everyByte << at;
        const Outcome outcome = readInPieces(bytes, everyByte);
        QCOMPARE(outcome.lines, lines);
        QCOMPARE(outcome.last, expectedLast);
    }

    void linesComeAsSoonAsTheyEnd()
    {
        Utf8LineReader reader;
        QCOMPARE(reader.feed("data: a\r"), QStringList{QStringLiteral("data: a")});
        QVERIFY(!reader.hasPartialLine());
        // The LF completes the CRLF: no empty line.
        QCOMPARE(reader.feed("\ndata: b"), QStringList{});
        QVERIFY(reader.hasPartialLine());
        QCOMPARE(reader.feed("\n"), QStringList{QStringLiteral("data: b")});
    }

    void unfinishedCharacterAtTheEndIsReplaced()
    {
        Utf8LineReader reader;
        const QByteArray korean = QStringLiteral("한").toUtf8();
        QCOMPARE(reader.feed("ab" + korean.left(2)), QStringList{});
        QCOMPARE(reader.finish(), std::optional(QStringLiteral("ab") + QChar(0xFFFD)));
        // The reader starts over: nothing of the old stream is left.
        const QStringList lines = reader.feed(korean.mid(2) + "x\n");
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith(QLatin1Char('x')));
        QVERIFY(!lines.first().contains(QStringLiteral("한")));
        QCOMPARE(reader.finish(), std::nullopt);

        // The last of four bytes is missing.
        reader.feed(QStringLiteral("끝😀").toUtf8().chopped(1));
        QCOMPARE(reader.finish(), std::optional(QStringLiteral("끝") + QChar(0xFFFD)));
    }

    void resetForgetsHeldBytes()
    {
        Utf8LineReader reader;
        reader.feed("half a line\r");
        reader.feed(QStringLiteral("😀").toUtf8().left(3));
        reader.reset();
        QCOMPARE(reader.feed("\nnew\n"), (QStringList{QString(), QStringLiteral("new")}));
    }

    // A line longer than the limit ends the stream wherever the pieces are
    // cut: the lines before it come, nothing after it.
    void longLineEndsTheStream_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("at the limit") << QByteArray("12345678\nabc\n") << QStringList{"12345678", "abc"} << false;
        QTest::newRow("unfinished at the limit") << QByteArray("1\n12345678") << QStringList{"1", "12345678"}
                                                 << false;
        QTest::newRow("complete line over the limit")
            << QByteArray("ab\r\n123456789\nlater\n") << QStringList{"ab"} << true;
        QTest::newRow("unfinished line over the limit") << QByteArray("ab\n123456789") << QStringList{"ab"} << true;
        QTest::newRow("characters count, not bytes")
            << QStringLiteral("가나다라마바사아\n가나다라마바사아자\n").toUtf8() << QStringList{"가나다라마바사아"} << true;
    }

    void longLineEndsTheStream()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(bool, tooLong);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            Utf8LineReader reader(8);
            QStringList got = reader.feed(bytes.first(cut));
            got += reader.feed(bytes.sliced(cut));
            QCOMPARE(reader.lineTooLong(), tooLong);
            if (!tooLong) {
                if (const std::optional<QString> last = reader.finish())
                    got << *last;
            }
            QCOMPARE(got, lines);
        }
    }

    // Where the first malformed sequence begins, however the bytes are cut.
    void validatorFindsTheFirstBadSequence_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("good"); // -1: all of them
        QTest::newRow("ASCII") << QByteArray("data: x\n") << -1;
        QTest::newRow("replacement character is text") << QByteArray("a\xEF\xBF\xBD\n") << -1;
        QTest::newRow("byte-order mark is text") << QByteArray("\xEF\xBB\xBFx") << -1;
        QTest::newRow("largest character") << QByteArray("\xF4\x8F\xBF\xBF") << -1;
        QTest::newRow("lone continuation byte") << QByteArray("ab\x80") << 2;
        QTest::newRow("invalid lead byte") << QByteArray("ab\xFF") << 2;
        QTest::newRow("overlong two bytes") << QByteArray("a\xC0\xAF") << 1;
        QTest::newRow("overlong three bytes") << QByteArray("a\xE0\x80\xAF") << 1;
        QTest::newRow("surrogate") << QByteArray("a\xED\xA0\x80") << 1;
        QTest::newRow("above U+10FFFF") << QByteArray("a\xF4\x90\x80\x80") << 1;
        QTest::newRow("character cut short by a line end") << QByteArray("ab\xE2\x82\ncd") << 2;
    }

    void validatorFindsTheFirstBadSequence()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, good);
        const qsizetype expected = good < 0 ? bytes.size() : good;
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            kestrum::core::Utf8Validator validator;
            qsizetype passed = validator.check(bytes.first(cut));
            if (!validator.failed())
                passed += validator.check(bytes.sliced(cut));
            // Bytes of an unfinished character handed on before the cut are
            // held by the decoder, never shown: they do not count.
            QCOMPARE(validator.failed(), good >= 0);
            if (good >= 0)
                QVERIFY2(passed >= expected && passed <= expected + 3, qPrintable(QString::number(cut)));
            else
                QCOMPARE(passed, expected);
        }
    }

    void dataLinePayload_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("isData");
        QTest::addColumn<QString>("payload");
        QTest::newRow("with space") << QStringLiteral("data: {\"a\":1}") << true << QStringLiteral("{\"a\":1}");
        QTest::newRow("without space") << QStringLiteral("data:[DONE]") << true << QStringLiteral("[DONE]");
        QTest::newRow("only one space removed") << QStringLiteral("data:  x") << true << QStringLiteral(" x");
        QTest::newRow("empty payload") << QStringLiteral("data:") << true << QString();
        QTest::newRow("other field") << QStringLiteral("event: message") << false << QString();
        QTest::newRow("comment") << QStringLiteral(": keep-alive") << false << QString();
        QTest::newRow("no colon") << QStringLiteral("data") << false << QString();
        QTest::newRow("leading space") << QStringLiteral(" data: x") << false << QString();
    }

    void dataLinePayload()
    {
        QFETCH(QString, line);
        QFETCH(bool, isData);
        QFETCH(QString, payload);
        const auto result = kestrum::core::dataLinePayload(line);
        QCOMPARE(result.has_value(), isData);
        if (isData)
            QCOMPARE(*result, payload);
    }
};

KESTRUM_REGISTER_TEST(TestUtf8LineReader)
#include "tst_utf8_line_reader.moc"

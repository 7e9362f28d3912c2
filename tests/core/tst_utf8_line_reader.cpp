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

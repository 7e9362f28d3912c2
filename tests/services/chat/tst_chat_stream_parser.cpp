// The classic answer parser on its own: bytes in, events out, cut anywhere.

#include "harness/test_registry.h"
#include "services/apis/chat/chat_stream_parser.h"

#include <QTest>

using namespace kestrum;
using api::ChatStreamParser;

namespace {

// Adds up the steps of one whole answer, so that runs cut differently can be compared as a whole.
struct Parsed {
    QStringList events; // "type|content|timestamp" per event
    bool done = false;
    bool malformed = false;
};

// Feeds the pieces in order and then ends the answer. It goes on feeding after [DONE] or a bad
// byte on purpose: events that the parser wrongly gave after that point would show up in the list.
Parsed parse(const QList<QByteArray> &pieces, bool finish = true)
{
    Parsed parsed;
    ChatStreamParser parser;
    const auto take = [&](const ChatStreamParser::Step &step) {
        for (const models::StreamingResponse &event : step.events)
            parsed.events << event.type + QLatin1Char('|') + QString::fromStdString(event.content.dump())
                    + QLatin1Char('|') + event.timestamp;
        // Once set, the flags stay set, whatever a later step reports.
        parsed.done = parsed.done || step.done;
        parsed.malformed = parsed.malformed || step.malformed;
    };
    for (const QByteArray &piece : pieces)
        take(parser.feed(piece));
    if (finish)
        take(parser.finish());
    return parsed;
}

// The hardest cut: each character beyond ASCII and each CRLF is spread over several reads.
QList<QByteArray> everyByte(const QByteArray &bytes)
{
    QList<QByteArray> pieces;
    for (char byte : bytes)
        pieces.append(QByteArray(1, byte));
    return pieces;
}

// One answer with the three line ends mixed: CRLF, LF and a lone CR. It also has a comment line, a
// field other than data, blanks around a payload and an event after [DONE], none of which may add
// an event or disturb the others.
const QByteArray kAnswer = QByteArrayLiteral("data: {\"type\":\"content_chunk\",\"content\":\"안녕 😀\",\"timestamp\":\"t1\"}\r\n\r\n"
                                             ": keep-alive\n"
                                             "event: message\n"
                                             "data: {\"type\":\"status\",\"content\":{\"a\":[1,2]}}\r"
                                             "\r"
                                             "data:   {\"content\":\"끝\"}   \n\n"
                                             "data: [DONE]\n\n"
                                             "data: {\"type\":\"content_chunk\",\"content\":\"after\"}\n\n");

// A field that is left out reads as empty text, so the third event has neither type nor time
// stamp. The event after [DONE] is not listed because it must not come out.
const QStringList kAnswerEvents{
    QStringLiteral("content_chunk|\"안녕 😀\"|t1"),
    QStringLiteral("status|{\"a\":[1,2]}|"),
    QStringLiteral("|\"끝\"|"),
};

} // namespace

// Uses the parser directly, without network or environment. Each piece stands for one read, so
// cuts that a real connection produces by chance can be laid down exactly.
class TestChatStreamParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anyCutGivesTheSameEvents_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::newRow("whole") << QList<QByteArray>{kAnswer};
        QTest::newRow("byte by byte") << everyByte(kAnswer);
        // The emoji takes four bytes and a Korean letter three, so pieces of 2 or 3 bytes are
        // bound to cut inside a character. The last piece may be shorter, as mid() stops at the
        // end.
        for (int size : {2, 3, 5, 7, 11}) {
            QList<QByteArray> pieces;
            for (qsizetype at = 0; at < kAnswer.size(); at += size)
                pieces.append(kAnswer.mid(at, size));
            QTest::newRow(qPrintable(QStringLiteral("every %1 bytes").arg(size))) << pieces;
        }
    }

    void anyCutGivesTheSameEvents()
    {
        QFETCH(QList<QByteArray>, pieces);
        const Parsed parsed = parse(pieces);
        QCOMPARE(parsed.events, kAnswerEvents);
        QVERIFY(parsed.done);
        QVERIFY(!parsed.malformed);
    }

    void eventsWaitForTheirLineEnd()
    {
        ChatStreamParser parser;
        // A single line end completes an event; no blank line has to follow. The start of the
        // second line is held back.
        QVERIFY(parser.feed("data: {\"type\":\"a\"}\ndata: {\"ty").events.size() == 1);
        // The JSON is complete at this point, but the line is not, so nothing may come out yet.
        QVERIFY(parser.feed("pe\":\"b\"}").events.isEmpty());
        const ChatStreamParser::Step step = parser.feed("\n");
        QCOMPARE(step.events.size(), 1);
        QCOMPARE(step.events[0].type, QStringLiteral("b"));
    }

    // finish() stands in for the missing line end, so the second event is not lost. An end without
    // [DONE] leaves done false.
    void lastLineCompletedByTheEnd()
    {
        const Parsed parsed = parse({"data: {\"type\":\"a\"}\ndata: {\"type\":\"b\"}"});
        QCOMPARE(parsed.events, (QStringList{QStringLiteral("a|null|"), QStringLiteral("b|null|")}));
        QVERIFY(!parsed.done);
    }

    // Each row is valid UTF-8 that gives no event. The marker must match exactly, with its blank
    // and in lower case, and the payload must be an object whose type and time stamp, if given,
    // are texts.
    void droppedEvents_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not JSON") << QByteArray("data: {oops");
        QTest::newRow("a list") << QByteArray("data: [1]");
        QTest::newRow("a text") << QByteArray("data: \"x\"");
        QTest::newRow("numeric type") << QByteArray("data: {\"type\":3}");
        // The type alone would do, but one field of the wrong kind drops the event as a whole.
        QTest::newRow("numeric time stamp") << QByteArray("data: {\"type\":\"a\",\"timestamp\":1}");
        QTest::newRow("no blank after the colon") << QByteArray("data:{\"type\":\"a\"}");
        QTest::newRow("other field") << QByteArray("id: {\"type\":\"a\"}");
        QTest::newRow("indented marker") << QByteArray(" data: {\"type\":\"a\"}");
        QTest::newRow("marker in capitals") << QByteArray("DATA: {\"type\":\"a\"}");
        QTest::newRow("empty payload") << QByteArray("data: ");
        // Once overflowed the stack when the event was copied.
        QTest::newRow("nested 80,000 levels")
            << "data: {\"type\":\"content_chunk\",\"content\":" + QByteArray(80'000, '[') + QByteArray(80'000, ']') + '}';
    }

    void droppedEvents()
    {
        QFETCH(QByteArray, line);
        // The good event behind the line shows that only that line is dropped and the answer goes
        // on, unlike with malformed bytes.
        const Parsed parsed = parse({line + "\n", "data: {\"type\":\"next\"}\n"});
        QCOMPARE(parsed.events, QStringList{QStringLiteral("next|null|")});
    }

    // Bytes that are not UTF-8 end the answer, so the good line after the bad one must not appear
    // among the events.
    void malformedBytes_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QStringList>("events");
        const QByteArray good = "data: {\"type\":\"a\"}\n";
        QTest::newRow("invalid byte") << QList<QByteArray>{good, "data: {\"content\":\"\xff\"}\n", good}
                                      << QStringList{QStringLiteral("a|null|")};
        // ed 95 are the first two bytes of a three-byte character. That is no error while more may
        // come, so it can only be reported at the end.
        QTest::newRow("truncated character at the end") << QList<QByteArray>{good, "data: {\"content\":\"\xed\x95"}
                                                        << QStringList{QStringLiteral("a|null|")};
        // The line has no data marker, yet its bytes are checked all the same.
        QTest::newRow("lone continuation byte") << QList<QByteArray>{good, "\x80\n"} << QStringList{QStringLiteral("a|null|")};
        // Events completed before the bad byte in the same read still count.
        QTest::newRow("bad byte after good events in one read")
            << QList<QByteArray>{good + "data: {\"type\":\"b\"}\ndata: \xff\n" + good}
            << QStringList{QStringLiteral("a|null|"), QStringLiteral("b|null|")};
    }

    void malformedBytes()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QStringList, events);
        const Parsed parsed = parse(pieces);
        QVERIFY(parsed.malformed);
        QCOMPARE(parsed.events, events);
    }

    // The events completed before a bad byte arrive whatever the cut; a
    // replacement character sent as text is no bad byte.
    void eventsBeforeABadByteDoNotDependOnTheCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("events");
        // ef bf bd is the proper UTF-8 form of U+FFFD, the character decoders put in place of bad
        // bytes. Looking for it in decoded text would therefore fail this answer too early and
        // lose the event.
        QTest::newRow("replacement character line, then an event, then a bad byte")
            << QByteArray("\xEF\xBF\xBD\ndata: {}\n\xBA") << QStringList{QStringLiteral("|null|")};
        QTest::newRow("replacement character as the type, then a bad byte")
            << QByteArray("data: {\"type\":\"\xEF\xBF\xBD\"}\n\xFF") << QStringList{QString(QChar(0xFFFD)) + "|null|"};
        // The lone CR completes the event; the line feed then breaks off the character that ed 95
        // began.
        QTest::newRow("bad byte inside a character after an event")
            << QByteArray("data: {\"type\":\"a\"}\r\xED\x95\n") << QStringList{QStringLiteral("a|null|")};
        QTest::newRow("overlong form after an event")
            << QByteArray("data: {\"type\":\"a\"}\n\xC0\xAF\ndata: {\"type\":\"b\"}\n") << QStringList{QStringLiteral("a|null|")};
    }

    void eventsBeforeABadByteDoNotDependOnTheCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, events);
        // Tries each pair of cuts, equal ones and those at the ends included, so empty pieces are
        // fed too. The first row has 14 bytes, which makes 15 * 16 / 2 = 120 ways.
        for (qsizetype first = 0; first <= bytes.size(); ++first) {
            for (qsizetype second = first; second <= bytes.size(); ++second) {
                const Parsed parsed = parse({bytes.first(first), bytes.sliced(first, second - first), bytes.sliced(second)});
                QVERIFY2(parsed.malformed, qPrintable(QStringLiteral("cut at %1, %2").arg(first).arg(second)));
                QVERIFY2(parsed.events == events, qPrintable(QStringLiteral("cut at %1, %2: %3")
                                                                .arg(first).arg(second).arg(parsed.events.join(u';'))));
            }
        }
        // The loop makes three pieces at most; this adds the case where no two bytes arrive
        // together.
        const Parsed byteByByte = parse(everyByte(bytes));
        QVERIFY(byteByByte.malformed);
        QCOMPARE(byteByByte.events, events);
    }

    // A line that never ends cannot grow without bound: past the line limit
    // the answer fails, after the events before it.
    void endlessLineFailsTheAnswer()
    {
        const QByteArray good = "data: {\"type\":\"a\"}\n";
        ChatStreamParser parser;
        // Completes one event and leaves 6 bytes of an open line, to which the chunks below are
        // added.
        ChatStreamParser::Step step = parser.feed(good + "data: ");
        QCOMPARE(step.events.size(), 1);
        QVERIFY(!step.malformed);
        const QByteArray chunk(1024 * 1024, 'x');
        int pieces = 0;
        // The bound of 64 lets a parser without a limit fail the test instead of filling the
        // memory.
        while (!step.malformed && pieces < 64) {
            step = parser.feed(chunk);
            ++pieces;
            QVERIFY(step.events.isEmpty());
        }
        QVERIFY(step.malformed);
        // After 15 chunks the open line has 15 MiB and 6 bytes and is still accepted; the 16th
        // takes it to 16 MiB and 6 bytes, which is past the limit. A changed limit needs a new
        // count here.
        QCOMPARE(pieces, 16);
        // The failure is final: a good line is refused afterwards, and finish() must not turn the
        // held bytes into an event.
        QVERIFY(parser.feed(good).malformed);
        QVERIFY(parser.finish().events.isEmpty());
    }

    void characterSplitIsNotMalformed()
    {
        // These characters take three and four bytes, so most reads end with one unfinished. The
        // parser has to wait for the rest instead of calling it malformed.
        const QByteArray line = QStringLiteral("data: {\"content\":\"한😀\"}\n").toUtf8();
        const Parsed parsed = parse(everyByte(line));
        QVERIFY(!parsed.malformed);
        QCOMPARE(parsed.events, QStringList{QStringLiteral("|\"한😀\"|")});
    }
};

KESTRUM_REGISTER_TEST(TestChatStreamParser)
#include "tst_chat_stream_parser.moc"

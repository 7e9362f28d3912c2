// Reading an agent answer: one line into one event, and the bytes of a
// whole answer into its events however the network cuts them.

#include "harness/test_registry.h"
#include "services/chat_engine/agent_stream_reader.h"

#include <QTest>

using namespace kestrum;
using chat::AgentSseEvent;
using chat::AgentStreamReader;

namespace {

// "type|content" of an event, "-" for none; "__done__" for the end line.
QString describe(const std::optional<AgentSseEvent> &event)
{
    // Needed to tell a line that gives no event from an event without content, which shows as its
    // bare type.
    if (!event)
        return QStringLiteral("-");
    QString out = event->type;
    // Missing content and a JSON null stay apart: "text" for the first, "text|null" for the
    // second. Content is written as JSON, so texts keep their quotes in the expected values.
    if (event->content)
        out += u'|' + QString::fromUtf8(json::dump(*event->content));
    return out;
}

// The sum of all steps of one reading. The events keep their order across the pieces; done and
// malformed stay true once any step has set them.
struct Outcome {
    QStringList events;
    bool done = false;
    bool malformed = false;
};

// The cuts are offsets from the start of the bytes, in rising order and at most the size, since
// each piece runs from the previous cut to the next. A cut at 0 or at the size gives an empty
// piece, which the reader has to take too.
Outcome readInPieces(const QByteArray &bytes, const QList<qsizetype> &cuts)
{
    AgentStreamReader reader;
    Outcome outcome;
    const auto take = [&](const AgentStreamReader::Step &step) {
        for (const AgentSseEvent &event : step.events)
            outcome.events << describe(event);
        outcome.done = outcome.done || step.done;
        outcome.malformed = outcome.malformed || step.malformed;
    };
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        // The piece is a view into the caller's bytes, not a copy, so the reader sees exactly the
        // cut and nothing beyond it.
        take(reader.feed(QByteArrayView(bytes).sliced(from, cut - from)));
        from = cut;
    }
    take(reader.feed(QByteArrayView(bytes).sliced(from)));
    // finish() brings out what feed() has to hold back: a last line without a line end, or the
    // failure of a stream that stops inside a character. Its step counts like the others.
    take(reader.finish());
    return outcome;
}

} // namespace

class TestAgentStreamReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("event");
        QTest::newRow("blank after data:") << QStringLiteral(R"(data: {"type":"text","content":"a"})") << QStringLiteral(R"(text|"a")");
        QTest::newRow("no blank") << QStringLiteral(R"(data:{"type":"text","content":"a"})") << QStringLiteral(R"(text|"a")");
        // Blanks and tabs are allowed before the field name and around the value, but the name
        // itself must match in letter case, as the next row shows.
        QTest::newRow("blanks around") << QStringLiteral("  \tdata:  {\"type\":\"text\",\"content\":\"a\"}  ") << QStringLiteral(R"(text|"a")");
        QTest::newRow("other letter case") << QStringLiteral(R"(Data: {"type":"text"})") << QStringLiteral("-");
        QTest::newRow("done") << QStringLiteral("data: [DONE]") << QStringLiteral("__done__");
        QTest::newRow("done without blank") << QStringLiteral("data:[DONE]") << QStringLiteral("__done__");
        QTest::newRow("done in lower case") << QStringLiteral("data: [done]") << QStringLiteral("-");
        QTest::newRow("comment") << QStringLiteral(": keep-alive") << QStringLiteral("-");
        QTest::newRow("empty") << QString() << QStringLiteral("-");
        QTest::newRow("other field") << QStringLiteral("event: message") << QStringLiteral("-");
        // A missing type and a null type both become "unknown" and still give an event. A type of
        // another kind, such as 3, gives none.
        QTest::newRow("no type") << QStringLiteral(R"(data: {"content":1})") << QStringLiteral("unknown|1");
        QTest::newRow("null type") << QStringLiteral(R"(data: {"type":null})") << QStringLiteral("unknown");
        QTest::newRow("number type") << QStringLiteral(R"(data: {"type":3})") << QStringLiteral("-");
        QTest::newRow("array") << QStringLiteral(R"(data: [1,2])") << QStringLiteral("-");
        QTest::newRow("number") << QStringLiteral("data: 12") << QStringLiteral("-");
        QTest::newRow("broken json") << QStringLiteral(R"(data: {"type":"text")") << QStringLiteral("-");
        QTest::newRow("object content") << QStringLiteral(R"(data: {"type":"tool_calls","content":{"id":"t"}})")
                                        << QStringLiteral(R"(tool_calls|{"id":"t"})");
        QTest::newRow("korean") << QStringLiteral(R"(data: {"type":"text","content":"연차 🌴"})") << QStringLiteral(R"(text|"연차 🌴")");
        // The common shape of an event, two plain texts, and what is near it.
        QTest::newRow("content first") << QStringLiteral(R"(data: {"content":"a","type":"text"})") << QStringLiteral(R"(text|"a")");
        // Blank, tab, carriage return and line feed are the only white space JSON knows between
        // its parts. The form feed in the next row is therefore an error.
        QTest::newRow("blanks between the parts")
            << QStringLiteral("data: { \"type\" :\t\"text\" ,\r\"content\"\n: \"a b\" }") << QStringLiteral(R"(text|"a b")");
        QTest::newRow("form feed between the parts")
            << QStringLiteral("data: {\"type\":\"text\",\f\"content\":\"a\"}") << QStringLiteral("-");
        QTest::newRow("empty content") << QStringLiteral(R"(data: {"type":"text","content":""})") << QStringLiteral(R"(text|"")");
        QTest::newRow("other type") << QStringLiteral(R"(data: {"type":"mystery","content":"a"})") << QStringLiteral(R"(mystery|"a")");
        QTest::newRow("escapes")
            << QStringLiteral("data: {\"type\":\"text\",\"content\":\"0123456789abcdef\\\"q\\\\ \\u00e9\\n\"}")
            << QStringLiteral("text|\"0123456789abcdef\\\"q\\\\ é\\n\"");
        QTest::newRow("escaped type") << QStringLiteral("data: {\"type\":\"te\\u0078t\",\"content\":\"a\"}")
                                      << QStringLiteral(R"(text|"a")");
        // A raw tab inside a text is not valid JSON, although the same tab between the parts is.
        QTest::newRow("control character in a text")
            << QStringLiteral("data: {\"type\":\"text\",\"content\":\"0123456789\tb\"}") << QStringLiteral("-");
        // Of repeated members the last one counts, here and in the two rows after it: type becomes
        // "status", content becomes "b".
        QTest::newRow("type repeated") << QStringLiteral(R"(data: {"type":"text","type":"status"})") << QStringLiteral("status");
        QTest::newRow("content repeated") << QStringLiteral(R"(data: {"content":"a","content":"b"})") << QStringLiteral(R"(unknown|"b")");
        QTest::newRow("three members") << QStringLiteral(R"(data: {"type":"status","type":"text","content":"a"})")
                                       << QStringLiteral(R"(text|"a")");
        // A member under another key is ignored, so the event has a type but no content.
        QTest::newRow("other key") << QStringLiteral(R"(data: {"type":"text","value":"a"})") << QStringLiteral("text");
        QTest::newRow("content not a text") << QStringLiteral(R"(data: {"type":"text","content":null})") << QStringLiteral("text|null");
        QTest::newRow("trailing comma") << QStringLiteral(R"(data: {"type":"text","content":"a",})") << QStringLiteral("-");
        QTest::newRow("text after the object") << QStringLiteral(R"(data: {"type":"text","content":"a"} x)") << QStringLiteral("-");
        // The closing brace belongs to the text that never ends, so the object is not closed
        // either.
        QTest::newRow("unended text") << QStringLiteral("data: {\"type\":\"text\",\"content\":\"abcdefghijklmnop}") << QStringLiteral("-");
    }

    void parseLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, event);
        QCOMPARE(describe(AgentSseEvent::parse(line)), event);
    }

    // The texts of an event must be UTF-8, whatever their shape.
    void parseBytes_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("event");
        // The three bytes are the character 한. The blank after \x9c also ends the hex escape; a
        // digit directly behind it would be read as part of the escape.
        QTest::newRow("korean") << QByteArray("data: {\"type\":\"text\",\"content\":\"\xed\x95\x9c 12345678\"}")
                                << QStringLiteral(R"(text|"한 12345678")");
        // \xc0\xaf is a two-byte form of "/", which UTF-8 allows only as one byte.
        QTest::newRow("overlong") << QByteArray("data: {\"type\":\"text\",\"content\":\"abcdefgh\xc0\xaf\"}") << QStringLiteral("-");
        // The first two of the three bytes of 한, with the closing quote where the third should be.
        QTest::newRow("cut character") << QByteArray("data: {\"type\":\"text\",\"content\":\"\xed\x95\"}") << QStringLiteral("-");
        QTest::newRow("lone continuation in the type")
            << QByteArray("data: {\"type\":\"te\x80xt\",\"content\":\"a\"}") << QStringLiteral("-");
        // These bytes would be U+D800, half of a surrogate pair, which UTF-8 does not allow on its
        // own. Content comes first here, so the check must not depend on the order of the members.
        QTest::newRow("surrogate") << QByteArray("data: {\"content\":\"\xed\xa0\x80\",\"type\":\"text\"}") << QStringLiteral("-");
    }

    void parseBytes()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, event);
        QCOMPARE(describe(AgentSseEvent::parse(QByteArrayView(line))), event);
    }

    // Every cut of a stream with every kind of line end and multi-byte
    // characters gives the same events.
    void cutsAnywhere_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("done");
        // The second text is an e followed by the combining accent U+0301. It has to come through
        // as those two characters, not joined into é, even when the cut falls between them.
        const QStringList twoTexts{QStringLiteral(R"(text|"휴가 🌴")"), QString::fromUtf8("text|\"e\xcc\x81\"")};
        QTest::newRow("LF") << QByteArray("data: {\"type\":\"text\",\"content\":\"휴가 🌴\"}\n\n"
                                          "data: {\"type\":\"text\",\"content\":\"e\xcc\x81\"}\n\ndata: [DONE]\n\n")
                            << twoTexts << true;
        QTest::newRow("CRLF") << QByteArray("data: {\"type\":\"text\",\"content\":\"휴가 🌴\"}\r\n\r\n"
                                            "data: {\"type\":\"text\",\"content\":\"e\xcc\x81\"}\r\n\r\ndata: [DONE]\r\n")
                              << twoTexts << true;
        // A lone carriage return ends a line too. The end line has no line end after it, so its
        // event can come only when the stream finishes.
        QTest::newRow("CR") << QByteArray("data: {\"type\":\"text\",\"content\":\"휴가 🌴\"}\r\r"
                                          "data: {\"type\":\"text\",\"content\":\"e\xcc\x81\"}\rdata: [DONE]")
                            << twoTexts << true;
        // The comment line gives no event. The stream stops without [DONE]: its last line is still
        // read, but done stays false.
        QTest::newRow("last line without end") << QByteArray(": hi\ndata: {\"type\":\"text\",\"content\":\"휴가 🌴\"}\n"
                                                             "data: {\"type\":\"text\",\"content\":\"e\xcc\x81\"}")
                                               << twoTexts << false;
        // What follows the end line is dropped, so the only event is "__done__" itself.
        QTest::newRow("after the end line") << QByteArray("data: [DONE]\ndata: {\"type\":\"text\",\"content\":\"x\"}\n")
                                            << QStringList() << true;
    }

    void cutsAnywhere()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, events);
        QFETCH(bool, done);
        // The end line arrives as an event and sets done as well, so its "__done__" is added once,
        // after the texts.
        QStringList expected = events;
        if (done)
            expected << QStringLiteral("__done__");
        // The cut runs through both ends, so an empty first piece and an empty last piece are
        // covered. In between it falls inside each multi-byte character and between the two bytes
        // of a CRLF.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            const Outcome one = readInPieces(bytes, {cut});
            QCOMPARE(one.events, expected);
            QCOMPARE(one.done, done);
            QVERIFY(!one.malformed);
        }
        // Cuts from 1 to size - 1 feed the stream one byte at a time, so a character or line end
        // may be spread over more than two pieces.
        QList<qsizetype> everyByte;
        for (qsizetype at = 1; at < bytes.size(); ++at)
            everyByte << at;
        QCOMPARE(readInPieces(bytes, everyByte).events, expected);
    }

    // Bytes that are not UTF-8 fail the stream; the events before them come.
    void malformedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("events");
        // The one event is the line before the bad byte. The [DONE] behind it must not be read, or
        // done would be true.
        QTest::newRow("bad byte") << QByteArray("data: {\"type\":\"text\",\"content\":\"a\"}\ndata: \xff\ndata: [DONE]\n") << 1;
        QTest::newRow("overlong") << QByteArray("data: {\"type\":\"text\",\"content\":\"\xc0\xaf\"}\n") << 0;
        // The bad bytes have no line end after them, so the check cannot be limited to complete
        // lines.
        QTest::newRow("surrogate") << QByteArray("data: {\"type\":\"text\",\"content\":\"a\"}\n\xed\xa0\x80") << 1;
        // The first two bytes of a three-byte character. More could follow until the stream ends,
        // so only finish() can report this one.
        QTest::newRow("ends inside a character") << QByteArray("data: {\"type\":\"text\",\"content\":\"a\"}\n\xea\xb0") << 1;
    }

    void malformedBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, events);
        // The result must not depend on the cut here either: the same events come out whether the
        // bad bytes arrive together or in two pieces.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            const Outcome outcome = readInPieces(bytes, {cut});
            QVERIFY(outcome.malformed);
            QVERIFY(!outcome.done);
            QCOMPARE(outcome.events.size(), events);
        }
    }

    void overlongLineFails()
    {
        // With a limit of 64 the first line, 35 characters long, still gives its event. The 100
        // characters after it have no line end, and the reader fails at once instead of storing
        // them until one comes.
        AgentStreamReader reader(64);
        const AgentStreamReader::Step step = reader.feed("data: {\"type\":\"text\",\"content\":\"a\"}\n" + QByteArray(100, 'x'));
        QCOMPARE(step.events.size(), 1);
        QVERIFY(step.malformed);
        // The failure lasts: the line end and the valid end line that follow give no more events.
        QVERIFY(reader.feed("\ndata: [DONE]\n").events.isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestAgentStreamReader)
#include "tst_agent_stream_reader.moc"

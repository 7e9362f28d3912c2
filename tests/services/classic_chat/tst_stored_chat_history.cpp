// Stored classic conversations replayed into the chat screen's messages.

#include "harness/test_registry.h"
#include "services/classic_chat/stored_chat_history.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::classic_chat;

namespace {

// Feeds stored assistant answers, written as "data: " lines, to two readers:
// parseAssistantSseContent alone, and toUiMessages, which turns a list of server messages into
// chat messages. The two helpers build the input, one payload per line and one message per call.
// The table-driven tests get their rows from the function with the same name plus _data. The later
// tests look at what depends on several messages or fields together: where a conversation
// reference lands, the order by creation time, and the attachments of a user message.
QString events(std::initializer_list<const char *> payloads, const char *lineEnd = "\n")
{
    QString out;
    for (const char *payload : payloads)
        out += QStringLiteral("data: ") + QString::fromUtf8(payload) + QString::fromUtf8(lineEnd);
    return out;
}

// Content and creation time stay optional so that a test can tell a missing value from an empty
// one. Every other field keeps its default, and userAttachments() fills in sources and URLs
// itself.
ServerMessage message(models::ChatRole role, std::optional<QString> content, std::optional<QString> createdAt = {})
{
    ServerMessage m;
    m.role = role;
    m.content = std::move(content);
    m.createdAt = std::move(createdAt);
    return m;
}

} // namespace

class TestStoredChatHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("docs");
        // "Hel" and "lo" join without a separator. The "!" comes after [DONE] and must not reach
        // the text, although its line is well formed.
        QTest::newRow("halves of a word, then done, then ignored")
            << events({R"({"type":"content_chunk","content":"Hel"})", R"({"type":"content_chunk","content":"lo"})",
                       "[DONE]", R"({"type":"content_chunk","content":"!"})"})
            << "Hello" << false;
        // The carriage return before the line feed belongs to the line end, so the payload must
        // still parse with it there.
        QTest::newRow("CR-LF lines") << events({R"({"type":"content_chunk","content":"a"})"}, "\r\n") << "a" << false;
        // Chunk content counts only when it is a string. The object is passed over even though it
        // holds a "content" string of its own, and reading goes on to "y".
        QTest::newRow("object chunk skipped") << events({R"({"type":"content_chunk","content":{"content":"x"}})",
                                                         R"({"type":"content_chunk","content":"y"})"})
                                              << "y" << false;
        // The web search results hold an array and the two after them hold objects, so the
        // is_object() check in replay() fails if the array is taken as the documents.
        QTest::newRow("first document results win")
            << events({R"({"type":"web_search_results","content":[1]})", R"({"type":"doc_results","content":{"n":1}})",
                       R"({"type":"citation_results","content":{"n":2}})"})
            << "" << true;
        // The error text replaces "partial" instead of following it, and "more" after the error is
        // dropped. Documents that came before the error are kept.
        QTest::newRow("an error shows its message, docs stay")
            << events({R"({"type":"content_chunk","content":"partial"})", R"({"type":"doc_results","content":{}})",
                       R"({"type":"error","content":{"error":"credits.insufficient"}})",
                       R"({"type":"content_chunk","content":"more"})"})
            << "credits.insufficient" << true;
        QTest::newRow("an error without a message") << events({R"({"type":"error","content":{}})"})
                                                    << "Unknown error" << false;
        // Error content may also be a bare string, which is then the message itself.
        QTest::newRow("an error as plain text")
            << events({R"({"type":"content_chunk","content":"partial"})",
                       R"({"type":"error","content":"The model is overloaded, try again later."})"})
            << "The model is overloaded, try again later." << false;
        // A message of blanks counts as no message, so the user sees the fallback and not an empty
        // bubble.
        QTest::newRow("an error of blanks") << events({R"({"type":"error","content":"  "})"}) << "Unknown error" << false;
        // "{oops" is not JSON at all, while "[1,2]" is valid JSON but not an object. Neither may
        // stop the reading of the lines after it.
        QTest::newRow("malformed lines skipped") << events({"{oops", "[1,2]", R"({"type":"content_chunk","content":"k"})"})
                                                 << "k" << false;
    }
    void replay()
    {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        QFETCH(bool, docs);
        const ParsedSseContent parsed = parseAssistantSseContent(stored);
        QCOMPARE(parsed.text, text);
        // QCOMPARE leaves the test on a mismatch, so the dereference below is reached only when
        // docs holds a value.
        QCOMPARE(parsed.docs.has_value(), docs);
        if (docs)
            QVERIFY(parsed.docs->is_object());
    }

    void assistantMessages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("content");
        QTest::newRow("one line of plain text") << "Just text" << "Just text";
        // Content without event lines passes through whole, line feed included, and is not treated
        // as a stream with no chunks.
        QTest::newRow("two lines of plain text") << "Line one\nLine two" << "Line one\nLine two";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("events") << events({R"({"type":"content_chunk","content":"ok"})"}) << "ok";
        QTest::newRow("a failed answer is never empty")
            << events({R"({"type":"error","content":{"error":"Failed to get response. Please try again."}})"})
            << "Failed to get response. Please try again.";
    }
    void assistantMessages()
    {
        QFETCH(QString, stored);
        QFETCH(QString, content);
        const QList<ChatMessage> out = toUiMessages({message(models::ChatRole::assistant, stored)});
        // Must come before out[0]: a wrong count ends the test here instead of indexing an empty
        // list.
        QCOMPARE(out.size(), 1);
        QCOMPARE(out[0].content(), content);
        QVERIFY(!out[0].isUser());
    }

    void conversationReferenceGoesToTheUserMessage()
    {
        // The reference is stored with the answer but belongs to the question before it. Two
        // conversation_meta events are given, and c-9 is the one expected, not the later c-10 with
        // its empty title.
        const QString withMeta = events({R"({"type":"content_chunk","content":"a"})",
                                         R"({"type":"conversation_meta","content":{"source":"c-9","title":"Old"}})",
                                         R"({"type":"conversation_meta","content":{"source":"c-10","title":""}})"});
        const QList<ChatMessage> out =
            toUiMessages({message(models::ChatRole::user, QStringLiteral("q1"), QStringLiteral("2026-01-01T10:00:00Z")),
                          message(models::ChatRole::assistant, withMeta, QStringLiteral("2026-01-01T10:00:05Z")),
                          message(models::ChatRole::user, QStringLiteral("q2"), QStringLiteral("2026-01-01T10:01:00Z"))});
        QCOMPARE(out.size(), 3);
        QCOMPARE(out[0].referencedConversationId(), QStringLiteral("c-9"));
        QCOMPARE(out[0].referencedConversationTitle(), QStringLiteral("Old"));
        // Neither the answer that carried the events nor the question after it gets the reference.
        QVERIFY(!out[1].referencedConversationId());
        QVERIFY(!out[2].referencedConversationId());
    }

    void orderByCreation()
    {
        // The input order is later, undated, earlier. A message without a creation time sorts
        // ahead of the dated ones, which then follow from old to new.
        const QList<ChatMessage> out =
            toUiMessages({message(models::ChatRole::user, QStringLiteral("later"), QStringLiteral("2026-01-02T00:00:00Z")),
                          message(models::ChatRole::user, QStringLiteral("undated")),
                          message(models::ChatRole::user, QStringLiteral("earlier"), QStringLiteral("2026-01-01T00:00:00Z"))});
        QCOMPARE(out[0].content(), u"undated");
        QCOMPARE(out[1].content(), u"earlier");
        QCOMPARE(out[2].content(), u"later");
    }

    void userAttachments()
    {
        ServerMessage withFiles = message(models::ChatRole::user, QString());
        // The first source equals the key of the URL item below, and the second has no item. Both
        // must still become attachments.
        withFiles.sources = QStringList{QStringLiteral("org/u/report.pdf"), QStringLiteral("plain")};
        models::PresignedUrlItemResponse item;
        item.key = QStringLiteral("org/u/report.pdf");
        item.url = QStringLiteral("https://storage/signed");
        item.title = QStringLiteral("Q3 report");
        item.documentId = QStringLiteral("doc-7");
        withFiles.presignedUrls = QList{item};
        const ChatMessage out = toUiMessages({withFiles}).constFirst();
        QCOMPARE(out.content(), QString());
        QVERIFY(out.fileAttachments());
        const QList<QVariantMap> files = *out.fileAttachments();
        QCOMPARE(files.size(), 2);
        // The matched source takes its name from the item's title, not from the "report.pdf" in
        // its key.
        QCOMPARE(files[0][u"name"_qs], u"Q3 report"_qs);
        QCOMPARE(files[0][u"presignedUrl"_qs], u"https://storage/signed"_qs);
        QCOMPARE(files[0][u"documentId"_qs], u"doc-7"_qs);
        QCOMPARE(files[1][u"name"_qs], u"plain"_qs);
        // Without a URL item the name falls back to the source text, and the map has no valid
        // presignedUrl, which a reader can test with isValid().
        QVERIFY(!files[1][u"presignedUrl"_qs].isValid());

        // Missing content reads as an empty string, while missing sources leave the attachments
        // unset and not an empty list.
        const ChatMessage bare = toUiMessages({message(models::ChatRole::user, std::nullopt)}).constFirst();
        QCOMPARE(bare.content(), QString());
        QVERIFY(!bare.fileAttachments());
    }
};

KESTRUM_REGISTER_TEST(TestStoredChatHistory)
#include "tst_stored_chat_history.moc"

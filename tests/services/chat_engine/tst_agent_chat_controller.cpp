// The messages of an open agent chat: the controller's changes and who hears
// of them, and stored messages read into the message record.

#include "core/json_value.h"
#include "harness/test_registry.h"
#include "models/remote/agent_response/conversation_detail_response.h"
#include "services/chat_engine/agent_chat_controller.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::chat;
using json::Json;

namespace {

// Gives the message an id the test chooses, replacing the one the stub came with, so that a second
// call with the same id makes a duplicate.
AgentMessageModel stub(const QString &id)
{
    AgentMessageModel message = AgentMessageModel::assistantStub(QDateTime());
    message.id = id;
    return message;
}

// Compares optional metadata as text. An absent value gives none without quotes, which no JSON
// value dumps to, so it can't be mistaken for a held null. Text also checks the order of keys.
QString dumpOrNone(const std::optional<Json> &value)
{
    return value ? QString::fromUtf8(json::dump(*value)) : QStringLiteral("none");
}

} // namespace

// The slots share no fields; each builds the controller or record it needs. For the controller, a
// listener that only counts tells whether a call changed something, and reading the messages and
// state back tells what it changed. The stored message slots use no controller: they take JSON
// through the response model into the record.
class TestAgentChatController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changesNotify()
    {
        AgentChatController controller;
        int heard = 0;
        // The handle is kept because removeListener() needs it below.
        const int handle = controller.addListener([&] { ++heard; });
        controller.addMessage(stub(QStringLiteral("a")));
        controller.addMessage(stub(QStringLiteral("a"))); // held already
        QCOMPARE(controller.messages().size(), 1);
        QCOMPARE(heard, 1);

        // A change to an id that isn't held does nothing, adds no message and calls no listener,
        // so the count stays at 1.
        controller.updateMessage(QStringLiteral("nope"), MessageChange{QStringLiteral("x")});
        controller.appendMessageContent(QStringLiteral("nope"), QStringLiteral("x"));
        QCOMPARE(heard, 1);

        // The nullopt in the middle leaves the status alone. In the Json, the inner {"r"} becomes
        // a list of one and the empty braces become null, as the dump below shows.
        controller.updateMessage(QStringLiteral("a"), MessageChange{QStringLiteral("t"), std::nullopt, Json{{"reasoning", {"r"}}, {"canvas", {}}}});
        // Only the status is given here, so the text and metadata of the call before must survive.
        controller.updateMessage(QStringLiteral("a"), MessageChange{std::nullopt, MessageStatus::searching});
        // This reference is read only until the next change; after that the message is asked for
        // again by its id.
        const AgentMessageModel &message = *controller.message(QStringLiteral("a"));
        QCOMPARE(message.text, QStringLiteral("t"));
        QCOMPARE(message.status, MessageStatus::searching);
        QCOMPARE(dumpOrNone(message.metadata), QStringLiteral(R"({"reasoning":["r"],"canvas":null})"));
        // Metadata is replaced whole, not merged: reasoning and canvas are gone afterwards and
        // only the new key is left.
        controller.updateMessage(QStringLiteral("a"), MessageChange{std::nullopt, std::nullopt, Json{{"followUpQuestions", {"q"}}}});
        QCOMPARE(dumpOrNone(controller.message(QStringLiteral("a"))->metadata), QStringLiteral(R"({"followUpQuestions":["q"]})"));
        controller.appendMessageContent(QStringLiteral("a"), QStringLiteral("!"));
        QCOMPARE(controller.message(QStringLiteral("a"))->text, QStringLiteral("t!"));
        // One call for the message added, three for the updates and one for the appended text make
        // 5. The duplicate and the two unknown ids add nothing.
        QCOMPARE(heard, 5);

        controller.removeListener(handle);
        // A change made after the listener is gone must leave the count at 5.
        controller.setLoading(true);
        QCOMPARE(heard, 5);
    }

    // An older page goes before the held messages in its own order, once
    // per message, with one notification; a page of held messages changes
    // nothing and tells no one.
    void olderPageGoesFirst()
    {
        AgentChatController controller;
        controller.addMessage(stub(QStringLiteral("c")));
        controller.addMessage(stub(QStringLiteral("d")));
        // The text marks the held message, so that the check below would notice if prepending had
        // replaced or reset it.
        controller.updateMessage(QStringLiteral("d"), MessageChange{QStringLiteral("streamed")});
        int heard = 0;
        // Added only after the setup, so the count covers the prepending alone.
        controller.addListener([&] { ++heard; });
        // The page repeats a within itself and brings c, which is held. Both are skipped, so of
        // four messages two go in: a, b before c, d.
        controller.prependMessages({stub(QStringLiteral("a")), stub(QStringLiteral("b")), stub(QStringLiteral("a")),
                                    stub(QStringLiteral("c"))});
        QStringList ids;
        for (const AgentMessageModel &message : controller.messages())
            ids << message.id;
        QCOMPARE(ids, QStringList({"a", "b", "c", "d"}));
        QCOMPARE(controller.message(QStringLiteral("d"))->text, QStringLiteral("streamed"));
        QCOMPARE(heard, 1);
        controller.prependMessages({stub(QStringLiteral("b"))});
        QCOMPARE(controller.messages().size(), 4);
        QCOMPARE(heard, 1);
    }

    void stateAndCanvasTables()
    {
        AgentChatController controller;
        controller.setConversationId(QStringLiteral("c1"));
        controller.setStreaming(true);
        QCOMPARE(controller.state().agentConversationId, QStringLiteral("c1"));
        // An empty optional removes the id again; it doesn't mean leave it as it is.
        controller.setConversationId(std::nullopt);
        QCOMPARE(controller.state().agentConversationId, std::nullopt);

        // With the streaming flag still set from above, the new id gives clear() more than one
        // field to put back.
        controller.setConversationId(QStringLiteral("c2"));
        controller.addMessage(stub(QStringLiteral("a")));
        // The canvas id comes first and the id of the message that owns it second.
        controller.registerCanvasLocation(QStringLiteral("cv"), QStringLiteral("a"));
        controller.setActiveCanvasTarget(QStringLiteral("b"), QStringLiteral("a"));
        QCOMPARE(controller.getCanvasOwner(QStringLiteral("cv")), QStringLiteral("a"));
        QCOMPARE(controller.getActiveCanvasTarget(QStringLiteral("b")), QStringLiteral("a"));
        // Clearing drops the messages and the canvas owners and returns the whole state to its
        // defaults, the conversation id and streaming flag included.
        controller.clear();
        QVERIFY(controller.messages().isEmpty());
        QCOMPARE(controller.getCanvasOwner(QStringLiteral("cv")), std::nullopt);
        QCOMPARE(controller.state(), AgentChatState());
    }

    void storedMessages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<int>("attachments");
        QTest::addColumn<int>("citations");
        // Any role but user would be hard to show, so this row fixes the rule for one: system is
        // read as the assistant.
        QTest::newRow("other role") << QStringLiteral(R"({"id":"m1","role":"system","content":"x"})") << QStringLiteral("assistant")
                                    << QStringLiteral("none") << 0 << 0;
        // Lists without entries leave no metadata at all, rather than an object with empty lists
        // in it.
        QTest::newRow("empty lists") << QStringLiteral(R"({"id":"m1","role":"user","content":"x","metadata":{"toolCalls":[],"files":[]}})")
                                     << QStringLiteral("user") << QStringLiteral("none") << 0 << 0;
        // Reading also evens out the shape: the canvas gains an empty delta and finished as true,
        // a single reasoning string becomes a list of one, and each file gets its absent fields as
        // empty strings. The citation sources leave the metadata and are counted as citations.
        // Both files stay in the metadata, but only the one with a name and type becomes an
        // attachment, hence 1.
        QTest::newRow("everything")
            << QStringLiteral(R"({"id":"m2","role":"assistant","content":"답","metadata":{"canvas":{"id":"cv","title":"기획","kind":"text"},)"
                              R"("toolCalls":[{"id":"t","name":"search","status":"completed"}],"reasoning":"생각","followUpQuestions":["다음?"],)"
                              R"("files":[{"key":"k/a.pdf","name":"a.pdf","mime_type":"application/pdf"},{"key":"k/b","name":""}],)"
                              R"("citationSources":[{"doc_id":"d"}],"filenameResolution":{"status":"ambiguous"}}})")
            << QStringLiteral("assistant")
            << QStringLiteral(R"({"canvas":{"id":"cv","title":"기획","kind":"text","delta":"","finished":true},)"
                              R"("toolCalls":[{"id":"t","name":"search","status":"completed"}],"reasoning":["생각"],"followUpQuestions":["다음?"],)"
                              R"("files":[{"key":"k/a.pdf","name":"a.pdf","document_id":"","mime_type":"application/pdf","download_url":"","id":"",)"
                              R"("title":"","format":"","filename":"","type":"","storage_path":""},{"key":"k/b","name":"","document_id":"",)"
                              R"("mime_type":"","download_url":"","id":"","title":"","format":"","filename":"","type":"","storage_path":""}],)"
                              R"("filenameResolution":{"status":"ambiguous"}})")
            << 1 << 1;
    }

    void storedMessages()
    {
        QFETCH(QString, stored);
        QFETCH(QString, author);
        QFETCH(QString, metadata);
        QFETCH(int, attachments);
        QFETCH(int, citations);
        // The JSON goes through two steps, first into the response model and then into the message
        // record, so a row can fail in either of them.
        const AgentMessageModel message = AgentMessageModel::fromApiJson(models::AgentConversationMessage::fromJson(json::parse(stored)));
        QCOMPARE(message.authorId, author);
        // None of the rows stores a status; a message read from storage counts as complete.
        QCOMPARE(message.status, MessageStatus::complete);
        QCOMPARE(dumpOrNone(message.metadata), metadata);
        // A message without an attachment list counts as 0, so these rows don't tell an absent
        // list from an empty one.
        QCOMPARE(message.fileAttachments ? int(message.fileAttachments->size()) : 0, attachments);
        QCOMPARE(int(message.citations.size()), citations);
    }

    // An empty stored id isn't kept: the record gets one of 36 characters instead.
    void storedMessageWithoutId()
    {
        const AgentMessageModel message = AgentMessageModel::fromApiJson(models::AgentConversationMessage::fromJson(json::parse(QStringLiteral(R"({"id":"","role":"user","content":"q"})"))));
        QCOMPARE(message.id.size(), 36);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its .moc file has to be included below
// it.
KESTRUM_REGISTER_TEST(TestAgentChatController)
#include "tst_agent_chat_controller.moc"

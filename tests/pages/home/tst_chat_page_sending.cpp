// The chat content in a classic conversation, as the handheld chat page
// uses it, over real HTTP against the stand-in: what a prompt sends, the
// answer collected and then replayed word by word on the fake clock, what
// the finished answer keeps, and what a failure, a cancel, leaving the
// conversation or the content going away leave behind.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "models/local/text_stream.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_content_state.h"
#include "pages/home/chat/chat_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kSendingCompletion = QStringLiteral("/v1/chat/completion");
// The default conversation. leavingStopsTheAnswer opens conv-101 as the other one, so the two ids
// must stay different or nothing would be left there.
const QString kSendingClassic = QStringLiteral("conv-104");

// Builds one piece of answer text as a stream event. Pieces are joined with nothing between them,
// so a piece carries its own trailing space: "Sales rose " and "12% [1]." make "Sales rose 12%
// [1].".
Json sendingChunk(const char *text)
{
    return {{"type", "content_chunk"}, {"content", text}};
}

// The wired-up content a test drives. The order of the members matters: composer and state are
// built from the container in env, and state holds a pointer to composer, so they must be declared
// after what they use and be destroyed before it. state is a unique_ptr so that a test can end it
// early while env, and the messages in its container, live on.
struct SendingContent {
    ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
    composer::ComposerState composer{env.container()};
    std::unique_ptr<ChatContentState> state = std::make_unique<ChatContentState>(env.container());

    SendingContent()
    {
        composer.setCanUseAi(true);
        // send() on the state takes no text: the prompt, its files and its sources reach it
        // through this composer.
        state->setComposer(&composer);
        state->setSendsClassic(true);
    }
    Json &chat() { return env.standin().data()[QStringLiteral("chat")]; }
    // The provider belongs to the container and not to state, which is why messages() can still be
    // read after state.reset().
    ChatProvider &provider() { return env.container().get<ChatProvider>(); }
    // Shows the conversation as it is now. A test that compares before with after has to copy the
    // list, or its size, first.
    const QList<ChatMessage> &messages() { return provider().state().messages; }
    // Waits for the id as well as for isClassic(), because on a second open isClassic() may still
    // be true from the conversation being left.
    bool open(const QString &id = kSendingClassic)
    {
        state->open(id);
        return env.settle([&] { return state->isClassic() && provider().state().conversationId == id; });
    }
    // Returns whether the prompt was accepted, not whether it was answered: true comes back with
    // the turn still under way, false for blank text or while another turn runs.
    bool send(const QString &text)
    {
        composer.setText(text);
        return state->send();
    }
    // The answer collected: its replay has begun.
    bool replaying()
    {
        // Has to stop as soon as the replay begins: answerIsReplayedWordByWord counts its 59 ms
        // and 1 ms from the moment this returns. The isEmpty() test guards constLast(), which must
        // not be called on an empty list.
        return env.settle([&] { return !messages().isEmpty() && messages().constLast().isStreaming(); }, 1);
    }
    // Needs at least one completion request on record, so callers first wait for the turn to end.
    Json lastBody() { return env.standin().requests("POST", kSendingCompletion).constLast().json(); }
};

} // namespace

// Each test builds its own SendingContent, so messages, clock and scripted answers don't carry
// over from one test or data row to the next.
class TestChatPageSending : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the composer's prompt puts in the chat-completion request.
    void requestBodies_data()
    {
        // Picks the branch of requestBodies that prepares the composer. A new value needs a branch
        // there: an unmatched one raises no error and the prompt simply goes out with its text
        // alone.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected"); // the body's fields that matter, as JSON

        QTest::newRow("plain text") << ""
            << R"({"message":"Hello","agent":"assistant","sources":[],"keys_to_ask":[],"document_ids":[],"model":"claude-sonnet-4-5-20250929"})";
        QTest::newRow("a knowledge file") << "file"
            << R"({"keys_to_ask":["org/drive/plan.pdf"],"document_ids":[]})";
        QTest::newRow("knowledge as context") << "context"
            << R"({"keys_to_ask":[],"document_ids":["doc-7"]})";
        QTest::newRow("web search") << "web" << R"({"sources":["web_search"]})";
        QTest::newRow("connectors keep their names") << "gmail+slack" << R"({"sources":["gmail","slack"]})";
        // Both template rows expect the agent to change from assistant to creation. tool_selected
        // tells the two kinds apart, and the file row also expects the storage path of its file in
        // tool_config.
        QTest::newRow("automatic template") << "auto"
            << R"({"agent":"creation","tool_selected":"form_template","auto_template":true})";
        QTest::newRow("template file from knowledge") << "template file"
            << R"({"agent":"creation","tool_selected":"upload_your_own_template","tool_config":"org/drive/form.docx"})";
    }
    void requestBodies()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        SendingContent content;
        QVERIFY(content.open());
        if (setup == QLatin1String("file")) {
            // With false the file is one to ask about, and its storagePath goes into keys_to_ask.
            content.composer.addKnowledgeItems({QVariantMap{{"originalFilename", "plan.pdf"}, {"storagePath", "org/drive/plan.pdf"}}}, false);
        } else if (setup == QLatin1String("context")) {
            // With true the same kind of item becomes context: its documentId goes into
            // document_ids, and keys_to_ask stays empty although the item has a storagePath too.
            content.composer.addKnowledgeItems({QVariantMap{{"originalFilename", "Q3.pdf"}, {"storagePath", "org/drive/q3.pdf"},
                                                            {"documentId", "doc-7"}}}, true);
        } else if (setup == QLatin1String("web")) {
            // The composer's name for this source differs from the one sent: "web" goes out as
            // "web_search", while gmail and slack go out unchanged.
            content.composer.toggleSource(QStringLiteral("web"));
        } else if (setup == QLatin1String("gmail+slack")) {
            content.composer.toggleSource(QStringLiteral("gmail"));
            content.composer.toggleSource(QStringLiteral("slack"));
        } else if (setup == QLatin1String("auto")) {
            content.composer.setTemplate(QString(), true);
        } else if (setup == QLatin1String("template file")) {
            content.composer.setTemplateFromKnowledge({{"originalFilename", "form.docx"}, {"storagePath", "org/drive/form.docx"}});
        }
        // The spaces are deliberate: the plain row expects the message "Hello", so the text must
        // be trimmed on its way out.
        QVERIFY(content.send(QStringLiteral("  Hello ")));
        QVERIFY(content.env.settle([&] { return !content.state->isBusy(); }));
        const Json body = content.lastBody();
        QCOMPARE(body.value("conversation_id", ""), kSendingClassic.toStdString());
        const Json wanted = Json::parse(expected.toStdString());
        // Checks just the fields a row names, so other fields in the body pass unnoticed. Arrays
        // compare in order: gmail must come before slack, as they were toggled.
        for (const auto &[key, value] : wanted.items())
            QVERIFY2(body.contains(key) && body[key] == value, (key + ": " + body.dump()).c_str());
        if (setup == QLatin1String("file")) {
            // The prompt keeps its file as a record.
            const QVariantMap record = content.messages().at(content.messages().size() - 2).fileAttachments()->constFirst();
            QCOMPARE(record.value("path").toString(), QStringLiteral("org/drive/plan.pdf"));
            QCOMPARE(record.value("sourceType").toString(), QStringLiteral("drive"));
            // value() gives a null QVariant for a missing key as well, so contains() is what
            // proves that the record has the key with a null in it.
            QVERIFY(record.contains("documentId") && record.value("documentId").isNull());
        }
    }

    // Nothing to send, or a turn under way: no request.
    void refusedSends()
    {
        SendingContent content;
        QVERIFY(content.open());
        QVERIFY(!content.send(QStringLiteral("   ")));
        QVERIFY(content.send(QStringLiteral("First")));
        // Sent with no event processing in between, so the first turn is certain to be unfinished.
        QVERIFY(!content.send(QStringLiteral("Second")));
        QVERIFY(content.env.settle([&] { return !content.state->isBusy(); }));
        // Counted after the turn has ended, so a refused prompt that was merely held back and sent
        // later would show up here.
        QCOMPARE(content.env.count("POST", kSendingCompletion), 1);
    }

    // Loading steps show in the thinking message; the whole answer then
    // comes back one word every 60 ms, and the finished message keeps the
    // answer's sources, citations and follow-up questions.
    void answerIsReplayedWordByWord()
    {
        SendingContent content;
        QVERIFY(content.open());
        const qsizetype before = content.messages().size();
        content.chat()["answer"] = Json::array({
            {{"type", "loading_step"}, {"content", {{"message", "Searching the knowledge base"}}}},
            {{"type", "web_search_results"},
             {"content", {{"web_search_sources", Json::array({{{"url", "https://example.com/q3"}, {"title", "Q3 notes"}, {"source", "web"}}})}}}},
            sendingChunk("Sales rose "), sendingChunk("12% [1]."),
            {{"type", "citation_results"}, {"content", {{"sources", Json::array({{{"doc_id", "doc-7"}}})}}}},
            {{"type", "follow_up_questions"}, {"content", {{"questions", Json::array({"By region?", "And Q4?"})}}}},
        });
        // Spreads the answer out, so that the loading step can be seen in the thinking message
        // before the whole answer is in.
        content.chat()["streamOptions"] = Json{{"delayMs", 40}};
        QVERIFY(content.send(QStringLiteral("How did Q3 go?")));
        // send() adds both messages before it returns: the prompt, and the thinking message that
        // the answer will take over.
        QCOMPARE(content.messages().size(), before + 2);
        QVERIFY(content.messages().constLast().isThinking());
        QVERIFY(content.env.settle([&] { return content.messages().constLast().content() == "Searching the knowledge base"; }, 1));
        QVERIFY(content.messages().constLast().isThinking());
        // The two flags split a turn: isLoading() while the answer is collected, isStreaming()
        // once it is replayed. isBusy() holds through both.
        QVERIFY(content.state->isLoading());
        QVERIFY(!content.state->isStreaming());

        QVERIFY(content.replaying());
        QVERIFY(content.state->isStreaming());
        // Keeps a share of the stream, because the finished message no longer streams and the test
        // still asks the stream whether it was closed.
        const std::shared_ptr<TextStream> stream = content.messages().constLast().contentStream();
        QVERIFY(stream);
        // content() holds the whole answer from the start of the replay; what has been shown so
        // far is in the stream's received().
        QCOMPARE(content.messages().constLast().content(), QStringLiteral("Sales rose 12% [1]."));
        QCOMPARE(stream->received(), QStringLiteral("Sales "));
        // The first word is there at 0 ms, "rose " follows at 60, "12% " at 120, and "[1]." at
        // 180, which closes the stream. Stopping at 59 and then adding 1 pins the interval to
        // exactly 60 ms.
        content.env.clock().advance(59);
        QCOMPARE(stream->received(), QStringLiteral("Sales "));
        content.env.clock().advance(1);
        QCOMPARE(stream->received(), QStringLiteral("Sales rose "));
        content.env.clock().advance(60);
        QCOMPARE(stream->received(), QStringLiteral("Sales rose 12% "));
        QVERIFY(content.state->isBusy());
        content.env.clock().advance(60);
        QVERIFY(stream->isClosed());

        const ChatMessage answer = content.messages().constLast();
        QVERIFY(!answer.isStreaming());
        QCOMPARE(answer.content(), QStringLiteral("Sales rose 12% [1]."));
        // The web result ends up as a plain address in sources(), whereas the cited document is
        // reached through dataDocs().
        QCOMPARE(answer.sources(), QStringList{"https://example.com/q3"});
        QVERIFY(answer.dataDocs()->contains("sources"));
        QCOMPARE(answer.followUpQuestions(), (QStringList{"By region?", "And Q4?"}));
        QVERIFY(!content.state->isBusy());
        QVERIFY(!content.state->isStreaming());
    }

    // A follow-up question goes on the classic path with the files of the
    // last prompt.
    void followUpSendsThePromptsFiles()
    {
        SendingContent content;
        QVERIFY(content.open());
        content.composer.addKnowledgeItems({QVariantMap{{"originalFilename", "plan.pdf"}, {"storagePath", "org/drive/plan.pdf"}}}, false);
        QVERIFY(content.send(QStringLiteral("Summarise")));
        QVERIFY(content.env.settle([&] { return !content.state->isBusy(); }));
        // The question doesn't pass through the composer's text and the test attaches nothing
        // again, so the key in the second body can only stem from the first turn.
        content.state->askFollowUp(QStringLiteral("By region?"));
        QVERIFY(content.env.settle([&] { return !content.state->isBusy(); }));
        const Json body = content.lastBody();
        QCOMPARE(body["message"], Json("By region?"));
        QCOMPARE(body["keys_to_ask"], Json::array({"org/drive/plan.pdf"}));
        QCOMPARE(content.env.count("POST", kSendingCompletion), 2);
    }

    // A lost connection, or any refusal, turns the thinking message into
    // an error; want of credits raises the banner and leaves no answer.
    void failedAnswers_data()
    {
        // "drop" cuts the connection; any other value is sent as the text of an error event in the
        // stream.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("credits");
        QTest::newRow("connection lost") << "drop" << false;
        QTest::newRow("credits used up") << "credits.insufficient" << true;
        QTest::newRow("refused") << "Model overloaded" << false;
    }
    void failedAnswers()
    {
        QFETCH(QString, failure);
        QFETCH(bool, credits);
        SendingContent content;
        QVERIFY(content.open());
        if (failure == QLatin1String("drop")) {
            content.chat()["answer"] = Json::array({sendingChunk("one "), sendingChunk("two "), sendingChunk("three")});
            content.chat()["streamOptions"] = Json{{"dropAfter", 1}};
        } else {
            // Some text arrives before the error, so the checks below also prove that "partial "
            // is not kept as an answer.
            content.chat()["answer"] = Json::array({sendingChunk("partial "), {{"type", "error"}, {"content", {{"error", failure.toStdString()}}}}});
        }
        QVERIFY(content.send(QStringLiteral("Hello")));
        QVERIFY(content.env.settle([&] { return !content.state->isBusy(); }));
        const ChatMessage last = content.messages().constLast();
        QVERIFY(!last.isThinking());
        QVERIFY(!last.isStreaming());
        // In the credits row the last message is not the prompt, whose content would be "Hello",
        // but one with empty content.
        QCOMPARE(content.state->creditsInsufficient(), credits);
        if (credits)
            QVERIFY(last.content().isEmpty());
        else
            QVERIFY2(last.content().startsWith(QStringLiteral("Error: ")), qPrintable(last.content()));
        // The next prompt goes again.
        content.chat()["streamOptions"] = Json::object();
        // Only acceptance is checked: the failed turn must not leave the state busy. The test ends
        // with this turn still under way.
        QVERIFY(content.send(QStringLiteral("Again")));
    }

    // Cancelling takes the answer's message away and keeps the prompt,
    // while it is prepared and while it is replayed.
    void cancelKeepsThePrompt_data()
    {
        QTest::addColumn<bool>("duringReplay");
        QTest::newRow("while it is prepared") << false;
        QTest::newRow("while it is replayed") << true;
    }
    void cancelKeepsThePrompt()
    {
        QFETCH(bool, duringReplay);
        SendingContent content;
        QVERIFY(content.open());
        const qsizetype before = content.messages().size();
        // Slows the answer down, so that it cannot be complete by the time of the cancel in the
        // first row.
        content.chat()["streamOptions"] = Json{{"delayMs", 200}};
        QVERIFY(content.send(QStringLiteral("Hello")));
        if (duringReplay)
            QVERIFY(content.replaying());
        content.state->cancel();
        QVERIFY(!content.state->isBusy());
        // send() added two messages and cancel() took one back, at once and without any settling.
        QCOMPARE(content.messages().size(), before + 1);
        QCOMPARE(content.messages().constLast().content(), QStringLiteral("Hello"));
        // Leftovers could come by two routes: replay ticks need the fake clock to move, replies
        // over HTTP need real time in the event loop. Hence both the advance and the wait.
        content.env.clock().advance(5000);
        QTest::qWait(50);
        QCOMPARE(content.messages().size(), before + 1);
    }

    // Leaving the conversation, or the content going away, stops the
    // answer: nothing of it lands in the conversation shown next.
    void leavingStopsTheAnswer_data()
    {
        QTest::addColumn<bool>("duringReplay");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("another conversation, answer on its way") << false << false;
        QTest::newRow("another conversation, answer replayed") << true << false;
        QTest::newRow("content gone, answer on its way") << false << true;
        QTest::newRow("content gone, answer replayed") << true << true;
    }
    void leavingStopsTheAnswer()
    {
        QFETCH(bool, duringReplay);
        QFETCH(bool, destroy);
        SendingContent content;
        QVERIFY(content.open());
        content.chat()["streamOptions"] = Json{{"delayMs", 100}};
        QVERIFY(content.send(QStringLiteral("Hello")));
        if (duringReplay)
            QVERIFY(content.replaying());
        if (destroy) {
            // A copy, taken while the turn is still under way, to compare with after the content
            // is gone.
            const QList<ChatMessage> held = content.messages();
            content.state.reset();
            content.env.clock().advance(5000);
            QTest::qWait(100);
            QCOMPARE(content.messages().size(), held.size());
            // Destroying the content must leave the unfinished message equal to what it was:
            // neither completed nor replaced.
            QVERIFY(content.messages().constLast() == held.constLast());
            return;
        }
        QVERIFY(content.open(QStringLiteral("conv-101")));
        const QList<ChatMessage> shown = content.messages();
        QVERIFY(!content.state->isBusy());
        content.env.clock().advance(5000);
        QTest::qWait(100);
        QCOMPARE(content.messages().size(), shown.size());
        // The size alone would miss a message that was overwritten in place, so each one is
        // checked for traces of a running turn.
        for (const ChatMessage &message : content.messages())
            QVERIFY(!message.isThinking() && !message.isStreaming());
    }

    // A cited file without an address of its own gets a signed one; the
    // same file twice is refused with a toast.
    void citedFileTakesASignedAddress()
    {
        SendingContent content;
        QVERIFY(content.open());
        // Has a storage path but no address, so the url checked below must have been obtained on
        // the way.
        const QVariantMap source{{"doc_id", "doc-9"}, {"file_name", "Budget.xlsx"}, {"storage_path", "org/drive/budget.xlsx"},
                                 {"source_type", "upload"}};
        content.state->addSourceToChat(source);
        // The attachment appears only after a wait, since its address has to be fetched first.
        QVERIFY(content.env.settle([&] { return content.composer.attachments().size() == 1; }));
        const composer::ComposerAttachment file = content.composer.attachments().constFirst();
        QCOMPARE(file.path, QStringLiteral("org/drive/budget.xlsx"));
        QVERIFY2(file.url.startsWith(QStringLiteral("http")), qPrintable(file.url));
        QCOMPARE(file.name, QStringLiteral("Budget.xlsx"));
        const int toasts = content.env.container().get<ToastHelper>().count();
        content.state->addSourceToChat(source);
        // Checked straight after the call, with no settling: the duplicate is refused on the spot.
        QCOMPARE(content.env.container().get<ToastHelper>().count(), toasts + 1);
        QCOMPARE(content.composer.attachments().size(), 1);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc include that follows must stay, or its
// meta-object code would be missing from the build.
KESTRUM_REGISTER_TEST(TestChatPageSending)
#include "tst_chat_page_sending.moc"

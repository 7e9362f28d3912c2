// The classic chat consumer over real HTTP against the stand-in: what the
// events of an answer fold into, failures, a second request, cancelling.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "services/apis/common_error_response.h"
#include "services/classic_chat/custom_ai_provider.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using classic_chat::CustomAiProvider;
using standin::Json;

namespace {

// Holds what one request gave its listener, so that tests can check it after the stream has ended.
// The pieces received before a failure stay in the list beside the error text. The collect
// function fills it from the provider's generator, and the send helper of the test class waits for
// that to finish. An error left unset means the stream ended normally, which includes being
// cancelled.
struct Outcome {
    QStringList pieces;
    std::optional<QString> error;
};

// The stream and the callback are taken by value, so the coroutine frame owns them across its
// suspensions. Only CommonErrorResponse is turned into an outcome; other exceptions leave through
// the task.
QCoro::Task<Outcome> collect(QCoro::AsyncGenerator<QString> stream, std::function<void(const QString &)> onPiece = {})
{
    Outcome outcome;
    try {
        QCORO_FOREACH(const QString &piece, stream) {
            // Recorded before the callback runs, so a callback that cancels the stream still
            // leaves its piece in the outcome.
            outcome.pieces << piece;
            if (onPiece)
                onPiece(piece);
        }
    } catch (const api::CommonErrorResponse &error) {
        outcome.error = error.messageText();
    }
    co_return outcome;
}

Json chunk(const char *text)
{
    return {{"type", "content_chunk"}, {"content", text}};
}

} // namespace

// Sends requests through a real ChatApi to a local server whose answers each test can rewrite.
// Environment, API and provider are rebuilt for every test, so changed answers and accumulated
// results do not carry over.
class TestCustomAiProvider : public QObject {
    Q_OBJECT

    std::unique_ptr<ApiTestEnv> m_env;
    std::unique_ptr<api::ChatApi> m_api;
    std::unique_ptr<CustomAiProvider> m_provider;

    // Returns a reference into the server's own data: writing "answer" through it changes what the
    // next request receives.
    Json &chatData() { return m_env->standin().data()[QStringLiteral("chat")]; }

    Outcome send(CustomAiProvider::Request request = {}, std::function<void(const QString &)> onPiece = {})
    {
        // Tests that do not care about the message can pass an empty request. It is a by-value
        // parameter, so filling it in leaves the caller's object alone, and it lives until the
        // wait is over.
        if (request.message.isEmpty())
            request.message = QStringLiteral("요약해 줘");
        return waitForTask(collect(m_provider->sendMessageStream(request), std::move(onPiece)));
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        m_api = std::make_unique<api::ChatApi>(m_env->container());
        m_provider = std::make_unique<CustomAiProvider>(*m_api, QStringLiteral("conv-101"), kLabsWorkspace);
    }
    void cleanup()
    {
        // The reverse of init: the provider was built on the API and the API on the environment's
        // container, so each goes before what it was built on.
        m_provider.reset();
        m_api.reset();
        m_env.reset();
    }

    void foldsTheFixtureAnswer()
    {
        QStringList titles;
        m_provider->onConversationTitle = [&](const QString &title) { titles << title; };
        CustomAiProvider::Request request;
        request.sources = {QStringLiteral("web_search")};
        request.toolSelected = ToolSelected::formTemplate;
        request.toolConfig = Json("report");
        request.documentIds = {QStringLiteral("doc-7")};
        const Outcome outcome = send(request);
        QVERIFY(!outcome.error);
        // The blank at the end belongs to the answer; pieces are passed on untrimmed.
        QCOMPARE(outcome.pieces.join(QString()), QString::fromUtf8("안녕하세요! 3분기 매출은 전년 대비 12% 증가했습니다 📈. "));
        QCOMPARE(m_provider->accumulatedSources().size(), 2);
        QCOMPARE(m_provider->accumulatedSources()[1].title, QString::fromUtf8("국내 시장 동향"));
        QVERIFY(m_provider->citationResults());
        QVERIFY(m_provider->conversationMeta());
        QCOMPARE(titles, QStringList{QString::fromUtf8("3분기 매출 요약")});
        // The callbacks end with the request.
        QVERIFY(!m_provider->onConversationTitle);

        // The other half of the test: how the request fields and the provider's constructor
        // arguments were sent. The workspace travels as a header, not in the body.
        const Json body = m_env->last().json();
        QCOMPARE(body["conversation_id"], Json("conv-101"));
        QCOMPARE(body["model"], Json("claude-sonnet-4-5-20250929"));
        QCOMPARE(body["tool_selected"], Json("form_template"));
        QCOMPARE(body["tool_config"], Json("report"));
        QCOMPARE(body["document_ids"], Json::array({"doc-7"}));
        QCOMPARE(QString::fromUtf8(m_env->last().header("x-org-id")), kLabsWorkspace);
    }

    void eventRules()
    {
        // Odd events must be skipped without ending the answer, which the last chunk proves by
        // arriving. An empty chunk is dropped but one of blanks is kept. Follow-up questions lose
        // duplicates and stop at three: a, b, a and then c, d give a, b, c. Titles come as text or
        // as an object, are trimmed, and count only if something is left. Later doc_results
        // replace earlier ones, while web sources add up over events. An error event without an
        // object as content does not fail the answer.
        chatData()["answer"] = Json::array({
            chunk(""),
            chunk("  "),
            {{"type", "follow_up_questions"}, {"content", {{"questions", {"a", "b", "a"}}}}},
            {{"type", "follow_up_questions"}, {"content", {{"questions", {"c", "d"}}}}},
            {{"type", "follow_up_questions"}, {"content", {{"questions", "not a list"}}}},
            {{"type", "conversation_title"}, {"content", "   "}},
            {{"type", "conversation_title"}, {"content", {{"conversation_title", " T "}}}},
            {{"type", "loading_step"}, {"content", {{"step", 1}, {"message", ""}}}},
            {{"type", "loading_step"}, {"content", {{"step", 2}, {"message", "Reading files"}}}},
            {{"type", "error"}, {"content", "not an object"}},
            {{"type", "doc_results"}, {"content", {{"n", 1}}}},
            {{"type", "doc_results"}, {"content", {{"n", 2}}}},
            {{"type", "web_search_results"}, {"content", {{"web_search_sources", {{{"url", "https://a"}}}}}}},
            {{"type", "web_search_results"}, {"content", {{"web_search_sources", "broken"}}}},
            {{"type", "web_search_results"}, {"content", {{"web_search_sources", {{{"url", "https://b"}}}}}}},
            {{"type", "something_new"}, {"content", nullptr}},
            chunk("end"),
        });
        QStringList titles;
        QStringList steps;
        m_provider->onConversationTitle = [&](const QString &t) { titles << t; };
        m_provider->onLoadingStep = [&](const QString &s) { steps << s; };
        const Outcome outcome = send();
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.pieces, (QStringList{"  ", "end"}));
        QCOMPARE(m_provider->accumulatedFollowUpQuestions(), (QStringList{"a", "b", "c"}));
        QCOMPARE(titles, QStringList{"T"});
        QCOMPARE(steps, QStringList{"Reading files"});
        QCOMPARE((*m_provider->docResults())["n"], Json(2));
        QCOMPARE(m_provider->accumulatedSources().size(), 2);
    }

    void errorEventEndsTheAnswer()
    {
        // Here the error event has an object as content, so it does end the answer: the piece
        // before it is kept and the chunk after it is not delivered.
        chatData()["answer"] = Json::array({chunk("partial "), {{"type", "error"}, {"content", {{"error", "credits.insufficient"}}}},
                                            chunk("never")});
        const Outcome outcome = send();
        QCOMPARE(outcome.pieces, QStringList{"partial "});
        QCOMPARE(outcome.error, QStringLiteral("credits.insufficient"));
    }

    void failedRequestReachesTheListener()
    {
        chatData()["answer"] = Json::array({chunk("x")});
        m_provider = std::make_unique<CustomAiProvider>(*m_api, QStringLiteral("conv-missing"), kLabsWorkspace);
        // The stream is created outside the try block in collect, so the error reaches the outcome
        // only if it is thrown while the stream is being read, as an error event is.
        const Outcome outcome = send();
        QVERIFY(outcome.pieces.isEmpty());
        QCOMPARE(outcome.error, QStringLiteral("Conversation not found"));
    }

    void secondRequestStartsAfresh()
    {
        // The first answer has to leave sources and conversation meta behind, or the checks after
        // the second would prove nothing.
        QVERIFY(!send().error);
        QVERIFY(m_provider->conversationMeta());
        QVERIFY(!m_provider->accumulatedSources().isEmpty());
        // This answer fails before any event: nothing accumulates, the
        // earlier conversation reference stays.
        chatData()["answer"] = Json::array({{{"type", "error"}, {"content", {{"error", "boom"}}}}});
        QCOMPARE(send().error, QStringLiteral("boom"));
        QVERIFY(m_provider->accumulatedSources().isEmpty());
        QVERIFY(!m_provider->citationResults());
        QVERIFY(!m_provider->docResults());
        QVERIFY(m_provider->conversationMeta());
    }

    void cancelWhileEventsArrive()
    {
        chatData()["answer"] = Json::array({chunk("one "), chunk("two "), {{"type", "conversation_title"}, {"content", "T"}},
                                            chunk("three")});
        // The delay keeps later events on their way when the first piece arrives, so the cancel
        // falls in the middle of the answer.
        chatData()["streamOptions"] = Json{{"delayMs", 30}};
        bool titleCalled = false;
        m_provider->onConversationTitle = [&](const QString &) { titleCalled = true; };
        // Cancels from inside the loop that reads the stream. The stream then simply ends: no
        // error is raised, and the title event that follows the first pieces no longer reaches its
        // callback.
        const Outcome outcome = send({}, [&](const QString &) { m_provider->cancelStream(); });
        QCOMPARE(outcome.pieces, QStringList{"one "});
        QVERIFY(!outcome.error);
        QVERIFY(!titleCalled);
        QVERIFY(!m_provider->isStreaming());
    }
};

KESTRUM_REGISTER_TEST(TestCustomAiProvider)
#include "tst_custom_ai_provider.moc"

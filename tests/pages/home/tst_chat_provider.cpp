// The classic chat state over real HTTP against the stand-in: the history of
// a long conversation page by page, sends while pages load, failures, late
// answers after a reset, and the model choice.
#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "pages/home/chat/chat_provider.h"
#include "services/classic_chat/custom_ai_provider.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

// 45 stored messages, newest first on the service, 20 to a page.
const QString kLongThread = QStringLiteral("conv-104");
const QString kListMessage = QStringLiteral("/v1/conversation/list-message");
constexpr int kStoredCount = 45;

QStringList idsOf(const ChatProvider &provider)
{
    QStringList ids;
    for (const ChatMessage &message : provider.state().messages)
        ids << message.id().value_or(QStringLiteral("?"));
    return ids;
}

// The stored identifiers c104-m<from> … c104-m<to>, oldest first.
QStringList storedIds(int from, int to)
{
    QStringList ids;
    for (int i = from; i <= to; ++i)
        ids << QStringLiteral("c104-m%1").arg(i, 2, 10, QLatin1Char('0'));
    return ids;
}

ChatMessage localMessage(const QString &content, bool isUser)
{
    ChatMessage::Fields fields;
    fields.content = content;
    fields.isUser = isUser;
    fields.timestamp = QDateTime::currentDateTime();
    return ChatMessage(std::move(fields));
}

// Sends a prompt to a conversation the way the chat page does; the
// stand-in keeps the prompt and its answer with the conversation.
QCoro::Task<void> sendThroughService(core::Container &container, QString conversationId)
{
    api::ChatApi api(container);
    classic_chat::CustomAiProvider sender(api, conversationId, kLabsWorkspace);
    auto stream = sender.sendMessageStream({.message = QStringLiteral("What changed?")});
    QCORO_FOREACH(const QString &piece, stream) { Q_UNUSED(piece); }
}

QString pageAsked(const standin::Request &request)
{
    return request.queryValue(QStringLiteral("page"));
}

} // namespace

class TestChatProvider : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    // The stored preferences (the chosen model), in a folder of the test.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_preferences;

    ChatProvider &provider() { return m_env->container().get<ChatProvider>(); }
    Json &chatData() { return m_env->standin().data()[QStringLiteral("chat")]; }
    void loadFirstPage() { waitForTask(provider().getListMessage(kLongThread, kLabsWorkspace)); }
    void loadOlderPage() { waitForTask(provider().loadMoreMessages(kLongThread, kLabsWorkspace)); }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_preferences = std::make_unique<QSettings>(m_dir->filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
        m_env->auth().getAutoLogin(m_preferences.get());
    }
    void cleanup()
    {
        m_env.reset();
        m_preferences.reset();
        m_dir.reset();
    }

    // Page by page to the oldest message; each page goes in front, oldest
    // first, and the state says whether more is left.
    void pagesThroughTheHistory()
    {
        auto task = provider().getListMessage(kLongThread, kLabsWorkspace);
        QVERIFY(provider().state().isLoading);
        waitForTask(std::move(task));
        QVERIFY(!provider().state().isLoading);
        QCOMPARE(idsOf(provider()), storedIds(26, 45));
        QVERIFY(provider().state().hasMoreMessages);
        QCOMPARE(provider().state().currentPage, 1);

        loadOlderPage();
        QCOMPARE(idsOf(provider()), storedIds(6, 45));
        QCOMPARE(provider().state().currentPage, 2);
        QVERIFY(provider().state().hasMoreMessages);

        loadOlderPage();
        QCOMPARE(idsOf(provider()), storedIds(1, 45));
        QCOMPARE(provider().state().currentPage, 3);
        QVERIFY(!provider().state().hasMoreMessages);
        QVERIFY(!provider().state().isLoadingMore);

        // Nothing older: no further request.
        loadOlderPage();
        QCOMPARE(m_env->standin().requests("GET", kListMessage).size(), 3);
        QStringList pages;
        for (const standin::Request &request : m_env->standin().requests("GET", kListMessage))
            pages << pageAsked(request);
        QCOMPARE(pages, (QStringList{"1", "2", "3"}));
        QCOMPARE(provider().state().messageCount(), kStoredCount);
    }

    // A stored answer that failed shows the failure, never an empty bubble;
    // a stored streamed answer shows its text.
    void storedAnswersShowTheirText_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("content");
        QTest::newRow("error event") << "c104-m42" << "The model is busy right now. Please try again.";
        QTest::newRow("streamed text") << "c104-m44" << "The launch checklist has **14** open items [1].";
        QTest::newRow("plain text") << "c104-m40" << QString::fromUtf8("FAQ 초안과 응답 템플릿 12개가 준비되었습니다. (20)");
    }

    void storedAnswersShowTheirText()
    {
        QFETCH(QString, id);
        QFETCH(QString, content);
        loadFirstPage();
        const QList<ChatMessage> &messages = provider().state().messages;
        const auto found = std::find_if(messages.cbegin(), messages.cend(),
                                        [&](const ChatMessage &m) { return m.id() == id; });
        QVERIFY(found != messages.cend());
        QVERIFY(!found->isUser());
        QCOMPARE(found->content(), content);
    }

    // A send moves the stored messages down the pages: the next older page
    // then repeats messages already held, which are not added twice, and
    // what was sent here stays last.
    void olderPageAfterASendAddsNothingTwice()
    {
        loadFirstPage();
        provider().addMessage(localMessage(QStringLiteral("What changed?"), true));
        provider().addMessage(localMessage(QString(), false));
        waitForTask(sendThroughService(m_env->container(), kLongThread));
        provider().updateLastMessage(localMessage(QStringLiteral("The answer"), false));

        loadOlderPage();
        const QStringList ids = idsOf(provider());
        QCOMPARE(ids.mid(0, 38), storedIds(8, 45)); // page 2 now holds m08…m27
        QCOMPARE(ids.size(), 40);
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
        QVERIFY(ids[38].startsWith(ChatProvider::kLocalIdPrefix));
        QCOMPARE(provider().state().messages[38].content(), QStringLiteral("What changed?"));
        QCOMPARE(provider().state().messages[39].content(), QStringLiteral("The answer"));
        // The replacement kept the identifier of the placeholder.
        QVERIFY(ids[39].startsWith(ChatProvider::kLocalIdPrefix));
        QVERIFY(ids[38] != ids[39]);
    }

    // An older page that arrives after messages were sent goes in front of
    // everything held; the sent messages keep their place at the end.
    void lateOlderPageKeepsTheOrder()
    {
        loadFirstPage();
        m_env->standin().faults().delay("GET", kListMessage, 300);
        auto older = provider().loadMoreMessages(kLongThread, kLabsWorkspace);
        QVERIFY(provider().state().isLoadingMore);
        // A second request while one runs is refused.
        waitForTask(provider().loadMoreMessages(kLongThread, kLabsWorkspace));
        provider().addMessage(localMessage(QStringLiteral("Sent while loading"), true));
        provider().addMessage(localMessage(QStringLiteral("Answer while loading"), false));
        waitForTask(std::move(older));

        const QList<ChatMessage> &messages = provider().state().messages;
        QCOMPARE(messages.size(), 42);
        QCOMPARE(idsOf(provider()).mid(0, 40), storedIds(6, 45));
        QCOMPARE(messages[40].content(), QStringLiteral("Sent while loading"));
        QCOMPARE(messages[41].content(), QStringLiteral("Answer while loading"));
        QCOMPARE(m_env->standin().requests("GET", kListMessage).size(), 2);
    }

    // A first page that arrives after a send keeps what was sent after it.
    void lateFirstPageKeepsWhatWasSent()
    {
        m_env->standin().faults().delay("GET", kListMessage, 300);
        auto first = provider().getListMessage(kLongThread, kLabsWorkspace);
        provider().addMessage(localMessage(QStringLiteral("Sent while loading"), true));
        waitForTask(std::move(first));
        const QStringList ids = idsOf(provider());
        QCOMPARE(ids.size(), 21);
        QCOMPARE(ids.mid(0, 20), storedIds(26, 45));
        QCOMPARE(provider().state().messages.last().content(), QStringLiteral("Sent while loading"));
    }

    // A failed older page keeps the messages and the page count, so the next
    // attempt asks the same page again.
    void failedOlderPageIsAskedAgain()
    {
        loadFirstPage();
        m_env->standin().faults().failWith("GET", kListMessage, 500,
                                           R"({"statusCode":500,"message":"History is resting"})");
        loadOlderPage();
        QVERIFY(provider().state().errorTextFromServer.contains(QStringLiteral("History is resting")));
        QVERIFY(!provider().state().isLoadingMore);
        QCOMPARE(provider().state().currentPage, 1);
        QCOMPARE(idsOf(provider()), storedIds(26, 45));

        loadOlderPage();
        QCOMPARE(pageAsked(m_env->standin().requests("GET", kListMessage).last()), QStringLiteral("2"));
        QCOMPARE(provider().state().messageCount(), 40);
    }

    // History still on its way when the conversation is left (cleared, the
    // workspace switched, signed out) changes nothing.
    void lateHistoryAfterLeavingChangesNothing_data()
    {
        QTest::addColumn<int>("leave");
        QTest::newRow("messages cleared") << 0;
        QTest::newRow("workspace switched") << 1;
        QTest::newRow("signed out") << 2;
    }

    void lateHistoryAfterLeavingChangesNothing()
    {
        QFETCH(int, leave);
        loadFirstPage();
        m_env->standin().faults().delay("GET", kListMessage, 300, 2);
        auto older = provider().loadMoreMessages(kLongThread, kLabsWorkspace);
        auto first = provider().getListMessage(kLongThread, kLabsWorkspace);
        switch (leave) {
        case 0: provider().clearMessages(); break;
        case 1: m_env->container().resetScope(core::Scope::Workspace); break;
        default: m_env->container().resetScope(core::Scope::User); break;
        }
        QCOMPARE(provider().state().messageCount(), 0);
        waitForTask(std::move(older));
        waitForTask(std::move(first));
        QCOMPARE(provider().state().messageCount(), 0);
        QVERIFY(!provider().state().isLoading);
        QVERIFY(!provider().state().isLoadingMore);
    }

    // The message list's own operations.
    void editsTheMessageList()
    {
        QSignalSpy changed(&provider(), &ChatProvider::stateChanged);
        provider().updateLastMessage(localMessage(QStringLiteral("x"), false));
        provider().removeLastMessage();
        provider().updateLastUserMessageConversationMeta(QStringLiteral("c"), QStringLiteral("t"));
        QCOMPARE(changed.size(), 0);

        provider().addMessage(localMessage(QStringLiteral("q1"), true));
        provider().addMessage(localMessage(QStringLiteral("a1"), false));
        provider().updateLastUserMessageConversationMeta(QStringLiteral("conv-9"), QStringLiteral("Plans"));
        QCOMPARE(provider().state().messages[0].referencedConversationId(), std::optional<QString>("conv-9"));
        QCOMPARE(provider().state().messages[0].referencedConversationTitle(), std::optional<QString>("Plans"));
        QCOMPARE(provider().state().messages[1].referencedConversationId(), std::nullopt);

        provider().removeLastMessage();
        QCOMPARE(provider().state().messageCount(), 1);
        provider().setIsCreditsInsufficient();
        provider().clearMessages();
        QCOMPARE(provider().state().messageCount(), 0);
        QVERIFY(!provider().state().isCreditsInsufficient);
    }

    // The offered models and the one chosen.
    void choosesTheModel_data()
    {
        QTest::addColumn<QStringList>("served");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        const QStringList fixture{"claude-sonnet-4-5-20250929", "gpt-4.1", "gemini-2.5-pro", "deepseek-chat"};
        QTest::newRow("stored choice") << QStringList() << "gpt-4.1" << fixture << "gpt-4.1";
        QTest::newRow("nothing stored") << QStringList() << "" << fixture << "claude-sonnet-4-5-20250929";
        QTest::newRow("stored, no longer offered")
            << QStringList() << "gpt-3" << fixture << "claude-sonnet-4-5-20250929";
        QTest::newRow("hidden model left out, no default")
            << QStringList{"gemini-3.1-pro", "gpt-4.1"} << "" << QStringList{"gpt-4.1"} << "gpt-4.1";
    }

    void choosesTheModel()
    {
        QFETCH(QStringList, served);
        QFETCH(QString, stored);
        if (!served.isEmpty()) {
            Json models = Json::array();
            for (const QString &name : served)
                models.push_back({{"name", name.toStdString()}, {"title", name.toStdString()}});
            chatData()["settings"]["models"] = models;
        }
        if (!stored.isEmpty())
            m_env->auth().saveString(stored);
        QVERIFY(waitForTask(provider().getChatSettings()));
        QStringList offered;
        for (const models::ChatModel &model : provider().state().availableModels)
            offered << model.nameText();
        QTEST(offered, "offered");
        QTEST(provider().state().modelName(), "chosen");
        QVERIFY(!provider().state().isLoadingModels);
    }

    // A list with nothing to offer, or a failed request, keeps the list and
    // the choice held.
    void keepsTheModelsWhenNothingIsOffered_data()
    {
        QTest::addColumn<Json>("models");
        QTest::addColumn<int>("status");
        QTest::newRow("empty list") << Json::array() << 200;
        QTest::newRow("only the hidden model") << Json::array({{{"name", "gemini-3.1-pro"}}}) << 200;
        QTest::newRow("service error") << Json::array() << 503;
    }

    void keepsTheModelsWhenNothingIsOffered()
    {
        QFETCH(Json, models);
        QFETCH(int, status);
        QVERIFY(waitForTask(provider().getChatSettings()));
        provider().setModelByName(QStringLiteral("gpt-4.1"));
        QCOMPARE(m_env->auth().getString(), std::optional<QString>("gpt-4.1"));
        chatData()["settings"]["models"] = models;
        if (status != 200)
            m_env->standin().faults().failWith("GET", QStringLiteral("/v1/chat/settings"), status);
        QVERIFY(!waitForTask(provider().getChatSettings()));
        QCOMPARE(provider().state().availableModels.size(), 4);
        QCOMPARE(provider().state().modelName(), QStringLiteral("gpt-4.1"));
        QVERIFY(!provider().state().isLoadingModels);
    }

    // Prompt improvement lands in the state; nothing is asked for an empty
    // text.
    void improvesAPrompt()
    {
        waitForTask(provider().enhancePrompt(QString()));
        QCOMPARE(m_env->standin().requests("POST", QStringLiteral("/v1/prompt/enhance")).size(), 0);
        waitForTask(provider().enhancePrompt(QStringLiteral("summarise Q3")));
        QVERIFY(provider().state().promptEnhanceResponse);
        QVERIFY(provider().state().promptEnhanceResponse->data->enhancedPrompt->startsWith(u"Summarise the Q3"));
        waitForTask(provider().enhanceAgentInstruction(QStringLiteral("be an HR assistant")));
        QVERIFY(provider().state().instructionEnhanceResponse);
    }
};

KESTRUM_REGISTER_TEST(TestChatProvider)
#include "tst_chat_provider.moc"

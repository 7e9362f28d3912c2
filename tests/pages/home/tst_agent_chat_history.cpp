// The agent chat's stored history over real HTTP against the stand-in: a
// conversation chosen while another one's history is still on its way
// keeps its own history: the late answer does not replace it; a long one
// opens on its newest page and the older pages come before it, in order.

#include "harness/api_test_env.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "pages/home/chat/agent_chat_provider.h"
#include "standin/server.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kDetail = QStringLiteral("/v1/agent/conversations/:id");

QStringList idsOf(const QList<chat::AgentMessageModel> &messages)
{
    QStringList ids;
    for (const chat::AgentMessageModel &message : messages)
        ids << message.id;
    return ids;
}

} // namespace

class TestAgentChatHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    void cleanup() { m_env.reset(); }

    void laterChoiceKeepsItsHistory()
    {
        AgentChatProvider &agents = m_env->container().get<AgentChatProvider>();
        // The history of the conversation the person chose last, alone.
        waitForTask(agents.getConversationMessages(QStringLiteral("aconv-1")));
        const QStringList own = idsOf(agents.state().messages);
        QVERIFY(!own.isEmpty());

        // The first choice answers late, after the second.
        m_env->standin().faults().delay("GET", kDetail, 400, 1);
        auto first = agents.getConversationMessages(QStringLiteral("aconv-cv-203"));
        auto second = agents.getConversationMessages(QStringLiteral("aconv-1"));
        waitForTask(std::move(second));
        waitForTask(std::move(first));
        QCOMPARE(agents.state().conversationId, std::optional<QString>(QStringLiteral("aconv-1")));
        QCOMPARE(idsOf(agents.state().messages), own);
    }

    void longHistoryInOrder()
    {
        standin::Json messages = standin::Json::array();
        QStringList all;
        for (int i = 1; i <= 25; ++i) {
            const std::string id = "long-m" + std::to_string(i);
            messages.push_back({{"id", id},
                                {"role", i % 2 ? "user" : "assistant"},
                                {"content", "message " + std::to_string(i)},
                                {"createdAt", "2025-10-01T09:00:" + QString::number(i).rightJustified(2, u'0').toStdString() + ".000Z"}});
            all << QString::fromStdString(id);
        }
        m_env->standin().data()[QStringLiteral("agent")]["conversations"]["aconv-long"] = {
            {"id", "aconv-long"}, {"title", "Long"}, {"agentId", "agent-hr"}, {"messages", messages}};
        AgentChatProvider &agents = m_env->container().get<AgentChatProvider>();
        waitForTask(agents.getConversationMessages(QStringLiteral("aconv-long")));
        QCOMPARE(idsOf(agents.state().messages), all.mid(5));
        QVERIFY(agents.state().hasMoreMessages);
        waitForTask(agents.loadMoreMessages(QStringLiteral("aconv-long")));
        QCOMPARE(idsOf(agents.state().messages), all);
        QVERIFY(!agents.state().hasMoreMessages);
    }

private:
    std::unique_ptr<ApiTestEnv> m_env;
};

KESTRUM_REGISTER_TEST(TestAgentChatHistory)
#include "tst_agent_chat_history.moc"

// The agent chat's stored history over real HTTP against the stand-in: a
// conversation chosen while another one's history is still on its way
// keeps its own history: the late answer does not replace it.

#include "harness/api_test_env.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "pages/home/chat/agent_chat_provider.h"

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

private:
    std::unique_ptr<ApiTestEnv> m_env;
};

KESTRUM_REGISTER_TEST(TestAgentChatHistory)
#include "tst_agent_chat_history.moc"

#pragma once

// The messages of one agent conversation as the desktop chat lists them:
// one row per message (its id and whether the user wrote it), following
// the conversation's session as answers stream in. It carries what every
// bubble of the list shares: the session, the agent, the sending flag, and
// the actions that start a new prompt (a follow-up, a confirmed file).

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <qqmlintegration.h>

namespace kestrum::core {
class Container;
}

namespace kestrum::models {
struct FilenameCandidate;
}

namespace kestrum::chat {
class AgentChatSession;
}

namespace kestrum::agentview {

class AgentConversationModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the agent chat with its session")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // A send runs: from a prompt or follow-up until its answer is complete.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString conversationId READ conversationId NOTIFY sessionChanged)
    // Set while the person scrolls the list: the streamed text that is
    // revealed meanwhile waits, and shows once this is cleared (other
    // changes of a message show at once, with the text revealed so far).
    Q_PROPERTY(bool holdsReveal READ holdsReveal WRITE setHoldsReveal NOTIFY holdsRevealChanged)

public:
    enum Role { MessageIdRole = Qt::UserRole + 1, IsUserRole };

    AgentConversationModel(core::Container &container, chat::AgentChatSession &session, QString agentId,
                           QObject *parent = nullptr);
    ~AgentConversationModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_ids.size()); }
    bool sending() const { return m_sending; }
    bool holdsReveal() const { return m_holdsReveal; }
    void setHoldsReveal(bool holds);
    QString conversationId() const;
    core::Container &container() const { return m_container; }
    // Null once the session is gone.
    chat::AgentChatSession *session() const;

    // Sends a suggested follow-up question as a new prompt; nothing for an
    // empty question or an agent that has been deleted.
    Q_INVOKABLE bool sendFollowUp(const QString &question);
    // The agent has been deleted: it takes no new turns from follow-ups.
    void setAgentDeleted(bool deleted) { m_agentDeleted = deleted; }
    // Records the file the person confirmed on the answer's filename
    // question and asks again with that file. Nothing happens when the
    // message, its question or that candidate is not there.
    bool confirmFile(const QString &messageId, const models::FilenameCandidate &candidate);

    // On the phone, a prompt sent after the message `id` takes its
    // follow-up questions away for good.
    bool followUpsCleared(const QString &id) const;

Q_SIGNALS:
    void countChanged();
    void sendingChanged();
    // A prompt joined the conversation.
    void promptAppended();
    void sessionChanged();
    void holdsRevealChanged();

private:
    void sync();
    bool sendPrompt(const QString &text, const QStringList &documentIds, const QString &resolvedFileName,
                    const QString &resolvedDocId);
    void setSending(bool sending);

    core::Container &m_container;
    QPointer<chat::AgentChatSession> m_session;
    QString m_agentId;
    QStringList m_ids;
    QList<bool> m_user;
    bool m_sending = false;
    bool m_agentDeleted = false;
    bool m_holdsReveal = false;
};

} // namespace kestrum::agentview

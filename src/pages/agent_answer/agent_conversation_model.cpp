/*
 * Turns the messages of a chat session into list rows and starts the prompts that bubbles ask for.
 * Changes the session reports run sync, which compares message ids with the rows held, announces
 * an insert at either end or a reset, and ends a send once its answer is final. Prompts go the
 * other way: follow-ups and confirmed files both pass through sendPrompt, which hands a request to
 * the session and then sets the sending flag. The session can go away first, so its pointer is
 * tested before use.
 */
#include "pages/agent_answer/agent_conversation_model.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "models/remote/agent_response/filename_resolution.h"
#include "pages/agent_answer/mobile_canvas_notifier.h"
#include "services/apis/agent/agent_chat_request.h"
#include "services/chat_engine/agent_chat_session.h"

namespace kestrum::agentview {

using chat::AgentMessageModel;
using Key = AgentMessageModel::MetadataKey;

AgentConversationModel::AgentConversationModel(core::Container &container, chat::AgentChatSession &session,
                                               QString agentId, QObject *parent)
    : QAbstractListModel(parent)
    , m_container(container)
    , m_session(&session)
    , m_agentId(std::move(agentId))
{
    connect(&session, &chat::AgentChatSession::changed, this, &AgentConversationModel::sync);
    // The phone keeps the canvases its answers write for their cards.
    if (container.deviceType() == DeviceType::Mobile)
        container.get<MobileCanvasNotifier>().follow(session);
    sync();
}

AgentConversationModel::~AgentConversationModel() = default;

int AgentConversationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant AgentConversationModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row lies within m_ids; m_user is kept at the same length, so one row
    // number reads both lists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case MessageIdRole:
        return m_ids.at(index.row());
    case IsUserRole:
        return m_user.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> AgentConversationModel::roleNames() const
{
    return {{MessageIdRole, "messageId"}, {IsUserRole, "isUser"}};
}

chat::AgentChatSession *AgentConversationModel::session() const
{
    return m_session;
}

QString AgentConversationModel::conversationId() const
{
    if (!m_session)
        return {};
    return m_session->controller().state().agentConversationId.value_or(QString());
}

void AgentConversationModel::sync()
{
    QStringList ids;
    QList<bool> user;
    if (m_session) {
        for (const AgentMessageModel &message : m_session->controller().messages()) {
            ids << message.id;
            user << message.isUser();
        }
    }
    // Rows [a, b] and messages [a, b, c, d] count as appended and insert rows 2 to 3. An unchanged
    // list counts as appended too, but no branch below takes it, so streamed text moves no rows.
    // With no rows yet, the first messages arrive as an append.
    const bool appended = ids.size() >= m_ids.size() && ids.mid(0, m_ids.size()) == m_ids;
    // An older page put before the rows shown: inserted at the top, so the
    // views of the rows shown stay (and the list keeps its place).
    const bool prepended = !appended && !m_ids.isEmpty() && ids.size() > m_ids.size()
                           && ids.mid(ids.size() - m_ids.size()) == m_ids;
    if (prepended) {
        beginInsertRows({}, 0, int(ids.size() - m_ids.size()) - 1);
        m_ids = ids;
        m_user = user;
        endInsertRows();
        Q_EMIT countChanged();
    } else if (appended && ids.size() > m_ids.size()) {
        // Looked up before m_user takes the new list; afterwards mid would start at its end and
        // find no prompt.
        const bool prompt = user.mid(m_user.size()).contains(true);
        beginInsertRows({}, int(m_ids.size()), int(ids.size()) - 1);
        m_ids = ids;
        m_user = user;
        endInsertRows();
        Q_EMIT countChanged();
        if (prompt)
            Q_EMIT promptAppended();
    } else if (!appended) {
        // Ids removed, replaced or put in between fit neither end, so the views start over.
        beginResetModel();
        m_ids = ids;
        m_user = user;
        endResetModel();
        Q_EMIT countChanged();
    }
    // A send ends when the session is idle and its last message has a final status; an idle
    // session without messages ends it as well.
    if (m_sending && m_session && !m_session->isBusy()) {
        const AgentMessageModel *last = m_session->controller().messages().isEmpty()
            ? nullptr
            : &m_session->controller().messages().constLast();
        if (!last || chat::isFinal(last->status))
            setSending(false);
    }
    // Sent even when no row changed: the rows hold just ids and who wrote them, so a change inside
    // a message is told by this signal and not by dataChanged.
    Q_EMIT sessionChanged();
}

bool AgentConversationModel::followUpsCleared(const QString &id) const
{
    if (m_container.deviceType() != DeviceType::Mobile)
        return false;
    // With a prompt p1, its answer a1, a prompt p2 and its answer a2, a1 gives true because p2
    // follows it, and a2 gives false. An unknown id gives false.
    const qsizetype at = m_ids.indexOf(id);
    return at >= 0 && m_user.mid(at + 1).contains(true);
}

void AgentConversationModel::setHoldsReveal(bool holds)
{
    if (m_holdsReveal == holds)
        return;
    m_holdsReveal = holds;
    Q_EMIT holdsRevealChanged();
}

void AgentConversationModel::setSending(bool sending)
{
    if (m_sending == sending)
        return;
    m_sending = sending;
    Q_EMIT sendingChanged();
}

bool AgentConversationModel::sendPrompt(const QString &text, const QStringList &documentIds,
                                        const QString &resolvedFileName, const QString &resolvedDocId)
{
    if (!m_session || text.isEmpty())
        return false;
    api::AgentChatRequest request;
    request.message = text;
    request.documentIds = documentIds;
    // Marked once the session runs: the messages it adds on the way would
    // otherwise find it idle and end the send at once.
    if (!m_session->send(m_agentId, std::move(request)))
        return false;
    setSending(m_session->isBusy());
    if (!resolvedFileName.isEmpty()) {
        // Relies on the answer being the session's last message once send has returned. Its
        // metadata is copied and extended, so the other keys stay in what is written back.
        const AgentMessageModel &answer = m_session->controller().messages().constLast();
        json::Json metadata = answer.metadata.value_or(json::Json::object());
        metadata[Key::resolvedSource] = {{"fileName", json::toStd(resolvedFileName)}, {"docId", json::toStd(resolvedDocId)}};
        m_session->controller().updateMessage(answer.id, chat::MessageChange{.metadata = std::move(metadata)});
    }
    return true;
}

bool AgentConversationModel::sendFollowUp(const QString &question)
{
    if (m_agentDeleted)
        return false;
    return sendPrompt(question, {}, {}, {});
}

bool AgentConversationModel::confirmFile(const QString &messageId, const models::FilenameCandidate &candidate)
{
    // A candidate without a document names no file. While an answer runs
    // the follow-up could not be sent: the question stays open rather than
    // showing a pick that nothing answers.
    if (!m_session || candidate.docId.isEmpty() || m_session->isAnswering())
        return false;
    const AgentMessageModel *message = m_session->controller().message(messageId);
    const json::Json *resolution = message ? message->metadataValue(Key::filenameResolution) : nullptr;
    if (!resolution || !resolution->is_object() || !resolution->contains("candidates")
        || !(*resolution)["candidates"].is_array())
        return false;
    // The pick must be among the candidates the question itself lists; entries that are no objects
    // or lack a string id are passed over.
    bool listed = false;
    for (const json::Json &entry : (*resolution)["candidates"]) {
        if (!entry.is_object())
            continue;
        const auto found = entry.find("doc_id");
        if (found != entry.end() && found->is_string() && json::toQString(found->get_ref<const std::string &>()) == candidate.docId)
            listed = true;
    }
    if (!listed)
        return false;
    json::Json metadata = *message->metadata;
    metadata[Key::filenameResolution]["confirmedDocId"] = json::toStd(candidate.docId);
    // `candidate` may live in state that the update below replaces.
    const QString fileName = candidate.fileName;
    const QString docId = candidate.docId;
    // The pick is recorded on the question first; the new prompt then carries the same document
    // and puts its name and id on the new answer as the resolved source.
    m_session->controller().updateMessage(messageId, chat::MessageChange{.metadata = std::move(metadata)});
    return sendPrompt(S::current().filenameResolution_useFile(fileName), {docId}, fileName, docId);
}

} // namespace kestrum::agentview

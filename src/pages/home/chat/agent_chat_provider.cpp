/*
 * Keeps the paged history of one conversation, the attachments of the next prompt and a map of
 * live chat sessions. History loads go through fetchPage and land in the notifier's state;
 * openConversation then seeds a session from that state. Sources from answers become attachments
 * through addSourceToChat, which may wait for a download address and so checks for duplicates on
 * both sides of that wait. Sessions are owned by m_sessions, and the references and pointers
 * handed out last only until the session is closed or the provider is reset, unless someone else
 * shares ownership.
 */
#include "pages/home/chat/agent_chat_provider.h"

#include "app/storage/cache_auth.h"
#include "core/logging.h"
#include "services/apis/chat/chat_api.h"

#include <QCoro/QCoroTask>

#include <algorithm>
#include <utility>

namespace kestrum {

using chat::AgentChatSession;
using chat::AgentMessageModel;

AgentChatProvider::AgentChatProvider(core::Container &container)
    : core::Notifier<AgentChatUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
    , m_chatApi(std::make_unique<api::ChatApi>(container))
{
}

// Defined here, where ChatApi is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
AgentChatProvider::~AgentChatProvider() = default;

QCoro::Task<QList<AgentMessageModel>> AgentChatProvider::fetchPage(QString conversationId, int page)
{
    const models::ConversationDetailResponse detail = co_await m_api.getConversationDetail(conversationId, page, kPageSize);
    QList<AgentMessageModel> messages;
    messages.reserve(detail.messages.size());
    for (const models::AgentConversationMessage &stored : detail.messages)
        messages.append(AgentMessageModel::fromApiJson(stored));
    co_return messages;
}

QCoro::Task<void> AgentChatProvider::getConversationMessages(QString conversationId)
{
    // A failure keeps the messages held.
    const core::FailureHandler showFailure = [this](const QString &message) {
        update([&](AgentChatUIModel &next) {
            next.errorMessage = message;
            next.isLoading = false;
        });
    };
    auto messages = co_await guarded(m_history, fetchPage(conversationId, 1), showFailure);
    if (!messages)
        co_return;
    update([&](AgentChatUIModel &next) {
        // The size must be read before the next line moves the list away. A full page of 20 means
        // older messages may remain; 7 means the start of the history is reached.
        next.hasMoreMessages = messages->size() >= kPageSize;
        next.messages = std::move(*messages);
        next.isLoading = false;
        next.currentPage = 1;
        next.conversationId = conversationId;
        next.errorMessage.reset();
    });
}

QCoro::Task<void> AgentChatProvider::loadMoreMessages(QString conversationId)
{
    if (state().isLoadingMore || !state().hasMoreMessages || state().conversationId != conversationId)
        co_return;
    update([](AgentChatUIModel &next) { next.isLoadingMore = true; });
    // The page number is fixed before the wait and stored only on success, so after a failure the
    // same page is asked for again.
    const int page = state().currentPage + 1;
    // A failure keeps currentPage.
    const core::FailureHandler showFailure = [this](const QString &message) {
        update([&](AgentChatUIModel &next) {
            next.errorMessage = message;
            next.isLoadingMore = false;
        });
    };
    const auto older = co_await guarded(fetchPage(conversationId, page), showFailure);
    if (!older)
        co_return;
    update([&](AgentChatUIModel &next) {
        next.hasMoreMessages = older->size() >= kPageSize;
        // Page 2 is older than page 1, so it goes in front and the list stays oldest first.
        next.messages = *older + next.messages;
        next.isLoadingMore = false;
        next.currentPage = page;
        next.errorMessage.reset();
    });
}

void AgentChatProvider::addMessage(AgentMessageModel message)
{
    for (const AgentMessageModel &held : state().messages) {
        if (held.id == message.id)
            return;
    }
    update([&](AgentChatUIModel &next) { next.messages.append(std::move(message)); });
}

void AgentChatProvider::clearMessages()
{
    update([](AgentChatUIModel &next) {
        next.messages.clear();
        next.currentPage = 1;
        next.hasMoreMessages = true;
    });
}

void AgentChatProvider::setFileAttachments(QList<FileUploadState> attachments)
{
    update([&](AgentChatUIModel &next) { next.fileAttachments = std::move(attachments); });
}

void AgentChatProvider::clearFileAttachments()
{
    setFileAttachments({});
}

namespace {

QString attachmentText(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

// Whether `held` stands for the same file as a source of `documentId` and
// `storagePath`. An empty identifier matches nothing.
bool holdsSameFile(const FileUploadState &held, const QString &documentId, const QString &storagePath)
{
    // The emptiness checks matter because attachmentText turns a missing value into an empty
    // string: without them, two files that both lack a document id would count as the same file. A
    // differing id does not settle it, as an equal storage path still matches.
    if (!documentId.isEmpty() && attachmentText(held.documentId) == documentId)
        return true;
    return !storagePath.isEmpty() && attachmentText(held.storagePath) == storagePath;
}

} // namespace

QCoro::Task<bool> AgentChatProvider::addSourceToChat(models::EnrichedSource source)
{
    // The file address stands in for a missing storage path, so a source with only an address can
    // still be attached and recognised as a duplicate later.
    QString storagePath = attachmentText(source.storagePath);
    if (storagePath.isEmpty())
        storagePath = attachmentText(source.fileSrc);
    // The file's display name, as its source card and the drive show it
    // (with its extension, which gives the attachment its type icon); a
    // citation's own name is often the document's title.
    QString name = attachmentText(source.originalFilename);
    if (name.isEmpty())
        name = attachmentText(source.fileName);
    if (name.isEmpty())
        name = QStringLiteral("Document");
    if (storagePath.isEmpty()) {
        qCWarning(lcState) << "Source has no storage path to add to chat:" << name;
        co_return false;
    }
    const QString documentId = attachmentText(source.docId);
    // A lambda rather than a stored result, because it has to read the attachments afresh when it
    // is called again after the wait below.
    const auto attached = [&] {
        const QList<FileUploadState> &held = state().fileAttachments;
        return std::any_of(held.cbegin(), held.cend(),
                           [&](const FileUploadState &file) { return holdsSameFile(file, documentId, storagePath); });
    };
    if (attached()) {
        qCDebug(lcState) << "Source already added to chat:" << name;
        co_return false;
    }
    QString address = attachmentText(source.fileSrc);
    if (address.isEmpty() && !attachmentText(source.storagePath).isEmpty()) {
        // The stored file is reached through a download address of its own.
        const auto signedAddress = co_await guarded(getPresignedDownloadUrl(storagePath));
        if (!signedAddress)
            co_return false; // signed out, switched or superseded meanwhile
        // Two optionals are nested here: the outer one is empty when the call was dropped, the
        // inner one when no address could be had. In the second case the file is still attached,
        // with its storage path as url.
        address = signedAddress->value_or(storagePath);
    }
    // Added while the address was on its way.
    if (attached()) {
        qCDebug(lcState) << "Source already added to chat:" << name;
        co_return false;
    }
    FileUploadState file;
    file.enrichedSource = source;
    file.uploadType = FileUploadState::isImageFile(name) ? FileUploadType::image : FileUploadType::file;
    // The file is already stored, so there is nothing to upload.
    file.isUploading = false;
    file.storagePath = storagePath;
    file.url = address;
    file.sourceType = models::source_type::wireName(source.sourceType);
    file.documentId = source.docId;
    file.name = name;
    update([&](AgentChatUIModel &next) { next.fileAttachments.append(std::move(file)); });
    qCDebug(lcState) << "Added source to chat:" << name;
    co_return true;
}

QCoro::Task<std::optional<QString>> AgentChatProvider::getPresignedDownloadUrl(QString path)
{
    const QString workspaceId = m_container.get<CacheAuth>().xOrgId();
    if (workspaceId.isEmpty() || path.isEmpty())
        co_return std::nullopt;
    try {
        // A failing request is logged and ends as no address, so callers handle errors and empty
        // answers in the same way.
        const models::PreSignedDownloadResponse answer = co_await m_chatApi->getPreSignedDownloadUrl(workspaceId, path);
        if (!answer.data || !answer.data->preSignedUrl || answer.data->preSignedUrl->isEmpty())
            co_return std::nullopt;
        co_return answer.data->preSignedUrl;
    } catch (const std::exception &error) {
        qCCritical(lcState) << "Error getting presigned download url:" << error.what();
    }
    co_return std::nullopt;
}

// Looks for the key itself first, then for a session that has since learned this conversation id,
// and only then makes a new one. A chat started under the key "draft" that learned the id "c42" is
// thus found by either, and no second session is made for it. The map holds shared pointers, so
// the returned reference stays good when the map grows.
AgentChatSession &AgentChatProvider::session(const QString &key)
{
    if (const auto found = m_sessions.constFind(key); found != m_sessions.cend())
        return **found;
    for (const auto &session : std::as_const(m_sessions)) {
        if (session->controller().state().agentConversationId == key)
            return *session;
    }
    auto made = std::make_shared<AgentChatSession>(m_container);
    made->setRevealTick(m_container.isDesktop() ? chat::StreamRevealBuffer::kDesktopTickMs
                                                : chat::StreamRevealBuffer::kHandheldTickMs);
    m_sessions.insert(key, made);
    return *made;
}

bool AgentChatProvider::hasSession(const QString &key) const
{
    // Looks at the map's keys only: a session kept under "draft" is not reported for the
    // conversation id it learned, although session() would find it.
    return m_sessions.contains(key);
}

QCoro::Task<AgentChatSession *> AgentChatProvider::openConversation(QString conversationId)
{
    const bool loaded = co_await guarded(getConversationMessages(conversationId));
    // A failed history request does not end here, since getConversationMessages puts it into
    // errorMessage and finishes normally. The session is then returned without being seeded.
    if (!loaded)
        co_return nullptr; // gone, or signed out or switched meanwhile
    AgentChatSession &opened = session(conversationId);
    // Another load may have won in the meantime, leaving a different conversation's messages in
    // the state. The id check keeps those out of this session, and the error check keeps out
    // messages held from before a failed load.
    if (state().conversationId == conversationId && !state().errorMessage)
        opened.seed(conversationId, state().messages);
    co_return &opened;
}

void AgentChatProvider::onReset()
{
    // Every session belongs to the workspace and person of before: their
    // answers stop and nothing of them is shown again.
    const auto sessions = std::exchange(m_sessions, {});
    // The map is already empty at this point, so code reacting to a cancel finds no old session,
    // while the local copy keeps each one alive until its cancel returns.
    for (const std::shared_ptr<AgentChatSession> &session : sessions)
        session->cancel();
}

void AgentChatProvider::closeSession(const QString &key)
{
    // take() removes the entry before the cancel and yields a null pointer for an unknown key,
    // which makes closing twice harmless.
    if (const std::shared_ptr<AgentChatSession> session = m_sessions.take(key))
        session->cancel();
}

void AgentChatProvider::closeSession(AgentChatSession &session)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
        if (it->get() == &session) {
            // This copy keeps the session alive past the erase. Without it the map's pointer could
            // be the last one, and both `session` and the cancel below would refer to a destroyed
            // object.
            const std::shared_ptr<AgentChatSession> held = *it;
            m_sessions.erase(it);
            held->cancel();
            // The erase has invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

} // namespace kestrum

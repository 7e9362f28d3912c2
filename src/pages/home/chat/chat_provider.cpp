/*
 * Keeps the chat state of one workspace and fills it from the chat service. The plain setters
 * change the state at once; the coroutines ask the service through `guarded` and write the answer
 * only when it is still wanted. Requests that replace each other share a lane: a new request, or
 * `take()` on the lane, makes the one under way stale, and a stale one returns without touching
 * the state. Whoever makes a request stale therefore has to settle its loading flag too. The
 * signed-in person is never written here directly but follows the `CacheAuth` profile.
 */
#include "pages/home/chat/chat_provider.h"

#include "app/storage/cache_auth.h"
#include "core/logging.h"
#include "services/analytics/analytics_service.h"
#include "services/classic_chat/stored_chat_history.h"

#include <QSet>

namespace kestrum {

namespace {

// Messages without an identifier are left out, so callers have to decide about those themselves.
QSet<QString> idsOf(const QList<ChatMessage> &messages)
{
    QSet<QString> ids;
    for (const ChatMessage &message : messages) {
        if (message.id())
            ids.insert(*message.id());
    }
    return ids;
}

// A stored page as messages, each identifier once (the first wins) and none
// of `held`.
QList<ChatMessage> pageMessages(const QList<models::MessageDataResponse> &page, const QSet<QString> &held)
{
    // Starts from `held` and grows with the page, so one test catches both kinds of duplicate:
    // with b held, the page a, b, a gives just a. A message without an identifier cannot be
    // compared and is kept.
    QSet<QString> seen = held;
    QList<ChatMessage> out;
    for (ChatMessage &message : classic_chat::convertMessageDataResponseToChatMessages(page)) {
        if (message.id()) {
            if (seen.contains(*message.id()))
                continue;
            seen.insert(*message.id());
        }
        out.append(std::move(message));
    }
    return out;
}

// Without paging details, or with a next page that is absent or 0, the page counts as the last
// one.
bool hasNextPage(const models::ListMessageResponse &answer)
{
    return answer.meta && answer.meta->next.value_or(0) > 0;
}

} // namespace

ChatProvider::ChatProvider(core::Container &container)
    : core::Notifier<ChatUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_chatApi(container)
    , m_preSignedUpload(container)
    , m_uploadPreSignedUrl(container)
    , m_signInApi(container)
{
    adoptCachedUser();
    connect(&container.get<CacheAuth>(), &CacheAuth::userInfoChanged, this, &ChatProvider::adoptCachedUser);
}

// A profile whose id is missing or empty counts as nobody signed in. The state is compared first,
// so a store signal that changes nothing notifies nobody.
void ChatProvider::adoptCachedUser()
{
    // The sign-in store's profile is the one truth of who is signed in.
    const models::UserResponse &user = m_container.get<CacheAuth>().userInfo();
    std::optional<models::UserResponse> known;
    if (user.id && !user.id->isEmpty())
        known = user;
    if (known != state().userInfo)
        update([&](ChatUIModel &next) { next.userInfo = known; });
}

// The profile outlives the reset in the store, so it is read again at once instead of waiting for
// the next `userInfoChanged`.
void ChatProvider::onReset()
{
    adoptCachedUser();
}

QString ChatProvider::currentWorkspaceId() const
{
    return m_container.get<CacheAuth>().xOrgId();
}

void ChatProvider::addMessage(ChatMessage message)
{
    // A message without an identifier gets a local one. `getListMessage` needs it to tell messages
    // held before its request, which the stored page replaces, from those added while it ran;
    // without one a message would be kept every time.
    if (!message.id())
        message = message.copyWith({.id = kLocalIdPrefix + QString::number(++m_localIds)});
    update([&](ChatUIModel &next) { next.messages.append(std::move(message)); });
}

void ChatProvider::updateLastMessage(ChatMessage message)
{
    if (state().messages.isEmpty())
        return;
    // The replacement inherits the identifier of the message it replaces unless it brings its own,
    // so a growing answer stays the same message.
    if (!message.id() && state().messages.constLast().id())
        message = message.copyWith({.id = state().messages.constLast().id()});
    update([&](ChatUIModel &next) { next.messages.last() = std::move(message); });
}

void ChatProvider::removeLastMessage()
{
    if (state().messages.isEmpty())
        return;
    update([](ChatUIModel &next) { next.messages.removeLast(); });
}

void ChatProvider::clearMessages()
{
    // History answers asked for before belong to the conversation left.
    m_firstPage.take();
    m_olderPage.take();
    // The requests dropped above no longer lower their loading flags, so both are lowered here.
    // With `conversationId` empty, `loadMoreMessages` accepts whichever conversation it is called
    // for.
    update([](ChatUIModel &next) {
        next.messages.clear();
        next.isCreditsInsufficient = false;
        next.isLoading = false;
        next.isLoadingMore = false;
        next.hasMoreMessages = true;
        next.currentPage = 1;
        next.conversationId.reset();
    });
}

void ChatProvider::updateLastUserMessageConversationMeta(const QString &conversationId, const QString &title)
{
    const QList<ChatMessage> &messages = state().messages;
    // Walks back from the newest message past the answers: for prompt, answer, prompt, answer it
    // changes index 2 and stops. Without a prompt nothing changes.
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        if (!messages[i].isUser())
            continue;
        update([&](ChatUIModel &next) {
            next.messages[i] = next.messages[i].copyWith(
                {.referencedConversationId = conversationId, .referencedConversationTitle = title});
        });
        return;
    }
}

void ChatProvider::setAssistantMode(bool value)
{
    update([&](ChatUIModel &next) { next.isAssistantMode = value; });
}

void ChatProvider::setIsCreateNewConversation(bool value)
{
    update([&](ChatUIModel &next) { next.isCreateNewConversation = value; });
}

void ChatProvider::setIsCreditsInsufficient()
{
    update([](ChatUIModel &next) { next.isCreditsInsufficient = true; });
}

// There is one slot: a second file replaces the one still waiting, and it stays until
// `clearPendingFileToAdd`.
void ChatProvider::setPendingFileToAdd(PendingFileModel file)
{
    update([&](ChatUIModel &next) { next.pendingFileToAdd = std::move(file); });
}

void ChatProvider::clearPendingFileToAdd()
{
    update([](ChatUIModel &next) { next.pendingFileToAdd.reset(); });
}

void ChatProvider::setPendingMessageToSend(PendingMessageModel message)
{
    update([&](ChatUIModel &next) { next.pendingMessageToSend = std::move(message); });
}

void ChatProvider::clearPendingMessageToSend()
{
    update([](ChatUIModel &next) { next.pendingMessageToSend.reset(); });
}

QCoro::Task<bool> ChatProvider::getChatSettings()
{
    update([](ChatUIModel &next) { next.isLoadingModels = true; });
    bool requestFailed = false;
    const auto answer = co_await guarded(m_models, m_chatApi.getChatSetting(), [&](const QString &message) {
        requestFailed = true;
        Q_EMIT this->failed(message);
    });
    // An empty answer has two causes, and `requestFailed` tells them apart, because the error
    // handler runs for a failure but not for a stale request.
    if (!answer) {
        // Failed (the list stays) or stale; a newer request or a reset owns
        // the flag then.
        if (requestFailed)
            update([](ChatUIModel &next) { next.isLoadingModels = false; });
        co_return false;
    }
    QList<models::ChatModel> offered;
    if (answer->data) {
        for (const models::ChatModel &model : answer->data->models) {
            if (model.nameText() != kHiddenModelName)
                offered.append(model);
        }
    }
    // An answer that offers nothing leaves the earlier list and choice in place; it also
    // guarantees that `constFirst` below has an element.
    if (offered.isEmpty()) {
        update([](ChatUIModel &next) { next.isLoadingModels = false; });
        co_return false;
    }
    const auto named = [&](const QString &name) -> std::optional<models::ChatModel> {
        for (const models::ChatModel &model : std::as_const(offered)) {
            if (model.nameText() == name)
                return model;
        }
        return std::nullopt;
    };
    // The choice falls from the stored name to the default one to the first offered. If the stored
    // model is no longer offered but the default is, the default is taken. The state is set
    // directly rather than through `setModel`, so the stored name is kept and no selection is
    // logged.
    std::optional<models::ChatModel> chosen;
    if (const std::optional<QString> stored = m_container.get<CacheAuth>().getString(); stored && !stored->isEmpty())
        chosen = named(*stored);
    if (!chosen)
        chosen = named(kDefaultModelName);
    if (!chosen)
        chosen = offered.constFirst();
    update([&](ChatUIModel &next) {
        next.availableModels = offered;
        next.model = chosen;
        next.isLoadingModels = false;
    });
    co_return true;
}

void ChatProvider::setModel(models::ChatModel model)
{
    // The name is stored and put into the event before `model` is moved into the state. A model
    // without a name is still selected and logged, but leaves the stored name alone.
    AnalyticsParams params;
    if (model.name) {
        m_container.get<CacheAuth>().saveString(*model.name);
        params.append({QStringLiteral("model_name"), *model.name});
    }
    update([&](ChatUIModel &next) { next.model = std::move(model); });
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("chat_model_selected"), params);
}

void ChatProvider::setModelByName(const QString &name)
{
    for (const models::ChatModel &model : state().availableModels) {
        if (model.nameText() == name) {
            // Returning straight away matters: `setModel` changes the state whose list this loop
            // walks. A name that is not offered changes nothing.
            setModel(model);
            return;
        }
    }
}

QCoro::Task<bool> ChatProvider::getUserInfo()
{
    const auto answer = co_await guarded(m_user, m_signInApi.getMe());
    if (!answer)
        co_return false;
    // The state follows the store's profile.
    if (answer->data)
        m_container.get<CacheAuth>().saveUserInfo(*answer->data);
    co_return true;
}

QCoro::Task<void> ChatProvider::getListMessage(QString conversationId, QString workspaceId, bool showLoading)
{
    // A newer first page makes an older page still on its way useless.
    m_olderPage.take();
    // Taken before the request, so that messages arriving while it runs can be recognised
    // afterwards.
    const QSet<QString> heldBefore = idsOf(state().messages);
    update([&](ChatUIModel &next) {
        next.isLoadingMore = false;
        if (showLoading)
            next.isLoading = true;
    });
    const auto answer =
        co_await guarded(m_firstPage, m_chatApi.getListMessage(conversationId, workspaceId, 1), [this](const QString &message) {
            update([&](ChatUIModel &next) {
                next.errorTextFromServer = message;
                next.isLoading = false;
            });
        });
    if (!answer)
        co_return;
    // Nothing is passed as held, because this page replaces the messages instead of joining them.
    QList<ChatMessage> messages = pageMessages(answer->data, {});
    // Messages sent while the page loaded stay after it, each once.
    const QSet<QString> inPage = idsOf(messages);
    // Example: a and b are held at the request, c is sent meanwhile and the page brings a, b, d.
    // The result is a, b, d, c; had the page brought c as well, it would not be added again.
    for (const ChatMessage &held : state().messages) {
        const bool sentMeanwhile = !held.id() || (!heldBefore.contains(*held.id()) && !inPage.contains(*held.id()));
        if (sentMeanwhile)
            messages.append(held);
    }
    update([&](ChatUIModel &next) {
        next.messages = std::move(messages);
        next.isLoading = false;
        next.hasMoreMessages = hasNextPage(*answer);
        next.currentPage = 1;
        next.conversationId = conversationId;
    });
}

QCoro::Task<void> ChatProvider::loadMoreMessages(QString conversationId, QString workspaceId)
{
    const ChatUIModel &now = state();
    // One older page at a time, and none while the first page loads, since that one replaces the
    // whole list and sets the page count back to 1.
    if (now.isLoadingMore || now.isLoading || !now.hasMoreMessages)
        co_return;
    if (now.conversationId && *now.conversationId != conversationId)
        co_return;
    // `currentPage` moves on only once the page has arrived: from 2 this asks for 3, and after a
    // failure the state still says 2, so the next call asks for 3 again.
    const int page = now.currentPage + 1;
    update([](ChatUIModel &next) { next.isLoadingMore = true; });
    const auto answer =
        co_await guarded(m_olderPage, m_chatApi.getListMessage(conversationId, workspaceId, page), [this](const QString &message) {
            update([&](ChatUIModel &next) {
                next.errorTextFromServer = message;
                next.isLoadingMore = false;
            });
        });
    if (!answer)
        co_return;
    // Sends since the last page moved stored messages down the pages: those
    // already held are not added again, and everything held keeps its order
    // after the older ones.
    const QList<ChatMessage> older = pageMessages(answer->data, idsOf(state().messages));
    update([&](ChatUIModel &next) {
        next.messages = older + next.messages;
        next.isLoadingMore = false;
        next.hasMoreMessages = hasNextPage(*answer);
        next.currentPage = page;
        next.conversationId = conversationId;
    });
}

QCoro::Task<std::optional<QVariantMap>> ChatProvider::uploadFile(QString filePath)
{
    const auto quiet = [](const QString &) {}; // the caller is told by the empty result
    // "/tmp/a.pdf" gives "a.pdf"; without a slash `lastIndexOf` is -1, so the whole path is the
    // name.
    const QString fileName = filePath.sliced(filePath.lastIndexOf(u'/') + 1);
    const auto ticket = co_await guarded(
        m_preSignedUpload.getPreSignedUpload(models::PreSignedUploadRequest{fileName, kChatDataSource}), quiet);
    if (!ticket || !ticket->data)
        co_return std::nullopt;
    const QString uploadUrl = ticket->data->preSignedUrl.value_or(QString());
    if (uploadUrl.isEmpty())
        co_return std::nullopt;
    const auto stored = co_await guarded(m_uploadPreSignedUrl.uploadFilePreSignedUrl(filePath, uploadUrl), quiet);
    if (!stored || !*stored)
        co_return std::nullopt;
    // `url` is the address the file was uploaded to; an address for reading comes from
    // `getPresignedDownloadUrl` with `path`.
    co_return QVariantMap{{QStringLiteral("path"), ticket->data->path.value_or(QString())},
                          {QStringLiteral("url"), uploadUrl}};
}

QCoro::Task<std::optional<QString>> ChatProvider::getPresignedDownloadUrl(QString path)
{
    const QString workspaceId = currentWorkspaceId();
    // Without a workspace or a path the service is not asked. Failures are silent as well, so
    // callers just see an empty result.
    if (workspaceId.isEmpty() || path.isEmpty())
        co_return std::nullopt;
    const auto answer = co_await guarded(m_chatApi.getPreSignedDownloadUrl(workspaceId, path), [](const QString &) {});
    if (!answer || !answer->data || !answer->data->preSignedUrl)
        co_return std::nullopt;
    co_return answer->data->preSignedUrl;
}

QCoro::Task<void> ChatProvider::enhancePrompt(QString text)
{
    const QString workspaceId = currentWorkspaceId();
    if (workspaceId.isEmpty() || text.isEmpty())
        co_return;
    // The result is told through the state alone; after a failure the previous enhanced prompt
    // stays there.
    const auto answer = co_await guarded(m_promptEnhance, m_chatApi.enhancePrompt(workspaceId, text), [](const QString &) {});
    if (answer)
        update([&](ChatUIModel &next) { next.promptEnhanceResponse = *answer; });
}

QCoro::Task<std::optional<models::InstructionAgentEnhanceResponse>> ChatProvider::enhanceAgentInstruction(QString text)
{
    const QString workspaceId = currentWorkspaceId();
    if (workspaceId.isEmpty() || text.isEmpty())
        co_return std::nullopt;
    const auto answer = co_await guarded(m_instructionEnhance, m_chatApi.enhanceAgentInstruction(workspaceId, text),
                                         [](const QString &message) {
                                             qCDebug(lcState) << "Error enhancing instruction:" << message;
                                         });
    if (answer)
        update([&](ChatUIModel &next) { next.instructionEnhanceResponse = *answer; });
    // The caller gets the same answer the state received, or nothing when the request failed or a
    // newer one overtook it.
    co_return answer;
}

} // namespace kestrum

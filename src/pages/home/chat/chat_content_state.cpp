/*
 * Drives the content of one conversation: finds out whether its id belongs to an agent or a
 * classic conversation, loads the history and sends prompts down the matching path. open() leads
 * through resolve() to a mode, and the mode decides what send() and loadOlder() do. An agent
 * prompt runs in an AgentChatSession whose signals update the model. A classic answer is collected
 * whole, then replayed into the last message of the shared ChatProvider. The steps that wait check
 * the conversation again before they write, as another may have been opened by then.
 */
#include "pages/home/chat/chat_content_state.h"

#include "app/state/web_search_enabled_provider.h"
#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "models/domain/tool_selected.h"
#include "models/remote/agent_response/agent_response.h"
#include "models/remote/source_type.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/agent_chat_provider.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/chat/classic_send_rules.h"
#include "pages/home/chat/conversation_canvas_notifier.h"
#include "pages/home/home_provider.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "pages/home/welcome_rules.h"
#include "services/apis/agent/agent_chat_request.h"
#include "services/apis/canvas/canvas_api.h"
#include "services/apis/chat/chat_api.h"
#include "services/apis/common_error_response.h"
#include "services/classic_chat/answer_canvas.h"
#include "services/classic_chat/custom_ai_provider.h"
#include "services/classic_chat/smooth_text_stream.h"
#include "services/markup/answer_markup.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/sources/source_list_rules.h"

#include <QCoro/QCoroAsyncGenerator>
#include <QCoro/QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <QUuid>

namespace kestrum {

namespace {

using ContentMode = ChatContentUIModel::Mode;

const QString kAssistantName = QStringLiteral("AI Assistant");

// A valid value goes out as text whatever its type, so the number 5 becomes "5". A null or invalid
// value becomes a JSON null and not an empty text.
json::Json jsonTextOrNull(const QVariant &value)
{
    return value.isNull() || !value.isValid() ? json::Json(nullptr) : json::Json(json::toStd(value.toString()));
}

// A map of texts as the agent chat sends it.
json::Json jsonOf(const QVariantMap &map)
{
    json::Json out = json::Json::object();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out[json::toStd(it.key())] = jsonTextOrNull(it.value());
    return out;
}

// One composer attachment as the agent chat sends it.
json::Json attachmentMap(const composer::ComposerAttachment &file)
{
    json::Json map{{"name", json::toStd(file.name)}, {"url", json::toStd(file.url)}, {"path", json::toStd(file.path)}};
    if (file.isImage && !file.blurhash.isEmpty())
        map["blurhash"] = json::toStd(file.blurhash);
    // The bytes go along as Base64, which takes about a third more room than the file, so only
    // images that hold their bytes carry them.
    if (file.isImage && !file.bytes.isEmpty())
        map["localImageBase64"] = file.bytes.toBase64().toStdString();
    return map;
}

// A prompt attachment of the agent chat as the composer shows and sends it.
composer::ComposerAttachment composerAttachmentOf(const FileUploadState &file)
{
    // The storage path becomes the attachment's path; followComposerAttachments() later matches
    // the two lists by it.
    composer::ComposerAttachment attachment;
    attachment.name = file.name.value_or(QString());
    attachment.path = file.storagePath.value_or(QString());
    attachment.url = file.url.value_or(QString());
    attachment.isImage = file.uploadType == FileUploadType::image;
    attachment.sourceType = file.sourceType.value_or(QString());
    attachment.documentId = file.documentId.value_or(QString());
    return attachment;
}

// The order of the list is the order of preference, and an empty text counts as not given: none,
// "" and "a.pdf" give "a.pdf". With nothing given the result is empty.
QString firstGivenText(std::initializer_list<std::optional<QString>> texts)
{
    for (const std::optional<QString> &text : texts) {
        if (text && !text->isEmpty())
            return *text;
    }
    return {};
}

// Goes by way of JSON text to get from one library's tree to Qt's. A missing map, or a value that
// is no object, gives an empty map, which finishReplay() relies on.
QVariantMap variantMapOf(const std::optional<json::Json> &map)
{
    if (!map || !map->is_object())
        return {};
    return QJsonDocument::fromJson(json::dump(*map)).object().toVariantMap();
}

} // namespace

// What the chat-completion request of a classic prompt came to: the whole
// answer text, or why it failed.
struct ClassicChatOutcome {
    QString text;
    // Set means the request failed, even when the message is empty; the text may then hold the
    // pieces that came before the error.
    std::optional<QString> failure;
};

// The classic consumer of one conversation with the request object it
// sends through; a request under way keeps both alive.
struct ChatContentState::ClassicLine {
    ClassicLine(core::Container &container, const QString &conversationId, const QString &workspaceId,
                const QString &model)
        : api(container), provider(api, conversationId, workspaceId, model)
    {
    }
    // Declared before the provider, which is built on it: members are constructed in this order
    // and destroyed in reverse.
    api::ChatApi api;
    classic_chat::CustomAiProvider provider;
};

namespace {

// Reads the whole answer; touches nothing but the line it holds.
QCoro::Task<ClassicChatOutcome> collectClassicAnswer(std::shared_ptr<ChatContentState::ClassicLine> line,
                                                 classic_chat::CustomAiProvider::Request request)
{
    ClassicChatOutcome outcome;
    // Errors become part of the outcome, so runClassic() can tell a failed request, which has a
    // message to show, from a halted one, for which guarded() gives nothing.
    try {
        QCoro::AsyncGenerator<QString> pieces = line->provider.sendMessageStream(std::move(request));
        QCORO_FOREACH(const QString &piece, pieces) {
            outcome.text += piece;
        }
    } catch (const api::CommonErrorResponse &error) {
        outcome.failure = error.messageText();
    } catch (const std::exception &error) {
        outcome.failure = QString::fromUtf8(error.what());
    }
    co_return outcome;
}

} // namespace

ChatContentState::ChatContentState(QObject *parent)
    : core::Notifier<ChatContentUIModel>(core::Scope::Workspace, ChatContentUIModel::getDefault(), parent)
{
    // The composer's flags follow each change of the state, so the code that updates the model
    // need not set them itself.
    connect(this, &ChatContentState::stateChanged, this, &ChatContentState::applyComposerFlags);
}

ChatContentState::ChatContentState(core::Container &container, QObject *parent)
    : core::Notifier<ChatContentUIModel>(container, core::Scope::Workspace, ChatContentUIModel::getDefault(), parent)
{
    connect(this, &ChatContentState::stateChanged, this, &ChatContentState::applyComposerFlags);
    attach();
}

ChatContentState::~ChatContentState()
{
    // A classic answer under way stops with the content, touching nothing.
    haltClassic();
    // The links are cut before the session is closed, so that nothing it signals on the way out
    // reaches an object being destroyed.
    for (const QMetaObject::Connection &link : std::as_const(m_sessionLinks))
        disconnect(link);
    // The content goes away with its conversation's answer.
    if (m_session && container())
        container()->get<AgentChatProvider>().closeSession(*m_session);
}

void ChatContentState::started()
{
    attach();
    // A conversation asked for before the container was known.
    if (state().conversationId && state().mode == ContentMode::Resolving)
        run(resolve(*state().conversationId), [] {});
}

void ChatContentState::attach()
{
    // Both the constructor with a container and started() come here. The work is done once, as a
    // second run would connect the signals again and replace the list model.
    if (m_attached || !container())
        return;
    m_attached = true;
    ChatProvider &chat = container()->get<ChatProvider>();
    m_classic = new ClassicMessageListModel(chat, this);
    m_api.emplace(*container());
    // Only looked at here. takePendingMessage() takes it after the hand-over delay, and until then
    // the flag set below keeps the welcome from showing.
    const auto pending = chat.getPendingMessageToSend();
    update([&](ChatContentUIModel &next) {
        next.agentId = defaultAgentId();
        next.agentName = kAssistantName;
        next.hasPendingMessage = pending && pending->isValid();
    });
    // The older-page flags of both histories show through isLoadingOlder.
    connect(&container()->get<AgentChatProvider>(), &AgentChatProvider::stateChanged, this,
            &ChatContentState::stateChanged);
    connect(&chat, &ChatProvider::stateChanged, this, &ChatContentState::stateChanged);
    connect(&chat, &ChatProvider::stateChanged, this, &ChatContentState::followNewConversationRequest);
    Q_EMIT conversationChanged();
    run(handOverLater(), [] {});
    run(loadModels(), [] {});
}

QCoro::Task<void> ChatContentState::loadModels()
{
    const auto loaded = co_await guarded(container()->get<ChatProvider>().getChatSettings());
    if (!loaded || !*loaded)
        co_return;
    // The history may have come before the models it names.
    restoreModelFromMessages();
    restoreModelFromAgentHistory();
}

void ChatContentState::restoreModel(const QString &name)
{
    ChatProvider &chat = container()->get<ChatProvider>();
    if (name.isEmpty() || chat.state().modelName() == name)
        return;
    // A model no longer offered is not chosen.
    chat.setModelByName(name);
}

void ChatContentState::restoreModelFromMessages()
{
    if (!container() || !isClassic())
        return;
    const QList<ChatMessage> &messages = container()->get<ChatProvider>().state().messages;
    // Read from the newest message back, so the latest answer that names a model decides. Prompts
    // and answers without a model are passed over.
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (!it->isUser() && it->model() && !it->model()->isEmpty()) {
            restoreModel(*it->model());
            return;
        }
    }
}

void ChatContentState::restoreModelFromAgentHistory()
{
    // Limited to the default agent, because dispatch() puts a model only into that agent's
    // requests.
    if (!container() || !m_session || state().mode != ContentMode::Agent || state().agentId != defaultAgentId())
        return;
    const QList<chat::AgentMessageModel> &messages = m_session->controller().messages();
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (it->authorId == chat::AgentMessageModel::kAssistant && it->model && !it->model->isEmpty()) {
            restoreModel(*it->model);
            return;
        }
    }
}

// Ends what still runs for the old workspace: the open, the classic answer and the agent session.
// The classic line goes too, since it was made with the old workspace's id.
void ChatContentState::onReset()
{
    m_open.take();
    stopClassic(false);
    m_classicLine.reset();
    attachSession(nullptr, QString());
    // Nothing chosen for the last workspace goes with a prompt in the next.
    resetPrompt();
    if (container()) {
        // getDefault() is given no container to ask, so the default agent is filled in here, as
        // attach() does.
        update([&](ChatContentUIModel &next) {
            next.agentId = defaultAgentId();
            next.agentName = kAssistantName;
        });
    }
}

QString ChatContentState::workspaceId() const
{
    return container() ? container()->get<CacheAuth>().xOrgId() : QString();
}

QString ChatContentState::defaultAgentId() const
{
    return container() ? container()->env().defaultAgentId : QString();
}

// A new chat counts as an agent conversation from the start. While a conversation is being
// resolved this is false, so send() refuses a prompt until its kind is known.
bool ChatContentState::isAgentMode() const
{
    return state().mode == ContentMode::New || state().mode == ContentMode::Agent;
}

// isLoading covers the request. The session's own answer covers the reveal of its text, which can
// go on after the last bytes came.
bool ChatContentState::isBusy() const
{
    return state().isLoading || (m_session && m_session->isAnswering());
}

bool ChatContentState::creditsInsufficient() const
{
    return container() && container()->get<ChatProvider>().state().isCreditsInsufficient;
}

void ChatContentState::setSendsClassic(bool sends)
{
    if (m_sendsClassic == sends)
        return;
    m_sendsClassic = sends;
    // Applied before the signal, so that listeners find the composer already up to date.
    applyComposerFlags();
    Q_EMIT sendsClassicChanged();
}

// The welcome needs an untouched new chat: allowed, with no prompt waiting to be handed over,
// nothing loading and no message in a session already attached.
bool ChatContentState::showsWelcome() const
{
    return state().mode == ContentMode::New && state().welcomeAllowed && !state().hasPendingMessage && !state().isLoading
           && (!m_conversation || m_conversation->count() == 0);
}

bool ChatContentState::showsHeader() const
{
    // A classic conversation shows it once its messages are there.
    return state().conversationId.has_value() && state().mode != ContentMode::Resolving
           && (isAgentMode() || (m_classic && m_classic->rowCount() > 0));
}

QString ChatContentState::greetingName() const
{
    return welcome_rules::firstNameOf(container() ? container()->get<CacheAuth>().user() : std::nullopt);
}

// Without a container this is false, and so is composerMayUseAi(): a user not known yet gets no
// notice, but no right to AI either.
bool ChatContentState::showsAiNotice() const
{
    if (!container())
        return false;
    return !welcome_rules::mayUseAi(container()->get<ChatProvider>().state().userInfo,
                                       container()->get<CacheAuth>().xOrgId());
}

bool ChatContentState::composerMayUseAi() const
{
    return container()
           && welcome_rules::composerMayUseAi(container()->get<ChatProvider>().state().userInfo,
                                              container()->get<CacheAuth>().xOrgId());
}

// Each kind of history has its own provider and flag, and the mode picks the one that counts. A
// new or still unresolved conversation has no older pages to wait for.
bool ChatContentState::isLoadingOlder() const
{
    if (!container())
        return false;
    if (isClassic())
        return container()->get<ChatProvider>().state().isLoadingMore;
    return state().mode == ContentMode::Agent && container()->get<AgentChatProvider>().state().isLoadingMore;
}

void ChatContentState::setComposer(composer::ComposerState *composer)
{
    if (m_composer == composer)
        return;
    // The composer left behind must not go on triggering the pruning in
    // followComposerAttachments().
    disconnect(m_composerAttachments);
    m_composer = composer;
    if (composer) {
        m_composerAttachments = connect(composer, &composer::ComposerState::attachmentsChanged, this,
                                        &ChatContentState::followComposerAttachments);
    }
    applyComposerFlags();
    Q_EMIT composerChanged();
}

// Keeps the files held for the agent chat in step with the composer: a file removed there is
// dropped here, matched by its path. With a and b held and only b shown, b is kept. Files are not
// added this way.
void ChatContentState::followComposerAttachments()
{
    if (!m_composer || !container())
        return;
    AgentChatProvider &agents = container()->get<AgentChatProvider>();
    const QList<FileUploadState> &held = agents.state().fileAttachments;
    QList<FileUploadState> kept;
    for (const FileUploadState &file : held) {
        const QString path = file.storagePath.value_or(QString());
        const QList<composer::ComposerAttachment> &shown = m_composer->attachments();
        if (std::any_of(shown.cbegin(), shown.cend(), [&](const auto &attachment) { return attachment.path == path; }))
            kept.append(file);
    }
    // The filter can only shorten the list, so comparing the sizes is enough, and without a
    // removal nothing is set.
    if (kept.size() != held.size())
        agents.setFileAttachments(std::move(kept));
}

// Goes one of three ways. In a classic conversation that takes no prompts the source is attached
// as it is. In one that does, doubles are refused and addClassicSource() finds the address. In an
// agent conversation the agent provider takes the source and tells whether it was new.
void ChatContentState::addSourceToChat(const QVariantMap &map)
{
    if (!m_composer || !container())
        return;
    const models::EnrichedSource source = sources::sourceFromVariant(map);
    if (!isAgentMode()) {
        const QString path = firstGivenText({source.storagePath, source.fileSrc});
        // The path is what identifies the file later on, so a source with neither a storage path
        // nor an address is not attached.
        if (path.isEmpty())
            return;
        if (!m_sendsClassic) {
            // Read-only: the composer takes the source as it is.
            composer::ComposerAttachment attachment;
            attachment.path = path;
            attachment.url = firstGivenText({source.fileSrc, path});
            // The display name its source card shows.
            attachment.name = firstGivenText({source.originalFilename, source.fileName, QStringLiteral("Document")});
            attachment.sourceType = models::source_type::wireName(source.sourceType);
            attachment.documentId = source.docId.value_or(QString());
            m_composer->addAttachment(std::move(attachment));
            return;
        }
        // Sent with the prompt: once per file, with an address to fetch it.
        const QString docId = source.docId.value_or(QString());
        for (const composer::ComposerAttachment &held : m_composer->attachments()) {
            // Either match makes it the same file. An empty document id is not compared, as two
            // files without one would otherwise count as equal.
            if ((!docId.isEmpty() && held.documentId == docId) || held.path == path) {
                container()->get<ToastHelper>().showSuccess(S::current().toast_file_already_added_to_chat());
                return;
            }
        }
        run(addClassicSource(source, path), [] {});
        return;
    }
    AgentChatProvider &agents = container()->get<AgentChatProvider>();
    run(agents.addSourceToChat(source), [this, source](bool added) {
        // The answer comes later, and the composer or the container may be gone by then.
        if (!m_composer || !container())
            return;
        if (m_tellsAddedSources) {
            const S &s = S::current();
            container()->get<ToastHelper>().showSuccess(added ? s.toast_file_added_to_chat()
                                                              : s.toast_file_already_added_to_chat());
        }
        if (!added)
            return;
        // The provider has already made the attachment, so it is looked up by its source instead
        // of being built a second time.
        for (const FileUploadState &file : container()->get<AgentChatProvider>().state().fileAttachments) {
            if (file.enrichedSource == source) {
                m_composer->addAttachment(composerAttachmentOf(file));
                return;
            }
        }
    });
}

QCoro::Task<void> ChatContentState::addClassicSource(models::EnrichedSource source, QString path)
{
    QString url = source.fileSrc.value_or(QString());
    if (url.isEmpty() && source.storagePath && !source.storagePath->isEmpty()) {
        // A file of the knowledge base without its address: a signed one.
        const auto signed_ = co_await guarded(container()->get<ChatProvider>().getPresignedDownloadUrl(*source.storagePath));
        if (!signed_)
            co_return;
        // Without an address the file is still attached, known by its path.
        url = signed_->value_or(QString());
    }
    // The composer may have gone while the address was being signed.
    if (!m_composer)
        co_return;
    composer::ComposerAttachment attachment;
    attachment.path = path;
    attachment.url = url;
    // The display name its source card shows.
    attachment.name = firstGivenText({source.fileName, source.originalFilename, QStringLiteral("Document")});
    attachment.isImage = composer::isImageName(attachment.name);
    attachment.sourceType = models::source_type::wireName(source.sourceType);
    attachment.documentId = source.docId.value_or(QString());
    m_composer->addAttachment(std::move(attachment));
}

void ChatContentState::applyComposerFlags()
{
    if (!m_composer)
        return;
    // The desktop's stop control shows for the whole turn, streaming
    // included. The phone's stops the answer once it streams, and on while
    // its text is still being revealed after the last bytes came (a
    // classic one: while it is replayed).
    const bool revealing = m_session && !m_session->isBusy() && m_session->isAnswering();
    m_composer->setLoading(isBusy());
    m_composer->setStreaming(m_sendsClassic && (state().isStreaming || revealing));
    // A classic conversation takes prompts where the layout sends them.
    m_composer->setOutdated(isClassic() && !m_sendsClassic);
    m_composer->setModeLocked(!isNewConversation());
}

void ChatContentState::resetPrompt()
{
    if (!m_resetsPrompt || !container())
        return;
    // A prompt lives in three places: the composer, the files held by the agent provider, and the
    // web search switch. All three are cleared together, or a part of the old prompt would go with
    // the next one.
    if (m_composer)
        m_composer->resetPrompt();
    container()->get<AgentChatProvider>().clearFileAttachments();
    container()->get<WebSearchEnabledProvider>().setState(false);
    Q_EMIT promptFocusDropped();
}

void ChatContentState::followNewConversationRequest()
{
    if (!m_resetsPrompt || !container())
        return;
    ChatProvider &chat = container()->get<ChatProvider>();
    if (!chat.state().isCreateNewConversation)
        return;
    // Taken once.
    chat.setIsCreateNewConversation(false);
    // Called with the flag already lowered: clearing the messages changes the chat state, which
    // leads back into this slot, and the nested call then returns at the test above.
    startNewConversation();
}

// Sessions

void ChatContentState::attachSession(chat::AgentChatSession *session, const QString &agentId)
{
    // The links go first, so that nothing the old session signals while it closes reaches the
    // slots here.
    for (const QMetaObject::Connection &link : std::as_const(m_sessionLinks))
        disconnect(link);
    m_sessionLinks.clear();
    // The conversation left goes with its answer: a running one stops.
    if (m_session && m_session != session && container())
        container()->get<AgentChatProvider>().closeSession(*m_session);
    agentview::AgentConversationModel *previous = m_conversation;
    m_session = session;
    m_conversation = nullptr;
    if (session && container()) {
        m_sessionLinks << connect(session, &chat::AgentChatSession::changed, this, &ChatContentState::onSessionChanged);
        m_sessionLinks << connect(session, &chat::AgentChatSession::streamEnded, this, &ChatContentState::onStreamEnded);
        m_sessionLinks << connect(session, &chat::AgentChatSession::titleReceived, this, &ChatContentState::onTitle);
        m_conversation = new agentview::AgentConversationModel(*container(), *session, agentId, this);
        m_conversation->setAgentDeleted(state().agentDeleted);
    }
    Q_EMIT conversationChanged();
    // Deleted only after conversationChanged, when readers have been told of the new model, and
    // through the event loop in case one of them is still inside a call.
    if (previous)
        previous->deleteLater();
    // The session may have learned its id or begun an answer before it was linked, and no signal
    // would come for that any more.
    if (session)
        onSessionChanged();
}

// A new UUID for each draft keeps two conversations without a name from sharing one session.
chat::AgentChatSession &ChatContentState::newDraftSession()
{
    // Known by a key of its own until the service names the conversation.
    return container()->get<AgentChatProvider>().session(QStringLiteral("draft:")
                                                         + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

void ChatContentState::onSessionChanged()
{
    if (!m_session)
        return;
    const chat::AgentChatState &session = m_session->controller().state();
    const std::optional<QString> learned = session.agentConversationId;
    // Passes once for a draft: the first id the service gives turns the new chat into an agent
    // conversation. From then on open() with this id only clears justCreated, so the running
    // answer is not torn down by a reload.
    if (!state().conversationId && learned && !learned->isEmpty()) {
        update([&](ChatContentUIModel &next) {
            next.conversationId = learned;
            next.mode = ContentMode::Agent;
            next.justCreated = true;
            next.welcomeAllowed = false;
        });
        Q_EMIT conversationCreated(*learned, state().agentId);
    }
    const bool busy = m_session->isBusy();
    // isLoading is only raised here. It is lowered by onStreamEnded(), by cancel() or by a refused
    // send, so a change signal alone does not end a turn.
    update([&](ChatContentUIModel &next) {
        next.isStreaming = session.isStreaming;
        if (busy)
            next.isLoading = true;
    });
    // The end of an answer's reveal changes no field of the state.
    if (isBusy() != m_wasBusy) {
        // Remembered before the signal, so that a slot leading back here does not signal again.
        m_wasBusy = isBusy();
        Q_EMIT stateChanged();
    }
}

void ChatContentState::onStreamEnded()
{
    update([](ChatContentUIModel &next) {
        next.isLoading = false;
        next.isStreaming = false;
    });
    if (state().conversationId)
        Q_EMIT streamingCompleted(*state().conversationId);
}

// Serves both paths: the agent session's signal and the title callback that runClassic() sets on
// the classic line.
void ChatContentState::onTitle(const QString &title)
{
    if (state().conversationId && container())
        container()->get<HomeProvider>().updateConversationTitleLocally(*state().conversationId, title);
}

// Opening

void ChatContentState::open(const QString &conversationId)
{
    // An empty id asks for a new chat. When one is already open nothing happens, so a prompt being
    // typed is kept.
    if (conversationId.isEmpty()) {
        if (state().conversationId)
            startNewConversation();
        return;
    }
    if (state().conversationId == conversationId) {
        if (state().justCreated)
            update([](ChatContentUIModel &next) { next.justCreated = false; });
        return;
    }
    // The model turns to the new conversation before the old one is stopped, because the calls
    // below signal, and their listeners should find the new id.
    update([&](ChatContentUIModel &next) {
        next.conversationId = conversationId;
        next.mode = ContentMode::Resolving;
        next.agentId.clear();
        next.agentName.clear();
        next.agentDeleted = false;
        next.welcomeAllowed = false;
        next.justCreated = false;
        next.isLoading = false;
        next.isStreaming = false;
        next.historyError.clear();
    });
    attachSession(nullptr, QString());
    stopClassic(false);
    resetPrompt();
    if (container()) {
        // Made before the kind of the conversation is known; an agent conversation leaves it
        // unused.
        renewClassicLine(conversationId);
        // The messages are shared through the provider. Without this the classic list would show
        // those of the last conversation until the new page came.
        container()->get<ChatProvider>().clearMessages();
        run(resolve(conversationId), [] {});
    }
}

void ChatContentState::startNewConversation()
{
    // A resolve() still waiting must not go on to set the mode of the conversation left behind.
    m_open.take();
    attachSession(nullptr, QString());
    stopClassic(false);
    m_classicLine.reset();
    if (container()) {
        container()->get<ChatProvider>().clearMessages();
        container()->get<AgentChatProvider>().clearMessages();
    }
    update([&](ChatContentUIModel &next) {
        next.conversationId.reset();
        next.mode = ContentMode::New;
        next.agentId = defaultAgentId();
        next.agentName = kAssistantName;
        next.agentDeleted = false;
        // showsWelcome() needs this flag, so a chat begun this way opens without the welcome.
        next.welcomeAllowed = false;
        next.justCreated = false;
        next.isLoading = false;
        next.isStreaming = false;
        next.isLoadingHistory = false;
        next.historyError.clear();
    });
    if (m_resetsPrompt) {
        resetPrompt();
        return;
    }
    // A new chat is there to be typed in, from an empty field: what was
    // typed under the conversation left behind does not come along.
    if (m_composer)
        m_composer->setText(QString());
    Q_EMIT promptFocusRequested();
}

// Has three outcomes: an agent's id, an empty text for a conversation without an agent, and none
// when the request failed. resolve() treats the last two alike, as a classic conversation. The
// list already loaded is searched first, which spares a request.
QCoro::Task<std::optional<QString>> ChatContentState::lookUpAgentId(QString conversationId)
{
    for (const models::ConversationDataResponse &entry : container()->get<HomeProvider>().state().conversations) {
        if (entry.id == conversationId)
            co_return entry.agentId.value_or(QString());
    }
    // Not among the pages loaded: the conversation itself says.
    try {
        const models::ConversationDetailResponse detail = co_await m_api->getConversationDetail(conversationId, 1, 1);
        co_return detail.agentId.value_or(QString());
    } catch (const std::exception &error) {
        qCDebug(lcState) << "conversation is no agent conversation:" << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<models::AgentResponse>> ChatContentState::fetchAgent(QString agentId)
{
    try {
        // QCoro tasks start when they are called, so both requests run side by side and the waits
        // below only collect them.
        auto system = m_api->getAgents(QStringLiteral("system"));
        auto all = m_api->getAgents(std::nullopt, true);
        const models::AgentListResponse systemAgents = co_await std::move(system);
        const models::AgentListResponse allAgents = co_await std::move(all);
        for (const models::AgentListResponse *list : {&systemAgents, &allAgents}) {
            for (const models::AgentResponse &agent : list->data) {
                // The system agents are searched first and inactive ones passed over. Not found
                // and a failed request both end in none, which makes resolve() fall back to
                // classic.
                if (agent.isActive && agent.id == agentId)
                    co_return agent;
            }
        }
    } catch (const std::exception &error) {
        qCWarning(lcState) << "agent of the conversation not loaded:" << error.what();
    }
    co_return std::nullopt;
}

// Turns an id into a mode in up to three waits: the agent's id, the agent itself, and the history.
// A conversation without an agent id becomes classic and its stored messages are loaded. One of an
// active agent becomes an agent conversation and gets a session.
QCoro::Task<void> ChatContentState::resolve(QString conversationId)
{
    // Each step goes on while this is the newest open (m_open: a newer
    // open, a new conversation or a reset drops it) of the conversation
    // still shown.
    const auto lookedUp = co_await guarded(m_open, lookUpAgentId(conversationId));
    if (!lookedUp || state().conversationId != conversationId)
        co_return;
    const std::optional<QString> agentId = *lookedUp;
    QString agentName = kAssistantName;
    bool agentDeleted = false;
    bool agentIsSystem = false;
    bool resolved = agentId && !agentId->isEmpty();
    // The default agent needs no lookup, as its name is the fixed one. Only another agent costs
    // the extra requests.
    const bool ownAgent = resolved && *agentId != defaultAgentId();
    if (ownAgent) {
        const auto agent = co_await guarded(m_open, fetchAgent(*agentId));
        if (!agent || state().conversationId != conversationId)
            co_return;
        // An id that leads to no active agent counts as unresolved after all.
        resolved = agent->has_value();
        if (*agent) {
            agentName = (*agent)->name;
            agentDeleted = (*agent)->deletedAt.has_value();
            agentIsSystem = (*agent)->scope == QLatin1String("system");
        }
    }
    // The composer names what answers this conversation's next prompt.
    if (m_composer) {
        if (ownAgent && resolved)
            m_composer->showConversationAgent(*agentId, agentName, agentIsSystem);
        else
            m_composer->showConversationChat();
    }
    if (!resolved) {
        // Classic (or of an agent that is gone): the stored history, read-only.
        update([](ChatContentUIModel &next) { next.mode = ContentMode::Classic; });
        if (!agentId || agentId->isEmpty()) {
            const QString workspace = workspaceId();
            ChatProvider &chat = container()->get<ChatProvider>();
            const bool loaded = co_await guarded(m_open, chat.getListMessage(conversationId, workspace, true));
            if (!loaded || state().conversationId != conversationId)
                co_return;
            // The chat state holds the conversation only once its page came.
            if (chat.state().conversationId != conversationId) {
                showHistoryError(chat.state().errorTextFromServer);
                co_return;
            }
            restoreModelFromMessages();
        }
        co_return;
    }
    update([&](ChatContentUIModel &next) {
        next.mode = ContentMode::Agent;
        next.agentId = *agentId;
        next.agentName = agentName;
        next.agentDeleted = agentDeleted;
        next.isLoadingHistory = true;
    });
    AgentChatProvider &agents = container()->get<AgentChatProvider>();
    const auto session = co_await guarded(m_open, agents.openConversation(conversationId));
    if (!session || state().conversationId != conversationId)
        co_return;
    update([](ChatContentUIModel &next) { next.isLoadingHistory = false; });
    const AgentChatUIModel &history = agents.state();
    // A session comes back even when its history failed, so the provider's own state is asked
    // whether it holds this conversation.
    if (history.conversationId != conversationId || history.errorMessage) {
        // An empty session would look like a conversation without messages.
        showHistoryError(history.errorText());
        co_return;
    }
    attachSession(*session, *agentId);
    restoreModelFromAgentHistory();
}

// The text must not stay empty, because retryHistory() runs only while there is an error text;
// hence the fixed line for an error without words.
void ChatContentState::showHistoryError(const QString &message)
{
    update([&](ChatContentUIModel &next) {
        next.historyError = message.isEmpty() ? QStringLiteral("Failed to load the conversation") : message;
    });
}

void ChatContentState::retryHistory()
{
    if (!container() || !state().conversationId || state().historyError.isEmpty())
        return;
    const QString conversationId = *state().conversationId;
    update([](ChatContentUIModel &next) {
        next.historyError.clear();
        next.mode = ContentMode::Resolving;
    });
    run(resolve(conversationId), [] {});
}

// Sending

bool ChatContentState::send()
{
    // True is returned only when the prompt was taken, and only then is the composer cleared, so a
    // refused prompt stays in the field.
    if (!m_composer || !container() || isBusy())
        return false;
    if (!isAgentMode() && !(isClassic() && m_sendsClassic))
        return false;
    // An attachment still on its way (or failed) would go missing.
    if (m_composer->hasUploading() || m_composer->hasFailedUpload())
        return false;
    if (isClassic()) {
        classic_send::Prompt prompt;
        prompt.text = m_composer->text();
        prompt.attachments = m_composer->attachments();
        prompt.sources = m_composer->selectedSources();
        // At most one tool goes with a prompt, chosen in this order: the automatic template, an
        // uploaded file, a named template. The automatic one is sent without a value.
        if (m_composer->isAutoTemplate()) {
            prompt.tool = ToolSelected::formTemplate;
        } else if (!m_composer->templatePath().isEmpty()) {
            prompt.tool = ToolSelected::uploadYourOwnTemplate;
            prompt.templateValue = m_composer->templatePath();
        } else if (!m_composer->templateLabel().isEmpty()) {
            prompt.tool = ToolSelected::formTemplate;
            prompt.templateValue = m_composer->templateLabel();
        }
        prompt.model = container()->get<ChatProvider>().state().modelName();
        if (!sendClassic(classic_send::sendOf(prompt)))
            return false;
        m_composer->clearAfterSend();
        return true;
    }
    api::AgentChatRequest request;
    request.message = m_composer->text().trimmed();
    QStringList documentIds;
    for (const composer::ComposerAttachment &file : m_composer->attachments()) {
        // An AI-ready file goes by its document id, each id once; another goes by its path with
        // its description. Two ready files with the id d1 and one plain file with a path give one
        // document id and one attachment.
        if (file.isAiReady()) {
            if (!file.documentId.isEmpty() && !documentIds.contains(file.documentId))
                documentIds << file.documentId;
        } else if (!file.path.isEmpty()) {
            request.attachments.append(attachmentMap(file));
        }
    }
    request.documentIds = documentIds;
    // A file alone is enough to send; only a prompt with neither text nor files is refused.
    if (request.message.isEmpty() && request.attachments.isEmpty() && request.documentIds.isEmpty())
        return false;
    request.webSearchEnabled = m_composer->selectedSources().contains(QStringLiteral("web"));
    const composer::CanvasTemplate canvas = composer::canvasTemplateOf(m_composer->state());
    request.canvasTemplate = canvas.name;
    if (!canvas.file.isEmpty())
        request.canvasTemplateFile = jsonOf(canvas.file);

    QString agentId = state().agentId.isEmpty() ? defaultAgentId() : state().agentId;
    QString agentName = state().agentName;
    // A new chat that already has a session keeps it for the next prompt, so a second draft is not
    // opened beside the first.
    bool startNew = state().mode == ContentMode::New && !m_session;
    if (m_composer->isAgentMode() && !m_composer->agentId().isEmpty() && m_composer->agentId() != agentId) {
        // Another agent chosen: a new conversation with it.
        agentId = m_composer->agentId();
        agentName = m_composer->agentName();
        startNew = true;
    }
    if (!dispatch(std::move(request), agentId, agentName, startNew))
        return false;
    m_composer->clearAfterSend();
    container()->get<AgentChatProvider>().clearFileAttachments();
    return true;
}

// The common end of send() and of a prompt handed over: picks the model, opens a draft where a new
// conversation is due and passes the request to the session. False means the session refused it;
// isLoading is then lowered here, since no end of a stream will do it.
bool ChatContentState::dispatch(api::AgentChatRequest request, const QString &agentId, const QString &agentName,
                                bool startNew)
{
    // A request to another agent leaves without a model. For the default agent an empty choice is
    // replaced by the default model's name.
    if (agentId == defaultAgentId()) {
        const QString chosen = container()->get<ChatProvider>().state().modelName();
        request.model = chosen.isEmpty() ? ChatProvider::kDefaultModelName : chosen;
    }
    if (startNew || !m_session) {
        m_open.take();
        container()->get<AgentChatProvider>().clearMessages();
        update([&](ChatContentUIModel &next) {
            // onSessionChanged() takes over the service's id only while there is none, so an old
            // id left here would hide the new conversation.
            next.conversationId.reset();
            next.mode = ContentMode::New;
            next.agentId = agentId;
            next.agentName = agentName;
            next.agentDeleted = false;
            next.justCreated = false;
        });
        attachSession(&newDraftSession(), agentId);
    }
    // Raised before the send, so that a signal from inside that call finds the turn begun.
    update([](ChatContentUIModel &next) {
        next.welcomeAllowed = false;
        next.isLoading = true;
    });
    if (!m_session->send(agentId, std::move(request))) {
        update([](ChatContentUIModel &next) { next.isLoading = false; });
        return false;
    }
    return true;
}

void ChatContentState::cancel()
{
    if (m_session)
        m_session->cancel();
    // A classic answer goes with what it showed; the prompt stays.
    if (m_streamingConversationId)
        stopClassic(true);
    // Lowered at once, without waiting for the session to report the end of its stream.
    update([](ChatContentUIModel &next) {
        next.isLoading = false;
        next.isStreaming = false;
    });
}

// A message goes first, then a file. Only a file that was really added is followed by the second
// wait and the request for focus.
QCoro::Task<void> ChatContentState::handOverLater()
{
    // Whatever was handed over goes to this content, also after a reset.
    const bool waited = co_await guarded(core::acrossResets, container()->clock().sleep(kHandOverDelayMs));
    if (!waited)
        co_return;
    takePendingMessage();
    if (!takePendingFile())
        co_return;
    const bool focusWaited = co_await guarded(core::acrossResets, container()->clock().sleep(kFileFocusDelayMs));
    if (focusWaited)
        Q_EMIT promptFocusRequested();
}

bool ChatContentState::takePendingFile()
{
    // Without a composer the file is left where it is, not taken and lost.
    if (!container() || !m_composer)
        return false;
    ChatProvider &chat = container()->get<ChatProvider>();
    const std::optional<PendingFileModel> pending = chat.getPendingFileToAdd();
    if (!pending || !pending->isValid())
        return false;
    // Taken off the chat state first: it goes to one composer, once.
    chat.clearPendingFileToAdd();
    composer::ComposerAttachment file;
    file.name = pending->fileName;
    file.url = pending->fileUrl;
    file.path = pending->filePath;
    m_composer->addAttachment(std::move(file));
    return true;
}

void ChatContentState::takePendingMessage()
{
    if (!container())
        return;
    ChatProvider &chat = container()->get<ChatProvider>();
    const std::optional<PendingMessageModel> pending = chat.getPendingMessageToSend();
    // Taken off the chat state first: it goes to one conversation, once.
    chat.clearPendingMessageToSend();
    // Lowered even when nothing usable was waiting, since showsWelcome() stays false as long as it
    // is set.
    update([](ChatContentUIModel &next) { next.hasPendingMessage = false; });
    if (!pending || !pending->isValid())
        return;
    api::AgentChatRequest request;
    request.message = pending->message.trimmed();
    for (const QVariantMap &file : pending->fileAttachments)
        request.attachments.append(jsonOf(file));
    request.documentIds = pending->documentIds;
    request.webSearchEnabled = pending->selectedSources.contains(models::SourceType::web);
    // A form template without a key becomes "auto". The two tools that name a file count only with
    // a key: an uploaded file gives "custom_upload", one from the knowledge base "custom_drive".
    // In other cases no template is asked for.
    if (pending->tool == ToolSelected::formTemplate) {
        request.canvasTemplate = pending->templateKey.value_or(QStringLiteral("auto"));
    } else if (pending->templateKey && (pending->tool == ToolSelected::uploadYourOwnTemplate
                                        || pending->tool == ToolSelected::selectFromKnowledgeTemplate)) {
        request.canvasTemplate = pending->tool == ToolSelected::uploadYourOwnTemplate ? QStringLiteral("custom_upload")
                                                                                      : QStringLiteral("custom_drive");
        // The file's whole description where the home gave it, as the
        // chat's own send describes it.
        request.canvasTemplateFile = pending->templateFile.isEmpty()
                                         ? json::Json{{"key", json::toStd(*pending->templateKey)}}
                                         : jsonOf(pending->templateFile);
    }
    const QString agentId = pending->agent ? pending->agent->id : defaultAgentId();
    const QString agentName = pending->agent ? pending->agent->name : kAssistantName;
    if (request.message.isEmpty() && request.attachments.isEmpty() && request.documentIds.isEmpty()) {
        // Only an agent chosen: a new conversation with it, nothing to send.
        startNewConversation();
        // Written after startNewConversation(), which puts the default agent into the same fields.
        update([&](ChatContentUIModel &next) {
            next.agentId = agentId;
            next.agentName = agentName;
        });
        // The composer shows the agent chosen, and its next prompt goes to it.
        if (m_composer && pending->agent)
            m_composer->selectAgent(agentId, agentName, pending->agent->scope == QLatin1String("system"));
        return;
    }
    // The last argument makes this the first prompt of a new conversation, even when another one
    // is open.
    dispatch(std::move(request), agentId, agentName, true);
}

// Older messages

void ChatContentState::loadOlder()
{
    if (!container() || !state().conversationId || isBusy())
        return;
    const QString id = *state().conversationId;
    if (isClassic()) {
        ChatProvider &chat = container()->get<ChatProvider>();
        if (chat.state().hasMoreMessages && !chat.state().isLoadingMore)
            run(chat.loadMoreMessages(id, workspaceId()), [] {});
        return;
    }
    const AgentChatUIModel &history = container()->get<AgentChatProvider>().state();
    // The provider's history is shared and can be of another conversation, so its paging flags
    // count only when its id is the one shown.
    if (state().mode != ContentMode::Agent || !m_session || history.conversationId != id || !history.hasMoreMessages
        || history.isLoadingMore)
        return;
    run(loadOlderAgent(id), [] {});
}

QCoro::Task<void> ChatContentState::loadOlderAgent(QString conversationId)
{
    AgentChatProvider &agents = container()->get<AgentChatProvider>();
    const bool loaded = co_await guarded(agents.loadMoreMessages(conversationId));
    // Checked again after the wait, because the page would otherwise go into whichever session is
    // attached by now.
    if (!loaded || !m_session || state().conversationId != conversationId)
        co_return;
    // The older page goes before what the session shows; the messages
    // shown, an answer streaming among them, stay as they are.
    m_session->prependHistory(agents.state().messages);
}

// Deleting

void ChatContentState::deleteConversation()
{
    if (state().conversationId)
        run(runDelete(*state().conversationId), [] {});
}

QCoro::Task<void> ChatContentState::runDelete(QString conversationId)
{
    HomeProvider &home = container()->get<HomeProvider>();
    // Read before the wait, so the deletion is asked for in the workspace the conversation was
    // shown in.
    const QString workspace = workspaceId();
    // The outcome is told even after a workspace switch.
    const auto deleted = co_await guarded(core::acrossResets, home.deleteConversation(conversationId, workspace));
    if (!deleted)
        co_return;
    if (!*deleted) {
        Q_EMIT notice(QStringLiteral("Failed to delete conversation"), false);
        co_return;
    }
    Q_EMIT notice(QStringLiteral("The conversation has been deleted"), true);
    Q_EMIT conversationDeleted(conversationId);
}

// The classic path

void ChatContentState::renewClassicLine(const QString &conversationId)
{
    if (!container())
        return;
    const QString chosen = container()->get<ChatProvider>().state().modelName();
    // A new object replaces the old line and does not change it, as a request under way still
    // holds the old one.
    m_classicLine = std::make_shared<ClassicLine>(*container(), conversationId, workspaceId(),
                                                  chosen.isEmpty() ? ChatProvider::kDefaultModelName : chosen);
}

// Starts a classic turn by adding two messages, the prompt and a thinking placeholder. From then
// on updateLastMessage() writes the loading steps, the answer or the error over that placeholder,
// so nothing else may be added behind it until the turn ends.
bool ChatContentState::sendClassic(classic_send::Send send)
{
    if (send.isEmpty() || state().isLoading || !state().conversationId || !container())
        return false;
    const QString conversationId = *state().conversationId;
    // A line belongs to one conversation. After a reset or a new chat there is none, and it is
    // made here on the first prompt.
    if (!m_classicLine || m_classicLine->provider.conversationId() != conversationId)
        renewClassicLine(conversationId);
    ChatProvider &chat = container()->get<ChatProvider>();
    const QDateTime now = container()->clock().now();
    ChatMessage::Fields prompt;
    prompt.content = send.request.message;
    prompt.isUser = true;
    prompt.timestamp = now;
    if (!send.records.isEmpty())
        prompt.fileAttachments = send.records;
    chat.addMessage(ChatMessage(std::move(prompt)));
    ChatMessage::Fields thinking;
    thinking.isThinking = true;
    thinking.timestamp = now;
    chat.addMessage(ChatMessage(std::move(thinking)));
    // Marks the turn under way. runClassic() and finishReplay() apply their results only while it
    // matches the conversation shown, and stopClassic() reads from it whether there is an answer
    // to stop.
    m_streamingConversationId = conversationId;
    update([](ChatContentUIModel &next) {
        next.isLoading = true;
        next.isStreaming = false;
    });
    run(runClassic(conversationId, m_classicLine, std::make_shared<const classic_send::Send>(std::move(send))), [] {});
    return true;
}

// Waits for the whole answer, showing the loading steps meanwhile, then hands the text to
// startReplay(). isLoading stays raised on success, because the turn ends only with the replay.
QCoro::Task<void> ChatContentState::runClassic(QString conversationId, std::shared_ptr<ClassicLine> line,
                                               std::shared_ptr<const classic_send::Send> send)
{
    // Asks two things, as either can change during the wait: a stop clears the mark of the turn,
    // and another open() changes the conversation shown.
    const auto current = [this, conversationId] {
        return m_streamingConversationId == conversationId && state().conversationId == conversationId;
    };
    // The request keeps the line alive and can outlast this object, so the callbacks set on it are
    // wrapped to do nothing after its end.
    line->provider.onLoadingStep = whileAlive([this, current](const QString &step) {
        if (!current())
            return;
        ChatMessage::Fields thinking;
        thinking.content = step;
        thinking.isThinking = true;
        thinking.timestamp = container()->clock().now();
        container()->get<ChatProvider>().updateLastMessage(ChatMessage(std::move(thinking)));
    });
    line->provider.onConversationTitle = whileAlive([this, current](const QString &title) {
        if (current())
            onTitle(title);
    });
    const auto outcome = co_await guarded(m_classicTurn, collectClassicAnswer(line, send->request));
    // Stopped, left or gone: nothing of the answer applies.
    if (!outcome || !current())
        co_return;
    ChatProvider &chat = container()->get<ChatProvider>();
    if (outcome->failure) {
        qCWarning(lcState) << "Streaming error:" << *outcome->failure;
        m_streamingConversationId.reset();
        ChatMessage::Fields failed;
        failed.timestamp = container()->clock().now();
        // The failure text serves as a code here: one fixed value means that the credits ran out,
        // and other texts are shown as they are.
        if (*outcome->failure == ChatProvider::kCreditsInsufficient) {
            // The credits banner says it; the answer takes no room.
            chat.setIsCreditsInsufficient();
        } else {
            failed.content = QStringLiteral("Error: ") + *outcome->failure;
        }
        // Done for the empty message as well, or the placeholder would go on showing as thinking.
        chat.updateLastMessage(ChatMessage(std::move(failed)));
        update([](ChatContentUIModel &next) {
            next.isLoading = false;
            next.isStreaming = false;
        });
        co_return;
    }
    startReplay(markup::transformToMarkdown(outcome->text));
}

// The answer is already complete and is only revealed over time. SmoothTextStream cuts it into
// pieces, onReplayPiece() passes each to the stream the shown message holds, and its finished
// signal leads to finishReplay().
void ChatContentState::startReplay(const QString &markdown)
{
    m_replayMarkdown = markdown;
    m_replayStream = std::make_shared<TextStream>();
    ChatMessage::Fields answer;
    answer.content = markdown;
    answer.isStreaming = true;
    answer.contentStream = m_replayStream;
    answer.timestamp = container()->clock().now();
    container()->get<ChatProvider>().updateLastMessage(ChatMessage(std::move(answer)));
    update([](ChatContentUIModel &next) { next.isStreaming = true; });
    m_replay = new classic_chat::SmoothTextStream(container()->clock(),
                                                  classic_chat::SmoothStreamConfig{1, kReplayWordMs, true}, this);
    connect(m_replay, &classic_chat::SmoothTextStream::piece, this, &ChatContentState::onReplayPiece);
    connect(m_replay, &classic_chat::SmoothTextStream::finished, this, &ChatContentState::finishReplay);
    // The signals are connected before the text goes in, so no piece is missed. finish() follows
    // directly, as no more text will come.
    m_replay->add(markdown);
    m_replay->finish();
}

void ChatContentState::onReplayPiece(const QString &piece)
{
    if (m_replayStream)
        m_replayStream->add(piece);
}

// Replaces the streamed message with the final one, which adds the sources, documents and
// follow-up questions the line gathered during the request. When the turn is no longer that of the
// conversation shown, only the replay is cleaned up.
void ChatContentState::finishReplay()
{
    if (m_replay) {
        // Not deleted directly, because this slot runs inside a signal of that very object.
        m_replay->deleteLater();
        m_replay = nullptr;
    }
    if (m_replayStream)
        m_replayStream->close();
    if (!m_streamingConversationId || state().conversationId != m_streamingConversationId || !m_classicLine) {
        m_streamingConversationId.reset();
        return;
    }
    const classic_chat::CustomAiProvider &provider = m_classicLine->provider;
    ChatProvider &chat = container()->get<ChatProvider>();
    const QList<classic_chat::WebSearchSource> web = provider.accumulatedSources();
    QStringList addresses;
    QVariantList webMaps;
    // A source without an address is left out of the address list but keeps its map: two sources,
    // one of them without an address, give one address and two maps.
    for (const classic_chat::WebSearchSource &source : web) {
        if (!source.url.isEmpty())
            addresses << source.url;
        webMaps << QVariantMap{{QStringLiteral("title"), source.title},
                               {QStringLiteral("url"), source.url},
                               {QStringLiteral("source"), source.source}};
    }
    std::optional<QVariantMap> dataDocs;
    // Citation results are taken alone. Otherwise the document results and the web sources share
    // one map; with web sources only, variantMapOf() gives an empty map for them to go into. With
    // none of these the message has no data documents.
    if (provider.citationResults()) {
        dataDocs = variantMapOf(provider.citationResults());
    } else if (provider.docResults() || !web.isEmpty()) {
        dataDocs = variantMapOf(provider.docResults());
        if (!web.isEmpty())
            dataDocs->insert(QStringLiteral("web_search_sources"), webMaps);
    }
    const QVariantMap meta = variantMapOf(provider.conversationMeta());
    const QVariant metaSource = meta.value(QStringLiteral("source"));
    const QVariant metaTitle = meta.value(QStringLiteral("title"));
    // Both must really be texts, as toString() alone would also turn a number into one.
    if (metaSource.typeId() == QMetaType::QString && metaTitle.typeId() == QMetaType::QString)
        chat.updateLastUserMessageConversationMeta(metaSource.toString(), metaTitle.toString());
    ChatMessage::Fields answer;
    answer.content = m_replayMarkdown;
    answer.timestamp = container()->clock().now();
    if (!addresses.isEmpty())
        answer.sources = addresses;
    answer.dataDocs = dataDocs;
    const QStringList followUps = provider.accumulatedFollowUpQuestions();
    if (!followUps.isEmpty())
        answer.followUpQuestions = followUps;
    chat.updateLastMessage(ChatMessage(std::move(answer)));
    // Copied before the mark is cleared, since the canvas is stored under it below.
    const QString conversationId = *m_streamingConversationId;
    m_streamingConversationId.reset();
    m_replayStream.reset();
    keepAnswerCanvas(conversationId, m_replayMarkdown);
    update([](ChatContentUIModel &next) {
        next.isLoading = false;
        next.isStreaming = false;
    });
    if (state().conversationId)
        Q_EMIT streamingCompleted(*state().conversationId);
}

// Reports the answer's title even when there is no canvas. A canvas is stored only when the answer
// also closes it, so one that breaks off is not kept.
void ChatContentState::keepAnswerCanvas(const QString &conversationId, const QString &answer)
{
    const std::optional<QString> title = classic_chat::answerTitleOf(answer);
    if (title && !title->isEmpty())
        Q_EMIT answerTitleFound(conversationId, *title);
    const std::optional<QString> canvasId = classic_chat::canvasIdOf(answer);
    if (!canvasId || !classic_chat::closesCanvas(answer))
        return;
    // The canvas is stored under its id with the conversation's; nothing
    // waits for the outcome.
    run(container()->get<CanvasPageProvider>().saveCanvasContent(classic_chat::canvasBodyOf(answer), *canvasId,
                                                                 title.value_or(QString()), conversationId),
        [](const std::optional<qint64> &) {});
}

// Changes neither the model nor the messages, which lets the destructor use it; stopClassic() adds
// those parts. The lane is emptied before the request is cancelled, so an outcome of the cancelled
// request is not applied.
void ChatContentState::haltClassic()
{
    m_classicTurn.take();
    if (m_classicLine)
        m_classicLine->provider.cancelStream();
    if (m_replay) {
        m_replay->cancel();
        m_replay->deleteLater();
        m_replay = nullptr;
    }
    if (m_replayStream) {
        m_replayStream->close();
        m_replayStream.reset();
    }
    m_streamingConversationId.reset();
}

void ChatContentState::stopClassic(bool dropShown)
{
    // Read first, because haltClassic() clears the mark.
    const bool underWay = m_streamingConversationId.has_value();
    haltClassic();
    // With no turn under way the last message is a finished one and must not be removed below.
    if (!underWay)
        return;
    // Asked for by cancel(), where the conversation stays on screen. open() and
    // startNewConversation() pass false, as they clear the whole list themselves.
    if (dropShown && container())
        container()->get<ChatProvider>().removeLastMessage();
    update([](ChatContentUIModel &next) {
        next.isLoading = false;
        next.isStreaming = false;
    });
}

void ChatContentState::askFollowUp(const QString &question)
{
    if (!container() || !isClassic() || !m_sendsClassic || isBusy())
        return;
    // The files of the last prompt go again; the knowledge chosen does not.
    QList<QVariantMap> records;
    const QList<ChatMessage> &messages = container()->get<ChatProvider>().state().messages;
    // Ends at the newest prompt even when it had no files, so files of earlier prompts are not
    // sent again.
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (it->isUser()) {
            records = it->fileAttachments().value_or(QList<QVariantMap>());
            break;
        }
    }
    classic_send::Send send;
    send.request.message = question.trimmed();
    for (const QVariantMap &record : std::as_const(records)) {
        // A record without a path still shows with the prompt but adds nothing to the keys to ask.
        const QString path = record.value(QStringLiteral("path")).toString();
        if (!path.isEmpty())
            send.request.keysToAsk << path;
    }
    send.records = records;
    const QString chosen = container()->get<ChatProvider>().state().modelName();
    if (!chosen.isEmpty())
        send.request.model = chosen;
    sendClassic(std::move(send));
}

void ChatContentState::openCanvasAttachment(const QString &canvasId, const QString &title)
{
    if (canvasId.isEmpty() || !container())
        return;
    run(checkCanvasAttachment(canvasId, title), [] {});
}

// The result says only that there was an id to ask for. The fetch goes on by itself, and its
// outcome is not reported here.
bool ChatContentState::listCanvases(const QString &conversationId)
{
    if (conversationId.isEmpty())
        return false;
    if (container())
        run(container()->get<ConversationCanvasNotifier>().fetchCanvasList(conversationId), [] {});
    return true;
}

// Asks for the detail only to learn whether the canvas may be opened. A canvas that is not
// accessible gets a dialog. After another failure the signal is sent all the same, which leaves
// that error to whoever opens the canvas.
QCoro::Task<void> ChatContentState::checkCanvasAttachment(QString canvasId, QString title)
{
    api::CanvasApi api(*container());
    std::optional<QString> failure;
    const auto detail = co_await guarded(m_canvasCheck, api.getCanvasDetail(canvasId),
                                         [&failure](const QString &message) { failure = message; });
    // Neither a detail nor a failure means that the check itself was dropped, so nothing is shown
    // or opened.
    if (!detail && !failure)
        co_return;
    // After a successful check the failure is none, which equals no text, so the dialog is passed
    // by.
    if (failure == CanvasPageProvider::kNotAccessible) {
        container()->get<DialogHost>().showConfirmDialog(S::current().file_not_accessible_dialog_subtitle(),
                                                         S::current().file_not_accessible_dialog_title(),
                                                         S::current().btn_confirm());
        co_return;
    }
    Q_EMIT canvasAttachmentOpened(canvasId, title);
}

chat::AgentChatSession *ChatContentState::session() const
{
    return m_session;
}

} // namespace kestrum

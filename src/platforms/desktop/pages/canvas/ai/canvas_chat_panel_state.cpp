/*
 * Runs the chat beside a canvas: it keeps the message rows, sends prompts to an agent and streams
 * the answer into the last row. A prompt goes from the composer through sendComposed() and
 * sendMessage() to answer(), which reads the body piece by piece, hands its events to handle() and
 * ends in finalize(). isStreaming is the gate: it is set before the request runs, refuses a second
 * prompt and lets finalize() act once per answer. State changes are pushed into the composer by
 * showInComposer(), and the composer's own changes come back through signals, with m_showing
 * keeping the two from echoing. begin() must run first, since it makes the conversation id and
 * loads the agents, the models and any stored history.
 */
#include "platforms/desktop/pages/canvas/ai/canvas_chat_panel_state.h"

#include "core/container.h"
#include "core/env.h"
#include "core/logging.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "services/apis/agent/agent_api.h"
#include "services/apis/agent/agent_chat_request.h"
#include "services/apis/cancel_token.h"
#include "services/apis/common_error_response.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"
#include "services/chat_engine/agent_chat_session.h"
#include "services/chat_engine/agent_stream_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace kestrum::desktop {

// ---- rows ----

CanvasChatMessageListModel::CanvasChatMessageListModel(QObject *parent)
    : core::ListModel<CanvasChatRow>(core::Scope::App, parent)
{
}

// The names by which delegates read a row. A row's createdAt has no role, so a delegate cannot
// bind to it; a new role needs an entry here and a case in roleData().
QHash<int, QByteArray> CanvasChatMessageListModel::roleNames() const
{
    return {{ContentRole, "content"},
            {IsUserRole, "isUser"},
            {IsStreamingRole, "isStreaming"},
            {IsLoadingRole, "isLoading"},
            {FilesRole, "files"},
            {MetadataRole, "metadata"}};
}

// A role without a case gives an invalid QVariant, which QML sees as undefined.
QVariant CanvasChatMessageListModel::roleData(const CanvasChatRow &row, int role) const
{
    switch (role) {
    case ContentRole:
        return row.content;
    case IsUserRole:
        return row.isUser;
    case IsStreamingRole:
        return row.isStreaming;
    case IsLoadingRole:
        return row.isLoading;
    case FilesRole:
        return row.files;
    case MetadataRole:
        return row.metadata;
    default:
        return {};
    }
}

// Edits the answer at the end of the list. Nothing happens when the list is empty or ends with a
// prompt, so a late change can never overwrite what the user wrote.
void CanvasChatMessageListModel::replaceLastAnswer(const std::function<void(CanvasChatRow &)> &change)
{
    if (rows().isEmpty() || rows().constLast().isUser)
        return;
    // The change works on a copy that is compared with the row in place, so a change that alters
    // nothing causes no row update in the view.
    CanvasChatRow row = rows().constLast();
    change(row);
    if (row == rows().constLast())
        return;
    const int last = int(rows().size()) - 1;
    replaceRows(last, 1, {row});
}

// ---- the panel ----

// The answer's head, or the text to end the answer with.
struct CanvasChatPanelState::Opened {
    // Set when the request was accepted; otherwise errorText is set instead. answer() tests
    // errorText first and uses the result only when there is none.
    std::shared_ptr<api::AgentChatStreamResult> result;
    std::optional<QString> errorText;
};

// One piece of the answer's body; none at its end.
struct CanvasChatPanelState::Piece {
    std::optional<QByteArray> bytes;
    // A broken connection leaves bytes empty just as the normal end does, so this flag has to be
    // looked at before bytes.
    bool broke = false;
};

namespace {

QCoro::Task<CanvasChatPanelState::Opened> openAnswer(api::AgentApi *agentApi, QString agentId,
                                                      api::AgentChatRequest request, api::CancelToken token);
// The caps of an agent answer, as in the chat.
constexpr qint64 kMaxAnswerBytes = chat::AgentChatSession::kMaxAnswerBytes;
constexpr qsizetype kMaxAnswerChars = chat::AgentChatSession::kMaxAnswerChars;

QCoro::Task<CanvasChatPanelState::Piece> nextPiece(std::shared_ptr<api::AgentChatStreamResult> result);

} // namespace

// Both the row count and the state feed shownChanged. conversationIdChanged comes with every state
// change, not just with a new id, and also when the inputs change, so its listeners must bear
// repeats.
CanvasChatPanelState::CanvasChatPanelState(QObject *parent)
    : core::Notifier<CanvasChatPanelUIModel>(core::Scope::Workspace, CanvasChatPanelUIModel::getDefault(), parent)
{
    connect(&m_rows, &CanvasChatMessageListModel::countChanged, this, &CanvasChatPanelState::shownChanged);
    connect(this, &CanvasChatPanelState::stateChanged, this, &CanvasChatPanelState::shownChanged);
    connect(this, &CanvasChatPanelState::stateChanged, this, &CanvasChatPanelState::showInComposer);
    connect(this, &CanvasChatPanelState::stateChanged, this, &CanvasChatPanelState::conversationIdChanged);
    connect(this, &CanvasChatPanelState::inputsChanged, this, &CanvasChatPanelState::conversationIdChanged);
}

// Makes the same connections as the constructor without a container; a connection added to one has
// to be added to the other.
CanvasChatPanelState::CanvasChatPanelState(core::Container &container, QObject *parent)
    : core::Notifier<CanvasChatPanelUIModel>(container, core::Scope::Workspace, CanvasChatPanelUIModel::getDefault(),
                                             parent)
{
    connect(&m_rows, &CanvasChatMessageListModel::countChanged, this, &CanvasChatPanelState::shownChanged);
    connect(this, &CanvasChatPanelState::stateChanged, this, &CanvasChatPanelState::shownChanged);
    connect(this, &CanvasChatPanelState::stateChanged, this, &CanvasChatPanelState::showInComposer);
    connect(this, &CanvasChatPanelState::stateChanged, this, &CanvasChatPanelState::conversationIdChanged);
    connect(this, &CanvasChatPanelState::inputsChanged, this, &CanvasChatPanelState::conversationIdChanged);
}

// Cancels a request still under way, so that it does not run on for a panel that is gone.
CanvasChatPanelState::~CanvasChatPanelState()
{
    dropRun();
}

// The API object is made at first use, because a panel may be constructed before it has a
// container. Callers must make sure there is one: begin() and sendMessage() both return early
// without it.
api::AgentApi &CanvasChatPanelState::api()
{
    if (!m_api)
        m_api = std::make_unique<api::AgentApi>(*container());
    return *m_api;
}

// Turns the panel's choices into a request. Empty ids stay unset rather than being sent as empty
// strings, and a missing conversation id means the service has not named one yet.
api::AgentChatRequest CanvasChatPanelState::buildRequest(const QString &message, const QString &canvasId,
                                                         const std::optional<QString> &target,
                                                         const std::optional<QString> &serverConversationId,
                                                         const std::optional<QString> &model,
                                                         const QStringList &selectedSources,
                                                         const QList<json::Json> &files)
{
    api::AgentChatRequest request;
    request.message = message;
    request.conversationId = serverConversationId;
    request.attachments = files;
    request.model = model;
    // "web" is a switch and not a source: it sets webSearchEnabled and is skipped in the loop
    // below.
    if (selectedSources.contains(QStringLiteral("web")))
        request.webSearchEnabled = true;
    for (const QString &source : selectedSources) {
        if (source == QLatin1String("web"))
            continue;
        // Three sources keep their own names and any other becomes "web_search". Picking "web",
        // "slack" and "files" gives webSearchEnabled with the sources "slack" and "web_search".
        const bool known = source == QLatin1String("gmail") || source == QLatin1String("google_drive")
            || source == QLatin1String("slack");
        request.sources.append(known ? source : QStringLiteral("web_search"));
    }
    if (!canvasId.isEmpty())
        request.canvasId = canvasId;
    if (target && !target->isEmpty())
        request.targetConversationId = target;
    return request;
}

// Strips the citation text that the bubble shows as metadata instead. "Rates rose [1,
// 2].\n\n**Sources:**\n1. A" first loses everything from the blank line on, then " [1, 2]", and
// comes out as "Rates rose."
QString CanvasChatPanelState::cleanCitations(const QString &text)
{
    if (text.isEmpty())
        return text;
    // The heading counts only after a line break, in any letter case, singular or plural, with or
    // without bold marks. The match runs to the end of the text, so whatever follows the heading
    // goes too.
    static const QRegularExpression sources(QStringLiteral(R"(\n+\*{0,2}\s*Sources?\s*:\*{0,2}[\s\S]*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The leading \s* takes the space before a mark along with it, so no gap is left in front of
    // the punctuation.
    static const QRegularExpression marks(QStringLiteral(R"(\s*\[(\d+(?:\s*,\s*\d+)*)\])"));
    QString out = text;
    const QRegularExpressionMatch match = sources.match(out);
    if (match.hasMatch())
        out.remove(match.capturedStart(), match.capturedLength());
    out.remove(marks);
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    return out;
}

// No value means that the event carried no list, and handle() then keeps the sources it has. An
// empty array is a value and replaces them with nothing.
std::optional<QVariantList> CanvasChatPanelState::citationSources(const std::optional<json::Json> &content)
{
    if (!content || !content->is_object())
        return std::nullopt;
    const auto sources = content->find("sources");
    if (sources == content->end() || !sources->is_array())
        return std::nullopt;
    // Goes through JSON text because the service's JSON type and Qt's are unrelated; the result
    // holds plain variants that QML can read.
    return QJsonDocument::fromJson(json::dump(*sources)).array().toVariantList();
}

namespace {

// The bubble's metadata of an answer citing `sources`; none without any.
QVariantMap sourcesMetadata(const QVariantList &sources)
{
    // An empty map rather than a map with an empty list, so a row without sources equals one whose
    // metadata was never set.
    if (sources.isEmpty())
        return {};
    return {{QStringLiteral("sources"), sources}};
}

} // namespace

// Placeholder bubbles, one number per text line: the third, with 0.8, 0.6 and 0.3, is an answer of
// three lines.
QVariantList CanvasChatPanelState::skeletonBubbles()
{
    const auto bubble = [](bool isUser, const QVariantList &lineWidths) {
        return QVariantMap{{QStringLiteral("isUser"), isUser}, {QStringLiteral("lineWidths"), lineWidths}};
    };
    return {bubble(false, {0.7, 0.5}), bubble(true, {0.4}), bubble(false, {0.8, 0.6, 0.3}), bubble(true, {0.55})};
}

void CanvasChatPanelState::started()
{
    begin();
}

void CanvasChatPanelState::begin()
{
    // Runs once until onReset() clears the flag. Without a container the flag stays unset, so a
    // later call can still begin.
    if (m_begun || !container())
        return;
    m_begun = true;
    // The id is made before anything is announced: conversationCreated below hands out this very
    // value.
    update([](CanvasChatPanelUIModel &s) { s.conversationId = QUuid::createUuid().toString(QUuid::WithoutBraces); });
    // begin() runs again after a reset while this connection is still there; Qt::UniqueConnection
    // keeps the slot from being called twice per change.
    connect(&container()->get<AgentProvider>(), &AgentProvider::stateChanged, this,
            &CanvasChatPanelState::showInComposer, Qt::UniqueConnection);
    // Until the agents arrive, resolvedAgent() finds none. The connection above then refreshes the
    // composer once the provider's state changes. A failed load is ignored.
    run(container()->get<AgentProvider>().loadActiveAgents(), [] {}, [](const QString &) {});
    ChatProvider &chat = container()->get<ChatProvider>();
    if (chat.state().availableModels.isEmpty())
        run(chat.getChatSettings(), [](auto &&...) {}, [](const QString &) {});
    // Without a stored conversation the panel's own new id is announced and there is no history to
    // fetch. Otherwise the stored thread is loaded and no signal is sent.
    if (m_canvasConversationId.isEmpty()) {
        Q_EMIT conversationCreated(state().conversationId);
        return;
    }
    run(m_history, loadHistory(m_canvasConversationId), [] {});
}

QCoro::Task<void> CanvasChatPanelState::loadHistory(QString conversationId)
{
    update([](CanvasChatPanelUIModel &s) { s.isLoadingHistory = true; });
    // The history of a panel reset meanwhile (a sign-out) is not shown.
    core::FailureHandler onFailure = [this](const QString &message) {
        qCDebug(lcState) << "Load canvas conversation error:" << message;
        update([](CanvasChatPanelUIModel &s) { s.isLoadingHistory = false; });
    };
    // An empty answer means that nothing may be shown; on a failure the handler above has already
    // ended the loading state.
    const auto answer = co_await guarded(api().getConversationDetail(conversationId), onFailure);
    if (!answer)
        co_return;
    const models::ConversationDetailResponse &detail = *answer;
    QList<CanvasChatRow> rows;
    for (const models::AgentConversationMessage &message : detail.messages) {
        // Messages of other roles get no bubble.
        if (message.role != QLatin1String("user") && message.role != QLatin1String("assistant"))
            continue;
        const bool user = message.role == QLatin1String("user");
        CanvasChatRow row;
        // Only answers are cleaned; a prompt that contains "[1]" stays as the user typed it.
        row.content = user ? message.content : cleanCitations(message.content);
        row.isUser = user;
        row.createdAt = message.createdAt.toQDateTime();
        if (message.metadata) {
            // Exported files are the answer's own cards, not attachments.
            for (const models::MessageFile &file : message.metadata->files) {
                if (file.type == QLatin1String("file_export"))
                    continue;
                // Both keys carry the same address, as they do for attachments in sendComposed(),
                // so a bubble reads old and new files alike.
                row.files.append(QVariantMap{{QStringLiteral("name"), file.name},
                                             {QStringLiteral("url"), file.downloadUrl},
                                             {QStringLiteral("presignedUrl"), file.downloadUrl}});
            }
        }
        if (message.metadata && !message.metadata->citationSources.isEmpty()) {
            QVariantList sources;
            for (const json::Json &source : message.metadata->citationSources)
                sources.append(QJsonDocument::fromJson(json::dump(source)).object().toVariantMap());
            row.metadata = sourcesMetadata(sources);
        }
        rows.append(row);
    }
    // The rows go in before the state changes, so listeners that react to the end of loading
    // already find the messages.
    m_rows.setRows(rows);
    const QString defaultAgent = container()->env().defaultAgentId;
    update([&](CanvasChatPanelUIModel &s) {
        s.isLoadingHistory = false;
        s.hasConversationStarted = !rows.isEmpty();
        s.historyAgentId = detail.agentId;
        // A thread held with the default agent is a plain chat, since resolveAgent() uses that
        // agent when agent mode is off. The panel therefore reopens it in chat mode.
        if (detail.agentId && *detail.agentId == defaultAgent)
            s.agentMode = false;
    });
}

// Looks for the picked agent, then the history's agent, then takes the first active one. With C
// and B active and B in the history, nothing picked gives B, while a picked A that is not active
// gives C. The pointer leads into the provider's list, so use it at once and do not keep it across
// a wait.
const models::AgentResponse *CanvasChatPanelState::resolvedAgent() const
{
    if (!container())
        return nullptr;
    const QList<models::AgentResponse> &active = container()->get<AgentProvider>().state().activeAgents;
    for (const std::optional<QString> &wanted : {state().selectedAgentId, state().historyAgentId}) {
        if (!wanted || wanted->isEmpty())
            continue;
        for (const models::AgentResponse &agent : active) {
            if (agent.id == *wanted)
                return &agent;
        }
        if (wanted == state().selectedAgentId)
            break; // a picked agent no longer active: the first one
    }
    return active.isEmpty() ? nullptr : &active.constFirst();
}

// Chat mode uses the default agent together with the chosen model. Agent mode without an active
// agent also falls back to the default agent, but usesModel stays false and no model is sent.
// Needs a container.
QString CanvasChatPanelState::resolveAgent(bool *usesModel) const
{
    *usesModel = false;
    const QString defaultAgent = container()->env().defaultAgentId;
    const models::AgentResponse *agent = state().agentMode ? resolvedAgent() : nullptr;
    if (!agent) {
        *usesModel = !state().agentMode;
        return defaultAgent;
    }
    return agent->id;
}

bool CanvasChatPanelState::send(const QString &text)
{
    return sendMessage(text, {}, {}, m_composer ? m_composer->selectedSources() : QStringList());
}

// Refused while a file is still uploading, because that file would be missing from the request.
bool CanvasChatPanelState::sendComposed()
{
    if (!m_composer || m_composer->hasUploading())
        return false;
    QVariantList shown;
    QList<json::Json> files;
    for (const composer::ComposerAttachment &file : m_composer->attachments()) {
        QVariantMap map{{QStringLiteral("name"), file.name},
                        {QStringLiteral("url"), file.url},
                        {QStringLiteral("presignedUrl"), file.url}};
        if (!file.blurhash.isEmpty())
            map.insert(QStringLiteral("blurhash"), file.blurhash);
        if (!file.bytes.isEmpty())
            map.insert(QStringLiteral("localImageBase64"), QString::fromLatin1(file.bytes.toBase64()));
        shown.append(map);
        // A file goes into the request only once it has a path, while the prompt's bubble shows
        // every attachment.
        if (!file.path.isEmpty())
            files.append(json::Json{{"path", json::toStd(file.path)}, {"name", json::toStd(file.name)}});
    }
    // The composer is cleared only after the prompt was taken; a refused one, such as blank text,
    // keeps its text and files there.
    if (!sendMessage(m_composer->text(), shown, files, m_composer->selectedSources()))
        return false;
    m_composer->clearAfterSend();
    return true;
}

// Puts the prompt and an empty answer into the list, then starts the request. Returns false, with
// nothing changed, for blank text, during an answer or without a container; true means started,
// not answered.
bool CanvasChatPanelState::sendMessage(const QString &text, const QVariantList &shownFiles,
                                       const QList<json::Json> &files, const QStringList &sources)
{
    const QString message = text.trimmed();
    if (message.isEmpty() || state().isStreaming || !container())
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    CanvasChatRow prompt{message, true, false, false, now, shownFiles};
    // Replacing zero rows at the end is an append, which leaves the rows before it untouched.
    m_rows.replaceRows(int(m_rows.count()), 0, {prompt});
    m_streamed.clear();
    m_sources.clear();
    m_started = false;
    // Set before the request starts, so a second send is refused from here on.
    // hasConversationStarted also locks the composer's mode through showInComposer().
    update([](CanvasChatPanelUIModel &s) {
        s.isStreaming = true;
        s.hasConversationStarted = true;
    });
    // The answer's row must come after the prompt: replaceLastAnswer() only edits the last row and
    // leaves a prompt alone.
    m_rows.replaceRows(int(m_rows.count()), 0, {CanvasChatRow{QString(), false, true, true, now, {}}});

    bool usesModel = false;
    const QString agentId = resolveAgent(&usesModel);
    std::optional<QString> model;
    if (usesModel) {
        const QString name = container()->get<ChatProvider>().state().modelName();
        if (!name.isEmpty())
            model = name;
    }
    // The stored conversation is the target when there is one, otherwise the id made by begin() or
    // resetThread(). The service's own id travels separately as serverConversationId.
    const std::optional<QString> target = m_canvasConversationId.isEmpty()
        ? std::optional<QString>(state().conversationId)
        : std::optional<QString>(m_canvasConversationId);
    api::AgentChatRequest request
        = buildRequest(message, m_canvasId, target, state().serverConversationId, model, sources, files);
    // Failures that openAnswer() and nextPiece() do not catch themselves end here, so the answer's
    // row does not stay in its loading state.
    run(answer(agentId, std::move(request)), [] {}, [this](const QString &failure) {
        qCDebug(lcState) << "Error sending canvas agent message:" << failure;
        finalize(kSorry);
    });
    return true;
}

namespace {

// Turns a refusal or a network failure into text for the bubble; other exceptions pass on to the
// caller. The arguments are taken by value because they must outlive the suspension.
QCoro::Task<CanvasChatPanelState::Opened> openAnswer(api::AgentApi *agentApi, QString agentId,
                                                      api::AgentChatRequest request, api::CancelToken token)
{
    CanvasChatPanelState::Opened opened;
    try {
        opened.result = std::make_shared<api::AgentChatStreamResult>(
            co_await agentApi->chatAgent(agentId, std::move(request), token));
    } catch (const api::CommonErrorResponse &error) {
        // A refused prompt shows the service's own message as the error.
        const QString text = error.messageText();
        opened.errorText = text.isEmpty() ? CanvasChatPanelState::kSorry : text;
    } catch (const api::NetworkFailure &) {
        opened.errorText = CanvasChatPanelState::kSorry;
    }
    co_return opened;
}

// Holds its own share of the result, so the byte stream stays alive during the wait even if the
// caller goes away.
QCoro::Task<CanvasChatPanelState::Piece> nextPiece(std::shared_ptr<api::AgentChatStreamResult> result)
{
    CanvasChatPanelState::Piece piece;
    try {
        piece.bytes = co_await result->answerBytes.next();
    } catch (const api::NetworkFailure &) {
        piece.broke = true;
    }
    co_return piece;
}

} // namespace

// Reads one answer from the request to its end. Each way out either calls finalize(), directly or
// through handle(), or follows an empty wait, where whoever stopped the answer has already settled
// the row and the state.
QCoro::Task<void> CanvasChatPanelState::answer(QString agentId, api::AgentChatRequest request)
{
    m_token = std::make_unique<api::CancelToken>();
    const api::CancelToken token = *m_token;
    // Every wait below is empty once this answer was stopped or replaced,
    // the panel reset or gone: nothing of it reaches the rows any more.
    const auto opened = co_await guarded(m_answer, openAnswer(&api(), agentId, std::move(request), token));
    if (!opened)
        co_return;
    if (opened->errorText) {
        finalize(opened->errorText);
        co_return;
    }
    const std::shared_ptr<api::AgentChatStreamResult> result = opened->result;
    // Kept for the next prompt, which sends it so that the service continues the same thread.
    if (result->conversationId && !result->conversationId->isEmpty())
        update([&](CanvasChatPanelUIModel &s) { s.serverConversationId = result->conversationId; });
    chat::AgentStreamReader reader;
    qint64 received = 0;
    for (;;) {
        auto piece = co_await guarded(m_answer, nextPiece(result));
        if (!piece)
            co_return;
        if (piece->broke) {
            qCDebug(lcState) << "Agent canvas chat stream error";
            showStreamed();
            finalize(kSorry);
            co_return;
        }
        // The caps of an agent answer: no byte past the byte cap is read
        // into it, and reading stops there or past the text cap, with the
        // text up to the cap.
        if (piece->bytes)
            piece->bytes->truncate(std::min<qint64>(piece->bytes->size(), kMaxAnswerBytes - received));
        // With a cap of 100 and 90 bytes received, a piece of 30 is cut to 10. That brings
        // received to exactly 100, which counts as capped below, so the subtraction above never
        // goes negative.
        received += piece->bytes ? piece->bytes->size() : 0;
        const chat::AgentStreamReader::Step step = piece->bytes ? reader.feed(*piece->bytes) : reader.finish();
        // The events of one piece show as one change.
        bool ended = false;
        for (const chat::AgentSseEvent &event : step.events) {
            if (handle(event)) {
                ended = true;
                break;
            }
        }
        // handle() has already finalized with the whole text and emptied the buffer, so nothing is
        // left to show; only the stream remains to be closed.
        if (ended) {
            result->answerBytes.cancel();
            co_return;
        }
        const bool capped = received >= kMaxAnswerBytes || m_streamed.size() > kMaxAnswerChars;
        if (capped) {
            qCWarning(lcState) << "canvas chat answer passed its caps; reading stopped";
            qsizetype cut = std::min(m_streamed.size(), kMaxAnswerChars);
            // A character outside the basic plane takes two UTF-16 units. If the cut falls between
            // them, it moves back by one, so the text does not end in half a character.
            if (cut > 0 && cut < m_streamed.size() && m_streamed.at(cut - 1).isHighSurrogate())
                --cut;
            m_streamed.truncate(cut);
        }
        showStreamed();
        if (step.malformed) {
            result->answerBytes.cancel();
            finalize(kSorry);
            co_return;
        }
        // A body that ends without a done event is still a complete answer, as is one cut at a
        // cap: both keep their text and show no error.
        if (capped || !piece->bytes || step.done) {
            result->answerBytes.cancel();
            finalize();
            co_return;
        }
    }
}

// Returns true when the event ended the answer, and the caller must then stop reading. Text is
// only collected here, and types not listed are ignored.
bool CanvasChatPanelState::handle(const chat::AgentSseEvent &event)
{
    const auto textOf = [](const std::optional<json::Json> &content) -> QString {
        if (!content || content->is_null())
            return {};
        if (content->is_string())
            return QString::fromStdString(content->get<std::string>());
        // Content that is not a string is shown as its JSON text, so the number 5 becomes "5".
        return QString::fromStdString(content->dump());
    };
    if (event.isDone()) {
        finalize();
        return true;
    }
    if (event.type == QLatin1String("text") || event.type == QLatin1String("canvas_delta")) {
        appendChunk(textOf(event.content));
    } else if (event.type == QLatin1String("citation_results")) {
        // The last list of an answer is its sources.
        if (std::optional<QVariantList> sources = citationSources(event.content))
            m_sources = *sources;
    } else if (event.type == QLatin1String("error")) {
        const QString text = textOf(event.content);
        finalize(text.isEmpty() ? kSorry : text);
        return true;
    }
    return false;
}

// Collects text without touching the rows; the flag tells showStreamed() that there is something
// new.
void CanvasChatPanelState::appendChunk(const QString &chunk)
{
    if (chunk.isEmpty())
        return;
    m_started = true;
    m_streamed += chunk;
    m_streamedUnshown = true;
}

// Shows the collected text as one row change per piece, however many events the piece held. The
// first text also ends the row's loading look. The citations stay in until finalize() cleans them.
void CanvasChatPanelState::showStreamed()
{
    if (!std::exchange(m_streamedUnshown, false))
        return;
    const QString shown = m_streamed;
    m_rows.replaceLastAnswer([&](CanvasChatRow &row) {
        row.isLoading = false;
        row.isStreaming = true;
        row.content = shown;
    });
}

void CanvasChatPanelState::finalize(std::optional<QString> errorText)
{
    // Each answer ends once: the end line, the end of the stream and an
    // error cannot end it twice.
    if (!state().isStreaming)
        return;
    m_token.reset();
    // An error text replaces what had streamed so far; without one the cleaned text stays. Both
    // this and the metadata are taken before the buffers are emptied below.
    const QString content = errorText.value_or(cleanCitations(m_streamed));
    const QVariantMap metadata = sourcesMetadata(m_sources);
    m_rows.replaceLastAnswer([&](CanvasChatRow &row) {
        row.content = content;
        row.isStreaming = false;
        row.isLoading = false;
        row.metadata = metadata;
    });
    m_streamed.clear();
    m_sources.clear();
    update([](CanvasChatPanelUIModel &s) { s.isStreaming = false; });
}

// Ends the answer at the user's wish and keeps the text received so far, or shows kCancelled when
// none had come.
void CanvasChatPanelState::stop()
{
    if (!state().isStreaming)
        return;
    // The run is dropped before the row is written, so no later piece can change the stopped
    // answer.
    dropRun();
    const QString content = m_streamed.isEmpty() ? kCancelled : m_streamed;
    m_rows.replaceLastAnswer([&](CanvasChatRow &row) {
        row.content = content;
        row.isStreaming = false;
        row.isLoading = false;
    });
    m_streamed.clear();
    m_sources.clear();
    update([](CanvasChatPanelUIModel &s) { s.isStreaming = false; });
}

// Taking m_answer outdates the answer in progress, which makes its waits in answer() come back
// empty; the token then cancels the request itself. The rows and isStreaming are left to the
// caller.
void CanvasChatPanelState::dropRun()
{
    m_answer.take();
    if (m_token) {
        m_token->cancel(QStringLiteral("cancelled"));
        m_token.reset();
    }
}

// Clearing m_begun lets begin() run again, with a new conversation id and freshly loaded agents.
void CanvasChatPanelState::onReset()
{
    dropRun();
    m_streamed.clear();
    m_sources.clear();
    m_rows.reset();
    m_begun = false;
}

// inserted() is sent only after the text was handed to the editor; without an editor or text
// nothing happens.
void CanvasChatPanelState::insertToCanvas(const QString &text)
{
    if (!m_editor || text.isEmpty())
        return;
    m_editor->insertFromAIChat(text);
    Q_EMIT inserted();
}

// ---- the composer ----

composer::ComposerState *CanvasChatPanelState::composer() const
{
    return m_composer;
}

void CanvasChatPanelState::setComposer(composer::ComposerState *composer)
{
    if (m_composer == composer)
        return;
    // The old composer's signals are cut first, otherwise its send and stop actions would still
    // drive this panel. A null composer just detaches.
    for (QMetaObject::Connection &connection : m_composerChanges)
        disconnect(connection);
    m_composer = composer;
    if (composer) {
        m_composerChanges[0] = connect(composer, &composer::ComposerState::sendRequested, this,
                                       [this] { sendComposed(); });
        m_composerChanges[1] = connect(composer, &composer::ComposerState::stopRequested, this,
                                       &CanvasChatPanelState::stop);
        m_composerChanges[2] = connect(composer, &composer::ComposerState::agentModeChanged, this,
                                       &CanvasChatPanelState::composerModeChanged);
        // stateChanged covers every change of the composer, so composerAgentChanged() has to sort
        // out the ones that are no agent pick.
        m_composerChanges[3] = connect(composer, &composer::ComposerState::stateChanged, this,
                                       &CanvasChatPanelState::composerAgentChanged);
    }
    showInComposer();
    Q_EMIT inputsChanged();
}

// Makes the composer match the panel's state. The setters can raise the very signals this panel
// listens to; m_showing makes those handlers return, so showing a choice is not mistaken for the
// user making one.
void CanvasChatPanelState::showInComposer()
{
    if (!m_composer || m_showing)
        return;
    m_showing = true;
    composer::ComposerState &shown = *m_composer;
    // The stop action shows for the whole answer.
    shown.setLoading(state().isStreaming);
    shown.setStreaming(false);
    shown.setCanUseAi(true);
    // Unlocked for the switch below and locked again at the end once a conversation has started.
    shown.setModeLocked(false);
    if (!state().agentMode) {
        shown.switchToChat();
    } else if (const models::AgentResponse *agent = resolvedAgent()) {
        shown.selectAgent(agent->id, agent->name, agent->scope == QLatin1String("system"));
    } else {
        shown.switchToAgent();
    }
    shown.setModeLocked(state().hasConversationStarted);
    m_showing = false;
}

void CanvasChatPanelState::composerModeChanged(bool agentMode)
{
    if (m_showing)
        return;
    // A started conversation keeps its mode, so the composer is set back to it. An unchanged mode
    // only refreshes the composer and does not cost the thread.
    if (state().hasConversationStarted || agentMode == state().agentMode) {
        showInComposer();
        return;
    }
    resetThread();
    update([&](CanvasChatPanelUIModel &s) { s.agentMode = agentMode; });
}

void CanvasChatPanelState::composerAgentChanged()
{
    if (m_showing || !m_composer || !m_composer->isAgentMode() || m_composer->agentId().isEmpty())
        return;
    // Copied before resetThread(), whose state change can put the previous agent back into the
    // composer; reading the id afterwards could give the old one.
    const QString picked = m_composer->agentId();
    const models::AgentResponse *shown = state().agentMode ? resolvedAgent() : nullptr;
    // The agent already in use is no new pick. This also stops a mere composer change, such as
    // typing, from resetting the thread.
    if (shown && shown->id == picked)
        return;
    if (state().hasConversationStarted) {
        showInComposer();
        return;
    }
    resetThread();
    update([&](CanvasChatPanelUIModel &s) {
        s.agentMode = true;
        s.selectedAgentId = picked;
    });
}

// Starts an empty thread under a new id. Both callers come here only before a conversation has
// started, so hasConversationStarted is left alone.
void CanvasChatPanelState::resetThread()
{
    dropRun();
    m_rows.setRows({});
    m_streamed.clear();
    m_sources.clear();
    update([](CanvasChatPanelUIModel &s) {
        // Without the service's id the next request opens a new thread there instead of continuing
        // the old one.
        s.serverConversationId.reset();
        s.conversationId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // dropRun() does not end the streaming state; left set, it would make sendMessage() refuse
        // every later prompt.
        s.isStreaming = false;
    });
}

} // namespace kestrum::desktop

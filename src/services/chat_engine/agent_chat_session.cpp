/*
 * Runs one agent answer at a time, from the request to the last revealed character. `send` adds
 * the question and an empty answer, `start` spawns `run`, and `run` feeds the received bytes
 * through the reader to the event handler, which writes to the controller and calls back here
 * through its hooks. Text reaches the screen through a reveal buffer for each message, so the
 * request can be over while its text is still appearing. A serial number ties each run to the
 * session: cancelling raises it, and a run with an old number stops at its next check.
 */
#include "services/chat_engine/agent_chat_session.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/coro.h"
#include "core/logging.h"
#include "services/apis/common_error_response.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"
#include "services/chat_engine/agent_history.h"
#include "services/chat_engine/agent_stream_reader.h"

#include <utility>

namespace kestrum::chat {

namespace {

// Destroys a buffer on the next turn of the event loop: it may be inside
// its own timer's signal or callback now.
void releaseLater(std::shared_ptr<StreamRevealBuffer> buffer)
{
    if (!buffer)
        return;
    // Disposed at once but freed later: the queued call owns a reference, which keeps the object
    // in memory until the event loop gets to it.
    buffer->dispose();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [buffer = std::move(buffer)]() mutable { buffer.reset(); }, Qt::QueuedConnection);
}

} // namespace

AgentChatSession::AgentChatSession(core::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_api(container)
    , m_handler(m_controller,
                AgentStreamHooks{
                    {},
                    [this](const QString &id, const QString &text) { onText(id, text); },
                    [this](const QString &id) { dropBuffer(id); },
                    [this](const QString &title) { Q_EMIT titleReceived(title); },
                    [this](const QString &id) { onDone(id); },
                    [this] { m_endedByEvent = true; },
                    // The answer shows as complete once its text is all on screen.
                    [this](const QString &id) { finishWhenRevealed(id, MessageStatus::complete); },
                },
                [&container] { return container.clock().now(); })
{
    // While a batch is open the ids are only collected, each one once and in the order of first
    // change; `endBatch` sends the signals. Outside a batch each change is signalled at once.
    m_controller.addChangeListener([this](const QString &messageId) {
        if (m_batching) {
            if (!m_changedInBatch.contains(messageId))
                m_changedInBatch.append(messageId);
            return;
        }
        Q_EMIT changed();
        Q_EMIT messageChanged(messageId);
    });
}

AgentChatSession::~AgentChatSession()
{
    // Raised before the token is cancelled, so a run woken by the cancellation no longer counts as
    // current.
    ++m_serial;
    if (m_token)
        m_token->cancel(QStringLiteral("Session closed"));
    for (const auto &buffer : std::as_const(m_buffers))
        buffer->dispose();
}

QString AgentChatSession::displayText(const QString &messageId) const
{
    const AgentMessageModel *message = m_controller.message(messageId);
    if (!message)
        return QString();
    const auto buffer = m_buffers.constFind(messageId);
    // The revealed part counts only while the answer streams. With any other status, or without a
    // buffer, the whole text shows, which is how `cancel` brings up the rest at once.
    if (buffer != m_buffers.cend() && message->status == MessageStatus::streaming)
        return (*buffer)->revealedText();
    return message->text;
}

bool AgentChatSession::seed(std::optional<QString> conversationId, const QList<AgentMessageModel> &history)
{
    if (isBusy())
        return false;
    // The buffers belong to the messages about to go, so they are released before the list is
    // emptied.
    for (const auto &buffer : std::as_const(m_buffers))
        releaseLater(buffer);
    m_buffers.clear();
    m_controller.clear();
    // Has to follow `clear`, which resets the state and would wipe the id.
    m_controller.setConversationId(std::move(conversationId));
    QSet<QString> canvases;
    for (const AgentMessageModel &message : history::shown(history, canvases, history::resolvedSources(history))) {
        m_controller.addMessage(message);
        registerCanvasOf(message);
    }
    return true;
}

void AgentChatSession::prependHistory(const QList<AgentMessageModel> &older)
{
    // The messages shown stay as they are: a canvas whose card shows keeps
    // it there, and only an answer without a resolved source gains one
    // whose question came with the older page.
    const QList<AgentMessageModel> held = m_controller.messages();
    // Starts with the canvases of the held messages, so `history::shown` knows which ones already
    // have their card on screen.
    QSet<QString> canvases;
    QList<AgentMessageModel> unseen;
    QList<AgentMessageModel> all;
    for (const AgentMessageModel &message : held) {
        if (const QString canvasId = history::canvasIdOf(message); !canvasId.isEmpty())
            canvases.insert(canvasId);
    }
    for (const AgentMessageModel &message : older) {
        if (!m_controller.message(message.id)) {
            unseen.append(message);
            all.append(message);
        }
    }
    // Older messages first, then the held ones, so that an answer at the top of the held list can
    // be matched with a question at the end of the older page.
    all += held;
    const QHash<QString, json::Json> resolved = history::resolvedSources(all);
    const QList<AgentMessageModel> shown = history::shown(unseen, canvases, resolved);
    // Registered before the messages are added: listeners run inside `prependMessages` and can
    // then already look up the canvas owners.
    for (const AgentMessageModel &message : shown)
        registerCanvasOf(message);
    m_controller.prependMessages(shown);
    for (const AgentMessageModel &message : held) {
        const auto source = resolved.constFind(message.id);
        if (source == resolved.cend() || message.metadataValue(AgentMessageModel::MetadataKey::resolvedSource))
            continue;
        // `updateMessage` replaces the whole map, so the present metadata is copied and the one
        // key added to it.
        json::Json metadata = message.metadata.value_or(json::Json::object());
        metadata[AgentMessageModel::MetadataKey::resolvedSource] = *source;
        m_controller.updateMessage(message.id, {.metadata = std::move(metadata)});
    }
}

// Takes the canvas id from the metadata only when the canvas is an object with a non-empty string
// `id`; any other shape registers nothing.
void AgentChatSession::registerCanvasOf(const AgentMessageModel &message)
{
    if (const json::Json *canvas = message.metadataValue(AgentMessageModel::MetadataKey::canvas)) {
        const auto id = canvas->is_object() ? canvas->find("id") : canvas->end();
        if (id != canvas->end() && id->is_string() && !id->get_ref<const std::string &>().empty())
            m_controller.registerCanvasLocation(json::toQString(id->get<std::string>()), message.id);
    }
}

// Refuses while an answer is under way. Otherwise the question and the answer stub share one time
// stamp and are added in that order before the request starts, so the events find a message to
// write to.
bool AgentChatSession::send(QString agentId, api::AgentChatRequest request)
{
    if (isAnswering())
        return false;
    std::optional<QList<json::Json>> attachments;
    if (!request.attachments.isEmpty())
        attachments = request.attachments;
    const QDateTime now = m_container.clock().now();
    AgentMessageModel user = AgentMessageModel::user(request.message, std::move(attachments), now);
    AgentMessageModel answer = AgentMessageModel::assistantStub(now);
    // Kept aside because `answer` is moved into the controller below.
    const QString answerId = answer.id;
    m_controller.addMessage(std::move(user));
    m_controller.addMessage(std::move(answer));
    start(answerId, Prompt{std::move(agentId), std::move(request)});
    return true;
}

void AgentChatSession::start(const QString &messageId, Prompt prompt)
{
    const std::optional<QString> known = m_controller.state().agentConversationId;
    // A non-empty id in the request wins; the id known from earlier answers only fills a gap.
    if ((!prompt.request.conversationId || prompt.request.conversationId->isEmpty()) && known)
        prompt.request.conversationId = known;
    // Set up before the call to `run`, whose body runs up to its first suspension before control
    // comes back here and may already read these members.
    m_running = messageId;
    m_endedByEvent = false;
    m_token = api::CancelToken();
    m_controller.setLoading(true);
    core::spawn(run(std::move(prompt), messageId, ++m_serial, *m_token), "agent answer");
}

void AgentChatSession::cancel()
{
    if (!isAnswering())
        return;
    // May be none even though an answer counts as under way; then there is no request to stop, and
    // only the message and its buffers are settled.
    const std::optional<QString> running = std::exchange(m_running, std::nullopt);
    if (running) {
        ++m_serial; // what the running request still delivers goes nowhere
        if (m_token)
            m_token->cancel(QStringLiteral("User cancelled"));
    }
    // The last answer stops where it is: all the text that arrived stays,
    // shown at once, and the answer is over.
    std::optional<QString> stopped = running;
    const QList<AgentMessageModel> &messages = m_controller.messages();
    // Newest first: the first message that is not the user's is the one to stop.
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (!it->isUser()) {
            stopped = it->id;
            break;
        }
    }
    // Emptied before the status changes below, so that no buffer is left when listeners run.
    const auto buffers = std::exchange(m_buffers, {});
    for (const auto &buffer : buffers)
        releaseLater(buffer);
    if (stopped) {
        const AgentMessageModel *message = m_controller.message(*stopped);
        // A status that is already final, such as an error, is not overwritten with complete.
        if (message && !isFinal(message->status))
            m_controller.updateMessage(*stopped, MessageChange{std::nullopt, MessageStatus::complete, std::nullopt, std::nullopt});
        m_controller.clearActiveCanvasTarget(*stopped);
    }
    m_controller.setStreaming(false);
    m_controller.setLoading(false);
    Q_EMIT streamEnded(stopped.value_or(QString()));
}

// Resets `m_running` before the notifications, so listeners told of the changed state no longer
// find a request running.
void AgentChatSession::endRun(const QString &messageId)
{
    m_running.reset();
    m_controller.setStreaming(false);
    m_controller.setLoading(false);
    Q_EMIT streamEnded(messageId);
}

// The prompt, id and token are taken by value, because the coroutine outlives the call that
// started it. After each wait it first asks `alive` and then `isCurrent`: the session may be
// destroyed meanwhile, and the second check reads its members.
QCoro::Task<void> AgentChatSession::run(Prompt prompt, QString messageId, quint64 serial, api::CancelToken token)
{
    core::AliveGuard alive(this);
    api::AgentChatStreamResult result;
    try {
        result = co_await m_api.chatAgent(prompt.agentId, std::move(prompt.request), token);
    } catch (const api::RequestCancelled &) {
        // Nothing to tidy here: `cancel` has settled the answer itself, and the destructor leaves
        // nobody to tell.
        co_return;
    } catch (const api::CommonErrorResponse &error) {
        // A failure at this stage has no answer text to keep, so its message becomes the text of
        // the answer.
        if (alive && isCurrent(serial))
            failBeforeStream(messageId, error.messageText());
        co_return;
    } catch (const api::NetworkFailure &failure) {
        if (alive && isCurrent(serial))
            failBeforeStream(messageId, failure.message());
        co_return;
    }
    if (!alive || !isCurrent(serial))
        co_return;
    if (result.conversationId && !result.conversationId->isEmpty())
        m_controller.setConversationId(result.conversationId);
    m_controller.setLoading(false);
    m_controller.setStreaming(true);

    AgentStreamReader reader;
    bool brokeOff = false;
    bool capped = false;
    qint64 received = 0;
    // Handles all events of one piece as a single batch and then checks the limits. Events after
    // the one that ended the answer are dropped. The cap is applied before the batch closes, so
    // views are not told of the overlong text first.
    const auto apply = [&](const AgentStreamReader::Step &step) {
        beginBatch();
        for (const AgentSseEvent &event : step.events) {
            m_handler.handleEvent(event, messageId);
            if (m_endedByEvent)
                break;
        }
        const AgentMessageModel *message = m_controller.message(messageId);
        if (!m_endedByEvent && (received >= kMaxAnswerBytes || (message && message->text.size() > kMaxAnswerChars))) {
            capped = true;
            capText(messageId);
        }
        endBatch();
    };
    try {
        while (std::optional<QByteArray> chunk = co_await result.answerBytes.next()) {
            // Checked for every chunk, as the session may have been closed or the answer cancelled
            // while waiting for it.
            if (!alive || !isCurrent(serial))
                co_return;
            // No byte past the cap is read into the answer.
            chunk->truncate(std::min<qint64>(chunk->size(), kMaxAnswerBytes - received));
            received += chunk->size();
            const AgentStreamReader::Step step = reader.feed(*chunk);
            apply(step);
            if (m_endedByEvent || step.malformed || capped) {
                brokeOff = step.malformed;
                break;
            }
        }
        // The stream closed by itself, so what the reader still holds is handled as a last piece.
        // After an end event, a failed reader or a reached cap nothing more may be added.
        if (!m_endedByEvent && !reader.hasFailed() && !capped) {
            const AgentStreamReader::Step last = reader.finish();
            apply(last);
            brokeOff = last.malformed;
        }
    } catch (const api::RequestCancelled &) {
        co_return;
    } catch (const api::NetworkFailure &failure) {
        qCWarning(lcNet) << "agent answer broke off:" << failure.detail();
        // The text received so far is kept; the answer ends as incomplete, not as an error.
        brokeOff = true;
    }
    if (!alive || !isCurrent(serial))
        co_return;
    // Nothing more is read: the end line or an "error" event was final.
    result.answerBytes.cancel();
    if (m_endedByEvent) {
        const AgentMessageModel *message = m_controller.message(messageId);
        if (message && message->status == MessageStatus::error)
            endRun(messageId);
        co_return; // the end line finished the answer already
    }
    if (brokeOff)
        qCWarning(lcNet) << "agent answer is not UTF-8 text or broke off; kept as incomplete";
    if (capped)
        qCWarning(lcNet) << "agent answer passed" << kMaxAnswerBytes << "bytes or" << kMaxAnswerChars
                         << "characters; reading stopped, kept as incomplete";
    // The stream closed without its end line.
    finishWhenRevealed(messageId, MessageStatus::incomplete);
    endRun(messageId);
}

void AgentChatSession::beginBatch()
{
    m_batching = true;
}

void AgentChatSession::endBatch()
{
    m_batching = false;
    // Before the signals: a streaming message without a buffer shows its whole text, so views told
    // too early would flash the first piece in full.
    feedPendingText();
    // Taken out before the signals go, since a slot may cause further changes. Twenty pieces added
    // to one message in a batch give one `changed` and one `messageChanged`.
    const QStringList changedIds = std::exchange(m_changedInBatch, {});
    if (changedIds.isEmpty())
        return;
    Q_EMIT changed();
    for (const QString &id : changedIds)
        Q_EMIT messageChanged(id);
}

// Reads the text from the controller, so each message hands over its latest text once, however
// many events added to it. Messages with a final status are passed over, as they no longer need a
// reveal.
void AgentChatSession::feedPendingText()
{
    const QSet<QString> pending = std::exchange(m_textInBatch, {});
    for (const QString &id : pending) {
        const AgentMessageModel *message = m_controller.message(id);
        if (message && !isFinal(message->status))
            feedReveal(id, message->text);
    }
}

void AgentChatSession::capText(const QString &messageId)
{
    const AgentMessageModel *message = m_controller.message(messageId);
    // The byte cap can be reached while the text is still within the character limit; then nothing
    // is cut.
    if (!message || message->text.size() <= kMaxAnswerChars)
        return;
    qsizetype cut = kMaxAnswerChars;
    // If the last unit kept would be the first half of a surrogate pair, the cut moves one back
    // and the text ends one unit under the limit.
    if (message->text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    m_controller.updateMessage(messageId, MessageChange{message->text.left(cut), std::nullopt, std::nullopt, std::nullopt});
}

void AgentChatSession::onText(const QString &messageId, const QString &fullText)
{
    // While a piece of the answer is handled, its text goes to the reveal
    // once, after the piece: handing over each event's whole text would
    // copy the growing answer at every event.
    if (m_batching) {
        m_textInBatch.insert(messageId);
        return;
    }
    feedReveal(messageId, fullText);
}

void AgentChatSession::feedReveal(const QString &messageId, const QString &fullText)
{
    // A reference into the table: a missing entry is created empty and filled just below, so later
    // pieces reuse the same buffer.
    std::shared_ptr<StreamRevealBuffer> &buffer = m_buffers[messageId];
    if (!buffer) {
        buffer = std::make_shared<StreamRevealBuffer>(
            m_container.clock(), [this, messageId] { Q_EMIT textRevealed(messageId); }, m_tickMs);
    }
    // The buffer takes the whole text so far, not just the new part.
    buffer->feed(fullText);
}

// Raises the flag that stops both the event loop in `apply` and the reading in `run`. An answer
// already marked as an error keeps that status; otherwise completion waits for the reveal while
// the run ends at once.
void AgentChatSession::onDone(const QString &messageId)
{
    m_endedByEvent = true;
    const AgentMessageModel *message = m_controller.message(messageId);
    if (message && message->status == MessageStatus::error) {
        endRun(messageId);
        return;
    }
    finishWhenRevealed(messageId, MessageStatus::complete);
    endRun(messageId);
}

void AgentChatSession::finishWhenRevealed(const QString &messageId, MessageStatus status)
{
    // Inside a batch the text may still be waiting; without this step the lookup below could find
    // no buffer and finish before anything was revealed.
    feedPendingText(); // the reveal catches up with all the text that came

    // Captures copies because it may run long after this call, from the buffer's own callback.
    // That is also why the buffer is released later and not destroyed on the spot.
    const auto finish = [this, messageId, status] {
        // The reveal is over before the answer says so.
        dropBuffer(messageId);
        const AgentMessageModel *message = m_controller.message(messageId);
        // Looked up when the reveal ends, not before: the message may have been removed or have
        // become an error by then.
        if (message && message->status != MessageStatus::error)
            m_controller.updateMessage(messageId, MessageChange{std::nullopt, status, std::nullopt, std::nullopt});
        m_controller.clearActiveCanvasTarget(messageId);
        // Told also when the status was final already (an error).
        Q_EMIT changed();
        Q_EMIT messageChanged(messageId);
    };
    const auto buffer = m_buffers.constFind(messageId);
    if (buffer == m_buffers.cend())
        finish();
    else
        (*buffer)->whenCaughtUp(finish);
}

void AgentChatSession::failBeforeStream(const QString &messageId, const QString &text)
{
    m_textInBatch.remove(messageId);
    dropBuffer(messageId);
    // An empty error text is replaced by the default one, so the answer does not end blank.
    m_controller.updateMessage(messageId, MessageChange{text.isEmpty() ? AgentStreamHandler::kDefaultError : text,
                                                        MessageStatus::error, std::nullopt, std::nullopt});
    endRun(messageId);
}

void AgentChatSession::dropBuffer(const QString &messageId)
{
    // Without this the end of the batch could create a new buffer for the same message.
    m_textInBatch.remove(messageId);
    // `take` gives a null pointer when there is no buffer, which `releaseLater` ignores, so
    // dropping twice does no harm.
    releaseLater(m_buffers.take(messageId));
}

} // namespace kestrum::chat

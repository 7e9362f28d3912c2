/*
 * Turns the events of one answer into changes of a message held by the chat controller, then
 * reports them to the screen through hooks. handleEvent picks a step by the event's type. A step
 * reads and checks its content before it writes through the controller, so content of the wrong
 * kind throws while the message is still untouched. Most steps build new metadata from what the
 * message already holds, matching entries by their "id", and end by reporting the update. Canvas
 * events go by a target kept in the controller: a start sets it, deltas and the finish look it up,
 * and the finish or an error clears it.
 */
#include "services/chat_engine/agent_stream_handler.h"

#include "core/json_value.h"
#include "models/remote/agent_response/code_execution_block.h"
#include "models/remote/agent_response/file_export_info.h"

#include <QRegularExpression>

namespace kestrum::chat {

using json::Json;
using Key = AgentMessageModel::MetadataKey;
using models::CodeExecutionBlock;
using models::CodeExecutionStatus;
using models::FileExportInfo;
using models::SandboxStatus;

const QString AgentStreamHandler::kDefaultError = QStringLiteral("An error occurred.");

namespace {

// Content of the wrong kind: the event is dropped.
struct WrongKind {};

// A JSON null counts as absent, so callers need one test for both. The pointer leads into `object`
// and is good only while that stays unchanged.
const Json *member(const Json &object, std::string_view key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// A text member, none when absent; another kind drops the event.
std::optional<QString> textMember(const Json &object, std::string_view key)
{
    const Json *value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw WrongKind();
    return json::toQString(value->get_ref<const std::string &>());
}

// Content used as text: a text unchanged, none empty, other values as JSON.
QString asText(const Json *content)
{
    if (!content)
        return QString();
    if (content->is_string())
        return json::toQString(content->get_ref<const std::string &>());
    // Numbers, lists and objects are kept as their JSON text: the number 3 becomes "3".
    return QString::fromUtf8(json::dump(*content));
}

// The object content; none when absent, WrongKind for another kind.
const Json *objectContent(const Json *content)
{
    if (content && !content->is_object())
        throw WrongKind();
    // Null passes through, so the caller decides what missing content means: onToolCalls then does
    // nothing, while onCanvasStart goes on with an empty object and its defaults.
    return content;
}

// The canvas object of the metadata, made an empty one when missing or no object.
Json &canvasIn(Json &metadata)
{
    // The lookup adds a null entry when the key is missing, so the one kind check below covers
    // both a missing canvas and one of another kind.
    Json &canvas = metadata[std::string(Key::canvas)];
    if (!canvas.is_object())
        canvas = Json::object();
    return canvas;
}

// The canvas's "id" when it is a text.
QString canvasIdOf(const Json &canvas)
{
    const Json *id = member(canvas, "id");
    return id && id->is_string() ? json::toQString(id->get_ref<const std::string &>()) : QString();
}

// The list under `key`, made an empty list when missing or not a list.
Json &listIn(Json &metadata, std::string_view key)
{
    Json &list = metadata[std::string(key)];
    if (!list.is_array())
        list = Json::array();
    return list;
}

// The list under `key` of the message's metadata as listIn() would make it.
const Json &listOf(const AgentMessageModel &message, std::string_view key)
{
    // Static, because a reference is returned and must outlive the call. Callers finish reading
    // the list before they edit the message, as the edit may change what the reference points to.
    static const Json kNone = Json::array();
    const Json *list = message.metadataValue(key);
    return list && list->is_array() ? *list : kNone;
}

// Where in `list` the first object with this "id" is; -1 when none is.
qsizetype indexById(const Json &list, const Json &id)
{
    // Entries that are no objects are skipped but still counted, so the result fits the list as it
    // stands: for "a", the list ["x", {"id": "a"}, {"id": "a"}] gives 1. Ids are compared as JSON
    // values, so the text "7" does not match the number 7.
    for (qsizetype i = 0; i < qsizetype(list.size()); ++i) {
        const Json &entry = list[size_t(i)];
        if (entry.is_object()) {
            const auto it = entry.find("id");
            if (it != entry.end() && *it == id)
                return i;
        }
    }
    return -1;
}

// The message's metadata["fileExports"] with the export named by `ready`
// marked as ready.
Json readyExports(const AgentMessageModel &message, const Json &ready)
{
    // A copy: the message itself changes when the caller writes the result back.
    Json exports = listOf(message, Key::fileExports);
    const std::optional<QString> id = textMember(ready, "id");
    // A missing id is looked up as an empty text. When no entry matches, the list comes back as it
    // was; a ready notice does not add an export.
    const qsizetype at = indexById(exports, Json(json::toStd(id.value_or(QString()))));
    if (at >= 0)
        exports[size_t(at)] = FileExportInfo::fromJson(exports[size_t(at)]).withReadyData(ready).toJson();
    return exports;
}

// The export result that a completed code_file_export call carries in a
// comment of its result text.
std::optional<Json> exportMarker(const QString &result)
{
    // The dot also matches line breaks, so the object may span several lines. The shortest match
    // still has to end in a brace followed by the comment's end, so nested objects come out whole:
    // from {"id": "a", "m": {"n": 1}} --> the first closing brace is passed over, because another
    // brace follows it and not the end mark.
    static const QRegularExpression marker(QStringLiteral(R"(<!--\s*CODE_FILE_EXPORT_RESULT\s+(\{.*?\})\s*-->)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = marker.match(result);
    if (!match.hasMatch())
        return std::nullopt;
    // A marker that does not parse counts as no marker, so the tool call that carried it is still
    // recorded.
    try {
        Json object = json::parse(match.captured(1));
        if (object.is_object())
            return object;
    } catch (const json::DecodeError &) {
    }
    return std::nullopt;
}

CodeExecutionStatus codeStatus(const QString &word)
{
    if (word == QLatin1String("pending"))
        return CodeExecutionStatus::pending;
    if (word == QLatin1String("done"))
        return CodeExecutionStatus::done;
    if (word == QLatin1String("error"))
        return CodeExecutionStatus::error;
    // An unknown word counts as a run still being written.
    return CodeExecutionStatus::generating;
}

SandboxStatus sandboxStatus(const QString &word)
{
    if (word == QLatin1String("running"))
        return SandboxStatus::running;
    if (word == QLatin1String("done"))
        return SandboxStatus::done;
    if (word == QLatin1String("error"))
        return SandboxStatus::error;
    // An unknown word gives idle, whereas onSandboxExecution reads a missing status as "running".
    return SandboxStatus::idle;
}

// The outputs a code or sandbox piece carries, read before anything changes.
struct RunOutput {
    // None means that the piece did not mention the value, which applyTo takes as "keep the
    // earlier one".
    std::optional<QString> standardOutput;
    std::optional<QString> standardError;
    std::optional<qint64> exitCode;

    // Throws WrongKind for a member of another kind, so it has to be built before the message is
    // edited.
    explicit RunOutput(const Json &content)
        : standardOutput(textMember(content, "stdout"))
        , standardError(textMember(content, "stderr"))
    {
        if (const Json *code = member(content, "exit_code")) {
            // 1 is accepted; 1.0 is a floating-point number in JSON terms and drops the event.
            if (!code->is_number_integer())
                throw WrongKind();
            exitCode = code->get<qint64>();
        }
    }

    void applyTo(CodeExecutionBlock &block) const
    {
        // Output replaces what an earlier piece brought, unlike code, which onCodeExecution
        // usually appends.
        if (standardOutput)
            block.standardOutput = standardOutput;
        if (standardError)
            block.standardError = standardError;
        // Tests for presence and not for the value, so an exit code of 0 is stored too.
        if (exitCode)
            block.exitCode = exitCode;
    }
};

} // namespace

// The controller is held by reference and must outlive the handler. An empty `now` falls back to
// the system clock, as calling an empty function would throw.
AgentStreamHandler::AgentStreamHandler(AgentChatController &controller, AgentStreamHooks hooks, Now now,
                                       CanvasEventSink *canvas)
    : m_controller(controller)
    , m_hooks(std::move(hooks))
    , m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTime(); }))
    , m_canvas(canvas)
{
}

// Also refuses a message whose error status came from a "status" event; onError does not use this
// check and can still put its text there. The pointer is borrowed, so fetch it again after
// changing the message.
const AgentMessageModel *AgentStreamHandler::writable(const QString &id) const
{
    const AgentMessageModel *message = m_controller.message(id);
    return message && message->status != MessageStatus::error ? message : nullptr;
}

void AgentStreamHandler::setMetadata(const QString &id, std::string_view key, Json value)
{
    // The edit moves the value out, so it relies on being run at most once.
    m_controller.editMetadata(id, [&](Json &metadata) { metadata[std::string(key)] = std::move(value); });
    updated(id);
}

void AgentStreamHandler::appendMetadata(const QString &id, std::string_view key, Json item)
{
    // The list is made on the first append; a value of another kind under the key is replaced by a
    // list. The item is moved, so this edit too must run at most once.
    m_controller.editMetadata(id, [&](Json &metadata) { listIn(metadata, key).push_back(std::move(item)); });
    updated(id);
}

void AgentStreamHandler::updated(const QString &id)
{
    if (m_hooks.onUpdate)
        m_hooks.onUpdate(id);
}

QString AgentStreamHandler::stamp() const
{
    // Converted to local time first, whatever zone the clock answers in. The text carries
    // milliseconds but no offset.
    return m_now().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

void AgentStreamHandler::handleEvent(const AgentSseEvent &event, const QString &id)
{
    // A JSON null is passed on as no content, so the steps have just one case of "nothing" to
    // handle.
    const Json *content = event.content && !event.content->is_null() ? &*event.content : nullptr;
    const QString &type = event.type;
    // Wrong kinds and JSON errors from any step end here and do not reach the caller. Types
    // without a branch are ignored.
    try {
        if (type == AgentSseEvent::kDone) {
            // The end line is only passed on; the message's status is not changed here.
            if (m_hooks.onDone)
                m_hooks.onDone(id);
        } else if (type == QLatin1String("text")) {
            onText(content, id);
        } else if (type == QLatin1String("conversation_title")) {
            if (content && !content->is_string())
                return;
            // A title of blanks trims to nothing and is not reported, so it cannot replace a real
            // one.
            const QString title = asText(content).trimmed();
            if (!title.isEmpty() && m_hooks.onTitle)
                m_hooks.onTitle(title);
        } else if (type == QLatin1String("status")) {
            onStatus(content, id);
        } else if (type == QLatin1String("reasoning")) {
            onReasoning(content, id);
        } else if (type == QLatin1String("tool_calls")) {
            onToolCalls(content, id);
        } else if (type == QLatin1String("citation_results")) {
            onCitations(content, id);
        } else if (type == QLatin1String("filename_resolution")) {
            onFilenameResolution(content, id);
        } else if (type == QLatin1String("canvas_start")) {
            onCanvasStart(content, id);
        } else if (type == QLatin1String("canvas_delta")) {
            onCanvasDelta(content, id);
        } else if (type == QLatin1String("canvas_finish")) {
            onCanvasFinish(id);
        } else if (type == QLatin1String("follow_up_questions")) {
            onFollowUps(content, id);
        } else if (type == QLatin1String("file_export_document")) {
            onFileExportDocument(content, id);
        } else if (type == QLatin1String("code_execution")) {
            onCodeExecution(content, id);
        } else if (type == QLatin1String("sandbox_execution")) {
            onSandboxExecution(content, id);
        } else if (type == QLatin1String("file_export_start")) {
            onFileExportStart(content, id);
        } else if (type == QLatin1String("file_export_ready")) {
            onFileExportReady(content, id);
        } else if (type == QLatin1String("error")) {
            onError(content, id);
        }
    } catch (const WrongKind &) {
        // Dropped; the metadata is written back only at the end of a step.
    } catch (const json::DecodeError &) {
    } catch (const nlohmann::json::exception &) {
    }
}

void AgentStreamHandler::onStatus(const Json *content, const QString &id)
{
    if (content && !content->is_string())
        return;
    const AgentMessageModel *message = m_controller.message(id);
    // An error status stays: a later "status" event cannot bring the message back to life.
    if (message && message->status == MessageStatus::error)
        return;
    const std::optional<QString> word = content ? std::optional<QString>(asText(content)) : std::nullopt;
    const MessageStatus status = mapAgentStatus(word);
    // With the hook set, the status stays as it is and no update is reported; both are left to the
    // owner.
    if (status == MessageStatus::complete && m_hooks.onComplete) {
        m_hooks.onComplete(id);
        return;
    }
    m_controller.updateMessage(id, MessageChange{std::nullopt, status, std::nullopt, std::nullopt});
    updated(id);
}

void AgentStreamHandler::onText(const Json *content, const QString &id)
{
    if (content && !content->is_string())
        return;
    const AgentMessageModel *message = writable(id);
    // An empty piece is ignored altogether, so it does not switch the message to streaming.
    if (!message || !content || content->get_ref<const std::string &>().empty())
        return;
    const std::string &piece = content->get_ref<const std::string &>();
    m_controller.appendMessageContent(id, std::string_view(piece));
    // Fetched again, since the append may have changed or moved the message behind the old
    // pointer.
    message = m_controller.message(id);
    // Text that comes after a final status is still stored, but the status stays final and the
    // text hook is not called.
    if (!message || isFinal(message->status))
        return;
    if (message->status != MessageStatus::streaming) {
        m_controller.updateMessage(id, MessageChange{std::nullopt, MessageStatus::streaming, std::nullopt, std::nullopt});
        message = m_controller.message(id);
    }
    if (m_hooks.onText)
        m_hooks.onText(id, message->text);
}

void AgentStreamHandler::onReasoning(const Json *content, const QString &id)
{
    if (!writable(id))
        return;
    // One entry per event, even an empty text when the event had no content.
    appendMetadata(id, Key::reasoning, json::toStd(asText(content)));
}

void AgentStreamHandler::onToolCalls(const Json *content, const QString &id)
{
    const Json *call = objectContent(content);
    const AgentMessageModel *message = writable(id);
    if (!message || !call)
        return;
    // A completed file export marks its file as ready; read first, as it may
    // drop the event.
    std::optional<Json> exports;
    const Json *name = member(*call, "name");
    const Json *status = member(*call, "status");
    // Compared as JSON values, so a name or status of another kind simply does not match and drops
    // nothing.
    if (name && *name == "code_file_export" && status && *status == "completed") {
        const Json *result = member(*call, "result");
        const QString resultText = result && result->is_string() ? json::toQString(result->get_ref<const std::string &>()) : QString();
        if (const std::optional<Json> ready = exportMarker(resultText))
            exports = readyExports(*message, *ready);
    }
    const Json *callId = member(*call, "id");
    const bool known = callId && callId->is_string();
    // Found before the edit, but still right inside it: the edit works on the same list, and
    // nothing changes that list in between.
    const qsizetype at = known ? indexById(listOf(*message, Key::toolCalls), *callId) : -1;
    const std::string now = known ? json::toStd(stamp()) : std::string();
    // The call, the exports and the searching status go in as one edit, so the update hook finds
    // them all in place. A call without a text id is not listed, but still sets the status and
    // reports the update.
    m_controller.editMetadata(
        id,
        [&](Json &metadata) {
            Json &calls = listIn(metadata, Key::toolCalls);
            if (at >= 0) {
                Json &entry = calls[size_t(at)];
                // Merged key by key: {"id": "a", "name": "find"} followed by {"id": "a", "status":
                // "completed"} keeps the name and gains the status. A null in the new piece
                // overwrites the old value.
                for (auto it = call->begin(); it != call->end(); ++it)
                    entry[it.key()] = it.value();
                // Set after the merge, so the handler's own time wins over an "updatedAt" in the
                // event.
                entry["updatedAt"] = now;
            } else if (known) {
                Json added = *call;
                added["createdAt"] = now;
                calls.push_back(std::move(added));
            }
            if (exports)
                metadata[Key::fileExports] = std::move(*exports);
        },
        MessageStatus::searching);
    updated(id);
}

void AgentStreamHandler::onCitations(const Json *content, const QString &id)
{
    const Json *results = objectContent(content);
    const AgentMessageModel *message = m_controller.message(id);
    if (message && message->status == MessageStatus::error)
        return;
    const Json *sources = results ? member(*results, "sources") : nullptr;
    if (sources && sources->is_array()) {
        QList<Json> citations;
        citations.reserve(qsizetype(sources->size()));
        for (const Json &source : *sources)
            citations.append(source);
        // The new list takes the place of earlier citations as a whole; nothing is merged.
        m_controller.updateMessage(id, MessageChange{std::nullopt, std::nullopt, std::nullopt, std::move(citations)});
    }
    updated(id);
}

void AgentStreamHandler::onFilenameResolution(const Json *content, const QString &id)
{
    const Json *resolution = objectContent(content);
    if (!resolution)
        return;
    const Json *status = member(*resolution, "status");
    // With any other status nothing is stored, and an entry from an earlier event stays.
    if (!status || (*status != "ambiguous" && *status != "not_found"))
        return;
    const AgentMessageModel *message = writable(id);
    if (!message)
        return;
    setMetadata(id, Key::filenameResolution, *resolution);
}

void AgentStreamHandler::onFollowUps(const Json *content, const QString &id)
{
    const Json *followUps = objectContent(content);
    const AgentMessageModel *message = writable(id);
    if (!message || !followUps)
        return;
    const Json *questions = member(*followUps, "questions");
    if (!questions || !questions->is_array())
        return;
    // Replaces earlier questions. The elements are stored as they came, without a check of their
    // kind.
    setMetadata(id, Key::followUpQuestions, *questions);
}

void AgentStreamHandler::onFileExportDocument(const Json *content, const QString &id)
{
    const Json *document = objectContent(content);
    if (!writable(id) || !document)
        return;
    appendMetadata(id, Key::fileExportDocuments, *document);
}

void AgentStreamHandler::onCodeExecution(const Json *content, const QString &id)
{
    static const Json kEmpty = Json::object();
    // Missing content becomes an empty object, whose missing id then ends the step below.
    const Json &piece = content ? *objectContent(content) : kEmpty;
    const QString runId = textMember(piece, "id").value_or(QString());
    const QString word = textMember(piece, "status").value_or(QStringLiteral("generating"));
    const QString code = textMember(piece, "code").value_or(QString());
    const std::optional<QString> language = textMember(piece, "language");
    const RunOutput output(piece);
    if (runId.isEmpty())
        return;
    const AgentMessageModel *message = writable(id);
    if (!message)
        return;
    // Points at the message's current runs; the block is built from it before the edit starts.
    const Json &runs = listOf(*message, Key::codeExecutions);
    const qsizetype at = indexById(runs, Json(json::toStd(runId)));
    CodeExecutionBlock block;
    if (at >= 0) {
        block = CodeExecutionBlock::fromJson(runs[size_t(at)]);
        block.status = codeStatus(word);
        // Pieces "pri" and "nt(1)" add up to "print(1)". A "pending" piece brings the code in full
        // and replaces it; appending would give "print(1)print(1)". Without code it falls to the
        // append, which then adds nothing.
        if (word == QLatin1String("pending") && !code.isEmpty())
            block.code = code;
        else
            block.code += code;
        output.applyTo(block);
    } else {
        block.id = runId;
        block.status = codeStatus(word);
        block.sandboxStatus = SandboxStatus::idle;
        block.code = code;
        // The language is fixed by the first piece of a run; later pieces do not change it.
        block.language = language.value_or(QStringLiteral("python"));
    }
    Json run = block.toJson();
    m_controller.editMetadata(id, [&](Json &metadata) {
        Json &list = listIn(metadata, Key::codeExecutions);
        if (at >= 0)
            list[size_t(at)] = std::move(run);
        else
            list.push_back(std::move(run));
    });
    updated(id);
}

void AgentStreamHandler::onSandboxExecution(const Json *content, const QString &id)
{
    static const Json kEmpty = Json::object();
    const Json &piece = content ? *objectContent(content) : kEmpty;
    const QString runId = textMember(piece, "id").value_or(QString());
    const QString word = textMember(piece, "status").value_or(QStringLiteral("running"));
    const RunOutput output(piece);
    if (runId.isEmpty())
        return;
    const AgentMessageModel *message = writable(id);
    if (!message)
        return;
    const Json &runs = listOf(*message, Key::codeExecutions);
    const qsizetype at = indexById(runs, Json(json::toStd(runId)));
    // Stays empty when the run is unknown: a sandbox event does not create a run, though the
    // update is still reported.
    std::optional<Json> run;
    if (at >= 0) {
        CodeExecutionBlock block = CodeExecutionBlock::fromJson(runs[size_t(at)]);
        block.sandboxStatus = sandboxStatus(word);
        // The end of the sandbox also ends the code run, well or badly. Running and idle leave the
        // code status alone.
        if (block.sandboxStatus == SandboxStatus::done)
            block.status = CodeExecutionStatus::done;
        else if (block.sandboxStatus == SandboxStatus::error)
            block.status = CodeExecutionStatus::error;
        output.applyTo(block);
        run = block.toJson();
    }
    m_controller.editMetadata(id, [&](Json &metadata) {
        Json &list = listIn(metadata, Key::codeExecutions);
        if (run)
            list[size_t(at)] = std::move(*run);
    });
    updated(id);
}

void AgentStreamHandler::onFileExportStart(const Json *content, const QString &id)
{
    static const Json kEmpty = Json::object();
    const Json &start = content ? *objectContent(content) : kEmpty;
    if (!writable(id))
        return;
    const FileExportInfo info = FileExportInfo::fromFileExportStart(start);
    // Starts are not matched by id: two starts with the same id give two entries, and readyExports
    // marks the first.
    appendMetadata(id, Key::fileExports, info.toJson());
}

void AgentStreamHandler::onFileExportReady(const Json *content, const QString &id)
{
    static const Json kEmpty = Json::object();
    const Json &ready = content ? *objectContent(content) : kEmpty;
    const AgentMessageModel *message = writable(id);
    if (!message)
        return;
    setMetadata(id, Key::fileExports, readyExports(*message, ready));
}

void AgentStreamHandler::onCanvasStart(const Json *content, const QString &id)
{
    static const Json kEmpty = Json::object();
    const Json &start = content ? *objectContent(content) : kEmpty;
    // A canvas without an id of its own goes by the id of the answer that started it.
    const QString canvasId = textMember(start, "id").value_or(id);
    const QString title = textMember(start, "title").value_or(QString());
    const QString kind = textMember(start, "kind").value_or(QStringLiteral("text"));
    bool update = false;
    if (const Json *flag = member(start, "update")) {
        if (!flag->is_boolean())
            throw WrongKind();
        update = flag->get<bool>();
    }
    const AgentMessageModel *streaming = m_controller.message(id);
    if (streaming && streaming->status == MessageStatus::error)
        return;
    // An update goes to the message that already holds the canvas: if m1 made "c1", an update
    // streamed in m2 is written to m1. A canvas with no known owner is placed in the current
    // answer.
    const QString owner = update ? m_controller.getCanvasOwner(canvasId).value_or(id) : id;
    const AgentMessageModel *target = m_controller.message(owner);
    if (!target)
        return;
    // Replaces the whole canvas object, for an update too, so the deltas that follow build its
    // text from empty.
    setMetadata(owner, Key::canvas,
                Json{{"id", json::toStd(canvasId)},
                     {"title", json::toStd(title)},
                     {"kind", json::toStd(kind)},
                     {"delta", ""},
                     {"finished", false},
                     {"update", update}});
    m_controller.registerCanvasLocation(canvasId, owner);
    // Keyed by the streaming answer and not by the owner, since later deltas arrive under the
    // answer's id. Without it they would find no target and be dropped.
    m_controller.setActiveCanvasTarget(id, owner);
    if (m_canvas)
        m_canvas->canvasStarted(canvasId, title, kind, update);
}

void AgentStreamHandler::onCanvasDelta(const Json *content, const QString &id)
{
    // No target means that no canvas was started or that it is already over; the piece is then
    // ignored.
    const std::optional<QString> target = m_controller.getActiveCanvasTarget(id);
    if (!target)
        return;
    const AgentMessageModel *message = m_controller.message(*target);
    if (!message)
        return;
    const QString piece = asText(content);
    QString sinkId;
    m_controller.editMetadata(*target, [&](Json &metadata) {
        Json &canvas = canvasIn(metadata);
        Json &delta = canvas["delta"];
        // Covers both a missing delta, which the lookup above made null, and one of another kind;
        // the append below needs a text.
        if (!delta.is_string())
            delta = std::string();
        delta.get_ref<std::string &>() += json::toStd(piece);
        // The event carries no canvas id, so the sink's id is taken from the canvas being edited.
        sinkId = canvasIdOf(canvas);
    });
    updated(*target);
    if (m_canvas)
        m_canvas->canvasDelta(sinkId, piece);
}

void AgentStreamHandler::onCanvasFinish(const QString &id)
{
    const std::optional<QString> target = m_controller.getActiveCanvasTarget(id);
    if (!target)
        return;
    const AgentMessageModel *message = m_controller.message(*target);
    if (!message)
        return;
    QString sinkId;
    m_controller.editMetadata(*target, [&](Json &metadata) {
        Json &canvas = canvasIn(metadata);
        canvas["finished"] = true;
        sinkId = canvasIdOf(canvas);
    });
    updated(*target);
    // Later deltas and a second finish are ignored until another start sets a target.
    m_controller.clearActiveCanvasTarget(id);
    if (m_canvas)
        m_canvas->canvasFinished(sinkId);
}

void AgentStreamHandler::onError(const Json *content, const QString &id)
{
    // Only an earlier error event ends the answer: a "status" event saying
    // "error" leaves the message to the error event that follows it.
    if (m_controller.endedByError(id))
        return;
    if (m_hooks.onError)
        m_hooks.onError(id);
    QString text = asText(content);
    if (text.isEmpty())
        text = kDefaultError;
    // The error text replaces whatever had been streamed so far.
    m_controller.updateMessage(id, MessageChange{std::move(text), MessageStatus::error, std::nullopt, std::nullopt});
    // From here on, another error event for this answer returns at the top, so the hooks run once.
    m_controller.markEndedByError(id);
    m_controller.setStreaming(false);
    // The delta and finish steps do not check the message's status, so a target left behind would
    // let late canvas events still write.
    m_controller.clearActiveCanvasTarget(id);
    updated(id);
    // Called last, so the owner finds the message and the controller already in their final state.
    if (m_hooks.onStreamEnd)
        m_hooks.onStreamEnd();
}

} // namespace kestrum::chat

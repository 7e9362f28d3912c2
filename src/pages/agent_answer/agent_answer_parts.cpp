/*
 * Decodes the loosely typed metadata of an answer into typed parts, and derives from them what the
 * bubble, its timeline and its citation chips show. AgentAnswerParts::decode comes first; its
 * result feeds the timeline label, the "Done" row and the matching of code runs to tool calls,
 * while visibilityFor needs only the status and two flags. Citations take a path of their own:
 * highlightForChip and sourcesOfCitations read the raw JSON entries. Nothing is kept between
 * calls, and an entry that cannot be read is dropped without losing the others.
 */
#include "pages/agent_answer/agent_answer_parts.h"

#include "core/json_value.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "models/remote/agent_response/agent_citation_model.h"
#include "models/remote/agent_response/message_metadata.h"

#include <QUrl>

namespace kestrum::agentview {

using chat::AgentMessageModel;
using chat::MessageStatus;
using Key = AgentMessageModel::MetadataKey;

namespace {

// A member of another kind, such as a number or null, counts as missing. An empty text does come
// back as a value, so callers that need content test for it.
std::optional<QString> textMember(const json::Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return json::toQString(found->get_ref<const std::string &>());
}

// Null stands for both a missing key and a value that is no list. The pointer is passed on from
// the message, so the caller does not own it.
const json::Json *listAt(const AgentMessageModel &message, std::string_view key)
{
    const json::Json *value = message.metadataValue(key);
    return value && value->is_array() ? value : nullptr;
}

// Takes the null of listAt as an empty list. Order is kept, but positions count readable entries
// only: an object, a text and another object give two records.
template <class Record>
QList<Record> decodeObjects(const json::Json *list)
{
    QList<Record> records;
    if (!list)
        return records;
    for (const json::Json &entry : *list) {
        if (!entry.is_object())
            continue;
        // The try sits inside the loop, so a record that fails to decode costs only itself.
        try {
            records << Record::fromJson(entry);
        } catch (const std::exception &) {
        }
    }
    return records;
}

} // namespace

ExportDocumentLink ExportDocumentLink::fromJson(const json::Json &object)
{
    return {textMember(object, "document_id"), textMember(object, "file_id")};
}

models::FileExportInfo exportFromMessageFile(const json::Json &file)
{
    const models::MessageFile stored = models::MessageFile::fromJson(file);
    models::FileExportInfo info;
    info.id = stored.id;
    // A stored file may carry its name in "name" only.
    info.fileName = stored.filename.isEmpty() ? stored.name : stored.filename;
    info.documentId = stored.documentId;
    // Empty texts are left unset, so that the export has one form for "none".
    if (!stored.title.isEmpty())
        info.title = stored.title;
    if (!stored.mimeType.isEmpty())
        info.mimeType = stored.mimeType;
    if (!stored.downloadUrl.isEmpty())
        info.downloadUrl = stored.downloadUrl;
    info.isReady = !stored.downloadUrl.isEmpty();
    return info;
}

AgentAnswerParts AgentAnswerParts::decode(const AgentMessageModel &message)
{
    AgentAnswerParts parts;
    if (const json::Json *reasoning = listAt(message, Key::reasoning)) {
        for (const json::Json &step : *reasoning) {
            if (step.is_string())
                parts.reasoning << json::toQString(step.get_ref<const std::string &>());
        }
    }
    parts.toolCalls = decodeObjects<models::MessageToolCall>(listAt(message, Key::toolCalls));
    parts.codeRuns = decodeObjects<models::CodeExecutionBlock>(listAt(message, Key::codeExecutions));
    // Copied whole and undecoded; the only check here is that it is an object.
    if (const json::Json *canvas = message.metadataValue(Key::canvas); canvas && canvas->is_object())
        parts.canvas = *canvas;
    if (const json::Json *questions = listAt(message, Key::followUpQuestions)) {
        for (const json::Json &question : *questions) {
            if (question.is_string())
                parts.followUps << json::toQString(question.get_ref<const std::string &>());
        }
    }
    if (const json::Json *resolution = message.metadataValue(Key::filenameResolution);
        resolution && resolution->is_object()) {
        // A resolution that fails to decode leaves the field unset and the decoding goes on.
        try {
            parts.filenameResolution = models::FilenameResolution::fromJson(*resolution);
        } catch (const std::exception &) {
        }
    }
    if (const json::Json *source = message.metadataValue(Key::resolvedSource); source && source->is_object())
        parts.resolvedFileName = textMember(*source, "fileName").value_or(QString());
    // The links have to be gathered before the exports, which look up their document ids in them
    // below.
    if (const json::Json *links = listAt(message, Key::fileExportDocuments)) {
        for (const json::Json &link : *links) {
            if (link.is_object())
                parts.exportDocuments << ExportDocumentLink::fromJson(link);
        }
    }
    // A stored answer keeps its one link as "fileExportDocument".
    if (const json::Json *link = message.metadataValue(Key::fileExportDocument); link && link->is_object())
        parts.exportDocuments << ExportDocumentLink::fromJson(*link);
    const json::Json *exports = message.metadataValue(Key::fileExports);
    // Only a missing or null "fileExports" falls back to "files". An empty list counts as present
    // and gives no exports.
    const bool storedFiles = !exports || exports->is_null();
    if (storedFiles)
        exports = message.metadataValue(Key::files);
    if (exports && exports->is_array()) {
        for (const json::Json &entry : *exports) {
            if (!entry.is_object())
                continue;
            try {
                // A stored message file carries "filename"; an export "fileName".
                models::FileExportInfo info = storedFiles && !entry.contains("fileName")
                    ? exportFromMessageFile(entry)
                    : models::FileExportInfo::fromJson(entry);
                for (const ExportDocumentLink &link : parts.exportDocuments) {
                    // The first link with the file's id decides. An export "f1" that names
                    // document "d0" gets "d1" from a link of "f1" to "d1"; a link without a
                    // document id leaves "d0" and still ends the search. The single stored link
                    // was added last, so links from the list go before it.
                    if (link.fileId == info.id) {
                        if (link.documentId)
                            info.documentId = *link.documentId;
                        break;
                    }
                }
                parts.exports << info;
            } catch (const std::exception &) {
            }
        }
    }
    return parts;
}

BubbleVisibility visibilityFor(MessageStatus status, bool displayTextEmpty, bool hasTimelineContent)
{
    BubbleVisibility shown;
    // The three statuses in which the answer is still being made. They keep the timeline open even
    // before it has content; in any other status an empty timeline is hidden.
    const bool producing =
        status == MessageStatus::thinking || status == MessageStatus::searching || status == MessageStatus::streaming;
    shown.timeline = producing || hasTimelineContent;
    shown.timelineActive = producing;
    // Gives way as soon as there is text, even if the status is still thinking.
    shown.thinkingRow = status == MessageStatus::thinking && displayTextEmpty;
    shown.copyButton = !displayTextEmpty && status != MessageStatus::thinking && status != MessageStatus::streaming;
    shown.finalBlocks = status == MessageStatus::complete;
    shown.answerStreaming = status == MessageStatus::streaming;
    return shown;
}

QString timelineLabel(const AgentAnswerParts &parts, bool active)
{
    const S &s = S::current();
    if (active)
        return s.agent_reasoning_in_progress();
    // Three reasoning entries and two tool calls give 5 steps. An answer with code runs alone
    // gives 0 and gets the plain label.
    const qsizetype steps = parts.reasoning.size() + parts.toolCalls.size();
    return steps > 0 ? s.agent_reasoning_steps(steps) : s.agent_reasoning_label();
}

bool timelineShowsDone(const AgentAnswerParts &parts, bool active)
{
    if (active)
        return false;
    // With no tool calls at all, an inactive timeline is done. One call still marked "executing"
    // is enough to hold the row back.
    for (const models::MessageToolCall &call : parts.toolCalls) {
        if (call.status == QStringLiteral("executing"))
            return false;
    }
    return true;
}

std::optional<models::CodeExecutionBlock> codeRunForToolCall(const models::MessageToolCall &call,
                                                             const AgentAnswerParts &parts)
{
    if (parts.codeRuns.isEmpty())
        return std::nullopt;
    for (const models::CodeExecutionBlock &run : parts.codeRuns) {
        if (call.id && run.id == *call.id)
            return run;
    }
    // No id matched, so the pairing has to be unambiguous. With one run and one code-execution
    // call they belong together; with two such calls nothing tells which one made the run, and
    // none is returned.
    if (parts.codeRuns.size() != 1)
        return std::nullopt;
    int codeCalls = 0;
    for (const models::MessageToolCall &each : parts.toolCalls) {
        // Matched as part of the lowercased name, so prefixes, suffixes and capitals do not
        // matter.
        if (each.toolName().toLower().contains(u"code_execution"))
            ++codeCalls;
    }
    return codeCalls == 1 ? std::optional(parts.codeRuns.first()) : std::nullopt;
}

QString toolCallKey(const models::MessageToolCall &call, int index)
{
    // An empty id counts as none, or several calls could share the empty key. The call at index 2
    // then gets "tool_2", which holds only while its position does not change.
    if (call.id && !call.id->isEmpty())
        return *call.id;
    return QStringLiteral("tool_") + QString::number(index);
}

CitationHighlight highlightForChip(const QList<json::Json> &citations, const QString &number, const QString &label)
{
    if (citations.isEmpty())
        return {};
    // The label is tried before the number; the number decides only when no citation carries the
    // label.
    if (!label.isEmpty()) {
        for (qsizetype i = 0; i < citations.size(); ++i) {
            if (!citations[i].is_object())
                continue;
            try {
                const auto citation = models::AgentCitationModel::fromJson(citations[i]);
                QString key;
                if (citation.sourceType == QStringLiteral("web") && !citation.url.isEmpty()) {
                    const QUrl url(citation.url);
                    if (url.isValid() && !url.host().isEmpty()) {
                        key = url.host();
                        if (key.startsWith(QStringLiteral("www.")))
                            key.remove(0, 4);
                    }
                }
                if (key.isEmpty())
                    key = citation.fileName;
                // The first match wins. Without a document id it is named by its position: a match
                // at index 2 gives number 3.
                if (!key.isEmpty() && key == label)
                    return citation.docId.isEmpty() ? CitationHighlight{{}, int(i + 1)} : CitationHighlight{citation.docId, 0};
            } catch (const std::exception &error) {
                qCCritical(lcState) << "Error matching citation for highlight:" << error.what();
            }
        }
    }
    // With 3 citations, "1" to "3" are accepted; "0", "4" or a text that is no number highlights
    // nothing.
    bool isNumber = false;
    const int n = number.toInt(&isNumber);
    if (!isNumber || n < 1 || n > citations.size())
        return {};
    const json::Json &entry = citations[n - 1];
    // The id is read straight from the entry, so a citation that fails to decode as a whole can
    // still be highlighted by its document.
    if (entry.is_object()) {
        const std::optional<QString> docId = textMember(entry, "doc_id");
        if (docId && !docId->isEmpty())
            return {*docId, 0};
    }
    return {{}, n};
}

QList<models::EnrichedSource> sourcesOfCitations(const QList<json::Json> &citations)
{
    // Turns an empty text into no value, for the fields where the source tells the two apart.
    const auto orNone = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional<QString>(text); };
    QList<models::EnrichedSource> sources;
    for (const json::Json &entry : citations) {
        if (!entry.is_object())
            continue;
        // A citation that fails to decode is logged and skipped; the ones after it are still
        // listed.
        try {
            const auto citation = models::AgentCitationModel::fromJson(entry);
            models::EnrichedSource source;
            source.docId = orNone(citation.docId);
            source.fileName = !citation.title.isEmpty() ? citation.title
                              : !citation.fileName.isEmpty() ? citation.fileName
                                                             : QStringLiteral("Unknown");
            source.fileSrc = orNone(citation.url);
            source.sourceType = models::source_type::fromString(citation.sourceType);
            source.snippet = citation.snippet;
            source.content = citation.content;
            sources.append(std::move(source));
        } catch (const std::exception &error) {
            qCCritical(lcState) << "Failed to parse citation:" << error.what();
        }
    }
    return sources;
}

} // namespace kestrum::agentview

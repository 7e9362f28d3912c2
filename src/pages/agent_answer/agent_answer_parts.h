#pragma once

// An agent answer taken apart for its bubble: the metadata decoded into the
// blocks it feeds, which blocks a status shows, the rules of the timeline
// (its label, the "Done" row, which code run belongs to which tool call),
// and the citation a chip points at.

#include "core/json.h"
#include "models/remote/agent_response/code_execution_block.h"
#include "models/remote/agent_response/file_export_info.h"
#include "models/remote/agent_response/filename_resolution.h"
#include "models/remote/agent_response/message_tool_call.h"
#include "models/remote/enriched_source.h"
#include "services/chat_engine/agent_message_model.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::agentview {

// Links an exported file to the knowledge document made from it.
struct ExportDocumentLink {
    std::optional<QString> documentId; // "document_id"
    std::optional<QString> fileId; // "file_id"
    static ExportDocumentLink fromJson(const json::Json &object);
};

struct AgentAnswerParts {
    QStringList reasoning;
    QList<models::MessageToolCall> toolCalls;
    QList<models::CodeExecutionBlock> codeRuns;
    std::optional<json::Json> canvas; // an object
    QStringList followUps;
    std::optional<models::FilenameResolution> filenameResolution;
    QString resolvedFileName; // "resolvedSource"."fileName"
    QList<ExportDocumentLink> exportDocuments;
    // "fileExports", else "files", each with the document id of its link.
    QList<models::FileExportInfo> exports;

    // Entries of a kind the bubble cannot read (a reasoning entry that is
    // no text, a tool call that is no object or fails to decode) are left
    // out; a missing key or null is none.
    static AgentAnswerParts decode(const chat::AgentMessageModel &message);

    bool hasTimelineContent() const { return !reasoning.isEmpty() || !toolCalls.isEmpty() || !codeRuns.isEmpty(); }
};

// A stored message file as an exported file ("filename", else "name"):
// ready when it has an address.
models::FileExportInfo exportFromMessageFile(const json::Json &file);

// Which blocks of the assistant bubble a status shows.
struct BubbleVisibility {
    bool timeline = false;
    bool timelineActive = false;
    bool thinkingRow = false;
    bool copyButton = false;
    // The filename card, the export cards, the resolved-source chip and the
    // follow-ups (each under its own condition too).
    bool finalBlocks = false;
    bool answerStreaming = false;
};
BubbleVisibility visibilityFor(chat::MessageStatus status, bool displayTextEmpty, bool hasTimelineContent);

// "Reasoning…" while active; else "Reasoned through N steps" (reasoning
// steps and tool calls; code runs do not count) or "Reasoning".
QString timelineLabel(const AgentAnswerParts &parts, bool active);
// The "Done" row: not active and no tool call still executing.
bool timelineShowsDone(const AgentAnswerParts &parts, bool active);
// The code run of a tool call: same id; else the only run when there is
// exactly one run and exactly one code-execution tool call.
std::optional<models::CodeExecutionBlock> codeRunForToolCall(const models::MessageToolCall &call,
                                                             const AgentAnswerParts &parts);
// The tool call's id, else "tool_" and its position.
QString toolCallKey(const models::MessageToolCall &call, int index);

// What a citation chip highlights in the source drawer: a document id, or
// a 1-based number, or neither.
struct CitationHighlight {
    QString documentId;
    int number = 0;
    bool operator==(const CitationHighlight &) const = default;
};
// `label` is the source label of the chip's number (empty when none).
CitationHighlight highlightForChip(const QList<json::Json> &citations, const QString &number, const QString &label);

// The sources an answer's citations name, in their order, as the source
// drawer lists them: the document (none when empty), the title (else the
// file name, else "Unknown"), the address (none when empty), the kind, the
// snippet and the content. Entries that are not objects or do not decode
// are left out.
QList<models::EnrichedSource> sourcesOfCitations(const QList<json::Json> &citations);

} // namespace kestrum::agentview

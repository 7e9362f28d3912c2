#pragma once

// The metadata of a stored agent message: citations, canvas, tool calls,
// reasoning, files, follow-ups, exports and filename resolution. Lists are
// read leniently: elements of another kind are skipped, and a value that is
// no list gives an empty list.

#include "core/json_list.h"
#include "core/optional_json.h"
#include "core/json_record_fwd.h"
#include "models/remote/agent_response/message_tool_call.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// A canvas produced by an answer.
struct MessageCanvas {
    QString id;
    QString title;
    QString kind;
    KESTRUM_JSON_RECORD(MessageCanvas)
};

// A file attached to or produced by a stored message. Keys in snake case;
// every value is text, empty when absent.
struct MessageFile {
    QString key;
    QString name;
    QString documentId;
    QString mimeType;
    QString downloadUrl;
    QString id;
    QString title;
    QString format;
    QString filename;
    QString type;
    QString storagePath;
    KESTRUM_JSON_RECORD(MessageFile)
};

struct MessageMetadata {
    json::JsonList citationSources; // objects in the form of AgentCitationModel, as sent
    std::optional<MessageCanvas> canvas; // an object; any other value reads as none
    QList<MessageToolCall> toolCalls;
    std::optional<QString> reasoning; // the whole reasoning of the answer
    QList<MessageFile> files;
    json::JsonList fileExports; // objects as sent; read, never written
    QList<QString> followUpQuestions;
    json::OptionalJson fileExportDocument; // an object; any other value but null fails
    json::OptionalJson filenameResolution; // an object in the form of FilenameResolution; else none
    QList<QString> documentIds; // knowledge documents

    static MessageMetadata fromJson(const json::Value &object, const json::Path &at = json::Path());
    // Always "citationSources", "toolCalls", "files", "followUpQuestions" and
    // "fileExportDocument" (null when none); "canvas", "reasoning" and
    // "filenameResolution" when set; "documentIds" when not empty.
    json::Json toJson() const;
    bool operator==(const MessageMetadata &) const = default;
};

} // namespace kestrum::models

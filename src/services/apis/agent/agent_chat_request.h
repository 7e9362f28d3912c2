#pragma once

// What one agent chat sends: the prompt with its attachments and options,
// and the JSON body built from them.

#include "core/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::api {

struct AgentChatRequest {
    QString message;
    // The conversation being continued; none or empty starts a new one.
    std::optional<QString> conversationId;
    // Attachment maps as the chat keeps them: "path" (or "uploadedPath"),
    // "name", "mimeType", "sourceType".
    QList<json::Json> attachments;
    std::optional<QString> model;
    // Sent whenever given, false included.
    std::optional<bool> webSearchEnabled;
    std::optional<QString> canvasId;
    // "auto", "custom_upload", "custom_drive", ...
    std::optional<QString> canvasTemplate;
    // The chosen template file: "key", and where known "name", "mime_type"
    // and "source_type".
    std::optional<json::Json> canvasTemplateFile;
    QList<QString> documentIds;
    QList<QString> sources;
    // The conversation a canvas chat writes into.
    std::optional<QString> targetConversationId;

    // The file entry of one attachment map: "key" (its "path", else its
    // "uploadedPath"), "name", "mime_type" (its "mimeType", else looked up
    // from the name; "text/markdown" for a canvas) when known, and
    // "source_type" "canvas" for a canvas. None when the map names no key.
    static std::optional<json::Json> fileEntry(const json::Json &attachment);

    // The body in the service's key order: "message", "stream" (true), then
    // only when given and not empty "conversationId", "files",
    // "canvas_template", "canvas_template_file", "model", "document_ids",
    // "web_search_enabled" (whenever given), "canvas_id", "sources" and
    // "target_conversation_id".
    json::Json toJson() const;
};

} // namespace kestrum::api

#pragma once

// The body of the classic chat-completion request. Only ever written.

#include "core/optional_json.h"
#include "models/domain/tool_selected.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct ChatRequest {
    std::optional<QString> conversationId; // none starts a new conversation
    QString message;
    // "assistant" (plain prompt), "creation" (prompt with a tool) or
    // "canvas_enhancement" (canvas refine).
    QString agent;
    QString model;
    QList<QString> sources; // "web_search", "gmail", "google_drive", "slack"
    QList<QString> keysToAsk;
    QList<QString> documentIds;
    std::optional<ToolSelected> toolSelected;
    json::OptionalJson toolConfig; // e.g. the target language for "translate"
    bool autoTemplate = false;
    std::optional<QString> refinePrompt;
    std::optional<QString> canvasId;

    // "conversation_id" (null when none), "message", "agent", "model",
    // "stream" (always true), "sources", "keys_to_ask", "document_ids", then
    // only when set "tool_selected", "tool_config", "auto_template" (only
    // when true), "refine_prompt" and "canvas_id".
    json::Json toJson() const;

    bool operator==(const ChatRequest &) const = default;
};

} // namespace kestrum::models

/*
 * Builds the JSON body of a chat request from its members, converting Qt texts to UTF-8. Keys that
 * are sent in every request are written first, then the optional ones are added only when they are
 * set.
 */
#include "models/remote/chat_request/chat_request.h"

#include "core/json_record.h"

#include "core/json_kinds.h"

namespace kestrum::models {

namespace {

json::Json textList(const QList<QString> &texts)
{
    return json::Kind<QList<QString>>::write(texts);
}

} // namespace

json::Json ChatRequest::toJson() const
{
    using json::Json;
    Json out = Json::object();
    // Both branches name Json because a std::string and nullptr have no common type for the
    // conditional operator.
    out["conversation_id"] = conversationId ? Json(conversationId->toStdString()) : Json(nullptr);
    out["message"] = message.toStdString();
    out["agent"] = agent.toStdString();
    out["model"] = model.toStdString();
    // No member stands behind this key, so a caller cannot turn streaming off.
    out["stream"] = true;
    out["sources"] = textList(sources);
    out["keys_to_ask"] = textList(keysToAsk);
    out["document_ids"] = textList(documentIds);
    if (toolSelected)
        out["tool_selected"] = std::string(json::wireText(*toolSelected));
    if (toolConfig)
        out["tool_config"] = *toolConfig;
    if (autoTemplate)
        out["auto_template"] = true;
    // Tests for a value, not for content: a prompt that is set but empty is still sent. The same
    // holds for canvas_id.
    if (refinePrompt)
        out["refine_prompt"] = refinePrompt->toStdString();
    if (canvasId)
        out["canvas_id"] = canvasId->toStdString();
    return out;
}

} // namespace kestrum::models

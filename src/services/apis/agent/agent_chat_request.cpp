/*
 * Turns an agent chat into the JSON body that is posted. toJson writes the message and the stream
 * flag unconditionally, then adds each option only when it carries something, so an unset option
 * leaves no key behind. Attachments pass through fileEntry one by one, which reduces the chat's
 * loosely typed maps to the few fields sent. Both only read their input and share no state.
 */
#include "services/apis/agent/agent_chat_request.h"

#include "core/json.h"

#include <QMimeDatabase>

namespace kestrum::api {

namespace {

// The text under `key` of a map, or none when it is absent or not a text.
std::optional<std::string> textAt(const json::Json &map, const char *key)
{
    if (!map.is_object())
        return std::nullopt;
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

bool given(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}


} // namespace

std::optional<json::Json> AgentChatRequest::fileEntry(const json::Json &attachment)
{
    const std::optional<std::string> path = textAt(attachment, "path");
    // The fallback applies when "path" is absent or not a text. An empty "path" still counts as
    // found, and the check below then rejects the map.
    const std::optional<std::string> key = path ? path : textAt(attachment, "uploadedPath");
    if (!key || key->empty())
        return std::nullopt;
    const std::string name = textAt(attachment, "name").value_or(std::string());
    // A missing "sourceType" compares unequal, so such a map is an ordinary file.
    const bool canvas = textAt(attachment, "sourceType") == std::optional<std::string>("canvas");

    std::string mimeType;
    if (canvas) {
        mimeType = "text/markdown";
    } else if (const auto given = textAt(attachment, "mimeType"); given && !given->empty()) {
        mimeType = *given;
    } else if (!name.empty()) {
        // MatchExtension looks at the name alone, so the file need not exist on this machine.
        // "plan.pdf" gives "application/pdf"; an unknown extension gives Qt's default type, which
        // is left out.
        const QMimeType type =
            QMimeDatabase().mimeTypeForFile(QString::fromStdString(name), QMimeDatabase::MatchExtension);
        if (type.isValid() && !type.isDefault())
            mimeType = type.name().toStdString();
    }

    json::Json entry = json::Json::object();
    entry["key"] = *key;
    entry["name"] = name;
    if (!mimeType.empty())
        entry["mime_type"] = mimeType;
    if (canvas)
        entry["source_type"] = "canvas";
    return entry;
}

json::Json AgentChatRequest::toJson() const
{
    json::Json body = json::Json::object();
    body["message"] = message.toStdString();
    body["stream"] = true;
    if (given(conversationId))
        body["conversationId"] = conversationId->toStdString();
    json::Json files = json::Json::array();
    // Attachments without a key are skipped silently; when none remain, "files" is left out too.
    for (const json::Json &attachment : attachments) {
        if (std::optional<json::Json> entry = fileEntry(attachment))
            files.push_back(std::move(*entry));
    }
    if (!files.empty())
        body["files"] = std::move(files);
    if (given(canvasTemplate))
        body["canvas_template"] = canvasTemplate->toStdString();
    if (canvasTemplateFile && !canvasTemplateFile->is_null() && !canvasTemplateFile->empty())
        body["canvas_template_file"] = *canvasTemplateFile;
    if (given(model))
        body["model"] = model->toStdString();
    if (!documentIds.isEmpty())
        body["document_ids"] = json::stringArray(documentIds);
    if (webSearchEnabled)
        body["web_search_enabled"] = *webSearchEnabled;
    if (given(canvasId))
        body["canvas_id"] = canvasId->toStdString();
    if (!sources.isEmpty())
        body["sources"] = json::stringArray(sources);
    if (given(targetConversationId))
        body["target_conversation_id"] = targetConversationId->toStdString();
    return body;
}

} // namespace kestrum::api

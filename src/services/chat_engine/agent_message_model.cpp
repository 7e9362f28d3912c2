#include "services/chat_engine/agent_message_model.h"

#include "models/remote/agent_response/conversation_detail_response.h"

#include <QUuid>

namespace kestrum::chat {

using json::Json;
using Key = AgentMessageModel::MetadataKey;

QString newMessageId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

AgentMessageModel AgentMessageModel::user(QString text, std::optional<QList<Json>> attachments, QDateTime createdAt)
{
    AgentMessageModel message;
    message.id = newMessageId();
    message.text = std::move(text);
    message.authorId = kUser;
    message.createdAt = std::move(createdAt);
    message.status = MessageStatus::complete;
    message.fileAttachments = std::move(attachments);
    return message;
}

AgentMessageModel AgentMessageModel::assistantStub(QDateTime createdAt, MessageStatus initial)
{
    AgentMessageModel message;
    message.id = newMessageId();
    message.authorId = kAssistant;
    message.createdAt = std::move(createdAt);
    message.status = initial;
    return message;
}

namespace {

Json textList(const QList<QString> &texts)
{
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(json::toStd(text));
    return list;
}

} // namespace

AgentMessageModel AgentMessageModel::fromApiJson(const models::AgentConversationMessage &stored)
{
    AgentMessageModel message;
    message.id = stored.id.isEmpty() ? newMessageId() : stored.id;
    message.text = stored.content;
    message.authorId = stored.role == kUser ? kUser : kAssistant;
    message.createdAt = stored.createdAt.toQDateTime();
    message.status = MessageStatus::complete;
    message.model = stored.model;
    if (!stored.metadata)
        return message;

    const models::MessageMetadata &meta = *stored.metadata;
    Json map = Json::object();
    if (meta.canvas) {
        map[Key::canvas] = {{"id", json::toStd(meta.canvas->id)},
                            {"title", json::toStd(meta.canvas->title)},
                            {"kind", json::toStd(meta.canvas->kind)},
                            {"delta", ""},
                            {"finished", true}};
    }
    if (!meta.toolCalls.isEmpty()) {
        Json calls = Json::array();
        for (const models::MessageToolCall &call : meta.toolCalls)
            calls.push_back(call.toJson());
        map[Key::toolCalls] = std::move(calls);
    }
    if (meta.reasoning && !meta.reasoning->isEmpty())
        map[Key::reasoning] = Json::array({json::toStd(*meta.reasoning)});
    if (!meta.followUpQuestions.isEmpty())
        map[Key::followUpQuestions] = textList(meta.followUpQuestions);
    if (!meta.documentIds.isEmpty())
        map[Key::documentIds] = textList(meta.documentIds);
    if (!meta.files.isEmpty()) {
        Json files = Json::array();
        for (const models::MessageFile &file : meta.files)
            files.push_back(file.toJson());
        map[Key::files] = std::move(files);
    }
    if (meta.fileExportDocument)
        map[Key::fileExportDocument] = *meta.fileExportDocument;
    if (meta.filenameResolution)
        map[Key::filenameResolution] = *meta.filenameResolution;
    message.setMetadata(std::move(map));

    QList<Json> attachments;
    for (const models::MessageFile &file : meta.files) {
        if (file.name.isEmpty())
            continue;
        attachments.append(Json{{"name", json::toStd(file.name)},
                                {"path", json::toStd(file.key)},
                                {"mimeType", json::toStd(file.mimeType)},
                                {"downloadUrl", json::toStd(file.downloadUrl)}});
    }
    if (!attachments.isEmpty())
        message.fileAttachments = std::move(attachments);
    message.citations = meta.citationSources;
    return message;
}

void AgentMessageModel::setMetadata(Json map)
{
    if (map.is_object() && !map.empty())
        metadata = std::move(map);
    else
        metadata.reset();
}

const Json *AgentMessageModel::metadataValue(std::string_view key) const
{
    if (!metadata)
        return nullptr;
    const auto it = metadata->find(key);
    return it == metadata->end() ? nullptr : &*it;
}

} // namespace kestrum::chat

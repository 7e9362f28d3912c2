#include "services/classic_chat/stored_chat_history.h"

#include "core/json_date_time.h"
#include "services/apis/chat/chat_api.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

#include <algorithm>

namespace kestrum::classic_chat {

namespace {

QString memberText(const json::Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return json::toQString(it->get<std::string>());
}

std::optional<QDateTime> readDate(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const std::optional<json::DateTime> parsed = json::DateTime::parse(*text);
    if (!parsed || parsed->isNull())
        return std::nullopt;
    return parsed->toQDateTime();
}

QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

ChatMessage userMessage(const ServerMessage &message)
{
    struct FilePart {
        QString url;
        QString name;
    };
    QList<FilePart> files;
    for (const QString &source : message.sources.value_or(QStringList())) {
        const qsizetype slash = source.lastIndexOf(u'/');
        files.append({source, slash < 0 ? source : source.sliced(slash + 1)});
    }
    QString content;
    if (message.content && !message.content->isEmpty())
        content = *message.content;

    QList<QVariantMap> attachments;
    for (const FilePart &file : files) {
        std::optional<models::PresignedUrlItemResponse> item;
        if (message.presignedUrls) {
            for (const models::PresignedUrlItemResponse &candidate : *message.presignedUrls) {
                if (candidate.key == file.url) {
                    item = candidate;
                    break;
                }
            }
        }
        QVariantMap attachment;
        attachment[QStringLiteral("name")] = item && item->title ? *item->title : file.name;
        attachment[QStringLiteral("url")] = file.url;
        attachment[QStringLiteral("path")] = file.url;
        attachment[QStringLiteral("presignedUrl")] = item ? optionalText(item->url) : QVariant();
        attachment[QStringLiteral("mimeType")] = item ? optionalText(item->mimeType) : QVariant();
        attachment[QStringLiteral("sourceType")] = item ? optionalText(item->sourceType) : QVariant();
        attachment[QStringLiteral("documentId")] = item ? optionalText(item->documentId) : QVariant();
        attachments.append(attachment);
    }
    ChatMessage::Fields fields;
    fields.content = content;
    fields.isUser = true;
    fields.timestamp = readDate(message.createdAt).value_or(QDateTime::currentDateTime());
    fields.sources = message.sources;
    if (!attachments.isEmpty())
        fields.fileAttachments = attachments;
    fields.canvasConversationId = message.canvasConversationId;
    if (!message.id.isEmpty())
        fields.id = message.id;
    return ChatMessage(std::move(fields));
}

ChatMessage assistantMessage(const ServerMessage &message)
{
    const QString content = message.content.value_or(QString());
    QString text;
    std::optional<QVariantMap> dataDocs;
    if (!content.isEmpty() && !content.contains(u"data:") && !content.contains(u'\n')) {
        text = content;
    } else {
        const ParsedSseContent parsed = parseAssistantSseContent(content);
        text = parsed.text;
        if (parsed.docs)
            dataDocs = QVariantMap(QJsonDocument::fromJson(json::dump(*parsed.docs)).object().toVariantMap());
        if (text.isEmpty() && !parsed.docs && !content.isEmpty() && !content.contains(u"data:"))
            text = content;
    }
    ChatMessage::Fields fields;
    fields.content = text;
    fields.isUser = false;
    fields.timestamp = readDate(message.createdAt).value_or(QDateTime::currentDateTime());
    fields.sources = message.sources;
    fields.dataDocs = dataDocs;
    fields.model = message.model;
    if (!message.id.isEmpty())
        fields.id = message.id;
    return ChatMessage(std::move(fields));
}

} // namespace

ParsedSseContent parseAssistantSseContent(QStringView text)
{
    ParsedSseContent result;
    for (QStringView raw : text.split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || !line.startsWith(u"data:"))
            continue;
        const QStringView payload = line.sliced(5).trimmed();
        if (payload == u"[DONE]")
            break;
        json::Json event;
        try {
            event = json::parse(payload.toString());
        } catch (const std::exception &) {
            continue;
        }
        if (!event.is_object())
            continue;
        const QString type = memberText(event, "type");
        const auto content = event.find("content");
        const bool hasContent = content != event.end();
        if (type == u"error") {
            // The answer failed: it shows the service's message, never an
            // empty answer.
            // {"error": text}, or the text itself.
            QString message;
            if (hasContent && content->is_object())
                message = memberText(*content, "error");
            else if (hasContent && content->is_string())
                message = json::toQString(content->get<std::string>()).trimmed();
            result.error = message.isEmpty() ? api::ChatApi::kUnknownError : message;
        } else if (type == u"citation_results" || type == u"doc_results" || type == u"web_search_results") {
            if (hasContent && content->is_object() && !result.docs)
                result.docs = *content;
        } else if (type == u"conversation_meta") {
            if (hasContent && content->is_object()) {
                const QString source = memberText(*content, "source");
                const QString title = memberText(*content, "title");
                if (!source.isEmpty() && !title.isEmpty())
                    result.conversationMeta = ConversationMetaSse{source, title};
            }
        } else if (type == u"content_chunk") {
            if (hasContent && content->is_string() && !result.error)
                result.text += json::toQString(content->get<std::string>());
        }
    }
    if (result.error)
        result.text = *result.error;
    return result;
}

ServerMessage ServerMessage::fromMessageDataResponse(const models::MessageDataResponse &message)
{
    ServerMessage out;
    out.id = message.id.value_or(QString());
    out.role = message.role;
    out.content = message.content;
    out.model = message.model;
    out.createdAt = message.createdAt;
    if (message.metadata) {
        QStringList sources;
        for (const models::WebSearchSourceResponse &source : message.metadata->webSearchSources) {
            if (source.url && !source.url->isEmpty())
                sources.append(*source.url);
        }
        out.sources = sources;
    }
    if (message.presignedUrls)
        out.presignedUrls = message.presignedUrls->presignedUrls;
    out.canvasConversationId = message.canvasConversationId;
    return out;
}

QList<ServerMessage> sortByCreatedAtAsc(QList<ServerMessage> messages)
{
    const auto key = [](const ServerMessage &m) {
        const std::optional<QDateTime> date = readDate(m.createdAt);
        return date ? date->toMSecsSinceEpoch() : qint64(0);
    };
    std::stable_sort(messages.begin(), messages.end(),
                     [&](const ServerMessage &a, const ServerMessage &b) { return key(a) < key(b); });
    return messages;
}

QList<ChatMessage> toUiMessages(const QList<ServerMessage> &messages)
{
    QList<ChatMessage> result;
    for (const ServerMessage &message : sortByCreatedAtAsc(messages)) {
        if (message.role == models::ChatRole::user) {
            result.append(userMessage(message));
            continue;
        }
        if (message.content && message.content->contains(u"conversation_meta")) {
            const ParsedSseContent parsed = parseAssistantSseContent(*message.content);
            if (parsed.conversationMeta) {
                for (qsizetype i = result.size() - 1; i >= 0; --i) {
                    if (result[i].isUser()) {
                        ChatMessage::Changes changes;
                        changes.referencedConversationId = parsed.conversationMeta->source;
                        changes.referencedConversationTitle = parsed.conversationMeta->title;
                        result[i] = result[i].copyWith(changes);
                        break;
                    }
                }
            }
        }
        result.append(assistantMessage(message));
    }
    return result;
}

QList<ChatMessage> convertMessageDataResponseToChatMessages(const QList<models::MessageDataResponse> &messages)
{
    QList<ServerMessage> server;
    server.reserve(messages.size());
    for (const models::MessageDataResponse &message : messages)
        server.append(ServerMessage::fromMessageDataResponse(message));
    return toUiMessages(server);
}

} // namespace kestrum::classic_chat

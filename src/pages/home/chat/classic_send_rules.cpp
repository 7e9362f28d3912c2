/*
 * Turns a composer prompt into a chat-completion request and the attachment records kept with the
 * message. sendOf() splits the attachments into document identifiers and storage keys, maps the
 * sources to their request names, then sets the tool, its configuration and the model. The
 * functions hold no state; the result follows from the arguments alone.
 */
#include "pages/home/chat/classic_send_rules.h"

namespace kestrum::classic_send {

QVariantMap attachmentRecord(const composer::ComposerAttachment &file)
{
    QVariantMap record{{QStringLiteral("name"), file.name},
                       {QStringLiteral("url"), file.url},
                       {QStringLiteral("path"), file.path},
                       {QStringLiteral("presignedUrl"), file.url.isEmpty() ? QVariant() : QVariant(file.url)},
                       {QStringLiteral("documentId"),
                        file.documentId.isEmpty() ? QVariant() : QVariant(file.documentId)},
                       {QStringLiteral("sourceType"), file.sourceType}};
    if (file.isImage && !file.bytes.isEmpty())
        record.insert(QStringLiteral("localImageBase64"), QString::fromLatin1(file.bytes.toBase64()));
    return record;
}

QString requestSourceText(const QString &source)
{
    if (source == QLatin1String("gmail") || source == QLatin1String("google_drive")
        || source == QLatin1String("slack"))
        return source;
    return QStringLiteral("web_search");
}

Send sendOf(const Prompt &prompt)
{
    Send send;
    classic_chat::CustomAiProvider::Request &request = send.request;
    request.message = prompt.text.trimmed();
    for (const composer::ComposerAttachment &file : prompt.attachments) {
        // Such a file never reaches the storage keys or the records, even when its document is
        // already listed.
        if (file.isAiReady()) {
            // Knowledge chosen as context goes by its document.
            if (!file.documentId.isEmpty() && !request.documentIds.contains(file.documentId))
                request.documentIds << file.documentId;
            continue;
        }
        // A file without a storage path gets neither a key nor a record, so the two lists stay
        // equal in length and order.
        if (file.path.isEmpty())
            continue;
        request.keysToAsk << file.path;
        send.records << attachmentRecord(file);
    }
    QStringList sources = prompt.sources;
    // The flag and the list can both ask for the web, and the check keeps it from being added
    // twice. With "gmail" listed and webSearch on, the request gets "gmail" and "web_search".
    if (prompt.webSearch && !sources.contains(QStringLiteral("web")))
        sources << QStringLiteral("web");
    for (const QString &source : std::as_const(sources))
        request.sources << requestSourceText(source);
    request.toolSelected = prompt.tool;
    request.agent = prompt.tool ? QStringLiteral("creation") : QStringLiteral("assistant");
    if (prompt.tool == ToolSelected::formTemplate) {
        // An empty template value turns autoTemplate on and leaves toolConfig unset; a given value
        // does the opposite.
        request.autoTemplate = prompt.templateValue.isEmpty();
        if (!prompt.templateValue.isEmpty())
            request.toolConfig = json::Json(json::toStd(prompt.templateValue));
    } else if ((prompt.tool == ToolSelected::uploadYourOwnTemplate
                || prompt.tool == ToolSelected::selectFromKnowledgeTemplate)
               && !prompt.templateValue.isEmpty()) {
        request.toolConfig = json::Json(json::toStd(prompt.templateValue));
    }
    if (!prompt.model.isEmpty())
        request.model = prompt.model;
    return send;
}

} // namespace kestrum::classic_send

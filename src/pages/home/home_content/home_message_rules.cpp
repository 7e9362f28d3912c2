/*
 * Turns a snapshot of the composer into the pending message that the chat starts from. messageOf
 * first gathers what can be sent by itself, gives up when there is none of it, and only then adds
 * sources, template and agent, which merely qualify a message. Nothing outside the returned value
 * is changed.
 */
#include "pages/home/home_content/home_message_rules.h"

#include "models/domain/tool_selected.h"
#include "models/remote/agent_response/agent_response.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/form_template.h"

namespace kestrum::home_message_rules {

namespace {

// An absent value goes into the file map as a null variant rather than an empty string, so a
// reader can tell it is not set.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The chosen template as the chat takes it: the form template with a
// preset's value (none for the automatic one), or a template file by its
// storage path with its description.
void applyTemplate(const composer::ComposerUIModel &composer, PendingMessageModel &message)
{
    if (!composer.templateTool)
        return;
    message.tool = *composer.templateTool;
    if (*composer.templateTool == ToolSelected::formTemplate) {
        // The kind is set even for an empty value, while the key is filled only for a preset; an
        // empty key thus marks the automatic template.
        message.templateKind = form_template::fromValue(composer.templateValue);
        if (!composer.templateValue.isEmpty())
            message.templateKey = composer.templateValue;
        return;
    }
    // The tool chosen above stays set, but without a storage path there is no file to name.
    if (composer.templatePath.isEmpty())
        return;
    message.templateFileKey = composer.templatePath;
    message.templateKey = composer.templatePath;
    message.templateFile = composer::canvasTemplateOf(composer).file;
}

} // namespace

std::optional<PendingMessageModel> messageOf(const composer::ComposerUIModel &composer)
{
    PendingMessageModel message;
    message.message = composer.text.trimmed();
    for (const auto &file : composer.attachments) {
        // A file without a path is not stored yet, and an AI-ready one goes by its document id in
        // the next loop, so no file is sent both ways.
        if (file.path.isEmpty() || file.isAiReady())
            continue;
        // Filled together with fileAttachments, so the same index in both lists means the same
        // file.
        message.sourcePaths << file.path;
        message.fileAttachments << QVariantMap{{QStringLiteral("name"), file.name},
                                               {QStringLiteral("url"), file.url},
                                               {QStringLiteral("path"), file.path},
                                               {QStringLiteral("sourceType"), textOrNull(file.sourceType)},
                                               {QStringLiteral("documentId"), textOrNull(file.documentId)}};
    }
    for (const auto &file : composer.attachments) {
        // The same document attached twice is sent once; the first one keeps its place.
        if (file.isAiReady() && !file.documentId.isEmpty() && !message.documentIds.contains(file.documentId))
            message.documentIds << file.documentId;
    }
    if (!composer.targetConversationId.isEmpty()) {
        message.targetConversationId = composer.targetConversationId;
        message.targetConversationName = composer.targetConversationName;
    }
    // Tested before the sources, template and agent are read, so choosing only those does not make
    // a message. Text of spaces alone was trimmed to empty and does not count either.
    if (message.message.isEmpty() && message.sourcePaths.isEmpty() && message.documentIds.isEmpty()
        && !message.targetConversationId)
        return std::nullopt;
    for (const QString &source : composer.selectedSources) {
        const std::string wire = source.toStdString();
        // Looks the source up by its wire text; a text that matches no known value is left out.
        for (const auto &[value, text] : json::WireTexts<models::SourceType>::values) {
            if (text == wire)
                message.selectedSources.insert(value);
        }
    }
    applyTemplate(composer, message);
    // Agent mode without a chosen agent sends none.
    if (composer.isAgentMode && !composer.agentId.isEmpty()) {
        auto agent = std::make_shared<models::AgentResponse>();
        agent->id = composer.agentId;
        agent->name = composer.agentName;
        agent->scope = composer.agentIsSystem ? QStringLiteral("system") : QStringLiteral("user");
        message.agent = std::move(agent);
    }
    return message;
}

} // namespace kestrum::home_message_rules

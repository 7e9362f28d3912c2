#pragma once

#include "models/remote/source_type.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <set>

namespace kestrum {
// Declared in full with the chat engine's prompt tools.
enum class FormTemplate;
enum class ToolSelected;
namespace models {
// Declared in full with the agent records.
struct AgentResponse;
} // namespace models

// A prompt composed on a home screen or an agent's page, handed to the chat
// screen to be sent there. Immutable once handed over.
struct PendingMessageModel {
    // The prompt text (trimmed by the composer), possibly empty.
    QString message;
    // Descriptions of the attached files (text values, or null for none).
    QList<QVariantMap> fileAttachments;
    // Local paths of the files to send with the prompt.
    QStringList sourcePaths;
    // The source kinds switched on for the prompt (web search adds `web`).
    std::set<models::SourceType> selectedSources;
    std::optional<FormTemplate> templateKind;
    // Key of a template file uploaded or picked from knowledge.
    std::optional<QString> templateFileKey;
    std::optional<ToolSelected> tool;
    // The template the chat screen turns into canvas-template arguments.
    std::optional<QString> templateKey;
    // The template file as the chat sends it (its storage key, name, MIME
    // type and source type); empty without a stored template file.
    QVariantMap templateFile;
    // Continue this conversation instead of starting a new one.
    std::optional<QString> targetConversationId;
    std::optional<QString> targetConversationName;
    // Knowledge documents to use.
    QStringList documentIds;
    // The agent to chat with.
    std::shared_ptr<const models::AgentResponse> agent;

    // Something to send: a text, files, a conversation to continue,
    // documents or an agent. Attachment descriptions, sources and templates
    // alone are not enough.
    bool isValid() const;

    // "PendingMessageModel(message: ..., fileAttachments: 2, ...)": the lists
    // by their lengths.
    QString toString() const;
};

} // namespace kestrum

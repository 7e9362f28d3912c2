#pragma once

// One message of an agent chat: a prompt of the user or an answer of the
// agent, with the metadata map that stream events and stored answers fill
// and the renderers read, and the answer's citations.

#include "core/json.h"
#include "services/chat_engine/message_status.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>

namespace kestrum::models {
struct AgentConversationMessage;
}

namespace kestrum::chat {

struct AgentMessageModel {
    // The keys of the metadata map and the form of their values.
    struct MetadataKey {
        // list of texts: reasoning fragments in arrival order
        static constexpr std::string_view reasoning = "reasoning";
        // list of MessageToolCall objects; stream-made entries add "createdAt" and "updatedAt"
        static constexpr std::string_view toolCalls = "toolCalls";
        // {"id", "title", "kind", "delta", "finished", "update"}
        static constexpr std::string_view canvas = "canvas";
        // list of texts
        static constexpr std::string_view followUpQuestions = "followUpQuestions";
        // object (stored answers)
        static constexpr std::string_view fileExportDocument = "fileExportDocument";
        // list of file-export-document event payloads, in arrival order
        static constexpr std::string_view fileExportDocuments = "fileExportDocuments";
        // list of FileExportInfo objects
        static constexpr std::string_view fileExports = "fileExports";
        // list of MessageFile objects (stored answers)
        static constexpr std::string_view files = "files";
        // list of CodeExecutionBlock objects
        static constexpr std::string_view codeExecutions = "codeExecutions";
        // a FilenameResolution object, with "confirmedDocId" once the user picks
        static constexpr std::string_view filenameResolution = "filenameResolution";
        // {"fileName", "docId"}: the candidate confirmed by the prompt this answers
        static constexpr std::string_view resolvedSource = "resolvedSource";
        // list of texts
        static constexpr std::string_view documentIds = "documentIds";
    };

    static inline const QString kUser = QStringLiteral("user");
    static inline const QString kAssistant = QStringLiteral("assistant");

    QString id;
    // The prompt, or the answer in markdown with the answer mark-up.
    QString text;
    QString authorId; // "user" or "assistant"
    QDateTime createdAt;
    MessageStatus status = MessageStatus::complete;
    // A JSON object with the keys above; none rather than an empty object.
    std::optional<json::Json> metadata;
    // Objects in the form of AgentCitationModel; empty: none.
    QList<json::Json> citations;
    // Attachment maps of a user message; none when it has none.
    std::optional<QList<json::Json>> fileAttachments;
    // The model that produced a stored answer.
    std::optional<QString> model;

    // A prompt typed on this device: a new id, complete.
    static AgentMessageModel user(QString text, std::optional<QList<json::Json>> attachments, QDateTime createdAt);
    // The empty answer that the stream fills.
    static AgentMessageModel assistantStub(QDateTime createdAt, MessageStatus initial = MessageStatus::thinking);
    // A stored message of the service. Exported files and code runs are not
    // restored.
    static AgentMessageModel fromApiJson(const models::AgentConversationMessage &stored);

    bool isUser() const { return authorId == kUser; }

    // Sets the metadata map; an empty map (or a value that is no object)
    // leaves the message without one.
    void setMetadata(json::Json map);
    // The metadata value under `key`, or nullptr.
    const json::Json *metadataValue(std::string_view key) const;

    bool operator==(const AgentMessageModel &) const = default;
};

// A new random id (version-4 UUID without braces).
QString newMessageId();

} // namespace kestrum::chat

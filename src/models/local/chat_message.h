#pragma once

#include "models/local/text_stream.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace kestrum {

// One entry of the classic chat's message list: a user message or the
// assistant's answer (a placeholder while it waits, copies as it streams).
// Immutable. Two messages are the same only when one is a copy of the other
// handle; copyWith() always makes a new message.
class ChatMessage {
public:
    struct Fields {
        QString content;
        std::optional<QString> title;
        bool isUser = false;
        QDateTime timestamp;
        std::optional<QStringList> sources;
        bool isThinking = false;
        bool isStreaming = false;
        std::shared_ptr<TextStream> contentStream;
        std::optional<QVariantMap> dataDocs;
        std::optional<QList<QVariantMap>> fileAttachments;
        std::optional<QString> targetConversationName;
        std::optional<QString> targetConversationId;
        std::optional<QString> canvasConversationId;
        std::optional<QString> referencedConversationId;
        std::optional<QString> referencedConversationTitle;
        std::optional<QStringList> followUpQuestions;
        std::optional<QString> model;
        // The stored message's identifier; a message kept only on this
        // device may carry one of its own.
        std::optional<QString> id;
    };

    // The fields a copy replaces; those left out are copied.
    struct Changes {
        std::optional<QString> content;
        std::optional<QString> title;
        std::optional<bool> isUser;
        std::optional<QDateTime> timestamp;
        std::optional<QStringList> sources;
        std::optional<bool> isThinking;
        std::optional<bool> isStreaming;
        std::shared_ptr<TextStream> contentStream;
        std::optional<QVariantMap> dataDocs;
        std::optional<QList<QVariantMap>> fileAttachments;
        std::optional<QString> targetConversationName;
        std::optional<QString> targetConversationId;
        std::optional<QString> canvasConversationId;
        std::optional<QString> referencedConversationId;
        std::optional<QString> referencedConversationTitle;
        std::optional<QStringList> followUpQuestions;
        std::optional<QString> model;
        std::optional<QString> id;
    };

    explicit ChatMessage(Fields fields);

    const QString &content() const { return m_fields->content; }
    const std::optional<QString> &title() const { return m_fields->title; }
    bool isUser() const { return m_fields->isUser; }
    const QDateTime &timestamp() const { return m_fields->timestamp; }
    const std::optional<QStringList> &sources() const { return m_fields->sources; }
    bool isThinking() const { return m_fields->isThinking; }
    bool isStreaming() const { return m_fields->isStreaming; }
    const std::shared_ptr<TextStream> &contentStream() const { return m_fields->contentStream; }
    const std::optional<QVariantMap> &dataDocs() const { return m_fields->dataDocs; }
    const std::optional<QList<QVariantMap>> &fileAttachments() const { return m_fields->fileAttachments; }
    const std::optional<QString> &targetConversationName() const { return m_fields->targetConversationName; }
    const std::optional<QString> &targetConversationId() const { return m_fields->targetConversationId; }
    const std::optional<QString> &canvasConversationId() const { return m_fields->canvasConversationId; }
    const std::optional<QString> &referencedConversationId() const { return m_fields->referencedConversationId; }
    const std::optional<QString> &referencedConversationTitle() const { return m_fields->referencedConversationTitle; }
    const std::optional<QStringList> &followUpQuestions() const { return m_fields->followUpQuestions; }
    const std::optional<QString> &model() const { return m_fields->model; }
    const std::optional<QString> &id() const { return m_fields->id; }
    const Fields &fields() const { return *m_fields; }

    ChatMessage copyWith(const Changes &changes = {}) const;

    // Identity: true only for handles of one message.
    bool operator==(const ChatMessage &other) const { return m_fields == other.m_fields; }

private:
    std::shared_ptr<const Fields> m_fields;
};

} // namespace kestrum

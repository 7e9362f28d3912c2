#pragma once

// The messages of a classic conversation as the chat shows them: the
// messages of the classic chat state, oldest first, without the empty ones
// that are not thinking. Rows follow the state by their identifiers: a page
// of older messages put before the list arrives as rows inserted at the
// top, a new message as a row added at the end and a replaced message (the
// answer taking the place of its thinking placeholder) as a changed row, so
// the rows already shown keep their delegates.

#include "core/list_model.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

class ChatProvider;
class TextStream;

struct ClassicMessageRow {
    QString id;
    QString content;
    bool isUser = false;
    bool isThinking = false;
    QVariantList fileAttachments;
    // The answer's source data (its citations and documents).
    QVariantMap dataDocs;
    // The web addresses the stored answer lists as its sources.
    QStringList sourceAddresses;
    bool isStreaming = false;
    // The pieces of the answer being written; held by its message.
    TextStream *contentStream = nullptr;
    QStringList followUpQuestions;
    QString referencedConversationId;
    QString referencedConversationTitle;
    bool operator==(const ClassicMessageRow &) const = default;
};

class ClassicMessageListModel : public core::ListModel<ClassicMessageRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat content")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ContentRole,
        IsUserRole,
        IsThinkingRole,
        FileAttachmentsRole,
        DataDocsRole,
        SourceAddressesRole,
        IsStreamingRole,
        ContentStreamRole,
        FollowUpQuestionsRole,
        ReferencedConversationIdRole,
        ReferencedConversationTitleRole
    };

    explicit ClassicMessageListModel(ChatProvider &chat, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

private:
    void follow();
    QVariant roleData(const ClassicMessageRow &row, int role) const override;

    QPointer<ChatProvider> m_chat;
};

} // namespace kestrum

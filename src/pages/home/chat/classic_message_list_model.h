#pragma once

// The stored history of a classic conversation as the chat shows
// it (read-only): the messages of the classic chat state, oldest first,
// without the empty ones that are not thinking. A page of older messages
// put before the list arrives as rows inserted at the top, so the rows
// already shown keep their delegates.

#include "core/list_model.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

class ChatProvider;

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
        SourceAddressesRole
    };

    explicit ClassicMessageListModel(ChatProvider &chat, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

private:
    void follow();
    QVariant roleData(const ClassicMessageRow &row, int role) const override;

    QPointer<ChatProvider> m_chat;
};

} // namespace kestrum

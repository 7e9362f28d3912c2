/*
 * Mirrors the chat state's messages into rows for QML. Each stateChanged signal runs follow(),
 * which rebuilds the full row list and hands it to applyRows(), keyed by message identifier. Views
 * then read single fields through roleNames() and roleData(). Rows copy the message's values,
 * except the content stream, which stays a plain pointer to an object the message holds.
 */
#include "pages/home/chat/classic_message_list_model.h"

#include "models/local/text_stream.h"
#include "pages/home/chat/chat_provider.h"

namespace kestrum {

ClassicMessageListModel::ClassicMessageListModel(ChatProvider &chat, QObject *parent)
    : core::ListModel<ClassicMessageRow>(core::Scope::Workspace, parent)
    , m_chat(&chat)
{
    connect(&chat, &ChatProvider::stateChanged, this, &ClassicMessageListModel::follow);
    // The chat may already hold messages; without this first pass the list would stay empty until
    // the next state change.
    follow();
}

QHash<int, QByteArray> ClassicMessageListModel::roleNames() const
{
    return {{IdRole, "messageId"},
            {ContentRole, "content"},
            {IsUserRole, "isUser"},
            {IsThinkingRole, "isThinking"},
            {FileAttachmentsRole, "fileAttachments"},
            {DataDocsRole, "dataDocs"},
            {SourceAddressesRole, "sourceAddresses"},
            {IsStreamingRole, "isStreaming"},
            {ContentStreamRole, "contentStream"},
            {FollowUpQuestionsRole, "followUpQuestions"},
            {ReferencedConversationIdRole, "referencedConversationId"},
            {ReferencedConversationTitleRole, "referencedConversationTitle"}};
}

QVariant ClassicMessageListModel::roleData(const ClassicMessageRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case ContentRole:
        return row.content;
    case IsUserRole:
        return row.isUser;
    case IsThinkingRole:
        return row.isThinking;
    case FileAttachmentsRole:
        return row.fileAttachments;
    case DataDocsRole:
        return row.dataDocs;
    case SourceAddressesRole:
        return row.sourceAddresses;
    case IsStreamingRole:
        return row.isStreaming;
    case ContentStreamRole:
        // Handed over as a QObject pointer, which QML can work with; a message without a stream
        // gives a null pointer.
        return QVariant::fromValue(static_cast<QObject *>(row.contentStream));
    case FollowUpQuestionsRole:
        return row.followUpQuestions;
    case ReferencedConversationIdRole:
        return row.referencedConversationId;
    case ReferencedConversationTitleRole:
        return row.referencedConversationTitle;
    default:
        return {};
    }
}

void ClassicMessageListModel::follow()
{
    if (!m_chat)
        return;
    QList<ClassicMessageRow> next;
    for (const ChatMessage &message : m_chat->state().messages) {
        // A thinking placeholder must show even without text: of a question, an empty thinking
        // message and an empty plain one, two rows remain.
        if (message.content().isEmpty() && !message.isThinking())
            continue;
        QVariantList files;
        for (const QVariantMap &file : message.fileAttachments().value_or(QList<QVariantMap>()))
            files.append(file);
        next.append({message.id().value_or(QString()), message.content(), message.isUser(), message.isThinking(),
                     std::move(files), message.dataDocs().value_or(QVariantMap()),
                     message.sources().value_or(QStringList()), message.isStreaming(),
                     message.contentStream().get(), message.followUpQuestions().value_or(QStringList()),
                     message.referencedConversationId().value_or(QString()),
                     message.referencedConversationTitle().value_or(QString())});
    }
    // The signal also fires for changes such as the paging flags, which leave the rows equal. The
    // stream compares by address, so text arriving in the same stream is no difference here.
    if (next == rows())
        return;
    applyRows(std::move(next), [](const ClassicMessageRow &row) { return row.id; });
}

} // namespace kestrum

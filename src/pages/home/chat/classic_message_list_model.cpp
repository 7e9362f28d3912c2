#include "pages/home/chat/classic_message_list_model.h"

#include "pages/home/chat/chat_provider.h"

namespace kestrum {

ClassicMessageListModel::ClassicMessageListModel(ChatProvider &chat, QObject *parent)
    : core::ListModel<ClassicMessageRow>(core::Scope::Workspace, parent)
    , m_chat(&chat)
{
    connect(&chat, &ChatProvider::stateChanged, this, &ClassicMessageListModel::follow);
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
            {SourceAddressesRole, "sourceAddresses"}};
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
        if (message.content().isEmpty() && !message.isThinking())
            continue;
        QVariantList files;
        for (const QVariantMap &file : message.fileAttachments().value_or(QList<QVariantMap>()))
            files.append(file);
        next.append({message.id().value_or(QString()), message.content(), message.isUser(), message.isThinking(),
                     std::move(files), message.dataDocs().value_or(QVariantMap()),
                     message.sources().value_or(QStringList())});
    }
    const QList<ClassicMessageRow> &held = rows();
    if (next == held)
        return;
    // An older page lands in front of the rows held.
    if (!held.isEmpty() && next.size() > held.size() && next.mid(next.size() - held.size()) == held) {
        replaceRows(0, 0, next.mid(0, next.size() - held.size()));
        return;
    }
    setRows(std::move(next));
}

} // namespace kestrum

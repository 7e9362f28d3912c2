#pragma once

#include "models/local/file_upload_state.h"
#include "services/chat_engine/agent_message_model.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

// The stored history of the open agent conversation, page by page, and
// the attachments of the next prompt.
struct AgentChatUIModel {
    Q_GADGET
    QML_VALUE_TYPE(agentChatUIModel)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasMoreMessages MEMBER hasMoreMessages)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(QString errorMessage READ errorText)
public:
    // History and added messages, oldest first.
    QList<chat::AgentMessageModel> messages;
    bool isLoading = false;
    // Older messages may still be on the service.
    bool hasMoreMessages = true;
    bool isLoadingMore = false;
    // The last history page loaded.
    int currentPage = 1;
    // The conversation whose history was loaded.
    std::optional<QString> conversationId;
    // Text of the last failed load.
    std::optional<QString> errorMessage;
    // Attachments of the next prompt (sources taken from answers).
    QList<FileUploadState> fileAttachments;

    QString errorText() const { return errorMessage.value_or(QString()); }

    static AgentChatUIModel getDefault() { return {}; }
    bool operator==(const AgentChatUIModel &) const = default;
};

} // namespace kestrum

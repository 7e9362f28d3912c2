#pragma once

#include "models/local/chat_message.h"
#include "models/local/pending_file_model.h"
#include "models/local/pending_message_model.h"
#include "models/remote/chat_response/chat_setting_response.h"
#include "models/remote/chat_response/prompt_enhance_response.h"
#include "models/remote/user_response.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

// The open classic conversation with the paging of its history, the AI
// models to choose from, the signed-in user and two hand-overs between
// screens (a file to attach, a message to send when the chat opens).
struct ChatUIModel {
    Q_GADGET
    QML_VALUE_TYPE(chatUIModel)
    Q_PROPERTY(int messageCount READ messageCount)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString errorTextFromServer MEMBER errorTextFromServer)
    Q_PROPERTY(bool hasMoreMessages MEMBER hasMoreMessages)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(QString modelName READ modelName)
    Q_PROPERTY(QList<kestrum::models::ChatModel> availableModels MEMBER availableModels)
    Q_PROPERTY(bool isLoadingModels MEMBER isLoadingModels)
    Q_PROPERTY(bool isAssistantMode MEMBER isAssistantMode)
    Q_PROPERTY(bool isCreateNewConversation MEMBER isCreateNewConversation)
    Q_PROPERTY(bool isCreditsInsufficient MEMBER isCreditsInsufficient)
    Q_PROPERTY(bool hasPendingFile READ hasPendingFile)
    Q_PROPERTY(bool hasPendingMessage READ hasPendingMessage)
public:
    // Oldest first: the stored history, then what was sent since.
    QList<ChatMessage> messages;
    // The first history page is loading.
    bool isLoading = false;
    // Text of the last failed history request.
    QString errorTextFromServer;
    // Older history pages exist.
    bool hasMoreMessages = true;
    bool isLoadingMore = false;
    // The last history page loaded.
    int currentPage = 1;
    // The conversation whose history the messages hold.
    std::optional<QString> conversationId;
    std::optional<models::ChatModel> model;
    QList<models::ChatModel> availableModels;
    bool isLoadingModels = false;
    bool isAssistantMode = true;
    // The next send starts a new conversation.
    bool isCreateNewConversation = false;
    std::optional<models::UserResponse> userInfo;
    // The service reported the AI credits as used up.
    bool isCreditsInsufficient = false;
    std::optional<PendingFileModel> pendingFileToAdd;
    std::optional<PendingMessageModel> pendingMessageToSend;
    std::optional<models::PromptEnhanceResponse> promptEnhanceResponse;
    std::optional<models::InstructionAgentEnhanceResponse> instructionEnhanceResponse;

    int messageCount() const { return int(messages.size()); }
    QString modelName() const { return model ? model->nameText() : QString(); }
    bool hasPendingFile() const { return pendingFileToAdd.has_value(); }
    bool hasPendingMessage() const { return pendingMessageToSend.has_value(); }

    static ChatUIModel getDefault() { return {}; }
};

} // namespace kestrum

#pragma once

// The state of the classic chat: the messages of the open conversation, its
// history loaded page by page, the AI model to answer with, and a few
// one-shot operations of the chat screens (prompt improvement, attachment
// upload, download links).
//
// The history holds one workspace's conversation: it is workspace state, so
// a workspace switch or a sign-out empties it and drops late answers.

#include "core/container.h"
#include "core/notifier.h"
#include "pages/home/chat/chat_ui_model.h"
#include "services/apis/chat/chat_api.h"
#include "services/apis/sign_in/sign_in_api.h"
#include "services/apis/upload/api_pre_signed_upload.h"
#include "services/apis/upload/api_upload_pre_signed_url.h"

#include <QVariantMap>

#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

class ChatProvider : public core::Notifier<ChatUIModel> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(ChatProvider)
    Q_PROPERTY(kestrum::ChatUIModel state READ state NOTIFY stateChanged)
public:
    // The model chosen when the stored choice is not offered.
    static inline const QString kDefaultModelName = QStringLiteral("claude-sonnet-4-5-20250929");
    // A model the service lists but the chat does not offer.
    static inline const QString kHiddenModelName = QStringLiteral("gemini-3.1-pro");
    // The answer error that means the AI credits are used up.
    static inline const QString kCreditsInsufficient = QStringLiteral("credits.insufficient");
    // The upload source of chat attachments.
    static inline const QString kChatDataSource = QStringLiteral("chat_ask");
    // Marks identifiers of messages that exist only on this device.
    static inline const QString kLocalIdPrefix = QStringLiteral("local:");

    explicit ChatProvider(core::Container &container);

    // The message list. A message added without an identifier gets one of
    // this device's, and a replacement without one keeps the identifier of
    // the message it replaces, so paging can tell held messages apart.
    void addMessage(ChatMessage message);
    // Replaces the last message; nothing when there is none.
    void updateLastMessage(ChatMessage message);
    Q_INVOKABLE void removeLastMessage();
    // Empties the list, clears the credits flag and drops history answers
    // still on their way.
    Q_INVOKABLE void clearMessages();
    // Sets the conversation reference of the last user message.
    Q_INVOKABLE void updateLastUserMessageConversationMeta(const QString &conversationId, const QString &title);

    void setAssistantMode(bool value);
    Q_INVOKABLE void setIsCreateNewConversation(bool value);
    Q_INVOKABLE void setIsCreditsInsufficient();
    void setPendingFileToAdd(PendingFileModel file);
    std::optional<PendingFileModel> getPendingFileToAdd() const { return state().pendingFileToAdd; }
    Q_INVOKABLE void clearPendingFileToAdd();
    void setPendingMessageToSend(PendingMessageModel message);
    std::optional<PendingMessageModel> getPendingMessageToSend() const { return state().pendingMessageToSend; }
    Q_INVOKABLE void clearPendingMessageToSend();

    // Loads the selectable models and picks the stored choice, else the
    // default model, else the first. False when the request failed or no
    // model is offered (the list and the choice then stay as they were).
    QCoro::Task<bool> getChatSettings();
    // Chooses a model and remembers its name for the next start.
    void setModel(models::ChatModel model);
    // Chooses a model of the offered list by its name.
    Q_INVOKABLE void setModelByName(const QString &name);
    // Reads the signed-in user from the service; false when that failed.
    QCoro::Task<bool> getUserInfo();

    // The newest history page of a conversation, replacing the messages
    // held; what was sent while it loaded stays after it. A failure keeps
    // the messages and sets errorTextFromServer.
    QCoro::Task<void> getListMessage(QString conversationId, QString workspaceId, bool showLoading = true);
    // The next older page, put before the messages held; messages already
    // held (by identifier) are not added twice. Nothing while a page loads,
    // when no older page is left, or for another conversation than the one
    // held.
    QCoro::Task<void> loadMoreMessages(QString conversationId, QString workspaceId);

    // Uploads a chat attachment: {"path": storage path, "url": upload
    // address}, or none when it failed.
    QCoro::Task<std::optional<QVariantMap>> uploadFile(QString filePath);
    // A download address for a stored chat file in the current workspace.
    QCoro::Task<std::optional<QString>> getPresignedDownloadUrl(QString path);
    // Improves a prompt or an agent instruction; the answer lands in the
    // state. Nothing is asked for an empty text or without a workspace.
    QCoro::Task<void> enhancePrompt(QString text);
    // The answer is also returned to the caller: none when the request
    // failed, so an earlier answer is never taken for this one.
    QCoro::Task<std::optional<models::InstructionAgentEnhanceResponse>> enhanceAgentInstruction(QString text);

protected:
    void onReset() override;

private:
    QString currentWorkspaceId() const;
    void adoptCachedUser();

    core::Container &m_container;
    api::ChatApi m_chatApi;
    api::ApiPreSignedUpload m_preSignedUpload;
    api::ApiUploadPreSignedUrl m_uploadPreSignedUrl;
    api::SignInApi m_signInApi;
    core::Lane m_firstPage;
    core::Lane m_olderPage;
    core::Lane m_models;
    core::Lane m_user;
    core::Lane m_promptEnhance;
    core::Lane m_instructionEnhance;
    quint64 m_localIds = 0;
};

} // namespace kestrum

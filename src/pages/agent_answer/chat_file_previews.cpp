/*
 * Keeps the callback of one chat preview while the launcher shows it. show() starts the preview
 * and keeps the callback if the launcher announced a request meanwhile; a later announcement, a
 * scope reset or the add itself drops it, so it runs at most once.
 */
#include "pages/agent_answer/chat_file_previews.h"

#include "pages/file_preview/file_preview_launcher.h"

namespace kestrum::agentview {

ChatFilePreviews::ChatFilePreviews(core::Container &container)
    : m_container(container)
{
    auto &launcher = container.get<preview::FilePreviewLauncher>();
    connect(&launcher, &preview::FilePreviewLauncher::previewRequested, this,
            [this](const QVariantMap &request) { onPreviewRequested(request.value(QStringLiteral("requestId")).toInt()); });
    connect(&launcher, &preview::FilePreviewLauncher::addToChatRequested, this,
            [this](const QString &documentId, const QString &, const QString &fileUrl) { onAddToChat(documentId, fileUrl); });
    // What was opened in one workspace adds nothing in the next.
    connect(&container, &core::Container::scopeReset, this, [this] {
        m_onAddToChat = {};
        m_requestId = 0;
    });
}

ChatFilePreviews::~ChatFilePreviews() = default;

void ChatFilePreviews::show(const QString &documentId, const QString &fileName, const QString &fileUrl,
                            const QString &storagePath, std::function<void()> onAddToChat)
{
    m_onAddToChat = {};
    m_requestId = 0;
    m_documentId = documentId;
    m_fileUrl = fileUrl;
    // Announcements that arrive during the call below count as ours. This relies on
    // previewRequested being emitted before showChatFile returns; a later one would be taken for
    // another preview.
    m_asking = true;
    m_container.get<preview::FilePreviewLauncher>().showChatFile(documentId, fileName, fileUrl, storagePath,
                                                                 bool(onAddToChat));
    m_asking = false;
    if (m_requestId != 0)
        m_onAddToChat = std::move(onAddToChat);
}

void ChatFilePreviews::onPreviewRequested(int requestId)
{
    if (m_asking) {
        m_requestId = requestId;
        return;
    }
    // Another preview took the sheet: ours is over.
    m_onAddToChat = {};
    m_requestId = 0;
}

void ChatFilePreviews::onAddToChat(const QString &documentId, const QString &fileUrl)
{
    // With a document id the id alone decides; the address counts only where there is no id.
    if (!m_onAddToChat || documentId != m_documentId || (documentId.isEmpty() && fileUrl != m_fileUrl))
        return;
    // Emptied before the call, so a callback that opens another preview through show() does not
    // lose the new callback.
    const std::function<void()> add = std::exchange(m_onAddToChat, {});
    m_requestId = 0;
    add();
}

} // namespace kestrum::agentview

#pragma once

// Opens a file of a chat (a cited source, an attachment of a prompt) in the
// file preview, and hands the preview's "Add to Chat" back to whoever opened
// it: only the preview opened last answers, and only for the file it shows.
// Held by the container.

#include "core/container.h"

#include <QObject>
#include <QString>

#include <functional>

namespace kestrum::agentview {

class ChatFilePreviews : public QObject {
    Q_OBJECT
public:
    explicit ChatFilePreviews(core::Container &container);
    ~ChatFilePreviews() override;

    // Shows the file; `onAddToChat` (none: no "Add to Chat" in the preview)
    // runs when the person adds it from there.
    void show(const QString &documentId, const QString &fileName, const QString &fileUrl,
              const QString &storagePath, std::function<void()> onAddToChat);

private:
    void onPreviewRequested(int requestId);
    void onAddToChat(const QString &documentId, const QString &fileUrl);

    core::Container &m_container;
    bool m_asking = false; // the next request the launcher tells is ours
    int m_requestId = 0;
    QString m_documentId;
    QString m_fileUrl;
    std::function<void()> m_onAddToChat;
};

} // namespace kestrum::agentview

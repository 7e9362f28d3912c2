#pragma once

// The operations on knowledge items that both layouts offer: create or
// rename a folder, delete, move, edit tags, download, send to the AI build
// and set an item's general access. Each awaits the service and tells how it
// ended; what the person sees of it (a toast, a notice, a dialog closing)
// stays with the screen that asked.

#include "core/notifier.h"
#include "models/remote/knowledge_request/knowledge_download_request.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrum {

namespace core {
class Container;
}

// A folder the service would not create because of a limit.
enum class KnowledgeFolderLimit { none, depth, count };

// How an item operation ended.
struct KnowledgeActionOutcome {
    bool succeeded = false;
    // A refusal's text for people (empty on success).
    QString message;
    // Delete: the trash is full; the documents the service kept.
    bool trashFull = false;
    QStringList failedDocumentIds;
    // Create folder: the limit that refused it.
    KnowledgeFolderLimit limit = KnowledgeFolderLimit::none;

    static KnowledgeActionOutcome success() { return {true, {}, false, {}, KnowledgeFolderLimit::none}; }
    static KnowledgeActionOutcome failure(QString message)
    {
        return {false, std::move(message), false, {}, KnowledgeFolderLimit::none};
    }
    bool operator==(const KnowledgeActionOutcome &) const = default;
};

struct KnowledgeItemActionsState {
    static KnowledgeItemActionsState getDefault() { return {}; }
    bool operator==(const KnowledgeItemActionsState &) const = default;
};

// Held by the container, of the workspace: each operation's outcome is
// none when a workspace switch or a sign-out came before its answer.
class KnowledgeItemActions : public core::Notifier<KnowledgeItemActionsState> {
    Q_OBJECT
public:
    using Outcome = std::optional<KnowledgeActionOutcome>;

    explicit KnowledgeItemActions(core::Container &container);

    // `parentFolderId` none: the top level; `inheritParent` only inside a folder.
    QCoro::Task<Outcome> createFolder(QString name, std::optional<QString> parentFolderId,
                                      std::optional<bool> inheritParent);
    QCoro::Task<Outcome> rename(QString id, QString newName);
    // Folders first, then documents; a failure of the folders stops there.
    // Documents the service kept are told in `failedDocumentIds`.
    QCoro::Task<Outcome> deleteItems(QStringList documentIds, QStringList folderIds);
    // `targetFolderId` none: the top level.
    QCoro::Task<Outcome> move(QStringList documentIds, QStringList folderIds, std::optional<QString> targetFolderId);
    QCoro::Task<Outcome> tag(QStringList addedTagIds, QStringList itemIds, QStringList removedTagIds);
    // `onSavePathSelected` runs once the destination is chosen, before the transfer.
    QCoro::Task<Outcome> download(QList<models::DownloadItem> items,
                                  std::function<void(const QString &)> onSavePathSelected = {});
    QCoro::Task<Outcome> build(QStringList itemIds);
    QCoro::Task<Outcome> share(QString knowledgeId, QString accessLevel, QString permissionType);

private:
    core::Container &m_container;
};

} // namespace kestrum

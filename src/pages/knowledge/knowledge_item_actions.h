#pragma once

// The operations on knowledge items that both layouts offer: create or
// rename a folder, delete, move, edit tags, download, send to the AI build
// and set an item's general access. Each awaits the service and tells how it
// ended. A delete, a rename and a build of listed items also do what follows
// on the drive's lists (the settle, the rows that go or change, the
// selection, the list read again); what the person sees of the outcome (a
// toast, a notice, a dialog closing) stays with the screen that asked.

#include "core/notifier.h"
#include "models/remote/knowledge_request/knowledge_download_request.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "pages/knowledge/delete_mode.h"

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
    // Delete of listed items: the ids whose rows went.
    QStringList removedIds;

    static KnowledgeActionOutcome success() { return {true, {}, false, {}, KnowledgeFolderLimit::none, {}}; }
    static KnowledgeActionOutcome failure(QString message)
    {
        return {false, std::move(message), false, {}, KnowledgeFolderLimit::none, {}};
    }
    bool operator==(const KnowledgeActionOutcome &) const = default;
};

// The list a change of listed items was made on, and how the layout's drive
// follows it.
struct KnowledgeListed {
    // The open folder's list holds the items, else the top level's.
    bool inFolder = false;
    // The list shown is read again once the change is made (the handheld
    // drive); else the rows change in place.
    bool reload = false;
    // The folder whose list is read again (none: the top level).
    std::optional<QString> folderId;
};

// A delete a person confirmed.
struct KnowledgeDeletion {
    BulkDeleteCategories categories;
    // The items as the list names them, and the list as it was shown.
    QStringList itemIds;
    QList<models::KnowledgeDataResponse> listed;
    KnowledgeListed on;
    // The rows wait for the service to settle before they go.
    bool settle = false;
    // The items were chosen on the list (not in the folder tree): the
    // selection ends once they went.
    bool endsSelection = true;
};

// Items dropped on a folder of the drive, or on its top level.
struct KnowledgeDrop {
    QStringList documentIds;
    QStringList folderIds;
    // Where they go; none: the top level.
    std::optional<QString> target;
    // The list's ids of the items: their rows leave the list they were
    // dropped from (`inFolder`: the open folder's), or every list when
    // `everyList`.
    QStringList itemIds;
    bool inFolder = false;
    bool everyList = false;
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

    // How long the rows of a delete wait for the service to settle.
    static constexpr int kDeleteSettleMs = 200;
    static constexpr int kFolderPageSize = 100;

    explicit KnowledgeItemActions(core::Container &container);

    // `parentFolderId` none: the top level; `inheritParent` only inside a folder.
    QCoro::Task<Outcome> createFolder(QString name, std::optional<QString> parentFolderId,
                                      std::optional<bool> inheritParent);
    // On success the item takes the name in the lists that hold it.
    QCoro::Task<Outcome> rename(QString id, QString newName);
    // A rename of a listed item; saved, the selection ends and the list
    // follows `on`.
    QCoro::Task<Outcome> renameListed(QString id, QString newName, KnowledgeListed on);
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
    // A build of listed items; taken, the selection ends when
    // `endsSelection`, and the rows show the build queued (or, with
    // `on.reload`, the list is read again).
    QCoro::Task<Outcome> buildListed(QStringList itemIds, KnowledgeListed on, bool endsSelection);
    // Deletes the items; once some went (`removedIds`), their rows leave the
    // list after the settle, the selection ends, and the folder list is read
    // again when folders went (with `on.reload`, the list shown too).
    QCoro::Task<Outcome> deleteListed(KnowledgeDeletion deletion);
    QCoro::Task<Outcome> share(QString knowledgeId, QString accessLevel, QString permissionType);
    // Moves dropped items; once the service took them, their rows leave the
    // list (and the search results, while they are shown), the selection
    // ends and the folder list is read again. A refusal
    // carries the service's reason as `message` (empty when it gave none).
    QCoro::Task<Outcome> moveDropped(KnowledgeDrop drop);

    // The folder list the move dialog and the folder tree read, read again
    // after folders were made, renamed, moved or deleted.
    void reloadFolders();

    // The operations above started for a screen that hears how each ended
    // through `ended`, by the number its start gives back; nothing is
    // heard of one whose answer a workspace switch or a sign-out outran.
    int startBuild(QStringList itemIds);
    int startBuildListed(QStringList itemIds, KnowledgeListed on, bool endsSelection);
    int startDeleteListed(KnowledgeDeletion deletion);
    int startDownload(QList<models::DownloadItem> items, std::function<void(const QString &)> onSavePathSelected = {});

    // The operations above started for a screen that hears how each ended
    // through `then` (a callback the screen hands out while it lives);
    // nothing is heard of one whose answer a workspace switch or a
    // sign-out outran.
    using Then = std::function<void(const KnowledgeActionOutcome &)>;
    void startCreateFolder(QString name, std::optional<QString> parentFolderId, std::optional<bool> inheritParent,
                           Then then);
    void startRename(QString id, QString newName, Then then);
    void startRenameListed(QString id, QString newName, KnowledgeListed on, Then then);
    void startBuildListed(QStringList itemIds, KnowledgeListed on, bool endsSelection, Then then);
    void startDeleteListed(KnowledgeDeletion deletion, Then then);
    void startDownload(QList<models::DownloadItem> items, std::function<void(const QString &)> onSavePathSelected,
                       Then then);
    void startMoveDropped(KnowledgeDrop drop, Then then);

Q_SIGNALS:
    void ended(int operation, const kestrum::KnowledgeActionOutcome &outcome);

private:
    int started(QCoro::Task<Outcome> operation);
    void startedThen(QCoro::Task<Outcome> operation, Then then);

    // The list shown read again, as `on` asks.
    void follow(const KnowledgeListed &on);

    core::Container &m_container;
    int m_lastOperation = 0;
};

} // namespace kestrum

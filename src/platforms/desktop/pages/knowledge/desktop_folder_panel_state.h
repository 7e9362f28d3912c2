#pragma once

#include "core/list_model.h"
#include "core/notifier.h"
#include "pages/knowledge/folder_breadcrumb_folder.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

namespace api {
class KnowledgeApi;
}

// The folder tree of the drive's folder panel: the top-level folders and the
// subfolders of every folder opened so far, loaded one level at a time.
struct DesktopFolderPanelUIModel {
    QList<models::KnowledgeDataResponse> rootFolders;
    // Loaded subfolders per folder id; an entry exists once loaded, even empty.
    QHash<QString, QList<models::KnowledgeDataResponse>> childrenByFolderId;
    QStringList expandedFolderIds;
    QStringList loadingFolderIds;
    bool isLoadingRoot = true; // the first top-level load has not ended
    QString selectedFolderId; // the folder the content shows; "" at the top level

    static DesktopFolderPanelUIModel getDefault() { return {}; }
    bool operator==(const DesktopFolderPanelUIModel &) const = default;
};

// One visible entry of the tree, in the order the panel draws them.
struct DesktopFolderTreeEntry {
    QString folderId;
    QString knowledgeId;
    QString name;
    int depth = 0;
    bool isExpanded = false;
    bool isLoadingChildren = false;
    bool isSelected = false;
    bool isShared = false;
    bool operator==(const DesktopFolderTreeEntry &) const = default;
};

class DesktopFolderTreeRows : public core::ListModel<DesktopFolderTreeEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the folder panel")
public:
    enum Role { FolderIdRole = Qt::UserRole + 1, NameRole, DepthRole, ExpandedRole, LoadingRole, SelectedRole, SharedRole };
    using core::ListModel<DesktopFolderTreeEntry>::ListModel;
    QHash<int, QByteArray> roleNames() const override;
    void follow(QList<DesktopFolderTreeEntry> entries);

private:
    QVariant roleData(const DesktopFolderTreeEntry &row, int role) const override;
};

// The state of the drive's folder panel. The screen keeps a handle on it to
// reload the tree after folder changes and to ask whether a folder lies
// inside another before a move.
#ifdef Q_MOC_RUN
class DesktopFolderPanelState : public kestrum::core::NotifierBase {
#else
class DesktopFolderPanelState : public core::Notifier<DesktopFolderPanelUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::DesktopFolderTreeRows *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsRootSpinner READ showsRootSpinner NOTIFY stateChanged)
    Q_PROPERTY(bool isRootSelected READ isRootSelected NOTIFY stateChanged)
    Q_PROPERTY(QString selectedFolderId READ selectedFolderId WRITE setSelectedFolderId NOTIFY stateChanged)
    // What the workspace's files take, from the workspace detail ("0 B" until it comes).
    Q_PROPERTY(QString storageText READ storageText NOTIFY storageChanged)
public:
    static constexpr int kPageSize = 200;
    static constexpr int kMaxPages = 50;

    explicit DesktopFolderPanelState(QObject *parent = nullptr);
    explicit DesktopFolderPanelState(core::Container &container, QObject *parent = nullptr);
    ~DesktopFolderPanelState() override;

    DesktopFolderTreeRows *rows() { return &m_rows; }
    bool showsRootSpinner() const { return state().isLoadingRoot && state().rootFolders.isEmpty(); }
    bool isRootSelected() const { return state().selectedFolderId.isEmpty(); }
    QString selectedFolderId() const { return state().selectedFolderId; }
    void setSelectedFolderId(const QString &folderId);

    QCoro::Task<void> loadRootFolders();
    // Opens a closed folder (loading its subfolders the first time) or closes an open one.
    Q_INVOKABLE void toggleFolderExpand(const QString &folderId);
    // Opens the folder; an open folder stays open.
    Q_INVOKABLE void expandFolderOnSelect(const QString &folderId);
    QCoro::Task<void> loadChildrenFolders(QString folderId);
    // Reloads a folder's subfolders without the loading mark; a failure keeps the old list.
    QCoro::Task<void> refreshChildren(QString folderId);
    // After an item operation changed folders.
    void refreshFolders(const std::optional<QString> &refreshChildrenOfFolderId,
                        const std::optional<QString> &removedFolderId, const QStringList &removedFolderIds,
                        bool silent = false);
    // The top level again, then the subfolders of every open folder.
    QCoro::Task<void> refreshTree();
    Q_INVOKABLE void reloadTree();
    void removeByFolderId(const QString &folderId);
    // Whether `targetId` is `folderId` or lies below it, as far as the tree is loaded.
    bool isSelfOrDescendant(const QString &folderId, const QString &targetId) const;
    // The path from the top level down to a loaded folder, the folder included.
    FolderBreadcrumb pathTo(const QString &folderId) const;
    // A loaded folder's item; none when the tree does not hold it.
    std::optional<models::KnowledgeDataResponse> folderItem(const QString &folderId) const;
    // A folder renamed: every entry of it (by item id or folder id) takes the new name.
    void renameFolder(const QString &itemId, const QString &folderId, const QString &newName);
    // The drag payload of a tree folder.
    Q_INVOKABLE QVariantMap dragPayload(const QString &folderId) const;
    QString storageText() const;

Q_SIGNALS:
    void storageChanged();

protected:
    void started() override;
    void onReset() override;

private:
    QCoro::Task<QList<models::KnowledgeDataResponse>> fetchAllFolders(std::optional<QString> parentId);
    api::KnowledgeApi &api();
    const models::KnowledgeDataResponse *findFolder(const QString &folderId) const;
    void rebuildRows();

    DesktopFolderTreeRows m_rows;
    std::unique_ptr<api::KnowledgeApi> m_api;
};

} // namespace kestrum

#pragma once

#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "pages/knowledge/folder_breadcrumb_folder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum {

class DesktopFolderPanelState;

// What the drive's item actions read of the drive screen and ask of it
// after an action. The screen object also tells its changes by the signals
// `stateChanged`, `listChanged` and `searchChanged`, and asks for the menus
// by `itemMenuRequested`, `currentFolderMenuRequested` and
// `treeFolderMenuRequested`.
class DriveScreen {
public:
    virtual ~DriveScreen() = default;

    // --- What the screen shows
    virtual const models::KnowledgeDataResponse *itemById(const QString &id) const = 0;
    // The list shown: the open folder's, the top level's or the search results.
    virtual const QList<models::KnowledgeDataResponse> &currentList() const = 0;
    virtual bool isSelectionMode() const = 0;
    virtual QStringList selectedIds() const = 0;
    virtual int selectedCount() const = 0;
    // The folder of a selection of one folder ("" otherwise).
    virtual QString selectedFolderId() const = 0;
    virtual std::optional<QString> currentFolderId() const = 0;
    virtual FolderBreadcrumb breadcrumb() const = 0;
    // The open folder's list item, when a list holds it.
    virtual std::optional<models::KnowledgeDataResponse> getCurrentFolderFile() const = 0;
    // The folder tree beside the list (none while it is not made).
    virtual DesktopFolderPanelState *folderPanel() const = 0;

    // --- What follows an action
    virtual void exitSelectionMode() = 0;
    // -1: back to the top level.
    virtual void onBreadcrumbTap(int index) = 0;
    virtual void onSectionSelected(const QString &section) = 0;
    virtual void fetchData(bool silent = false) = 0;
    // The top level as last loaded (no request), nothing selected.
    virtual void showTopLevelAsLoaded() = 0;
    virtual void renameOpenFolder(const QString &newName) = 0;
    // A folder of the path was shared or had its last share taken away.
    virtual void setPathFolderShared(const QString &folderId, bool shared) = 0;
    virtual void refreshFolderPanel(const std::optional<QString> &refreshChildrenOf,
                                    const std::optional<QString> &removed, const QStringList &removedIds,
                                    bool silent) = 0;
    virtual void onPanelContentRefreshNeeded(const std::optional<QString> &deletedFolderId,
                                             const std::optional<QString> &renamedFolderId = std::nullopt,
                                             const std::optional<QString> &newFolderName = std::nullopt) = 0;
    virtual void openAnalyzeReport(const QString &scopeType, const QString &folderId) = 0;
    virtual void openShareDialog(const QString &id) = 0;
};

} // namespace kestrum

Q_DECLARE_INTERFACE(kestrum::DriveScreen, "kestrum.DriveScreen")

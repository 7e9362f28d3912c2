#pragma once

#include "app/theme/adding_item.h"
#include "core/notifier.h"
#include "models/domain/share_permission_type.h"
#include "models/remote/knowledge_response/list_access_share_response.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class KnowledgeProvider;
class ShareDialogController;
class ShareRowModel;
namespace core {
class ClockTimer;
}

struct ShareDialogUIModel {
    QStringList knowledgeIds;
    QString title;
    bool isAddingMode = false;
    QList<AddingItem> addingItems; // picked, in pick order
    QList<models::PermissionDetail> permissions; // the rows, in the service's order
    QSet<QString> removing; // entity ids whose removal is on its way
    QSet<QString> expanded; // permission ids of the groups shown opened
    bool isOrganizationAccess = false; // the general access: the whole workspace
    SharePermissionType workspaceRole = SharePermissionType::viewer;
    bool isLoading = true; // until the first access list arrived
    QString searchText;
    bool resultsVisible = false;
    bool isSharing = false; // the add-members request

    static ShareDialogUIModel getDefault() { return {}; }
    bool operator==(const ShareDialogUIModel &) const = default;
};

// The desktop share dialog of one item: who has access and at which role,
// the general access and the workspace's role, the search for members and
// groups, and the add-members page that shares with the picked ones in one
// request. Made by the dialog each time it opens.
//
// Roles from the service are read in any letter case, and a word that names
// no role counts as viewer: a "Viewer" workspace grant stays a viewer grant.
// The answer of a share names, item by item, whether it was shared; when any
// item was refused the person reads what failed and no success is told.
#ifdef Q_MOC_RUN
class ShareDialogState : public kestrum::core::NotifierBase {
#else
class ShareDialogState : public core::Notifier<ShareDialogUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList knowledgeIds READ knowledgeIds WRITE setKnowledgeIds NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY stateChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY stateChanged)
    Q_PROPERTY(bool isAddingMode READ isAddingMode NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool showsNoPermissions READ showsNoPermissions NOTIFY stateChanged)
    Q_PROPERTY(QAbstractItemModel *permissionRows READ permissionRows CONSTANT)
    Q_PROPERTY(QAbstractItemModel *resultRows READ resultRows CONSTANT)
    Q_PROPERTY(QAbstractItemModel *pickedRows READ pickedRows CONSTANT)
    Q_PROPERTY(bool isOrganizationAccess READ isOrganizationAccess NOTIFY stateChanged)
    Q_PROPERTY(QString generalAccessLabel READ generalAccessLabel NOTIFY stateChanged)
    Q_PROPERTY(QString restrictedLabel READ restrictedLabel CONSTANT)
    Q_PROPERTY(QString organizationLabel READ organizationLabel NOTIFY stateChanged)
    // The current workspace's name, or "Organization" when it has none.
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY stateChanged)
    Q_PROPERTY(bool isWorkspaceEditor READ isWorkspaceEditor NOTIFY stateChanged)
    Q_PROPERTY(QString workspaceRoleLabel READ workspaceRoleLabel NOTIFY stateChanged)
    Q_PROPERTY(QString viewerLabel READ viewerLabel CONSTANT)
    Q_PROPERTY(QString editorLabel READ editorLabel CONSTANT)
    Q_PROPERTY(QString deleteLabel READ deleteLabel CONSTANT)
    Q_PROPERTY(QString addMembersLabel READ addMembersLabel CONSTANT)
    Q_PROPERTY(QVariant workspace READ workspace NOTIFY stateChanged)
    Q_PROPERTY(bool resultsVisible READ resultsVisible NOTIFY stateChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY resultsChanged)
    Q_PROPERTY(bool showsNoResults READ showsNoResults NOTIFY resultsChanged)
    Q_PROPERTY(bool isSharing READ isSharing NOTIFY stateChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY stateChanged)
    Q_PROPERTY(bool pickedScrolls READ pickedScrolls NOTIFY stateChanged)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY stateChanged)
    // The share link is known (a token and an address) and not loading.
    Q_PROPERTY(bool canCopyLink READ canCopyLink NOTIFY resultsChanged)
    // The quiet time after typing and the size of the one page of results.
    Q_PROPERTY(int searchDelayMs MEMBER m_searchDelayMs)
    Q_PROPERTY(int searchTake MEMBER m_searchTake)
    // The phone's sheet tells its outcomes and its groups' lines in the
    // interface language; the desktop dialog's stay in English.
    Q_PROPERTY(bool catalogueTexts MEMBER m_catalogueTexts)
public:
    static constexpr int kSearchDebounceMs = 400;
    static constexpr int kSearchTake = 100;

    explicit ShareDialogState(QObject *parent = nullptr);
    explicit ShareDialogState(core::Container &container);
    ~ShareDialogState() override;

    QStringList knowledgeIds() const { return state().knowledgeIds; }
    void setKnowledgeIds(const QStringList &ids);
    QString title() const { return state().title; }
    void setTitle(const QString &title);
    QString headerTitle() const;
    bool isAddingMode() const { return state().isAddingMode; }
    bool isLoading() const { return state().isLoading; }
    bool showsNoPermissions() const { return !state().isLoading && state().permissions.isEmpty(); }
    QAbstractItemModel *permissionRows() const;
    QAbstractItemModel *resultRows() const;
    QAbstractItemModel *pickedRows() const;
    bool isOrganizationAccess() const { return state().isOrganizationAccess; }
    QString generalAccessLabel() const;
    QString restrictedLabel() const;
    QString organizationLabel() const;
    QString workspaceName() const;
    bool isWorkspaceEditor() const { return state().workspaceRole == SharePermissionType::editor; }
    QString workspaceRoleLabel() const;
    QString viewerLabel() const;
    QString editorLabel() const;
    QString deleteLabel() const;
    QString addMembersLabel() const;
    QVariant workspace() const;
    bool resultsVisible() const { return state().resultsVisible; }
    bool isSearching() const;
    bool showsNoResults() const;
    bool isSharing() const { return state().isSharing; }
    bool canShare() const { return !state().isSharing && !state().addingItems.isEmpty(); }
    bool pickedScrolls() const { return state().addingItems.size() >= 5; }
    int pickedCount() const { return int(state().addingItems.size()); }
    bool canCopyLink() const;

    // --- Share page
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void hideResults();
    // A search result chosen (added ones are not offered).
    Q_INVOKABLE void pick(const QString &id);
    // "restricted" or "organization".
    Q_INVOKABLE void chooseAccessLevel(const QString &level);
    // "viewer" or "editor".
    Q_INVOKABLE void chooseWorkspaceRole(const QString &role);
    // An entry's menu: "viewer", "editor" or "delete".
    Q_INVOKABLE void chooseEntryAction(const QString &entityId, const QString &value);
    Q_INVOKABLE void toggleGroup(const QString &permissionId);
    // Puts the share link on the clipboard.
    Q_INVOKABLE void copyLink();

    // --- Add-members page
    Q_INVOKABLE void removePicked(const QString &id);
    Q_INVOKABLE void setPickedRole(const QString &id, const QString &role);
    // The back chevron: the picked entries are dropped.
    Q_INVOKABLE void back();
    Q_INVOKABLE void share();

    // Awaitable forms of the actions, for tests.
    QCoro::Task<void> loadAccessData();
    QCoro::Task<void> changeAccess(bool organization, SharePermissionType role);
    QCoro::Task<void> changeEntryRole(QString entityId, QString value);
    QCoro::Task<void> removeEntry(QString entityId);
    QCoro::Task<void> shareWithPicked();

Q_SIGNALS:
    void resultsChanged();
    // The dialog is to close.
    void closeRequested();
    // Someone was given or lost access, or a role or the general access changed.
    void accessChanged();

protected:
    void started() override;
    void onReset() override;

private:
    void attach(core::Container &container);
    KnowledgeProvider &knowledge() const;
    void refreshRows();
    void refreshResults();
    QStringList addedIds() const;
    // The shown name of an item the drive's lists hold, by the id a share
    // names it with; "" when none holds it.
    QString itemName(const QString &knowledgeId) const;
    const models::PermissionDetail *entryOf(const QString &entityId) const;
    void toast(const QString &text, bool success);
    void told(bool shared);

    core::Container *m_container = nullptr;
    KnowledgeProvider *m_knowledge = nullptr;
    ShareDialogController *m_controller = nullptr;
    std::unique_ptr<ShareRowModel> m_permissionRows;
    std::unique_ptr<ShareRowModel> m_resultRows;
    std::unique_ptr<ShareRowModel> m_pickedRows;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
    bool m_started = false;
    int m_searchDelayMs = kSearchDebounceMs;
    int m_searchTake = kSearchTake;
    bool m_catalogueTexts = false;

    // A group's line: "Group • 3 people", from the catalogue with its texts.
    QString groupText(qint64 memberCount) const;
};

namespace share_dialog {
// "Group • 3 people".
QString groupLine(qint64 memberCount);
// The first character of a name in upper case; empty for an empty name.
QString initialOf(const QString &name);
} // namespace share_dialog

} // namespace kestrum

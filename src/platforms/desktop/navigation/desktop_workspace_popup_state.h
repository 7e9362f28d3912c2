#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/auth/join_workspace/providers/workspace_switch_state.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct DesktopWorkspacePopupUIModel {
    Q_GADGET
    QML_VALUE_TYPE(desktopWorkspacePopupUIModel)
    Q_PROPERTY(bool busy MEMBER busy)
public:
    // A switch, a join or a creation of this popup runs: further taps wait.
    bool busy = false;

    static DesktopWorkspacePopupUIModel getDefault() { return {}; }
    bool operator==(const DesktopWorkspacePopupUIModel &) const = default;
};

// The workspace popup of the desktop sidebar: the current workspace with its
// member count, the signed-in person's address, their workspaces and
// invitations, and the switch, join, create and sign-out actions. The lists
// and the flows are the app-wide workspace state (WorkspaceListModel and
// JoinWorkspaceProvider), fetched again at every opening. A switch, a join
// or a creation makes the new workspace current and reopens "/home"; a
// failed join or creation is told (the service's message); after a failed
// join "/home" reopens on the workspace still current, after a failed
// creation the popup stays open. Made by the popup, which is made anew at every opening.
#ifdef Q_MOC_RUN
class DesktopWorkspacePopupState : public kestrum::core::NotifierBase {
#else
class DesktopWorkspacePopupState : public WorkspaceSwitchState<DesktopWorkspacePopupUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::DesktopWorkspacePopupUIModel state READ state NOTIFY stateChanged)
    // The rows: own workspaces, then invitations (roles orgId, name,
    // userRole, invited).
    Q_PROPERTY(QAbstractItemModel *workspaces READ workspaces NOTIFY containerFound)
    Q_PROPERTY(QString currentName READ currentName NOTIFY listsChanged)
    Q_PROPERTY(QString currentLogo READ currentLogo NOTIFY listsChanged)
    Q_PROPERTY(QString currentInitial READ currentInitial NOTIFY listsChanged)
    Q_PROPERTY(int currentLogoContent READ currentLogoContent NOTIFY listsChanged)
    Q_PROPERTY(QString membersLabel READ membersLabel NOTIFY listsChanged)
    Q_PROPERTY(QString email READ email NOTIFY listsChanged)
    // Five skeleton rows while the first own list loads.
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY listsChanged)
    Q_PROPERTY(bool canCreateWorkspace READ canCreateWorkspace NOTIFY listsChanged)
    Q_PROPERTY(int skeletonRows READ skeletonRows CONSTANT)
public:
    static constexpr int kSkeletonRows = 5;
    int skeletonRows() const { return kSkeletonRows; }

    explicit DesktopWorkspacePopupState(QObject *parent = nullptr);
    explicit DesktopWorkspacePopupState(core::Container &container);

    QAbstractItemModel *workspaces() const;
    QString currentName() const;
    QString currentLogo() const;
    QString currentInitial() const;
    int currentLogoContent() const;
    QString membersLabel() const;
    QString email() const;
    bool showsSkeleton() const;
    bool canCreateWorkspace() const;

    // "1 member", "0 members", "12 members".
    static QString membersLabelFor(qint64 count);

    // The rows' looks.
    Q_INVOKABLE bool isCurrent(const QString &orgId) const;
    // An own row with a role shows its tag; an invitation never does.
    Q_INVOKABLE static bool showsRoleTag(const QString &role, bool invited);
    // The fixed tag texts: "Owner", "Admin", "Member", "Remove"; any other
    // role reads "Member".
    Q_INVOKABLE static QString roleTagText(const QString &role);
    Q_INVOKABLE static QColor roleTagBackground(const QString &role);
    Q_INVOKABLE static QColor roleTagForeground(const QString &role);

    // Fetches both lists and the member count again.
    Q_INVOKABLE void refresh();
    // Switches to the workspace of row `row`; an invitation is joined first.
    Q_INVOKABLE void choose(int row);
    // Creates a workspace, or, at the limit, only says so.
    Q_INVOKABLE void createWorkspace();


Q_SIGNALS:
    void listsChanged();
    // The state found its container (the lists are known from then on).
    void containerFound();
    // The popup should close.
    void closeRequested();

protected:
    void started() override;

private:
    void watch();
    void requestClose() override { Q_EMIT closeRequested(); }
    void afterFailedJoin() override;
};

} // namespace kestrum

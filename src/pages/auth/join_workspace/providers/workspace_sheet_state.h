#pragma once

// The handheld workspace switcher sheet: the current workspace with its
// member label and the signed-in address, the person's workspaces and
// invitations (the app-wide WorkspaceListModel, asked again at every
// opening), and its four actions. Choosing one of the person's workspaces
// makes it current (a switch resets every workspace list) and opens "/home"
// anew; accepting an invitation does the same once the service accepted it,
// while a refused invitation is told and the sheet stays; creating a
// workspace does the same as a choice; "Log out" asks over the sheet, and
// only a yes ends the session, closes the sheet and opens "/sign-in" (a no
// or a dismissed question leaves the sheet as it was). Made by the sheet.

#include "core/notifier.h"
#include "pages/auth/join_workspace/providers/workspace_switch_state.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

struct WorkspaceSheetUIModel {
    // A choice, a join or a creation runs: further taps wait.
    bool busy = false;

    static WorkspaceSheetUIModel getDefault() { return {}; }
    bool operator==(const WorkspaceSheetUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class WorkspaceSheetState : public kestrum::core::NotifierBase {
#else
class WorkspaceSheetState : public WorkspaceSwitchState<WorkspaceSheetUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QAbstractItemModel *workspaces READ workspaces NOTIFY containerFound)
    Q_PROPERTY(QString currentName READ currentName NOTIFY listsChanged)
    Q_PROPERTY(QString currentOrgId READ currentOrgId NOTIFY listsChanged)
    Q_PROPERTY(QString membersLabel READ membersLabel NOTIFY listsChanged)
    Q_PROPERTY(QString email READ email NOTIFY listsChanged)
    // Three placeholder rows while the lists load and none of the person's
    // workspaces is known yet.
    Q_PROPERTY(int skeletonRows READ skeletonRows NOTIFY listsChanged)
    Q_PROPERTY(bool limitReached READ limitReached NOTIFY listsChanged)
    Q_PROPERTY(qreal createOpacity READ createOpacity NOTIFY listsChanged)
public:
    static constexpr int kSkeletonRows = 3;
    // More owned workspaces than this and no new one may be created.
    static constexpr int kOwnedLimit = 4;
    static constexpr qreal kLimitOpacity = 0.5;

    explicit WorkspaceSheetState(QObject *parent = nullptr);
    explicit WorkspaceSheetState(core::Container &container);

    bool busy() const { return state().busy; }
    QAbstractItemModel *workspaces() const;
    QString currentName() const;
    QString currentOrgId() const;
    QString membersLabel() const;
    QString email() const;
    int skeletonRows() const;
    bool limitReached() const;
    qreal createOpacity() const { return limitReached() ? kLimitOpacity : 1.0; }

    // A role as its tag reads: first letter upper case, the rest lower
    // case; none for an invitation or an empty role.
    Q_INVOKABLE static QString roleLabel(const QString &role, bool invited);
    // The row of `orgId` is the current workspace (never an invitation).
    Q_INVOKABLE bool isCurrent(const QString &orgId, bool invited) const;
    // "1 member", "3 members".
    static QString membersLabelFor(qint64 count);

    // The sheet opened: both lists and the current workspace's detail again.
    Q_INVOKABLE void refresh();
    // The row `row` of `workspaces`: a workspace to switch to, or an
    // invitation to accept.
    Q_INVOKABLE void choose(int row);
    // Creates a workspace, or, at the limit, only says so.
    Q_INVOKABLE void createWorkspace();
    // The log-out question was answered: true signs out, anything else
    // (false, or nothing when it was dismissed) changes nothing.
    Q_INVOKABLE void answerSignOut(const QVariant &answer);

Q_SIGNALS:
    void listsChanged();
    void containerFound();
    void closeRequested();

protected:
    void started() override;

private:
    void watch();
    void requestClose() override { Q_EMIT closeRequested(); }
    void endSession(core::Container &c);
};

} // namespace kestrum

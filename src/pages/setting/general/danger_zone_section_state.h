#pragma once

// The danger zone at the end of the handheld general settings page: the
// irreversible action that fits the person's role in the workspace shown
// (leave it, delete it, or, as the owner of a shared workspace, either),
// with the sheets, dialogs and requests of each flow. A successful leave or
// delete is told (`left`, `deleted`); after its notice the person goes on to
// the workspace choice.
//
// An owner leaves only after ownership went to a member: the candidates are
// asked for with the workspace's own identifier, a failed list or a
// workspace without a candidate offers no leave, and a failed hand-over
// stops before the leave is sent. Every failure is told (`errorText` and a
// toast) and leaves the workspace as it was.

#include "core/notifier.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "pages/setting/general/danger_zone_state.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <memory>

Q_MOC_INCLUDE("pages/setting/general/owner_candidate_list_model.h")

namespace kestrum {

namespace api {
class MembersApi;
class OrganizationApi;
} // namespace api

class OwnerCandidateListModel;

struct DangerZoneSectionModel {
    // The workspace the open flow is about (taken when its button is pressed).
    models::OrgInviteResponse target;
    // The owner's leave sheet: its candidates.
    bool loadingCandidates = false;
    bool candidatesFailed = false;
    QString pickedId;
    // The delete sheet's confirmation.
    QString typedEmail;
    // A request of the flow is under way.
    bool busy = false;
    QString errorText;

    static DangerZoneSectionModel getDefault() { return {}; }
    bool operator==(const DangerZoneSectionModel &) const = default;
};

#ifdef Q_MOC_RUN
class DangerZoneSectionState : public kestrum::core::NotifierBase {
#else
class DangerZoneSectionState : public core::Notifier<DangerZoneSectionModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // The section, for the workspace shown.
    Q_PROPERTY(QString flow READ flow NOTIFY workspaceChanged)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY workspaceChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    // The open flow's workspace.
    Q_PROPERTY(QVariant targetWorkspace READ targetWorkspace NOTIFY stateChanged)
    Q_PROPERTY(QString targetName READ targetName NOTIFY stateChanged)
    Q_PROPERTY(QString targetNameOrEmpty READ targetNameOrEmpty NOTIFY stateChanged)
    // The leave sheet.
    Q_PROPERTY(bool loadingCandidates READ loadingCandidates NOTIFY stateChanged)
    Q_PROPERTY(bool showsPicker READ showsPicker NOTIFY stateChanged)
    Q_PROPERTY(QString pickedName READ pickedName NOTIFY stateChanged)
    Q_PROPERTY(QString pickedId READ pickedId NOTIFY stateChanged)
    Q_PROPERTY(bool canLeaveAsOwner READ canLeaveAsOwner NOTIFY stateChanged)
    Q_PROPERTY(QString leaveSheetProblem READ leaveSheetProblem NOTIFY stateChanged)
    Q_PROPERTY(kestrum::OwnerCandidateListModel *candidates READ candidates CONSTANT)
    // The delete sheet.
    Q_PROPERTY(QString accountEmail READ accountEmail NOTIFY stateChanged)
    Q_PROPERTY(QString typedEmail READ typedEmail NOTIFY stateChanged)
    Q_PROPERTY(bool emailMatches READ emailMatches NOTIFY stateChanged)
    Q_PROPERTY(QString ghostText READ ghostText NOTIFY stateChanged)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY stateChanged)
public:
    static constexpr int kMembersTake = danger_zone::kMembersTake;

    explicit DangerZoneSectionState(QObject *parent = nullptr);
    explicit DangerZoneSectionState(core::Container &container);
    ~DangerZoneSectionState() override;

    // "leave", "delete" or "leaveOrDelete".
    QString flow() const;
    QString actionLabel() const;
    bool busy() const { return state().busy; }
    QString errorText() const { return state().errorText; }
    QVariant targetWorkspace() const { return QVariant::fromValue(state().target); }
    QString targetName() const;
    QString targetNameOrEmpty() const { return state().target.name.value_or(QString()); }
    bool loadingCandidates() const { return state().loadingCandidates; }
    bool showsPicker() const;
    QString pickedName() const;
    QString pickedId() const { return state().pickedId; }
    bool canLeaveAsOwner() const;
    QString leaveSheetProblem() const;
    OwnerCandidateListModel *candidates() const { return m_candidates; }
    QString accountEmail() const;
    QString typedEmail() const { return state().typedEmail; }
    bool emailMatches() const;
    QString ghostText() const;
    bool showsClear() const;

    // A flow starts with the workspace shown; false when it cannot (no
    // workspace or no account address), and nothing opens.
    Q_INVOKABLE bool begin();
    // A member or admin confirmed the leave question.
    Q_INVOKABLE void leave();
    // The owner's leave sheet opened: its candidates are asked for.
    Q_INVOKABLE void loadCandidates();
    Q_INVOKABLE void pickCandidate(const QString &memberId);
    // The owner confirmed the final question: hand over, then leave.
    Q_INVOKABLE void handOverAndLeave();
    Q_INVOKABLE void setTypedEmail(const QString &text);
    // The delete sheet's enabled button, once the sheet has closed.
    Q_INVOKABLE void deleteWorkspace();
    // After the notice of a leave or a delete.
    Q_INVOKABLE void goToWorkspaceChoice();

Q_SIGNALS:
    void workspaceChanged();
    void left();
    void deleted();

protected:
    void started() override;
    void resetState() override;

private:
    models::OrgInviteResponse shownWorkspace() const;
    QString selfId() const;
    void showFailure(const QString &text, const QString &message);
    QCoro::Task<void> leaveTask(models::OrgInviteResponse workspace, QString email);
    QCoro::Task<void> handOverTask(models::OrgInviteResponse workspace, QString email, QString ownerId);

    OwnerCandidateListModel *m_candidates = nullptr;
    std::unique_ptr<api::MembersApi> m_membersApi;
    std::unique_ptr<api::OrganizationApi> m_organizationApi;
    core::Lane m_members;
    core::Lane m_flow;
};

} // namespace kestrum

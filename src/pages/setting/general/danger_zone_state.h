#pragma once

// The danger zone that closes the general settings page of both layouts:
// the one irreversible action that fits the person's role in the workspace
// shown (leave it, delete it, or, as the owner of a shared workspace,
// either, after handing it over), and the requests of each flow. A flow
// starts with the workspace shown and the account's address; a successful
// leave or delete is told (`left`, `deleted`) and is followed by the
// workspace choice. Each layout's danger zone derives from it and adds its
// dialogs or sheets and its texts (`failureText`).
//
// An owner never leaves without a successor: the candidates are only the
// joined members other than the person and other than an owner, asked for
// with the workspace's own identifier on that request only, and a failed
// hand-over stops before the leave is sent. A failure at any step leaves
// the workspace as it was and is told (`errorText` and a toast).

#include "core/notifier.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/member_response/members_response.h"
#include "models/remote/page_request.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("pages/setting/general/owner_candidate_list_model.h")

namespace kestrum {

namespace api {
class MembersApi;
class OrganizationApi;
} // namespace api

class OwnerCandidateListModel;

namespace danger_zone {

enum class Flow { Leave, Delete, LeaveOrDelete };

// Member or admin (or any other role text): leave; owner (role read
// trimmed, in any case) of a one-member workspace: delete; any other owner:
// leave or delete.
Flow flowFor(const std::optional<QString> &role, std::optional<qint64> totalMember);
// The e-mail typed to confirm a deletion matches when both, trimmed, are
// equal; letter case counts.
bool emailMatches(const QString &typed, const QString &email);
// The rest of the e-mail after as many characters as were typed.
QString remainingPlaceholder(const QString &typed, const QString &email);

// The members a flow asks for at once: the owner's candidates and the count.
inline constexpr int kMembersTake = 50;
models::PageRequest membersPage();

// A step of a flow that may fail.
enum class Step { Candidates, HandOver, Leave, Delete };

} // namespace danger_zone

struct DangerZoneModel {
    // The workspace the open flow is about, and the account's address,
    // both taken when the flow starts.
    models::OrgInviteResponse target;
    QString email;
    // The owner's candidates.
    bool loadingCandidates = false;
    bool candidatesLoaded = false;
    bool candidatesFailed = false;
    QString pickedId;
    // The deletion's confirmation.
    QString typedEmail;
    // A request of the flow is under way.
    bool busy = false;
    QString errorText;

    static DangerZoneModel getDefault() { return {}; }
    bool operator==(const DangerZoneModel &) const = default;
};

#ifdef Q_MOC_RUN
class DangerZoneState : public kestrum::core::NotifierBase {
#else
class DangerZoneState : public core::Notifier<DangerZoneModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    // The open flow's workspace, for its card.
    Q_PROPERTY(QVariant targetWorkspace READ targetWorkspace NOTIFY stateChanged)
    Q_PROPERTY(QString targetName READ targetName NOTIFY stateChanged)
    // The owner's candidates.
    Q_PROPERTY(bool loadingCandidates READ loadingCandidates NOTIFY stateChanged)
    Q_PROPERTY(QString pickedId READ pickedId NOTIFY stateChanged)
    Q_PROPERTY(kestrum::OwnerCandidateListModel *candidates READ candidates CONSTANT)
    // The deletion's confirmation.
    Q_PROPERTY(QString typedEmail READ typedEmail NOTIFY stateChanged)
    Q_PROPERTY(bool emailMatches READ emailMatches NOTIFY stateChanged)
    Q_PROPERTY(QString ghostText READ ghostText NOTIFY stateChanged)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY stateChanged)
public:
    static constexpr int kMembersTake = danger_zone::kMembersTake;

    ~DangerZoneState() override;

    bool busy() const { return state().busy; }
    QString errorText() const { return state().errorText; }
    QVariant targetWorkspace() const { return QVariant::fromValue(state().target); }
    // "Workspace" when it has no name.
    QString targetName() const;
    bool loadingCandidates() const { return state().loadingCandidates; }
    QString pickedId() const { return state().pickedId; }
    OwnerCandidateListModel *candidates() const { return m_candidates; }
    QString typedEmail() const { return state().typedEmail; }
    bool emailMatches() const;
    QString ghostText() const;
    bool showsClear() const;

    // The flow for the workspace shown.
    danger_zone::Flow flow() const;

    Q_INVOKABLE void pickCandidate(const QString &memberId);
    Q_INVOKABLE void setTypedEmail(const QString &text);
    // After the notice of a leave or a delete.
    Q_INVOKABLE void goToWorkspaceChoice();

Q_SIGNALS:
    // The workspace shown changed (its role, its members).
    void workspaceChanged();
    void left();
    void deleted();

protected:
    explicit DangerZoneState(QObject *parent);
    explicit DangerZoneState(core::Container &container);

    void started() override;
    void resetState() override;
    // The text that tells a failed step (`message`: the service's own).
    virtual QString failureText(danger_zone::Step step, const QString &message) const = 0;

    models::OrgInviteResponse shownWorkspace() const;
    QString accountEmail() const;
    QString selfId() const;
    // A flow starts with the workspace shown; false when it cannot (no
    // workspace or no account address), and nothing changes.
    bool startFlow();
    // The owner's candidates of the flow's workspace, the first picked;
    // `dropCandidates` stops waiting for them.
    void loadCandidates();
    void dropCandidates();
    // The requests of the flow's workspace; each does nothing while one is
    // on its way.
    void leave();
    void handOverAndLeave(const QString &ownerId);
    void deleteWorkspace();
    // The members of the flow's workspace, as one page, for `loaded` (in
    // `lane`: only the newest request's answer); `failed` hears a failure.
    void loadMembers(core::Lane &lane, std::function<void(models::ListMembersResponse)> loaded,
                     core::FailureHandler failed);

private:
    QCoro::Task<models::ListMembersResponse> listMembers();
    void showFailure(danger_zone::Step step, const QString &message);
    QCoro::Task<void> leaveTask(models::OrgInviteResponse workspace, QString email);
    QCoro::Task<void> handOverTask(models::OrgInviteResponse workspace, QString email, QString ownerId);
    QCoro::Task<void> deleteTask(models::OrgInviteResponse workspace);

    OwnerCandidateListModel *m_candidates = nullptr;
    std::unique_ptr<api::MembersApi> m_membersApi;
    std::unique_ptr<api::OrganizationApi> m_organizationApi;
    core::Lane m_members;
    core::Lane m_flow;
};

} // namespace kestrum

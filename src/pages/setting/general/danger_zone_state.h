#pragma once

// The danger zone that closes the general settings page: the one
// irreversible action that fits the person's role in the workspace shown
// (leave it, delete it, or, as the owner of a shared workspace, either,
// after handing it over), with its dialogs and requests. Every successful
// leave or delete ends at the workspace choice.
//
// An owner never leaves without a successor: the hand-over is sent first
// and a failed hand-over stops the leave. Only joined members other than
// the person and other than an owner are offered, and "Confirm" waits until
// they are loaded. The members of the workspace are asked for with its own
// identifier on that request only. A failure at any step leaves the
// workspace as it was and is told (errorText and a toast).

#include "core/notifier.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/member_response/members_response.h"
#include "models/remote/page_request.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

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
QString actionLabel(Flow flow);
// The e-mail typed to confirm a deletion matches when both, trimmed, are
// equal; letter case counts.
bool emailMatches(const QString &typed, const QString &email);
// The rest of the e-mail after as many characters as were typed.
QString remainingPlaceholder(const QString &typed, const QString &email);

// The members a flow asks for at once: the owner's candidates and the count.
inline constexpr int kMembersTake = 50;
models::PageRequest membersPage();
// The workspace the general settings show (none without a container).
models::OrgInviteResponse shownWorkspace(core::Container *container);
// The signed-in person's id (empty without one).
QString selfId(core::Container *container);
// Shows in `candidates` the members of `members` who may take the
// workspace over from `self`, the first of them picked; returns its id
// (empty when none may).
QString showCandidates(OwnerCandidateListModel &candidates, const QList<models::MembersResponse> &members,
                       const QString &self);

} // namespace danger_zone

struct DangerZoneModel {
    enum class Notice { None, Left, Deleted };

    // The workspace the open flow is about (taken when the button is pressed).
    models::OrgInviteResponse target;
    QString email;
    bool leaveQuestionOpen = false;
    bool deleteOrLeaveOpen = false;
    bool deleteConfirmOpen = false;
    Notice notice = Notice::None;

    // The delete-or-leave dialog.
    bool changeOwnerStep = false;
    QString action = QStringLiteral("delete");
    std::optional<qint64> memberCount; // from the members list once it came
    bool loadingCandidates = false;
    bool candidatesLoaded = false;
    QString pendingId;
    std::optional<models::MembersResponse> confirmedOwner;

    // The delete confirmation.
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
    QML_ELEMENT
    // The section.
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY workspaceChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    // The workspace of the open flow, for its card.
    Q_PROPERTY(QVariant targetWorkspace READ targetWorkspace NOTIFY stateChanged)
    Q_PROPERTY(QString targetName READ targetName NOTIFY stateChanged)
    // The leave question.
    Q_PROPERTY(bool leaveQuestionOpen READ leaveQuestionOpen NOTIFY stateChanged)
    Q_PROPERTY(QString leaveQuestionTitle READ leaveQuestionTitle NOTIFY stateChanged)
    // The delete-or-leave dialog.
    Q_PROPERTY(bool deleteOrLeaveOpen READ deleteOrLeaveOpen NOTIFY stateChanged)
    Q_PROPERTY(bool changeOwnerStep READ changeOwnerStep NOTIFY stateChanged)
    Q_PROPERTY(QString deleteOrLeaveText READ deleteOrLeaveText NOTIFY stateChanged)
    Q_PROPERTY(QString memberCountText READ memberCountText NOTIFY stateChanged)
    Q_PROPERTY(QString ownerLine READ ownerLine NOTIFY stateChanged)
    Q_PROPERTY(QString action READ action NOTIFY stateChanged)
    Q_PROPERTY(QString menuLabel READ menuLabel NOTIFY stateChanged)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY stateChanged)
    Q_PROPERTY(bool canChangeOwner READ canChangeOwner NOTIFY stateChanged)
    Q_PROPERTY(QString mainButtonLabel READ mainButtonLabel NOTIFY stateChanged)
    Q_PROPERTY(bool mainButtonDanger READ mainButtonDanger NOTIFY stateChanged)
    Q_PROPERTY(bool loadingCandidates READ loadingCandidates NOTIFY stateChanged)
    Q_PROPERTY(bool noCandidates READ noCandidates NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirmOwner READ canConfirmOwner NOTIFY stateChanged)
    Q_PROPERTY(kestrum::OwnerCandidateListModel *candidates READ candidates CONSTANT)
    // The delete confirmation.
    Q_PROPERTY(bool deleteConfirmOpen READ deleteConfirmOpen NOTIFY stateChanged)
    Q_PROPERTY(QString deleteCardMembers READ deleteCardMembers NOTIFY stateChanged)
    Q_PROPERTY(QString typedEmail READ typedEmail NOTIFY stateChanged)
    Q_PROPERTY(bool emailMatches READ emailMatches NOTIFY stateChanged)
    Q_PROPERTY(QString ghostText READ ghostText NOTIFY stateChanged)
    Q_PROPERTY(bool showClear READ showClear NOTIFY stateChanged)
    // The notice after a leave or a delete.
    Q_PROPERTY(bool noticeOpen READ noticeOpen NOTIFY stateChanged)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY stateChanged)
    Q_PROPERTY(QString noticeMessage READ noticeMessage NOTIFY stateChanged)
    Q_PROPERTY(bool noticeNearBlack READ noticeNearBlack NOTIFY stateChanged)
public:
    static constexpr int kMembersTake = danger_zone::kMembersTake;

    explicit DangerZoneState(QObject *parent = nullptr);
    explicit DangerZoneState(core::Container &container);
    ~DangerZoneState() override;

    QString actionLabel() const;
    bool busy() const { return state().busy; }
    QString errorText() const { return state().errorText; }
    QVariant targetWorkspace() const { return QVariant::fromValue(state().target); }
    QString targetName() const;
    bool leaveQuestionOpen() const { return state().leaveQuestionOpen; }
    QString leaveQuestionTitle() const;
    bool deleteOrLeaveOpen() const { return state().deleteOrLeaveOpen; }
    bool changeOwnerStep() const { return state().changeOwnerStep; }
    QString deleteOrLeaveText() const;
    QString memberCountText() const;
    QString ownerLine() const;
    QString action() const { return state().action; }
    QString menuLabel() const;
    bool canLeave() const { return memberCount() > 1; }
    bool canChangeOwner() const { return canLeave() && state().confirmedOwner.has_value(); }
    QString mainButtonLabel() const;
    bool mainButtonDanger() const;
    bool loadingCandidates() const { return state().loadingCandidates; }
    bool noCandidates() const;
    bool canConfirmOwner() const;
    OwnerCandidateListModel *candidates() const { return m_candidates; }
    bool deleteConfirmOpen() const { return state().deleteConfirmOpen; }
    QString deleteCardMembers() const;
    QString typedEmail() const { return state().typedEmail; }
    bool emailMatches() const;
    QString ghostText() const;
    bool showClear() const;
    bool noticeOpen() const { return state().notice != DangerZoneModel::Notice::None; }
    QString noticeTitle() const;
    QString noticeMessage() const;
    bool noticeNearBlack() const { return state().notice == DangerZoneModel::Notice::Deleted; }

    // The section's button: the flow of the person's role.
    Q_INVOKABLE void act();
    // The leave question's answer (false also for a click outside it).
    Q_INVOKABLE void answerLeaveQuestion(bool leave);
    // The delete-or-leave dialog.
    Q_INVOKABLE void closeDeleteOrLeave();
    // "delete", "leave" or "changeOwner".
    Q_INVOKABLE void chooseAction(const QString &value);
    Q_INVOKABLE void next();
    Q_INVOKABLE void backToMain();
    Q_INVOKABLE void pickCandidate(const QString &memberId);
    Q_INVOKABLE void confirmOwner();
    // The delete confirmation.
    Q_INVOKABLE void setTypedEmail(const QString &text);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void closeDeleteConfirm();
    // The notice's button: on to the workspace choice.
    Q_INVOKABLE void closeNotice();

Q_SIGNALS:
    void workspaceChanged();

protected:
    void started() override;
    void resetState() override;

private:
    models::OrgInviteResponse shownWorkspace() const;
    QString selfId() const;
    qint64 memberCount() const;
    void loadMemberCount();
    void loadCandidates();
    void showFailure(const QString &what, const QString &message);
    QCoro::Task<void> leave(models::OrgInviteResponse workspace, QString email);
    QCoro::Task<void> handOverAndLeave(models::OrgInviteResponse workspace, QString email, QString ownerId);
    QCoro::Task<void> deleteWorkspace(models::OrgInviteResponse workspace);

    OwnerCandidateListModel *m_candidates = nullptr;
    std::unique_ptr<api::MembersApi> m_membersApi;
    std::unique_ptr<api::OrganizationApi> m_organizationApi;
    core::Lane m_count;
    core::Lane m_members;
    core::Lane m_flow;
};

} // namespace kestrum

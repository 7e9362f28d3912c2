#pragma once

// Deleting one's account from the "My account" page, step by step:
// the review of the workspaces the person owns (each deleted with the
// account, or left to a new owner chosen in the change-owner step), then
// the final step where the account e-mail is typed, whose confirmation
// sends the hand-overs and withdraws the account.
//
// The flow stops at any failure and says so: owned workspaces that could
// not be loaded never read as "owns nothing", "Next" waits while a
// workspace is to be left without a new owner, and a hand-over that failed
// withdraws nothing. The chosen owners and hand-overs live in
// ProfileProvider; a successful withdrawal signs the person out there.

#include "core/notifier.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/member_response/members_response.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("pages/setting/general/owner_candidate_list_model.h")

namespace kestrum {

class OwnerCandidateListModel;
class WorkspaceActionListModel;

struct DeleteAccountUIModel {
    enum class Step { None, Loading, Review, Final, Deleting };

    Step step = Step::None;

    // The change-owner step, over the review.
    bool changeOwnerOpen = false;
    models::OrgInviteResponse changeOwnerWorkspace;
    bool loadingMembers = false;
    bool membersLoaded = false;
    bool membersFailed = false;
    std::optional<models::MembersResponse> selectedMember;

    // The final step.
    QString email;
    QString typedEmail;
    bool countsLoading = false;
    bool countsFailed = false;

    QString errorText;

    static DeleteAccountUIModel getDefault() { return {}; }
    bool operator==(const DeleteAccountUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class DeleteAccountProvider : public kestrum::core::NotifierBase {
#else
class DeleteAccountProvider : public core::Notifier<DeleteAccountUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    // The review.
    Q_PROPERTY(bool reviewOpen READ reviewOpen NOTIFY stateChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY stateChanged)
    Q_PROPERTY(kestrum::WorkspaceActionListModel *reviewRows READ reviewRows CONSTANT)
    // The change-owner step.
    Q_PROPERTY(bool changeOwnerOpen READ changeOwnerOpen NOTIFY stateChanged)
    Q_PROPERTY(QString changeOwnerText READ changeOwnerText NOTIFY stateChanged)
    // The same in the interface language, for the handheld sheet.
    Q_PROPERTY(QString localChangeOwnerText READ localChangeOwnerText NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMembers READ loadingMembers NOTIFY stateChanged)
    Q_PROPERTY(bool noCandidates READ noCandidates NOTIFY stateChanged)
    Q_PROPERTY(bool membersFailed READ membersFailed NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirmOwner READ canConfirmOwner NOTIFY stateChanged)
    Q_PROPERTY(kestrum::OwnerCandidateListModel *candidates READ candidates CONSTANT)
    // The final step.
    Q_PROPERTY(bool finalOpen READ finalOpen NOTIFY stateChanged)
    Q_PROPERTY(kestrum::WorkspaceActionListModel *finalRows READ finalRows CONSTANT)
    Q_PROPERTY(bool countsLoading READ countsLoading NOTIFY stateChanged)
    Q_PROPERTY(bool countsFailed READ countsFailed NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(QString typedEmail READ typedEmail NOTIFY stateChanged)
    Q_PROPERTY(bool emailMatches READ emailMatches NOTIFY stateChanged)
public:
    explicit DeleteAccountProvider(QObject *parent = nullptr);
    explicit DeleteAccountProvider(core::Container &container);
    ~DeleteAccountProvider() override;

    bool busy() const;
    QString errorText() const { return state().errorText; }
    bool reviewOpen() const { return state().step == DeleteAccountUIModel::Step::Review; }
    bool canGoNext() const;
    WorkspaceActionListModel *reviewRows() const { return m_reviewRows; }
    bool changeOwnerOpen() const { return state().changeOwnerOpen; }
    QString changeOwnerText() const;
    QString localChangeOwnerText() const;
    bool loadingMembers() const { return state().loadingMembers; }
    bool noCandidates() const;
    bool membersFailed() const { return state().membersFailed; }
    bool canConfirmOwner() const { return state().changeOwnerOpen && state().selectedMember.has_value(); }
    OwnerCandidateListModel *candidates() const { return m_candidates; }
    bool finalOpen() const { return state().step == DeleteAccountUIModel::Step::Final; }
    WorkspaceActionListModel *finalRows() const { return m_finalRows; }
    bool countsLoading() const { return state().countsLoading; }
    bool countsFailed() const { return state().countsFailed; }
    QString email() const { return state().email; }
    QString typedEmail() const { return state().typedEmail; }
    bool emailMatches() const;

    // "Delete account": loads the owned workspaces, then the review or,
    // when no workspace has anyone else in it, the final step.
    Q_INVOKABLE void start();
    // The label of an action value, in the interface language.
    Q_INVOKABLE QString actionLabel(const QString &value) const;
    // A row's menu: "delete", "leave" or "changeOwner".
    Q_INVOKABLE void chooseAction(const QString &workspaceId, const QString &value);
    Q_INVOKABLE void next();
    Q_INVOKABLE void cancelReview();
    Q_INVOKABLE void pickCandidate(const QString &memberId);
    Q_INVOKABLE void confirmOwner();
    Q_INVOKABLE void cancelChangeOwner();
    Q_INVOKABLE void setTypedEmail(const QString &text);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelFinal();

protected:
    void started() override;
    void resetState() override;

private:
    QCoro::Task<void> begin();
    QCoro::Task<void> openFinal();
    QCoro::Task<void> deleteAll();
    void openChangeOwner(const models::OrgInviteResponse &workspace);
    void stop(const QString &text);
    void refreshOwners();
    QString selfId() const;

    WorkspaceActionListModel *m_reviewRows = nullptr;
    WorkspaceActionListModel *m_finalRows = nullptr;
    OwnerCandidateListModel *m_candidates = nullptr;
    core::Lane m_flow;
    core::Lane m_members;
};

} // namespace kestrum

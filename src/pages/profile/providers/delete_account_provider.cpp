/*
 * Drives account deletion as a small state machine kept in DeleteAccountUIModel: None, Loading,
 * then Review or straight to Final, then Deleting. The public methods check the current step
 * before they start a coroutine or change the state, so a call that comes at the wrong step does
 * nothing. The rows and candidates live in three list models beside the state, so resets and
 * change signals have to cover them separately. Requests, chosen owners and pending hand-overs go
 * through ProfileProvider, whose state changes flow back into the review rows. The main flow
 * awaits on the lane m_flow and the member list loads on m_members, so the change-owner step can
 * be dropped without touching the main flow.
 */
#include "pages/profile/providers/delete_account_provider.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/profile/common/workspace_action_list_model.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/setting/general/danger_zone_state.h"
#include "pages/setting/general/owner_candidate_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcDeleteAccount, "kestrum.setting.account")

namespace kestrum {

using Step = DeleteAccountUIModel::Step;

// The list models are created with this object as their QObject parent, which deletes them; the
// raw pointers stay the same for its whole life, as the CONSTANT properties require.
DeleteAccountProvider::DeleteAccountProvider(QObject *parent)
    : core::Notifier<DeleteAccountUIModel>(core::Scope::User, DeleteAccountUIModel::getDefault(), parent)
    , m_reviewRows(new WorkspaceActionListModel(this))
    , m_finalRows(new WorkspaceActionListModel(this))
    , m_candidates(new OwnerCandidateListModel(this))
{
}

DeleteAccountProvider::DeleteAccountProvider(core::Container &container)
    : core::Notifier<DeleteAccountUIModel>(container, core::Scope::User)
    , m_reviewRows(new WorkspaceActionListModel(this))
    , m_finalRows(new WorkspaceActionListModel(this))
    , m_candidates(new OwnerCandidateListModel(this))
{
    // Inside a constructor this call resolves to this class's own started(), so the link to
    // ProfileProvider is made here.
    started();
}

DeleteAccountProvider::~DeleteAccountProvider() = default;

void DeleteAccountProvider::started()
{
    if (!container())
        return;
    // Passing this as the context lets Qt drop the connection when this object is destroyed.
    connect(&container()->get<ProfileProvider>(), &core::NotifierBase::stateChanged, this,
            &DeleteAccountProvider::refreshOwners);
}

// The list models are not part of DeleteAccountUIModel, so the base reset does not empty them;
// without these lines the previous person's workspaces and members would stay listed.
void DeleteAccountProvider::resetState()
{
    core::Notifier<DeleteAccountUIModel>::resetState();
    m_reviewRows->setRows({});
    m_finalRows->setRows({});
    m_candidates->setCandidates({}, QString());
}

void DeleteAccountProvider::refreshOwners()
{
    // With no review rows there is nothing to update, which is the case before a review and after
    // a reset.
    if (!container() || m_reviewRows->count() == 0)
        return;
    m_reviewRows->setOwners(container()->get<ProfileProvider>().state().newOwnerByWorkspaceId);
    // "Next" follows the rows.
    Q_EMIT stateChanged();
}

// Empty when there is no container, no signed-in user or no id; openChangeOwner passes it to the
// filter that picks the eligible members.
QString DeleteAccountProvider::selfId() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

bool DeleteAccountProvider::busy() const
{
    return state().step == Step::Loading || state().step == Step::Deleting;
}

bool DeleteAccountProvider::canGoNext() const
{
    // Depends on the rows as well as on the state, so whoever changes a row's action must emit
    // stateChanged itself for QML to read this again.
    return reviewOpen() && !m_reviewRows->hasLeaveWithoutOwner();
}

QString DeleteAccountProvider::changeOwnerText() const
{
    const QString name = state().changeOwnerWorkspace.name.value_or(QString());
    // A workspace without a name reads as Select a new owner for "Workspace".
    return QStringLiteral("Select a new owner for \"%1\".").arg(name.isEmpty() ? QStringLiteral("Workspace") : name);
}

QString DeleteAccountProvider::localChangeOwnerText() const
{
    const QString name = state().changeOwnerWorkspace.name.value_or(QString());
    return S::current().profile_bottom_sheet_change_owner_desc(name.isEmpty() ? S::current().profile_default_workspace() : name);
}

bool DeleteAccountProvider::noCandidates() const
{
    const DeleteAccountUIModel &s = state();
    // A failed load also sets membersLoaded, so membersFailed has to be ruled out here, or a
    // failure would read as a workspace with no other members.
    return s.membersLoaded && !s.loadingMembers && !s.membersFailed && m_candidates->count() == 0;
}

bool DeleteAccountProvider::emailMatches() const
{
    return danger_zone::emailMatches(state().typedEmail, state().email);
}

// The common end for failures: the text goes to the log, the state and a toast. The step returns
// to None, which is what lets start() run again; errorText stays until the next begin() or
// openFinal() clears it.
void DeleteAccountProvider::stop(const QString &text)
{
    qCWarning(lcDeleteAccount) << text;
    update([&text](DeleteAccountUIModel &next) {
        next.step = Step::None;
        next.changeOwnerOpen = false;
        next.errorText = text;
    });
    if (container())
        container()->get<ToastHelper>().showError(text);
}

void DeleteAccountProvider::start()
{
    // Any step but None means a flow is already under way, so a second press is ignored. Later
    // steps are reached only through here, which is why the coroutines use container() without
    // checking it again.
    if (!container() || state().step != Step::None)
        return;
    run(begin(), [] {});
}

QCoro::Task<void> DeleteAccountProvider::begin()
{
    ProfileProvider &profile = container()->get<ProfileProvider>();
    // Owners and hand-overs chosen in an earlier, abandoned run are dropped first, or they would
    // be sent along with this one.
    profile.clearDeleteAccountData();
    m_reviewRows->setRows({});
    update([](DeleteAccountUIModel &next) {
        next = DeleteAccountUIModel::getDefault();
        next.step = Step::Loading;
    });
    // The result has two layers. An empty outer value means the guarded wait gave no result, and
    // the coroutine ends without touching the state; an empty inner value means the fetch failed,
    // and that is reported.
    const auto owned = co_await guarded(m_flow, profile.fetchOwnedWorkspaces());
    if (!owned)
        co_return;
    if (!*owned) {
        stop(S::current().error_owned_workspaces_failed());
        co_return;
    }
    const QList<models::OrgInviteResponse> &workspaces = **owned;
    // Member counts 1 and 1 skip the review, 1 and 3 open it. A missing count reads as 0 and also
    // opens the review. For an empty list all_of is true, so a person who owns nothing goes
    // straight to the final step.
    const bool nobodyElse = std::all_of(workspaces.cbegin(), workspaces.cend(), [](const models::OrgInviteResponse &w) {
        return w.totalMember.value_or(0) == 1;
    });
    if (nobodyElse) {
        co_await openFinal();
        co_return;
    }
    // The rows are filled before the step changes, so canGoNext already sees them when the review
    // opens.
    m_reviewRows->setWorkspaces(workspaces, profile.state().newOwnerByWorkspaceId);
    update([](DeleteAccountUIModel &next) { next.step = Step::Review; });
}

QString DeleteAccountProvider::actionLabel(const QString &value) const
{
    return workspace_action::label(workspace_action::fromValue(value));
}

void DeleteAccountProvider::chooseAction(const QString &workspaceId, const QString &value)
{
    if (!reviewOpen() || !container())
        return;
    // The row is a copy, so its workspace can still be used below after setAction has changed the
    // model.
    const std::optional<WorkspaceActionRow> row = m_reviewRows->find(workspaceId);
    if (!row)
        return;
    ProfileProvider &profile = container()->get<ProfileProvider>();
    switch (workspace_action::fromValue(value)) {
    case WorkspaceAction::ChangeOwner:
        // Another member instead of the one chosen; the row stays on "Leave".
        if (row->canChangeOwner())
            openChangeOwner(row->workspace);
        break;
    case WorkspaceAction::Leave:
        // A row that already has a new owner is changed through "changeOwner" instead, so choosing
        // "Leave" again does not reopen the step.
        if (!row->canLeave() || row->newOwner)
            break;
        // The row turns to "Leave" before an owner is picked. If the step is then cancelled, the
        // row keeps that action and hasLeaveWithoutOwner() holds "Next" back until an owner is
        // confirmed or "Delete" is chosen.
        m_reviewRows->setAction(workspaceId, WorkspaceAction::Leave);
        Q_EMIT stateChanged();
        openChangeOwner(row->workspace);
        break;
    case WorkspaceAction::Delete:
        m_reviewRows->setAction(workspaceId, WorkspaceAction::Delete);
        // Both records go together: a hand-over left pending would still be sent for a workspace
        // that is now to be deleted.
        profile.removeNewOwner(workspaceId);
        profile.removePendingOwnerChange(workspaceId);
        Q_EMIT stateChanged();
        break;
    }
}

void DeleteAccountProvider::openChangeOwner(const models::OrgInviteResponse &workspace)
{
    ProfileProvider &profile = container()->get<ProfileProvider>();
    const QString id = workspace.id.value_or(QString());
    const std::optional<models::MembersResponse> chosen = profile.getNewOwner(id);
    // Emptied first, so the members of the workspace opened before are not offered for this one.
    m_candidates->setCandidates({}, QString());
    update([&](DeleteAccountUIModel &next) {
        next.changeOwnerOpen = true;
        next.changeOwnerWorkspace = workspace;
        // An owner confirmed earlier is selected again, so canConfirmOwner is true even before the
        // members arrive.
        next.selectedMember = chosen;
        next.loadingMembers = true;
        next.membersLoaded = false;
        next.membersFailed = false;
    });
    run(m_members, profile.fetchMembersForWorkspace(id),
        [this](const std::optional<QList<models::MembersResponse>> &members) {
            if (!members) {
                update([](DeleteAccountUIModel &next) {
                    next.loadingMembers = false;
                    next.membersLoaded = true;
                    next.membersFailed = true;
                });
                return;
            }
            const QString picked = state().selectedMember ? state().selectedMember->id.value_or(QString()) : QString();
            // The candidates are set before membersLoaded turns true; the other way round,
            // noCandidates would briefly be true for a workspace that has some.
            m_candidates->setCandidates(OwnerCandidateListModel::eligible(*members, selfId()), picked);
            update([](DeleteAccountUIModel &next) {
                next.loadingMembers = false;
                next.membersLoaded = true;
            });
        });
}

void DeleteAccountProvider::pickCandidate(const QString &memberId)
{
    const auto member = m_candidates->find(memberId);
    // Only a member in the current candidate list can be picked; an unknown id changes nothing.
    if (!state().changeOwnerOpen || !member)
        return;
    m_candidates->setPicked(memberId);
    update([&member](DeleteAccountUIModel &next) { next.selectedMember = member; });
}

void DeleteAccountProvider::confirmOwner()
{
    if (!canConfirmOwner() || !container())
        return;
    // Copied before the updates below, which replace parts of the state these values come from.
    const models::MembersResponse member = *state().selectedMember;
    const QString id = state().changeOwnerWorkspace.id.value_or(QString());
    m_members.take();
    update([](DeleteAccountUIModel &next) {
        next.changeOwnerOpen = false;
        next.loadingMembers = false;
    });
    ProfileProvider &profile = container()->get<ProfileProvider>();
    profile.setNewOwner(id, member);
    // Removing before adding keeps one hand-over for each workspace: confirming A and later B
    // leaves only the change to B.
    profile.removePendingOwnerChange(id);
    profile.addPendingOwnerChange(api::OwnerChange{id, member.id.value_or(QString())});
}

void DeleteAccountProvider::cancelChangeOwner()
{
    m_members.take();
    update([](DeleteAccountUIModel &next) {
        next.changeOwnerOpen = false;
        next.loadingMembers = false;
    });
}

void DeleteAccountProvider::next()
{
    // The change-owner step lies over the review while the step is still Review, so it has to be
    // checked on its own.
    if (!canGoNext() || state().changeOwnerOpen)
        return;
    run(openFinal(), [] {});
}

void DeleteAccountProvider::cancelReview()
{
    if (!reviewOpen())
        return;
    m_members.take();
    update([](DeleteAccountUIModel &next) {
        next.step = Step::None;
        next.changeOwnerOpen = false;
    });
}

QCoro::Task<void> DeleteAccountProvider::openFinal()
{
    ProfileProvider &profile = container()->get<ProfileProvider>();
    update([](DeleteAccountUIModel &next) {
        next.step = Step::Loading;
        next.errorText.clear();
    });
    // Again: what is listed at the end is what is deleted.
    const auto owned = co_await guarded(m_flow, profile.fetchOwnedWorkspaces());
    if (!owned)
        co_return;
    if (!*owned) {
        stop(S::current().error_owned_workspaces_failed());
        co_return;
    }
    const QList<models::OrgInviteResponse> workspaces = **owned;
    // The rows come from the fresh list joined with the owners chosen in the review.
    m_finalRows->setWorkspaces(workspaces, profile.state().newOwnerByWorkspaceId);
    const QString email = container()->get<CacheAuth>().getEmail();
    update([&email](DeleteAccountUIModel &next) {
        next.step = Step::Final;
        next.email = email;
        next.typedEmail.clear();
        next.countsLoading = true;
        next.countsFailed = false;
    });
    // One after another.
    for (const models::OrgInviteResponse &workspace : workspaces) {
        // The numbers are not kept here: ProfileProvider remembers each one by workspace id. The
        // first failure ends the loop and sets countsFailed, while the final step stays open.
        const auto count = co_await guarded(m_flow, profile.countMembersForOrg(workspace.id.value_or(QString())));
        if (!count)
            co_return;
        if (!*count) {
            update([](DeleteAccountUIModel &next) {
                next.countsLoading = false;
                next.countsFailed = true;
            });
            co_return;
        }
    }
    update([](DeleteAccountUIModel &next) { next.countsLoading = false; });
}

void DeleteAccountProvider::setTypedEmail(const QString &text)
{
    update([&text](DeleteAccountUIModel &next) { next.typedEmail = text; });
}

void DeleteAccountProvider::confirmDelete()
{
    // Checked again here, so the deletion does not depend on the page having disabled its button.
    if (!finalOpen() || !emailMatches())
        return;
    run(deleteAll(), [] {});
}

void DeleteAccountProvider::cancelFinal()
{
    if (!finalOpen())
        return;
    // The count loop of openFinal waits on this same lane, so it is taken before the step goes
    // back to None.
    m_flow.take();
    update([](DeleteAccountUIModel &next) {
        next.step = Step::None;
        next.typedEmail.clear();
        next.countsLoading = false;
    });
}

QCoro::Task<void> DeleteAccountProvider::deleteAll()
{
    ProfileProvider &profile = container()->get<ProfileProvider>();
    update([](DeleteAccountUIModel &next) {
        // Leaving Final closes finalOpen, so a second confirmation or a cancel has no effect once
        // the deletion has begun.
        next.step = Step::Deleting;
        next.typedEmail.clear();
        next.countsLoading = false;
    });
    const QList<api::OwnerChange> changes = profile.state().pendingOwnerChanges;
    if (!changes.isEmpty()) {
        const auto handed = co_await guarded(m_flow, profile.changeOwnerMulti(changes));
        if (!handed)
            co_return;
        // Without the hand-overs the workspaces would go with the account.
        if (!*handed) {
            stop(S::current().error_owners_hand_over_failed());
            co_return;
        }
    }
    // A withdrawal signs the person out, which resets this state too.
    const auto withdrawn = co_await guarded(core::acrossResets, profile.deleteAccount());
    if (!withdrawn)
        co_return;
    // Only a failure is handled here, since the sign-out inside ProfileProvider::deleteAccount
    // ends the successful case.
    if (!*withdrawn)
        stop(S::current().profile_error_delete_account());
}

} // namespace kestrum

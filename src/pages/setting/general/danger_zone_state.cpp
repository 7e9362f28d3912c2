/*
 * Runs the ways out of a workspace: leaving it, handing it over before leaving, and deleting it.
 * startFlow() copies the shown workspace and the account's address into the state, and the later
 * steps work on that copy, so a change of the shown workspace does not redirect a flow. The public
 * actions check their conditions and start a coroutine, which sets busy, awaits the request and
 * ends with left(), deleted() or showFailure(). The candidate list is a model beside the state, so
 * the two have to be kept in step.
 */
#include "pages/setting/general/danger_zone_state.h"

#include "app/routes/app_route.h"
#include "app/state/organization_provider.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/setting/general/owner_candidate_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"
#include "widgets/commons/toast_helper.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcDangerZone, "kestrum.setting.danger")

namespace kestrum {

namespace danger_zone {

Flow flowFor(const std::optional<QString> &role, std::optional<qint64> totalMember)
{
    // A missing role counts as not owner; outer spaces and letter case are ignored, so " Owner "
    // is one.
    const bool owner = role && role->trimmed().compare(QLatin1String("owner"), Qt::CaseInsensitive) == 0;
    if (!owner)
        return Flow::Leave;
    // An owner with a count of 1 is alone and may only delete; a count of 5, or none (taken as 0),
    // gives LeaveOrDelete.
    return totalMember.value_or(0) == 1 ? Flow::Delete : Flow::LeaveOrDelete;
}

// Spaces around either text are ignored, but letter case counts, so a capital typed for a small
// letter does not match.
bool emailMatches(const QString &typed, const QString &email)
{
    // Without an address nothing may confirm a deletion.
    return !email.trimmed().isEmpty() && typed.trimmed() == email.trimmed();
}

QString remainingPlaceholder(const QString &typed, const QString &email)
{
    // Only lengths are compared: for an address of 10 characters with 4 typed, the last 6 are
    // returned, whichever 4 were typed. From 10 typed characters on the result is empty.
    return typed.size() < email.size() ? email.mid(typed.size()) : QString();
}

models::PageRequest membersPage()
{
    models::PageRequest page;
    page.page = 1;
    page.take = kMembersTake;
    return page;
}

} // namespace danger_zone

DangerZoneState::DangerZoneState(QObject *parent)
    : core::Notifier<DangerZoneModel>(core::Scope::Workspace, DangerZoneModel::getDefault(), parent)
    , m_candidates(new OwnerCandidateListModel(this))
{
}

// started() is not called here, so the APIs stay null until it is.
DangerZoneState::DangerZoneState(core::Container &container)
    : core::Notifier<DangerZoneModel>(container, core::Scope::Workspace)
    , m_candidates(new OwnerCandidateListModel(this))
{
}

DangerZoneState::~DangerZoneState() = default;

void DangerZoneState::started()
{
    core::Container *c = container();
    if (!c)
        return;
    m_membersApi = std::make_unique<api::MembersApi>(*c);
    m_organizationApi = std::make_unique<api::OrganizationApi>(*c);
    // Each change of the settings state is passed on as workspaceChanged; the emit after it covers
    // the workspace that was there before the connection.
    connect(&c->get<GeneralSettingProvider>(), &core::NotifierBase::stateChanged, this, &DangerZoneState::workspaceChanged);
    Q_EMIT workspaceChanged();
}

void DangerZoneState::resetState()
{
    core::Notifier<DangerZoneModel>::resetState();
    // The candidates live outside the state, so they need their own clearing.
    m_candidates->setCandidates({}, QString());
}

models::OrgInviteResponse DangerZoneState::shownWorkspace() const
{
    return container() ? container()->get<GeneralSettingProvider>().state().workspace : models::OrgInviteResponse();
}

QString DangerZoneState::accountEmail() const
{
    return container() ? container()->get<CacheAuth>().getEmail() : QString();
}

QString DangerZoneState::selfId() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

danger_zone::Flow DangerZoneState::flow() const
{
    const models::OrgInviteResponse workspace = shownWorkspace();
    return danger_zone::flowFor(workspace.userRole, workspace.totalMember);
}

QString DangerZoneState::targetName() const
{
    const QString name = state().target.name.value_or(QString());
    return name.isEmpty() ? QStringLiteral("Workspace") : name;
}

bool DangerZoneState::emailMatches() const
{
    return danger_zone::emailMatches(state().typedEmail, state().email);
}

QString DangerZoneState::ghostText() const
{
    return emailMatches() ? QString() : danger_zone::remainingPlaceholder(state().typedEmail, state().email);
}

bool DangerZoneState::showsClear() const
{
    return !state().typedEmail.isEmpty() && !emailMatches();
}

bool DangerZoneState::startFlow()
{
    // A flow may not restart during a request: the setState() below replaces the whole state, busy
    // included.
    if (!container() || state().busy)
        return false;
    const models::OrgInviteResponse workspace = shownWorkspace();
    const QString email = accountEmail();
    if (workspace.id.value_or(QString()).isEmpty() || email.trimmed().isEmpty())
        return false;
    m_members.take();
    m_candidates->setCandidates({}, QString());
    DangerZoneModel next = DangerZoneModel::getDefault();
    next.target = workspace;
    next.email = email;
    setState(std::move(next));
    return true;
}

QCoro::Task<models::ListMembersResponse> DangerZoneState::listMembers()
{
    const QString id = state().target.id.value_or(QString());
    const models::PageRequest page = danger_zone::membersPage();
    return m_membersApi->listMembersOf(id, page);
}

void DangerZoneState::loadMembers(core::Lane &lane, std::function<void(models::ListMembersResponse)> loaded,
                                  core::FailureHandler failed)
{
    run(lane, listMembers(), std::move(loaded), std::move(failed));
}

void DangerZoneState::loadCandidates()
{
    if (state().target.id.value_or(QString()).isEmpty() || !m_membersApi)
        return;
    // The list is emptied before the state changes, because getters announced by stateChanged,
    // such as showsPicker() in the section, read the list's count.
    m_candidates->setCandidates({}, QString());
    update([](DangerZoneModel &next) {
        next.loadingCandidates = true;
        next.candidatesLoaded = false;
        next.candidatesFailed = false;
        next.pickedId.clear();
        next.errorText.clear();
    });
    run(m_members, listMembers(),
        [this](const models::ListMembersResponse &answer) {
            const QList<models::MembersResponse> eligible = OwnerCandidateListModel::eligible(answer.data, selfId());
            // The first eligible member is picked in advance. With none, the id stays empty and
            // candidatesLoaded is still set, which separates an empty answer from a failed one.
            const QString first = eligible.isEmpty() ? QString() : eligible.constFirst().id.value_or(QString());
            m_candidates->setCandidates(eligible, first);
            update([&](DangerZoneModel &next) {
                next.pickedId = first;
                next.loadingCandidates = false;
                next.candidatesLoaded = true;
            });
        },
        [this](const QString &message) {
            update([](DangerZoneModel &next) {
                next.loadingCandidates = false;
                next.candidatesFailed = true;
            });
            showFailure(danger_zone::Step::Candidates, message);
        });
}

void DangerZoneState::dropCandidates()
{
    m_members.take();
    update([](DangerZoneModel &next) { next.loadingCandidates = false; });
}

void DangerZoneState::pickCandidate(const QString &memberId)
{
    // An id outside the list is ignored, so a pick cannot name someone who is not a candidate.
    if (!m_candidates->find(memberId))
        return;
    m_candidates->setPicked(memberId);
    update([&](DangerZoneModel &next) { next.pickedId = memberId; });
}

void DangerZoneState::setTypedEmail(const QString &text)
{
    update([&](DangerZoneModel &next) { next.typedEmail = text; });
}

void DangerZoneState::goToWorkspaceChoice()
{
    // The tasks below do not navigate; they emit left() or deleted(), and this step is called
    // separately.
    if (container())
        container()->get<AppRoute>().navigateWithFade(AppRoute::kJoinWorkspace, QVariantMap());
}

void DangerZoneState::leave()
{
    if (!container() || state().busy || state().target.id.value_or(QString()).isEmpty() || state().email.isEmpty())
        return;
    // The task takes its arguments by value, so it keeps its own copies while suspended. It
    // reports its outcome through left() or showFailure(), which leaves the completion handler
    // empty.
    run(leaveTask(state().target, state().email), [] {});
}

void DangerZoneState::handOverAndLeave(const QString &ownerId)
{
    if (!container() || state().busy || ownerId.isEmpty() || state().target.id.value_or(QString()).isEmpty())
        return;
    run(handOverTask(state().target, state().email, ownerId), [] {});
}

void DangerZoneState::deleteWorkspace()
{
    // The typed address is compared again here, so the deletion does not depend on a button being
    // disabled.
    if (!m_organizationApi || state().busy || !emailMatches())
        return;
    run(deleteTask(state().target), [] {});
}

void DangerZoneState::showFailure(danger_zone::Step step, const QString &message)
{
    const QString text = failureText(step, message);
    qCWarning(lcDangerZone) << text << message;
    // busy is cleared here because the tasks return early after a failure and do not clear it
    // themselves.
    update([&](DangerZoneModel &next) {
        next.busy = false;
        next.errorText = text;
    });
    if (container())
        container()->get<ToastHelper>().showError(text);
}

QCoro::Task<void> DangerZoneState::leaveTask(models::OrgInviteResponse workspace, QString email)
{
    update([](DangerZoneModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    const QString id = workspace.id.value_or(QString());
    core::FailureHandler onFailure = [this](const QString &message) { showFailure(danger_zone::Step::Leave, message); };
    QCoro::Task<void> request = container()->get<OrganizationProvider>().leaveWorkspace(email, id);
    const bool done = co_await guarded(m_flow, std::move(request), onFailure);
    if (!done)
        co_return;
    // busy is cleared first, so that a receiver of left() can start a new flow, which startFlow()
    // refuses while busy.
    update([](DangerZoneModel &next) { next.busy = false; });
    Q_EMIT left();
}

QCoro::Task<void> DangerZoneState::handOverTask(models::OrgInviteResponse workspace, QString email, QString ownerId)
{
    update([](DangerZoneModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    const QString id = workspace.id.value_or(QString());
    // Without a successor the owner stays: a failed hand-over ends the flow.
    core::FailureHandler onFailure = [this](const QString &message) { showFailure(danger_zone::Step::HandOver, message); };
    QCoro::Task<void> handOver = container()->get<OrganizationProvider>().changeOwner(id, ownerId);
    const bool handed = co_await guarded(m_flow, std::move(handOver), onFailure);
    if (!handed)
        co_return;
    // The task is awaited directly because leave() would return at once while busy is set. If it
    // fails, the ownership has already changed, and the failure is reported as the Leave step.
    co_await leaveTask(std::move(workspace), std::move(email));
}

QCoro::Task<void> DangerZoneState::deleteTask(models::OrgInviteResponse workspace)
{
    update([](DangerZoneModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    core::FailureHandler onFailure = [this](const QString &message) { showFailure(danger_zone::Step::Delete, message); };
    QCoro::Task<void> request = m_organizationApi->deleteWorkspace(workspace.id.value_or(QString()));
    const bool done = co_await guarded(m_flow, std::move(request), onFailure);
    if (!done)
        co_return;
    update([](DangerZoneModel &next) { next.busy = false; });
    Q_EMIT deleted();
}

} // namespace kestrum

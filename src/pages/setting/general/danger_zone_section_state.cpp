#include "pages/setting/general/danger_zone_section_state.h"

#include "app/routes/app_route.h"
#include "app/state/organization_provider.h"
#include "app/storage/cache_auth.h"
#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/general/danger_zone_state.h"
#include "pages/setting/general/owner_candidate_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"
#include "widgets/commons/toast_helper.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcDangerZoneSection, "kestrum.setting.danger")

namespace kestrum {

DangerZoneSectionState::DangerZoneSectionState(QObject *parent)
    : core::Notifier<DangerZoneSectionModel>(core::Scope::Workspace, DangerZoneSectionModel::getDefault(), parent)
    , m_candidates(new OwnerCandidateListModel(this))
{
}

DangerZoneSectionState::DangerZoneSectionState(core::Container &container)
    : core::Notifier<DangerZoneSectionModel>(container, core::Scope::Workspace)
    , m_candidates(new OwnerCandidateListModel(this))
{
    started();
}

DangerZoneSectionState::~DangerZoneSectionState() = default;

void DangerZoneSectionState::started()
{
    core::Container *c = container();
    if (!c)
        return;
    m_membersApi = std::make_unique<api::MembersApi>(*c);
    m_organizationApi = std::make_unique<api::OrganizationApi>(*c);
    connect(&c->get<GeneralSettingProvider>(), &core::NotifierBase::stateChanged, this,
            &DangerZoneSectionState::workspaceChanged);
    Q_EMIT workspaceChanged();
}

void DangerZoneSectionState::resetState()
{
    core::Notifier<DangerZoneSectionModel>::resetState();
    m_candidates->setCandidates({}, QString());
}

models::OrgInviteResponse DangerZoneSectionState::shownWorkspace() const
{
    return danger_zone::shownWorkspace(container());
}

QString DangerZoneSectionState::selfId() const
{
    return danger_zone::selfId(container());
}

QString DangerZoneSectionState::flow() const
{
    const models::OrgInviteResponse workspace = shownWorkspace();
    switch (danger_zone::flowFor(workspace.userRole, workspace.totalMember)) {
    case danger_zone::Flow::Leave:
        return QStringLiteral("leave");
    case danger_zone::Flow::Delete:
        return QStringLiteral("delete");
    case danger_zone::Flow::LeaveOrDelete:
        break;
    }
    return QStringLiteral("leaveOrDelete");
}

QString DangerZoneSectionState::actionLabel() const
{
    const S &s = S::current();
    const QString kind = flow();
    if (kind == u"leave")
        return s.workspace_action_type_leave();
    if (kind == u"delete")
        return s.workspace_action_type_delete();
    return s.workspace_action_type_leave_or_delete();
}

QString DangerZoneSectionState::targetName() const
{
    const QString name = state().target.name.value_or(QString());
    return name.isEmpty() ? QStringLiteral("Workspace") : name;
}

bool DangerZoneSectionState::showsPicker() const
{
    return !state().loadingCandidates && m_candidates->count() > 0;
}

QString DangerZoneSectionState::pickedName() const
{
    const auto member = m_candidates->find(state().pickedId);
    return member ? formatOwnerName(member->name.value_or(QString())) : QString();
}

bool DangerZoneSectionState::canLeaveAsOwner() const
{
    return !state().busy && !state().loadingCandidates && !state().candidatesFailed
           && m_candidates->find(state().pickedId).has_value();
}

QString DangerZoneSectionState::leaveSheetProblem() const
{
    if (state().loadingCandidates)
        return QString();
    if (state().candidatesFailed)
        return S::current().setting_leave_error_candidates();
    return m_candidates->count() == 0 ? S::current().setting_leave_no_candidates() : QString();
}

QString DangerZoneSectionState::accountEmail() const
{
    return container() ? container()->get<CacheAuth>().getEmail() : QString();
}

bool DangerZoneSectionState::emailMatches() const
{
    return danger_zone::emailMatches(state().typedEmail, accountEmail());
}

QString DangerZoneSectionState::ghostText() const
{
    return emailMatches() ? QString() : danger_zone::remainingPlaceholder(state().typedEmail, accountEmail());
}

bool DangerZoneSectionState::showsClear() const
{
    return !state().typedEmail.isEmpty() && !emailMatches();
}

bool DangerZoneSectionState::begin()
{
    if (!container() || state().busy)
        return false;
    const models::OrgInviteResponse workspace = shownWorkspace();
    if (workspace.id.value_or(QString()).isEmpty() || accountEmail().trimmed().isEmpty())
        return false;
    m_members.take();
    m_candidates->setCandidates({}, QString());
    DangerZoneSectionModel next = DangerZoneSectionModel::getDefault();
    next.target = workspace;
    setState(std::move(next));
    return true;
}

void DangerZoneSectionState::loadCandidates()
{
    const QString id = state().target.id.value_or(QString());
    if (id.isEmpty() || !m_membersApi)
        return;
    m_candidates->setCandidates({}, QString());
    update([](DangerZoneSectionModel &next) {
        next.loadingCandidates = true;
        next.candidatesFailed = false;
        next.pickedId.clear();
        next.errorText.clear();
    });
    const models::PageRequest page = danger_zone::membersPage();
    run(m_members, m_membersApi->listMembersOf(id, page),
        [this](const models::ListMembersResponse &answer) {
            const QString first = danger_zone::showCandidates(*m_candidates, answer.data, selfId());
            update([&](DangerZoneSectionModel &next) {
                next.pickedId = first;
                next.loadingCandidates = false;
            });
        },
        [this](const QString &message) {
            update([](DangerZoneSectionModel &next) {
                next.loadingCandidates = false;
                next.candidatesFailed = true;
            });
            showFailure(S::current().setting_leave_error_candidates(), message);
        });
}

void DangerZoneSectionState::pickCandidate(const QString &memberId)
{
    if (!m_candidates->find(memberId))
        return;
    m_candidates->setPicked(memberId);
    update([&](DangerZoneSectionModel &next) { next.pickedId = memberId; });
}

void DangerZoneSectionState::leave()
{
    if (!container() || state().busy)
        return;
    const QString email = accountEmail();
    if (state().target.id.value_or(QString()).isEmpty() || email.isEmpty())
        return;
    run(leaveTask(state().target, email), [] {});
}

void DangerZoneSectionState::handOverAndLeave()
{
    if (!canLeaveAsOwner() || selfId().isEmpty())
        return;
    const auto member = m_candidates->find(state().pickedId);
    const QString ownerId = member ? member->id.value_or(QString()) : QString();
    if (ownerId.isEmpty())
        return;
    run(handOverTask(state().target, accountEmail(), ownerId), [] {});
}

void DangerZoneSectionState::setTypedEmail(const QString &text)
{
    update([&](DangerZoneSectionModel &next) { next.typedEmail = text; });
}

void DangerZoneSectionState::deleteWorkspace()
{
    if (!emailMatches() || state().busy || !m_organizationApi)
        return;
    update([](DangerZoneSectionModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    run(m_flow, m_organizationApi->deleteWorkspace(state().target.id.value_or(QString())),
        [this] {
            update([](DangerZoneSectionModel &next) { next.busy = false; });
            Q_EMIT deleted();
        },
        [this](const QString &message) { showFailure(S::current().setting_delete_workspace_error(), message); });
}

void DangerZoneSectionState::goToWorkspaceChoice()
{
    if (container())
        container()->get<AppRoute>().navigateWithFade(AppRoute::kJoinWorkspace, QVariantMap());
}

void DangerZoneSectionState::showFailure(const QString &text, const QString &message)
{
    qCWarning(lcDangerZoneSection) << text << message;
    update([&](DangerZoneSectionModel &next) {
        next.busy = false;
        next.errorText = text;
    });
    if (container())
        container()->get<ToastHelper>().showError(text);
}

QCoro::Task<void> DangerZoneSectionState::leaveTask(models::OrgInviteResponse workspace, QString email)
{
    update([](DangerZoneSectionModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    const QString id = workspace.id.value_or(QString());
    core::FailureHandler onFailure = [this](const QString &message) {
        showFailure(S::current().setting_leave_error_leave(), message);
    };
    QCoro::Task<void> request = container()->get<OrganizationProvider>().leaveWorkspace(email, id);
    const bool done = co_await guarded(m_flow, std::move(request), onFailure);
    if (!done)
        co_return;
    update([](DangerZoneSectionModel &next) { next.busy = false; });
    Q_EMIT left();
}

QCoro::Task<void> DangerZoneSectionState::handOverTask(models::OrgInviteResponse workspace, QString email, QString ownerId)
{
    update([](DangerZoneSectionModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    const QString id = workspace.id.value_or(QString());
    // Without a successor the owner stays: a failed hand-over ends the flow.
    core::FailureHandler onFailure = [this](const QString &message) {
        showFailure(S::current().setting_leave_error_hand_over(), message);
    };
    QCoro::Task<void> handOver = container()->get<OrganizationProvider>().changeOwner(id, ownerId);
    const bool handed = co_await guarded(m_flow, std::move(handOver), onFailure);
    if (!handed)
        co_return;
    co_await leaveTask(std::move(workspace), std::move(email));
}

} // namespace kestrum

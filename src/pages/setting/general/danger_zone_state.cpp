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
    const bool owner = role && role->trimmed().compare(QLatin1String("owner"), Qt::CaseInsensitive) == 0;
    if (!owner)
        return Flow::Leave;
    return totalMember.value_or(0) == 1 ? Flow::Delete : Flow::LeaveOrDelete;
}

QString actionLabel(Flow flow)
{
    switch (flow) {
    case Flow::Leave:
        return QStringLiteral("Leave workspace");
    case Flow::Delete:
        return QStringLiteral("Delete workspace");
    case Flow::LeaveOrDelete:
        break;
    }
    return QStringLiteral("Leave or delete workspace");
}

bool emailMatches(const QString &typed, const QString &email)
{
    // Without an address nothing may confirm a deletion.
    return !email.trimmed().isEmpty() && typed.trimmed() == email.trimmed();
}

QString remainingPlaceholder(const QString &typed, const QString &email)
{
    return typed.size() < email.size() ? email.mid(typed.size()) : QString();
}

models::PageRequest membersPage()
{
    models::PageRequest page;
    page.page = 1;
    page.take = kMembersTake;
    return page;
}

models::OrgInviteResponse shownWorkspace(core::Container *container)
{
    return container ? container->get<GeneralSettingProvider>().state().workspace : models::OrgInviteResponse();
}

QString selfId(core::Container *container)
{
    if (!container)
        return QString();
    const auto user = container->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

QString showCandidates(OwnerCandidateListModel &candidates, const QList<models::MembersResponse> &members,
                       const QString &self)
{
    const QList<models::MembersResponse> eligible = OwnerCandidateListModel::eligible(members, self);
    const QString first = eligible.isEmpty() ? QString() : eligible.constFirst().id.value_or(QString());
    candidates.setCandidates(eligible, first);
    return first;
}

} // namespace danger_zone

namespace {

QString nameOr(const models::OrgInviteResponse &workspace, const QString &fallback)
{
    const QString name = workspace.name.value_or(QString());
    return name.isEmpty() ? fallback : name;
}

} // namespace

DangerZoneState::DangerZoneState(QObject *parent)
    : core::Notifier<DangerZoneModel>(core::Scope::Workspace, DangerZoneModel::getDefault(), parent)
    , m_candidates(new OwnerCandidateListModel(this))
{
}

DangerZoneState::DangerZoneState(core::Container &container)
    : core::Notifier<DangerZoneModel>(container, core::Scope::Workspace)
    , m_candidates(new OwnerCandidateListModel(this))
{
    started();
}

DangerZoneState::~DangerZoneState() = default;

void DangerZoneState::started()
{
    core::Container *c = container();
    if (!c)
        return;
    m_membersApi = std::make_unique<api::MembersApi>(*c);
    m_organizationApi = std::make_unique<api::OrganizationApi>(*c);
    connect(&c->get<GeneralSettingProvider>(), &core::NotifierBase::stateChanged, this,
            &DangerZoneState::workspaceChanged);
    Q_EMIT workspaceChanged();
}

void DangerZoneState::resetState()
{
    core::Notifier<DangerZoneModel>::resetState();
    m_candidates->setCandidates({}, QString());
}

models::OrgInviteResponse DangerZoneState::shownWorkspace() const
{
    return danger_zone::shownWorkspace(container());
}

QString DangerZoneState::selfId() const
{
    return danger_zone::selfId(container());
}

QString DangerZoneState::actionLabel() const
{
    const models::OrgInviteResponse workspace = shownWorkspace();
    return danger_zone::actionLabel(danger_zone::flowFor(workspace.userRole, workspace.totalMember));
}

QString DangerZoneState::targetName() const
{
    return nameOr(state().target, QStringLiteral("Workspace"));
}

QString DangerZoneState::leaveQuestionTitle() const
{
    return QStringLiteral("Are you sure you want to leave the '%1'?").arg(targetName());
}

QString DangerZoneState::deleteOrLeaveText() const
{
    return QStringLiteral("You can delete %1 immediately or transfer its ownership to another member.\n"
                          "If you reassign the owner role, ownership of your files in %1 will be transferred to "
                          "the new workspace owner.")
        .arg(nameOr(state().target, QStringLiteral("the workspace")));
}

qint64 DangerZoneState::memberCount() const
{
    return state().memberCount.value_or(state().target.totalMember.value_or(0));
}

QString DangerZoneState::memberCountText() const
{
    const qint64 count = memberCount();
    return QString::number(count) + (count == 1 ? QStringLiteral(" member") : QStringLiteral(" members"));
}

QString DangerZoneState::ownerLine() const
{
    const DangerZoneModel &s = state();
    if (s.action != QLatin1String("leave") || !s.confirmedOwner)
        return QString();
    return QStringLiteral("Owner: ") + s.confirmedOwner->email.value_or(QString());
}

QString DangerZoneState::menuLabel() const
{
    return canLeave() && state().action == QLatin1String("leave") ? QStringLiteral("Leave") : QStringLiteral("Delete");
}

QString DangerZoneState::mainButtonLabel() const
{
    return mainButtonDanger() ? QStringLiteral("Confirm and Leave") : QStringLiteral("Next");
}

bool DangerZoneState::mainButtonDanger() const
{
    return state().action == QLatin1String("leave") && state().confirmedOwner.has_value();
}

bool DangerZoneState::noCandidates() const
{
    return state().candidatesLoaded && !state().loadingCandidates && m_candidates->count() == 0;
}

bool DangerZoneState::canConfirmOwner() const
{
    const DangerZoneModel &s = state();
    return s.candidatesLoaded && !s.loadingCandidates && m_candidates->find(s.pendingId).has_value();
}

QString DangerZoneState::deleteCardMembers() const
{
    return QString::number(state().target.totalMember.value_or(0)) + QStringLiteral(" members");
}

bool DangerZoneState::emailMatches() const
{
    return danger_zone::emailMatches(state().typedEmail, state().email);
}

QString DangerZoneState::ghostText() const
{
    return emailMatches() ? QString() : danger_zone::remainingPlaceholder(state().typedEmail, state().email);
}

bool DangerZoneState::showClear() const
{
    return !state().typedEmail.isEmpty() && !emailMatches();
}

QString DangerZoneState::noticeTitle() const
{
    switch (state().notice) {
    case DangerZoneModel::Notice::Left:
        return QStringLiteral("You have left the workspace");
    case DangerZoneModel::Notice::Deleted:
        return QStringLiteral("Your workspace is deleted");
    case DangerZoneModel::Notice::None:
        break;
    }
    return QString();
}

QString DangerZoneState::noticeMessage() const
{
    switch (state().notice) {
    case DangerZoneModel::Notice::Left:
        return QStringLiteral("You no longer have access to this workspace");
    case DangerZoneModel::Notice::Deleted:
        return QStringLiteral("All members' access to the \n workspace has been revoked");
    case DangerZoneModel::Notice::None:
        break;
    }
    return QString();
}

void DangerZoneState::act()
{
    if (!container() || state().busy)
        return;
    const models::OrgInviteResponse workspace = shownWorkspace();
    const QString email = container()->get<CacheAuth>().getEmail();
    const QString id = workspace.id.value_or(QString());
    const danger_zone::Flow flow = danger_zone::flowFor(workspace.userRole, workspace.totalMember);
    if (id.isEmpty() || email.trimmed().isEmpty())
        return;
    DangerZoneModel next = DangerZoneModel::getDefault();
    next.target = workspace;
    next.email = email;
    switch (flow) {
    case danger_zone::Flow::Leave:
        next.leaveQuestionOpen = true;
        break;
    case danger_zone::Flow::Delete:
        next.deleteConfirmOpen = true;
        break;
    case danger_zone::Flow::LeaveOrDelete:
        next.deleteOrLeaveOpen = true;
        break;
    }
    m_count.take();
    m_members.take();
    m_candidates->setCandidates({}, QString());
    setState(std::move(next));
    if (flow == danger_zone::Flow::LeaveOrDelete)
        loadMemberCount();
}

void DangerZoneState::answerLeaveQuestion(bool leaveIt)
{
    if (!state().leaveQuestionOpen)
        return;
    update([](DangerZoneModel &next) { next.leaveQuestionOpen = false; });
    if (leaveIt)
        run(leave(state().target, state().email), [] {});
}

void DangerZoneState::closeDeleteOrLeave()
{
    if (!state().deleteOrLeaveOpen)
        return;
    m_count.take();
    m_members.take();
    update([](DangerZoneModel &next) {
        next.deleteOrLeaveOpen = false;
        next.deleteConfirmOpen = false;
        next.loadingCandidates = false;
    });
}

void DangerZoneState::chooseAction(const QString &value)
{
    if (value == QLatin1String("changeOwner")) {
        if (!canChangeOwner())
            return;
        update([](DangerZoneModel &next) {
            next.action = QStringLiteral("leave");
            next.changeOwnerStep = true;
        });
        loadCandidates();
    } else if (value == QLatin1String("leave")) {
        if (canLeave())
            update([](DangerZoneModel &next) { next.action = QStringLiteral("leave"); });
    } else if (value == QLatin1String("delete")) {
        update([](DangerZoneModel &next) {
            next.action = QStringLiteral("delete");
            next.confirmedOwner.reset();
        });
    }
}

void DangerZoneState::next()
{
    const DangerZoneModel &s = state();
    if (!s.deleteOrLeaveOpen || s.busy)
        return;
    if (s.action == QLatin1String("delete")) {
        update([](DangerZoneModel &next) {
            next.deleteConfirmOpen = true;
            next.typedEmail.clear();
        });
        return;
    }
    if (!s.confirmedOwner) {
        update([](DangerZoneModel &next) { next.changeOwnerStep = true; });
        loadCandidates();
        return;
    }
    const QString ownerId = s.confirmedOwner->id.value_or(QString());
    if (ownerId.isEmpty())
        return;
    const models::OrgInviteResponse workspace = s.target;
    const QString email = s.email;
    update([](DangerZoneModel &next) { next.deleteOrLeaveOpen = false; });
    run(handOverAndLeave(workspace, email, ownerId), [] {});
}

void DangerZoneState::backToMain()
{
    update([](DangerZoneModel &next) { next.changeOwnerStep = false; });
}

void DangerZoneState::pickCandidate(const QString &memberId)
{
    if (!m_candidates->find(memberId))
        return;
    m_candidates->setPicked(memberId);
    update([&](DangerZoneModel &next) { next.pendingId = memberId; });
}

void DangerZoneState::confirmOwner()
{
    if (!canConfirmOwner())
        return;
    const auto owner = m_candidates->find(state().pendingId);
    update([&](DangerZoneModel &next) {
        next.confirmedOwner = owner;
        next.changeOwnerStep = false;
    });
}

void DangerZoneState::setTypedEmail(const QString &text)
{
    update([&](DangerZoneModel &next) { next.typedEmail = text; });
}

void DangerZoneState::confirmDelete()
{
    if (!state().deleteConfirmOpen || state().busy || !emailMatches())
        return;
    update([](DangerZoneModel &next) {
        next.deleteConfirmOpen = false;
        next.typedEmail.clear();
    });
    run(deleteWorkspace(state().target), [] {});
}

void DangerZoneState::closeDeleteConfirm()
{
    update([](DangerZoneModel &next) {
        next.deleteConfirmOpen = false;
        next.typedEmail.clear();
    });
}

void DangerZoneState::closeNotice()
{
    if (!noticeOpen() || !container())
        return;
    update([](DangerZoneModel &next) { next.notice = DangerZoneModel::Notice::None; });
    container()->get<AppRoute>().navigateWithFade(AppRoute::kJoinWorkspace, QVariantMap());
}

void DangerZoneState::loadMemberCount()
{
    const QString id = state().target.id.value_or(QString());
    if (id.isEmpty() || !m_membersApi)
        return;
    const models::PageRequest page = danger_zone::membersPage();
    // A failed count keeps the workspace record's total.
    run(m_count, m_membersApi->listMembersOf(id, page),
        [this](const models::ListMembersResponse &answer) {
            const qint64 count = answer.data.size();
            update([&](DangerZoneModel &next) { next.memberCount = count; });
        },
        [](const QString &message) { qCWarning(lcDangerZone) << "member count failed:" << message; });
}

void DangerZoneState::loadCandidates()
{
    const QString id = state().target.id.value_or(QString());
    if (id.isEmpty() || !m_membersApi)
        return;
    update([](DangerZoneModel &next) {
        next.loadingCandidates = true;
        next.candidatesLoaded = false;
        next.errorText.clear();
    });
    const models::PageRequest page = danger_zone::membersPage();
    run(m_members, m_membersApi->listMembersOf(id, page),
        [this](const models::ListMembersResponse &answer) {
            const QString first = danger_zone::showCandidates(*m_candidates, answer.data, selfId());
            update([&](DangerZoneModel &next) {
                next.pendingId = first;
                next.loadingCandidates = false;
                next.candidatesLoaded = true;
            });
        },
        [this](const QString &message) {
            update([](DangerZoneModel &next) { next.loadingCandidates = false; });
            showFailure(QStringLiteral("Could not load the members of the workspace."), message);
        });
}

void DangerZoneState::showFailure(const QString &what, const QString &message)
{
    qCWarning(lcDangerZone) << what << message;
    const QString text = message.isEmpty() ? what : QStringLiteral("%1 %2").arg(what, message);
    update([&](DangerZoneModel &next) {
        next.busy = false;
        next.errorText = text;
    });
    if (container())
        container()->get<ToastHelper>().showError(text);
}

QCoro::Task<void> DangerZoneState::leave(models::OrgInviteResponse workspace, QString email)
{
    update([](DangerZoneModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    const QString id = workspace.id.value_or(QString());
    core::FailureHandler onFailure = [this](const QString &message) {
        showFailure(QStringLiteral("Could not leave the workspace."), message);
    };
    QCoro::Task<void> request = container()->get<OrganizationProvider>().leaveWorkspace(email, id);
    const bool left = co_await guarded(m_flow, std::move(request), onFailure);
    if (!left)
        co_return;
    update([](DangerZoneModel &next) {
        next.busy = false;
        next.notice = DangerZoneModel::Notice::Left;
    });
}

QCoro::Task<void> DangerZoneState::handOverAndLeave(models::OrgInviteResponse workspace, QString email,
                                                           QString ownerId)
{
    update([](DangerZoneModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    const QString id = workspace.id.value_or(QString());
    // Without a successor the owner stays: a failed hand-over ends the flow.
    core::FailureHandler onFailure = [this](const QString &message) {
        showFailure(QStringLiteral("Could not hand over the workspace, so you have not left it."), message);
    };
    QCoro::Task<void> handOver = container()->get<OrganizationProvider>().changeOwner(id, ownerId);
    const bool handed = co_await guarded(m_flow, std::move(handOver), onFailure);
    if (!handed)
        co_return;
    co_await leave(std::move(workspace), std::move(email));
}

QCoro::Task<void> DangerZoneState::deleteWorkspace(models::OrgInviteResponse workspace)
{
    update([](DangerZoneModel &next) {
        next.busy = true;
        next.errorText.clear();
    });
    core::FailureHandler onFailure = [this](const QString &message) {
        showFailure(QStringLiteral("Could not delete the workspace."), message);
    };
    QCoro::Task<void> request = m_organizationApi->deleteWorkspace(workspace.id.value_or(QString()));
    const bool deleted = co_await guarded(m_flow, std::move(request), onFailure);
    if (!deleted)
        co_return;
    update([](DangerZoneModel &next) {
        next.busy = false;
        next.deleteOrLeaveOpen = false;
        next.deleteConfirmOpen = false;
        next.notice = DangerZoneModel::Notice::Deleted;
    });
}

} // namespace kestrum

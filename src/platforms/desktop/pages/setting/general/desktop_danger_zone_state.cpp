#include "platforms/desktop/pages/setting/general/desktop_danger_zone_state.h"

#include "app/routes/app_route.h"
#include "app/state/organization_provider.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/pages/setting/general/owner_candidate_list_model.h"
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

} // namespace danger_zone

namespace {

QString nameOr(const models::OrgInviteResponse &workspace, const QString &fallback)
{
    const QString name = workspace.name.value_or(QString());
    return name.isEmpty() ? fallback : name;
}

} // namespace

DesktopDangerZoneState::DesktopDangerZoneState(QObject *parent)
    : core::Notifier<DesktopDangerZoneModel>(core::Scope::Workspace, DesktopDangerZoneModel::getDefault(), parent)
    , m_candidates(new OwnerCandidateListModel(this))
{
}

DesktopDangerZoneState::DesktopDangerZoneState(core::Container &container)
    : core::Notifier<DesktopDangerZoneModel>(container, core::Scope::Workspace)
    , m_candidates(new OwnerCandidateListModel(this))
{
    started();
}

DesktopDangerZoneState::~DesktopDangerZoneState() = default;

void DesktopDangerZoneState::started()
{
    core::Container *c = container();
    if (!c)
        return;
    m_membersApi = std::make_unique<api::MembersApi>(*c);
    m_organizationApi = std::make_unique<api::OrganizationApi>(*c);
    connect(&c->get<GeneralSettingProvider>(), &core::NotifierBase::stateChanged, this,
            &DesktopDangerZoneState::workspaceChanged);
    Q_EMIT workspaceChanged();
}

void DesktopDangerZoneState::resetState()
{
    core::Notifier<DesktopDangerZoneModel>::resetState();
    m_candidates->setCandidates({}, QString());
}

models::OrgInviteResponse DesktopDangerZoneState::shownWorkspace() const
{
    return container() ? container()->get<GeneralSettingProvider>().state().workspace : models::OrgInviteResponse();
}

QString DesktopDangerZoneState::selfId() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

QString DesktopDangerZoneState::actionLabel() const
{
    const models::OrgInviteResponse workspace = shownWorkspace();
    return danger_zone::actionLabel(danger_zone::flowFor(workspace.userRole, workspace.totalMember));
}

QString DesktopDangerZoneState::targetName() const
{
    return nameOr(state().target, QStringLiteral("Workspace"));
}

QString DesktopDangerZoneState::leaveQuestionTitle() const
{
    return QStringLiteral("Are you sure you want to leave the '%1'?").arg(targetName());
}

QString DesktopDangerZoneState::deleteOrLeaveText() const
{
    return QStringLiteral("You can delete %1 immediately or transfer its ownership to another member.\n"
                          "If you reassign the owner role, ownership of your files in %1 will be transferred to "
                          "the new workspace owner.")
        .arg(nameOr(state().target, QStringLiteral("the workspace")));
}

qint64 DesktopDangerZoneState::memberCount() const
{
    return state().memberCount.value_or(state().target.totalMember.value_or(0));
}

QString DesktopDangerZoneState::memberCountText() const
{
    const qint64 count = memberCount();
    return QString::number(count) + (count == 1 ? QStringLiteral(" member") : QStringLiteral(" members"));
}

QString DesktopDangerZoneState::ownerLine() const
{
    const DesktopDangerZoneModel &s = state();
    if (s.action != QLatin1String("leave") || !s.confirmedOwner)
        return QString();
    return QStringLiteral("Owner: ") + s.confirmedOwner->email.value_or(QString());
}

QString DesktopDangerZoneState::menuLabel() const
{
    return canLeave() && state().action == QLatin1String("leave") ? QStringLiteral("Leave") : QStringLiteral("Delete");
}

QString DesktopDangerZoneState::mainButtonLabel() const
{
    return mainButtonDanger() ? QStringLiteral("Confirm and Leave") : QStringLiteral("Next");
}

bool DesktopDangerZoneState::mainButtonDanger() const
{
    return state().action == QLatin1String("leave") && state().confirmedOwner.has_value();
}

bool DesktopDangerZoneState::noCandidates() const
{
    return state().candidatesLoaded && !state().loadingCandidates && m_candidates->count() == 0;
}

bool DesktopDangerZoneState::canConfirmOwner() const
{
    const DesktopDangerZoneModel &s = state();
    return s.candidatesLoaded && !s.loadingCandidates && m_candidates->find(s.pendingId).has_value();
}

QString DesktopDangerZoneState::deleteCardMembers() const
{
    return QString::number(state().target.totalMember.value_or(0)) + QStringLiteral(" members");
}

bool DesktopDangerZoneState::emailMatches() const
{
    return danger_zone::emailMatches(state().typedEmail, state().email);
}

QString DesktopDangerZoneState::ghostText() const
{
    return emailMatches() ? QString() : danger_zone::remainingPlaceholder(state().typedEmail, state().email);
}

bool DesktopDangerZoneState::showClear() const
{
    return !state().typedEmail.isEmpty() && !emailMatches();
}

QString DesktopDangerZoneState::noticeTitle() const
{
    switch (state().notice) {
    case DesktopDangerZoneModel::Notice::Left:
        return QStringLiteral("You have left the workspace");
    case DesktopDangerZoneModel::Notice::Deleted:
        return QStringLiteral("Your workspace is deleted");
    case DesktopDangerZoneModel::Notice::None:
        break;
    }
    return QString();
}

QString DesktopDangerZoneState::noticeMessage() const
{
    switch (state().notice) {
    case DesktopDangerZoneModel::Notice::Left:
        return QStringLiteral("You no longer have access to this workspace");
    case DesktopDangerZoneModel::Notice::Deleted:
        return QStringLiteral("All members' access to the \n workspace has been revoked");
    case DesktopDangerZoneModel::Notice::None:
        break;
    }
    return QString();
}

void DesktopDangerZoneState::act()
{
    if (!container() || state().busy)
        return;
    const models::OrgInviteResponse workspace = shownWorkspace();
    const QString email = container()->get<CacheAuth>().getEmail();
    const QString id = workspace.id.value_or(QString());
    const danger_zone::Flow flow = danger_zone::flowFor(workspace.userRole, workspace.totalMember);
    if (id.isEmpty() || email.trimmed().isEmpty())
        return;
    DesktopDangerZoneModel next = DesktopDangerZoneModel::getDefault();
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

void DesktopDangerZoneState::answerLeaveQuestion(bool leaveIt)
{
    if (!state().leaveQuestionOpen)
        return;
    update([](DesktopDangerZoneModel &next) { next.leaveQuestionOpen = false; });
    if (leaveIt)
        run(leave(state().target, state().email), [] {});
}

void DesktopDangerZoneState::closeDeleteOrLeave()
{
    if (!state().deleteOrLeaveOpen)
        return;
    m_count.take();
    m_members.take();
    update([](DesktopDangerZoneModel &next) {
        next.deleteOrLeaveOpen = false;
        next.deleteConfirmOpen = false;
        next.loadingCandidates = false;
    });
}

void DesktopDangerZoneState::chooseAction(const QString &value)
{
    if (value == QLatin1String("changeOwner")) {
        if (!canChangeOwner())
            return;
        update([](DesktopDangerZoneModel &next) {
            next.action = QStringLiteral("leave");
            next.changeOwnerStep = true;
        });
        loadCandidates();
    } else if (value == QLatin1String("leave")) {
        if (canLeave())
            update([](DesktopDangerZoneModel &next) { next.action = QStringLiteral("leave"); });
    } else if (value == QLatin1String("delete")) {
        update([](DesktopDangerZoneModel &next) {
            next.action = QStringLiteral("delete");
            next.confirmedOwner.reset();
        });
    }
}

void DesktopDangerZoneState::next()
{
    const DesktopDangerZoneModel &s = state();
    if (!s.deleteOrLeaveOpen || s.busy)
        return;
    if (s.action == QLatin1String("delete")) {
        update([](DesktopDangerZoneModel &next) {
            next.deleteConfirmOpen = true;
            next.typedEmail.clear();
        });
        return;
    }
    if (!s.confirmedOwner) {
        update([](DesktopDangerZoneModel &next) { next.changeOwnerStep = true; });
        loadCandidates();
        return;
    }
    const QString ownerId = s.confirmedOwner->id.value_or(QString());
    if (ownerId.isEmpty())
        return;
    const models::OrgInviteResponse workspace = s.target;
    const QString email = s.email;
    update([](DesktopDangerZoneModel &next) { next.deleteOrLeaveOpen = false; });
    run(handOverAndLeave(workspace, email, ownerId), [] {});
}

void DesktopDangerZoneState::backToMain()
{
    update([](DesktopDangerZoneModel &next) { next.changeOwnerStep = false; });
}

void DesktopDangerZoneState::pickCandidate(const QString &memberId)
{
    if (!m_candidates->find(memberId))
        return;
    m_candidates->setPicked(memberId);
    update([&](DesktopDangerZoneModel &next) { next.pendingId = memberId; });
}

void DesktopDangerZoneState::confirmOwner()
{
    if (!canConfirmOwner())
        return;
    const auto owner = m_candidates->find(state().pendingId);
    update([&](DesktopDangerZoneModel &next) {
        next.confirmedOwner = owner;
        next.changeOwnerStep = false;
    });
}

void DesktopDangerZoneState::setTypedEmail(const QString &text)
{
    update([&](DesktopDangerZoneModel &next) { next.typedEmail = text; });
}

void DesktopDangerZoneState::confirmDelete()
{
    if (!state().deleteConfirmOpen || state().busy || !emailMatches())
        return;
    update([](DesktopDangerZoneModel &next) {
        next.deleteConfirmOpen = false;
        next.typedEmail.clear();
    });
    run(deleteWorkspace(state().target), [] {});
}

void DesktopDangerZoneState::closeDeleteConfirm()
{
    update([](DesktopDangerZoneModel &next) {
        next.deleteConfirmOpen = false;
        next.typedEmail.clear();
    });
}

void DesktopDangerZoneState::closeNotice()
{
    if (!noticeOpen() || !container())
        return;
    update([](DesktopDangerZoneModel &next) { next.notice = DesktopDangerZoneModel::Notice::None; });
    container()->get<AppRoute>().navigateWithFade(AppRoute::kJoinWorkspace, QVariantMap());
}

void DesktopDangerZoneState::loadMemberCount()
{
    const QString id = state().target.id.value_or(QString());
    if (id.isEmpty() || !m_membersApi)
        return;
    models::PageRequest page;
    page.page = 1;
    page.take = kMembersTake;
    // A failed count keeps the workspace record's total.
    run(m_count, m_membersApi->listMembersOf(id, page),
        [this](const models::ListMembersResponse &answer) {
            const qint64 count = answer.data.size();
            update([&](DesktopDangerZoneModel &next) { next.memberCount = count; });
        },
        [](const QString &message) { qCWarning(lcDangerZone) << "member count failed:" << message; });
}

void DesktopDangerZoneState::loadCandidates()
{
    const QString id = state().target.id.value_or(QString());
    if (id.isEmpty() || !m_membersApi)
        return;
    update([](DesktopDangerZoneModel &next) {
        next.loadingCandidates = true;
        next.candidatesLoaded = false;
        next.errorText.clear();
    });
    models::PageRequest page;
    page.page = 1;
    page.take = kMembersTake;
    run(m_members, m_membersApi->listMembersOf(id, page),
        [this](const models::ListMembersResponse &answer) {
            const QList<models::MembersResponse> eligible = OwnerCandidateListModel::eligible(answer.data, selfId());
            const QString first = eligible.isEmpty() ? QString() : eligible.constFirst().id.value_or(QString());
            m_candidates->setCandidates(eligible, first);
            update([&](DesktopDangerZoneModel &next) {
                next.pendingId = first;
                next.loadingCandidates = false;
                next.candidatesLoaded = true;
            });
        },
        [this](const QString &message) {
            update([](DesktopDangerZoneModel &next) { next.loadingCandidates = false; });
            showFailure(QStringLiteral("Could not load the members of the workspace."), message);
        });
}

void DesktopDangerZoneState::showFailure(const QString &what, const QString &message)
{
    qCWarning(lcDangerZone) << what << message;
    const QString text = message.isEmpty() ? what : QStringLiteral("%1 %2").arg(what, message);
    update([&](DesktopDangerZoneModel &next) {
        next.busy = false;
        next.errorText = text;
    });
    if (container())
        container()->get<ToastHelper>().showError(text);
}

QCoro::Task<void> DesktopDangerZoneState::leave(models::OrgInviteResponse workspace, QString email)
{
    update([](DesktopDangerZoneModel &next) {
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
    update([](DesktopDangerZoneModel &next) {
        next.busy = false;
        next.notice = DesktopDangerZoneModel::Notice::Left;
    });
}

QCoro::Task<void> DesktopDangerZoneState::handOverAndLeave(models::OrgInviteResponse workspace, QString email,
                                                           QString ownerId)
{
    update([](DesktopDangerZoneModel &next) {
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

QCoro::Task<void> DesktopDangerZoneState::deleteWorkspace(models::OrgInviteResponse workspace)
{
    update([](DesktopDangerZoneModel &next) {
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
    update([](DesktopDangerZoneModel &next) {
        next.busy = false;
        next.deleteOrLeaveOpen = false;
        next.deleteConfirmOpen = false;
        next.notice = DesktopDangerZoneModel::Notice::Deleted;
    });
}

} // namespace kestrum

#include "platforms/desktop/pages/agent/desktop_agent_screen_state.h"

#include "app/theme/app_colors.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/agent/agent_list_rules.h"
#include "pages/agent/agent_share_rules.h"
#include "pages/agent/agent_vocabulary.h"
#include "pages/agent/providers/agent_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

using UI = DesktopAgentScreenUIModel;

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QVariantMap option(const QString &label, bool selected, int value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("selected"), selected}, {QStringLiteral("value"), value}};
}

QVariantMap sortOption(const QString &label, bool selected, const QString &key)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("selected"), selected}, {QStringLiteral("key"), key}};
}

// "editor" as "Editor".
QString capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1).toLower();
}

} // namespace

namespace {

std::unique_ptr<KeyedRowListModel> popupMemberRows()
{
    return std::make_unique<KeyedRowListModel>(
        QByteArrayList{"key", "isWorkspace", "name", "isYou", "email", "roleLabel", "avatar", "initial"});
}

std::unique_ptr<KeyedRowListModel> shareTabMemberRows()
{
    return std::make_unique<KeyedRowListModel>(QByteArrayList{"key", "name", "email", "avatar", "initial", "roleText"});
}

} // namespace

DesktopAgentScreenState::DesktopAgentScreenState(QObject *parent)
    : AgentCardsState(AppColors::gray500(), parent)
    , m_popupRows(popupMemberRows())
    , m_shareTabRows(shareTabMemberRows())
{
}

DesktopAgentScreenState::DesktopAgentScreenState(core::Container &container)
    : AgentCardsState(container, AppColors::gray500())
    , m_popupRows(popupMemberRows())
    , m_shareTabRows(shareTabMemberRows())
{
    attach(container);
}

DesktopAgentScreenState::~DesktopAgentScreenState() = default;

void DesktopAgentScreenState::attach(core::Container &container)
{
    if (attached())
        return;
    AgentCardsState::attach(container);
    connect(&container.get<DesktopNavigationProvider>(), &core::NotifierBase::stateChanged, this,
            &DesktopAgentScreenState::takeCreateRequest);
}

void DesktopAgentScreenState::started()
{
    if (!container())
        return;
    attach(*container());
    opened();
    takeCreateRequest();
}

void DesktopAgentScreenState::onReset()
{
    // Another workspace (or nobody): nothing of the last one stays, and the
    // new workspace's first page loads once every state has been reset.
    AgentCardsState::onReset();
    m_popupMembers.clear();
    if (!attached() || m_reloadQueued)
        return;
    m_reloadQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_reloadQueued = false;
            fetchPage(1);
        },
        Qt::QueuedConnection);
}

void DesktopAgentScreenState::resetState()
{
    m_view = {};
    AgentCardsState::resetState();
    Q_EMIT stateChanged();
}

void DesktopAgentScreenState::searchSettled()
{
    changeView(m_view, [](UI &next) { next.currentPage = 1; });
    fetchPage(1);
}

void DesktopAgentScreenState::agentDeleted()
{
    changeView(m_view, [](UI &next) { next.currentPage = 1; });
    fetchPage(1);
}

QAbstractItemModel *DesktopAgentScreenState::popupRows() const
{
    return m_popupRows.get();
}

QAbstractItemModel *DesktopAgentScreenState::shareTabRows() const
{
    return m_shareTabRows.get();
}

QList<models::AgentDataResponse> DesktopAgentScreenState::shownAgents() const
{
    return visibleAgents();
}

QList<models::AgentDataResponse> DesktopAgentScreenState::visibleAgents() const
{
    if (!attached())
        return {};
    const QString me = currentUserId();
    QList<models::AgentDataResponse> visible;
    for (const models::AgentDataResponse &agent : agents().state().agents) {
        const bool mine = agent.createdBy == me;
        if ((state().roleFilter == UI::Owner && !mine) || (state().roleFilter == UI::Member && mine))
            continue;
        visible.append(agent);
    }
    const int direction = state().sortDirection;
    if (state().sortField == UI::Name) {
        std::stable_sort(visible.begin(), visible.end(), [direction](const auto &a, const auto &b) {
            const QString left = a.name.toLower();
            const QString right = b.name.toLower();
            return direction == UI::AToZ ? left < right : left > right;
        });
    } else {
        std::stable_sort(visible.begin(), visible.end(), [direction](const auto &a, const auto &b) {
            return direction == UI::Newest ? a.createdAt > b.createdAt : a.createdAt < b.createdAt;
        });
    }
    return visible;
}

void DesktopAgentScreenState::rebuilt()
{
    const QString me = currentUserId();
    QList<QVariantMap> popup;
    const auto held = m_popupMembers.value(state().popupAgentId);
    if (!state().popupAgentId.isEmpty() && held) {
        for (const models::AgentMemberResponse &member : agent::popupMembers(*held)) {
            const QString name = text(member.name);
            const QString email = text(member.email);
            popup.append({{QStringLiteral("key"), member.id},
                          {QStringLiteral("isWorkspace"), agent::isWorkspaceEntry(member)},
                          {QStringLiteral("name"), name},
                          {QStringLiteral("isYou"), !me.isEmpty() && member.entityId == me},
                          {QStringLiteral("email"), email},
                          {QStringLiteral("roleLabel"), agent::roleLabel(member.role)},
                          {QStringLiteral("avatar"), text(member.avatar)},
                          {QStringLiteral("initial"), agent::initialOf(name, email)}});
        }
    }
    m_popupRows->show(std::move(popup));

    QList<QVariantMap> shared;
    if (state().detailAgent) {
        for (const models::AgentMemberResponse &member : agents().state().agentMembers) {
            const QString name = text(member.name);
            const QString email = text(member.email);
            shared.append({{QStringLiteral("key"), member.id},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("email"), email},
                           {QStringLiteral("avatar"), text(member.avatar)},
                           {QStringLiteral("initial"), agent::initialOf(name, email)},
                           {QStringLiteral("roleText"), capitalised(member.role.trimmed())}});
        }
    }
    m_shareTabRows->show(std::move(shared));
}

bool DesktopAgentScreenState::showsGrid() const
{
    return !showsSpinner() && cards()->rowCount() > 0;
}

bool DesktopAgentScreenState::showsEmpty() const
{
    return !showsSpinner() && cards()->rowCount() == 0;
}

QString DesktopAgentScreenState::emptyTitle() const
{
    return searchText().isEmpty() ? S::current().agent_item_new_agent()
                                        : S::current().agent_page_empty_no_results();
}

bool DesktopAgentScreenState::showsEmptyLine() const
{
    return searchText().isEmpty() && !isPlainMember();
}

int DesktopAgentScreenState::pageCount() const
{
    return attached() ? agents().state().pageCount : 1;
}

QString DesktopAgentScreenState::statusLabel() const
{
    switch (state().statusFilter) {
    case UI::Active:
        return S::current().agent_filter_status_active();
    case UI::Inactive:
        return S::current().agent_filter_status_inactive();
    default:
        return S::current().agent_filter_status();
    }
}

QVariantList DesktopAgentScreenState::statusOptions() const
{
    const int chosen = state().statusFilter;
    return {option(S::current().agent_filter_status_all(), chosen == UI::AllStatus, UI::AllStatus),
            option(S::current().agent_filter_status_active(), chosen == UI::Active, UI::Active),
            option(S::current().agent_filter_status_inactive(), chosen == UI::Inactive, UI::Inactive)};
}

QString DesktopAgentScreenState::roleFilterLabel() const
{
    switch (state().roleFilter) {
    case UI::Owner:
        return S::current().agent_filter_role_owner();
    case UI::Member:
        return S::current().agent_filter_role_member();
    default:
        return S::current().agent_filter_role();
    }
}

QVariantList DesktopAgentScreenState::roleOptions() const
{
    const int chosen = state().roleFilter;
    return {option(S::current().agent_filter_status_all(), chosen == UI::AllRoles, UI::AllRoles),
            option(S::current().agent_filter_role_owner(), chosen == UI::Owner, UI::Owner),
            option(S::current().agent_filter_role_member(), chosen == UI::Member, UI::Member)};
}

bool DesktopAgentScreenState::sortActive() const
{
    return state().sortField != UI::DateCreated || state().sortDirection != UI::Newest;
}

QVariantList DesktopAgentScreenState::sortSections() const
{
    const int field = state().sortField;
    const int direction = state().sortDirection;
    const QVariantList fields{
        sortOption(S::current().agent_filter_sort_date_created(), field == UI::DateCreated, QStringLiteral("field:0")),
        sortOption(S::current().agent_filter_sort_name(), field == UI::Name, QStringLiteral("field:1"))};
    QVariantList directions;
    if (field == UI::Name) {
        directions = {sortOption(S::current().agent_filter_sort_a_to_z(), direction == UI::AToZ, QStringLiteral("direction:2")),
                      sortOption(S::current().agent_filter_sort_z_to_a(), direction == UI::ZToA, QStringLiteral("direction:3"))};
    } else {
        directions = {sortOption(S::current().agent_filter_sort_newest(), direction == UI::Newest, QStringLiteral("direction:0")),
                      sortOption(S::current().agent_filter_sort_oldest(), direction == UI::Oldest, QStringLiteral("direction:1"))};
    }
    return {QVariantMap{{QStringLiteral("title"), S::current().agent_filter_sort_by()}, {QStringLiteral("items"), fields}},
            QVariantMap{{QStringLiteral("title"), S::current().agent_filter_sort_direction()},
                        {QStringLiteral("items"), directions}}};
}

// Requests

AgentProvider::ListFetch DesktopAgentScreenState::fetchOf(int page) const
{
    AgentProvider::ListFetch fetch;
    fetch.page = page;
    fetch.take = kPageSize;
    fetch.forceReplace = true;
    fetch.keyword = keyword();
    if (state().statusFilter == UI::Active)
        fetch.status = QStringLiteral("active");
    else if (state().statusFilter == UI::Inactive)
        fetch.status = QStringLiteral("inactive");
    return fetch;
}

AgentProvider::ListFetch DesktopAgentScreenState::openingFetch() const
{
    return fetchOf(1);
}

void DesktopAgentScreenState::fetchPage(int page)
{
    if (!attached())
        return;
    loadAgents(fetchOf(page));
    Q_EMIT scrollToTop();
}

void DesktopAgentScreenState::applyStatusFilter(int filter)
{
    changeView(m_view, [filter](UI &next) {
        next.statusFilter = std::clamp(filter, int(UI::AllStatus), int(UI::Inactive));
        next.currentPage = 1;
    });
    fetchPage(1);
}

void DesktopAgentScreenState::applyRoleFilter(int filter)
{
    changeView(m_view, [filter](UI &next) { next.roleFilter = std::clamp(filter, int(UI::AllRoles), int(UI::Member)); });
}

void DesktopAgentScreenState::chooseSort(const QString &entry)
{
    const QString kind = entry.section(QLatin1Char(':'), 0, 0);
    const int value = entry.section(QLatin1Char(':'), 1).toInt();
    if (kind == QLatin1String("field")) {
        changeView(m_view, [value](UI &next) {
            next.sortField = value == UI::Name ? UI::Name : UI::DateCreated;
            next.sortDirection = next.sortField == UI::Name ? UI::AToZ : UI::Newest;
        });
    } else if (kind == QLatin1String("direction")) {
        changeView(m_view, [value](UI &next) { next.sortDirection = std::clamp(value, int(UI::Newest), int(UI::ZToA)); });
    }
}

void DesktopAgentScreenState::goToPage(int page)
{
    if (page == state().currentPage || page < 1)
        return;
    changeView(m_view, [page](UI &next) { next.currentPage = page; });
    fetchPage(page);
}

// Members popup

void DesktopAgentScreenState::membersHovered(const QString &agentId, bool hovered)
{
    if (hovered) {
        changeView(m_view, [&agentId](UI &next) {
            if (next.popupAgentId != agentId) {
                next.popupAgentId = agentId;
                next.popupPinned = false;
            }
            next.popupHovered = true;
        });
        showPopup();
        return;
    }
    if (state().popupAgentId != agentId)
        return;
    changeView(m_view, [](UI &next) {
        next.popupHovered = false;
        if (!next.popupPinned)
            next.popupAgentId.clear();
    });
}

void DesktopAgentScreenState::membersTapped(const QString &agentId)
{
    if (state().popupAgentId == agentId && state().popupPinned) {
        changeView(m_view, [](UI &next) {
            next.popupPinned = false;
            if (!next.popupHovered)
                next.popupAgentId.clear();
        });
        return;
    }
    changeView(m_view, [&agentId](UI &next) {
        next.popupAgentId = agentId;
        next.popupPinned = true;
    });
    showPopup();
}

void DesktopAgentScreenState::popupBarrierTapped()
{
    changeView(m_view, [](UI &next) {
        next.popupPinned = false;
        if (!next.popupHovered)
            next.popupAgentId.clear();
    });
}

qreal DesktopAgentScreenState::popupX(qreal iconX, qreal windowWidth)
{
    return std::max<qreal>(8, std::min<qreal>(iconX - 8, windowWidth - kPopupWidth - 8));
}

void DesktopAgentScreenState::showPopup()
{
    const QString agentId = state().popupAgentId;
    // Fetched once per card: later showings keep the list, also an empty one
    // after a failure.
    if (agentId.isEmpty() || m_popupMembers.contains(agentId) || !attached())
        return;
    m_popupMembers.insert(agentId, std::nullopt);
    // A failure shows the popup's empty line; it is not asked again.
    loadFirstMembers(agentId, kPopupMembers,
                     [this, agentId](const std::optional<QList<models::AgentMemberResponse>> &members) {
        if (!members)
            return;
        m_popupMembers.insert(agentId, *members);
        rebuild();
    });
}

bool DesktopAgentScreenState::popupLoading() const
{
    return !state().popupAgentId.isEmpty() && !m_popupMembers.value(state().popupAgentId).has_value();
}

bool DesktopAgentScreenState::popupEmpty() const
{
    return !popupLoading() && m_popupRows->count() == 0;
}

// Detail dialog

void DesktopAgentScreenState::openDetail(const QString &agentId)
{
    const auto agent = agentById(agentId);
    if (!agent)
        return;
    changeView(m_view, [&agent](UI &next) {
        next.detailAgent = agent;
        next.popupAgentId.clear();
        next.popupHovered = false;
        next.popupPinned = false;
    });
    // The Share tab shows the agent's members whichever tab is chosen.
    loadDetailMembers(agentId);
}

void DesktopAgentScreenState::closeDetail()
{
    changeView(m_view, [](UI &next) { next.detailAgent.reset(); });
}

QVariantMap DesktopAgentScreenState::detail() const
{
    if (!state().detailAgent)
        return {};
    return agent::agentSummary(*state().detailAgent);
}

bool DesktopAgentScreenState::shareTabLoading() const
{
    return attached() && agents().state().isLoadingMembers;
}

bool DesktopAgentScreenState::shareTabEmpty() const
{
    return !shareTabLoading() && m_shareTabRows->count() == 0;
}

void DesktopAgentScreenState::startChat()
{
    if (!state().detailAgent || !attached())
        return;
    // Chats with an agent start from the chat's own agent menu for now.
    closeDetail();
    home().get<ToastHelper>().showSuccess(S::current().profile_coming_soon());
}

// The agent form

void DesktopAgentScreenState::takeCreateRequest()
{
    // The composer's agent menu asks for a new agent through the shell.
    DesktopNavigationProvider &navigation = home().get<DesktopNavigationProvider>();
    if (!navigation.state().shouldOpenCreateAgentForm)
        return;
    navigation.clearOpenCreateAgentForm();
    if (!showsForm())
        openCreateForm();
}

QStringList DesktopAgentScreenState::formKeys() const
{
    if (state().formMode == UI::EditForm && state().formAgent)
        return {QStringLiteral("edit-") + state().formAgent->id};
    if (state().formMode == UI::CreateForm)
        return {QStringLiteral("create")};
    return {};
}

void DesktopAgentScreenState::openCreateForm()
{
    if (!attached() || isPlainMember())
        return;
    changeView(m_view, [](UI &next) {
        next.formMode = UI::CreateForm;
        next.formAgent.reset();
    });
}

void DesktopAgentScreenState::openEditForm(const QString &agentId)
{
    // A card under an open dialog does not act.
    if (state().detailAgent || state().shareAgent)
        return;
    const auto agent = agentById(agentId);
    if (!agent || !agent::canEditAgent(agent->myRole))
        return;
    changeView(m_view, [&agent](UI &next) {
        next.formMode = UI::EditForm;
        next.formAgent = agent;
    });
}

void DesktopAgentScreenState::editDetailAgent()
{
    const auto agent = state().detailAgent;
    if (!agent || !agent::canEditAgent(agent->myRole))
        return;
    closeDetail();
    changeView(m_view, [&agent](UI &next) {
        next.formMode = UI::EditForm;
        next.formAgent = agent;
    });
}

void DesktopAgentScreenState::closeForm()
{
    changeView(m_view, [](UI &next) {
        next.formMode = UI::NoForm;
        next.formAgent.reset();
    });
}

void DesktopAgentScreenState::formSaved()
{
    changeView(m_view, [](UI &next) {
        next.formMode = UI::NoForm;
        next.formAgent.reset();
        next.currentPage = 1;
    });
    fetchPage(1);
}

void DesktopAgentScreenState::deleteDetailAgent()
{
    if (!state().detailAgent)
        return;
    const QString agentId = state().detailAgent->id;
    closeDetail();
    deleteAgent(agentId);
}

// Share dialog

void DesktopAgentScreenState::openShareDialog()
{
    if (!state().detailAgent || !agent::canEditAgent(state().detailAgent->myRole))
        return;
    changeView(m_view, [](UI &next) { next.shareAgent = next.detailAgent; });
}

void DesktopAgentScreenState::closeShareDialog()
{
    changeView(m_view, [](UI &next) { next.shareAgent.reset(); });
}

QString DesktopAgentScreenState::shareAgentId() const
{
    return state().shareAgent ? state().shareAgent->id : QString();
}

QString DesktopAgentScreenState::shareAgentName() const
{
    return state().shareAgent ? state().shareAgent->name : QString();
}

bool DesktopAgentScreenState::shareCanEdit() const
{
    return state().shareAgent && agent::canEditAgent(state().shareAgent->myRole);
}

bool DesktopAgentScreenState::shareIsOwner() const
{
    return state().shareAgent && agent::isAgentOwner(state().shareAgent->myRole);
}

} // namespace kestrum

#include "platforms/desktop/pages/agent/desktop_agent_screen_state.h"

#include "app/storage/cache_auth.h"
#include "app/theme/app_colors.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/agent/agent_list_rules.h"
#include "pages/agent/agent_share_rules.h"
#include "pages/agent/agent_vocabulary.h"
#include "pages/agent/providers/agent_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "services/apis/agent/agent_api.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

using UI = DesktopAgentScreenUIModel;

bool isActiveStatus(const QString &status)
{
    return status.trimmed().compare(QLatin1String("active"), Qt::CaseInsensitive) == 0;
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

bool isSvg(const QString &avatar)
{
    return avatar.toLower().endsWith(QLatin1String(".svg"));
}

QColor dotColorOf(const QString &modelId)
{
    const auto model = agent::aiModelById(modelId);
    if (!model)
        return AppColors::gray400();
    switch (model->provider) {
    case agent::AiModelProvider::openai:
        return AppColors::gray500();
    case agent::AiModelProvider::anthropic:
        return AppColors::orange600();
    case agent::AiModelProvider::google:
        return AppColors::blue500();
    }
    return AppColors::gray400();
}

QString modelNameOf(const QString &modelId)
{
    const auto model = agent::aiModelById(modelId);
    return model ? model->name : modelId;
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

std::unique_ptr<KeyedRowListModel> cardRows()
{
    return std::make_unique<KeyedRowListModel>(QByteArrayList{
        "key", "agentId", "name", "modelName", "dotColor", "isActive", "statusText", "description", "isCreator",
        "isToggling", "canEdit", "isOwner", "showsMembers", "avatar", "isSvgAvatar", "initial"});
}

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
    : core::Notifier<DesktopAgentScreenUIModel>(core::Scope::Workspace, DesktopAgentScreenUIModel::getDefault(), parent)
    , m_cards(cardRows())
    , m_popupRows(popupMemberRows())
    , m_shareTabRows(shareTabMemberRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopAgentScreenState::refresh);
}

DesktopAgentScreenState::DesktopAgentScreenState(core::Container &container)
    : core::Notifier<DesktopAgentScreenUIModel>(container, core::Scope::Workspace)
    , m_cards(cardRows())
    , m_popupRows(popupMemberRows())
    , m_shareTabRows(shareTabMemberRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopAgentScreenState::refresh);
    attach(container);
}

DesktopAgentScreenState::~DesktopAgentScreenState() = default;

void DesktopAgentScreenState::attach(core::Container &container)
{
    if (m_agents)
        return;
    m_container = &container;
    m_agents = &container.get<AgentProvider>();
    m_api = std::make_unique<api::AgentApi>(container);
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] {
        update([](UI &next) { next.currentPage = 1; });
        fetchPage(1);
    });
    connect(m_agents, &core::NotifierBase::stateChanged, this, &DesktopAgentScreenState::refresh);
    refresh();
    connect(&container.get<DesktopNavigationProvider>(), &core::NotifierBase::stateChanged, this,
            &DesktopAgentScreenState::takeCreateRequest);
}

void DesktopAgentScreenState::started()
{
    if (!container())
        return;
    attach(*container());
    fetchPage(1);
    takeCreateRequest();
}

void DesktopAgentScreenState::onReset()
{
    // Another workspace (or nobody): nothing of the last one stays, and the
    // new workspace's first page loads once every state has been reset.
    if (m_searchTimer)
        m_searchTimer->stop();
    m_popupMembers.clear();
    if (!m_agents || m_reloadQueued)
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

AgentProvider &DesktopAgentScreenState::agents() const
{
    Q_ASSERT(m_agents);
    return *m_agents;
}

QAbstractItemModel *DesktopAgentScreenState::cards() const
{
    return m_cards.get();
}

QAbstractItemModel *DesktopAgentScreenState::popupRows() const
{
    return m_popupRows.get();
}

QAbstractItemModel *DesktopAgentScreenState::shareTabRows() const
{
    return m_shareTabRows.get();
}

QString DesktopAgentScreenState::currentUserId() const
{
    if (!m_container)
        return QString();
    const auto user = m_container->get<CacheAuth>().user();
    return user ? text(user->id) : QString();
}

bool DesktopAgentScreenState::isPlainMember() const
{
    if (!m_container)
        return false;
    const auto role = m_container->get<CacheAuth>().originalWorkspace().userRole;
    return role && role->trimmed().toLower() == QLatin1String("member");
}

std::optional<models::AgentDataResponse> DesktopAgentScreenState::agentById(const QString &agentId) const
{
    if (!m_agents)
        return std::nullopt;
    for (const models::AgentDataResponse &agent : agents().state().agents) {
        if (agent.id == agentId)
            return agent;
    }
    return std::nullopt;
}

QList<models::AgentDataResponse> DesktopAgentScreenState::visibleAgents() const
{
    if (!m_agents)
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

void DesktopAgentScreenState::refresh()
{
    if (!m_agents)
        return;
    const QString me = currentUserId();
    QList<QVariantMap> cards;
    for (const models::AgentDataResponse &agent : visibleAgents()) {
        const QString avatar = text(agent.avatar);
        const QString description = text(agent.description);
        const bool active = isActiveStatus(agent.status);
        // A card is keyed by its place on the page: turning the page changes
        // the cards in place instead of replacing them.
        cards.append({{QStringLiteral("key"), QString::number(cards.size())},
                      {QStringLiteral("agentId"), agent.id},
                      {QStringLiteral("name"), agent.name},
                      {QStringLiteral("modelName"), modelNameOf(agent.model)},
                      {QStringLiteral("dotColor"), dotColorOf(agent.model)},
                      {QStringLiteral("isActive"), active},
                      {QStringLiteral("statusText"), active ? S::current().agent_status_active()
                                                            : S::current().agent_status_inactive()},
                      {QStringLiteral("description"),
                       description.isEmpty() ? S::current().agent_item_no_description() : description},
                      {QStringLiteral("isCreator"), !me.isEmpty() && agent.createdBy == me},
                      {QStringLiteral("isToggling"), state().togglingIds.contains(agent.id)},
                      {QStringLiteral("canEdit"), agent::canEditAgent(agent.myRole)},
                      {QStringLiteral("isOwner"), agent::isAgentOwner(agent.myRole)},
                      {QStringLiteral("showsMembers"), agent.isShared && agent.sharedMemberCount > 0},
                      {QStringLiteral("avatar"), avatar},
                      {QStringLiteral("isSvgAvatar"), !avatar.isEmpty() && isSvg(avatar)},
                      {QStringLiteral("initial"), agent.name.isEmpty() ? QStringLiteral("?") : agent.name.left(1).toUpper()}});
    }
    m_cards->show(std::move(cards));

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
    Q_EMIT viewChanged();
}

bool DesktopAgentScreenState::showsSpinner() const
{
    return m_agents && agents().state().isLoading && agents().state().agents.isEmpty();
}

bool DesktopAgentScreenState::showsGrid() const
{
    return !showsSpinner() && m_cards->count() > 0;
}

bool DesktopAgentScreenState::showsEmpty() const
{
    return !showsSpinner() && m_cards->count() == 0;
}

QString DesktopAgentScreenState::emptyTitle() const
{
    return state().searchText.isEmpty() ? S::current().agent_item_new_agent()
                                        : S::current().agent_page_empty_no_results();
}

bool DesktopAgentScreenState::showsEmptyLine() const
{
    return state().searchText.isEmpty() && !isPlainMember();
}

QString DesktopAgentScreenState::countText() const
{
    return S::current().agent_page_count(m_agents ? agents().state().totalAgents : 0);
}

int DesktopAgentScreenState::pageCount() const
{
    return m_agents ? agents().state().pageCount : 1;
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

void DesktopAgentScreenState::fetchPage(int page)
{
    if (!m_agents)
        return;
    AgentProvider::ListFetch fetch;
    fetch.page = page;
    fetch.take = kPageSize;
    fetch.forceReplace = true;
    if (!state().searchText.isEmpty())
        fetch.keyword = state().searchText;
    if (state().statusFilter == UI::Active)
        fetch.status = QStringLiteral("active");
    else if (state().statusFilter == UI::Inactive)
        fetch.status = QStringLiteral("inactive");
    run(agents().fetchAgentList(fetch), [] {});
    Q_EMIT scrollToTop();
}

void DesktopAgentScreenState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    update([&text](UI &next) { next.searchText = text; });
    if (m_searchTimer)
        m_searchTimer->start(kSearchDebounceMs);
}

void DesktopAgentScreenState::applyStatusFilter(int filter)
{
    update([filter](UI &next) {
        next.statusFilter = std::clamp(filter, int(UI::AllStatus), int(UI::Inactive));
        next.currentPage = 1;
    });
    fetchPage(1);
}

void DesktopAgentScreenState::applyRoleFilter(int filter)
{
    update([filter](UI &next) { next.roleFilter = std::clamp(filter, int(UI::AllRoles), int(UI::Member)); });
}

void DesktopAgentScreenState::chooseSort(const QString &entry)
{
    const QString kind = entry.section(QLatin1Char(':'), 0, 0);
    const int value = entry.section(QLatin1Char(':'), 1).toInt();
    if (kind == QLatin1String("field")) {
        update([value](UI &next) {
            next.sortField = value == UI::Name ? UI::Name : UI::DateCreated;
            next.sortDirection = next.sortField == UI::Name ? UI::AToZ : UI::Newest;
        });
    } else if (kind == QLatin1String("direction")) {
        update([value](UI &next) { next.sortDirection = std::clamp(value, int(UI::Newest), int(UI::ZToA)); });
    }
}

void DesktopAgentScreenState::goToPage(int page)
{
    if (page == state().currentPage || page < 1)
        return;
    update([page](UI &next) { next.currentPage = page; });
    fetchPage(page);
}

void DesktopAgentScreenState::toggleStatus(const QString &agentId, bool active)
{
    if (!m_agents || state().togglingIds.contains(agentId))
        return;
    update([&agentId](UI &next) { next.togglingIds.append(agentId); });
    run(toggle(agentId, active), [] {});
}

QCoro::Task<void> DesktopAgentScreenState::toggle(QString agentId, bool active)
{
    models::UpdateAgentRequest request;
    request.status = active ? AgentStatus::active : AgentStatus::inactive;
    const auto changed = co_await guarded(agents().updateAgent(agentId, request));
    if (!changed)
        co_return;
    if (*changed)
        agents().updateAgentStatus(agentId, active ? QStringLiteral("active") : QStringLiteral("inactive"));
    else
        m_container->get<ToastHelper>().showError(S::current().agent_form_toast_update_failed());
    update([&agentId](UI &next) { next.togglingIds.removeAll(agentId); });
}

void DesktopAgentScreenState::copyAgent(const QString &)
{
    if (m_container)
        m_container->get<ToastHelper>().showSuccess(S::current().profile_coming_soon());
}

void DesktopAgentScreenState::deleteAgent(const QString &agentId)
{
    const auto agent = agentById(agentId);
    if (!agent || !m_container)
        return;
    // Only the owner is offered the delete.
    if (!agent::isAgentOwner(agent->myRole))
        return;
    m_container->get<DialogHost>().showDeleteConfirmation(
        S::current().dialog_delete_agent_title(), S::current().dialog_delete_agent_warning(agent->name),
        S::current().btn_delete(), whileAlive([this, agentId] { run(remove(agentId), [] {}); }), [] {});
}

QCoro::Task<void> DesktopAgentScreenState::remove(QString agentId)
{
    const auto deleted = co_await guarded(agents().deleteAgent(agentId));
    if (!deleted)
        co_return;
    if (!*deleted) {
        m_container->get<ToastHelper>().showError(S::current().agent_form_toast_delete_failed());
        co_return;
    }
    m_container->get<ToastHelper>().showSuccess(S::current().toast_agent_deleted());
    update([](UI &next) { next.currentPage = 1; });
    fetchPage(1);
}

// Members popup

void DesktopAgentScreenState::membersHovered(const QString &agentId, bool hovered)
{
    if (hovered) {
        update([&agentId](UI &next) {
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
    update([](UI &next) {
        next.popupHovered = false;
        if (!next.popupPinned)
            next.popupAgentId.clear();
    });
}

void DesktopAgentScreenState::membersTapped(const QString &agentId)
{
    if (state().popupAgentId == agentId && state().popupPinned) {
        update([](UI &next) {
            next.popupPinned = false;
            if (!next.popupHovered)
                next.popupAgentId.clear();
        });
        return;
    }
    update([&agentId](UI &next) {
        next.popupAgentId = agentId;
        next.popupPinned = true;
    });
    showPopup();
}

void DesktopAgentScreenState::popupBarrierTapped()
{
    update([](UI &next) {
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
    if (agentId.isEmpty() || m_popupMembers.contains(agentId) || !m_api)
        return;
    m_popupMembers.insert(agentId, std::nullopt);
    run(loadPopupMembers(agentId), [] {});
}

QCoro::Task<void> DesktopAgentScreenState::loadPopupMembers(QString agentId)
{
    // A failure shows the popup's empty line; it is not asked again. (The
    // handler is named first: built inside the await, GCC 12 destroys the
    // text it holds twice.)
    const core::FailureHandler onFailure = [this, agentId](const QString &) {
        m_popupMembers.insert(agentId, QList<models::AgentMemberResponse>());
        refresh();
    };
    const auto answer = co_await guarded(m_api->getAgentMembers(agentId, kPopupMembers), onFailure);
    if (!answer)
        co_return;
    m_popupMembers.insert(agentId, answer->data);
    refresh();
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
    update([&agent](UI &next) {
        next.detailAgent = agent;
        next.popupAgentId.clear();
        next.popupHovered = false;
        next.popupPinned = false;
    });
    // The Share tab shows the agent's members whichever tab is chosen.
    run(agents().fetchAgentMembers(agentId), [](bool) {});
}

void DesktopAgentScreenState::closeDetail()
{
    update([](UI &next) { next.detailAgent.reset(); });
}

QVariantMap DesktopAgentScreenState::detail() const
{
    if (!state().detailAgent)
        return {};
    return agent::agentSummary(*state().detailAgent);
}

bool DesktopAgentScreenState::shareTabLoading() const
{
    return m_agents && agents().state().isLoadingMembers;
}

bool DesktopAgentScreenState::shareTabEmpty() const
{
    return !shareTabLoading() && m_shareTabRows->count() == 0;
}

void DesktopAgentScreenState::startChat()
{
    if (!state().detailAgent || !m_container)
        return;
    // Chats with an agent start from the chat's own agent menu for now.
    closeDetail();
    m_container->get<ToastHelper>().showSuccess(S::current().profile_coming_soon());
}

// The agent form

void DesktopAgentScreenState::takeCreateRequest()
{
    // The composer's agent menu asks for a new agent through the shell.
    DesktopNavigationProvider &navigation = m_container->get<DesktopNavigationProvider>();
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
    if (!m_container || isPlainMember())
        return;
    update([](UI &next) {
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
    update([&agent](UI &next) {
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
    update([&agent](UI &next) {
        next.formMode = UI::EditForm;
        next.formAgent = agent;
    });
}

void DesktopAgentScreenState::closeForm()
{
    update([](UI &next) {
        next.formMode = UI::NoForm;
        next.formAgent.reset();
    });
}

void DesktopAgentScreenState::formSaved()
{
    update([](UI &next) {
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
    update([](UI &next) { next.shareAgent = next.detailAgent; });
}

void DesktopAgentScreenState::closeShareDialog()
{
    update([](UI &next) { next.shareAgent.reset(); });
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

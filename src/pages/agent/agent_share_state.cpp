/*
 * Backs a dialog that shares one agent: it turns the provider's member list and the latest search
 * answer into two row models and carries out what the person picks. Everything waits on attach,
 * which takes effect once, from the container constructor or from started, and sets the container
 * and the provider together. A change of the provider's state or of this object's own state leads
 * to refresh, which rebuilds both lists and then emits viewChanged. Sharing actions test their
 * preconditions first, then run a coroutine that calls the provider and reports by toast. The
 * agent id must be set before opened, which otherwise does nothing.
 */
#include "pages/agent/agent_share_state.h"

#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/agent/agent_share_rules.h"
#include "pages/agent/providers/agent_provider.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QClipboard>
#include <QCoro/QCoroTask>
#include <QGuiApplication>

#include <algorithm>

namespace kestrum {

namespace {

using ShareModel = AgentShareUIModel;

// An absent field becomes an empty string, so the row maps hold plain strings instead of
// optionals.
QString orEmpty(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

std::unique_ptr<KeyedRowListModel> shareMemberRows()
{
    // These names must match the keys refresh writes into each member row; a field added in one
    // place has to be added in the other.
    return std::make_unique<KeyedRowListModel>(QByteArrayList{"key", "memberId", "name", "email", "avatar", "initial",
                                                             "roleLabel", "showsMenu", "busy"});
}

std::unique_ptr<KeyedRowListModel> resultRows()
{
    // Same pairing with the result rows in refresh. "key" carries a kind prefix while "entityId"
    // stays the plain id that pickResult expects.
    return std::make_unique<KeyedRowListModel>(
        QByteArrayList{"key", "entityId", "kind", "name", "email", "avatar", "initial", "added"});
}

} // namespace

// With no container there is no provider yet, so refresh returns at once and both lists stay empty
// until started attaches.
AgentShareState::AgentShareState(QObject *parent)
    : core::Notifier<AgentShareUIModel>(core::Scope::Workspace, AgentShareUIModel::getDefault(), parent)
    , m_members(shareMemberRows())
    , m_results(resultRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &AgentShareState::refresh);
}

// Attaches right away; a later call of started then finds m_agents set and changes nothing.
AgentShareState::AgentShareState(core::Container &container)
    : core::Notifier<AgentShareUIModel>(container, core::Scope::Workspace)
    , m_members(shareMemberRows())
    , m_results(resultRows())
{
    connect(this, &core::NotifierBase::stateChanged, this, &AgentShareState::refresh);
    attach(container);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the complete types.
AgentShareState::~AgentShareState() = default;

// m_agents doubles as the "already attached" mark, so a second call can't replace the timers or
// connect the signals twice. Since m_container is set along with it, a method that has tested
// m_agents may use m_container too.
void AgentShareState::attach(core::Container &container)
{
    if (m_agents)
        return;
    m_container = &container;
    m_agents = &container.get<AgentProvider>();
    m_api = std::make_unique<api::KnowledgeApi>(container);
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    // The keyword is read when the timer fires, not when it was started, so the search uses the
    // text as it stands by then.
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] { run(search(state().searchText), [] {}); });
    m_focusTimer = container.clock().createTimer();
    m_focusTimer->setSingleShot(true);
    // Focus is tested again at the end of the delay: lost at 0 ms and regained at 150 ms, the
    // field has m_focused true when the timer fires at 200 ms, and the results stay open.
    connect(m_focusTimer.get(), &core::ClockTimer::timeout, this, [this] {
        if (!m_focused)
            closeResults();
    });
    connect(m_agents, &core::NotifierBase::stateChanged, this, &AgentShareState::refresh);
    // The provider may already hold members, so the rows are built now instead of at its next
    // change.
    refresh();
}

void AgentShareState::started()
{
    if (!container())
        return;
    attach(*container());
}

void AgentShareState::opened()
{
    if (!m_agents || m_agentId.isEmpty())
        return;
    // A search still waiting on its delay would otherwise start after the text has been cleared.
    if (m_searchTimer)
        m_searchTimer->stop();
    update([](ShareModel &next) { next.searchText.clear(); });
    closeResults();
    // The returned flag is ignored: the members arrive through the provider's state, whose change
    // signal runs refresh.
    run(agents().fetchAgentMembers(m_agentId), [](bool) {});
}

// Ends the delayed work and gives up the running search. The agent, the rights and the attached
// provider stay as they are.
void AgentShareState::onReset()
{
    if (m_searchTimer)
        m_searchTimer->stop();
    if (m_focusTimer)
        m_focusTimer->stop();
    m_searchLane.take();
}

// Requires an attached object. Q_ASSERT checks this in debug builds only, so callers test m_agents
// before they come here.
AgentProvider &AgentShareState::agents() const
{
    Q_ASSERT(m_agents);
    return *m_agents;
}

void AgentShareState::setAgentId(const QString &agentId)
{
    if (agentId == m_agentId)
        return;
    m_agentId = agentId;
    // The flag speaks of the previous agent's link, so it can't carry over. Members are not loaded
    // here; that is left to opened.
    m_hasLink = false;
    Q_EMIT agentChanged();
}

void AgentShareState::setAgentName(const QString &name)
{
    if (name == m_agentName)
        return;
    m_agentName = name;
    Q_EMIT agentChanged();
}

void AgentShareState::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT agentChanged();
    // The rows' "showsMenu" depends on the edit right, so the member list has to be rebuilt and
    // not just announced.
    refresh();
}

void AgentShareState::setIsOwner(bool isOwner)
{
    if (isOwner == m_isOwner)
        return;
    m_isOwner = isOwner;
    Q_EMIT agentChanged();
    // No row depends on ownership, but showsSelfRow and canRevokeLink do, and they notify through
    // viewChanged; no rebuild is needed.
    Q_EMIT viewChanged();
}

QString AgentShareState::title() const
{
    return QStringLiteral("Shared to \"") + m_agentName + QStringLiteral("\"");
}

QAbstractItemModel *AgentShareState::members() const
{
    return m_members.get();
}

QAbstractItemModel *AgentShareState::results() const
{
    return m_results.get();
}

// Rebuilds both lists in full from the provider's state and this object's own. It only reads those
// states, so it can't set itself off again through stateChanged.
void AgentShareState::refresh()
{
    if (!m_agents)
        return;
    const AgentListUIModel &shared = agents().state();
    QList<QVariantMap> rows;
    for (const models::AgentMemberResponse &member : shared.agentMembers) {
        const QString name = orEmpty(member.name);
        const QString email = orEmpty(member.email);
        // A row with a role change or removal under way is busy, and its menu is hidden until the
        // provider clears the id.
        const bool busy = shared.updatingMemberId == member.id || shared.removingMemberId == member.id;
        rows.append({{QStringLiteral("key"), member.id},
                     {QStringLiteral("memberId"), member.id},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("email"), email},
                     {QStringLiteral("avatar"), orEmpty(member.avatar)},
                     {QStringLiteral("initial"), agent::initialOf(name, email)},
                     {QStringLiteral("roleLabel"), agent::roleLabel(member.role)},
                     {QStringLiteral("showsMenu"), !busy && agent::offersRoleMenu(m_canEdit, member)},
                     {QStringLiteral("busy"), busy}});
    }
    m_members->show(std::move(rows));

    // Search rows are marked against the current members, so a result turns to "added" as soon as
    // the member list holds it, without a new search.
    const QSet<QString> already = agent::sharedEntityIds(shared.agentMembers);
    QList<QVariantMap> found;
    for (const auto &group : state().results.groups) {
        // The prefix keeps keys apart when a group and a user share an id: id 7 gives "group:7"
        // and "user:7".
        found.append({{QStringLiteral("key"), QStringLiteral("group:") + group.id},
                      {QStringLiteral("entityId"), group.id},
                      {QStringLiteral("kind"), QStringLiteral("group")},
                      {QStringLiteral("name"), group.name},
                      {QStringLiteral("email"), QString()},
                      {QStringLiteral("avatar"), group.avatarText()},
                      {QStringLiteral("initial"), agent::initialOf(group.name)},
                      {QStringLiteral("added"), already.contains(group.id)}});
    }
    for (const models::MemberData &member : state().results.members) {
        found.append({{QStringLiteral("key"), QStringLiteral("user:") + member.id},
                      {QStringLiteral("entityId"), member.id},
                      {QStringLiteral("kind"), QStringLiteral("user")},
                      {QStringLiteral("name"), member.name},
                      {QStringLiteral("email"), member.email},
                      {QStringLiteral("avatar"), member.avatarText()},
                      {QStringLiteral("initial"), agent::initialOf(member.name, member.email)},
                      {QStringLiteral("added"), already.contains(member.id)}});
    }
    m_results->show(std::move(found));
    // Comes after both lists are filled, because resultsEmpty reads the row count when the view
    // asks again.
    Q_EMIT viewChanged();
}

bool AgentShareState::membersLoading() const
{
    return m_agents && agents().state().isLoadingMembers;
}

bool AgentShareState::showsSelfRow() const
{
    // The owner's own row, when the answer leaves out their entry: always
    // for the owner, and for anyone while nobody else is listed.
    if (membersLoading() || !m_agents)
        return false;
    const QList<models::AgentMemberResponse> &members = agents().state().agentMembers;
    // Workspace and group entries are passed over: only a single person with the owner role counts
    // as the owner being listed.
    const bool ownerListed = std::any_of(members.cbegin(), members.cend(), [](const models::AgentMemberResponse &member) {
        return !agent::isWorkspaceEntry(member) && !agent::isGroupEntry(member)
            && agent::agentRoleOf(member.role) == agent::AgentRole::owner;
    });
    // With one viewer listed and no owner, the owner sees their own row and others don't; with an
    // empty list everyone does.
    return !ownerListed && (m_isOwner || members.isEmpty());
}

QString AgentShareState::selfName() const
{
    // Without a container or a signed-in user the result is an empty string; the two getters below
    // follow the same rule.
    const auto user = m_container ? m_container->get<CacheAuth>().user() : std::nullopt;
    return user ? orEmpty(user->name) : QString();
}

QString AgentShareState::selfEmail() const
{
    const auto user = m_container ? m_container->get<CacheAuth>().user() : std::nullopt;
    return user ? orEmpty(user->email) : QString();
}

QString AgentShareState::selfAvatar() const
{
    const auto user = m_container ? m_container->get<CacheAuth>().user() : std::nullopt;
    return user ? orEmpty(user->avatar) : QString();
}

QString AgentShareState::selfInitial() const
{
    return agent::initialOf(selfName(), selfEmail());
}

bool AgentShareState::resultsEmpty() const
{
    // Counts the rows of the model, not the results in the state, so it is up to date once refresh
    // has run.
    return !state().isSearching && m_results->count() == 0;
}

bool AgentShareState::everyoneShared() const
{
    // The workspace's own member entry is what "everyone" means here. The access label and both
    // link permissions follow from it.
    return m_agents && agent::workspaceEntry(agents().state().agentMembers).has_value();
}

QString AgentShareState::generalAccessLabel() const
{
    return everyoneShared() ? S::current().share_everyone_in_workspace() : S::current().share_only_people_invited();
}

// Search

void AgentShareState::setSearchText(const QString &text)
{
    // Clearing takes effect at once, without the delay: the pending search is stopped and the
    // results close.
    if (text.isEmpty()) {
        if (m_searchTimer)
            m_searchTimer->stop();
        update([](ShareModel &next) { next.searchText.clear(); });
        closeResults();
        return;
    }
    // The panel opens before the search starts, so it is already showing during the delay.
    update([&text](ShareModel &next) {
        next.searchText = text;
        next.resultsOpen = true;
    });
    if (m_searchTimer)
        m_searchTimer->start(kSearchDebounceMs);
}

void AgentShareState::searchFocusChanged(bool focused)
{
    // Regaining focus only sets the flag; the timer runs on and finds it set. The delay keeps the
    // results open for a moment after focus leaves the field.
    m_focused = focused;
    if (!focused && m_focusTimer)
        m_focusTimer->start(kFocusGraceMs);
}

void AgentShareState::closeResults()
{
    // The results go with the panel; an answer still on its way is dropped.
    m_searchLane.take();
    // The search text is left alone; callers that want it gone clear it themselves. isSearching is
    // reset here since the dropped search no longer reports its end.
    update([](ShareModel &next) {
        next.resultsOpen = false;
        next.isSearching = false;
        next.results = {};
    });
}

// The keyword is taken by value because the coroutine outlives the call: a reference could dangle
// after the first co_await.
QCoro::Task<void> AgentShareState::search(QString keyword)
{
    update([](ShareModel &next) { next.isSearching = true; });
    models::ListUserShareKnowledgeRequest request;
    request.take = kSearchTake;
    request.keyword = keyword;
    // A failed search keeps the results shown.
    const auto answer = co_await guarded(m_searchLane, m_api->searchShareKnowledge(request), [this](const QString &) {
        update([](ShareModel &next) { next.isSearching = false; });
    });
    if (!answer)
        co_return;
    // Results and flag change in one update, so no state in between shows the new results as still
    // searching.
    update([&answer](ShareModel &next) {
        next.results = answer->data;
        next.isSearching = false;
    });
}

// Sharing

void AgentShareState::pickResult(const QString &id, const QString &kind)
{
    if (!m_agents || m_agentId.isEmpty() || id.isEmpty())
        return;
    // The list may have changed since the row was drawn, so membership is checked again against
    // the current entries.
    if (agent::sharedEntityIds(agents().state().agentMembers).contains(id))
        return;
    update([](ShareModel &next) { next.searchText.clear(); });
    if (m_searchTimer)
        m_searchTimer->stop();
    closeResults();
    models::AgentAddMemberRequest request;
    request.entityId = id;
    // Any kind other than "group" is sent as a user.
    request.entityType = kind == QLatin1String("group") ? QStringLiteral("group") : QStringLiteral("user");
    request.role = QStringLiteral("viewer");
    run(add(request, false), [] {});
}

// Two layers come back: an empty outer value means the call gave no outcome, and a filled inner
// one is an error text. Success is thus an empty inner value. quiet hides the success toast, but
// errors are still shown.
QCoro::Task<void> AgentShareState::add(models::AgentAddMemberRequest request, bool quiet)
{
    const auto outcome = co_await guarded(agents().addAgentMember(m_agentId, request));
    if (!outcome)
        co_return;
    ToastHelper &toasts = m_container->get<ToastHelper>();
    if (*outcome)
        toasts.showError(**outcome);
    else if (!quiet)
        toasts.showSuccess(S::current().agent_share_member_added());
}

void AgentShareState::chooseRole(const QString &memberId, const QString &choice)
{
    if (!m_agents || !m_canEdit)
        return;
    std::optional<models::AgentMemberResponse> member;
    // The entry is copied out of the provider's list; should an id occur twice, the last one wins.
    for (const models::AgentMemberResponse &entry : agents().state().agentMembers) {
        if (entry.id == memberId)
            member = entry;
    }
    if (!member || !agent::offersRoleMenu(m_canEdit, *member))
        return;
    switch (agent::roleChoiceOutcome(*member, choice)) {
    case agent::RoleChoice::refused:
        m_container->get<ToastHelper>().showSuccess(S::current().agent_share_role_update_failed());
        return;
    case agent::RoleChoice::update:
        run(changeRole(memberId, choice), [] {});
        return;
    case agent::RoleChoice::remove:
        // Removal waits for the confirmation, and cancelling does nothing. memberId is captured by
        // value because the callback runs after this method's arguments may be gone.
        m_container->get<DialogHost>().showDeleteConfirmation(
            S::current().dialog_remove_member_title(), S::current().dialog_remove_member_confirmation(),
            S::current().member_row_remove(), whileAlive([this, memberId] { run(remove(memberId, false), [] {}); }),
            [] {});
        return;
    case agent::RoleChoice::ignored:
        return;
    }
}

QCoro::Task<void> AgentShareState::changeRole(QString memberId, QString role)
{
    // A failure is told: the row shows the old role again.
    const auto updated = co_await guarded(agents().updateAgentMemberRole(m_agentId, memberId, role));
    // The outer value tells whether the call finished, the inner one whether the role was changed;
    // only a finished call that returned false shows this toast.
    if (updated && !*updated)
        m_container->get<ToastHelper>().showError(S::current().agent_share_role_change_failed());
}

QCoro::Task<void> AgentShareState::remove(QString memberId, bool quiet)
{
    const auto removed = co_await guarded(agents().removeAgentMember(m_agentId, memberId));
    if (!removed || !*removed || quiet)
        co_return;
    m_container->get<ToastHelper>().showSuccess(S::current().toast_member_removed());
}

// General access is one ordinary member entry for the workspace: "everyone" adds it as a viewer
// and "invited" takes it away. Choosing what already holds does nothing, and both run quietly
// since the person picked a setting, not a member.
void AgentShareState::chooseGeneralAccess(const QString &choice)
{
    if (!m_agents || !m_canEdit || m_agentId.isEmpty())
        return;
    const auto workspace = agent::workspaceEntry(agents().state().agentMembers);
    if (choice == QLatin1String("everyone")) {
        const QString workspaceId = m_container->get<CacheAuth>().xOrgId();
        if (workspaceId.isEmpty() || workspace)
            return;
        models::AgentAddMemberRequest request;
        request.entityId = workspaceId;
        request.entityType = QStringLiteral("organization");
        request.role = QStringLiteral("viewer");
        run(add(request, true), [] {});
    } else if (choice == QLatin1String("invited") && workspace) {
        // Removal goes by the id of the member entry, not by the workspace id used when adding it.
        run(remove(workspace->id, true), [] {});
    }
}

// The share link

bool AgentShareState::canRevokeLink() const
{
    // everyoneShared is false without a provider, and the optional link is tested before its URL
    // is read, so the order of these tests matters.
    return m_hasLink && m_isOwner && everyoneShared() && m_agents && agents().state().agentShareLink
        && !agents().state().agentShareLink->data.shareUrl.isEmpty();
}

bool AgentShareState::linkLoading() const
{
    return m_agents && agents().state().isLoadingShareLink;
}

void AgentShareState::copyLink()
{
    // A press while a link is being fetched is ignored, so one fetch runs at a time from here.
    if (!m_agents || m_agentId.isEmpty() || !canCopyLink() || linkLoading())
        return;
    run(copy(), [] {});
}

QCoro::Task<void> AgentShareState::copy()
{
    // No answer, no link or an empty URL all end here or just below, leaving the clipboard and
    // m_hasLink as they were.
    const auto link = co_await guarded(agents().fetchAgentShareLink(m_agentId));
    if (!link || !*link)
        co_return;
    const QString url = (*link)->data.shareUrl;
    if (url.isEmpty())
        co_return;
    m_hasLink = true;
    QGuiApplication::clipboard()->setText(url);
    m_container->get<ToastHelper>().showSuccess(S::current().toast_link_copied());
    // m_hasLink belongs to neither observed state, so canRevokeLink would not be read again
    // without this signal; revoke emits it for the same reason.
    Q_EMIT viewChanged();
}

void AgentShareState::revokeLink()
{
    if (!canRevokeLink())
        return;
    run(revoke(), [] {});
}

QCoro::Task<void> AgentShareState::revoke()
{
    const auto revoked = co_await guarded(agents().revokeAgentShareLink(m_agentId));
    if (!revoked || !*revoked)
        co_return;
    // The next copy makes a fresh link.
    m_hasLink = false;
    m_container->get<ToastHelper>().showSuccess(S::current().agent_share_link_revoked());
    Q_EMIT viewChanged();
}

} // namespace kestrum

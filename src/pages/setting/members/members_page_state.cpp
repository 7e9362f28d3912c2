/*
 * Turns the provider's member list into table rows and carries a change started on a row through
 * to its outcome. Changes in the provider, in this page's own state or in the stored workspace
 * lead to refreshRows, which rebuilds the rows and emits membersChanged. A change runs through its
 * checks, sometimes a question, a busy mark on the row and the provider's request, and then
 * changeEnded tells the result. The busy set also decides whether a reload shows the skeleton, so
 * the moment an id leaves it matters. Nothing loads or refreshes until started() has found a
 * container.
 */
#include "pages/setting/members/members_page_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/members/members_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

MembersPageState::MembersPageState(Look look, QObject *parent)
    : core::Notifier<MembersPageModel>(core::Scope::Workspace, MembersPageModel::getDefault(), parent)
    , m_look(look)
{
}

MembersPageState::MembersPageState(Look look, core::Container &container)
    : core::Notifier<MembersPageModel>(container, core::Scope::Workspace)
    , m_look(look)
{
}

MembersPageState::~MembersPageState() = default;

// Null while there is no container; the getters below then fall back to 0, false or an empty text.
MembersProvider *MembersPageState::members() const
{
    return container() ? &container()->get<MembersProvider>() : nullptr;
}

void MembersPageState::started()
{
    MembersProvider *provider = members();
    if (!provider)
        return;
    // The provider and the keyword are read when the pause ends, not when the key is pressed, so
    // the request carries the latest text.
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] {
        if (MembersProvider *list = members())
            run(list->getMembers(models::PageRequest{1, MembersProvider::kFirstPageSize}, keyword()), [] {});
    });
    connect(provider, &core::NotifierBase::stateChanged, this, &MembersPageState::refreshRows);
    // The page's own state holds the busy ids that the rows show, so it must refresh them too.
    // refreshRows leaves that state alone and emits another signal, so this does not loop.
    connect(this, &core::NotifierBase::stateChanged, this, &MembersPageState::refreshRows);
    connect(&container()->get<CacheAuth>(), &CacheAuth::originalWorkspaceChanged, this, &MembersPageState::refreshRows);
    refreshRows();
    if (m_look.loadsOnOpen)
        loadOpening(*this, *container());
}

// Static, so that an owner other than this page can await the loads. None waits for another, so a
// slow count does not hold back the list.
void MembersPageState::loadOpening(core::ScopedState &owner, core::Container &container)
{
    MembersProvider &provider = container.get<MembersProvider>();
    owner.run(provider.getMembers(models::PageRequest{1, MembersProvider::kFirstPageSize}), [] {});
    owner.run(provider.countMembers(), [] {});
    owner.run(provider.getRoles(), [] {});
}

QString MembersPageState::selfId() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

// Read from the stored workspace at each call, so a changed own role counts at once. Owners and
// admins pass; a missing role or container gives false.
bool MembersPageState::canManage() const
{
    return container() && UserRoleX::managesMembers(container()->get<CacheAuth>().originalWorkspace().userRole.value_or(QString()));
}

int MembersPageState::allCount() const
{
    return members() ? members()->state().allCount : 0;
}

int MembersPageState::adminCount() const
{
    return members() ? members()->state().adminCount : 0;
}

int MembersPageState::memberCount() const
{
    return members() ? members()->state().memberCount : 0;
}

int MembersPageState::selectedTab() const
{
    return members() ? int(members()->state().selectedTab) : int(MemberTab::All);
}

bool MembersPageState::showsHeader() const
{
    return members() && !members()->state().members.isEmpty();
}

bool MembersPageState::loadingFirstPage() const
{
    return members() && members()->state().isLoading;
}

// After a role change the list is emptied and reloaded while the row's id is still busy; the busy
// check keeps the skeleton away during that reload. A search or a tab change with no busy row
// shows it.
bool MembersPageState::showsSkeleton() const
{
    return loadingFirstPage() && state().busy.isEmpty();
}

bool MembersPageState::showsEmpty() const
{
    // While a first page is on its way nothing is said about it: the
    // skeleton shows, or, when a row's change reloads the list, nothing.
    return members() && !loadingFirstPage() && !showsError() && members()->state().members.isEmpty();
}

// Without tellsLoadFailure this stays false, and a failed first page then counts as an empty list
// in showsEmpty.
bool MembersPageState::showsError() const
{
    return m_look.tellsLoadFailure && members() && !loadingFirstPage() && members()->state().firstPageFailed;
}

// " ann " searches for "ann"; a text of blanks alone gives no keyword, which asks for the
// unfiltered list.
std::optional<QString> MembersPageState::keyword() const
{
    const QString text = state().searchText.trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

const models::MembersResponse *MembersPageState::memberById(const QString &id) const
{
    return members() ? members()->state().memberById(id) : nullptr;
}

void MembersPageState::refreshRows()
{
    MembersProvider *provider = members();
    if (!provider)
        return;
    // Only a viewer whose role is "member" reads a row's groups without
    // opening them.
    const bool opensGroups = container()->get<CacheAuth>().originalWorkspace().userRole.value_or(QString()) != u"member";
    // Goes through show() rather than a new model, since QML holds `rows` as a constant property.
    m_rows.show(member_row::rowsFor(provider->state().members, {selfId(), canManage(), opensGroups}, state().busy,
                                    m_look.topBorderOnFirst));
    Q_EMIT membersChanged();
}

void MembersPageState::setSearchText(const QString &text)
{
    // Setting the same text again neither changes the state nor restarts the pause.
    if (text == state().searchText)
        return;
    update([&text](MembersPageModel &next) { next.searchText = text; });
    if (m_search)
        m_search->call();
}

void MembersPageState::clearSearch()
{
    setSearchText(QString());
}

void MembersPageState::scrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    MembersProvider *provider = members();
    // With a content height of 3000 and a view of 800 the limit is 3000 - 800 - 500 = 1700: at
    // 1699 nothing happens, at 1700 the next page is asked for. A list shorter than the view has a
    // negative limit, so a scroll at 0 passes as well.
    if (!provider || contentY < contentHeight - viewHeight - kLoadMoreDistance)
        return;
    if (!provider->state().wantsMorePages())
        return;
    run(provider->loadMoreMembers(), [] {});
}

void MembersPageState::selectTab(int tab)
{
    MembersProvider *provider = members();
    // The range is checked before the cast below, because QML hands over a plain int.
    if (!provider || tab == selectedTab() || tab < MemberTab::All || tab > MemberTab::Waiting)
        return;
    // The search text goes along, so changing the tab keeps the filter.
    run(provider->setTabAndFetch(MemberTabType(tab), keyword()), [] {});
}

void MembersPageState::retry()
{
    // Repeats the request the provider remembers, with its search and page size, rather than
    // reading the search field again.
    if (MembersProvider *provider = members())
        run(provider->reloadFirstPage(), [] {});
}

QCoro::Task<void> MembersPageState::reload()
{
    MembersProvider *provider = members();
    if (!provider)
        co_return;
    // Starts again at the first page's size, so a list that had grown by scrolling becomes short
    // again; the tab and the keyword stay.
    const models::PageRequest first{1, MembersProvider::kFirstPageSize};
    const bool loaded = co_await guarded(provider->getMembers(first, keyword()));
    if (!loaded)
        co_return;
    const bool counted = co_await guarded(provider->countMembers());
    if (!counted)
        co_return;
    const bool rolesLoaded = co_await guarded(provider->getRoles());
    Q_UNUSED(rolesLoaded)
}

void MembersPageState::setBusy(const QString &id, bool busy)
{
    update([&](MembersPageModel &next) {
        if (busy)
            next.busy.insert(id);
        else
            next.busy.remove(id);
    });
}

void MembersPageState::end(MemberChange change)
{
    Q_EMIT changeEnded(change);
}

void MembersPageState::toggleAi(const QString &id, bool usingAi)
{
    if (id.isEmpty() || !members() || !canManage())
        return;
    // The provider refreshes the list before it reports success, so the row stays busy until that
    // refresh has finished.
    setBusy(id, true);
    run(members()->updateMemberUsingAI(id, usingAi), [this, id, usingAi](bool changed) {
        setBusy(id, false);
        end({.kind = MemberChange::Kind::Ai, .memberId = id, .succeeded = changed, .usingAi = usingAi});
    });
}

QString MembersPageState::roleIdOfLabel(const QString &label) const
{
    return members() ? MembersProvider::roleIdOfLabel(members()->state().roles, label) : QString();
}

void MembersPageState::chooseRole(const QString &id, const QString &label)
{
    const models::MembersResponse *member = memberById(id);
    if (!member || !container())
        return;
    // The menu's texts come from the current language, so its two actions are recognised by
    // comparing labels. They go first, because the role lookup would report them as unknown roles.
    const S &s = S::current();
    if (member->isInvitee() && label == s.member_row_cancel_invite()) {
        remove(id);
        return;
    }
    if (label == s.member_row_remove()) {
        remove(id);
        return;
    }
    const QString roleId = roleIdOfLabel(label);
    if (roleId.isEmpty()) {
        // No role of this workspace answers to the label: nothing is sent.
        end({.kind = MemberChange::Kind::Role, .memberId = id, .unknownRole = true, .label = label.trimmed()});
        return;
    }
    // The label's own role, whatever the language it is shown in.
    QString roleText = label.trimmed();
    // Needed for the comparison below: fromValue knows just "owner" and "admin", so a translated
    // admin label would otherwise be read as member. A label outside the three stays as it is.
    for (const UserRole role : {UserRole::owner, UserRole::admin, UserRole::member}) {
        if (roleText == UserRoleX::getLabel(role)) {
            roleText = UserRoleX::roleText(role);
            break;
        }
    }
    const UserRole current = UserRoleX::fromValue(member->userRoleText());
    const UserRole wanted = UserRoleX::fromValue(roleText);
    // An admin choosing the member label on their own row is asked first. The same choice for
    // somebody else, or an owner's own change, goes straight out.
    const bool downgradesSelf = current == UserRole::admin && wanted == UserRole::member && id == selfId();
    if (!downgradesSelf) {
        changeRole(id, roleId, roleText);
        return;
    }
    // The closure carries copies of the ids and the role text, so a list that changes while the
    // question is open does not affect it.
    confirm(MemberQuestion::OwnDowngrade, *member,
            whileAlive([this, id, roleId, roleText] { changeRole(id, roleId, roleText); }));
}

void MembersPageState::changeRole(QString id, QString roleId, QString roleText)
{
    if (!members())
        return;
    setBusy(id, true);
    run(members()->updateMemberRole(roleId, id), [this, id, roleText](bool changed) {
        if (!changed) {
            setBusy(id, false);
            end({.kind = MemberChange::Kind::Role, .memberId = id});
            return;
        }
        // Done before the outcome is told, so whoever hears changeEnded already sees the new
        // rights in canManage.
        if (id == selfId()) {
            // One's own new role holds at once: the page's actions follow it.
            CacheAuth &auth = container()->get<CacheAuth>();
            models::OrgInviteResponse workspace = auth.originalWorkspace();
            workspace.userRole = roleText.toLower();
            auth.saveOriginalWorkspace(workspace);
        }
        end({.kind = MemberChange::Kind::Role, .memberId = id, .succeeded = true});
        // The outcome is told first, but the row stays busy until the reload ends; clearing it
        // earlier would bring up the skeleton.
        run(reload(), [this, id] { setBusy(id, false); });
    });
}

void MembersPageState::remove(const QString &id)
{
    const models::MembersResponse *member = memberById(id);
    const MemberRowView *row = m_rows.find(id);
    // The row must be on show and offer its removal, and the viewer's right is checked again here,
    // since chooseRole also leads to this method.
    if (!member || !row || !row->removable || !canManage())
        return;
    if (member->isInvitee()) {
        const QString email = member->emailText();
        // An invitation is cancelled by its address, not by its id, so without one there is
        // nothing to send or to ask.
        if (email.isEmpty())
            return;
        confirm(MemberQuestion::Cancellation, *member, whileAlive([this, id, email] { cancelInvite(id, email); }));
        return;
    }
    confirm(MemberQuestion::Removal, *member, whileAlive([this, id] { removeMember(id); }));
}

void MembersPageState::removeMember(QString id)
{
    if (id.isEmpty() || !members())
        return;
    setBusy(id, true);
    run(members()->removeMember({id}), [this, id](bool removed) {
        // The provider has already dropped the row on success, so the list is not reloaded, unlike
        // after a role change.
        end({.kind = MemberChange::Kind::Removal, .memberId = id, .succeeded = removed});
        if (!removed) {
            setBusy(id, false);
            return;
        }
        // The counts follow the removal.
        run(members()->countMembers(), [this, id] {
            // One count after the other; the busy mark goes when the second has ended.
            run(members()->getWaitingCount(), [this, id] { setBusy(id, false); });
        });
    });
}

void MembersPageState::cancelInvite(QString id, QString email)
{
    if (!members())
        return;
    setBusy(id, true);
    run(members()->cancelInvite(email), [this, id](bool cancelled) {
        // Cleared before the outcome is told; on success the provider has already fetched the list
        // again.
        setBusy(id, false);
        end({.kind = MemberChange::Kind::Cancellation, .memberId = id, .succeeded = cancelled});
    });
}

void MembersPageState::invited(const QStringList &emails)
{
    if (emails.isEmpty() || !members())
        return;
    // The addresses are not passed on: the reload fetches the new invitations. With no address
    // nothing is told and nothing is loaded.
    end({.kind = MemberChange::Kind::Invitation, .succeeded = true});
    run(reload(), [] {});
}

} // namespace kestrum

/*
 * Edits a group's members on a working copy and sends only the difference when saved. restart()
 * copies the members from GroupListNotifier; addMember() and removeMember() then change that copy
 * together with the lists `added` and `removed`, which send() passes on. Searches run beside this
 * and share the tickets of m_searches, so that a late answer can be dropped. Each change of state
 * rebuilds both row models through refreshRows(), once started() has connected it.
 */
#include "pages/group/manage_members_dialog_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/group/group_member_search.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QTimer>

namespace kestrum {

namespace gk = models::group_knowledge;

ManageMembersDialogState::ManageMembersDialogState(QObject *parent)
    : core::Notifier<ManageMembersDialogModel>(core::Scope::Workspace, ManageMembersDialogModel::getDefault(), parent)
    , m_members(std::make_unique<KeyedRowListModel>(QByteArrayList{"key", "userId", "name", "email", "initial", "avatar", "isSelf"}))
    , m_results(std::make_unique<KeyedRowListModel>(QByteArrayList{"key", "memberId", "name", "email", "initial", "avatar"}))
{
}

ManageMembersDialogState::ManageMembersDialogState(core::Container &container, const QString &groupId)
    : core::Notifier<ManageMembersDialogModel>(container, core::Scope::Workspace)
    , m_groupId(groupId)
    , m_members(std::make_unique<KeyedRowListModel>(QByteArrayList{"key", "userId", "name", "email", "initial", "avatar", "isSelf"}))
    , m_results(std::make_unique<KeyedRowListModel>(QByteArrayList{"key", "memberId", "name", "email", "initial", "avatar"}))
{
    started();
}

ManageMembersDialogState::~ManageMembersDialogState() = default;

void ManageMembersDialogState::setGroupId(const QString &id)
{
    if (m_groupId == id)
        return;
    // The members are not loaded here: restart() reads them for the id held at that moment.
    m_groupId = id;
    Q_EMIT groupIdChanged();
}

void ManageMembersDialogState::setSheet(bool sheet)
{
    if (m_sheet == sheet)
        return;
    m_sheet = sheet;
    Q_EMIT sheetChanged();
    // The state itself has not changed, but the signal makes its listeners read again,
    // refreshRows() among them.
    Q_EMIT stateChanged();
}

QString ManageMembersDialogState::countText() const
{
    return S::current().group_manage_members_count_selected(state().members.size());
}

QString ManageMembersDialogState::selfId() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    // Nobody signed in and a user without an id both give an empty string, which callers must not
    // take for a match.
    return user ? user->id.value_or(QString()) : QString();
}

void ManageMembersDialogState::started()
{
    if (!container())
        return;
    m_api = std::make_unique<api::MembersApi>(*container());
    // Connected before restart(), whose updates are what fill the row models.
    connect(this, &core::NotifierBase::stateChanged, this, &ManageMembersDialogState::refreshRows);
    restart();
}

void ManageMembersDialogState::restart()
{
    if (!container())
        return;
    // The old state goes first, so picks from an earlier opening do not end up in this group's
    // `added` or `removed`.
    reset();
    // Only groups the notifier has loaded can be found; for any other id the dialog starts with no
    // members.
    for (const gk::GroupData &group : container()->get<GroupListNotifier>().state().groups) {
        if (group.id == m_groupId) {
            // A copy of its own: edits in the dialog leave the notifier's group untouched until
            // they are saved.
            const QList<gk::GroupMember> members = group.members;
            update([&](ManageMembersDialogModel &next) { next.members = members; });
            break;
        }
    }
}

QAbstractItemModel *ManageMembersDialogState::members() const
{
    return m_members.get();
}

QAbstractItemModel *ManageMembersDialogState::results() const
{
    return m_results.get();
}

void ManageMembersDialogState::refreshRows()
{
    QList<QVariantMap> members;
    const QString self = selfId();
    for (const gk::GroupMember &member : state().members) {
        // A membership may come without its user; the row then has an empty name, the initial "U"
        // and no avatar.
        const QString name = member.user ? member.user->name : QString();
        members.append({{QStringLiteral("key"), member.userId},
                         {QStringLiteral("userId"), member.userId},
                         {QStringLiteral("name"), name},
                         {QStringLiteral("email"), QString()}, // the rows show names only
                         {QStringLiteral("initial"), group_member_search::initialOf(name)},
                         {QStringLiteral("avatar"), member.user ? member.user->avatarText() : QString()},
                         {QStringLiteral("isSelf"), !self.isEmpty() && member.userId == self}});
    }
    // The empty-id check in isSelf above keeps a member with an empty userId from being marked as
    // self when nobody is signed in.
    m_members->show(std::move(members));
    QList<QVariantMap> results;
    for (const models::MembersResponse &member : state().results)
        results.append(group_member_search::resultRow(member));
    m_results->show(std::move(results));
}

void ManageMembersDialogState::setSearchText(const QString &text)
{
    // The field keeps the text exactly as typed, while the search uses it trimmed: "  " clears the
    // results just as "" does.
    const QString query = text.trimmed();
    update([&](ManageMembersDialogModel &next) {
        next.searchText = text;
        if (query.isEmpty()) {
            next.results.clear();
            next.showsDropdown = false;
            next.searching = false;
        } else {
            // Old results stay in place while the new search runs; its answer or its failure
            // replaces them.
            next.searching = true;
            next.showsDropdown = true;
        }
    });
    // Taking a ticket makes any search still running outdated, so its answer cannot refill the
    // list just cleared.
    if (query.isEmpty())
        m_searches.take();
    else if (m_api)
        run(search(query), [] {});
}

QCoro::Task<void> ManageMembersDialogState::search(QString query)
{
    const models::PageRequest page{1, group_member_search::kTake};
    const std::optional<QString> text = query;
    // A failure empties the results and ends the searching mark, but leaves the dropdown open.
    const core::FailureHandler onFailure = [this](const QString &) {
        update([](ManageMembersDialogModel &next) {
            next.searching = false;
            next.results.clear();
        });
    };
    const auto answer = co_await guarded(m_searches, m_api->listMembers(page, text), onFailure);
    if (!answer)
        co_return;
    // Filtered after the wait, against the members as they are now. People already in the group
    // are left out, so an answer of 30 with 4 of them offers 26; someone removed in this dialog is
    // offered again.
    const QList<models::MembersResponse> found = group_member_search::offered(answer->data, [this](const QString &id) {
        return state().added.contains(id)
               || std::any_of(state().members.begin(), state().members.end(),
                              [&](const gk::GroupMember &own) { return own.userId == id; });
    });
    update([&](ManageMembersDialogModel &next) {
        next.results = found;
        next.searching = false;
    });
}

void ManageMembersDialogState::hideDropdown()
{
    // Only hides: the text and the results stay.
    update([](ManageMembersDialogModel &next) { next.showsDropdown = false; });
}

void ManageMembersDialogState::addMember(const QString &memberId)
{
    const auto &now = state();
    const auto result = std::find_if(now.results.begin(), now.results.end(),
                                     [&](const models::MembersResponse &member) { return member.id.value_or(QString()) == memberId; });
    // An id that is no longer among the results is ignored.
    if (result == now.results.end())
        return;
    // Built before the update, which clears the results that `result` points into.
    const gk::GroupMember entry = gk::GroupMember::forMember(m_groupId, *result);
    // Drops the answer of a search still running, which would otherwise fill the results again
    // after the pick.
    m_searches.take();
    update([&](ManageMembersDialogModel &next) {
        // A member taken off in this dialog and added again stays as they
        // were: neither list names them.
        if (!next.removed.removeOne(entry.userId) && !next.added.contains(entry.userId))
            next.added.append(entry.userId);
        // Added to the working copy in either case, whether the person is new or restored;
        // clearing the results then keeps the same row from being picked twice.
        next.members.append(entry);
        next.searchText.clear();
        next.results.clear();
        next.showsDropdown = false;
        next.searching = false;
    });
}

void ManageMembersDialogState::removeMember(const QString &userId)
{
    // The sheet keeps the signed-in person, who owns the group there.
    if (m_sheet && userId == selfId())
        return;
    update([&](ManageMembersDialogModel &next) {
        // The mirror of addMember(): someone added here and removed again just leaves `added`, and
        // the service hears nothing of them. An original member goes into `removed`, once.
        if (!next.added.removeOne(userId) && !next.removed.contains(userId))
            next.removed.append(userId);
        next.members.removeIf([&](const gk::GroupMember &member) { return member.userId == userId; });
    });
}

void ManageMembersDialogState::save()
{
    if (!canSave() || !container())
        return;
    run(send(), [] {});
}

QCoro::Task<void> ManageMembersDialogState::send()
{
    // An empty list is passed as nullopt, so a save with only additions names no removals at all.
    std::optional<QStringList> removed;
    if (!state().removed.isEmpty())
        removed = state().removed;
    std::optional<QStringList> added;
    if (!state().added.isEmpty())
        added = state().added;
    // Set before the wait, so the dialog shows the save as running from the start.
    update([](ManageMembersDialogModel &next) { next.saving = true; });
    GroupListNotifier &groups = container()->get<GroupListNotifier>();
    // Three outcomes: no value when the wait was cut off, which ends here without a toast, false
    // for a refusal and true for a save.
    const auto saved = co_await guarded(groups.updateGroupMembers(m_groupId, removed, added));
    if (!saved)
        co_return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (!*saved) {
        // Only the saving mark is taken back; `added` and `removed` stay, so the same changes can
        // be sent again.
        update([](ManageMembersDialogModel &next) { next.saving = false; });
        if (m_sheet) {
            const QString error = groups.state().updateMembersError.value_or(QString());
            toasts.showError(error.isEmpty() ? S::current().error_group_members_update_failed() : error);
        } else {
            toasts.showError(QStringLiteral("Failed to update members"));
        }
        co_return;
    }
    toasts.showSuccess(m_sheet ? S::current().toast_members_updated() : QStringLiteral("Members updated successfully"));
    // Left to a later turn of the event loop, so this coroutine has finished before anything
    // reacting to done closes the dialog. With `this` as context, it does not fire once the object
    // is destroyed.
    QTimer::singleShot(0, this, &ManageMembersDialogState::done);
}

} // namespace kestrum

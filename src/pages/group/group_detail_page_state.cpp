/*
 * Keeps a group's member rows in step with one of two sources, chosen by `wholeList`: this state's
 * own model, filled by fetch(), or the shared GroupMemberNotifier. started() connects
 * refreshRows() to the source's stateChanged, so loading, searching and removing only have to
 * change the source and the rows follow. Removals pass through heldOf() and the derived class's
 * question before a request is sent, and their outcome comes back through removalEnded(). The
 * shared notifier may be holding another group, so its members are read only while
 * holdsThisGroup() is true.
 */
#include "pages/group/group_detail_page_state.h"

#include "core/container.h"
#include "core/debouncer.h"
#include "core/logging.h"
#include "pages/group/group_member_search.h"
#include "pages/group/provider/group_member_notifier.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/group_list_notifier.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/keyed_row_list_model.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace gk = models::group_knowledge;
using knowledge_outcome::outcomeOf;

namespace {

QByteArrayList withSharedRoles(QByteArrayList roles)
{
    QByteArrayList all{"key", "memberId", "name", "initial", "avatar"};
    all.append(roles);
    return all;
}

} // namespace

GroupDetailPageState::GroupDetailPageState(Look look, QByteArrayList roles, QObject *parent)
    : core::Notifier<GroupDetailPageModel>(core::Scope::Workspace, GroupDetailPageModel::getDefault(), parent)
    , m_look(look)
    , m_rows(std::make_unique<KeyedRowListModel>(withSharedRoles(std::move(roles))))
{
}

// started() is not called here: it runs refreshRows(), which may call the pure virtual describe()
// before the derived object exists.
GroupDetailPageState::GroupDetailPageState(Look look, QByteArrayList roles, core::Container &container,
                                           const QString &groupId)
    : core::Notifier<GroupDetailPageModel>(container, core::Scope::Workspace)
    , m_look(look)
    , m_groupId(groupId)
    , m_rows(std::make_unique<KeyedRowListModel>(withSharedRoles(std::move(roles))))
{
}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs the complete types.
GroupDetailPageState::~GroupDetailPageState() = default;

void GroupDetailPageState::setGroupId(const QString &id)
{
    if (m_groupId == id)
        return;
    m_groupId = id;
    Q_EMIT groupIdChanged();
}

QAbstractItemModel *GroupDetailPageState::rows() const
{
    return m_rows.get();
}

GroupMemberNotifier *GroupDetailPageState::pages() const
{
    return container() ? &container()->get<GroupMemberNotifier>() : nullptr;
}

bool GroupDetailPageState::holdsThisGroup() const
{
    const GroupMemberNotifier *list = pages();
    return list && list->state().groupId == m_groupId;
}

void GroupDetailPageState::started()
{
    if (!container())
        return;
    // Exactly one of m_api and m_search is created, and later methods test these pointers to tell
    // the modes apart or to see that started() has run.
    if (m_look.wholeList) {
        m_api = std::make_unique<api::KnowledgeApi>(*container());
        connect(this, &core::NotifierBase::stateChanged, this, &GroupDetailPageState::refreshRows);
    } else {
        m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] { load(); });
        connect(pages(), &core::NotifierBase::stateChanged, this, &GroupDetailPageState::refreshRows);
        connect(pages(), &core::NotifierBase::stateChanged, this, &GroupDetailPageState::membersChanged);
    }
    // Shows at once what the shared notifier may already hold for this group, before the new load
    // answers.
    refreshRows();
    load();
}

QList<gk::MemberDetail> GroupDetailPageState::shownMembers() const
{
    if (!m_look.wholeList)
        return holdsThisGroup() ? pages()->state().members : QList<gk::MemberDetail>();
    // Case is ignored and the match may be anywhere in the name, so "an" finds both "Anna" and
    // "Hanna". Blanks count here, whereas load() trims the text it sends to the service.
    const QString search = state().searchText.toLower();
    if (search.isEmpty())
        return state().members;
    QList<gk::MemberDetail> shown;
    for (const gk::MemberDetail &member : state().members) {
        if (member.name.toLower().contains(search))
            shown.append(member);
    }
    return shown;
}

void GroupDetailPageState::refreshRows()
{
    // Read once per refresh, so all rows are described against the same moment.
    const QDateTime now = container() ? container()->clock().now() : QDateTime::currentDateTime();
    QList<QVariantMap> rows;
    for (const gk::MemberDetail &member : shownMembers()) {
        QVariantMap row{{QStringLiteral("key"), member.id},
                        {QStringLiteral("memberId"), member.id},
                        {QStringLiteral("name"), member.name},
                        {QStringLiteral("initial"), group_member_search::initialOf(member.name)},
                        {QStringLiteral("avatar"), member.avatar}};
        describe(row, member, now);
        rows.append(std::move(row));
    }
    m_rows->show(std::move(rows));
}

void GroupDetailPageState::load()
{
    if (!container())
        return;
    if (m_look.wholeList) {
        if (m_api)
            run(fetch(true), [] {});
        return;
    }
    const QString text = state().searchText.trimmed();
    // A blank search becomes no search at all: "  " gives nullopt, " anna " gives "anna".
    const std::optional<QString> search = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    run(pages()->fetchMembers(m_groupId, search), [] {});
}

void GroupDetailPageState::reloadQuietly()
{
    if (m_api)
        run(fetch(false), [] {});
}

QCoro::Task<void> GroupDetailPageState::fetch(bool withOverlay)
{
    if (withOverlay) {
        update([](GroupDetailPageModel &next) { next.loadFailed = false; });
        container()->get<HomeProvider>().setGlobalLoading(true);
    }
    // Empty only when the page is gone; after a reset the overlay still goes off.
    const auto settled = co_await guarded(core::acrossResets, guarded(m_loads, outcomeOf(m_api->getListGroupMembers(m_groupId))));
    if (!settled)
        co_return;
    if (withOverlay)
        container()->get<HomeProvider>().setGlobalLoading(false);
    // The outer optional is settled by now, but the inner one can still be empty; then the state
    // is left untouched, with the overlay already off.
    const auto &answer = *settled;
    if (!answer)
        co_return;
    if (answer->failure) {
        qCWarning(lcState).noquote() << "Error fetching group members:" << knowledge_outcome::failureText(answer->failure);
        // A quiet reload after members were added keeps what is shown.
        if (withOverlay) {
            update([](GroupDetailPageModel &next) {
                next.loaded = true;
                next.loadFailed = true;
            });
        }
        co_return;
    }
    const QList<gk::MemberDetail> members = answer->value->data;
    // The selection is not pruned here, so it may name members who are gone; heldOf() drops them
    // before a removal.
    update([&](GroupDetailPageModel &next) {
        next.members = members;
        next.loaded = true;
        next.loadFailed = false;
    });
}

void GroupDetailPageState::setSearchText(const QString &text)
{
    update([&](GroupDetailPageModel &next) { next.searchText = text; });
    // Without a debouncer the update above is enough, since the state's own change signal
    // refilters the rows.
    if (m_search)
        m_search->call();
}

void GroupDetailPageState::clearSearch()
{
    update([](GroupDetailPageModel &next) { next.searchText.clear(); });
    if (!m_search)
        return;
    // A search still waiting from earlier typing would otherwise load the list a second time. The
    // text is cleared first because load() reads it.
    m_search->cancel();
    load();
}

void GroupDetailPageState::listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    if (m_look.wholeList || !holdsThisGroup() || state().loadingMore || !pages()->state().hasMoreData
        || pages()->state().members.isEmpty())
        return;
    // With a content height of 2000 and a view of 600, contentY 1199 is still too far from the end
    // (1799 < 1800), while 1200 asks for the next page.
    if (contentY + viewHeight < contentHeight - kLoadMoreDistance)
        return;
    run(loadMore(), [] {});
}

QCoro::Task<void> GroupDetailPageState::loadMore()
{
    // Set before the wait, so the further scroll events that arrive meanwhile are turned away by
    // listScrolled().
    update([](GroupDetailPageModel &next) { next.loadingMore = true; });
    const bool loaded = co_await guarded(pages()->loadMore());
    if (!loaded)
        co_return;
    update([](GroupDetailPageModel &next) { next.loadingMore = false; });
}

void GroupDetailPageState::toggleSelection(const QString &memberId)
{
    update([&](GroupDetailPageModel &next) {
        // removeOne() returns false when the id was absent, so an id is held at most once.
        // Choosing a again after dropping it moves it to the end: [a, b] becomes [b], then [b, a].
        if (!next.selection.removeOne(memberId))
            next.selection.append(memberId);
    });
}

void GroupDetailPageState::clearSelection()
{
    update([](GroupDetailPageModel &next) { next.selection.clear(); });
}

// Drops empty, repeated and unknown ids but keeps the order: with members 7 and 8 held, ["7", "7",
// "", "9"] gives ["7"]. The whole list is checked unfiltered, so chosen members hidden by the
// search still count.
QStringList GroupDetailPageState::heldOf(const QStringList &ids) const
{
    const QList<gk::MemberDetail> members =
        m_look.wholeList ? state().members : (holdsThisGroup() ? pages()->state().members : QList<gk::MemberDetail>());
    QStringList held;
    for (const QString &id : ids) {
        const bool isHeld = std::any_of(members.begin(), members.end(),
                                        [&](const gk::MemberDetail &member) { return member.id == id; });
        if (isHeld && !id.isEmpty() && !held.contains(id))
            held.append(id);
    }
    return held;
}

void GroupDetailPageState::removeMember(const QString &memberId)
{
    askAndRemove(Question::Member, QStringList{memberId});
}

void GroupDetailPageState::removeSelection()
{
    askAndRemove(Question::Selection, state().selection);
}

void GroupDetailPageState::askAndRemove(Question question, QStringList ids)
{
    if (!container())
        return;
    // Worked out before the question and captured by value, so the ids removed are the ones
    // counted in it, even if the selection changes while it is open.
    const QStringList held = heldOf(ids);
    if (held.isEmpty())
        return;
    confirmRemoval(question, int(held.size()), whileAlive([this, held] {
                       if (m_look.wholeList)
                           run(removeFromList(held), [] {});
                       else
                           run(removeOne(held.constFirst()), [] {});
                   }));
}

// Nothing is set aside here: the shared notifier owns the members, and its change signal refreshes
// the rows.
QCoro::Task<void> GroupDetailPageState::removeOne(QString memberId)
{
    const auto removed = co_await guarded(pages()->removeMember(m_groupId, std::move(memberId)));
    if (!removed)
        co_return;
    removalEnded(1, *removed);
}

QCoro::Task<void> GroupDetailPageState::removeFromList(QStringList ids)
{
    // Filled inside the update below, and therefore before putBack copies it. The copy is needed
    // because the members have left the model by the time an answer arrives.
    QList<gk::MemberDetail> aside;
    update([&](GroupDetailPageModel &next) {
        for (const gk::MemberDetail &member : std::as_const(next.members)) {
            if (ids.contains(member.id))
                aside.append(member);
        }
        next.members.removeIf([&](const gk::MemberDetail &member) { return ids.contains(member.id); });
        // The ids leave the selection too, and putBack does not choose them again.
        next.selection.removeIf([&](const QString &id) { return ids.contains(id); });
    });
    const int count = int(ids.size());
    auto putBack = [this, aside] {
        // Appends rather than restoring positions: removing b from [a, b, c] and being refused
        // gives [a, c, b].
        update([&](GroupDetailPageModel &next) { next.members.append(aside); });
    };
    const std::optional<QStringList> toRemove = ids;
    // Named before the await: a temporary that owns data must not be built
    // inside a co_await expression.
    const core::FailureHandler onFailure = [this, putBack, count](const QString &message) {
        qCWarning(lcState).noquote() << "Error removing members:" << message;
        putBack();
        removalEnded(count, false);
    };
    GroupListNotifier &groups = container()->get<GroupListNotifier>();
    const auto removed = co_await guarded(groups.updateGroupMembers(m_groupId, toRemove), onFailure);
    // A failed request has already been put back and reported by onFailure, so going on here would
    // add the members twice.
    if (!removed)
        co_return;
    // Here the request was answered but refused, which onFailure does not cover, so the members
    // are put back separately.
    if (!*removed) {
        qCWarning(lcState) << "The service kept the members of the group";
        putBack();
    }
    removalEnded(count, *removed);
}

} // namespace kestrum

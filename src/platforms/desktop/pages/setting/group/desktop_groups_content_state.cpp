#include "platforms/desktop/pages/setting/group/desktop_groups_content_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "core/debouncer.h"
#include "pages/home/home_provider.h"
#include "pages/group/group_rows.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/popup_placement.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace gk = models::group_knowledge;

namespace {

QByteArrayList groupRoles()
{
    return {"key", "groupId", "name", "description", "membersLabel", "updatedLabel", "selected", "animated", "position"};
}

QString countedGroups(int count, const QString &single, const QString &plural)
{
    return (count == 1 ? single : plural).arg(count);
}

} // namespace

DesktopGroupsContentState::DesktopGroupsContentState(QObject *parent)
    : core::Notifier<DesktopGroupsContentModel>(core::Scope::Workspace, DesktopGroupsContentModel::getDefault(), parent)
    , m_rows(std::make_unique<KeyedRowListModel>(groupRoles()))
{
}

DesktopGroupsContentState::DesktopGroupsContentState(core::Container &container)
    : core::Notifier<DesktopGroupsContentModel>(container, core::Scope::Workspace)
    , m_rows(std::make_unique<KeyedRowListModel>(groupRoles()))
{
    started();
}

DesktopGroupsContentState::~DesktopGroupsContentState() = default;

QAbstractItemModel *DesktopGroupsContentState::rows() const
{
    return m_rows.get();
}

GroupListNotifier *DesktopGroupsContentState::groups() const
{
    return container() ? &container()->get<GroupListNotifier>() : nullptr;
}

void DesktopGroupsContentState::started()
{
    GroupListNotifier *list = groups();
    if (!list)
        return;
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] {
        run(applySearch(m_typed), [] {});
    });
    connect(list, &core::NotifierBase::stateChanged, this, &DesktopGroupsContentState::refreshRows);
    connect(list, &core::NotifierBase::stateChanged, this, &DesktopGroupsContentState::groupsChanged);
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopGroupsContentState::refreshRows);
    refreshRows();
    run(reload(), [] {});
}

QString DesktopGroupsContentState::membersLabel(int count)
{
    if (count == 0)
        return QStringLiteral("No members");
    return countedGroups(count, QStringLiteral("%1 member"), QStringLiteral("%1 members"));
}

QString DesktopGroupsContentState::selectionText() const
{
    return QStringLiteral("%1 selected").arg(state().selection.size());
}

bool DesktopGroupsContentState::showsEmpty() const
{
    const GroupListNotifier *list = groups();
    return list && list->state().groups.isEmpty() && !list->state().isLoading;
}

QString DesktopGroupsContentState::emptyText() const
{
    return state().searchText.isEmpty() ? QStringLiteral("No groups yet") : QStringLiteral("No groups found");
}

std::optional<QString> DesktopGroupsContentState::keyword() const
{
    return state().searchText.isEmpty() ? std::nullopt : std::optional<QString>(state().searchText);
}

const gk::GroupData *DesktopGroupsContentState::groupById(const QString &id) const
{
    const GroupListNotifier *list = groups();
    if (!list)
        return nullptr;
    for (const gk::GroupData &group : list->state().groups) {
        if (group.id == id)
            return &group;
    }
    return nullptr;
}

void DesktopGroupsContentState::refreshRows()
{
    const GroupListNotifier *list = groups();
    if (!list)
        return;
    const QList<gk::GroupData> &shown = list->state().groups;
    const QDateTime today = container()->clock().now();
    m_rows->show(group_rows::rowsOf(list->state(), state().animateRows, [&](QVariantMap &row, int position) {
        const gk::GroupData &group = shown[position];
        row.insert(QStringLiteral("membersLabel"), membersLabel(int(group.members.size())));
        row.insert(QStringLiteral("updatedLabel"), formatDateStringToShowTimeSection(group.updatedAt, today));
        row.insert(QStringLiteral("selected"), state().selection.contains(group.id));
    }));
}

QCoro::Task<void> DesktopGroupsContentState::reload()
{
    GroupListNotifier *list = groups();
    if (!list)
        co_return;
    container()->get<HomeProvider>().setGlobalLoading(true);
    const std::optional<QString> word = keyword();
    // Empty only when the page is gone; after a reset the overlay still
    // goes off.
    const auto loaded = co_await guarded(core::acrossResets, guarded(list->refresh(word)));
    if (loaded)
        container()->get<HomeProvider>().setGlobalLoading(false);
}

void DesktopGroupsContentState::setSearchText(const QString &text)
{
    m_typed = text;
    if (m_search)
        m_search->call();
}

QCoro::Task<void> DesktopGroupsContentState::applySearch(QString text)
{
    update([&](DesktopGroupsContentModel &next) {
        next.searchText = text;
        next.animateRows = false;
    });
    co_await reload();
}

void DesktopGroupsContentState::listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    const GroupListNotifier *list = groups();
    if (!list || state().loadingMore || !list->state().hasMoreData)
        return;
    if (contentY + viewHeight < contentHeight - kLoadMoreDistance)
        return;
    run(loadMore(), [] {});
}

QCoro::Task<void> DesktopGroupsContentState::loadMore()
{
    update([](DesktopGroupsContentModel &next) { next.loadingMore = true; });
    const bool loaded = co_await guarded(groups()->loadMore());
    Q_UNUSED(loaded);
    update([](DesktopGroupsContentModel &next) { next.loadingMore = false; });
}

void DesktopGroupsContentState::toggleSelection(const QString &groupId)
{
    update([&](DesktopGroupsContentModel &next) {
        if (!next.selection.removeOne(groupId))
            next.selection.append(groupId);
    });
}

void DesktopGroupsContentState::clearSelection()
{
    update([](DesktopGroupsContentModel &next) { next.selection.clear(); });
}

void DesktopGroupsContentState::deleteSelection()
{
    if (!state().selection.isEmpty())
        run(removeSelection(), [] {});
}

QCoro::Task<void> DesktopGroupsContentState::removeSelection()
{
    const int count = int(state().selection.size());
    DialogHost::Notice notice{QStringLiteral("Delete selected groups?"), QStringLiteral("Once removed, it can't be restored later."),
                              countedGroups(count, QStringLiteral("Remove %1 group"), QStringLiteral("Remove %1 groups")),
                              QStringLiteral("Cancel"), true, QString()};
    const auto answer = co_await guarded(container()->get<DialogHost>().showNotice(std::move(notice)));
    if (!answer || !answer->toBool())
        co_return;
    const QStringList ids = state().selection;
    clearSelection();
    container()->get<HomeProvider>().setGlobalLoading(true);
    int deleted = 0;
    for (const QString &id : ids) {
        const auto done = co_await guarded(core::acrossResets, guarded(groups()->deleteGroup(id)));
        if (!done)
            co_return; // the page is gone
        if (!*done) {
            container()->get<HomeProvider>().setGlobalLoading(false);
            co_return;
        }
        if (**done)
            ++deleted;
    }
    if (deleted > 0) {
        container()->get<ToastHelper>().showSuccess(
            countedGroups(deleted, QStringLiteral("%1 group deleted successfully"), QStringLiteral("%1 groups deleted successfully")));
        const std::optional<QString> word = keyword();
        const bool refreshed = co_await guarded(groups()->refresh(word));
        if (!refreshed)
            co_return;
    }
    container()->get<HomeProvider>().setGlobalLoading(false);
}

void DesktopGroupsContentState::deleteGroup(const QString &groupId)
{
    if (groupById(groupId))
        run(removeOne(groupId), [] {});
}

QCoro::Task<void> DesktopGroupsContentState::removeOne(QString groupId)
{
    DialogHost::Notice notice{QStringLiteral("Delete this group?"), QStringLiteral("Once deleted, it cannot be restored."),
                              QStringLiteral("Delete"), QStringLiteral("Cancel"), true, QString()};
    const auto answer = co_await guarded(container()->get<DialogHost>().showNotice(std::move(notice)));
    if (!answer || !answer->toBool())
        co_return;
    const auto done = co_await guarded(groups()->deleteGroup(groupId));
    if (!done || !*done)
        co_return;
    container()->get<ToastHelper>().showSuccess(QStringLiteral("Group deleted successfully"));
    co_await reload();
}

void DesktopGroupsContentState::openGroup(const QString &groupId)
{
    const gk::GroupData *group = groupById(groupId);
    if (!group)
        return;
    const QString name = group->name;
    update([&](DesktopGroupsContentModel &next) {
        next.openGroupId = groupId;
        next.openGroupName = name;
        next.selection.clear();
    });
}

void DesktopGroupsContentState::backToGroups()
{
    update([](DesktopGroupsContentModel &next) {
        next.openGroupId.clear();
        next.openGroupName.clear();
        next.animateRows = true;
    });
}

void DesktopGroupsContentState::createDialogClosed()
{
    run(reload(), [] {});
}

void DesktopGroupsContentState::openGroupRenamed(const QString &name)
{
    if (!state().openGroupId.isEmpty())
        update([&](DesktopGroupsContentModel &next) { next.openGroupName = name; });
    groupEdited();
}

void DesktopGroupsContentState::groupEdited()
{
    run(reload(), [] {});
}

QRectF DesktopGroupsContentState::menuPlacement(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                                qreal windowHeight)
{
    const qreal below = windowHeight - (y + height);
    const bool above = below < 170 && y > below;
    // Kept as clear of the window's sides as the other menus are.
    const qreal left = kMenuEdge + popup_placement::inside(x + width - 200 - kMenuEdge, kMenuWidth, windowWidth - 2 * kMenuEdge);
    const qreal top = above ? y - 170 - 35 : y + height;
    return QRectF(left, top, kMenuWidth, above ? 1 : 0);
}

} // namespace kestrum

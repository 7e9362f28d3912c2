/*
 * Adds selection, an open group and desktop messages to the shared groups page. These extras sit
 * in m_look and change through look(), which emits stateChanged() only when something differs.
 * Deletion takes two paths: a single group passes through confirmDeletion() and its callbacks and
 * is reported by tellDeletion(), while a selection passes through the removeSelection() coroutine
 * to deleteGroupsUnderCover() and is reported by groupsDeleted(). openGroup() and backToGroups()
 * switch between the table and a member list.
 */
#include "platforms/desktop/pages/setting/group/desktop_groups_content_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/popup_placement.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace gk = models::group_knowledge;

namespace {

QString countedGroups(int count, const QString &single, const QString &plural)
{
    return (count == 1 ? single : plural).arg(count);
}

} // namespace

DesktopGroupsContentState::DesktopGroupsContentState(QObject *parent)
    : GroupsPageState({"selected"}, parent)
{
    connect(this, &GroupsPageState::loadFailed, this, &DesktopGroupsContentState::tellLoadFailure);
    connect(this, &GroupsPageState::deletionEnded, this, &DesktopGroupsContentState::tellDeletion);
}

DesktopGroupsContentState::DesktopGroupsContentState(core::Container &container)
    : GroupsPageState({"selected"}, container)
{
    // Connected before started(), so that a failure reported during the start already reaches its
    // toast.
    connect(this, &GroupsPageState::loadFailed, this, &DesktopGroupsContentState::tellLoadFailure);
    connect(this, &GroupsPageState::deletionEnded, this, &DesktopGroupsContentState::tellDeletion);
    started();
}

void DesktopGroupsContentState::resetState()
{
    // Assigned directly, because look() would emit stateChanged() before the base part is reset.
    // The signal below goes out when both parts are done, even if nothing differed.
    m_look = DesktopGroupsLook();
    GroupsPageState::resetState();
    Q_EMIT stateChanged();
}

QString DesktopGroupsContentState::membersLabel(int count)
{
    // Without this case a group with no members would read "0 members".
    if (count == 0)
        return QStringLiteral("No members");
    return countedGroups(count, QStringLiteral("%1 member"), QStringLiteral("%1 members"));
}

QString DesktopGroupsContentState::selectionText() const
{
    return QStringLiteral("%1 selected").arg(m_look.selection.size());
}

QString DesktopGroupsContentState::emptyText(bool searching) const
{
    return searching ? QStringLiteral("No groups found") : QStringLiteral("No groups yet");
}

void DesktopGroupsContentState::describe(QVariantMap &row, const gk::GroupData &group) const
{
    const QDateTime today = container()->clock().now();
    row.insert(QStringLiteral("membersLabel"), membersLabel(int(group.members.size())));
    row.insert(QStringLiteral("updatedLabel"), formatDateStringToShowTimeSection(group.updatedAt, today));
    row.insert(QStringLiteral("selected"), m_look.selection.contains(group.id));
}

// Once the notice is answered exactly one of the two callbacks runs: `proceed` for an answer that
// converts to true, `cancelled` for any other, an invalid QVariant included. Both are moved into
// the lambda because the answer comes after this method has returned. Without a container no
// question is asked and neither runs.
void DesktopGroupsContentState::confirmDeletion(const gk::GroupData &group, std::function<void()> proceed,
                                                std::function<void()> cancelled)
{
    Q_UNUSED(group)
    if (!container())
        return;
    DialogHost::Notice notice{QStringLiteral("Delete this group?"), QStringLiteral("Once deleted, it cannot be restored."),
                              QStringLiteral("Delete"), QStringLiteral("Cancel"), true, QString()};
    run(container()->get<DialogHost>().showNotice(std::move(notice)),
        [proceed = std::move(proceed), cancelled = std::move(cancelled)](const QVariant &answer) {
            if (answer.toBool())
                proceed();
            else
                cancelled();
        });
}

void DesktopGroupsContentState::tellLoadFailure(const QString &error)
{
    if (container())
        container()->get<ToastHelper>().showError(error.isEmpty() ? QStringLiteral("Failed to load groups") : error);
}

void DesktopGroupsContentState::tellDeletion(const QString &groupId, bool deleted)
{
    Q_UNUSED(groupId)
    if (!container())
        return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (deleted) {
        toasts.showSuccess(QStringLiteral("Group deleted successfully"));
        return;
    }
    // The signal carries only success or failure, so the reason is read from the group list's
    // state. A missing reason and an empty one both end in the general text.
    const QString error = groups()->state().deleteError.value_or(QString());
    toasts.showError(error.isEmpty() ? QStringLiteral("Failed to delete group") : error);
}

void DesktopGroupsContentState::toggleSelection(const QString &groupId)
{
    look([&](DesktopGroupsLook &next) {
        // removeOne() returns false when the id wasn't selected, and only then is it appended. Ids
        // stay unique and in the order chosen: choosing A, B, A leaves B, and choosing A once more
        // gives B, A.
        if (!next.selection.removeOne(groupId))
            next.selection.append(groupId);
    });
}

void DesktopGroupsContentState::clearSelection()
{
    look([](DesktopGroupsLook &next) { next.selection.clear(); });
}

void DesktopGroupsContentState::deleteSelection()
{
    if (!m_look.selection.isEmpty())
        run(removeSelection(), [] {});
}

QCoro::Task<void> DesktopGroupsContentState::removeSelection()
{
    const int count = int(m_look.selection.size());
    DialogHost::Notice notice{QStringLiteral("Delete selected groups?"), QStringLiteral("Once removed, it can't be restored later."),
                              countedGroups(count, QStringLiteral("Remove %1 group"), QStringLiteral("Remove %1 groups")),
                              QStringLiteral("Cancel"), true, QString()};
    const auto answer = co_await guarded(container()->get<DialogHost>().showNotice(std::move(notice)));
    // A refusal, or no answer at all, ends here with the selection kept.
    if (!answer || !answer->toBool())
        co_return;
    // Copied first, since clearSelection() empties the list that the deletion still needs.
    const QStringList ids = m_look.selection;
    clearSelection();
    deleteGroupsUnderCover(ids);
}

void DesktopGroupsContentState::groupsDeleted(int count)
{
    container()->get<ToastHelper>().showSuccess(
        countedGroups(count, QStringLiteral("%1 group deleted successfully"), QStringLiteral("%1 groups deleted successfully")));
}

void DesktopGroupsContentState::openGroup(const QString &groupId)
{
    const gk::GroupData *group = groupById(groupId);
    // An id that groupById() doesn't find opens nothing and leaves the selection alone.
    if (!group)
        return;
    const QString name = group->name;
    // Id, name and the emptied selection change in one step, so listeners get one stateChanged()
    // and never a new id with the old name.
    look([&](DesktopGroupsLook &next) {
        next.openGroupId = groupId;
        next.openGroupName = name;
        next.selection.clear();
    });
}

void DesktopGroupsContentState::backToGroups()
{
    look([](DesktopGroupsLook &next) {
        next.openGroupId.clear();
        next.openGroupName.clear();
    });
    animateRowsAgain();
}

void DesktopGroupsContentState::openGroupRenamed(const QString &name)
{
    // With no group open the name is not stored, so openGroupName stays empty beside an empty
    // openGroupId. The list is reloaded either way.
    if (!m_look.openGroupId.isEmpty())
        look([&](DesktopGroupsLook &next) { next.openGroupName = name; });
    groupEdited();
}

// The left edge aims at x + width - 200. inside() gets the space between the two margins, which
// starts at 8 and is 16 narrower than the window, so 8 is taken off before the call and added back
// after it. With x = 900 and width = 32 the aim is 732, passed as 724.
QRectF DesktopGroupsContentState::menuPlacement(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                                qreal windowHeight)
{
    const qreal below = windowHeight - (y + height);
    // The menu goes above only when less than 170 is left below and there is more room above. In a
    // window 700 high, an anchor at y = 600 with height 32 leaves 68 below, so it goes above, with
    // its top at 600 - 170 - 35 = 395. If both sides are tight and the lower one is no smaller, it
    // stays below.
    const bool above = below < 170 && y > below;
    // Kept as clear of the window's sides as the other menus are.
    const qreal left = kMenuEdge + popup_placement::inside(x + width - 200 - kMenuEdge, kMenuWidth, windowWidth - 2 * kMenuEdge);
    const qreal top = above ? y - 170 - 35 : y + height;
    return QRectF(left, top, kMenuWidth, above ? 1 : 0);
}

} // namespace kestrum

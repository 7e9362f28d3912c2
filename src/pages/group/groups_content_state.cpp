/*
 * Puts the handheld texts and messages on the shared groups page. The base calls describe() for
 * each row it builds and confirmDeletion() before it deletes, while its loadFailed and
 * deletionEnded signals are connected here to slots that show toasts. Both constructors make these
 * connections, but only the one taking a container calls started() itself.
 */
#include "pages/group/groups_content_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

GroupsContentState::GroupsContentState(QObject *parent)
    : GroupsPageState({}, parent)
{
    connect(this, &GroupsPageState::loadFailed, this, &GroupsContentState::tellLoadFailure);
    connect(this, &GroupsPageState::deletionEnded, this, &GroupsContentState::tellDeletion);
}

GroupsContentState::GroupsContentState(core::Container &container)
    : GroupsPageState({}, container)
{
    // Connected before started(), which begins the first load: a failure of that load must already
    // find its listener.
    connect(this, &GroupsPageState::loadFailed, this, &GroupsContentState::tellLoadFailure);
    connect(this, &GroupsPageState::deletionEnded, this, &GroupsContentState::tellDeletion);
    started();
}

QString GroupsContentState::membersLabel(int count)
{
    const S &s = S::current();
    if (count == 0)
        return s.group_item_no_member();
    return count == 1 ? s.group_item_member_singular(count) : s.group_item_member_plural(count);
}

QString GroupsContentState::countText() const
{
    // The total comes from the notifier's totalGroups, not from the rows loaded so far: with 10
    // rows shown of 34 groups the text says 34. Without a container it is 0.
    return S::current().group_page_count(groups() ? groups()->state().totalGroups : 0);
}

QString GroupsContentState::emptyText(bool searching) const
{
    const S &s = S::current();
    return searching ? s.group_page_empty_no_results() : s.group_page_empty_no_groups();
}

void GroupsContentState::describe(QVariantMap &row, const models::group_knowledge::GroupData &group) const
{
    // No check for a container is needed on the way from refreshRows(), which returns early
    // without one.
    const QDateTime today = container()->clock().now();
    row.insert(QStringLiteral("membersLabel"), membersLabel(int(group.members.size())));
    row.insert(QStringLiteral("updatedLabel"),
               S::current().group_item_updated_by(formatDateStringToShowTimeSection(group.updatedAt, today)));
}

// Without a container there is no dialog, and neither `proceed` nor `cancelled` is called.
void GroupsContentState::confirmDeletion(const models::group_knowledge::GroupData &group, std::function<void()> proceed,
                                         std::function<void()> cancelled)
{
    Q_UNUSED(group)
    if (!container())
        return;
    const S &s = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(s.dialog_delete_group_title(), s.dialog_delete_group_warning(),
                                                          s.btn_delete(), std::move(proceed), std::move(cancelled));
}

void GroupsContentState::tellLoadFailure(const QString &error)
{
    // An empty error still gets a toast, with the general text in its place.
    if (container())
        container()->get<ToastHelper>().showError(error.isEmpty() ? S::current().error_group_load_failed() : error);
}

void GroupsContentState::tellDeletion(const QString &groupId, bool deleted)
{
    Q_UNUSED(groupId)
    if (!container())
        return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (deleted) {
        toasts.showSuccess(S::current().toast_group_deleted());
        return;
    }
    // The signal carries only yes or no, so the reason is fetched from the notifier; absent and
    // empty are treated alike.
    const QString error = groups()->state().deleteError.value_or(QString());
    toasts.showError(error.isEmpty() ? S::current().error_group_delete_failed() : error);
}

} // namespace kestrum

/*
 * Feeds the handheld member page from two sources: the notifier behind pages() for members,
 * loading and errors, and this object's own state() for the search text. loading(), showsError()
 * and showsEmpty() build on one another, so at most one of them is true at a time. A removal
 * passes through two hooks: confirmRemoval() asks and hands `proceed` on, and removalEnded() turns
 * the outcome into a toast.
 */
#include "pages/group/group_detail_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/group/provider/group_member_notifier.h"
#include "pages/knowledge/group_list_notifier.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

namespace {

constexpr GroupDetailPageState::Look kHandheldGroupLook{};

QByteArrayList handheldRoles()
{
    return {"email", "joinText"};
}

} // namespace

GroupDetailState::GroupDetailState(QObject *parent)
    : GroupDetailPageState(kHandheldGroupLook, handheldRoles(), parent)
{
}

GroupDetailState::GroupDetailState(core::Container &container, const QString &groupId)
    : GroupDetailPageState(kHandheldGroupLook, handheldRoles(), container, groupId)
{
    // Called here and not in the base's constructor, because virtual calls reach this class's
    // overrides only once the base is built.
    started();
}

QString GroupDetailState::countText() const
{
    return S::current().group_detail_member_count(shownMembers().size());
}

bool GroupDetailState::loading() const
{
    // Until holdsThisGroup() is true the page counts as loading, which keeps the error and empty
    // texts back.
    return !holdsThisGroup() || pages()->state().isLoading;
}

bool GroupDetailState::showsError() const
{
    // An error counts only when there is nothing to show: with 10 members listed and an error set,
    // the rows stay and this is false.
    return holdsThisGroup() && !loading() && pages()->state().error && pages()->state().members.isEmpty();
}

bool GroupDetailState::showsEmpty() const
{
    return holdsThisGroup() && !loading() && !showsError() && pages()->state().members.isEmpty();
}

QString GroupDetailState::emptyText() const
{
    const S &s = S::current();
    return state().searchText.isEmpty() ? s.group_detail_empty_no_members() : s.group_detail_empty_no_results();
}

void GroupDetailState::describe(QVariantMap &row, const models::group_knowledge::MemberDetail &member,
                                const QDateTime &now) const
{
    const QString joined = formatDateStringToShowTimeSection(member.joinDate, now);
    row.insert(QStringLiteral("email"), member.email);
    // A join date that formats to nothing leaves the text empty, without a label around a gap.
    row.insert(QStringLiteral("joinText"), joined.isEmpty() ? QString() : S::current().group_detail_join_date(joined));
}

void GroupDetailState::confirmRemoval(Question question, int count, std::function<void()> proceed)
{
    Q_UNUSED(question)
    Q_UNUSED(count)
    const S &s = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(s.dialog_remove_member_confirmation(),
                                                          s.dialog_remove_member_warning(), s.button_remove(),
                                                          std::move(proceed), {});
}

void GroupDetailState::removalEnded(int count, bool removed)
{
    Q_UNUSED(count)
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (removed) {
        toasts.showSuccess(S::current().toast_member_removed());
        return;
    }
    // The reason for a refusal is read from GroupListNotifier, not from pages(); an absent or
    // empty one falls back to the general text.
    const QString error = container()->get<GroupListNotifier>().state().updateMembersError.value_or(QString());
    toasts.showError(error.isEmpty() ? S::current().error_group_members_update_failed() : error);
}

} // namespace kestrum

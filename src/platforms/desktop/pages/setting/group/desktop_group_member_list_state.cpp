/*
 * Fits the shared group page to the desktop's member list through overrides: describe() adds two
 * values to a row, confirmRemoval() asks before members go, and removalEnded() reports a success.
 * The title lives in m_view, apart from m_groupName: started() copies the name into it, and
 * renamed() later changes the title alone. The group name therefore has to be set before started()
 * runs.
 */
#include "platforms/desktop/pages/setting/group/desktop_group_member_list_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

namespace {

constexpr GroupDetailPageState::Look kDesktopMemberListLook{.wholeList = true};

// describe() fills these roles under the same names, so the two must change together.
QByteArrayList desktopRoles()
{
    return {"joinLabel", "selected"};
}

// Puts the count into the chosen pattern's %1: 1 gives "Remove 1 member", 3 gives "Remove 3
// members", and 0 takes the plural.
QString membersCounted(int count, const QString &single, const QString &plural)
{
    return (count == 1 ? single : plural).arg(count);
}

} // namespace

DesktopGroupMemberListState::DesktopGroupMemberListState(QObject *parent)
    : GroupDetailPageState(kDesktopMemberListLook, desktopRoles(), parent)
{
}

DesktopGroupMemberListState::DesktopGroupMemberListState(core::Container &container, const QString &groupId,
                                                         const QString &groupName)
    : GroupDetailPageState(kDesktopMemberListLook, desktopRoles(), container, groupId)
    , m_groupName(groupName)
{
    // Called here and not from a base constructor, where this class's overrides aren't in effect
    // yet and m_groupName doesn't exist.
    started();
}

void DesktopGroupMemberListState::setGroupName(const QString &name)
{
    if (m_groupName == name)
        return;
    m_groupName = name;
    Q_EMIT groupNameChanged();
}

void DesktopGroupMemberListState::started()
{
    // The title is in place before the base class starts its work.
    changeView(m_view, [&](View &next) { next.title = m_groupName; });
    GroupDetailPageState::started();
}

QString DesktopGroupMemberListState::selectionText() const
{
    return QStringLiteral("%1 selected").arg(state().selection.size());
}

QString DesktopGroupMemberListState::emptyText() const
{
    if (state().loadFailed)
        return QStringLiteral("Failed to load members");
    return state().searchText.isEmpty() ? QStringLiteral("No members in this group") : QStringLiteral("No members found");
}

void DesktopGroupMemberListState::describe(QVariantMap &row, const models::group_knowledge::MemberDetail &member,
                                           const QDateTime &now) const
{
    row.insert(QStringLiteral("joinLabel"), formatDateStringToShowTimeSection(member.joinDate, now));
    // Read from the state when the row is described, so a changed selection shows only after the
    // row is described again.
    row.insert(QStringLiteral("selected"), state().selection.contains(member.id));
}

// `question` picks the title and `count` only the button's text.
void DesktopGroupMemberListState::confirmRemoval(Question question, int count, std::function<void()> proceed)
{
    DialogHost::Notice notice{question == Question::Selection ? QStringLiteral("Remove these members?")
                                                              : QStringLiteral("Remove this member?"),
                              QStringLiteral("Once removed, it can't be restored later."),
                              membersCounted(count, QStringLiteral("Remove %1 member"), QStringLiteral("Remove %1 members")),
                              QStringLiteral("Cancel"), true, QString()};
    // The answer comes after this method has returned, so the lambda takes over `proceed`. Any
    // answer that doesn't convert to true, an invalid QVariant included, removes nothing.
    run(container()->get<DialogHost>().showNotice(std::move(notice)), [proceed = std::move(proceed)](const QVariant &answer) {
        if (answer.toBool())
            proceed();
    });
}

void DesktopGroupMemberListState::removalEnded(int count, bool removed)
{
    if (!removed)
        return; // the members are back in the list
    container()->get<ToastHelper>().showSuccess(membersCounted(count, QStringLiteral("%1 member removed successfully"),
                                                               QStringLiteral("%1 members removed successfully")));
}

void DesktopGroupMemberListState::renamed(const QString &name)
{
    changeView(m_view, [&](View &next) { next.title = name; });
}

} // namespace kestrum

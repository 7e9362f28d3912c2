/*
 * Turns member records into rows that are ready to show. inputsFor works out what the viewer may
 * do with a member, make combines that with the record into texts, avatar, groups and role menu,
 * and rowsFor runs both for a whole list; MemberRowModel then publishes the rows by key. Labels
 * are read from S::current() and stored in the row, so after a language change the rows have to be
 * built again.
 */
#include "pages/setting/members/member_row_model.h"

#include "app/utils/member_role_action.h"
#include "generated/l10n.h"
#include "pages/setting/members/members_ui_model.h"

#include <QSet>

namespace kestrum {

namespace member_row {

namespace {

QString upperFirst(const QString &text)
{
    return text.isEmpty() ? QString() : text.left(1).toUpper();
}

QString countLabel(qsizetype count)
{
    const S &s = S::current();
    if (count == 1)
        return s.member_row_group_singular(QString::number(count));
    if (count > 1)
        return s.member_row_group_plural(QString::number(count));
    return s.member_row_no_groups();
}

} // namespace

QString roleLabel(const models::MembersResponse &member)
{
    // The role is compared in lower case. A missing role gets the default label, while an
    // unrecognized one is shown as a member.
    const S &s = S::current();
    const QString role = member.userRole.value_or(QString()).toLower();
    if (role.isEmpty())
        return s.member_row_default_role();
    if (role == u"owner")
        return s.user_role_owner();
    if (role == u"admin")
        return s.user_role_admin();
    return s.user_role_member();
}

MemberRowInputs inputsFor(const models::MembersResponse &member, const Viewer &viewer)
{
    const QString &selfId = viewer.selfId;
    const bool canManage = viewer.canManage;
    MemberRowInputs inputs;
    inputs.selfId = selfId;
    inputs.opensGroups = viewer.opensGroups;
    inputs.isPendingInvite = member.isInvitee();
    inputs.usingAi = member.hasAiAccess();
    // A pending invite never counts as manageable here; its role menu depends on canEditRole
    // instead.
    inputs.canManage = canManage && !inputs.isPendingInvite;
    const UserRole role = UserRoleX::fromValue(member.userRole.value_or(QString()));
    // Without the empty check, a record with no id would pass for the viewer whenever selfId is
    // empty too.
    const bool isSelf = !member.idText().isEmpty() && member.idText() == selfId;
    // A manager may edit the role of a pending invite whatever it is. Among joined members the
    // owner is excluded, and so is the viewer's own row when their role is member; an admin's own
    // row stays editable.
    inputs.canEditRole = inputs.isPendingInvite ? canManage
                                                : canManage && role != UserRole::owner && !(isSelf && role == UserRole::member);
    return inputs;
}

MemberRowView make(const models::MembersResponse &member, const MemberRowInputs &inputs)
{
    const S &s = S::current();
    MemberRowView row;
    row.key = member.idText();
    const QString name = member.nameText().trimmed();
    const QString email = member.emailText();
    const QString avatar = member.avatarText().trimmed();
    const bool self = !member.idText().isEmpty() && member.idText() == inputs.selfId;
    row.showsName = !name.isEmpty() && !member.temporary();
    row.nameLine = self ? name + QLatin1Char(' ') + s.member_row_you_indicator() : name;
    row.emailLine = email;
    // Two lines are used just for an invite entry that shows no name. emailShown then holds
    // invisible zero-width spaces as break points, so code that needs the real address must take
    // emailLine.
    row.emailLines = inputs.isInviteMode && !row.showsName ? 2 : 1;
    // On two lines the address may wrap at its seams only: after the "@" and
    // before a dot (a hyphen is a seam of its own), not inside a name.
    row.emailShown = row.emailLines > 1 ? QString(email)
                                              .replace(QLatin1Char('@'), QStringLiteral("@\u200B"))
                                              .replace(QLatin1Char('.'), QStringLiteral("\u200B."))
                                        : email;

    // The order of these cases matters. A temporary member gets the pending icon whatever else is
    // set. An absent avatar field then gives the name's initial, whereas a present but empty one,
    // with no name but an email, goes on to NonUser.
    if (member.isTemporary.value_or(false)) {
        row.avatarKind = MemberRowView::PendingIcon;
    } else if (!member.avatar) {
        row.avatarKind = MemberRowView::Initial;
        row.initial = upperFirst(name);
    } else if ((inputs.isPendingInvite && member.isTemporary.value_or(true))
               || (name.isEmpty() && avatar.isEmpty() && !email.isEmpty())) {
        // A flag of true was handled above, so value_or(true) holds here just when the flag is
        // absent: such an invitee is a NonUser, while an explicit false can still reach the
        // picture or initial below.
        row.avatarKind = MemberRowView::NonUser;
    } else {
        row.avatarKind = avatar.isEmpty() ? MemberRowView::Initial : MemberRowView::Picture;
        row.avatarUrl = avatar;
        row.initial = upperFirst(name.isEmpty() ? email : name);
    }

    row.showsGroups = !inputs.isInviteMode;
    // The desktop counts the distinct names; the phone every membership
    // that has a group, named or not.
    QSet<QString> names;
    for (const models::GroupMembershipResponse &membership : member.groupMemberships.value_or(QList<models::GroupMembershipResponse>())) {
        // Set before the group is looked at, so a membership without a group still brings the
        // button, though it adds no entry.
        row.hasGroupButton = true;
        if (!membership.group)
            continue;
        // Two groups both named "Design" and one without a name count as 1 in groupsLabel and 3 in
        // handheldGroupsLabel.
        const QString groupName = membership.group->name.value_or(QString());
        if (!groupName.isEmpty())
            names.insert(groupName);
        const QString badge = groupName.isEmpty() ? QStringLiteral("?") : upperFirst(groupName);
        row.groups.append(QVariantMap{{QStringLiteral("id"), membership.group->id.value_or(QString())},
                                      {QStringLiteral("name"), groupName},
                                      {QStringLiteral("description"), membership.group->description.value_or(QString())},
                                      {QStringLiteral("badge"), badge},
                                      {QStringLiteral("spoken"), groupName.isEmpty() ? badge : groupName},
                                      {QStringLiteral("named"), !groupName.isEmpty()}});
    }
    row.groupsLabel = countLabel(names.size());
    row.handheldGroupsLabel = countLabel(row.groups.size());
    row.opensGroups = inputs.opensGroups && !row.groups.isEmpty();

    row.usingAi = inputs.usingAi;
    // Invite mode has to be named here because inputsFor clears canManage for pending invites.
    row.aiEnabled = inputs.canManage || inputs.isInviteMode;

    const QString label = roleLabel(member);
    const bool owner = member.userRole.value_or(QString()).toLower() == u"owner";
    const bool pendingHere = inputs.isPendingInvite && !inputs.isInviteMode;
    // The owner test is repeated because inputsFor lets canEditRole through for a pending invite
    // with the owner role.
    row.hasRoleMenu = inputs.canEditRole && !owner;
    row.removeLabel = s.member_row_remove();
    if (row.hasRoleMenu) {
        if (pendingHere) {
            row.roleText = s.member_row_inviting_status();
            row.menuItems = {s.member_row_cancel_invite()};
            row.cancelOnlyMenu = true;
        } else {
            row.roleText = label;
            row.showsArrow = true;
            // A pending invite gets this far in invite mode only, where the menu offers roles
            // without a remove item.
            row.menuItems = inputs.isPendingInvite ? MemberRoleActionX::allNoOwnerNoRemove() : MemberRoleActionX::allNoOwner();
            row.selectedLabel = label;
        }
    } else {
        row.roleText = pendingHere ? s.member_row_inviting_status() : label;
    }
    row.isSelf = self;
    row.isPendingInvite = inputs.isPendingInvite;
    row.roleLabel = label;
    row.removable = !owner && !self && (inputs.canEditRole || inputs.isPendingInvite) && !inputs.isInviteMode;
    // The viewer's own menu loses its remove item. The match is by text, so it relies on the menu
    // using this same label.
    if (row.hasRoleMenu && !pendingHere && self)
        row.menuItems.removeAll(s.member_row_remove());
    row.showsRolePicker = (!inputs.isPendingInvite || inputs.isInviteMode) && inputs.canEditRole && !owner;
    row.pickerItems = MemberRoleActionX::allNoOwnerNoRemove();
    row.showRemoveIcon = inputs.showRemoveIcon;
    row.showTopBorder = inputs.showTopBorder;
    // A row without an id can't be told from others like it, so it is never shown as busy.
    row.busy = inputs.busy && !row.key.isEmpty();
    return row;
}

QList<MemberRowView> rowsFor(const QList<models::MembersResponse> &members, const Viewer &viewer, const QSet<QString> &busy,
                             bool topBorderOnFirst)
{
    QList<MemberRowView> rows;
    rows.reserve(members.size());
    for (const models::MembersResponse &member : members) {
        MemberRowInputs inputs = inputsFor(member, viewer);
        // The list is empty just for the first member, so no later row gets the border from here.
        inputs.showTopBorder = topBorderOnFirst && rows.isEmpty();
        inputs.busy = busy.contains(member.idText());
        rows.append(make(member, inputs));
    }
    return rows;
}

} // namespace member_row

MemberRowModel::MemberRowModel(QObject *parent)
    : core::ListModel<MemberRowView>(core::Scope::App, parent)
{
}

void MemberRowModel::show(QList<MemberRowView> rows)
{
    // The member id identifies a row, so ids should be unique within the list.
    applyRows(std::move(rows), [](const MemberRowView &row) { return row.key; });
}

QHash<int, QByteArray> MemberRowModel::roleNames() const
{
    return {{RowRole, "row"}, {KeyRole, "key"}};
}

const MemberRowView *MemberRowModel::find(const QString &key) const
{
    // The result is null for an unknown key. It points at a row rather than copying it, so it must
    // not be kept across a call to show.
    for (const MemberRowView &row : rows()) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

QVariant MemberRowModel::roleData(const MemberRowView &row, int role) const
{
    switch (role) {
    case RowRole:
        return QVariant::fromValue(row);
    case KeyRole:
        return row.key;
    default:
        return QVariant();
    }
}

} // namespace kestrum

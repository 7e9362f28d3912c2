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

} // namespace

QString roleLabel(const models::MembersResponse &member)
{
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

MemberRowInputs inputsFor(const models::MembersResponse &member, const QString &selfId, bool canManage)
{
    MemberRowInputs inputs;
    inputs.selfId = selfId;
    inputs.isPendingInvite = member.isInvitee();
    inputs.usingAi = member.hasAiAccess();
    inputs.canManage = canManage && !inputs.isPendingInvite;
    inputs.viewerManages = canManage;
    const UserRole role = UserRoleX::fromValue(member.userRole.value_or(QString()));
    const bool isSelf = !member.idText().isEmpty() && member.idText() == selfId;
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

    if (member.isTemporary.value_or(false)) {
        row.avatarKind = MemberRowView::PendingIcon;
    } else if (!member.avatar) {
        row.avatarKind = MemberRowView::Initial;
        row.initial = upperFirst(name);
    } else if ((inputs.isPendingInvite && member.isTemporary.value_or(true))
               || (name.isEmpty() && avatar.isEmpty() && !email.isEmpty())) {
        row.avatarKind = MemberRowView::NonUser;
    } else {
        row.avatarKind = avatar.isEmpty() ? MemberRowView::Initial : MemberRowView::Picture;
        row.avatarUrl = avatar;
        row.initial = upperFirst(name.isEmpty() ? email : name);
    }

    row.showsGroups = !inputs.isInviteMode;
    // Every membership with a group counts, one without a name too (its
    // badge shows "?").
    for (const models::GroupMembershipResponse &membership : member.groupMemberships.value_or(QList<models::GroupMembershipResponse>())) {
        if (!membership.group)
            continue;
        const QString groupName = membership.group->name.value_or(QString());
        const QString trimmed = groupName.trimmed();
        row.groups.append(QVariantMap{{QStringLiteral("id"), membership.group->id.value_or(QString())},
                                      {QStringLiteral("name"), groupName},
                                      {QStringLiteral("description"), membership.group->description.value_or(QString())},
                                      {QStringLiteral("badge"), trimmed.isEmpty() ? QStringLiteral("?") : upperFirst(trimmed)}});
    }
    row.hasGroupButton = !row.groups.isEmpty();
    // A viewer who is a plain member sees the count only.
    row.opensGroups = row.hasGroupButton && inputs.viewerManages;
    if (row.groups.size() == 1)
        row.groupsLabel = s.member_row_group_singular(QString::number(row.groups.size()));
    else if (row.groups.size() > 1)
        row.groupsLabel = s.member_row_group_plural(QString::number(row.groups.size()));
    else
        row.groupsLabel = s.member_row_no_groups();

    row.usingAi = inputs.usingAi;
    row.aiEnabled = inputs.canManage || inputs.isInviteMode;

    const QString label = roleLabel(member);
    const bool owner = member.userRole.value_or(QString()).toLower() == u"owner";
    const bool pendingHere = inputs.isPendingInvite && !inputs.isInviteMode;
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
    if (row.hasRoleMenu && !pendingHere && self)
        row.menuItems.removeAll(s.member_row_remove());
    row.showsRolePicker = (!inputs.isPendingInvite || inputs.isInviteMode) && inputs.canEditRole && !owner;
    row.pickerItems = MemberRoleActionX::allNoOwnerNoRemove();
    row.showRemoveIcon = inputs.showRemoveIcon;
    row.showTopBorder = inputs.showTopBorder;
    row.busy = inputs.busy && !row.key.isEmpty();
    return row;
}

QList<MemberRowView> rowsFor(const QList<models::MembersResponse> &members, const QString &selfId, bool canManage,
                             const QSet<QString> &busy, bool topBorderOnFirst)
{
    QList<MemberRowView> rows;
    rows.reserve(members.size());
    for (const models::MembersResponse &member : members) {
        MemberRowInputs inputs = inputsFor(member, selfId, canManage);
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
    applyRows(std::move(rows), [](const MemberRowView &row) { return row.key; });
}

QHash<int, QByteArray> MemberRowModel::roleNames() const
{
    return {{RowRole, "row"}, {KeyRole, "key"}};
}

const MemberRowView *MemberRowModel::find(const QString &key) const
{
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

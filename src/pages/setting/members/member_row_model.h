#pragma once

// The rows of the members table and of the invite list: what one
// member row shows, worked out from a member record and the rules
// of the screen that shows it.

#include "core/list_model.h"
#include "models/remote/member_response/members_response.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

struct MemberRowView {
    Q_GADGET
    QML_VALUE_TYPE(memberRowView)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(bool showsName MEMBER showsName)
    Q_PROPERTY(QString nameLine MEMBER nameLine)
    Q_PROPERTY(QString emailLine MEMBER emailLine)
    Q_PROPERTY(int emailLines MEMBER emailLines)
    Q_PROPERTY(QString emailShown MEMBER emailShown)
    Q_PROPERTY(QString problem MEMBER problem)
    Q_PROPERTY(bool showsPendingIcon READ showsPendingIcon)
    Q_PROPERTY(bool showsNonUser READ showsNonUser)
    Q_PROPERTY(bool showsPicture READ showsPicture)
    Q_PROPERTY(bool showsInitial READ showsInitial)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(bool showsGroups MEMBER showsGroups)
    Q_PROPERTY(bool hasGroupButton MEMBER hasGroupButton)
    Q_PROPERTY(QString groupsLabel MEMBER groupsLabel)
    Q_PROPERTY(QVariantList groups MEMBER groups)
    Q_PROPERTY(QString handheldGroupsLabel MEMBER handheldGroupsLabel)
    Q_PROPERTY(bool opensGroups MEMBER opensGroups)
    Q_PROPERTY(bool usingAi MEMBER usingAi)
    Q_PROPERTY(bool aiEnabled MEMBER aiEnabled)
    Q_PROPERTY(bool hasRoleMenu MEMBER hasRoleMenu)
    Q_PROPERTY(QString roleText MEMBER roleText)
    Q_PROPERTY(bool showsArrow MEMBER showsArrow)
    Q_PROPERTY(QStringList menuItems MEMBER menuItems)
    Q_PROPERTY(QString selectedLabel MEMBER selectedLabel)
    Q_PROPERTY(QString removeLabel MEMBER removeLabel)
    Q_PROPERTY(bool cancelOnlyMenu MEMBER cancelOnlyMenu)
    Q_PROPERTY(bool showRemoveIcon MEMBER showRemoveIcon)
    Q_PROPERTY(bool showTopBorder MEMBER showTopBorder)
    Q_PROPERTY(bool busy MEMBER busy)
    Q_PROPERTY(bool isSelf MEMBER isSelf)
    Q_PROPERTY(bool isPendingInvite MEMBER isPendingInvite)
    Q_PROPERTY(bool removable MEMBER removable)
    Q_PROPERTY(bool showsRolePicker MEMBER showsRolePicker)
    Q_PROPERTY(QStringList pickerItems MEMBER pickerItems)
    Q_PROPERTY(QString roleLabel MEMBER roleLabel)
public:
    enum AvatarKind { PendingIcon, Initial, Picture, NonUser };

    QString key; // the member's id, or the address of an invite-list entry
    bool showsName = false;
    QString nameLine;
    QString emailLine;
    // The lines the e-mail may take: two for an invite-list entry without a
    // name, whose address is all it shows; it then breaks after its "@".
    int emailLines = 1;
    QString emailShown;
    QString problem; // an invite-list entry that could not be sent says why
    int avatarKind = Initial;
    QString avatarUrl;
    QString initial;
    bool showsGroups = true; // the Group column (not in invite mode)
    bool hasGroupButton = false;
    QString groupsLabel;
    // Each membership that has a group: {id, name, description, badge (the
    // name's first letter in capitals, "?" without a name), spoken (the name,
    // or the badge), named (the name is not empty: the desktop lists only
    // those)}.
    QVariantList groups;
    // The phone's count, of every membership that has a group.
    QString handheldGroupsLabel;
    // The phone's group cell opens the list of groups (the viewer's role is
    // not "member"), when there is one.
    bool opensGroups = false;
    bool usingAi = false;
    bool aiEnabled = false;
    bool hasRoleMenu = false;
    QString roleText; // the closed menu's text, or the role cell's text
    bool showsArrow = false;
    QStringList menuItems;
    QString selectedLabel;
    QString removeLabel;
    bool cancelOnlyMenu = false; // the menu only cancels the invitation
    bool showRemoveIcon = false;
    bool showTopBorder = false;
    bool busy = false; // an operation on the row is under way
    bool isSelf = false; // the signed-in person's own row
    bool isPendingInvite = false;
    // The row offers its removal (or, for an invitation, its cancellation):
    // never for an owner's row nor for one's own.
    bool removable = false;
    // The handheld row's role picker and its choices (the role labels).
    bool showsRolePicker = false;
    QStringList pickerItems;
    QString roleLabel;

    bool showsPendingIcon() const { return avatarKind == PendingIcon; }
    bool showsNonUser() const { return avatarKind == NonUser; }
    bool showsPicture() const { return avatarKind == Picture; }
    bool showsInitial() const { return avatarKind == Initial; }

    bool operator==(const MemberRowView &) const = default;
};

// What the screen decides for one row.
struct MemberRowInputs {
    QString selfId; // the signed-in user's id
    bool usingAi = false;
    bool canManage = false;
    bool canEditRole = false;
    bool opensGroups = false; // the viewer may open a row's groups
    bool isPendingInvite = false;
    bool isInviteMode = false;
    bool showRemoveIcon = false;
    bool showTopBorder = false;
    bool busy = false;
};

namespace member_row {
// Who looks at the members table.
struct Viewer {
    QString selfId; // the signed-in user's id
    bool canManage = false; // may manage members
    bool opensGroups = false; // may open a row's groups
};
// The members table's rules for one row, for that viewer.
MemberRowInputs inputsFor(const models::MembersResponse &member, const Viewer &viewer);
// The member's role label: "owner" and "admin" (any case) give theirs,
// another word "Member"; no role the default role label.
QString roleLabel(const models::MembersResponse &member);
MemberRowView make(const models::MembersResponse &member, const MemberRowInputs &inputs);
// The rows of `members` for that viewer, in their order; a row is busy
// while its member's id is in `busy`. `topBorderOnFirst`: the first row
// draws a line above it.
QList<MemberRowView> rowsFor(const QList<models::MembersResponse> &members, const Viewer &viewer, const QSet<QString> &busy,
                             bool topBorderOnFirst);
} // namespace member_row

// The rows a table shows, changed in place (never reset): rows are matched
// by their key.
class MemberRowModel : public core::ListModel<MemberRowView> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { RowRole = Qt::UserRole + 1, KeyRole };
    explicit MemberRowModel(QObject *parent = nullptr);

    void show(QList<MemberRowView> rows);
    QHash<int, QByteArray> roleNames() const override;
    // The row with this key, if shown.
    const MemberRowView *find(const QString &key) const;

protected:
    QVariant roleData(const MemberRowView &row, int role) const override;
};

} // namespace kestrum

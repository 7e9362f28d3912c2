#pragma once

// Member groups: named sets of workspace members that knowledge items can be
// shared with. Declared in the group module's own scope, apart from the
// like-named records of the sharing module.

#include "core/held_json.h"
#include "core/json_record_fwd.h"
#include "models/remote/member_response/members_response.h"
#include "models/remote/paged_response.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models::group_knowledge {

// A compact user inside group records.
struct UserInfo {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString avatar READ avatarText)

public:
    QString id;
    QString name;
    std::optional<QString> avatar;
    KESTRUM_JSON_RECORD(UserInfo)

    QString avatarText() const { return avatar.value_or(QString()); }
};

// One membership of a group.
struct GroupMember {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString role MEMBER role)

public:
    QString id;
    QString groupId;
    QString userId; // the workspace member's user identifier
    QString role;
    std::optional<QString> addedBy;
    std::optional<UserInfo> user;
    KESTRUM_JSON_RECORD(GroupMember)

    // The entry the manage-members dialogs add for a picked workspace member:
    // no id yet, role "member", the member's identifier, name and picture.
    static GroupMember forMember(const QString &groupId, const MembersResponse &member);
};

struct GroupData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString createdAt MEMBER createdAt)
    Q_PROPERTY(QString updatedAt MEMBER updatedAt)
    Q_PROPERTY(int memberCount READ memberCount)

public:
    QString id;
    QString orgId;
    QString name;
    QString description;
    json::HeldJson metadata; // kept as sent, any JSON value; null when absent
    QString createdAt; // date text as sent
    QString updatedAt; // date text as sent
    QString createdBy;
    QList<GroupMember> members;
    std::optional<UserInfo> createdByUser;
    KESTRUM_JSON_RECORD(GroupData)

    int memberCount() const { return int(members.size()); }

    // The group of a member's membership, to open its detail page: identifier,
    // name and description from the membership (empty when it has none).
    static GroupData fromGroupResponse(const GroupResponse &group);
};

using ListGroupResponse = PagedResponse<GroupData>;

ListGroupResponse listGroupResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models::group_knowledge

namespace kestrum::models {
extern template struct PagedResponse<group_knowledge::GroupData>;
}

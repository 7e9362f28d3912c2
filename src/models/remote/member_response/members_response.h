#pragma once

// One member of the current workspace with roles, group memberships and open
// invitations, and the paged member list.

#include "core/json_record_fwd.h"
#include "models/remote/paged_response.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// A member group the member belongs to. Every key is kept as text whatever
// JSON value it holds ("id": 17 gives "17").
struct GroupResponse {
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> id;
    KESTRUM_JSON_RECORD(GroupResponse)
};

struct GroupMembershipResponse {
    std::optional<GroupResponse> group;
    KESTRUM_JSON_RECORD(GroupMembershipResponse)
};

struct RoleResponse {
    std::optional<QString> name; // kept as text whatever JSON value it holds
    KESTRUM_JSON_RECORD(RoleResponse)
};

struct UserRoleResponse {
    std::optional<bool> usingAi;
    std::optional<RoleResponse> role;
    KESTRUM_JSON_RECORD(UserRoleResponse)
};

// An open invitation of the member.
struct OtpResponse {
    std::optional<QString> id;
    std::optional<QString> verifiedAt; // date text as sent
    std::optional<bool> usingAi; // AI access granted with the invitation
    KESTRUM_JSON_RECORD(OtpResponse)
};

struct OrganizationStatusResponse {
    std::optional<QString> status; // kept as text whatever JSON value it holds
    KESTRUM_JSON_RECORD(OrganizationStatusResponse)
};

// The four lists are unset (not empty) when the service sends none.
struct MembersResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString email READ emailText)
    Q_PROPERTY(QString avatar READ avatarText)
    Q_PROPERTY(QString userRole READ userRoleText)
    Q_PROPERTY(bool isTemporary READ temporary)
    Q_PROPERTY(bool isInvitee READ isInvitee)
    Q_PROPERTY(bool hasAiAccess READ hasAiAccess)
    Q_PROPERTY(bool isPending READ isPending)

public:
    std::optional<QString> id; // the member's user identifier
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> avatar;
    std::optional<QString> language;
    std::optional<QString> status;
    std::optional<QList<GroupMembershipResponse>> groupMemberships;
    std::optional<QString> emailVerifiedAt; // date text as sent
    std::optional<QString> lastLoginAt; // date text as sent
    std::optional<QList<UserRoleResponse>> roles;
    std::optional<QList<OtpResponse>> otps;
    std::optional<QString> userRole; // "owner", "admin" or "member"
    std::optional<bool> canUpdateOrg;
    std::optional<bool> isTemporary; // rows show only the e-mail address when true
    std::optional<QList<OrganizationStatusResponse>> organizations;
    std::optional<QString> membershipStatus;
    KESTRUM_JSON_RECORD(MembersResponse)

    // A member with open invitations.
    bool isInvitee() const { return otps && !otps->isEmpty(); }
    // An invitee's AI access is that of its first invitation; a member's is
    // true when any of its roles grants it.
    bool hasAiAccess() const;
    // The membership is still pending ("pending" in any letter case).
    bool isPending() const;

    QString idText() const { return id.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString emailText() const { return email.value_or(QString()); }
    QString avatarText() const { return avatar.value_or(QString()); }
    QString userRoleText() const { return userRole.value_or(QString()); }
    bool temporary() const { return isTemporary.value_or(false); }
};

using ListMembersResponse = PagedResponse<MembersResponse>;
extern template struct PagedResponse<MembersResponse>;

ListMembersResponse listMembersResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

#pragma once

#include "models/remote/count_member_response/count_member_response.h"
#include "models/remote/member_response/members_response.h"
#include "models/remote/page_request.h"
#include "models/remote/role_response/list_roles_response.h"
#include "models/remote/user_verify_response/user_verify_response.h"
#include "services/apis/api.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace kestrum::api {

// One invitation of sendInvitations.
struct MemberInvitation {
    QString email;
    QString roleId;
    bool usingAi = false;

    json::Json toJson() const;
    bool operator==(const MemberInvitation &) const = default;
};

// The members of the current workspace, its roles and its invitations.
// Every method sends "Authorization" and "X-Org-Id" of the current workspace.
class MembersApi : public Api {
public:
    using Api::Api;

    // One page of members; "search" and "isJoined" only when given.
    QCoro::Task<models::ListMembersResponse> listMembers(models::PageRequest page, std::optional<QString> search,
                                                         std::optional<bool> isJoined = std::nullopt);
    // One page of the members of `workspaceId`, which this request alone
    // sends as "X-Org-Id" (no search, no joined filter); the current
    // workspace stays as it is.
    QCoro::Task<models::ListMembersResponse> listMembersOf(QString workspaceId, models::PageRequest page);
    QCoro::Task<models::CountMemberResponse> countMembers();
    // The member count of `workspaceId`, which this request alone sends as
    // "X-Org-Id"; the current workspace stays as it is.
    QCoro::Task<models::CountMemberResponse> countMembersOf(QString workspaceId);
    QCoro::Task<QList<models::RoleListResponse>> listRoles();
    QCoro::Task<void> updateRole(QString roleId, QString userId);
    QCoro::Task<void> updateUsingAI(QString userId, bool usingAi);
    QCoro::Task<void> removeMember(QStringList userIds);
    // Looks up the account of an address before it is invited.
    QCoro::Task<models::UserVerifyResponse> verifyEmailMember(QString email);
    QCoro::Task<void> sendInvitations(QList<MemberInvitation> invitations);
    // True exactly when the answer's "data" says "success": true.
    QCoro::Task<bool> cancelInvite(QString email);
};

} // namespace kestrum::api

#pragma once

#include "models/remote/workspace_response/create_workspace_response.h"
#include "models/remote/workspace_response/organization_detail_response.h"
#include "models/remote/workspace_response/workspace_response.h"
#include "services/apis/api.h"

#include <optional>

namespace kestrum::api {

// Workspaces: list, create, change, join, leave, delete and hand over; the
// workspace detail, audit log, the user's trash, credit usage and the
// current subscription.
class OrganizationApi : public Api {
public:
    using Api::Api;

    // The user's workspaces. "Authorization" only.
    QCoro::Task<models::WorkspaceResponse> listWorkspaces();
    // The workspaces the user is invited to. "Authorization" only.
    QCoro::Task<models::WorkspaceResponse> listInvitedWorkspaces();
    // Creates a workspace: the body is the empty object. "Authorization" only.
    QCoro::Task<models::CreateWorkspaceResponse> createWorkspace();
    // Renames the workspace and/or changes its logo (image address); only
    // what is given is sent ({} when neither).
    QCoro::Task<models::CreateWorkspaceResponse> updateWorkspace(QString workspaceId, std::optional<QString> name,
                                                                 std::optional<QString> logo);
    // The current workspace in detail.
    QCoro::Task<models::OrganizationDetailResponse> getOrganizationDetail();
    // Accepts the invitation to `workspaceId`.
    QCoro::Task<models::CreateWorkspaceResponse> joinWorkspace(QString workspaceId);
    QCoro::Task<void> deleteWorkspace(QString workspaceId);
    // The user with `email` leaves `workspaceId`.
    QCoro::Task<void> leaveWorkspace(QString email, QString workspaceId);
    // Makes `userId` the owner of `workspaceId`.
    QCoro::Task<void> changeOwner(QString workspaceId, QString userId);
};

} // namespace kestrum::api

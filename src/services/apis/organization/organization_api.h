#pragma once

#include "models/remote/audit_log_response/audit_log_distribution_response.h"
#include "models/remote/audit_log_response/audit_log_request.h"
#include "models/remote/audit_log_response/audit_log_response.h"
#include "models/remote/knowledge_request/trash_request.h"
#include "models/remote/knowledge_response/trash_response.h"
#include "models/remote/usage_response/breakdown_credit_request.h"
#include "models/remote/usage_response/breakdown_credit_response.h"
#include "models/remote/usage_response/recent_activity_response.h"
#include "models/remote/usage_response/subscription_response.h"
#include "models/remote/usage_response/usage_by_user_response.h"
#include "models/remote/usage_response/usage_daily_response.h"
#include "models/remote/usage_response/usage_filter_params.h"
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

    // One page of the current workspace's audit log.
    QCoro::Task<models::AuditLogResponse> getAuditLogs(models::AuditLogRequest request);
    // How the audit log's entries spread over actions and resources.
    QCoro::Task<models::AuditLogDistributionResponse> getAuditLogDistribution();

    // One page of the user's trash.
    QCoro::Task<models::TrashListResponse> getListMyTrash(models::TrashListRequest request);
    // Restores trash entries.
    QCoro::Task<models::TrashRestoreResponse> restoreMyTrash(models::TrashActionRequest request);
    // Deletes trash entries for good (DELETE with the request as its body).
    QCoro::Task<models::TrashDeleteResponse> deleteMyTrash(models::TrashActionRequest request);

    // The current workspace's subscription: its credit allocation and period.
    QCoro::Task<models::SubscriptionResponse> getCurrentPlan();
    // Credits used per member: "timeRange", then the dates when given.
    QCoro::Task<models::UsageByUserResponse> getUsageByUser(std::optional<QString> endDate,
                                                            std::optional<QString> startDate, QString timeRange);
    // Credits used per model or activity ("dimension").
    QCoro::Task<models::BreakdownCreditResponse> getBreakdownCredit(QString dimension, std::optional<QString> endDate,
                                                                    std::optional<QString> startDate,
                                                                    QString timeRange);
    // Credits used per day, at most kMaxDailyRows days whatever `limit` asks.
    QCoro::Task<models::UsageDailyResponse> getDailyCreditUsage(std::optional<QString> endDate,
                                                                models::UsageFilterParams filter, int limit,
                                                                std::optional<QString> startDate, QString timeRange);
    // One page of the latest credit uses, kRecentActivityPageSize a page.
    QCoro::Task<models::RecentActivityResponse> getRecentActivity(std::optional<QString> endDate,
                                                                  models::UsageFilterParams filter, int page,
                                                                  std::optional<QString> startDate,
                                                                  QString timeRange);

    static constexpr int kMaxDailyRows = 400;
    static constexpr int kRecentActivityPageSize = 50;
};

} // namespace kestrum::api

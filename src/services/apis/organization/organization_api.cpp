/*
 * Turns calls about workspaces, the audit log, trash and credit usage into single HTTP requests.
 * Each method picks a verb and an address from endpoint(), adds headers, query or body where it
 * needs them, and awaits either call(), which also takes the decoder for the answer, or
 * callWithoutResult(), which takes none. The methods keep no state of their own between calls and
 * none of them relies on another having run. Parameters are taken by value because a coroutine
 * keeps its own copies while it is suspended; a reference could outlive the caller's object.
 */
#include "services/apis/organization/organization_api.h"

#include "core/json.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/period_query.h"

#include <algorithm>

namespace kestrum::api {


QCoro::Task<models::WorkspaceResponse> OrganizationApi::listWorkspaces()
{
    ApiRequest request = ApiRequest::get(endpoint().listWorkspaces()).headers(ApiHeaders::authorizationOnly());
    co_return co_await call(std::move(request), &models::workspaceResponseFromJson);
}

QCoro::Task<models::WorkspaceResponse> OrganizationApi::listInvitedWorkspaces()
{
    // This is decoded by the same function as listWorkspaces(), so a change to that decoder
    // affects both lists.
    ApiRequest request = ApiRequest::get(endpoint().listInvitedWorkspaces()).headers(ApiHeaders::authorizationOnly());
    co_return co_await call(std::move(request), &models::workspaceResponseFromJson);
}

QCoro::Task<models::CreateWorkspaceResponse> OrganizationApi::createWorkspace()
{
    // The empty object is set as the body explicitly; joinWorkspace(), also a POST, sets no body
    // at all.
    ApiRequest request = ApiRequest::post(endpoint().createWorkspace())
        .headers(ApiHeaders::authorizationOnly())
        .body(json::Json::object());
    co_return co_await call(std::move(request), &models::createWorkspaceResponseFromJson);
}

QCoro::Task<models::CreateWorkspaceResponse> OrganizationApi::updateWorkspace(QString workspaceId,
                                                                              std::optional<QString> name,
                                                                              std::optional<QString> logo)
{
    // Starting from an object rather than a default Json value keeps the body {} when neither
    // field is given.
    json::Json body = json::Json::object();
    // Absent and empty differ here: nullopt leaves the key out, while an empty QString is still
    // sent as "". A call with name "Docs" and no logo sends {"name":"Docs"}.
    if (name)
        body["name"] = name->toStdString();
    if (logo)
        body["logo"] = logo->toStdString();
    // The workspace to change is named only by the headers; neither the address call nor the body
    // receives its identifier.
    ApiRequest request = ApiRequest::put(endpoint().updateWorkspace())
        .headers(ApiHeaders::withWorkspace(workspaceId))
        .body(std::move(body));
    co_return co_await call(std::move(request), &models::createWorkspaceResponseFromJson);
}

QCoro::Task<models::OrganizationDetailResponse> OrganizationApi::getOrganizationDetail()
{
    // No headers() call is made, so the request keeps the headers ApiRequest starts with. The
    // method has no workspace parameter, so a caller cannot pick another workspace here.
    ApiRequest request = ApiRequest::get(endpoint().detailOrganization());
    co_return co_await call(std::move(request), &models::organizationDetailResponseFromJson);
}

QCoro::Task<models::CreateWorkspaceResponse> OrganizationApi::joinWorkspace(QString workspaceId)
{
    // The identifier travels in the headers alone and no body is set. The answer is read with the
    // decoder that createWorkspace() and updateWorkspace() use.
    ApiRequest request = ApiRequest::post(endpoint().joinWorkspace()).headers(ApiHeaders::withWorkspace(workspaceId));
    co_return co_await call(std::move(request), &models::createWorkspaceResponseFromJson);
}

QCoro::Task<void> OrganizationApi::deleteWorkspace(QString workspaceId)
{
    // The header is the only thing in this request that says which workspace to delete, so it must
    // be built from the argument.
    ApiRequest request = ApiRequest::del(endpoint().deleteWorkspace()).headers(ApiHeaders::withWorkspace(workspaceId));
    co_await callWithoutResult(std::move(request));
}

// The e-mail comes first here, while changeOwner() takes the workspace first. Both parameters are
// QString, so swapped arguments compile without a warning.
QCoro::Task<void> OrganizationApi::leaveWorkspace(QString email, QString workspaceId)
{
    ApiRequest request = ApiRequest::del(endpoint().leaveWorkspace())
        .headers(ApiHeaders::withWorkspace(workspaceId))
        .body({{"email", email.toStdString()}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<void> OrganizationApi::changeOwner(QString workspaceId, QString userId)
{
    ApiRequest request = ApiRequest::post(endpoint().changeOwner())
        .headers(ApiHeaders::withWorkspace(workspaceId))
        .body({{"userId", userId.toStdString()}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<models::AuditLogResponse> OrganizationApi::getAuditLogs(models::AuditLogRequest request)
{
    // The filter and paging model is turned into query parameters, not a body, as this is a GET.
    co_return co_await call(ApiRequest::get(endpoint().auditLogs()).query(request.toJson()),
                            &models::auditLogResponseFromJson);
}

QCoro::Task<models::AuditLogDistributionResponse> OrganizationApi::getAuditLogDistribution()
{
    co_return co_await call(ApiRequest::get(endpoint().auditLogDistribution()),
                            &models::auditLogDistributionResponseFromJson);
}

QCoro::Task<models::TrashListResponse> OrganizationApi::getListMyTrash(models::TrashListRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().knowledgeTrash()).query(request.toJson()),
                            &models::trashListResponseFromJson);
}

QCoro::Task<models::TrashRestoreResponse> OrganizationApi::restoreMyTrash(models::TrashActionRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().knowledgeRestore()).body(request.toJson()),
                            &models::trashRestoreResponseFromJson);
}

// This takes the same TrashActionRequest as restoreMyTrash(); only the verb, the address and the
// decoder tell a permanent deletion from a restore.
QCoro::Task<models::TrashDeleteResponse> OrganizationApi::deleteMyTrash(models::TrashActionRequest request)
{
    co_return co_await call(ApiRequest::del(endpoint().knowledgeDeleteForever()).body(request.toJson()),
                            &models::trashDeleteResponseFromJson);
}

QCoro::Task<models::SubscriptionResponse> OrganizationApi::getCurrentPlan()
{
    co_return co_await call(ApiRequest::get(endpoint().getCurrentSubscription()),
                            &models::subscriptionResponseFromJson);
}

QCoro::Task<models::UsageByUserResponse> OrganizationApi::getUsageByUser(std::optional<QString> endDate,
                                                                         std::optional<QString> startDate,
                                                                         QString timeRange)
{
    json::Json query = json::Json::object();
    // The helper wants the start before the end, the reverse of this method's own parameters. Both
    // are optional strings, so the compiler would not notice a swap. With only startDate given,
    // the query holds "timeRange" and "startDate", and no "endDate" key.
    addPeriodQuery(query, timeRange, startDate, endDate);
    co_return co_await call(ApiRequest::get(endpoint().billingUsageByUser()).query(std::move(query)),
                            &models::usageByUserResponseFromJson);
}

QCoro::Task<models::BreakdownCreditResponse> OrganizationApi::getBreakdownCredit(QString dimension,
                                                                                 std::optional<QString> endDate,
                                                                                 std::optional<QString> startDate,
                                                                                 QString timeRange)
{
    // The period goes through the request model here instead of addPeriodQuery(), so its toJson()
    // decides the key names and what happens to dates that are not given. Filling the fields by
    // name also avoids mixing up the two dates.
    models::BreakdownCreditRequest request;
    request.timeRange = timeRange;
    request.dimension = dimension;
    request.startDate = startDate;
    request.endDate = endDate;
    co_return co_await call(ApiRequest::get(endpoint().billingBreakdown()).query(request.toJson()),
                            &models::breakdownCreditResponseFromJson);
}

QCoro::Task<models::UsageDailyResponse> OrganizationApi::getDailyCreditUsage(std::optional<QString> endDate,
                                                                             models::UsageFilterParams filter,
                                                                             int limit,
                                                                             std::optional<QString> startDate,
                                                                             QString timeRange)
{
    // Only the upper end is limited: a limit of 1000 goes out as 400, while 30 stays 30. The fixed
    // "periodType" is what asks for figures by day.
    json::Json query{{"periodType", "daily"}, {"limit", std::min(limit, kMaxDailyRows)}};
    addPeriodQuery(query, timeRange, startDate, endDate);
    // The filter adds its keys to the same object, so it has to run before the query is moved into
    // the request.
    filter.appendTo(query);
    co_return co_await call(ApiRequest::get(endpoint().billingCreditsSummary()).query(std::move(query)),
                            &models::usageDailyResponseFromJson);
}

QCoro::Task<models::RecentActivityResponse> OrganizationApi::getRecentActivity(std::optional<QString> endDate,
                                                                               models::UsageFilterParams filter,
                                                                               int page,
                                                                               std::optional<QString> startDate,
                                                                               QString timeRange)
{
    // The page number goes out exactly as the caller gives it, while the page size is fixed. A
    // caller working out how many pages to ask for must therefore count with
    // kRecentActivityPageSize: 120 entries fill two pages of 50 and leave 20 on a third.
    json::Json query{{"page", page}, {"take", kRecentActivityPageSize}};
    addPeriodQuery(query, timeRange, startDate, endDate);
    filter.appendTo(query);
    co_return co_await call(ApiRequest::get(endpoint().billingRecentActivity()).query(std::move(query)),
                            &models::recentActivityResponseFromJson);
}

} // namespace kestrum::api

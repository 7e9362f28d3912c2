#include "services/apis/organization/organization_api.h"

#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

QCoro::Task<models::WorkspaceResponse> OrganizationApi::listWorkspaces()
{
    ApiRequest request = ApiRequest::get(AppApiEndpoint::listWorkspaces()).headers(ApiHeaders::authorizationOnly());
    co_return co_await call(std::move(request), &models::workspaceResponseFromJson);
}

QCoro::Task<models::WorkspaceResponse> OrganizationApi::listInvitedWorkspaces()
{
    ApiRequest request = ApiRequest::get(AppApiEndpoint::listInvitedWorkspaces()).headers(ApiHeaders::authorizationOnly());
    co_return co_await call(std::move(request), &models::workspaceResponseFromJson);
}

QCoro::Task<models::CreateWorkspaceResponse> OrganizationApi::createWorkspace()
{
    ApiRequest request = ApiRequest::post(AppApiEndpoint::createWorkspace())
        .headers(ApiHeaders::authorizationOnly())
        .body(json::Json::object());
    co_return co_await call(std::move(request), &models::createWorkspaceResponseFromJson);
}

QCoro::Task<models::CreateWorkspaceResponse> OrganizationApi::updateWorkspace(QString workspaceId,
                                                                              std::optional<QString> name,
                                                                              std::optional<QString> logo)
{
    json::Json body = json::Json::object();
    if (name)
        body["name"] = name->toStdString();
    if (logo)
        body["logo"] = logo->toStdString();
    ApiRequest request = ApiRequest::put(AppApiEndpoint::updateWorkspace())
        .headers(ApiHeaders::withWorkspace(workspaceId))
        .body(std::move(body));
    co_return co_await call(std::move(request), &models::createWorkspaceResponseFromJson);
}

QCoro::Task<models::OrganizationDetailResponse> OrganizationApi::getOrganizationDetail()
{
    ApiRequest request = ApiRequest::get(AppApiEndpoint::detailOrganization());
    co_return co_await call(std::move(request), &models::organizationDetailResponseFromJson);
}

QCoro::Task<models::CreateWorkspaceResponse> OrganizationApi::joinWorkspace(QString workspaceId)
{
    ApiRequest request = ApiRequest::post(AppApiEndpoint::joinWorkspace()).headers(ApiHeaders::withWorkspace(workspaceId));
    co_return co_await call(std::move(request), &models::createWorkspaceResponseFromJson);
}

QCoro::Task<void> OrganizationApi::deleteWorkspace(QString workspaceId)
{
    ApiRequest request = ApiRequest::del(AppApiEndpoint::deleteWorkspace()).headers(ApiHeaders::withWorkspace(workspaceId));
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<void> OrganizationApi::leaveWorkspace(QString email, QString workspaceId)
{
    ApiRequest request = ApiRequest::del(AppApiEndpoint::leaveWorkspace())
        .headers(ApiHeaders::withWorkspace(workspaceId))
        .body({{"email", email.toStdString()}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<void> OrganizationApi::changeOwner(QString workspaceId, QString userId)
{
    ApiRequest request = ApiRequest::post(AppApiEndpoint::changeOwner())
        .headers(ApiHeaders::withWorkspace(workspaceId))
        .body({{"userId", userId.toStdString()}});
    co_await callWithoutResult(std::move(request));
}

} // namespace kestrum::api

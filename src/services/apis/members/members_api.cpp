/*
 * Builds the requests about members, roles and invitations from plain arguments, putting most JSON
 * bodies together on the spot. Lookups return a record decoded by call(), while most changes go
 * through callWithoutResult, where an exception is the only sign of failure. The two methods
 * ending in "Of" differ from their namesakes by a workspace header set on that one request.
 */
#include "services/apis/members/members_api.h"

#include "core/json.h"
#include "models/remote/member_response/cancel_invite_response.h"
#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

// All three fields are always written, so "usingAi" is sent as false too and is never left out.
json::Json MemberInvitation::toJson() const
{
    return {{"email", email.toStdString()}, {"roleId", roleId.toStdString()}, {"usingAi", usingAi}};
}

QCoro::Task<models::ListMembersResponse> MembersApi::listMembers(models::PageRequest page,
                                                                 std::optional<QString> search,
                                                                 std::optional<bool> isJoined)
{
    json::Json query = page.toJson();
    // Tests presence, not content: an empty search text that was given is still sent as "search":
    // "".
    if (search)
        query["search"] = search->toStdString();
    // Three cases: no value sends no filter, while true and false are both sent. The test asks
    // whether a value is there, so false is not lost.
    if (isJoined)
        query["isJoined"] = *isJoined;
    ApiRequest request = ApiRequest::get(endpoint().listMembers()).query(std::move(query));
    co_return co_await call(std::move(request), &models::listMembersResponseFromJson);
}

QCoro::Task<models::ListMembersResponse> MembersApi::listMembersOf(QString workspaceId, models::PageRequest page)
{
    // The workspace header belongs to this request object, so there is no shared setting to put
    // back afterwards, even when the call throws.
    ApiRequest request = ApiRequest::get(endpoint().listMembers())
        .query(page.toJson())
        .headers(ApiHeaders::withWorkspace(workspaceId));
    co_return co_await call(std::move(request), &models::listMembersResponseFromJson);
}

QCoro::Task<models::CountMemberResponse> MembersApi::countMembers()
{
    ApiRequest request = ApiRequest::get(endpoint().countMembers());
    co_return co_await call(std::move(request), &models::countMemberResponseFromJson);
}

QCoro::Task<models::CountMemberResponse> MembersApi::countMembersOf(QString workspaceId)
{
    ApiRequest request = ApiRequest::get(endpoint().countMembers()).headers(ApiHeaders::withWorkspace(workspaceId));
    co_return co_await call(std::move(request), &models::countMemberResponseFromJson);
}

QCoro::Task<QList<models::RoleListResponse>> MembersApi::listRoles()
{
    ApiRequest request = ApiRequest::get(endpoint().listRole());
    co_return co_await call(std::move(request), &models::roleResponseListFromJson);
}

QCoro::Task<void> MembersApi::updateRole(QString roleId, QString userId)
{
    ApiRequest request = ApiRequest::put(endpoint().updateRole())
        .body({{"userId", userId.toStdString()}, {"roleId", roleId.toStdString()}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<void> MembersApi::updateUsingAI(QString userId, bool usingAi)
{
    ApiRequest request = ApiRequest::put(endpoint().updateUsingAI())
        .body({{"userId", userId.toStdString()}, {"usingAi", usingAi}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<void> MembersApi::removeMember(QStringList userIds)
{
    json::Json ids = json::Json::array();
    // as_const keeps the loop from detaching the list, which would copy it if its data is shared.
    for (const QString &id : std::as_const(userIds))
        ids.push_back(id.toStdString());
    // The double braces make an object with one key; a single pair would become a two-element
    // array.
    ApiRequest request = ApiRequest::del(endpoint().removeMember()).body({{"userIds", std::move(ids)}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<models::UserVerifyResponse> MembersApi::verifyEmailMember(QString email)
{
    ApiRequest request = ApiRequest::post(endpoint().verifyEmailMember()).body({{"email", email.toStdString()}});
    co_return co_await call(std::move(request), &models::userVerifyResponseFromJson);
}

// Sends all invitations in one request, so the caller gets one outcome for the whole list and no
// result for each address.
QCoro::Task<void> MembersApi::sendInvitations(QList<MemberInvitation> invitations)
{
    json::Json list = json::Json::array();
    for (const MemberInvitation &invitation : std::as_const(invitations))
        list.push_back(invitation.toJson());
    ApiRequest request = ApiRequest::post(endpoint().sentInvitation()).body({{"invites", std::move(list)}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<bool> MembersApi::cancelInvite(QString email)
{
    ApiRequest request = ApiRequest::post(endpoint().cancelInvite()).body({{"email", email.toStdString()}});
    // Two kinds of failure remain apart: an error status throws here, while a success status whose
    // answer does not confirm the cancelling returns false. Callers have to handle both.
    const models::CancelInviteResponse answer = co_await call(std::move(request), &models::cancelInviteResponseFromJson);
    co_return answer.isCancelled();
}

} // namespace kestrum::api

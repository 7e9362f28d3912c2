/*
 * Sends the profile, account and ownership requests and reads the two answers that need a decoder
 * of their own. Methods build a JSON body or query, choose the headers and await call() or
 * callWithoutResult(). The local functions userOfAnswer and statsOfAnswer are handed to call() and
 * run on the answer's body.
 */
#include "services/apis/profile/profile_api.h"

#include "core/json.h"
#include "core/json_kinds.h"
#include "core/json_record.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/period_query.h"

namespace kestrum::api {

json::Json OwnerChange::toJson() const
{
    return {{"userId", userId.toStdString()}, {"orgId", orgId.toStdString()}};
}

namespace {
// The user of an updateProfile answer: its "data" when that is an object,
// otherwise the body itself.
models::UserResponse userOfAnswer(const json::BodyText &body)
{
    const json::Json answer = json::parseObject(body);
    // The pointer refers into `answer`, which must stay alive until the user is read.
    // {"data":{...}} yields the inner object; {"data":null} or a body without "data" is read as
    // the user itself.
    const json::Json *data = json::find(answer, "data");
    return models::UserResponse::fromJson(data && data->is_object() ? *data : answer);
}
// The figures of a stats answer: its "data" object (an empty one when
// "data" is not an object).
models::BillingStatsResponse statsOfAnswer(const json::BodyText &body)
{
    // An adapter: it receives a BodyText and passes on the raw bytes that the model's decoder
    // reads.
    return models::billingStatsResponseFromJson(body.bytes());
}
} // namespace

QCoro::Task<models::UserResponse> ProfileApi::updateProfile(QString identifier, std::optional<QString> name,
                                                            std::optional<QString> avatar)
{
    // An object from the start, so that a call with neither field sends {} rather than null.
    json::Json body = json::Json::object();
    if (name)
        body["name"] = name->toStdString();
    if (avatar)
        body["avatar"] = avatar->toStdString();
    ApiRequest request = ApiRequest::put(endpoint().updateProfile())
        .headers(ApiHeaders::withWorkspace(identifier))
        .body(std::move(body));
    co_return co_await call(std::move(request), &userOfAnswer);
}

QCoro::Task<void> ProfileApi::deleteAccount()
{
    ApiRequest request = ApiRequest::post(endpoint().deleteAccount()).headers(ApiHeaders::authorizationOnly());
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<void> ProfileApi::changeOwnerMulti(QList<OwnerChange> changes)
{
    // An explicit array makes an empty list go out as [] instead of null.
    json::Json list = json::Json::array();
    for (const OwnerChange &change : changes)
        list.push_back(change.toJson());
    // The emptiness check must come first, since constFirst() needs at least one element. For
    // changes to w1 and then w2, the header names w1 and the body lists both, so the order of the
    // list matters.
    const QString workspace = changes.isEmpty() ? QString() : changes.constFirst().orgId;
    ApiRequest request = ApiRequest::post(endpoint().changeOwnerMulti())
        .headers(ApiHeaders::withWorkspaceWhenGiven(workspace))
        .body({{"changes", std::move(list)}});
    co_await callWithoutResult(std::move(request));
}

QCoro::Task<models::BillingStatsResponse> ProfileApi::getStatsAndUsage(QString timeRange,
                                                                       std::optional<QString> endDate,
                                                                       models::UsageFilterParams filter,
                                                                       std::optional<QString> startDate)
{
    json::Json query = json::Json::object();
    // The start date goes before the end date here, although this method declares them the other
    // way round.
    addPeriodQuery(query, timeRange, startDate, endDate);
    filter.appendTo(query);
    co_return co_await call(ApiRequest::get(endpoint().billingStatsAndUsage()).query(std::move(query)),
                            &statsOfAnswer);
}

} // namespace kestrum::api

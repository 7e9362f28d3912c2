/*
 * Reads credit-usage figures through three GET requests. Each method collects its filters in a
 * JSON object, attaches that as the query of an address from the endpoint table, and awaits the
 * shared `call`, which is given the function that turns the answer into a model. The overview and
 * the history hand back only the data part of the answer, the daily rows the whole response. The
 * arguments are taken by value, so they live in the coroutine while the request is under way.
 */
#include "services/apis/billing/billing_api.h"

#include "core/json.h"
#include "services/apis/api_request.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/period_query.h"

namespace kestrum::api {

namespace {

// An empty list returns before `query` is touched, so the key is absent rather than present with
// an empty array. Otherwise the values keep their order: "a" and "b" under "model" give {"model":
// ["a", "b"]}.
void addList(json::Json &query, const char *key, const QStringList &values)
{
    if (values.isEmpty())
        return;
    json::Json list = json::Json::array();
    for (const QString &value : values)
        list.push_back(value.toStdString());
    query[key] = std::move(list);
}

} // namespace

QCoro::Task<std::optional<models::UsageStats>> BillingApi::getUsageStats(QString timeRange,
                                                                         std::optional<QString> startDate,
                                                                         std::optional<QString> endDate,
                                                                         QStringList models, QStringList userIds)
{
    json::Json query = json::Json::object();
    addPeriodQuery(query, timeRange, startDate, endDate);
    addList(query, "model", models);
    addList(query, "userId", userIds);
    ApiRequest request = ApiRequest::get(endpoint().billingStatsAndUsage()).query(std::move(query));
    const models::UsageStatsResponse answer = co_await call(std::move(request), &models::usageStatsResponseFromJson);
    // `data` is optional here, so an answer without it ends as an empty result and not as an
    // exception from this line.
    co_return answer.data;
}

QCoro::Task<models::CustomerUsageSummaryResponse> BillingApi::getCreditUsageDaily(QString timeRange,
                                                                                  std::optional<QString> startDate,
                                                                                  std::optional<QString> endDate,
                                                                                  QStringList models,
                                                                                  QStringList userIds)
{
    // This query writes its period keys itself, and a date that is not set leaves its key out.
    // Each date is tested alone, so one can go out without the other.
    json::Json query = json::Json::object();
    query["timeRange"] = timeRange.toStdString();
    query["limit"] = kDailyLimit;
    if (startDate)
        query["startDate"] = startDate->toStdString();
    if (endDate)
        query["endDate"] = endDate->toStdString();
    addList(query, "model", models);
    addList(query, "userId", userIds);
    ApiRequest request = ApiRequest::get(endpoint().billingCreditsSummary()).query(std::move(query));
    co_return co_await call(std::move(request), &models::customerUsageSummaryResponseFromJson);
}

QCoro::Task<models::UsageHistoryData> BillingApi::getCreditUsageHistory(QString timeRange,
                                                                        std::optional<QString> startDate,
                                                                        std::optional<QString> endDate,
                                                                        QStringList models, QStringList userIds,
                                                                        QStringList activityTypes, int page, int take)
{
    json::Json query = json::Json::object();
    addPeriodQuery(query, timeRange, startDate, endDate);
    addList(query, "model", models);
    addList(query, "userId", userIds);
    addList(query, "activityType", activityTypes);
    // Both numbers go out with each request, exactly as the caller gave them.
    query["page"] = page;
    query["take"] = take;
    ApiRequest request = ApiRequest::get(endpoint().billingRecentActivity()).query(std::move(query));
    const models::UsageHistoryResponse answer = co_await call(std::move(request), &models::usageHistoryResponseFromJson);
    co_return answer.data;
}

} // namespace kestrum::api

#include "routes/access.h"
#include "account_data.h"
#include "paging.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

namespace {

Json &billing(Server &server)
{
    return server.data()[QStringLiteral("billing")];
}

// Whether `value` passes a filter of repeated query keys ("model=a&model=b");
// no key: everything passes.
bool passes(const Request &request, const QString &key, const std::string &value)
{
    const QStringList allowed = request.queryValues(key);
    return allowed.isEmpty() || allowed.contains(QString::fromStdString(value));
}

Json timeRangeOf(const Request &request)
{
    const QString start = request.queryValue(QStringLiteral("startDate"));
    const QString end = request.queryValue(QStringLiteral("endDate"));
    return Json{{"startDate", start.isEmpty() ? "2026-01-01" : start.toStdString()},
                {"endDate", end.isEmpty() ? "2026-01-31" : end.toStdString()},
                {"preset", request.queryValue(QStringLiteral("timeRange")).toStdString()}};
}

} // namespace

// The workspace's subscription and credit usage.
static void registerBillingRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/billing/subscriptions/current"), Access::Member,
          [&server](const Request &) {
        return Response::json(Json{{"data", billing(server)["subscription"]}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/summary/stats"), Access::Member,
          [&server](const Request &request) {
        if (request.queryValue(QStringLiteral("timeRange")).isEmpty())
            return Response::error(400, QStringLiteral("timeRange is required"));
        return Response::json(Json{{"data", billing(server)["stats"]}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/usage/by-user"), Access::Member,
          [&server](const Request &) {
        const Json &rows = billing(server)["byUser"];
        double total = 0;
        for (const Json &row : rows)
            total += row.value("totalCreditsUsed", 0.0);
        return Response::json(
            Json{{"data", {{"data", rows}, {"totalCreditsUsed", total}, {"totalUsers", rows.size()}}}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/summary/breakdown"), Access::Member,
          [&server](const Request &request) {
        const std::string dimension = request.queryValue(QStringLiteral("dimension")).toStdString();
        const Json &table = billing(server)["breakdown"];
        if (!table.contains(dimension))
            return Response::error(400, QStringLiteral("dimension must be model or activity"));
        double credits = 0;
        qint64 transactions = 0;
        for (const Json &row : table[dimension]) {
            credits += row[2].get<double>();
            transactions += row[3].get<qint64>();
        }
        Json data = Json::array();
        for (const Json &row : table[dimension]) {
            data.push_back(Json{{"key", row[0]},
                                {"label", row[1]},
                                {"totalCreditsUsed", row[2]},
                                {"totalTransactions", row[3]},
                                {"totalInputTokens", row[3].get<qint64>() * 5200},
                                {"totalOutputTokens", row[3].get<qint64>() * 2100},
                                {"percentage", credits > 0 ? row[2].get<double>() * 100.0 / credits : 0.0}});
        }
        return Response::json(Json{{"data",
                                    {{"dimension", dimension},
                                     {"timeRange", timeRangeOf(request)},
                                     {"data", data},
                                     {"totals",
                                      {{"totalCreditsUsed", credits},
                                       {"totalTransactions", transactions},
                                       {"totalInputTokens", transactions * 5200},
                                       {"totalOutputTokens", transactions * 2100}}}}},
                                   {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/summary"), Access::Member,
          [&server](const Request &request) {
        const qint64 limit = paging::number(request, QStringLiteral("limit"), 30);
        if (limit < 1 || limit > 400)
            return Response::error(400, QStringLiteral("limit must not be greater than 400"));
        const Json &rows = billing(server)["daily"];
        Json data = Json::array();
        double credits = 0;
        qint64 transactions = 0;
        for (const Json &row : rows) {
            if (qint64(data.size()) == limit)
                break;
            data.push_back(row);
            credits += row.value("totalCreditsUsed", 0.0);
            transactions += row.value("totalTransactions", qint64(0));
        }
        return Response::json(Json{{"data",
                                    {{"data", data},
                                     {"totals",
                                      {{"totalCreditsUsed", credits},
                                       {"totalTransactions", transactions},
                                       {"totalInputTokens", nullptr},
                                       {"totalOutputTokens", nullptr}}}}},
                                   {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/usage"), Access::Member,
          [&server](const Request &request) {
        Json found = Json::array();
        for (const Json &row : billing(server)["activity"]) {
            if (passes(request, QStringLiteral("model"), row.value("model", ""))
                && passes(request, QStringLiteral("userId"), row.value("userId", ""))
                && passes(request, QStringLiteral("activityType"), row.value("activityType", "")))
                found.push_back(row);
        }
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 50));
        const qint64 total = qint64(found.size());
        return Response::json(Json{{"data",
                                    {{"data", paging::slice(found, page, take)},
                                     {"meta", paging::meta(page, take, total)},
                                     {"total", total},
                                     {"limit", take},
                                     {"offset", (page - 1) * take},
                                     {"page", page},
                                     {"totalPages", (total + take - 1) / take}}},
                                   {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(billing, registerBillingRoutes)

} // namespace kestrum::standin

/*
 * Serves a workspace's audit log in two forms: a filtered, paged list and a count of actions per
 * resource type. Both handlers turn away callers who are not managers, then collect the
 * workspace's events afresh from two fixture documents through the same helper. Nothing is kept
 * between requests, so a change to the fixture data shows in the next answer.
 */
#include "routes/access.h"
#include "account_data.h"
#include "paging.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace kestrum::standin {

namespace {

// A text field of an event; "" when it is missing or not a text.
QString auditText(const Json &object, const char *key)
{
    // The type is checked before get(), which throws on a value that is not a string.
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        return QString();
    return QString::fromStdString(object[key].get<std::string>());
}

// The audit events of the caller's workspace, newest first: those beside
// the workspaces (organization.json) and the long history (audit.json).
Json eventsOf(Server &server, const Json &workspace)
{
    Json events = Json::array();
    const std::string id = workspace.value("id", "");
    // Copies the events whose organization id equals the workspace's. A list that is not an array
    // adds nothing, so either source may be absent.
    const auto take = [&events, &id](const Json &list) {
        if (!list.is_array())
            return;
        for (const Json &event : list) {
            if (event.contains("organization") && event["organization"].value("id", "") == id)
                events.push_back(event);
        }
    };
    take(server.data()[QStringLiteral("organization")]["auditLogs"]);
    take(server.data()[QStringLiteral("audit")]["events"]);
    // Compares the times as text, which gives time order only while the stamps share one ISO
    // format and zone. Events without a time sort last, and equal times keep the order in which
    // they were taken.
    std::stable_sort(events.begin(), events.end(), [](const Json &a, const Json &b) {
        return auditText(a, "createdAt") > auditText(b, "createdAt");
    });
    return events;
}

// Empty or unreadable text gives an invalid QDateTime, which the list handler takes as "no bound".
QDateTime timeOf(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// A percentage with two decimals, rounded by adding 0.5 before the cast cuts the fraction off. For
// 2 of 3: 6666.67 + 0.5 is cut to 6667, which gives 66.67. A whole of 0 gives 0 instead of a
// division by zero.
double percentOf(qint64 part, qint64 whole)
{
    return whole == 0 ? 0.0 : double(qint64(10000.0 * double(part) / double(whole) + 0.5)) / 100.0;
}

} // namespace

// The audit log of a workspace (owners and admins).
static void registerAuditRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/permissions/audit-logs"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        // The route is open to members, so the narrower role check has to happen here.
        if (!caller.isManager())
            return Response::error(403, QStringLiteral("Only owners and admins can read the audit log"));
        const QString resourceType = request.queryValue(QStringLiteral("resourceType"));
        const QString keyword = request.queryValue(QStringLiteral("keyword")).trimmed().toLower();
        const QDateTime start = timeOf(request.queryValue(QStringLiteral("startDate")));
        const QDateTime end = timeOf(request.queryValue(QStringLiteral("endDate")));
        Json found = Json::array();
        for (const Json &event : eventsOf(server, *caller.workspace)) {
            const QDateTime at = timeOf(auditText(event, "createdAt"));
            if (!resourceType.isEmpty() && auditText(event, "resourceType") != resourceType)
                continue;
            // Both bounds are inclusive, and each one applies only when its query value could be
            // read as a time.
            if ((start.isValid() && at < start) || (end.isValid() && at > end))
                continue;
            const QString memo = auditText(event, "memo").toLower();
            const QString who = event.contains("user") ? auditText(event["user"], "name").toLower() : QString();
            // The keyword was lowercased above like the memo and the name, so case does not
            // matter. A match in either one keeps the event.
            if (!keyword.isEmpty() && !memo.contains(keyword) && !who.contains(keyword))
                continue;
            found.push_back(event);
        }
        // Page and take are raised to at least 1, so page=0 shows the first page.
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 10));
        // The meta gets the size of the whole filtered list, not of the slice.
        return Response::json(Json{{"data", paging::slice(found, page, take)},
                                   {"meta", paging::meta(page, take, qint64(found.size()))}});
    });

    serve(server, "GET", QStringLiteral("/v1/permissions/audit-logs/action-distribution"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        if (!caller.isManager())
            return Response::error(403, QStringLiteral("Only owners and admins can read the audit log"));
        const Json events = eventsOf(server, *caller.workspace);
        // Resource type, then action, then count. The maps are sorted, so the rows come out in
        // name order whatever the order of the events; a missing field counts under "".
        std::map<std::string, std::map<std::string, qint64>> counts;
        for (const Json &event : events)
            ++counts[auditText(event, "resourceType").toStdString()][auditText(event, "action").toStdString()];
        Json data = Json::array();
        const qint64 all = qint64(events.size());
        for (const auto &[resource, actions] : counts) {
            qint64 total = 0;
            for (const auto &[action, count] : actions)
                total += count;
            Json list = Json::array();
            // An action's percentage is its share of its own resource type, while the type's is
            // its share of all events. With 8 events, 4 of one type and 1 of those a deletion, the
            // deletion has 25 and the type 50.
            for (const auto &[action, count] : actions)
                list.push_back(Json{{"action", action}, {"count", count}, {"percentage", percentOf(count, total)}});
            data.push_back(Json{{"resourceType", resource},
                                {"total", total},
                                {"percentage", percentOf(total, all)},
                                {"actions", list}});
        }
        return Response::json(Json{{"data", data}, {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(audit, registerAuditRoutes)

} // namespace kestrum::standin

/*
 * Serves a workspace's subscription and several views of its credit usage. Apart from the
 * subscription, each handler fetches the workspace's ledger, works out the period from the same
 * "today", picks the matching events and sums them for that one request. Sums stay unrounded until
 * they are written to the answer. The views differ in which query filters they obey, which the two
 * flags given to matching() decide.
 */
#include "routes/access.h"
#include "account_data.h"
#include "paging.h"
#include "standin/routes.h"
#include "standin/server.h"
#include "usage_data.h"

#include <QMap>

#include <algorithm>
#include <map>

namespace kestrum::standin {

namespace {

// Returns a reference into the server's data, not a copy: a write through it changes the fixture
// for later requests, and a new key can move the values beside it.
Json &billing(Server &server)
{
    return server.data()[QStringLiteral("billing")];
}

// Whether `value` passes a filter of repeated query keys ("model=a&model=b");
// no key: everything passes.
bool passes(const Request &request, const QString &key, const QString &value)
{
    const QStringList allowed = request.queryValues(key);
    return allowed.isEmpty() || allowed.contains(value);
}

std::string text(const QString &value)
{
    return value.toStdString();
}

// Rounds to two decimals: 3.14159 becomes 314.159, then 314, then 3.14. Meant for output only,
// since rounding before adding would let small amounts vanish from the totals.
double cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// Gives the dates that were actually used, next to the preset as the request spelled it; the
// preset is "" when the request had none.
Json timeRangeOf(const Request &request, const usage::Period &period)
{
    return Json{{"startDate", text(period.first.toString(Qt::ISODate))},
                {"endDate", text(period.last.toString(Qt::ISODate))},
                {"preset", text(request.queryValue(QStringLiteral("timeRange")))}};
}

// The events of the caller's workspace in `period` that pass the request's
// model, member and (when `withTypes`) activity filters.
QList<const usage::Event *> matching(const usage::Ledger &ledger, const Request &request, const usage::Period &period,
                                     bool withFilters, bool withTypes)
{
    // The pointers refer to events inside the ledger, so the caller must hold its ledger for as
    // long as it uses the list. They keep the ledger's order, which the handlers for the last
    // activity and the event list build on.
    QList<const usage::Event *> out;
    for (const usage::Event &event : ledger.events) {
        if (!period.contains(event.day))
            continue;
        // An event stores its person as an index into the ledger's people, while the query names
        // user ids, so the id is looked up here.
        if (withFilters
            && (!passes(request, QStringLiteral("model"), event.model)
                || !passes(request, QStringLiteral("userId"), ledger.people[event.person].userId)))
            continue;
        if (withTypes && !passes(request, QStringLiteral("activityType"), event.activity))
            continue;
        out.append(&event);
    }
    return out;
}

// The key with the most credits of `totals` (first seen wins a tie).
template <class Key>
std::pair<Key, double> top(const QList<std::pair<Key, double>> &totals)
{
    // Starting below zero lets an entry with 0 credits win over the empty start value. An empty
    // list returns the default key with -1, so callers must make sure there is at least one entry.
    std::pair<Key, double> best{Key(), -1};
    for (const auto &entry : totals) {
        if (entry.second > best.second)
            best = entry;
    }
    return best;
}

// Adds `credits` to `key` in an ordered list of totals.
template <class Key>
void add(QList<std::pair<Key, double>> &totals, const Key &key, double credits)
{
    // A linear search, so that the keys stay in the order they were first seen; the tie rule of
    // top() rests on that order.
    for (auto &entry : totals) {
        if (entry.first == key) {
            entry.second += credits;
            return;
        }
    }
    totals.append({key, credits});
}

// Today of the usage: the date in billing "today" when a test set one (to
// match its fake clock), else the machine's.
QDate todayOf(Server &server)
{
    // Read without adding the key: adding moves the other keys' values.
    const Json &data = billing(server);
    const auto today = data.find("today");
    // A "today" that is not a string or not a valid ISO date leaves this invalid, and the
    // machine's date is used.
    const QDate set = today != data.end() && today->is_string()
        ? QDate::fromString(QString::fromStdString(today->get<std::string>()), Qt::ISODate)
        : QDate();
    return set.isValid() ? set : QDate::currentDate();
}

// The handlers keep the returned pointer in a local variable until the answer is built, because
// the event pointers from matching() lead into this ledger.
std::shared_ptr<const usage::Ledger> ledgerFor(Server &server, const account::Caller &caller)
{
    return usage::ledgerOf(server, *caller.workspace, todayOf(server));
}

} // namespace

// The workspace's subscription and credit usage. The usage is made up per
// workspace (routes/usage_data.h): a year and more of events by several
// members over several models, summed per request.
static void registerBillingRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/billing/subscriptions/current"), Access::Member,
          [&server](const Request &) {
        // The current period is the month of today (a monthly plan), not
        // the month the fixture was written in.
        Json subscription = billing(server)["subscription"];
        // The subscription above is a copy, so the dates set below reach the answer without
        // changing the fixture.
        const QDate today = todayOf(server);
        const QDate first(today.year(), today.month(), 1);
        // Stepping back one day from the first of the next month gives the right end for any month
        // length: for February 2024, 1 March less a day is 29 February.
        const QDate last = first.addMonths(1).addDays(-1);
        subscription["currentPeriodStart"] = text(first.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000Z"));
        subscription["currentPeriodEnd"] = text(last.toString(Qt::ISODate) + QStringLiteral("T23:59:59.999Z"));
        return Response::json(Json{{"data", subscription}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/summary/stats"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        // The period must be named here; the other usage handlers go on without this check.
        if (request.queryValue(QStringLiteral("timeRange")).isEmpty())
            return Response::error(400, QStringLiteral("timeRange is required"));
        const auto ledger = ledgerFor(server, caller);
        const usage::Period period = usage::periodOf(request, todayOf(server));
        const auto now = matching(*ledger, request, period, true, false);
        // The earlier period passes through the same model and member filters, so the comparison
        // sets like against like.
        const auto before = matching(*ledger, request, usage::previousOf(period), true, false);
        double credits = 0, previous = 0;
        qint64 inputTokens = 0, outputTokens = 0;
        QList<std::pair<QString, double>> byActivity, byModel;
        // People are totalled by their index in the ledger, which is turned into a user only for
        // the winner below.
        QList<std::pair<int, double>> byPerson;
        for (const usage::Event *event : now) {
            credits += event->credits;
            inputTokens += event->inputTokens;
            outputTokens += event->outputTokens;
            add(byActivity, event->activity, event->credits);
            add(byModel, event->model, event->credits);
            add(byPerson, event->person, event->credits);
        }
        for (const usage::Event *event : before)
            previous += event->credits;
        const qint64 count = now.size();
        // The percentage change has one decimal: from 80 to 100 credits, 20 / 80 * 1000 = 250,
        // which gives 25.0. With no earlier credits it is 0 rather than a division by zero, and
        // the average is likewise 0 without transactions.
        Json data{{"totalCreditsUsed", cents(credits)},
                  {"totalTransactions", count},
                  {"totalInputTokens", inputTokens},
                  {"totalOutputTokens", outputTokens},
                  {"avgCreditsPerTransaction", count ? cents(credits / double(count)) : 0.0},
                  {"comparisonWithPreviousPeriod",
                   {{"creditsChange", cents(credits - previous)},
                    {"transactionsChange", count - qint64(before.size())},
                    {"percentageChange", previous > 0 ? std::round((credits - previous) / previous * 1000.0) / 10.0 : 0.0}}}};
        // Without events there is no top entry, and index 0 would name a person who used nothing.
        // The three fields are then left out of the answer.
        if (count > 0) {
            const auto activity = top(byActivity);
            const auto model = top(byModel);
            const auto person = top(byPerson);
            const usage::Person &who = ledger->people[person.first];
            data["topActivity"] = Json{{"type", text(activity.first)}, {"credits", cents(activity.second)}};
            data["topModel"] = Json{{"name", text(model.first)}, {"credits", cents(model.second)}};
            data["topUser"] = Json{{"userId", text(who.userId)},
                                   {"userName", text(who.name)},
                                   {"email", text(who.email)},
                                   {"credits", cents(person.second)}};
        }
        return Response::json(Json{{"data", data}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/usage/by-user"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const auto ledger = ledgerFor(server, caller);
        const usage::Period period = usage::periodOf(request, todayOf(server));
        // Three lists run parallel to the ledger's people, so an event's person index addresses
        // all of them.
        QList<double> credits(ledger->people.size(), 0.0);
        QList<qint64> counts(ledger->people.size(), 0);
        QList<QString> last(ledger->people.size());
        // Both flags are false: model, member and activity filters in the query have no effect on
        // this view.
        for (const usage::Event *event : matching(*ledger, request, period, false, false)) {
            credits[event->person] += event->credits;
            ++counts[event->person];
            // Each event overwrites the one before, so the last in ledger order stays; that is the
            // latest activity as long as the ledger runs from old to new.
            last[event->person] = event->createdAt;
        }
        Json rows = Json::array();
        double total = 0;
        for (int i = 0; i < ledger->people.size(); ++i) {
            // Members without events in the period get no row, and so are not part of totalUsers
            // either.
            if (counts[i] == 0)
                continue;
            const usage::Person &who = ledger->people[i];
            rows.push_back(Json{{"userId", text(who.userId)},
                                {"email", text(who.email)},
                                {"name", text(who.name)},
                                {"avatar", nullptr},
                                {"totalCreditsUsed", cents(credits[i])},
                                {"activityCount", counts[i]},
                                {"lastActivityAt", text(last[i])}});
            // Adds the unrounded credits. Three members with 0.004 each show 0.00 in their rows,
            // yet the total 0.012 shows as 0.01.
            total += credits[i];
        }
        return Response::json(Json{{"data", {{"data", rows}, {"totalCreditsUsed", cents(total)}, {"totalUsers", rows.size()}}},
                                   {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/summary/breakdown"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string dimension = request.queryValue(QStringLiteral("dimension")).toStdString();
        if (dimension != "model" && dimension != "activity")
            return Response::error(400, QStringLiteral("dimension must be model or activity"));
        const auto ledger = ledgerFor(server, caller);
        // value() reads with a default and adds no key to the billing data. Without labels for the
        // dimension this is an empty object, and each row falls back to its key as the label.
        const Json labels = billing(server).value("labels", Json::object()).value(dimension, Json::object());
        const usage::Period period = usage::periodOf(request, todayOf(server));
        QList<std::pair<QString, double>> credits;
        QMap<QString, qint64> counts;
        double total = 0;
        for (const usage::Event *event : matching(*ledger, request, period, false, false)) {
            // From here on the two dimensions share one path; only the field used as the key
            // differs.
            const QString &key = dimension == "model" ? event->model : event->activity;
            add(credits, key, event->credits);
            ++counts[key];
            total += event->credits;
        }
        // Highest credits first. The sort is stable, so keys with equal credits stay in the order
        // they were first seen.
        std::stable_sort(credits.begin(), credits.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        Json data = Json::array();
        qint64 transactions = 0;
        for (const auto &[key, value] : credits) {
            const qint64 count = counts.value(key);
            transactions += count;
            // The token numbers are the count times a fixed factor: 3 transactions give 15600 in
            // and 6300 out. The percentage is not rounded, and a total of 0 gives 0 for each row.
            data.push_back(Json{{"key", text(key)},
                                {"label", labels.value(text(key), text(key))},
                                {"totalCreditsUsed", cents(value)},
                                {"totalTransactions", count},
                                {"totalInputTokens", count * 5200},
                                {"totalOutputTokens", count * 2100},
                                {"percentage", total > 0 ? value * 100.0 / total : 0.0}});
        }
        return Response::json(Json{{"data",
                                    {{"dimension", dimension},
                                     {"timeRange", timeRangeOf(request, period)},
                                     {"data", data},
                                     {"totals",
                                      {{"totalCreditsUsed", cents(total)},
                                       {"totalTransactions", transactions},
                                       {"totalInputTokens", transactions * 5200},
                                       {"totalOutputTokens", transactions * 2100}}}}},
                                   {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/summary"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const qint64 limit = paging::number(request, QStringLiteral("limit"), 30);
        // Limits from 1 to 400 pass, both ends included. Checking this first spares the ledger
        // work for a request that is refused.
        if (limit < 1 || limit > 400)
            return Response::error(400, QStringLiteral("limit must not be greater than 400"));
        const auto ledger = ledgerFor(server, caller);
        const usage::Period period = usage::periodOf(request, todayOf(server));
        // One row per day with usage, oldest first; the latest `limit` days.
        std::map<QDate, QList<const usage::Event *>> days;
        // Days without a matching event get no entry, so the limit counts days with usage, not
        // calendar days.
        for (const usage::Event *event : matching(*ledger, request, period, true, false))
            days[event->day].append(event);
        // Must be worked out before the loop below shortens the map, after which it would be false
        // in each case.
        const bool truncated = qint64(days.size()) > limit;
        // The map is sorted by date, so its first entry is the oldest day. With 45 days and a
        // limit of 30, the 15 oldest go.
        while (qint64(days.size()) > limit)
            days.erase(days.begin());
        Json rows = Json::array();
        // Summed over the days that are left, so in a truncated answer the totals match the rows
        // and not the whole period.
        double credits = 0;
        qint64 transactions = 0;
        for (const auto &[day, events] : days) {
            QList<std::pair<QString, double>> byActivity, byModel;
            QList<std::pair<int, double>> byPerson;
            QMap<int, qint64> personCounts;
            double dayCredits = 0;
            for (const usage::Event *event : events) {
                dayCredits += event->credits;
                add(byActivity, event->activity, event->credits);
                add(byModel, event->model, event->credits);
                add(byPerson, event->person, event->credits);
                // Counted next to the credits, so each person in byPerson has a count here when
                // the rows are built.
                ++personCounts[event->person];
            }
            Json activity = Json::object(), model = Json::object(), user = Json::object();
            for (const auto &[key, value] : byActivity)
                activity[text(key)] = cents(value);
            for (const auto &[key, value] : byModel)
                model[text(key)] = cents(value);
            // The index becomes the user id here, because the answer's keys have to make sense
            // without the ledger.
            for (const auto &[person, value] : byPerson)
                user[text(ledger->people[person].userId)] = Json{{"credits", cents(value)}, {"transactions", personCounts[person]}};
            const QString date = day.toString(Qt::ISODate);
            // The id is made from the date, such as usage_2025-03-01, so a day keeps its id from
            // one request to the next. The row covers several members, hence no userId of its own.
            rows.push_back(Json{{"id", text(QStringLiteral("usage_") + date)},
                                {"orgId", caller.workspace->value("id", "")},
                                {"userId", nullptr},
                                {"date", text(date)},
                                {"periodType", "daily"},
                                {"totalCreditsUsed", cents(dayCredits)},
                                {"totalTransactions", qint64(events.size())},
                                {"usageByActivity", activity},
                                {"usageByModel", model},
                                {"usageByUser", user}});
            credits += dayCredits;
            transactions += events.size();
        }
        return Response::json(Json{{"data",
                                    {{"data", rows},
                                     {"isTruncated", truncated},
                                     {"totals",
                                      {{"totalCreditsUsed", cents(credits)},
                                       {"totalTransactions", transactions},
                                       {"totalInputTokens", nullptr},
                                       {"totalOutputTokens", nullptr}}}}},
                                   {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/billing/credits/usage"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const auto ledger = ledgerFor(server, caller);
        const usage::Period period = usage::periodOf(request, todayOf(server));
        // The one view that also obeys the activity filter.
        const auto events = matching(*ledger, request, period, true, true);
        Json found = Json::array();
        // Walks backwards, so the rows run from the end of the ledger to its start. This has to
        // happen before the paging, which would otherwise cut its first page from the wrong end.
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            const usage::Event &event = **it;
            const usage::Person &who = ledger->people[event.person];
            // Empty resource fields go out as null, not as "". The credits are the event's own
            // figure, without rounding.
            Json row{{"id", text(event.id)},
                     {"creditsUsed", event.credits},
                     {"activityType", text(event.activity)},
                     {"resourceId", event.resourceId.isEmpty() ? Json(nullptr) : Json(text(event.resourceId))},
                     {"model", text(event.model)},
                     {"resourceName", event.resourceName.isEmpty() ? Json(nullptr) : Json(text(event.resourceName))},
                     {"resourceType", event.resourceType.isEmpty() ? Json(nullptr) : Json(text(event.resourceType))},
                     {"userId", text(who.userId)},
                     {"userName", text(who.name)},
                     {"metadata", {{"model", text(event.model)}}},
                     {"createdAt", text(event.createdAt)}};
            found.push_back(std::move(row));
        }
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        // The minimum of 1 also keeps the division for totalPages below from dividing by zero.
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 50));
        const qint64 total = qint64(found.size());
        // totalPages rounds up: 101 events at 50 a page give (101 + 49) / 50 = 3, and page 3 has
        // offset 100. An empty result still counts as one page.
        return Response::json(Json{{"data",
                                    {{"data", paging::slice(found, page, take)},
                                     {"meta", paging::meta(page, take, total)},
                                     {"total", total},
                                     {"limit", take},
                                     {"offset", (page - 1) * take},
                                     {"page", page},
                                     {"totalPages", std::max<qint64>(1, (total + take - 1) / take)}}},
                                   {"status", true}});
    });
}

// registerBillingRoutes is static, so it can be reached from outside only through this line.
KESTRUM_STANDIN_ROUTES(billing, registerBillingRoutes)

} // namespace kestrum::standin

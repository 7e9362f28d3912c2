/*
 * Answers the home page's requests from the "home" and "canvas" parts of the server's data:
 * recommendation sections, the newest canvas and the getting-started guide. The GET handlers build
 * their answers from copies, while the guide's PUT and DELETE handlers write the caller's progress
 * back into the shared data. The step definitions stay common to everyone and are joined with one
 * person's progress only when the guide is read, so a change by one member does not show for
 * another. The routes are registered with member access, and the workspace id of the caller
 * selects the data.
 */
#include "routes/access.h"
#include "account_data.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

namespace {

// Gives a reference into the server's data, not a copy, so what a handler writes through it is
// there for the next request. Indexing a missing key through it adds that key as null, which is
// why callers test is_object() or contains() before relying on an optional part.
Json &home(Server &server)
{
    return server.data()[QStringLiteral("home")];
}

// The caller's own progress through the guide: one per person and
// workspace ("progress"."<workspace id>"."<user id>", step key -> status).
Json &progressOf(Server &server, const account::Caller &caller)
{
    const std::string workspaceId = caller.workspace ? caller.workspace->value("id", "") : std::string();
    // Missing levels are created on the way, so even a first read leaves a null entry here.
    // Readers must accept null as "no progress yet", and a writer turns it into an object first.
    return home(server)["progress"][workspaceId][caller.userId()];
}

// The steps with the caller's progress.
Json tutorialOf(Server &server, const account::Caller &caller)
{
    Json &progress = progressOf(server, caller);
    Json steps = Json::array();
    qint64 completed = 0;
    for (const Json &step : home(server)["tutorials"]) {
        // The step is copied so that the caller's status does not end up in the definitions shared
        // by everyone.
        Json item = step;
        const std::string key = step.value("key", "");
        // Recorded progress wins over the status in the step's definition; a step with no record
        // keeps the defined one.
        if (progress.is_object() && progress.contains(key))
            item["status"] = progress[key];
        // Read after the override above, so the count follows the caller's progress. A skipped
        // step counts as done.
        const std::string status = item.value("status", "");
        if (status == "completed" || status == "skipped")
            ++completed;
        steps.push_back(item);
    }
    const qint64 total = qint64(steps.size());
    // The percentage is rounded down: 2 of 3 steps done gives 200 / 3 = 66, and the guide is still
    // shown. With no steps at all the division is avoided, the percentage is 0 and the guide is
    // hidden, since 0 < 0 is false.
    return Json{{"shouldShow", completed < total},
                {"progress",
                 {{"completed", completed}, {"total", total}, {"percentage", total ? completed * 100 / total : 0}}},
                {"tutorials", steps}};
}

// A stored file the service offers a download address for: the address
// points at the stand-in's storage.
Json signedItem(Server &server, const Json &item)
{
    if (!item.value("signedDownload", false) || !item.contains("storagePath"))
        return item;
    Json signedCopy = item;
    // The marker is dropped from the copy only; the stored item keeps it and is signed again on
    // the next request.
    signedCopy.erase("signedDownload");
    const QString address = server.baseUrl().toString() + QStringLiteral("/storage/")
                            + QString::fromStdString(item["storagePath"].get<std::string>())
                            + QStringLiteral("?X-Signature=standin");
    signedCopy["preSignedUrl"] = address.toStdString();
    return signedCopy;
}

// Replaces the caller's progress as a whole: entries for keys that are not among the current steps
// disappear, and each current step gets the same status.
void setAll(Server &server, const account::Caller &caller, const char *status)
{
    Json &progress = progressOf(server, caller);
    progress = Json::object();
    for (const Json &step : home(server)["tutorials"])
        progress[step.value("key", "")] = status;
}

} // namespace

// Home recommendations and the getting-started guide.
static void registerHomeRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/home/recommendations"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string type = request.queryValue(QStringLiteral("contentType")).toStdString();
        // An empty type is refused as well; a caller who wants everything has to say "all".
        if (type != "all" && type != "chat" && type != "canvas" && type != "file")
            return Response::error(400, QStringLiteral("contentType must be one of all, chat, canvas, file"));
        const Json &source = home(server)["recommendations"];
        // A workspace may have its own sections (the same pool of items).
        const std::string workspaceId = caller.workspace ? caller.workspace->value("id", "") : std::string();
        const Json &own = home(server)["recommendationsByWorkspace"];
        // A workspace's own lists replace the common ones and are not merged with them: a section
        // missing there comes out empty. The ids are still looked up in the common items.
        const Json &lists = own.is_object() && own.contains(workspaceId) ? own[workspaceId] : source;
        Json sections = Json::object();
        bool empty = true;
        for (const char *section : {"recent", "related", "shared", "popular"}) {
            Json items = Json::array();
            // The outer loop runs over the ids, so a section keeps the order of its list and not
            // that of the items. An id without a matching item is left out silently.
            for (const Json &id : lists.value(section, Json::array())) {
                for (const Json &item : source["items"]) {
                    if (item["id"] == id && (type == "all" || item.value("type", "") == type))
                        items.push_back(signedItem(server, item));
                }
            }
            // Judged after the type filter, and true at the end only if all four sections are
            // empty: one canvas under "shared" is enough to keep "emptyState" out of the answer
            // for "canvas".
            empty = empty && items.empty();
            sections[section] = Json{{"count", items.size()}, {"items", items}};
        }
        Json answer{{"recommendations", sections}};
        if (empty)
            answer["emptyState"] = source["emptyState"];
        return Response::json(answer);
    });

    // The newest canvas of the caller's workspace, as a recommendation item.
    serve(server, "GET", QStringLiteral("/v1/home/latest-canvas"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        const std::string workspaceId = caller.workspace ? caller.workspace->value("id", "") : std::string();
        const Json *latest = nullptr;
        for (const Json &canvas : server.data()[QStringLiteral("canvas")]["canvases"]) {
            // A missing "deletedAt" and a null one both mean that the canvas still exists.
            if (canvas.value("orgId", "") != workspaceId || !canvas.value("deletedAt", Json()).is_null())
                continue;
            // Times are compared as text, which gives the right order only while they share one
            // format and offset, as "2024-05-02T08:00:00Z" > "2024-05-01T09:00:00Z". On a tie the
            // earlier entry in the list stays.
            if (!latest || canvas.value("updatedAt", "") > latest->value("updatedAt", ""))
                latest = &canvas;
        }
        // Having no canvas is a normal answer, not an error.
        if (!latest)
            return Response::json(Json{{"hasCanvas", false}, {"latestCanvas", nullptr}});
        Json item{{"id", latest->value("id", "")},
                  {"type", "canvas"},
                  {"title", latest->value("title", "")},
                  {"timestamp", latest->value("updatedAt", "")},
                  {"isNew", false},
                  {"quickActions", Json::array()}};
        if (latest->contains("owner"))
            item["owner"] = (*latest)["owner"];
        return Response::json(Json{{"hasCanvas", true}, {"latestCanvas", item}});
    });

    serve(server, "GET", QStringLiteral("/v1/home/tutorial"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        return Response::json(tutorialOf(server, caller));
    });

    serve(server, "PUT", QStringLiteral("/v1/home/tutorial/:key"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string key = request.param(QStringLiteral("key")).toStdString();
        const std::string status = request.json().value("status", "");
        if (status != "completed" && status != "skipped" && status != "in_progress" && status != "pending")
            return Response::error(400, QStringLiteral("Unknown tutorial status"));
        // Steps a workspace refuses to save ("refusedSteps"."<workspace id>"),
        // so that a refused completion can be seen by hand.
        const std::string workspaceId = caller.workspace ? caller.workspace->value("id", "") : std::string();
        const Json &refused = home(server)["refusedSteps"];
        // Checked before the step is looked up, so a key listed here answers 409 even if the guide
        // has no such step.
        if (refused.contains(workspaceId)) {
            for (const Json &step : refused[workspaceId]) {
                if (step == key)
                    return Response::error(409, QStringLiteral("The progress of this step cannot be saved"));
            }
        }
        for (const Json &step : home(server)["tutorials"]) {
            if (step.value("key", "") == key) {
                // Progress is touched only once the step is known, so an unknown key stores
                // nothing.
                Json &progress = progressOf(server, caller);
                if (!progress.is_object())
                    progress = Json::object();
                progress[key] = status;
                return Response::json(Json{{"status", true}});
            }
        }
        return Response::error(404, QStringLiteral("Tutorial step not found"));
    });

    serve(server, "PUT", QStringLiteral("/v1/home/tutorial"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        setAll(server, caller, "completed");
        return Response::json(Json{{"status", true}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/home/tutorial"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        // Writes "pending" for each step instead of removing the records; without a record,
        // tutorialOf would fall back to the status in the definition, which may be another one.
        setAll(server, caller, "pending");
        return Response::json(Json{{"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(home, registerHomeRoutes)

} // namespace kestrum::standin

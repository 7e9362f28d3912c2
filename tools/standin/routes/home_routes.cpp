#include "routes/access.h"
#include "account_data.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

namespace {

Json &home(Server &server)
{
    return server.data()[QStringLiteral("home")];
}

// The steps with the caller's progress.
Json tutorialOf(Server &server, const std::string &userId)
{
    Json &progress = home(server)["progressByUser"][userId];
    Json steps = Json::array();
    qint64 completed = 0;
    for (const Json &step : home(server)["tutorials"]) {
        Json item = step;
        const std::string key = step.value("key", "");
        if (progress.is_object() && progress.contains(key))
            item["status"] = progress[key];
        if (item.value("status", "") == "completed")
            ++completed;
        steps.push_back(item);
    }
    const qint64 total = qint64(steps.size());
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
    signedCopy.erase("signedDownload");
    const QString address = server.baseUrl().toString() + QStringLiteral("/storage/")
                            + QString::fromStdString(item["storagePath"].get<std::string>())
                            + QStringLiteral("?X-Signature=standin");
    signedCopy["preSignedUrl"] = address.toStdString();
    return signedCopy;
}

void setAll(Server &server, const std::string &userId, const char *status)
{
    Json &progress = home(server)["progressByUser"][userId];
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
        if (type != "all" && type != "chat" && type != "canvas" && type != "file")
            return Response::error(400, QStringLiteral("contentType must be one of all, chat, canvas, file"));
        const Json &source = home(server)["recommendations"];
        // A workspace may have its own sections (the same pool of items).
        const std::string workspaceId = caller.workspace ? caller.workspace->value("id", "") : std::string();
        const Json &own = home(server)["recommendationsByWorkspace"];
        const Json &lists = own.is_object() && own.contains(workspaceId) ? own[workspaceId] : source;
        Json sections = Json::object();
        bool empty = true;
        for (const char *section : {"recent", "related", "shared", "popular"}) {
            Json items = Json::array();
            for (const Json &id : lists.value(section, Json::array())) {
                for (const Json &item : source["items"]) {
                    if (item["id"] == id && (type == "all" || item.value("type", "") == type))
                        items.push_back(signedItem(server, item));
                }
            }
            empty = empty && items.empty();
            sections[section] = Json{{"count", items.size()}, {"items", items}};
        }
        Json answer{{"recommendations", sections}};
        if (empty)
            answer["emptyState"] = source["emptyState"];
        return Response::json(answer);
    });

    serve(server, "GET", QStringLiteral("/v1/home/tutorial"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        return Response::json(tutorialOf(server, caller.userId()));
    });

    serve(server, "PUT", QStringLiteral("/v1/home/tutorial/:key"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string key = request.param(QStringLiteral("key")).toStdString();
        const std::string status = request.json().value("status", "");
        if (status != "completed" && status != "skipped" && status != "in_progress" && status != "pending")
            return Response::error(400, QStringLiteral("Unknown tutorial status"));
        for (const Json &step : home(server)["tutorials"]) {
            if (step.value("key", "") == key) {
                Json &progress = home(server)["progressByUser"][caller.userId()];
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
        setAll(server, caller.userId(), "completed");
        return Response::json(Json{{"status", true}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/home/tutorial"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        setAll(server, caller.userId(), "pending");
        return Response::json(Json{{"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(home, registerHomeRoutes)

} // namespace kestrum::standin

#include "routes/access.h"
#include "account_data.h"
#include "paging.h"
#include "routes/drive_data.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <set>

namespace kestrum::standin {

namespace {

Json &trashItems(Server &server)
{
    Json &document = server.data()[QStringLiteral("trash")];
    if (!document.contains("items"))
        document["items"] = Json::array();
    return document["items"];
}

// Takes the caller's entries named in the body (all of them with
// "isDeleteAll": true) out of the trash; answers their counts. A restored
// entry that was moved there from the drive goes back with what it held.
Json takeOut(Server &server, const account::Caller &caller, const Json &body, bool restore)
{
    std::set<std::string> ids;
    for (const Json &id : body.value("knowledgeIds", Json::array()))
        ids.insert(id.get<std::string>());
    const bool all = body.value("isDeleteAll", false);
    const std::string workspace = caller.workspace->value("id", "");
    qint64 documents = 0;
    qint64 folders = 0;
    Json &items = trashItems(server);
    for (auto it = items.begin(); it != items.end();) {
        if (it->value("orgId", "") == workspace && (all || ids.count(it->value("id", "")))) {
            ++(it->value("mimeType", "") == "folder" ? folders : documents);
            Json &stash = drive::settings(server)["trashed"];
            const std::string id = it->value("id", "");
            if (stash.is_object() && stash.contains(id)) {
                if (restore) {
                    drive::items(server).push_back(stash[id]["item"]);
                    for (const Json &inside : stash[id]["inside"])
                        drive::items(server).push_back(inside);
                }
                stash.erase(id);
            }
            it = items.erase(it);
        } else {
            ++it;
        }
    }
    return Json{{"knowledgeItems", documents + folders}, {"documents", documents}, {"folders", folders}};
}

} // namespace

// The knowledge entries the workspace moved to the trash.
static void registerTrashRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/knowledge/trash"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QString keyword = request.queryValue(QStringLiteral("keyword")).trimmed().toLower();
        const QString sourceType = request.queryValue(QStringLiteral("sourceType"));
        const std::string workspace = caller.workspace->value("id", "");
        Json found = Json::array();
        for (const Json &item : trashItems(server)) {
            if (item.value("orgId", "") != workspace)
                continue;
            const QString name = QString::fromStdString(item.value("originalFilename", "")).toLower();
            if (!keyword.isEmpty() && !name.contains(keyword))
                continue;
            if (!sourceType.isEmpty() && item.value("sourceType", "") != sourceType.toStdString())
                continue;
            found.push_back(item);
        }
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 20));
        return Response::json(Json{{"data", paging::slice(found, page, take)},
                                   {"meta", paging::meta(page, take, qint64(found.size()))}});
    });

    serve(server, "POST", QStringLiteral("/v1/knowledge/restore"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json restored = takeOut(server, caller, request.json(), true);
        return Response::json(Json{{"data", {{"success", true}, {"restored", restored}}}, {"status", true}}, 201);
    });

    serve(server, "DELETE", QStringLiteral("/v1/knowledge/forever"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json deleted = takeOut(server, caller, request.json(), false);
        return Response::json(Json{{"data", {{"success", true}, {"deleted", deleted}, {"failedAIServiceDeletes", Json::array()}}},
                                   {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(trash, registerTrashRoutes)

} // namespace kestrum::standin

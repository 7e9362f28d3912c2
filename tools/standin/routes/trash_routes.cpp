#include "routes/access.h"
#include "account_data.h"
#include "paging.h"
#include "routes/drive_data.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace kestrum::standin {

namespace {

Json &trashItems(Server &server)
{
    Json &document = server.data()[QStringLiteral("trash")];
    if (!document.contains("items"))
        document["items"] = Json::array();
    return document["items"];
}

// Whether the caller owns a trash entry: only owners restore an entry or
// delete it for good.
bool ownsEntry(Server &server, const Json &entry, const account::Caller &caller)
{
    return drive::accessOf(server, entry, caller) == "owner";
}

// The entries named in the body (all of the caller's with "isDeleteAll":
// true) that the caller may act on; none and a refusal when a named entry is
// not the caller's to act on.
std::optional<std::set<std::string>> chosenEntries(Server &server, const account::Caller &caller, const Json &body)
{
    std::set<std::string> named;
    for (const Json &id : body.value("knowledgeIds", Json::array())) {
        if (!id.is_string())
            throw BadRequest("knowledgeIds must hold texts");
        named.insert(id.get<std::string>());
    }
    const bool all = body.value("isDeleteAll", false);
    const std::string workspace = caller.workspace->value("id", "");
    std::set<std::string> out;
    for (const Json &entry : trashItems(server)) {
        if (entry.value("orgId", "") != workspace)
            continue;
        const std::string id = entry.value("id", "");
        if (!all && !named.count(id))
            continue;
        if (!ownsEntry(server, entry, caller)) {
            if (all)
                continue; // emptying the trash takes only the caller's own entries
            return std::nullopt;
        }
        out.insert(id);
    }
    return out;
}

// Takes the chosen entries out of the trash; answers their counts. A
// restored entry that was moved there from the drive goes back with what it
// held.
Json takeOut(Server &server, const std::set<std::string> &ids, bool restore)
{
    qint64 documents = 0;
    qint64 folders = 0;
    Json &items = trashItems(server);
    for (auto it = items.begin(); it != items.end();) {
        const std::string id = it->value("id", "");
        if (!ids.count(id)) {
            ++it;
            continue;
        }
        ++(it->value("mimeType", "") == "folder" ? folders : documents);
        Json &stash = drive::settings(server)["trashed"];
        if (stash.is_object() && stash.contains(id)) {
            if (restore) {
                drive::items(server).push_back(stash[id]["item"]);
                for (const Json &inside : stash[id]["inside"])
                    drive::items(server).push_back(inside);
            }
            stash.erase(id);
        }
        it = items.erase(it);
    }
    return Json{{"knowledgeItems", documents + folders}, {"documents", documents}, {"folders", folders}};
}

// A trash entry as the list answers it to the caller: the caller's own
// permission on it, as the permission list and the permission summary.
Json presentEntry(Server &server, const Json &entry, const account::Caller &caller)
{
    const std::string access = drive::accessOf(server, entry, caller);
    Json out = entry;
    const bool folder = drive::isFolder(entry);
    const char *side = folder ? "folder" : "document";
    Json part = entry.value(side, Json::object());
    if (!part.is_object())
        part = Json::object();
    part[folder ? "folderPermissions" : "documentPermissions"]
        = Json::array({Json{{"permissionType", access}, {"entityType", "user"}, {"entityId", caller.userId()}}});
    out[side] = part;
    out["permissionInfo"] = Json{{"isOwner", access == "owner"},
                                 {"highestPermission", access},
                                 {"canRestore", access == "owner"},
                                 {"canDeleteForever", access == "owner"}};
    return out;
}

bool hasAnyTag(const Json &entry, const std::vector<std::string> &tagIds)
{
    for (const Json &tag : entry.value("tags", Json::array())) {
        if (std::find(tagIds.begin(), tagIds.end(), tag.value("id", "")) != tagIds.end())
            return true;
    }
    return false;
}

} // namespace

// The knowledge entries the workspace moved to the trash, each with its
// deletion time. Each member lists the entries it may see, with its own
// permission on them; only an entry's owner restores it or deletes it for
// good, and emptying the trash takes only the caller's own entries.
static void registerTrashRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/knowledge/trash"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QString keyword = request.queryValue(QStringLiteral("keyword")).trimmed().toLower();
        const QString sourceType = request.queryValue(QStringLiteral("sourceType"));
        const QString group = request.queryValue(QStringLiteral("fileTypeGroup"));
        const std::vector<std::string> tagIds = drive::splitList(request.queryValue(QStringLiteral("tagIds")));
        const QString start = request.queryValue(QStringLiteral("startDate"));
        const QString end = request.queryValue(QStringLiteral("endDate"));
        std::optional<qint64> from;
        std::optional<qint64> to;
        if (!start.isEmpty() && !(from = drive::epochMsOf(start.toStdString())))
            throw BadRequest("startDate is not a date-time");
        if (!end.isEmpty() && !(to = drive::epochMsOf(end.toStdString())))
            throw BadRequest("endDate is not a date-time");
        const std::string workspace = caller.workspace->value("id", "");
        Json found = Json::array();
        for (const Json &item : trashItems(server)) {
            if (item.value("orgId", "") != workspace || drive::accessOf(server, item, caller).empty())
                continue;
            const QString name = QString::fromStdString(item.value("originalFilename", "")).toLower();
            if (!keyword.isEmpty() && !name.contains(keyword))
                continue;
            if (!sourceType.isEmpty() && item.value("sourceType", "") != sourceType.toStdString())
                continue;
            if (!group.isEmpty() && drive::fileTypeGroupOf(item) != group.toStdString())
                continue;
            if (!tagIds.empty() && !hasAnyTag(item, tagIds))
                continue;
            if (from || to) {
                const std::optional<qint64> deleted = drive::epochMsOf(item.value("deletedAt", ""));
                if (!deleted || (from && *deleted < *from) || (to && *deleted > *to))
                    continue;
            }
            found.push_back(presentEntry(server, item, caller));
        }
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 20));
        return Response::json(Json{{"data", paging::slice(found, page, take)},
                                   {"meta", paging::meta(page, take, qint64(found.size()))}});
    });

    serve(server, "POST", QStringLiteral("/v1/knowledge/restore"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::optional<std::set<std::string>> chosen = chosenEntries(server, caller, request.json());
        if (!chosen)
            return Response::error(403, QStringLiteral("error.permission_denied"));
        const Json restored = takeOut(server, *chosen, true);
        return Response::json(Json{{"data", {{"success", true}, {"restored", restored}}}, {"status", true}}, 201);
    });

    serve(server, "DELETE", QStringLiteral("/v1/knowledge/forever"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::optional<std::set<std::string>> chosen = chosenEntries(server, caller, request.json());
        if (!chosen)
            return Response::error(403, QStringLiteral("error.permission_denied"));
        const Json deleted = takeOut(server, *chosen, false);
        return Response::json(Json{{"data", {{"success", true}, {"deleted", deleted}, {"failedAIServiceDeletes", Json::array()}}},
                                   {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(trash, registerTrashRoutes)

} // namespace kestrum::standin

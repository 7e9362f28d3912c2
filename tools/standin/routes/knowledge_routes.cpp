/*
 * Serves the knowledge drive's HTTP routes from JSON entries that the server keeps in one array,
 * where files and folders lie side by side and point to their holder by id. A handler finds
 * entries through the drive helpers, checks the caller's access and then edits the stored entry in
 * place. Listings run through ListFilter, sortRows and pageOf in that order. Entries are passed
 * around as pointers into the shared array, so adding or erasing entries can leave them stale;
 * handlers therefore finish looking up and checking before they change the array. Deletion goes
 * through moveToTrash, which other route groups reach by knowledge::trashEntries.
 */
#include "routes/access.h"
#include "routes/canvas_files.h"
#include "routes/drive_data.h"
#include "routes/knowledge_trash.h"
#include "routes/paging.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace kestrum::standin {

namespace {

using drive::isFolder;

// An empty keyword matches every entry, so callers need no special case for a missing one.
// Otherwise the keyword may stand anywhere in the name, in either case: "plan" finds
// "Floorplan.pdf".
bool nameMatches(const Json &item, const QString &keyword)
{
    return keyword.isEmpty()
        || QString::fromStdString(item.value("originalFilename", "")).contains(keyword, Qt::CaseInsensitive);
}

// Reads a list of ids from a request body. The set drops repeats, so an id sent twice is handled
// once, and it hands the ids on in sorted order rather than in the order of the request.
std::set<std::string> idsIn(const Json &body, const char *key)
{
    std::set<std::string> out;
    const auto list = body.is_object() ? body.find(key) : body.end();
    // A missing or null list, or a body that is not an object, counts as an empty set and not as
    // an error; whether an empty set is acceptable is for the route to decide. A value of the
    // wrong type throws instead.
    if (list == body.end() || list->is_null())
        return out;
    if (!list->is_array())
        throw BadRequest(std::string(key) + " must be an array");
    for (const Json &id : *list) {
        if (!id.is_string())
            throw BadRequest(std::string(key) + " must hold texts");
        out.insert(id.get<std::string>());
    }
    return out;
}

// The filters the knowledge list and the search share.
struct ListFilter {
    QString keyword;
    // Any other value, the empty one included, puts no limit on ownership.
    QString type; // "my_knowledge", "shared_knowledge"
    std::string fileTypeGroup;
    std::string sourceType;
    std::string fileExtension;
    std::vector<std::string> tagIds;
    std::vector<std::string> statuses;
    // Bounds on updatedAt in epoch milliseconds, both inclusive. Unset means open on that side,
    // which keeps a bound of 0 distinct from no bound at all.
    std::optional<qint64> from;
    std::optional<qint64> to;

    // Builds the filter from the query. A parameter that is not sent leaves its field empty, and
    // admits skips the test for an empty field. The keyword is trimmed, so one made of spaces
    // counts as none.
    static ListFilter of(const Request &request)
    {
        ListFilter filter;
        filter.keyword = request.queryValue(QStringLiteral("keyword")).trimmed();
        filter.type = request.queryValue(QStringLiteral("type"));
        filter.fileTypeGroup = request.queryValue(QStringLiteral("fileTypeGroup")).toStdString();
        filter.sourceType = request.queryValue(QStringLiteral("sourceType")).toStdString();
        filter.fileExtension = request.queryValue(QStringLiteral("fileExtension")).toLower().toStdString();
        filter.tagIds = drive::splitList(request.queryValue(QStringLiteral("tagsIds")));
        filter.statuses = drive::splitList(request.queryValue(QStringLiteral("statuses")));
        const QString start = request.queryValue(QStringLiteral("startDate"));
        const QString end = request.queryValue(QStringLiteral("endDate"));
        // The assignment inside the condition is meant: it stores the parsed time and tests
        // whether parsing gave one. An absent date is never parsed and leaves the bound unset,
        // while a date that does not parse throws instead of being dropped, since dropping it
        // would widen the result without notice.
        if (!start.isEmpty() && !(filter.from = drive::epochMsOf(start.toStdString())))
            throw BadRequest("startDate is not a date-time");
        if (!end.isEmpty() && !(filter.to = drive::epochMsOf(end.toStdString())))
            throw BadRequest("endDate is not a date-time");
        return filter;
    }

    // Every filter that is set must pass, while inside the tag and status lists one match is
    // enough. With tags "a,b" and status "failed", an entry passes when it carries a or b, and
    // also has the status failed.
    bool admits(const Json &item, const std::string &caller) const
    {
        if (!nameMatches(item, keyword))
            return false;
        const bool own = item.value("ownerId", "") == caller;
        // Whatever the caller does not own counts as shared here. This looks at ownership alone;
        // whether the caller may see the entry was settled before, by drive::visible in the routes
        // that use this filter.
        if ((type == u"my_knowledge" && !own) || (type == u"shared_knowledge" && own))
            return false;
        if (!fileTypeGroup.empty() && drive::fileTypeGroupOf(item) != fileTypeGroup)
            return false;
        if (!sourceType.empty() && item.value("sourceType", "") != sourceType)
            return false;
        if (!fileExtension.empty() && drive::fileTypeGroupOf(item) != fileExtension)
            return false;
        if (!tagIds.empty()) {
            const bool tagged = std::any_of(tagIds.begin(), tagIds.end(), [&](const std::string &tag) {
                for (const Json &own : item.value("tags", Json::array())) {
                    if (own.value("id", "") == tag)
                        return true;
                }
                return false;
            });
            if (!tagged)
                return false;
        }
        if (!statuses.empty()
            && std::none_of(statuses.begin(), statuses.end(),
                            [&](const std::string &status) { return drive::hasRagStatus(item, status); })) {
            return false;
        }
        // An entry whose updatedAt does not parse is left out as soon as one bound is given,
        // because its place in the range is unknown. Without bounds the field is not read, so such
        // an entry still shows.
        if (from || to) {
            const std::optional<qint64> updated = drive::epochMsOf(item.value("updatedAt", ""));
            if (!updated || (from && *updated < *from) || (to && *updated > *to))
                return false;
        }
        return true;
    }
};

// Sorts by the client's field and order; equal keys keep the order of their
// identifiers, so pages never overlap.
void sortRows(std::vector<Json *> &rows, const QString &sort, const QString &order)
{
    // Anything but "asc" sorts downwards, an unknown word included.
    const bool ascending = order == u"asc";
    // The text to compare for every sort but fileSize. Names are lowered so that case does not
    // split the list, and times are compared as text, which gives the order in time as long as the
    // stamps share one format. An empty or unknown sort field falls through to sourceCreatedAt,
    // the default of the list and the search.
    const auto key = [&sort](const Json &item) -> QString {
        if (sort == u"name")
            return QString::fromStdString(item.value("originalFilename", "")).toLower();
        if (sort == u"user")
            return QString::fromStdString(item.contains("owner") && item["owner"].is_object()
                                              ? item["owner"].value("name", "")
                                              : std::string()).toLower();
        if (sort == u"updatedAt" || sort == u"createdAt")
            return QString::fromStdString(item.value(sort.toStdString(), ""));
        return QString::fromStdString(item.value("sourceCreatedAt", ""));
    };
    // Folders made here carry a null fileSize, which counts as 0. They therefore come first when
    // sizes go up and last when they go down.
    const auto size = [](const Json &item) -> qint64 {
        const auto value = item.find("fileSize");
        return value != item.end() && value->is_number() ? value->get<qint64>() : 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const Json *a, const Json *b) {
        int compared = 0;
        // Sizes are compared as numbers, because as text "9" would come after "10".
        if (sort == u"fileSize") {
            const qint64 left = size(*a);
            const qint64 right = size(*b);
            compared = left < right ? -1 : left > right ? 1 : 0;
        } else {
            compared = key(*a).compare(key(*b));
        }
        if (compared != 0)
            return ascending ? compared < 0 : compared > 0;
        // The tie break ignores the direction: two files named "plan.pdf" with the ids kn-1 and
        // kn-2 come as kn-1, kn-2 both upwards and downwards. Without it, which of them falls on a
        // page would depend on the order in the store.
        return a->value("id", "") < b->value("id", "");
    });
}

Json pageOf(Server &server, const account::Caller &caller, const std::vector<Json *> &rows, const Request &request,
            qint64 defaultTake)
{
    // Page and take are raised to at least 1, so a zero or negative number from the client can
    // neither start before the first row nor give an empty window.
    const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
    const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), defaultTake));
    Json data = Json::array();
    // With 65 rows, take 30 and page 3 the loop runs from 60 to min(65, 90) and gives five rows. A
    // page past the end gives an empty list, while meta still tells the full count. Rows are
    // presented for the caller here, after paging, so only those on the page are prepared.
    for (qint64 i = (page - 1) * take; i < std::min<qint64>(qint64(rows.size()), page * take); ++i)
        data.push_back(drive::present(server, *rows[size_t(i)], caller));
    return Json{{"data", data}, {"meta", paging::meta(page, take, qint64(rows.size()))}};
}

// The answer form of a folder for one caller. The id is the folder id, and the entry's own id goes
// out as knowledgeId; routes differ in which of the two they take. The flags for ownership and
// moving depend on the caller's access, so the result must not be reused for somebody else.
Json folderJson(Server &server, const account::Caller &caller, const Json &item)
{
    const std::string parent = drive::parentOf(item);
    const std::string access = drive::accessOf(server, item, caller);
    Json permissions = Json::array();
    // Copies three fields of each permission entry and nothing else, so further details kept in
    // the store do not reach the client.
    if (item.contains("folder") && item["folder"].is_object()) {
        for (const Json &entry : item["folder"].value("folderPermissions", Json::array()))
            permissions.push_back(Json{{"permissionType", entry.value("permissionType", "")},
                                       {"entityType", entry.value("entityType", "")},
                                       {"entityId", entry.value("entityId", "")}});
    }
    // Counts direct children, files and folders alike, by a pass over the whole drive. Deeper
    // levels are not included. The pass is repeated for each folder that is listed.
    qint64 children = 0;
    for (const Json &other : drive::items(server)) {
        if (other.value("orgId", "") == item.value("orgId", "") && drive::parentOf(other) == drive::folderIdOf(item))
            ++children;
    }
    return Json{{"id", drive::folderIdOf(item)},
                {"name", item.value("originalFilename", "")},
                {"path", item.value("path", "/" + item.value("originalFilename", ""))},
                {"level", item.value("level", 1)},
                {"parentId", parent.empty() ? Json() : Json(parent)},
                {"createdAt", item.value("createdAt", "")},
                {"updatedAt", item.value("updatedAt", "")},
                {"inheritParent", false},
                {"knowledgeId", item.value("id", "")},
                {"folderPermissions", permissions},
                {"isShared", item.value("isKnowledgeShared", false)},
                {"isOwner", access == "owner"},
                {"tags", Json::array()},
                {"canMove", drive::canEdit(access)},
                {"canMoveToRoot", access == "owner"},
                {"_count", {{"children", children}}}};
}

// Builds a folder entry and returns it without storing it; the caller adds it to the drive. Name,
// rights and depth must be checked before, as nothing is refused here. A null parent means the top
// level.
Json newFolderItem(Server &server, const account::Caller &caller, const std::string &name, const Json *parent,
                   bool inheritParent)
{
    const std::string number = account::newId(server, "fo");
    const std::string stamp = account::nowText();
    const std::string user = caller.userId();
    // The creator comes first as owner, whatever the parent's permissions say.
    Json entries = Json::array({drive::permission(server, "owner", "user", user)});
    if (parent && inheritParent && parent->contains("folder")) {
        for (const Json &entry : (*parent)["folder"].value("folderPermissions", Json::array())) {
            // The creator's own entry on the parent is skipped, or they would be listed twice,
            // perhaps with a lesser right. If A owns the parent and B edits it, a folder made by B
            // gets B as owner and then A as owner, two entries, and so counts as shared below.
            if (!(entry.value("entityType", "") == "user" && entry.value("entityId", "") == user))
                entries.push_back(drive::permission(server, entry.value("permissionType", ""),
                                                    entry.value("entityType", ""), entry.value("entityId", "")));
        }
    }
    // The path includes the folder's own name: under "/Sales" the folder "2024" gets
    // "/Sales/2024", and at the top level "/2024".
    const std::string path = parent ? parent->value("path", "") + "/" + name : "/" + name;
    // One number serves both ids: number itself is the folder id, and with "kn-" before it the
    // knowledge id. Files keep the folder that holds them in folderId, but in a folder that field
    // is its own id and the holder stands in parentId.
    return Json{{"id", "kn-" + number},
                {"orgId", drive::workspaceOf(caller)},
                {"folderId", number},
                {"parentId", parent ? Json(drive::folderIdOf(*parent)) : Json()},
                {"originalFilename", name},
                {"description", nullptr},
                {"mimeType", "folder"},
                {"fileSize", nullptr},
                {"storagePath", ""},
                {"status", ""},
                {"createdAt", stamp},
                {"updatedAt", stamp},
                {"createdBy", user},
                {"ownerId", user},
                {"sourceType", "folder"},
                {"sourceCreatedAt", stamp},
                {"documentId", ""},
                {"path", path},
                {"level", parent ? parent->value("level", 1) + 1 : 1},
                {"owner", drive::ownerJson(server, user)},
                {"tags", Json::array()},
                {"isKnowledgeShared", entries.size() > 1},
                {"folder", {{"id", number}, {"folderPermissions", entries}}},
                {"canDelete", true},
                {"ragFlag", false}};
}

// The number of folders that may lie on one path, counted from the top level.
constexpr int kMaxFolderDepth = 10;

// The refusal of a new folder, or none.
std::optional<Response> refuseNewFolder(Server &server, const account::Caller &caller, const Json *parent)
{
    // The right to edit is tested before the depth, so a caller without it learns nothing about
    // how deep the parent lies. Without a parent neither test applies, and anybody who reaches the
    // route may create at the top level.
    if (parent && !drive::canEdit(drive::accessOf(server, *parent, caller)))
        return Response::error(403, QStringLiteral("error.can_not_permission_access_folder"));
    // The chain includes the parent itself. With nine folders in it a tenth may still be added
    // below; with ten the request is refused.
    if (parent && drive::chainOf(server, caller, drive::folderIdOf(*parent)).size() >= size_t(kMaxFolderDepth))
        return Response::error(400, QStringLiteral("error.max_folder_depth"));
    return std::nullopt;
}

// A trash entry of a knowledge entry, as the trash lists it.
Json trashEntryOf(Server &server, const account::Caller &caller, const Json &item)
{
    const bool folder = isFolder(item);
    const std::string access = drive::accessOf(server, item, caller);
    // Takes a snapshot of the entry at the time of deletion, with the access the caller has at
    // that moment, so it has to be built while the entry is still in the drive. itemId is the
    // folder id or the document id, depending on the kind. Fields that can be null in the store
    // are read with a Json default, which lets the null pass through.
    Json entry{{"id", item.value("id", "")},
               {"orgId", item.value("orgId", "")},
               {"itemId", folder ? drive::folderIdOf(item) : item.value("documentId", "")},
               {"originalFilename", item.value("originalFilename", "")},
               {"description", item.value("description", Json())},
               {"parentId", drive::parentOf(item).empty() ? Json() : Json(drive::parentOf(item))},
               {"fileSize", item.value("fileSize", Json())},
               {"mimeType", item.value("mimeType", "")},
               {"sourceType", item.value("sourceType", "")},
               {"storagePath", item.value("storagePath", Json())},
               {"status", item.value("status", "")},
               {"path", item.value("path", "/")},
               {"level", item.value("level", 0)},
               {"ownerId", item.value("ownerId", "")},
               {"documentId", folder ? Json() : Json(item.value("documentId", ""))},
               {"folderId", folder ? Json(drive::folderIdOf(item)) : item.value("folderId", Json())},
               {"userId", item.value("ownerId", "")},
               {"createdAt", item.value("createdAt", "")},
               {"updatedAt", item.value("updatedAt", "")},
               {"createdBy", item.value("createdBy", "")},
               {"deletedAt", account::nowText()},
               {"deletedBy", caller.userId()},
               {"originalPath", item.value("path", "/")},
               {"sourceCreatedAt", item.value("sourceCreatedAt", "")},
               {"displayOrder", 0},
               {"owner", item.value("owner", Json())},
               {"deletedByUser", drive::ownerJson(server, caller.userId())},
               {"permissionInfo",
                {{"isOwner", access == "owner"},
                 {"highestPermission", access},
                 {"canRestore", drive::canEdit(access)},
                 {"canDeleteForever", access == "owner"}}},
               {"tags", item.value("tags", Json::array())},
               {"isKnowledgeShared", item.value("isKnowledgeShared", false)}};
    // The details, permissions among them, lie under a key that depends on the kind of entry. They
    // are copied only when present, so the trash entry has no empty block in their place.
    if (item.contains(folder ? "folder" : "document"))
        entry[folder ? "folder" : "document"] = item[folder ? "folder" : "document"];
    return entry;
}

// Every entry of the drive under `folderId` (its whole tree), folders first.
std::vector<Json *> treeOf(Server &server, const account::Caller &caller, const std::string &folderId)
{
    // The result points into the drive's array and holds good only until entries are added or
    // erased there. It takes in files and folders at every depth but not the folder itself,
    // because the test is made on each entry's parent. Entries at the top level have no parent and
    // are passed over.
    std::vector<Json *> out;
    for (Json &item : drive::items(server)) {
        const std::string parent = drive::parentOf(item);
        if (item.value("orgId", "") == drive::workspaceOf(caller) && !parent.empty()
            && drive::isSelfOrInside(server, caller, parent, folderId))
            out.push_back(&item);
    }
    return out;
}

// Moves entries (with everything inside the folders among them) out of the
// drive into the trash; the trash keeps them for a restore.
void moveToTrash(Server &server, const account::Caller &caller, const std::vector<std::string> &knowledgeIds)
{
    // Rights and the trash limit are not checked here; that has to happen before the call. Two
    // records are kept for each id that is moved: the entry the trash lists, and under "trashed" a
    // full copy of what left the drive, keyed by knowledge id.
    Json &trash = server.data()[QStringLiteral("trash")];
    if (!trash.contains("items") || !trash["items"].is_array())
        trash["items"] = Json::array();
    Json &stash = drive::settings(server)["trashed"];
    drive::items(server);
    const std::string workspace = drive::workspaceOf(caller);
    for (const std::string &id : knowledgeIds) {
        const Json *item = drive::byKnowledgeId(server, caller, id);
        // An id that is no longer in the drive is passed over. That happens when a folder earlier
        // in the list has already carried the entry away, which then lies in that folder's record
        // and gets no trash entry of its own.
        if (!item)
            continue;
        trash["items"].push_back(trashEntryOf(server, caller, *item));
        // Full copies are taken before anything is erased, since erasing shifts the array and
        // makes item and the pointers from treeOf stale. The contents of a folder go under
        // "inside" and are not listed in the trash one by one.
        Json kept{{"item", *item}, {"inside", Json::array()}};
        std::set<std::string> leaving{id};
        if (isFolder(*item)) {
            for (const Json *inside : treeOf(server, caller, drive::folderIdOf(*item))) {
                kept["inside"].push_back(*inside);
                leaving.insert(inside->value("id", ""));
            }
        }
        stash[id] = std::move(kept);
        // One pass removes the entry and everything inside it. The iterator is taken from erase,
        // as the old one is no longer valid, and moves on by itself only when nothing was erased.
        // The workspace is compared too, so an equal id elsewhere stays untouched.
        Json &all = drive::items(server);
        for (auto it = all.begin(); it != all.end();) {
            if (it->value("orgId", "") == workspace && leaving.count(it->value("id", "")))
                it = all.erase(it);
            else
                ++it;
        }
    }
}

// One row of the progress list. retryable is true for the status "failed" alone, which is also the
// one status the retry route accepts.
Json ragItemJson(const Json &item)
{
    const QString name = QString::fromStdString(item.value("originalFilename", ""));
    // The last dot counts: "report.tar.gz" gives "gz". A name without a dot gives an empty
    // extension and not the whole name.
    const qsizetype dot = name.lastIndexOf(u'.');
    Json memo = Json();
    if (item.contains("document") && item["document"].is_object())
        memo = item["document"].value("memo", Json());
    return Json{{"id", item.value("id", "")},
                {"documentId", item.value("documentId", "")},
                {"filename", item.value("originalFilename", "")},
                {"extension", dot >= 0 ? name.mid(dot + 1).toStdString() : std::string()},
                {"mimeType", item.value("mimeType", "")},
                {"sourceType", item.value("sourceType", "")},
                {"fileSize", item.value("fileSize", Json())},
                {"status", item.value("status", "")},
                {"memo", memo.is_string() ? memo : Json()},
                {"retryable", item.value("status", "") == "failed"},
                {"ragAt", nullptr},
                {"updatedAt", item.value("updatedAt", Json())}};
}

} // namespace

// The way into moveToTrash for other route groups. It takes knowledge ids, not document or folder
// ids, and the caller must have checked access and the trash limit already.
void knowledge::trashEntries(Server &server, const account::Caller &caller, const std::vector<std::string> &knowledgeIds)
{
    moveToTrash(server, caller, knowledgeIds);
}

// The knowledge drive: listing with every filter, sort and order, search,
// folders (list, create, tree, move, breadcrumb), renaming, moving to the
// trash, downloads, AI processing (start, retry, progress) and the sample
// set. Data: fixtures/knowledge.json and the generated drive (drive.json).
static void registerKnowledgeRoutes(Server &server)
{
    // Offers the visible entries marked "suggested", in the order of the store and without
    // sorting. The entries go out as they are stored, without drive::present.
    serve(server, "GET", QStringLiteral("/v1/knowledge/suggestions"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QString keyword = request.queryValue(QStringLiteral("keyword"));
        const qint64 folderLimit = paging::number(request, QStringLiteral("folderLimit"), 10);
        const qint64 documentLimit = paging::number(request, QStringLiteral("documentLimit"), 10);
        Json documents = Json::array();
        Json folders = Json::array();
        for (const Json *item : drive::visible(server, caller)) {
            if (!item->value("suggested", false) || !nameMatches(*item, keyword))
                continue;
            Json &into = isFolder(*item) ? folders : documents;
            // Files and folders have separate limits, so many hits of one kind cannot push out the
            // other. The loop goes on after one limit is reached, because the other kind may still
            // have room.
            if (qint64(into.size()) < (isFolder(*item) ? folderLimit : documentLimit))
                into.push_back(*item);
        }
        return Response::json({{"data", {{"documents", documents}, {"folders", folders}}}, {"status", true}});
    });

    // One level of the drive (the top level without a parent), filtered,
    // sorted and paged as the client asks; newest first by default. With a
    // keyword it searches the whole folder, its subfolders at every depth
    // included (the whole drive without a parent).
    serve(server, "GET", QStringLiteral("/v3/knowledge/list"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string parent = request.queryValue(QStringLiteral("parentFolderId")).toStdString();
        const ListFilter filter = ListFilter::of(request);
        // An entry at the top level has an empty parent, which equals the empty parentFolderId of
        // a request without one, so the first test serves both the top level and a folder. Only
        // with a keyword does the second test open the deeper levels.
        const auto inScope = [&](const Json &item) {
            const std::string holder = drive::parentOf(item);
            if (holder == parent)
                return true;
            return !filter.keyword.isEmpty()
                && (parent.empty() || drive::isSelfOrInside(server, caller, holder, parent));
        };
        std::vector<Json *> rows;
        for (Json *item : drive::visible(server, caller)) {
            // The filter comes first, so the walk up the folders in inScope is made only for
            // entries that passed it.
            if (filter.admits(*item, caller.userId()) && inScope(*item))
                rows.push_back(item);
        }
        const QString sort = request.queryValue(QStringLiteral("sort"));
        const QString order = request.queryValue(QStringLiteral("order"));
        sortRows(rows, sort, order.isEmpty() ? QStringLiteral("desc") : order);
        return Response::json(pageOf(server, caller, rows, request, 30));
    });

    // The whole drive searched: every level, with each hit's folder chain.
    serve(server, "GET", QStringLiteral("/v1/knowledge/search"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const ListFilter filter = ListFilter::of(request);
        std::vector<Json *> rows;
        for (Json *item : drive::visible(server, caller)) {
            if (filter.admits(*item, caller.userId()))
                rows.push_back(item);
        }
        const QString order = request.queryValue(QStringLiteral("order"));
        sortRows(rows, request.queryValue(QStringLiteral("sort")), order.isEmpty() ? QStringLiteral("desc") : order);
        Json answer = pageOf(server, caller, rows, request, 30);
        // Adds the place of each hit after paging, so folder chains are built for the rows of this
        // page alone. The drive helpers read the presented copy here and not the stored entry, so
        // the presented form has to keep the id, parent and permission fields they use.
        for (Json &hit : answer["data"]) {
            Json location = Json::array();
            // The chain starts at the holder of the hit, so a folder that is found does not appear
            // in its own location.
            for (const Json *folder : drive::chainOf(server, caller, drive::parentOf(hit))) {
                const std::string parent = drive::parentOf(*folder);
                location.push_back(Json{{"id", drive::folderIdOf(*folder)},
                                        {"knowledgeId", folder->value("id", "")},
                                        {"name", folder->value("originalFilename", "")},
                                        {"path", folder->value("path", "")},
                                        {"parentId", parent.empty() ? Json() : Json(parent)}});
            }
            hit["location"] = std::move(location);
            hit["itemId"] = isFolder(hit) ? drive::folderIdOf(hit) : hit.value("documentId", "");
            hit["permissionType"] = drive::accessOf(server, hit, caller);
        }
        return Response::json(answer);
    });

    // One page of the folders under a parent (the top level without one).
    serve(server, "GET", QStringLiteral("/v2/knowledge/folder"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string parent = request.queryValue(QStringLiteral("parentFolderId")).toStdString();
        Json folders = Json::array();
        // Folders keep the order of the store. All of them are built before the page is cut, which
        // gives meta the full count.
        for (const Json *item : drive::visible(server, caller)) {
            if (isFolder(*item) && drive::parentOf(*item) == parent)
                folders.push_back(folderJson(server, caller, *item));
        }
        const qint64 page = paging::number(request, QStringLiteral("page"), 1);
        const qint64 take = paging::number(request, QStringLiteral("take"), 100);
        return Response::json({{"data", paging::slice(folders, page, take)},
                               {"meta", paging::meta(page, take, qint64(folders.size()))},
                               {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v2/knowledge/folder"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const QString name = QString::fromStdString(body.value("name", "")).trimmed();
        if (name.isEmpty())
            return Response::error(400, QStringLiteral("name should not be empty"));
        // A missing, null or non-text parent means the top level. A text that names no folder is
        // answered with 404 below, so a mistyped id does not put the folder at the top without
        // notice.
        const std::string parentId = body.value("parentFolderId", Json()).is_string() ? body["parentFolderId"].get<std::string>() : "";
        const Json *parent = parentId.empty() ? nullptr : drive::folderById(server, caller, parentId);
        if (!parentId.empty() && !parent)
            return Response::error(404, QStringLiteral("error.folders_not_found"));
        if (const auto refusal = refuseNewFolder(server, caller, parent))
            return *refusal;
        // The new entry is complete before push_back runs. That order matters, because parent
        // points into the same array and can be left dangling when the array grows.
        drive::items(server).push_back(
            newFolderItem(server, caller, name.toStdString(), parent, body.value("inheritParent", false)));
        return Response::json({{"data", {{"success", true}}}, {"status", true}}, 201);
    });

    // A whole folder tree from relative paths ("a", "a/b"), under one new
    // top folder.
    serve(server, "POST", QStringLiteral("/v2/knowledge/folder/batch"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const std::string rootName = body.value("rootFolderName", "");
        if (rootName.empty())
            return Response::error(400, QStringLiteral("rootFolderName should not be empty"));
        const std::string parentId = body.value("parentFolderId", Json()).is_string() ? body["parentFolderId"].get<std::string>() : "";
        const Json *parent = parentId.empty() ? nullptr : drive::folderById(server, caller, parentId);
        if (!parentId.empty() && !parent)
            return Response::error(404, QStringLiteral("error.folders_not_found"));
        if (const auto refusal = refuseNewFolder(server, caller, parent))
            return *refusal;
        const bool inherit = body.value("inheritParent", false);
        Json &all = drive::items(server);
        all.push_back(newFolderItem(server, caller, rootName, parent, inherit));
        // A copy and not a reference: the pushes below can move the array, and root is still
        // needed for the answer.
        const Json root = all.back();
        // Finished folders by their relative path, with the new top folder under the empty path. A
        // path without a slash thus finds its parent in the same way as a deeper one. The values
        // are copies, so they outlast the growth of the array.
        std::map<std::string, Json> made{{"", root}};
        Json created = Json::array();
        Json failed = Json::array();
        std::vector<std::string> paths;
        for (const Json &folder : body.value("folders", Json::array()))
            paths.push_back(folder.value("path", ""));
        // Sorting puts a path before all that extend it, "a" before "a/b", so the client may send
        // them in any order and the parent is still made first.
        std::sort(paths.begin(), paths.end());
        for (const std::string &path : paths) {
            const QString text = QString::fromStdString(path);
            const qsizetype slash = text.lastIndexOf(u'/');
            // "a/b/c" splits into "a/b" above and the name "c"; "a" splits into the empty path and
            // "a".
            const std::string above = slash < 0 ? std::string() : text.left(slash).toStdString();
            const std::string name = (slash < 0 ? text : text.mid(slash + 1)).toStdString();
            // A path fails when its last part is empty, as in "a/", or when its parent was not
            // made. Parents are not created on demand: "c/d" without "c" fails, and so does
            // everything below it. The rest of the batch goes on, and the test also keeps
            // made[above] from adding an empty entry.
            if (name.empty() || !made.count(above)) {
                failed.push_back(Json{{"path", path}, {"reason", "parent folder missing"}});
                continue;
            }
            // Inheriting is fixed to true here, whatever the request says. The request's choice
            // decided what the top folder took over, and the folders below repeat the permissions
            // of that one.
            all.push_back(newFolderItem(server, caller, name, &made[above], true));
            made[path] = all.back();
            created.push_back(Json{{"path", path}, {"id", drive::folderIdOf(all.back())}});
        }
        return Response::json({{"data",
                                {{"rootFolder",
                                  {{"id", drive::folderIdOf(root)}, {"name", rootName}, {"knowledgeId", root["id"]}}},
                                 {"created", created},
                                 {"failed", failed}}},
                               {"status", true}},
                              201);
    });

    serve(server, "POST", QStringLiteral("/v2/knowledge/folder/move-documents"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        // These are document ids and folder ids, not knowledge ids. Each list may be missing, but
        // not both.
        const std::set<std::string> documentIds = idsIn(body, "documentIds");
        const std::set<std::string> folderIds = idsIn(body, "folderIds");
        if (documentIds.empty() && folderIds.empty())
            return Response::error(400, QStringLiteral("error.no_items_to_move"));
        const std::string target = body.value("targetFolderId", Json()).is_string() ? body["targetFolderId"].get<std::string>() : "";
        // A null targetFolder means the top level, where no right to edit is asked for.
        const Json *targetFolder = target.empty() ? nullptr : drive::folderById(server, caller, target);
        if (!target.empty() && !targetFolder)
            return Response::error(404, QStringLiteral("error.folders_not_found"));
        if (targetFolder && !drive::canEdit(drive::accessOf(server, *targetFolder, caller)))
            return Response::error(403, QStringLiteral("error.can_not_move_to_folder_not_owned"));
        // Entries are gathered and checked first and changed in the last loop, so a refusal at any
        // id leaves the whole selection where it was. The array does not grow or shrink in
        // between, which keeps the pointers good.
        std::vector<Json *> moving;
        bool allInPlace = true;
        for (const std::string &id : documentIds) {
            Json *item = drive::documentById(server, caller, id);
            // An entry the caller has no access to is answered like a missing one; 403 is kept for
            // entries they can see but not edit.
            if (!item || drive::accessOf(server, *item, caller).empty())
                return Response::error(404, QStringLiteral("error.documents_not_found"));
            if (!drive::canEdit(drive::accessOf(server, *item, caller)))
                return Response::error(403, QStringLiteral("error.can_not_permission_access_move_document"));
            moving.push_back(item);
        }
        for (const std::string &id : folderIds) {
            Json *item = drive::folderById(server, caller, id);
            if (!item || drive::accessOf(server, *item, caller).empty())
                return Response::error(404, QStringLiteral("error.folders_not_found"));
            if (!drive::canEdit(drive::accessOf(server, *item, caller)))
                return Response::error(403, QStringLiteral("error.can_not_permission_access_move_folder"));
            if (id == target)
                return Response::error(400, QStringLiteral("error.cannot_move_folder_into_itself"));
            // Moving a folder into its own subfolder would cut both off from the top and close a
            // loop: with B inside A, moving A into B would make each the parent of the other. The
            // folder itself as target has its own message above.
            if (!target.empty() && drive::isSelfOrInside(server, caller, target, id))
                return Response::error(400, QStringLiteral("error.circular_folder_dependency"));
            moving.push_back(item);
        }
        // The move is refused only when every entry already lies in the target. In a mixed
        // selection those already there are written again with the same place and a new updatedAt.
        for (const Json *item : moving)
            allInPlace = allInPlace && drive::parentOf(*item) == target;
        if (allInPlace)
            return Response::error(400, QStringLiteral("error.item_already_in_this_location"));
        for (Json *item : moving) {
            // Null stands for the top level. The key depends on the kind, since writing folderId
            // on a folder would replace its own id and lose its contents.
            const Json place = target.empty() ? Json() : Json(target);
            (*item)[isFolder(*item) ? "parentId" : "folderId"] = place;
            (*item)["updatedAt"] = account::nowText();
        }
        return Response::json({{"data", {{"success", true}}}, {"status", true}}, 201);
    });

    // Renames a file or a folder, by its knowledge id.
    serve(server, "PATCH", QStringLiteral("/v1/knowledge/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QString name = QString::fromStdString(request.json().value("name", "")).trimmed();
        if (name.isEmpty())
            return Response::error(400, QStringLiteral("name should not be empty"));
        // Here the id is the knowledge id, which works for files and folders alike. As with
        // moving, no access gives 404 and access without the right to edit gives 403.
        Json *item = drive::byKnowledgeId(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!item || drive::accessOf(server, *item, caller).empty())
            return Response::error(404, QStringLiteral("error.knowledge_not_found"));
        if (!drive::canEdit(drive::accessOf(server, *item, caller)))
            return Response::error(403, QStringLiteral("error.permission_denied"));
        (*item)["originalFilename"] = name.toStdString();
        (*item)["updatedAt"] = account::nowText();
        return Response::json({{"data", {{"success", true}}}, {"status", true}});
    });

    // Moves files and folders to the trash. A shared file the caller edits
    // but does not own leaves only their list ("removedFor"); files the
    // caller may not delete come back in "documentFailedIds"; a trash past
    // its limit refuses the whole request.
    serve(server, "DELETE", QStringLiteral("/v1/knowledge"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const std::set<std::string> documentIds = idsIn(body, "documentIds");
        const std::set<std::string> folderIds = idsIn(body, "folderIds");
        // Holds knowledge ids, which moveToTrash expects, although the request names documents and
        // folders by their own ids. Files come before folders, so a file chosen together with its
        // folder gets its own trash entry.
        std::vector<std::string> trashed;
        std::vector<Json *> leaving; // files shared with the caller, not theirs: gone from their list only
        Json failed = Json::array();
        // An editor of a shared file has the right to edit, so this must be asked before canEdit
        // below; in the other order the file would go to the trash for everybody.
        const auto removesFromList = [&](const Json &item) {
            const std::string access = drive::accessOf(server, item, caller);
            return access == "editor" && item.value("isKnowledgeShared", false);
        };
        for (const std::string &id : documentIds) {
            Json *item = drive::documentById(server, caller, id);
            if (item && removesFromList(*item))
                leaving.push_back(item);
            else if (item && drive::canEdit(drive::accessOf(server, *item, caller)))
                trashed.push_back(item->value("id", ""));
            else
                failed.push_back(id);
        }
        // documentFailedIds takes document ids only, so a refused folder is remembered by this
        // flag and not by its id.
        bool folderRefused = false;
        for (const std::string &id : folderIds) {
            const Json *item = drive::folderById(server, caller, id);
            if (item && drive::canEdit(drive::accessOf(server, *item, caller)))
                trashed.push_back(item->value("id", ""));
            else
                folderRefused = true;
        }
        // A viewer may not delete: a folder refused with nothing else to do
        // refuses the request.
        if (folderRefused && trashed.empty() && failed.empty())
            return Response::error(403, QStringLiteral("error.permission_denied"));
        // Only the caller's workspace counts, and a folder counts as one entry however much it
        // holds. With a limit of 1000 and 998 entries in the trash, two more pass and three are
        // refused. The test comes before any change, so a full trash leaves the drive and the
        // shared files as they were.
        qint64 inTrash = 0;
        for (const Json &entry : server.data()[QStringLiteral("trash")].value("items", Json::array()))
            inTrash += entry.value("orgId", "") == drive::workspaceOf(caller) ? 1 : 0;
        if (inTrash + qint64(trashed.size()) > drive::settings(server).value("trashLimit", qint64(1000)))
            return Response::error(400, QStringLiteral("error.trash_full"));
        // Must run before moveToTrash, which erases from the array these pointers lead into. The
        // file itself stays in the drive for its other users.
        for (Json *item : leaving) {
            if (!item->contains("removedFor") || !(*item)["removedFor"].is_array())
                (*item)["removedFor"] = Json::array();
            (*item)["removedFor"].push_back(caller.userId());
        }
        moveToTrash(server, caller, trashed);
        return Response::json({{"data", {{"documentFailedIds", failed}}}, {"status", true}});
    });

    // The path from the top of the drive down to a folder, after a virtual
    // top entry.
    serve(server, "GET", QStringLiteral("/v1/knowledge/folder/:id/breadcrumb"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        const Json *folder = drive::folderById(server, caller, id);
        if (!folder || drive::accessOf(server, *folder, caller).empty())
            return Response::error(404, QStringLiteral("error.folders_not_found"));
        // The virtual entry stands for the top level, which has no stored folder of its own, so a
        // path always has at least this step. It carries no permissions and no path.
        Json breadcrumb = Json::array({Json{{"id", "root"}, {"name", "All files"}, {"isVirtualRoot", true}}});
        for (const Json *step : drive::chainOf(server, caller, id)) {
            const std::string parent = drive::parentOf(*step);
            // Access is worked out for each step, since the caller's rights can differ along the
            // path. It goes out as the single permission of that step; the stored permissions of
            // others are not shown.
            const std::string access = drive::accessOf(server, *step, caller);
            breadcrumb.push_back(Json{{"id", drive::folderIdOf(*step)},
                                      {"knowledgeId", step->value("id", "")},
                                      {"name", step->value("originalFilename", "")},
                                      {"parentId", parent.empty() ? Json() : Json(parent)},
                                      {"path", step->value("path", "")},
                                      {"isShared", step->value("isKnowledgeShared", false)},
                                      {"canDelete", drive::canEdit(access)},
                                      {"isVirtualRoot", false},
                                      {"folderPermissions", Json::array({Json{{"permissionType", access}}})}});
        }
        return Response::json({{"status", true}, {"data", {{"breadcrumb", breadcrumb}}}});
    });

    // One prepared file for the chosen files and folders: a single file as
    // it is stored, anything else as a ZIP archive of the stored files
    // under their paths in the drive.
    serve(server, "POST", QStringLiteral("/v1/knowledge/folder/download"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        // An entry without a stored object gives empty bytes, so it appears in the archive as an
        // empty file instead of failing the whole download.
        const auto storedBytes = [&server](const Json &item) {
            const std::optional<ObjectStorage::StoredObject> stored =
                server.storage().object(QString::fromStdString(item.value("storagePath", "")));
            return stored ? stored->bytes : QByteArray();
        };
        QList<QPair<QByteArray, QByteArray>> entries;
        std::set<QByteArray> taken;
        const auto addEntry = [&entries, &taken](QByteArray name, const QByteArray &bytes) {
            // Two files of one name in one archive: the later gets a number.
            const QByteArray base = name;
            // The number goes after the whole name, extension included: "a.pdf" twice gives
            // "a.pdf" and "a.pdf (2)", a third "a.pdf (3)". Building on base each time avoids
            // "a.pdf (2) (3)".
            for (int n = 2; taken.count(name); ++n)
                name = base + " (" + QByteArray::number(n) + ")";
            taken.insert(name);
            entries.append({name, bytes});
        };
        std::string firstName;
        QByteArray single;
        qint64 count = 0;
        bool onlyOneFile = false;
        // One item that is missing or hidden from the caller refuses the whole download, so the
        // client does not get an archive that lacks something it asked for.
        for (const Json &entry : body.value("items", Json::array())) {
            const std::string type = entry.value("type", "");
            const std::string id = entry.value("id", "");
            const Json *item = type == "folder" ? drive::folderById(server, caller, id)
                                                : drive::documentById(server, caller, id);
            if (!item || drive::accessOf(server, *item, caller).empty())
                return Response::error(404, QStringLiteral("error.documents_not_found"));
            const std::string name = item->value("originalFilename", "download");
            if (firstName.empty())
                firstName = name;
            ++count;
            if (type != "folder") {
                single = storedBytes(*item);
                // True only while the first item chosen is a file and nothing has followed it; a
                // second item or a folder turns it off.
                onlyOneFile = count == 1;
                addEntry(QByteArray::fromStdString(name), single);
                continue;
            }
            onlyOneFile = false;
            const std::string top = item->value("path", "");
            for (const Json *inside : treeOf(server, caller, id)) {
                // Folders get no entry of their own, so they show in the archive only through the
                // paths of the files inside them.
                if (drive::isFolder(*inside))
                    continue;
                // Takes the chosen folder's path off the front, so the archive does not repeat the
                // folders above it. With top "/Sales" and a file "plan.pdf" whose path is
                // "/Sales/2024", "/2024" remains, then "2024", and the entry becomes
                // "Sales/2024/plan.pdf". With the path "/Sales" nothing remains and it becomes
                // "Sales/plan.pdf".
                std::string path = inside->value("path", "");
                // Under the folder's own name, as the drive shows it.
                if (!top.empty() && path.rfind(top, 0) == 0)
                    path = path.substr(top.size());
                while (!path.empty() && path.front() == '/')
                    path.erase(0, 1);
                const std::string inArchive = name + "/" + (path.empty() ? "" : path + "/")
                    + inside->value("originalFilename", "");
                addEntry(QByteArray::fromStdString(inArchive), storedBytes(*inside));
            }
        }
        // Counts the items chosen and not the files found, so a folder without files is still
        // accepted.
        if (count == 0)
            return Response::error(400, QStringLiteral("items should not be empty"));
        // One file goes out unpacked under its own name, one folder as its name with ".zip", and
        // several items as "download.zip".
        const bool asIs = count == 1 && onlyOneFile;
        const QByteArray bytes = asIs ? single : canvas_files::zip(entries);
        const std::string fileName = asIs ? firstName : count == 1 ? firstName + ".zip" : "download.zip";
        // The prepared file is stored under a new id, so it does not replace one made for an
        // earlier request, and the answer carries a link to it instead of the bytes.
        const QString key = QStringLiteral("downloads/") + QString::fromStdString(account::newId(server, "dl"));
        server.storage().store(key, bytes, asIs ? "application/octet-stream" : "application/zip");
        const QString path = QString::fromLatin1(ObjectStorage::kPrefix) + key;
        return Response::json({{"status", true},
                               {"data",
                                {{"downloadUrl", server.url(path).toString().toStdString()},
                                 {"fileName", fileName},
                                 {"fileSize", qint64(bytes.size())}}}});
    });

    serve(server, "POST", QStringLiteral("/v1/knowledge/track-action"), Access::Member,
          [](const Request &request) {
        // Nothing is recorded. The request is checked for an entityId that is present and not
        // null, and then acknowledged.
        const Json body = request.json();
        if (body.value("entityId", Json()).is_null())
            return Response::json({{"success", false}}, 400);
        return Response::json({{"success", true}}, 201);
    });

    serve(server, "POST", QStringLiteral("/v1/documents/trigger-rag/bulk"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const auto ids = body.is_object() ? body.find("knowledgeIds") : body.end();
        if (ids == body.end() || !ids->is_array() || ids->empty())
            return Response::error(400, QStringLiteral("knowledgeIds should not be empty"));
        // Ids that are not texts or name no entry are passed over, and the answer reports success
        // all the same. Only an empty or missing list is refused.
        for (const Json &id : *ids) {
            Json *item = id.is_string() ? drive::byKnowledgeId(server, caller, id.get<std::string>()) : nullptr;
            if (item) {
                (*item)["ragFlag"] = true;
                // A file already on its way keeps its place.
                const std::string status = item->value("status", "");
                // A folder is just marked as queued; its contents are not touched here. A file is
                // queued again from any status but the two that mean it is already under way, so a
                // failed or finished one starts over.
                if (isFolder(*item))
                    (*item)["status"] = "in_queue";
                else if (status != "in_queue" && status != "processing")
                    drive::queueForProcessing(server, *item);
            }
        }
        return Response::json({{"data", {{"success", true}}}, {"status", true}});
    });

    // Failed documents go back into the queue.
    serve(server, "POST", QStringLiteral("/v1/documents/retry-rag"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        // Unlike the bulk start, this route takes document ids. The set makes the results come
        // once per id and in sorted order, so the client has to match them by documentId and not
        // by position.
        const std::set<std::string> ids = idsIn(request.json(), "documentIds");
        if (ids.empty())
            return Response::error(400, QStringLiteral("documentIds should not be empty"));
        Json results = Json::array();
        qint64 succeeded = 0;
        for (const std::string &id : ids) {
            Json *item = drive::documentById(server, caller, id);
            // A document that is missing or in another status is reported as not retried, and the
            // rest goes on.
            const bool retried = item && item->value("status", "") == "failed";
            if (retried) {
                drive::queueForProcessing(server, *item);
                ++succeeded;
            }
            results.push_back(Json{{"documentId", id}, {"success", retried}});
        }
        // One retried document is enough for success. Three ids of which one had failed give
        // success true, documentsProcessed 3, successCount 1 and failedCount 2.
        return Response::json({{"success", succeeded > 0},
                               {"documentsProcessed", qint64(ids.size())},
                               {"successCount", succeeded},
                               {"failedCount", qint64(ids.size()) - succeeded},
                               {"results", results}},
                              201);
    });

    // What is queued, processing or failed, newest first: a window of each
    // group and the group's total.
    serve(server, "GET", QStringLiteral("/v1/knowledge/rag-progress"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 20));
        std::vector<std::string> statuses = drive::splitList(request.queryValue(QStringLiteral("statuses")));
        if (statuses.empty())
            statuses = {"in_queue", "processing", "failed"};
        // Sorted once for all groups; each group picks its rows in this order and so keeps the
        // newest first.
        std::vector<Json *> rows = drive::visible(server, caller);
        sortRows(rows, QStringLiteral("updatedAt"), QStringLiteral("desc"));
        Json data = Json::object();
        for (const std::string &status : statuses) {
            Json group{{"items", Json::array()}, {"count", 0}};
            qint64 count = 0;
            for (const Json *item : rows) {
                // Folders are left out, although the bulk start marks them as queued too, so the
                // totals count documents only.
                if (isFolder(*item) || item->value("status", "") != status)
                    continue;
                // The count goes on after the window is full: with take 20 and 25 failed documents
                // the group holds 20 items and the count 25. A status that nothing has still gets
                // its group, empty and with count 0.
                if (count++ < take)
                    group["items"].push_back(ragItemJson(*item));
            }
            group["count"] = count;
            data[status] = std::move(group);
        }
        return Response::json({{"status", true}, {"data", data}});
    });

    // The sample set: a few documents at the top level of the drive.
    serve(server, "POST", QStringLiteral("/v1/documents/add-knowledge-sample"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        // The key only has to be present and is sent back in the answer; it does not choose among
        // sets. Each call adds the same three names again under new ids.
        const std::string key = request.json().value("sample_key", "");
        if (key.empty())
            return Response::error(400, QStringLiteral("sample_key should not be empty"));
        const std::string user = caller.userId();
        const std::string stamp = account::nowText();
        const std::array names{"Sales playbook.pdf", "Quarterly revenue.xlsx", "Pricing FAQ.md"};
        for (const char *name : names) {
            const std::string id = account::newId(server, "sample");
            drive::items(server).push_back(Json{
                {"id", "kn-" + id}, {"orgId", drive::workspaceOf(caller)}, {"folderId", nullptr},
                {"originalFilename", name}, {"mimeType", "application/octet-stream"}, {"fileSize", 48000},
                {"storagePath", drive::workspaceOf(caller) + "/knowledge/" + id}, {"status", "in_queue"},
                {"createdAt", stamp}, {"updatedAt", stamp}, {"createdBy", user}, {"ownerId", user},
                {"sourceType", "upload"}, {"sourceCreatedAt", stamp}, {"documentId", "doc-" + id},
                {"owner", drive::ownerJson(server, user)}, {"tags", Json::array()}, {"isKnowledgeShared", false},
                {"document", {{"documentPermissions", Json::array({drive::permission(server, "owner", "user", user)})}}},
                {"canDelete", true}, {"ragFlag", true}});
            // Queues the stored entry and not the temporary it was built from. back() is that
            // entry because nothing else has been added since the push.
            drive::queueForProcessing(server, drive::items(server).back());
        }
        return Response::json({{"message", "Sample knowledge added"},
                               {"sampleKey", key},
                               {"documentsCreated", qint64(names.size())},
                               {"permissionsCreated", qint64(names.size())}},
                              201);
    });
}

// The registering function is static, so this line is what makes it reachable from outside, under
// the group name knowledge.
KESTRUM_STANDIN_ROUTES(knowledge, registerKnowledgeRoutes)

} // namespace kestrum::standin

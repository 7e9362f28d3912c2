#include "routes/access.h"
#include "routes/paging.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

namespace {

bool isFolder(const Json &item)
{
    return item.value("mimeType", "") == "folder";
}

bool matches(const Json &item, const QString &keyword)
{
    return keyword.isEmpty()
        || QString::fromStdString(item.value("originalFilename", "")).contains(keyword, Qt::CaseInsensitive);
}

// The folder holding an item: "parentId" (folders carry their own id in
// "folderId"), else "folderId" for documents; none at the root.
std::string parentOf(const Json &item)
{
    const auto parent = item.find("parentId");
    if (parent != item.end() && parent->is_string())
        return parent->get<std::string>();
    if (!isFolder(item) && item.contains("folderId") && item["folderId"].is_string())
        return item["folderId"].get<std::string>();
    return {};
}

} // namespace

// The knowledge base as the chat's knowledge picker reads it: suggestions,
// the tree page by page (newest first), and starting the AI processing of
// files. Seed data: fixtures/knowledge.json.
static void registerKnowledgeRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/knowledge/suggestions"), Access::Member,
          [&server](const Request &request) {
        const Json &items = server.data()[QStringLiteral("knowledge")]["items"];
        const QString keyword = request.queryValue(QStringLiteral("keyword"));
        const qint64 folderLimit = paging::number(request, QStringLiteral("folderLimit"), 10);
        const qint64 documentLimit = paging::number(request, QStringLiteral("documentLimit"), 10);
        Json documents = Json::array();
        Json folders = Json::array();
        for (const Json &item : items) {
            if (!item.value("suggested", false) || !matches(item, keyword))
                continue;
            Json &into = isFolder(item) ? folders : documents;
            if (qint64(into.size()) < (isFolder(item) ? folderLimit : documentLimit))
                into.push_back(item);
        }
        return Response::json({{"data", {{"documents", documents}, {"folders", folders}}}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v3/knowledge/list"), Access::Member,
          [&server](const Request &request) {
        const Json &items = server.data()[QStringLiteral("knowledge")]["items"];
        const std::string parent = request.queryValue(QStringLiteral("parentFolderId")).toStdString();
        const QString keyword = request.queryValue(QStringLiteral("keyword"));
        Json rows = Json::array();
        for (const Json &item : items) {
            if (parentOf(item) == parent && matches(item, keyword))
                rows.push_back(item);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const Json &a, const Json &b) {
            return a.value("sourceCreatedAt", "") > b.value("sourceCreatedAt", "");
        });
        const qint64 page = paging::number(request, QStringLiteral("page"), 1);
        const qint64 take = paging::number(request, QStringLiteral("take"), 30);
        return Response::json({{"data", paging::slice(rows, page, take)},
                               {"meta", paging::meta(page, take, qint64(rows.size()))}});
    });

    // One page of the folders under a parent (the top level without one),
    // in the order of the tree.
    serve(server, "GET", QStringLiteral("/v2/knowledge/folder"), Access::Member,
          [&server](const Request &request) {
        const Json &items = server.data()[QStringLiteral("knowledge")]["items"];
        const std::string parent = request.queryValue(QStringLiteral("parentFolderId")).toStdString();
        Json folders = Json::array();
        for (const Json &item : items) {
            if (isFolder(item) && parentOf(item) == parent) {
                folders.push_back({{"id", item.value("id", "")},
                                   {"name", item.value("originalFilename", "")},
                                   {"parentId", parent.empty() ? Json() : Json(parent)}});
            }
        }
        const qint64 page = paging::number(request, QStringLiteral("page"), 1);
        const qint64 take = paging::number(request, QStringLiteral("take"), 100);
        return Response::json({{"data", paging::slice(folders, page, take)},
                               {"meta", paging::meta(page, take, qint64(folders.size()))},
                               {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/documents/trigger-rag/bulk"), Access::Member,
          [&server](const Request &request) {
        const Json body = request.json();
        const auto ids = body.is_object() ? body.find("knowledgeIds") : body.end();
        if (ids == body.end() || !ids->is_array() || ids->empty())
            return Response::error(400, QStringLiteral("knowledgeIds should not be empty"));
        Json &items = server.data()[QStringLiteral("knowledge")]["items"];
        for (const Json &id : *ids) {
            for (Json &item : items) {
                if (id.is_string() && item.value("id", "") == id.get<std::string>()) {
                    item["ragFlag"] = true;
                    item["status"] = "in_queue";
                }
            }
        }
        return Response::json({{"data", {{"success", true}}}, {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(knowledge, registerKnowledgeRoutes)

} // namespace kestrum::standin

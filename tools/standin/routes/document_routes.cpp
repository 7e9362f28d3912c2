/*
 * Answers three GET requests from the program's in-memory JSON: a list of documents by identifier,
 * one document with its file address, and a link preview. The first two keep to the caller's
 * workspace, and the detail route looks in three places in turn: stored documents, the drive's
 * items, then confirmed uploads. The preview needs no workspace and answers from prepared data or
 * from the address itself, without fetching a page. The handlers capture the server by reference,
 * so it has to outlive its routes.
 */
#include "routes/access.h"
#include "account_data.h"
#include "routes/drive_data.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QUrl>

namespace kestrum::standin {

// Knowledge documents by identifier, and the web application's link preview.
static void registerDocumentRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/documents/list-by-id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QStringList ids = request.queryValue(QStringLiteral("docIds")).split(u',', Qt::SkipEmptyParts);
        if (ids.isEmpty())
            return Response::error(400, QStringLiteral("docIds must not be empty"));
        const std::string workspace = caller.workspace->value("id", "");
        Json found = Json::array();
        // The answer follows the order of docIds, so an identifier given twice comes back twice,
        // and one that is unknown or of another workspace is left out without an error.
        for (const QString &id : ids) {
            for (const Json &document : server.data()[QStringLiteral("document")]["documents"]) {
                if (document.value("id", "") == id.trimmed().toStdString() && document.value("orgId", "") == workspace)
                    found.push_back(document);
            }
        }
        return Response::json(Json{{"data", found}, {"status", true}});
    });

    // One document of the workspace with its owner and the address of its
    // file (a stored document, else a file of the knowledge tree).
    serve(server, "GET", QStringLiteral("/v1/documents/detail/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        const std::string workspace = caller.workspace->value("id", "");
        for (const char *family : {"document", "knowledge"}) {
            const bool stored = std::string(family) == "document";
            Json &source = server.data()[QStringLiteral("document")];
            if (stored && !source.contains("documents"))
                continue;
            // drive::items() makes the drive on its first call and moves pending builds on, so
            // even this read can change stored state.
            const Json &documents = stored ? source["documents"] : drive::items(server);
            for (const Json &document : documents) {
                const bool named = document.value("id", "") == id || (!stored && document.value("documentId", "") == id);
                // A document without orgId counts as the caller's own here, while the list route
                // above leaves it out.
                if (!named || document.value("orgId", workspace) != workspace)
                    continue;
                // A copy, so that the computed fileUrl does not get into the stored document.
                Json detail = document;
                if (!detail.contains("fileUrl"))
                    detail["fileUrl"] = server.url(QStringLiteral("/storage/") + QString::fromStdString(document.value("storagePath", id))).toString().toStdString();
                return Response::json(Json{{"data", detail}, {"status", true}});
            }
        }
        // A confirmed upload of the workspace, in the folder it was announced for.
        const Json &uploads = server.data()[QStringLiteral("upload")].value("documents", Json::object());
        const auto upload = uploads.find(id);
        // The slash after the workspace matters: without it, workspace "ws-1" would also match a
        // key that starts with "ws-10/".
        if (upload != uploads.end() && upload->value("state", "") == "confirmed"
            && QString::fromStdString(upload->value("key", "")).startsWith(QString::fromStdString(workspace + "/"))) {
            Json detail{{"id", id},
                        {"originalFilename", upload->value("filename", "")},
                        {"fileSize", upload->value("fileSize", Json())},
                        {"mimeType", upload->value("mimeType", Json())},
                        {"folderId", upload->value("folderId", Json())},
                        {"status", "uploaded"},
                        {"sourceType", "upload"},
                        {"fileUrl", server.url(QStringLiteral("/storage/") + QString::fromStdString(upload->value("key", ""))).toString().toStdString()}};
            return Response::json(Json{{"data", detail}, {"status", true}});
        }
        // An identifier of another workspace gets the same answer as an unknown one.
        return Response::error(404, QStringLiteral("error.document_not_found"));
    });

    // The web application's own address: no sign-in needed.
    serve(server, "GET", QStringLiteral("/api/link-preview"), Access::Anyone,
          [&server](const Request &request) {
        const QString address = request.queryValue(QStringLiteral("url"));
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https") || url.host().isEmpty())
            return Response::json(Json{{"error", "A valid http or https url is required"}}, 400);
        const Json &known = server.data()[QStringLiteral("document")]["linkPreviews"];
        // The match is on the exact text, so the same address with a slash added at its end is not
        // found. The check comes first because reading a missing key through a const Json is
        // undefined.
        if (known.contains(address.toStdString()))
            return Response::json(known[address.toStdString()]);
        return Response::json(Json{{"title", url.host().toStdString()}, {"description", nullptr}, {"image", nullptr}});
    });
}

KESTRUM_STANDIN_ROUTES(document, registerDocumentRoutes)

} // namespace kestrum::standin

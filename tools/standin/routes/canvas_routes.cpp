/*
 * Answers the HTTP calls on canvases, which are JSON records in the server's data, changed in
 * place. A handler for one existing canvas finds it with canvasOf, then asks canOpen and, before a
 * change, canChange or whether the caller is the owner; the order decides which refusal the caller
 * sees. Text travels through the object storage: one call signs an address, the client puts the
 * text there, and a later call names the same storagePath to use it. Adding a canvas to the
 * knowledge base also makes a drive item, tied to it by documentId, and from then on details and
 * member lists read permissions from that item.
 */
#include "routes/access.h"
#include "routes/canvas_files.h"
#include "routes/drive_data.h"
#include "routes/paging.h"
#include "routes/route_helpers.h"
#include "standin/object_storage.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <algorithm>

namespace kestrum::standin {

// Canvases of the workspaces (fixtures/canvas.json "canvases"): the paged
// list, one canvas in full, the canvases of a conversation, the three-step
// save (an upload address, the text PUT to the storage, the save that makes
// a new version), rename, delete, export as PDF or DOCX, adding to the
// knowledge base and the members a canvas's document is shared with
// ("sharedMembers", by document id).
//
// A canvas belongs to one workspace ("orgId"). Its owner may do anything
// with it; a user named in its "documentPermissions" may open it, and may
// change it unless the permission is "viewer" (cv-205 is view-only for
// Minji); anyone else is refused with "error.file_not_accessible" (cv-206).
// Each save appends to the canvas's "versions" and raises "version".
//
// Added to the knowledge base, a canvas's document becomes a drive item
// (its id the external canvas id). A canvas whose document is a drive item
// (same "documentId") is shared through the drive's share calls: its
// detail's "documentPermissions" and the members its document is shared
// with are then the drive item's, so what the share dialog changes shows
// on the canvas.
namespace {

// The array itself, not a copy. Adding a canvas may move the records, so a pointer or reference
// taken before newCanvas must not be used after it.
Json &canvases(Server &server)
{
    return server.data()[QStringLiteral("canvas")]["canvases"];
}

// Null when the list is missing, is no array or does not name the user. The first entry for a user
// counts. It reads the canvas's own list, not the drive item's. The pointer goes into the canvas
// and holds only while that list is unchanged.
const Json *permissionOf(const Json &canvas, const std::string &userId)
{
    const auto permissions = canvas.find("documentPermissions");
    if (permissions == canvas.end() || !permissions->is_array())
        return nullptr;
    for (const Json &permission : *permissions) {
        if (permission.value("entityId", "") == userId)
            return &permission;
    }
    return nullptr;
}

// Any entry is enough, whatever its permission type.
bool canOpen(const Json &canvas, const std::string &userId)
{
    return canvas.value("ownerId", "") == userId || permissionOf(canvas, userId);
}

// The owner needs no entry. For others, only "viewer" bars changes; an entry without a type allows
// them.
bool canChange(const Json &canvas, const std::string &userId)
{
    if (canvas.value("ownerId", "") == userId)
        return true;
    const Json *permission = permissionOf(canvas, userId);
    return permission && permission->value("permissionType", "") != "viewer";
}

// Deleting only stamps "deletedAt", so the record stays in the array and every lookup has to ask
// this. A missing field counts as live, like null.
bool isLive(const Json &canvas)
{
    return canvas.value("deletedAt", Json()).is_null();
}

// The live canvas of the caller's workspace named by its identifier, its
// external identifier or its knowledge document.
Json *canvasOf(Server &server, const account::Caller &caller, const std::string &id)
{
    const std::string orgId = caller.workspace->value("id", "");
    for (Json &canvas : canvases(server)) {
        // Checked before the identifiers, so a deleted canvas or one of another workspace looks
        // the same as one that does not exist.
        if (!isLive(canvas) || canvas.value("orgId", "") != orgId)
            continue;
        // The document identifier is null until the canvas is added to the knowledge base, so its
        // type is tested before it is compared.
        if (canvas.value("id", "") == id || canvas.value("externalCanvasId", "") == id
            || (canvas.value("documentId", Json()).is_string() && canvas["documentId"] == id))
            return &canvas;
    }
    return nullptr;
}

// For whatever canvasOf does not find, deleted canvases and those of other workspaces included.
Response notFound()
{
    return Response::error(404, QStringLiteral("Canvas not found"));
}

Response notAccessible()
{
    return Response::error(403, QStringLiteral("error.file_not_accessible"));
}

// Given once canOpen has passed. The status is the same as for a canvas the caller may not open,
// so only the message tells the two cases apart.
Response readOnly()
{
    return Response::error(403, QStringLiteral("You only have view access to this canvas"));
}

// A canvas as listed: without its text and versions.
Json listed(const Json &canvas)
{
    // A copy, so the erasing leaves the stored canvas whole.
    Json row = canvas;
    row.erase("content");
    row.erase("versions");
    return row;
}

// A canvas as a conversation's list gives it: its size is a number there,
// where the workspace's list and the detail give it as text.
Json listedInConversation(const Json &canvas)
{
    Json row = listed(canvas);
    const auto size = row.find("fileSize");
    if (size != row.end() && size->is_string()) {
        const QByteArray text = QByteArray::fromStdString(size->get<std::string>());
        bool ok = false;
        // The text "2048" becomes the number 2048. Text that is no whole number takes the field
        // away, so a client never gets text here; a size that is already a number stays as it is.
        const qint64 bytes = text.toLongLong(&ok);
        if (ok)
            *size = bytes;
        else
            row.erase(size);
    }
    return row;
}

// In seconds; 900, a quarter of an hour, when the data sets none. It is read on each call, so a
// change in the data applies to the next address.
qint64 lifetime(Server &server)
{
    return server.data()[QStringLiteral("canvas")].value("uploadUrlLifetimeSeconds", qint64(900));
}

// The expiry is counted from the storage's clock: at 1000 with a lifetime of 900 the address is
// signed for 1900. Nothing has to be stored under the key yet, which the upload call relies on.
QString signedUrl(Server &server, const QString &key)
{
    return server.url(ObjectStorage::signedPath(key, server.storage().now() + lifetime(server))).toString();
}

// Version 3 of canvas ext-5 in workspace org-1 gives canvas/org-1/ext-5/v3.md. As the version is
// part of the key, a save moves the canvas to a new key and detailOf need not replace an older
// text.
QString textKey(const Json &canvas)
{
    return QStringLiteral("canvas/%1/%2/v%3.md")
        .arg(QString::fromStdString(canvas.value("orgId", "")),
             QString::fromStdString(canvas.value("externalCanvasId", "")))
        .arg(canvas.value("version", qint64(0)));
}

// A canvas in full: its text inline and at a pre-signed address.
// The drive item holding the canvas's knowledge document, if any.
const Json *driveItemOf(Server &server, const Json &canvas)
{
    const Json documentId = canvas.value("documentId", Json());
    // Needed before the search: two null values are equal, so a canvas without a document would
    // match a drive file without one.
    if (!documentId.is_string())
        return nullptr;
    for (const Json &item : drive::items(server)) {
        // Folders are passed over, and the workspace must match as well as the document.
        if (!drive::isFolder(item) && item.value("documentId", Json()) == documentId
            && item.value("orgId", "") == canvas.value("orgId", ""))
            return &item;
    }
    return nullptr;
}

Json detailOf(Server &server, const Json &canvas)
{
    // Takes out the text and the versions; the text is put back below, the versions are not.
    Json detail = listed(canvas);
    if (const Json *item = driveItemOf(server, canvas)) {
        // The permissions are taken from a copy, so the drive's record is not touched from here.
        Json copy = *item;
        detail["documentPermissions"] = drive::permissionsOf(copy);
    }
    detail["content"] = canvas.value("content", "");
    // The stored field is a user's identifier; the detail gives the person's record instead.
    detail["createdBy"] = canvas.value("owner", Json());
    // A canvas that was not saved since it was made has no "updatedBy", so its owner stands in.
    detail["updatedBy"] = canvas.value("updatedBy", canvas.value("owner", Json()));
    // Only a canvas without a status of its own gets one here, so the "processing" that
    // add-to-knowledge sets is shown as it is.
    if (!detail.contains("documentStatus"))
        detail["documentStatus"] = canvas.value("addedToKnowledge", false) ? Json("active") : Json();
    const QString key = textKey(canvas);
    // The first look at a version puts its text into the storage, so reading a canvas may write
    // there. Later looks find the key and only sign a new address.
    if (!server.storage().object(key))
        server.storage().store(key, QByteArray::fromStdString(canvas.value("content", "")), "text/markdown");
    detail["preSignedUrl"] = signedUrl(server, key).toStdString();
    return detail;
}

// Reads the five fields without a fallback, so the canvas must have them all; newCanvas sets each
// one.
Json savedOf(const Json &canvas)
{
    return Json{{"status", true},
                {"data",
                 {{"id", canvas["id"]},
                  {"externalCanvasId", canvas["externalCanvasId"]},
                  {"version", canvas["version"]},
                  {"createdAt", canvas["createdAt"]},
                  {"title", canvas["title"]}}}};
}

// A missing key and a value of another type are refused alike. An empty string passes.
std::string textIn(const Json &body, const char *key)
{
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        throw BadRequest(std::string(key) + " must be a string");
    return it->get<std::string>();
}

// A copy of the user's name and address as they are now: a later change to the user does not reach
// canvases that already hold it.
Json ownerOf(const account::Caller &caller)
{
    return Json{{"id", caller.userId()},
                {"name", caller.user->value("name", "")},
                {"email", caller.user->value("email", "")},
                {"avatar", nullptr}};
}

// Adds an empty canvas at version 1, owned by the caller, who may open it as its owner although
// the permission list is empty. Without an external identifier it gets "ext-" and its own. The
// reference returned is good until the next canvas is added.
Json &newCanvas(Server &server, const account::Caller &caller, const std::string &externalId)
{
    const std::string id = account::newId(server, "cv");
    const std::string now = account::nowText();
    canvases(server).push_back(Json{{"id", id},
                                    {"externalCanvasId", externalId.empty() ? "ext-" + id : externalId},
                                    {"orgId", caller.workspace->value("id", "")},
                                    {"title", "Untitled"},
                                    {"description", nullptr},
                                    {"status", "draft"},
                                    {"version", 1},
                                    {"addedToKnowledge", false},
                                    {"documentId", nullptr},
                                    {"conversationId", nullptr},
                                    {"createdBy", caller.userId()},
                                    {"ownerId", caller.userId()},
                                    {"createdAt", now},
                                    {"updatedAt", now},
                                    {"deletedAt", nullptr},
                                    {"owner", ownerOf(caller)},
                                    {"content", ""},
                                    {"documentPermissions", Json::array()}});
    return canvases(server).back();
}

// The text uploaded to `storagePath`, or none.
std::optional<QByteArray> uploaded(Server &server, const std::string &storagePath)
{
    // Tells "nothing there" from "an empty text": an empty upload gives an empty byte array, which
    // save accepts.
    const auto stored = server.storage().object(QString::fromStdString(storagePath));
    if (!stored)
        return std::nullopt;
    return stored->bytes;
}

} // namespace

// The handlers keep a reference to the server and use it on each request, so it has to outlive
// them.
static void registerCanvasRoutes(Server &server)
{
    // The canvases of one conversation, newest first.
    serve(server, "GET", QStringLiteral("/v1/canvas"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string orgId = caller.workspace->value("id", "");
        const std::string conversationId = request.queryValue(QStringLiteral("conversationId")).toStdString();
        Json rows = Json::array();
        for (const Json &canvas : canvases(server)) {
            if (!isLive(canvas) || canvas.value("orgId", "") != orgId)
                continue;
            // Without a conversation in the query all live canvases of the workspace are listed.
            // The field is read as Json because it may be null, which equals no text.
            if (conversationId.empty() || canvas.value("conversationId", Json()) == conversationId)
                rows.push_back(listedInConversation(canvas));
        }
        const qint64 page = paging::number(request, QStringLiteral("page"), 1);
        const qint64 take = paging::number(request, QStringLiteral("take"), 20);
        // The total counts the rows before the slice, so a client can work out the number of
        // pages.
        return Response::json({{"data", paging::slice(rows, page, take)},
                               {"meta", paging::meta(page, take, qint64(rows.size()))}});
    });

    // The workspace's canvases the caller may open, by "keyword" in the
    // title, sorted by "sort" ("createdAt", "updatedAt", "title") in "order".
    serve(server, "GET", QStringLiteral("/v2/canvas/knowledge/list"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string orgId = caller.workspace->value("id", "");
        const QString keyword = request.queryValue(QStringLiteral("keyword"));
        // Pointers, so the sort moves no records. They stay good because this handler adds no
        // canvas.
        std::vector<const Json *> found;
        for (const Json &canvas : canvases(server)) {
            // A canvas the caller may not open is left out here, where the calls for a single
            // canvas answer 403.
            if (!isLive(canvas) || canvas.value("orgId", "") != orgId || !canOpen(canvas, caller.userId()))
                continue;
            if (!keyword.isEmpty()
                && !QString::fromStdString(canvas.value("title", "")).contains(keyword, Qt::CaseInsensitive))
                continue;
            found.push_back(&canvas);
        }
        // Anything else, or nothing, sorts by creation time, so the query cannot name any other
        // field.
        std::string sort = request.queryValue(QStringLiteral("sort")).toStdString();
        if (sort != "updatedAt" && sort != "title")
            sort = "createdAt";
        // Newest or last first unless "asc" is asked for.
        const bool ascending = request.queryValue(QStringLiteral("order")) == QLatin1String("asc");
        // Canvases with equal values keep their stored order, so pages do not shift between calls.
        // Text is compared byte by byte, which puts "Zoo" before "apple" when ascending.
        std::stable_sort(found.begin(), found.end(), [&](const Json *a, const Json *b) {
            const std::string left = a->value(sort, "");
            const std::string right = b->value(sort, "");
            return ascending ? left < right : left > right;
        });
        Json rows = Json::array();
        for (const Json *canvas : found)
            rows.push_back(listed(*canvas));
        const qint64 page = paging::number(request, QStringLiteral("page"), 1);
        const qint64 take = paging::number(request, QStringLiteral("take"), 50);
        return Response::json({{"data", paging::slice(rows, page, take)},
                               {"meta", paging::meta(page, take, qint64(rows.size()))}});
    });

    serve(server, "GET", QStringLiteral("/v1/canvas/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        // As in the other calls with ":id", the value may be any of the three identifiers canvasOf
        // knows.
        const Json *canvas = canvasOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!canvas)
            return notFound();
        if (!canOpen(*canvas, caller.userId()))
            return notAccessible();
        return Response::json(
            {{"status", true},
             {"data", helpers::withOrigin(detailOf(server, *canvas), server.baseUrl().toString().toStdString())}});
    });

    // Only signs an address; no canvas is made or changed. The rights are checked here so that a
    // viewer is refused before sending any text, and save checks them again.
    serve(server, "POST", QStringLiteral("/v1/canvas/upload-url"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        // Must be there, but its value is not used; save takes the title.
        textIn(body, "title");
        const Json externalId = body.value("externalCanvasId", Json());
        if (!externalId.is_null() && !externalId.is_string())
            throw BadRequest("externalCanvasId must be a string or null");
        // An identifier that matches no canvas is let through, since save will make a canvas under
        // it.
        if (externalId.is_string()) {
            const Json *canvas = canvasOf(server, caller, externalId.get<std::string>());
            if (canvas && !canOpen(*canvas, caller.userId()))
                return notAccessible();
            if (canvas && !canChange(*canvas, caller.userId()))
                return readOnly();
        }
        // The key is made from a new identifier, not from the canvas, which may not exist yet. The
        // client gets it as "storagePath" and must send it back with the save.
        const QString key = QStringLiteral("canvas/%1/uploads/%2.md")
                                .arg(QString::fromStdString(caller.workspace->value("id", "")),
                                     QString::fromStdString(account::newId(server, "upload")));
        return Response::json({{"status", true},
                               {"data",
                                {{"preSignedUrl", signedUrl(server, key).toStdString()},
                                 {"storagePath", key.toStdString()},
                                 {"expiresIn", lifetime(server)}}}});
    });

    // Without "id": a new empty canvas. With it: a new version of the text
    // uploaded to "storagePath" (a canvas the service has not seen yet, as
    // one an answer just wrote, is made under that identifier).
    serve(server, "POST", QStringLiteral("/v2/canvas/save"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        // Has to come first: with "id" absent the handler makes a canvas, so a body that is no
        // object must not get that far.
        if (!body.is_object())
            throw BadRequest("the body must be an object");
        // Absent is not the same as null: an "id" of null goes on and is refused as no string.
        if (!body.contains("id"))
            return Response::json(savedOf(newCanvas(server, caller, {})), 201);
        const std::string id = textIn(body, "id");
        // All that the request must bring is read before a canvas is looked up or made, so a
        // refused save leaves no empty canvas behind.
        const std::string title = textIn(body, "title");
        const std::optional<QByteArray> text = uploaded(server, textIn(body, "storagePath"));
        if (!text)
            return Response::error(400, QStringLiteral("Nothing was uploaded to storagePath"));
        Json *canvas = canvasOf(server, caller, id);
        if (canvas && !canOpen(*canvas, caller.userId()))
            return notAccessible();
        if (canvas && !canChange(*canvas, caller.userId()))
            return readOnly();
        // A deleted canvas counts as unknown too, so saving under its identifier makes a new one.
        // Version 0 replaces the 1 of a new canvas because the save below adds one: the first
        // saved text is version 1, and a canvas at 3 goes to 4.
        if (!canvas) {
            canvas = &newCanvas(server, caller, id);
            (*canvas)["version"] = 0;
        }
        // Taken after newCanvas, which may move the records.
        Json &saved = *canvas;
        const std::string now = account::nowText();
        saved["version"] = saved.value("version", qint64(0)) + 1;
        saved["title"] = title;
        saved["content"] = text->toStdString();
        // Bytes of UTF-8, kept as text; listedInConversation turns it back into a number.
        saved["fileSize"] = std::to_string(text->size());
        saved["storagePath"] = body["storagePath"];
        saved["updatedAt"] = now;
        saved["updatedBy"] = ownerOf(caller);
        // This field and the next change only when they are sent: leaving one out keeps the old
        // value, sending null clears it.
        if (body.contains("description"))
            saved["description"] = body["description"];
        if (body.contains("conversationId"))
            saved["conversationId"] = body["conversationId"];
        // A canvas without "versions" gets the list here, as adding to a missing value starts an
        // array.
        saved["versions"].push_back(Json{{"version", saved["version"]},
                                         {"title", title},
                                         {"storagePath", body["storagePath"]},
                                         {"savedBy", caller.userId()},
                                         {"savedAt", now}});
        // The answer is the version just made, stamped with its own time.
        Json answer = savedOf(saved);
        // Changes the answer only; the canvas keeps the time it was made.
        answer["data"]["createdAt"] = now;
        return Response::json(answer, 201);
    });

    serve(server, "PATCH", QStringLiteral("/v1/canvas/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        // Read before the lookup, so a bad body is refused even when the canvas does not exist.
        const std::string title = textIn(request.json(), "title");
        Json *canvas = canvasOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!canvas)
            return notFound();
        if (!canOpen(*canvas, caller.userId()))
            return notAccessible();
        if (!canChange(*canvas, caller.userId()))
            return readOnly();
        (*canvas)["title"] = title;
        (*canvas)["updatedAt"] = account::nowText();
        // A rename makes no new version: text, version number and list of versions stay.
        return Response::json({{"status", true}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/canvas/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        Json *canvas = canvasOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!canvas)
            return notFound();
        if (!canOpen(*canvas, caller.userId()))
            return notAccessible();
        // Stricter than canChange: a user who may edit is refused here as well. After the stamp
        // below canvasOf no longer finds the canvas, so deleting it twice gives 404.
        if (canvas->value("ownerId", "") != caller.userId())
            return Response::error(403, QStringLiteral("Only the owner can delete this canvas"));
        (*canvas)["deletedAt"] = account::nowText();
        return Response::json({{"status", true}});
    });

    // The file lands in the storage; the answer gives its pre-signed address.
    serve(server, "POST", QStringLiteral("/v1/canvas/:id/export"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string format = textIn(request.json(), "format");
        if (format != "pdf" && format != "docx")
            return Response::error(400, QStringLiteral("format must be one of the following values: pdf, docx"));
        // Being able to open the canvas is enough; an export leaves its record unchanged.
        const Json *canvas = canvasOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!canvas)
            return notFound();
        if (!canOpen(*canvas, caller.userId()))
            return notAccessible();
        const QString title = QString::fromStdString(canvas->value("title", ""));
        const QString text = QString::fromStdString(canvas->value("content", ""));
        const bool pdf = format == "pdf";
        // Version 3 of ext-5 gives exports/ext-5/v3.pdf. The file is built again on each call, so
        // after a rename, which keeps the version, the same key gets a file with the new title.
        const QString key = QStringLiteral("exports/%1/v%2.%3")
                                .arg(QString::fromStdString(canvas->value("externalCanvasId", "")))
                                .arg(canvas->value("version", qint64(0)))
                                .arg(QString::fromStdString(format));
        server.storage().store(key, pdf ? canvas_files::pdf(title, text) : canvas_files::docx(title, text),
                               pdf ? QByteArray("application/pdf")
                                   : QByteArray("application/vnd.openxmlformats-officedocument."
                                                "wordprocessingml.document"));
        return Response::json(
            {{"status", true}, {"data", {{"url", signedUrl(server, key).toStdString()}, {"storagePath", key.toStdString()}}}},
            201);
    });

    serve(server, "POST", QStringLiteral("/v2/canvas/:id/add-to-knowledge"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        // Checked here, used further down as the file name in the drive.
        textIn(body, "title");
        if (!uploaded(server, textIn(body, "storagePath")))
            return Response::error(400, QStringLiteral("Nothing was uploaded to storagePath"));
        Json *canvas = canvasOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!canvas)
            return notFound();
        if (!canOpen(*canvas, caller.userId()))
            return notAccessible();
        if (!canChange(*canvas, caller.userId()))
            return readOnly();
        Json &added = *canvas;
        // A document identifier that is already there is kept, so adding a canvas twice leads to
        // the same document and the people it is shared with. It has to be set before the drive is
        // searched, since the search goes by it.
        if (!added.value("documentId", Json()).is_string())
            added["documentId"] = "doc-" + added.value("id", std::string());
        // Made from the canvas's own identifier, so a second call gives the same value.
        added["knowledgeId"] = "kn-" + added.value("id", std::string());
        added["addedToKnowledge"] = true;
        added["documentStatus"] = "processing";
        // Sets the folder on the canvas only. A drive item that already exists is not moved.
        if (body.contains("folderId"))
            added["folderId"] = body["folderId"];
        // Its document shows in the drive, where it is shared like any file.
        if (!driveItemOf(server, added)) {
            // The owner of the canvas, not the caller: when an editor adds it, the drive item
            // still belongs to the owner, who gets the one permission it starts with.
            const std::string owner = added.value("ownerId", "");
            const std::string stamp = account::nowText();
            // Goes into the drive's list, not the canvases, so the reference to the canvas stays
            // good for the answer below.
            drive::items(server).push_back(Json{
                {"id", added.value("externalCanvasId", "")}, {"orgId", added.value("orgId", "")},
                {"folderId", body.value("folderId", Json())}, {"originalFilename", textIn(body, "title")},
                {"mimeType", "text/markdown"}, {"fileSize", qint64(added.value("content", "").size())},
                {"storagePath", textIn(body, "storagePath")}, {"status", "processing"}, {"createdAt", stamp},
                {"updatedAt", stamp}, {"createdBy", owner}, {"ownerId", owner}, {"sourceType", "canvas"},
                {"sourceCreatedAt", stamp}, {"documentId", added["documentId"]},
                {"owner", drive::ownerJson(server, owner)}, {"tags", Json::array()}, {"isKnowledgeShared", false},
                {"document", {{"documentPermissions", Json::array({drive::permission(server, "owner", "user", owner)})}}},
                {"canDelete", true}, {"ragFlag", true}});
        }
        return Response::json(
            {{"status", true}, {"data", {{"documentId", added["documentId"]}, {"knowledgeId", added["knowledgeId"]}}}},
            201);
    });

    serve(server, "GET", QStringLiteral("/v1/documents/share/:id/users"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json &shared = server.data()[QStringLiteral("canvas")]["sharedMembers"];
        // The identifier of a document, not of a canvas. One that is unknown gives an empty list,
        // not a 404.
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        // Pictures named "{{origin}}/images/..." come from this server.
        Json members = helpers::withOrigin(shared.contains(id) ? shared[id] : Json::array(),
                                           server.baseUrl().toString().toStdString());
        // A document of the drive: the people its permissions name.
        if (Json *item = drive::documentById(server, caller, id)) {
            // For a document in the drive the permissions replace the stored members altogether;
            // the two lists are not merged.
            members = Json::array();
            for (const Json &entry : drive::permissionsOf(*item)) {
                // Entries for anything but a single user are left out.
                if (entry.value("entityType", "") == "user")
                    members.push_back(drive::ownerJson(server, entry.value("entityId", "")));
            }
        }
        // Always the first page: "take" limits the list, and the answer gives no total.
        const qint64 take = paging::number(request, QStringLiteral("take"), 50);
        return Response::json({{"status", true}, {"data", paging::slice(members, 1, take)}});
    });
}

// The function is local to this file and has no other use, so without this line none of the routes
// above would be served.
KESTRUM_STANDIN_ROUTES(canvas, registerCanvasRoutes)

} // namespace kestrum::standin

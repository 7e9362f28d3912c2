/*
 * Runs uploads from announcement to drive entry. Announcing a file creates a record under
 * "documents" in the "upload" data, and the later routes find that record by its id and check its
 * "state" and "mode" before acting. Multipart uploads are finished by the complete route and
 * single ones by the batch confirm route; both set the state to "confirmed" and add the document
 * to the drive. Aborting closes a record that is still open. Wherever object bytes or part
 * addresses are involved, the code picks between an outside S3 target and the server's own
 * storage.
 */
#include "routes/access.h"
#include "account_data.h"
#include "routes/drive_data.h"
#include "standin/routes.h"
#include "standin/server.h"
#include "routes/s3_target.h"

#include <QDateTime>
#include <QFileInfo>

#include <optional>
#include <set>

namespace kestrum::standin {

// The knowledge upload protocol: announce files and hand out pre-signed
// storage addresses (one PUT for a small file, parts for a large one),
// renew part addresses, complete multipart uploads, confirm single uploads
// in batches and abort uploads.
//
// Data: fixtures/upload.json: "multipartThreshold" (bytes from which a file
// goes in parts), "partSize", "urlLifetimeSeconds", "refusedExtensions" and
// "refusedNames" (files refused at announce), "unansweredNames" (a name
// that gets one answer item per request, however many files carry it),
// "ragFlag" (what a finished
// document reports) and "documents" (every announced document by id, with
// its "state": "announced", "uploaded", "confirmed" or "aborted"), and
// optionally "s3": an outside S3 implementation that takes the transfers
// instead of the stand-in's storage (routes/s3_target.h).
//
// Callers must be members of the workspace named by "X-Org-Id"; documents
// belong to it.
static void registerUploadRoutes(Server &server)
{
    // Looks the data up on each call and returns a live reference, so writes through it are kept.
    // The helpers below are locals of this function, and handlers can run after it returns; that
    // is why they are captured by value and only the server by reference.
    const auto data = [&server]() -> Json & { return server.data()[QStringLiteral("upload")]; };
    // In seconds on the storage's clock, with one hour as the default lifetime.
    const auto expiresAt = [&server, data]() {
        return server.storage().now() + data().value("urlLifetimeSeconds", qint64(3600));
    };
    // Gives UTC text with milliseconds: 0 becomes "1970-01-01T00:00:00.000Z".
    const auto isoOf = [](qint64 secs) {
        return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
    };
    // Needs "key" and "uploadId" in the document, so the upload must have been started before any
    // part address is made. The expiry goes only into addresses of the server's own storage; the
    // outside target's address is built without it.
    const auto partUrl = [&server, data](const Json &document, qint64 expires, int number) {
        if (const auto target = s3::targetOf(data())) {
            const QString url = s3::objectUrl(*target, QString::fromStdString(document["key"].get<std::string>()),
                                              QString::fromStdString(document["uploadId"].get<std::string>()), number);
            return Json{{"partNumber", number}, {"preSignedUrl", url.toStdString()}};
        }
        const QString path = ObjectStorage::signedPath(QString::fromStdString(document["key"].get<std::string>()),
                                                       expires,
                                                       QString::fromStdString(document["uploadId"].get<std::string>()),
                                                       number);
        return Json{{"partNumber", number}, {"preSignedUrl", server.url(path).toString().toStdString()}};
    };
    // Separates two failures: an id that is not a string throws BadRequest, while an unknown id
    // gives a null pointer for the caller to handle. Otherwise the pointer leads to the stored
    // record itself, so changes through it persist.
    const auto documentOf = [data](const Json &id) -> Json * {
        if (!id.is_string())
            throw BadRequest("docId must be a string");
        Json &documents = data()["documents"];
        auto it = documents.find(id.get<std::string>());
        return it == documents.end() ? nullptr : &*it;
    };

    // A finished upload joins the drive in the folder it was announced for,
    // queued for the AI build, which then moves on by the stand-in's clock
    // (drive::items): queued, processing, ready.
    const auto addToDrive = [&server, data](const Json &document, const account::Caller &caller, qint64 size) {
        const std::string user = caller.userId();
        const std::string stamp = account::nowText();
        // The folder is looked up again at this point, not trusted from the announcement. If it is
        // not found, or none was given, the item goes to the top level: null folder id, path "/"
        // and level 0.
        const Json folderId = document.value("folderId", Json());
        const Json *folder = folderId.is_string() ? drive::folderById(server, caller, folderId.get<std::string>())
                                                  : nullptr;
        Json permissions = Json::array({drive::permission(server, "owner", "user", user)});
        // The uploader is already listed as owner, so the folder's entry for that same user is
        // skipped to avoid a second, possibly different permission. If u1 uploads into a folder
        // listing u1 and u2, the result has two entries, and "isKnowledgeShared" is true because 2
        // > 1.
        if (folder && folder->contains("folder")) {
            for (const Json &entry : (*folder)["folder"].value("folderPermissions", Json::array())) {
                if (!(entry.value("entityType", "") == "user" && entry.value("entityId", "") == user))
                    permissions.push_back(drive::permission(server, entry.value("permissionType", ""),
                                                            entry.value("entityType", ""), entry.value("entityId", "")));
            }
        }
        const std::string mimeType = document.value("mimeType", "");
        // The size is the one the caller passes in, taken from the storage, and not the "fileSize"
        // that was announced. "since" records the start of processing on the storage's clock, the
        // same clock used for expiry times.
        drive::items(server).push_back(Json{
            {"id", document.value("knowledgeId", "kn_" + document.value("docId", ""))},
            {"orgId", drive::workspaceOf(caller)},
            {"folderId", folder ? folderId : Json()},
            {"originalFilename", document.value("filename", "")},
            {"description", nullptr},
            {"mimeType", mimeType.empty() ? "application/octet-stream" : mimeType},
            {"fileSize", size},
            {"storagePath", document.value("key", "")},
            {"status", "in_queue"},
            {"createdAt", stamp},
            {"updatedAt", stamp},
            {"createdBy", user},
            {"ownerId", user},
            {"sourceType", "upload"},
            {"sourceCreatedAt", stamp},
            {"documentId", document.value("docId", "")},
            {"path", folder ? folder->value("path", "/") : "/"},
            {"level", folder ? folder->value("level", 0) : 0},
            {"owner", drive::ownerJson(server, user)},
            {"tags", Json::array()},
            {"isKnowledgeShared", permissions.size() > 1},
            {"document", {{"documentPermissions", permissions}}},
            {"canDelete", true},
            {"ragFlag", data().value("ragFlag", true)},
            {"processing", {{"since", server.storage().now()},
                            {"secondsPerState", data().value("processingSecondsPerState", 3)}}}});
    };

    serve(server, "POST", QStringLiteral("/v3/documents/pre-signed-upload"), Access::Member,
          [&server, data, expiresAt, isoOf, partUrl](const Request &request) {
        const Json body = request.json();
        if (!body.contains("files") || !body["files"].is_array())
            throw BadRequest("files must be a list");
        // Checked before any file is handled, so a request that is too long creates no records and
        // uses up no serial numbers.
        if (body["files"].size() > 50)
            return Response::error(400, QStringLiteral("At most 50 files per request"));
        const std::string orgId = request.header("X-Org-Id").toStdString();
        Json &config = data();
        // Defaults are 8 MiB for the threshold and 5 MiB for a part. The part size is kept at 1 or
        // more because the part count is found by dividing by it.
        const qint64 threshold = config.value("multipartThreshold", qint64(8 << 20));
        const qint64 partSize = std::max<qint64>(1, config.value("partSize", qint64(5 << 20)));
        const Json refusedExtensions = config.value("refusedExtensions", Json::array());
        const Json refusedNames = config.value("refusedNames", Json::array());
        const Json unansweredNames = config.value("unansweredNames", Json::array());
        std::set<std::string> answered;
        Json items = Json::array();
        for (const Json &file : body["files"]) {
            const std::string filename = file.value("filename", "");
            // insert() reports whether the name was new, so "seen" is true from the second file of
            // that name on. If "a.txt" comes twice, it gets one item when it is listed in
            // "unansweredNames" and two items otherwise.
            const bool seen = !answered.insert(filename).second;
            if (seen && std::find(unansweredNames.begin(), unansweredNames.end(), filename) != unansweredNames.end())
                continue; // answered once per request only
            const qint64 size = file.value("fileSize", qint64(0));
            // The suffix is lowercased and has no dot, so "Photo.EXE" is looked up as "exe".
            // Entries in "refusedExtensions" must be written the same way to match.
            const std::string extension = QFileInfo(QString::fromStdString(filename)).suffix().toLower().toStdString();
            // The first reason that applies wins. A missing "fileSize" counts as 0 and is
            // therefore refused as an empty file.
            std::string reason;
            if (filename.empty())
                reason = "File name is missing";
            else if (size <= 0)
                reason = "Empty files can't be uploaded";
            else if (std::find(refusedExtensions.begin(), refusedExtensions.end(), extension) != refusedExtensions.end())
                reason = "File type not allowed";
            else if (std::find(refusedNames.begin(), refusedNames.end(), filename) != refusedNames.end())
                reason = "A file with this name already exists";
            // A refused file still gets an answer item, but no id, no record and no serial number.
            // The other files in the request carry on.
            if (!reason.empty()) {
                items.push_back(Json{{"filename", filename}, {"reason", reason}, {"status", "rejected"}});
                continue;
            }
            // The counter lives in the shared data and is also advanced by the small-file route
            // below, so document numbers may have gaps but do not repeat while the data is kept.
            const int serial = config.value("serial", 0) + 1;
            config["serial"] = serial;
            const std::string docId = "doc_" + std::to_string(serial);
            const std::string knowledgeId = "kn_" + std::to_string(serial);
            // The document id in the key keeps files of the same name apart: "a.txt" announced
            // twice may give "org1/doc_7/a.txt" and "org1/doc_8/a.txt".
            const std::string key = orgId + "/" + docId + "/" + filename;
            Json document{{"docId", docId}, {"filename", filename}, {"fileSize", size}, {"key", key},
                          {"folderId", file.value("folderId", Json())}, {"mimeType", file.value("mimeType", "")},
                          {"uploadBatchId", body.value("uploadBatchId", Json())}, {"state", "announced"},
                          {"knowledgeId", knowledgeId}};
            const qint64 expires = expiresAt();
            // A file of exactly the threshold size goes in parts. The mode recorded here decides
            // which route can finish the upload later.
            if (size < threshold) {
                document["mode"] = "single";
                const QString path = ObjectStorage::signedPath(QString::fromStdString(key), expires);
                const auto target = s3::targetOf(config);
                const QString url = target ? s3::objectUrl(*target, QString::fromStdString(key))
                                           : server.url(path).toString();
                items.push_back(Json{{"filename", filename}, {"docId", docId},
                                     {"preSignedUrl", url.toStdString()},
                                     {"knowledgeId", knowledgeId}, {"orgId", orgId}, {"path", key},
                                     {"ragFlag", nullptr}, {"status", "pending"}, {"mode", "single"}});
            } else {
                // Rounds up so that a shorter last part is counted: 12 MiB in parts of 5 MiB gives
                // 3 parts, the last of 2 MiB.
                const int partCount = int((size + partSize - 1) / partSize);
                document["mode"] = "multipart";
                // The upload id has to be in the record before the part addresses are built,
                // because partUrl reads it from there. An empty id from the outside storage means
                // that the upload did not start.
                if (const auto target = s3::targetOf(config)) {
                    const QString uploadId = s3::createMultipart(*target, QString::fromStdString(key));
                    if (uploadId.isEmpty())
                        return Response::error(502, QStringLiteral("The storage did not start the upload"));
                    document["uploadId"] = uploadId.toStdString();
                } else {
                    document["uploadId"] = server.storage().startMultipart(QString::fromStdString(key)).toStdString();
                }
                document["partCount"] = partCount;
                Json parts = Json::array();
                // Part numbers run from 1 to partCount inclusive, the same range that the renewal
                // route accepts.
                for (int number = 1; number <= partCount; ++number)
                    parts.push_back(partUrl(document, expires, number));
                items.push_back(Json{{"filename", filename}, {"docId", docId}, {"knowledgeId", knowledgeId},
                                     {"ragFlag", config.value("ragFlag", true)}, {"partSize", partSize},
                                     {"partCount", partCount}, {"expiresAt", isoOf(expires)}, {"parts", parts},
                                     {"orgId", orgId}, {"key", key}, {"uploadId", document["uploadId"]},
                                     {"status", "pending"}, {"mode", "multipart"}});
            }
            // The record is stored last, once its mode and, for a multipart upload, its upload id
            // and part count are set. The other routes read those fields without checking that
            // they exist.
            config["documents"][docId] = document;
        }
        return Response::json(Json{{"data", items}, {"status", true}}, 201);
    });

    // The open multipart upload a request names, or the answer to give instead.
    const auto openMultipart = [documentOf](const Json &body) -> std::pair<Json *, std::optional<Response>> {
        // Exactly one half of the pair is set: the record, or the response to send back. A missing
        // "docId" is passed on as null and throws BadRequest. An unknown id or a single upload
        // gives 404, and an upload already confirmed or aborted gives 409.
        Json *document = documentOf(body.value("docId", Json()));
        if (!document || document->value("mode", "") != "multipart")
            return {nullptr, Response::error(404, QStringLiteral("Upload not found"))};
        if (document->value("state", "") != "announced")
            return {nullptr, Response::error(409, QStringLiteral("Upload is no longer open"))};
        return {document, std::nullopt};
    };

    serve(server, "POST", QStringLiteral("/v3/documents/pre-signed-upload/parts"), Access::Member,
          [openMultipart, expiresAt, isoOf, partUrl](const Request &request) {
        const Json body = request.json();
        const auto [document, refused] = openMultipart(body);
        if (refused)
            return *refused;
        // One expiry is worked out for the whole request, so the "expiresAt" in the answer holds
        // for each address in it.
        const qint64 expires = expiresAt();
        Json parts = Json::array();
        for (const Json &number : body.value("partNumbers", Json::array())) {
            // The integer check comes first because get<int>() throws on a value that is not a
            // number. One number outside 1 to partCount refuses the whole request; with a
            // partCount of 3, both 0 and 4 are refused.
            if (!number.is_number_integer() || number.get<int>() < 1 || number.get<int>() > (*document)["partCount"].get<int>())
                throw BadRequest("partNumbers must list parts of the upload");
            parts.push_back(partUrl(*document, expires, number.get<int>()));
        }
        return Response::json(Json{{"data", Json{{"parts", parts}, {"expiresAt", isoOf(expires)}}}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v3/documents/pre-signed-upload/complete"), Access::Member,
          [&server, data, openMultipart, addToDrive](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const auto [document, refused] = openMultipart(body);
        if (refused)
            return *refused;
        // The parts are passed on in the order the client listed them. A missing number becomes 0
        // and a missing etag an empty text, which leaves the judgement to the storage.
        QList<QPair<int, QByteArray>> etags;
        for (const Json &part : body.value("parts", Json::array()))
            etags.append({part.value("partNumber", 0), QByteArray::fromStdString(part.value("etag", ""))});
        const QString uploadId = QString::fromStdString((*document)["uploadId"].get<std::string>());
        const QString key = QString::fromStdString((*document)["key"].get<std::string>());
        qint64 size = 0;
        if (const auto target = s3::targetOf(data())) {
            const s3::Answer answer = s3::completeMultipart(*target, key, uploadId, etags);
            if (!answer.ok())
                return Response::error(400, QString::fromUtf8(answer.body.isEmpty() ? QByteArray("The storage refused the parts")
                                                                                    : answer.body));
            size = s3::objectSize(*target, key).value_or(0);
        } else {
            // An empty text means success. On a problem the handler returns before the state
            // changes, so the record stays "announced" and the client can send the request again.
            const QString problem = server.storage().completeMultipart(uploadId, etags);
            if (!problem.isEmpty())
                return Response::error(400, problem);
            size = server.storage().objectSize(key).value_or(0);
        }
        (*document)["state"] = "confirmed";
        // Reached only after the storage accepted the parts. The state is "confirmed" by now, so a
        // repeated request gets 409 from openMultipart and does not add a second drive item.
        addToDrive(*document, caller, size);
        return Response::json(Json{{"data", Json{{"fileSize", size},
                                                 {"ragFlag", data().value("ragFlag", true)}}},
                                   {"status", true}});
    });

    // The size of a single upload's object, wherever it is stored; none before it arrived.
    const auto storedSize = [&server, data](const Json &document) -> std::optional<qint64> {
        // Asks the storage that took the transfer, chosen by the same target setting that the
        // announcement used. The "fileSize" the client announced plays no part here.
        const QString key = QString::fromStdString(document["key"].get<std::string>());
        if (const auto target = s3::targetOf(data()))
            return s3::objectSize(*target, key);
        return server.storage().objectSize(key);
    };
    serve(server, "POST", QStringLiteral("/v3/documents/pre-signed-upload/confirm/batch"), Access::Member,
          [data, storedSize, addToDrive](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        Json confirmed = Json::array();
        Json skipped = Json::array();
        Json &documents = data()["documents"];
        // Each id gets its own outcome, so one that cannot be confirmed does not stop the rest.
        // The state changes inside the loop: if "doc_1" is listed twice, it is confirmed the first
        // time and skipped as "already_confirmed" the second.
        for (const Json &id : body.value("docIds", Json::array())) {
            if (!id.is_string())
                throw BadRequest("docIds must be strings");
            auto it = documents.find(id.get<std::string>());
            if (it == documents.end())
                continue; // unknown documents are not mentioned
            Json &document = *it;
            // The state is tested before the mode, so a multipart upload that was completed is
            // reported as "already_confirmed" and only one still open as "not_single_upload".
            const std::string state = document.value("state", "");
            if (state == "confirmed") {
                skipped.push_back(Json{{"docId", id}, {"reason", "already_confirmed"}});
            } else if (state == "aborted") {
                skipped.push_back(Json{{"docId", id}, {"reason", "aborted"}});
            } else if (document.value("mode", "") != "single") {
                skipped.push_back(Json{{"docId", id}, {"reason", "not_single_upload"}});
            } else if (const auto size = storedSize(document)) {
                // The condition asks whether a size exists, not whether it is above zero, so a
                // stored object of 0 bytes also counts as arrived.
                document["state"] = "confirmed";
                addToDrive(document, caller, *size);
                confirmed.push_back(Json{{"docId", id}, {"fileSize", *size},
                                         {"ragFlag", data().value("ragFlag", true)}});
            } else {
                // The state stays "announced", so the same id can be confirmed later, once its
                // object has arrived.
                skipped.push_back(Json{{"docId", id}, {"reason", "not_uploaded"}});
            }
        }
        return Response::json(Json{{"data", Json{{"confirmed", confirmed}, {"skipped", skipped}}}, {"status", true}});
    });

    // One upload address for a small file (chat attachment, logo, avatar).
    serve(server, "POST", QStringLiteral("/v1/utils/pre-signed-upload"), Access::Member,
          [&server, data, expiresAt](const Request &request) {
        const Json body = request.json();
        const std::string filename = body.value("filename", "");
        const std::string source = body.value("dataSource", "");
        static const std::set<std::string> sources{"chat_ask", "logo_org", "avatar_user", "avatar_agent"};
        // An empty name and an unknown source share one answer. The source becomes the first
        // segment of the key, so only the listed values may pass.
        if (filename.empty() || !sources.count(source))
            return Response::error(400, QStringLiteral("filename and a known dataSource are required"));
        Json &config = data();
        const int serial = config.value("serial", 0) + 1;
        config["serial"] = serial;
        // The serial number keeps equal names apart, as in "chat_ask/7/a.png". No document record
        // is made here, so these uploads have no confirm or abort step; the client gets the key
        // back as "path".
        const std::string key = source + "/" + std::to_string(serial) + "/" + filename;
        const QString path = ObjectStorage::signedPath(QString::fromStdString(key), expiresAt());
        return Response::json(Json{{"data", Json{{"preSignedUrl", server.url(path).toString().toStdString()},
                                                 {"path", key}}},
                                   {"status", true}});
    });

    // Unknown ids and uploads already confirmed or aborted are passed over silently, so an abort
    // can be repeated and a finished document stays in the drive. For the rest the new state alone
    // closes the upload: completing it then gives 409, and confirming it lists it as "aborted".
    const auto abortDocument = [data](const Json &id) {
        if (!id.is_string())
            throw BadRequest("docId must be a string");
        Json &documents = data()["documents"];
        auto it = documents.find(id.get<std::string>());
        if (it == documents.end() || it->value("state", "") == "confirmed" || it->value("state", "") == "aborted")
            return;
        (*it)["state"] = "aborted";
        // The storage drops the parts of an upload that will never complete.
        const auto target = s3::targetOf(data());
        // Only an outside multipart upload has something to cancel at the S3 target. A single
        // upload has no upload id to name.
        if (target && it->value("mode", "") == "multipart") {
            const s3::Answer answer = s3::abortMultipart(*target, QString::fromStdString((*it)["key"].get<std::string>()),
                                                         QString::fromStdString((*it)["uploadId"].get<std::string>()));
            (*it)["storageAbort"] = answer.status; // what the storage answered, for tests
        }
    };
    serve(server, "POST", QStringLiteral("/v3/documents/pre-signed-upload/abort"), Access::Member,
          [abortDocument](const Request &request) {
        // A missing "docId" arrives as null and is refused as a bad request, whereas an unknown
        // one still gets the success answer.
        abortDocument(request.json().value("docId", Json()));
        return Response::json(Json{{"status", true}});
    });
    serve(server, "POST", QStringLiteral("/v3/documents/pre-signed-upload/abort/batch"), Access::Member,
          [abortDocument](const Request &request) {
        // A missing "docIds" list means that nothing is aborted, and the answer is still a
        // success. It does not say which ids were passed over.
        for (const Json &id : request.json().value("docIds", Json::array()))
            abortDocument(id);
        return Response::json(Json{{"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(upload, registerUploadRoutes)

} // namespace kestrum::standin

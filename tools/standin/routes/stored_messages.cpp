/*
 * Builds the JSON stored with chat messages out of chat requests and answer events. For an answer,
 * one pass over the events gathers state in local variables, then code runs are folded into the
 * tool calls, and what was gathered is written out under its metadata keys. For prompts, storage
 * keys become entries with signed download addresses. The helpers accept several spellings of a
 * field and treat an empty text as not set, which the fallbacks for names, types and formats
 * depend on. Nothing is kept between calls.
 */
#include "routes/stored_messages.h"

#include "standin/object_storage.h"
#include "standin/server.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include <algorithm>

namespace kestrum::standin::stored_messages {

namespace {

// Tries the keys in the order given and takes the first that holds a non-empty string, so the
// order is a preference. With {"name": "", "title": "a.pdf"} and the keys "name", "title" the
// answer is "a.pdf". An empty answer means that no key had a usable text, or that the value was
// not an object.
std::string textIn(const Json &object, std::initializer_list<const char *> keys)
{
    if (!object.is_object())
        return {};
    for (const char *key : keys) {
        const auto it = object.find(key);
        if (it != object.end() && it->is_string() && !it->get<std::string>().empty())
            return it->get<std::string>();
    }
    return {};
}

// The storage key of a download address on the stand-in ("/storage/<key>"),
// else the address itself.
std::string storageKeyOf(const std::string &address)
{
    // Only the path is compared, so the query of a signed address drops out of the key.
    // QUrl::path() also decodes percent escapes: "a%20b.txt" in the address gives "a b.txt" in the
    // key.
    const QUrl url(QString::fromStdString(address));
    const QString path = url.path();
    const QString prefix = QString::fromLatin1(ObjectStorage::kPrefix);
    return path.startsWith(prefix) ? path.mid(prefix.size()).toStdString() : address;
}

// Goes by the file name's extension alone, so the file need not exist on disk. Qt answers its
// default type, "application/octet-stream", for an extension it does not know.
std::string mimeTypeOf(const std::string &name)
{
    return QMimeDatabase().mimeTypeForFile(QString::fromStdString(name), QMimeDatabase::MatchExtension).name().toStdString();
}

// The address expires 3600 seconds after the storage's own clock reading, so each call made at a
// later time gives a later expiry.
std::string signedAddress(Server &server, const std::string &key)
{
    return server.url(ObjectStorage::signedPath(QString::fromStdString(key), server.storage().now() + 3600))
        .toString()
        .toStdString();
}

// An exported file as a stored message file.
Json storedExport(const Json &ready)
{
    // The key follows from the address, so an export without an address has an empty key and
    // storage path. The name prefers the file name fields and the title prefers "title"; each
    // falls back to the other. Without a "format", the last suffix of the name is used:
    // "report.final.pdf" gives "pdf".
    const std::string address = textIn(ready, {"download_url", "downloadUrl", "url"});
    const std::string name = textIn(ready, {"filename", "file_name", "name", "title"});
    const std::string key = address.empty() ? std::string() : storageKeyOf(address);
    return Json{{"key", key},
                {"name", name},
                {"mime_type", textIn(ready, {"mime_type", "mimeType"})},
                {"download_url", address},
                {"id", textIn(ready, {"id"})},
                {"title", textIn(ready, {"title", "filename", "file_name"})},
                {"document_id", textIn(ready, {"document_id", "documentId"})},
                {"format", textIn(ready, {"format"}).empty() ? QFileInfo(QString::fromStdString(name)).suffix().toStdString()
                                                             : textIn(ready, {"format"})},
                {"filename", name},
                {"type", "document"},
                {"storage_path", key}};
}

} // namespace

Json agentAnswerMetadata(const QList<Json> &events)
{
    // A default Json is null. The checks at the end use this to tell a value that never arrived
    // from one that did, while lists that are appended to start as arrays.
    Json citations;
    Json canvas;
    Json toolCalls = Json::array();
    std::string reasoning;
    Json followUps;
    Json resolution;
    Json exports = Json::array();
    Json exportDocument;
    // The code runs, by id in the order they began: code, language, how
    // they ended and what they printed.
    Json runs = Json::array();
    // Finds the run with this id or starts one with default values, so code and output events may
    // arrive in either order. The reference points into the array and may dangle once another run
    // is added, so use it before calling runOf again.
    const auto runOf = [&runs](const std::string &id) -> Json & {
        for (Json &run : runs) {
            if (run.value("id", "") == id)
                return run;
        }
        runs.push_back(Json{{"id", id}, {"code", ""}, {"language", "python"}, {"status", "completed"}});
        return runs.back();
    };
    for (const Json &event : events) {
        const std::string type = event.value("type", "");
        const Json content = event.value("content", Json());
        if (type == "citation_results" && content.is_object() && content.contains("sources")) {
            citations = content["sources"];
        } else if (type == "canvas_start" && content.is_object()) {
            canvas = Json{{"id", content.value("id", Json())},
                          {"title", content.value("title", Json())},
                          {"kind", content.value("kind", "text")}};
        } else if (type == "tool_calls" && content.is_object()) {
            const std::string id = content.value("id", "");
            // An event without an id matches no earlier call and gets an entry of its own;
            // otherwise two unrelated calls without ids would be merged.
            auto known = std::find_if(toolCalls.begin(), toolCalls.end(),
                                      [&id](const Json &call) { return !id.empty() && call.value("id", "") == id; });
            if (known == toolCalls.end()) {
                toolCalls.push_back(Json::object());
                known = toolCalls.end() - 1;
            }
            // The stored form of a tool call: its fields, each only when set.
            for (const char *key : {"id", "name", "status", "result", "output", "response", "code", "language", "function"}) {
                // Later events overwrite a field, but a null does not erase what an earlier event
                // set. A call sent first with "name" and then with "status" ends up with both.
                if (content.contains(key) && !content[key].is_null())
                    (*known)[key] = content[key];
            }
        } else if (type == "reasoning" && content.is_string()) {
            reasoning += (reasoning.empty() ? "" : "\n\n") + content.get<std::string>();
        } else if (type == "follow_up_questions") {
            // The questions may come wrapped in an object under "questions" or as the bare
            // content; whatever is not a non-empty array is dropped at the end.
            followUps = content.is_object() ? content.value("questions", Json()) : content;
        } else if (type == "filename_resolution" && content.is_object()) {
            resolution = content;
        } else if (type == "file_export_ready" && content.is_object()) {
            exports.push_back(content);
        } else if (type == "file_export_document" && content.is_object()) {
            exportDocument = content;
        } else if (type == "code_execution" && content.is_object() && !content.value("id", "").empty()) {
            Json &run = runOf(content.value("id", ""));
            // Pieces are appended until a pending one replaces the lot: "pri" and "nt(1)" make
            // "print(1)", and a pending "print(1)" then leaves that text as it is, not doubled. A
            // pending piece without code appends nothing.
            const std::string code = content.value("code", "");
            // A pending piece with code holds the whole code.
            if (content.value("status", "") == "pending" && !code.empty())
                run["code"] = code;
            else
                run["code"] = run.value("code", "") + code;
            if (content.contains("language") && content["language"].is_string())
                run["language"] = content["language"];
        } else if (type == "sandbox_execution" && content.is_object() && !content.value("id", "").empty()) {
            Json &run = runOf(content.value("id", ""));
            if (content.value("status", "") == "error")
                run["status"] = "error";
            // Standard output comes before error output in the joined text. A later event that
            // printed something replaces the earlier output, and one that printed nothing leaves
            // it in place.
            const std::string printed = content.value("stdout", "") + content.value("stderr", "");
            if (!printed.empty())
                run["output"] = printed;
        }
    }
    // The history keeps a code run as a tool call that carries its code: the
    // call the answer made for it, else one of its own.
    for (const Json &run : runs) {
        // This runs after the event loop because the tool call for a run may arrive later than the
        // run itself. Matching any earlier would add a second entry for it.
        auto call = std::find_if(toolCalls.begin(), toolCalls.end(),
                                 [&run](const Json &known) { return known.value("id", "") == run.value("id", ""); });
        // A run without a call is appended after the existing calls, with its language only when
        // it has code. A call that exists already gains just the output, and only if it has none
        // of its own.
        if (call == toolCalls.end()) {
            Json stored{{"id", run["id"]}, {"name", "code_execution"}, {"status", run["status"]}};
            if (!run.value("code", "").empty()) {
                stored["code"] = run["code"];
                stored["language"] = run["language"];
            }
            if (run.contains("output"))
                stored["output"] = run["output"];
            toolCalls.push_back(std::move(stored));
        } else if (run.contains("output") && !call->contains("output")) {
            (*call)["output"] = run["output"];
        }
    }
    Json metadata = Json::object();
    if (citations.is_array() && !citations.empty())
        metadata["citationSources"] = citations;
    if (canvas.is_object())
        metadata["canvas"] = canvas;
    if (!toolCalls.empty())
        metadata["toolCalls"] = toolCalls;
    if (!reasoning.empty())
        metadata["reasoning"] = reasoning;
    if (followUps.is_array() && !followUps.empty())
        metadata["followUpQuestions"] = followUps;
    if (resolution.is_object())
        metadata["filenameResolution"] = resolution;
    if (!exports.empty()) {
        // "fileExports" and "files" are filled from the same list in the same order, so entry i of
        // one describes the same export as entry i of the other.
        metadata["fileExports"] = exports;
        Json files = Json::array();
        for (const Json &ready : exports)
            files.push_back(storedExport(ready));
        metadata["files"] = files;
    }
    if (exportDocument.is_object())
        metadata["fileExportDocument"] = exportDocument;
    return metadata.empty() ? Json() : metadata;
}

Json agentPromptMetadata(Server &server, const Json &body)
{
    Json files = Json::array();
    for (const Json &file : body.value("files", Json::array())) {
        // A file without a key is left out, since there would be nothing to sign an address for. A
        // missing name comes from the last path segment of the key: "org/doc_3/a.txt" gives
        // "a.txt", and the MIME type is then worked out from that name.
        const std::string key = textIn(file, {"key", "path"});
        if (key.empty())
            continue;
        const std::string name = textIn(file, {"name", "file_name"}).empty()
            ? QFileInfo(QString::fromStdString(key)).fileName().toStdString()
            : textIn(file, {"name", "file_name"});
        const std::string mimeType = textIn(file, {"mime_type", "mimeType"});
        files.push_back(Json{{"key", key},
                             {"name", name},
                             {"mime_type", mimeType.empty() ? mimeTypeOf(name) : mimeType},
                             {"download_url", signedAddress(server, key)},
                             {"source_type", textIn(file, {"source_type", "sourceType"}).empty()
                                                 ? "local_file"
                                                 : textIn(file, {"source_type", "sourceType"})}});
    }
    Json documents = Json::array();
    for (const Json &id : body.value("document_ids", Json::array())) {
        if (id.is_string() && !id.get<std::string>().empty())
            documents.push_back(id);
    }
    Json metadata = Json::object();
    if (!files.empty())
        metadata["files"] = files;
    if (!documents.empty())
        metadata["documentIds"] = documents;
    return metadata.empty() ? Json() : metadata;
}

ClassicAttachments classicPromptAttachments(Server &server, const Json &body)
{
    // With no usable key the metadata stays an empty array and presignedUrls stays null. Otherwise
    // both lists grow together, so each key and its item share an index.
    ClassicAttachments out{Json::array(), nullptr};
    Json items = Json::array();
    for (const Json &key : body.value("keys_to_ask", Json::array())) {
        if (!key.is_string() || key.get<std::string>().empty())
            continue;
        const std::string name = QFileInfo(QString::fromStdString(key.get<std::string>())).fileName().toStdString();
        out.metadata.push_back(key);
        items.push_back(Json{{"key", key},
                             {"url", signedAddress(server, key.get<std::string>())},
                             {"mimeType", mimeTypeOf(name)},
                             {"sourceType", "local_file"},
                             {"documentId", nullptr},
                             {"title", name}});
    }
    if (!items.empty())
        out.presignedUrls = Json{{"keysToAsk", out.metadata}, {"presignedUrls", items}};
    return out;
}

Json asHistory(const Json &conversation)
{
    Json listed = Json::array();
    const Json messages = conversation.value("messages", Json::array());
    // Walks the stored messages backwards, so the last one stored is listed first. Each is copied
    // before it is changed, which leaves the conversation untouched. The timestamps all repeat
    // "createdAt", or are null without one, while "metadata" and "model" are set to null only when
    // absent.
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        if (!it->is_object())
            continue;
        Json message = *it;
        const Json at = message.value("createdAt", Json());
        message["conversationId"] = conversation.value("id", Json());
        message["timestamp"] = at;
        message["updatedAt"] = at;
        message["status"] = "completed";
        message["deletedAt"] = nullptr;
        if (!message.contains("metadata"))
            message["metadata"] = nullptr;
        if (!message.contains("model"))
            message["model"] = nullptr;
        listed.push_back(message);
    }
    return listed;
}

} // namespace kestrum::standin::stored_messages

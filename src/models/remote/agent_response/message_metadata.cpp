/*
 * Reads and writes the metadata stored with an agent message. Plain keys go through a field table,
 * while nested objects and lists kept as raw JSON are read by hand afterwards. Writing uses a
 * table of its own, so a new key has to be added on both sides to survive a round trip.
 */
#include "models/remote/agent_response/message_metadata.h"

#include "core/json_record.h"

#include "models/remote/agent_response/answer_json_reading.h"

namespace kestrum::models {

using namespace answer_json;

KESTRUM_JSON_FIELDS(MessageCanvas,
    field("id", &Self::id),
    field("title", &Self::title),
    field("kind", &Self::kind))

KESTRUM_JSON_FIELDS(MessageFile,
    field("key", &Self::key),
    field("name", &Self::name),
    field("document_id", &Self::documentId),
    field("mime_type", &Self::mimeType),
    field("download_url", &Self::downloadUrl),
    field("id", &Self::id),
    field("title", &Self::title),
    field("format", &Self::format),
    field("filename", &Self::filename),
    field("type", &Self::type),
    field("storage_path", &Self::storagePath))

namespace {

using Self = MessageMetadata;

// The keys the table reads and writes alike.
const auto &plainFields()
{
    using namespace json;
    // Used for reading only; the lenient marks let a list with odd elements through instead of
    // failing the message.
    static const auto table = std::tuple{
        field("toolCalls", &Self::toolCalls, lenient),
        field("reasoning", &Self::reasoning, omitUnset),
        field("files", &Self::files, lenient),
        field("followUpQuestions", &Self::followUpQuestions, lenient),
        field("documentIds", &Self::documentIds, lenient, omitEmpty),
    };
    return table;
}

} // namespace

MessageMetadata MessageMetadata::fromJson(const Value &object, const Path &at)
{
    MessageMetadata out = json::decodeFields<MessageMetadata>(object, at, plainFields());
    out.citationSources = lenientObjects(json::find(object, "citationSources"));
    // A canvas of another kind is ignored, but an object is read in full, with its path passed on
    // for errors.
    if (const std::optional<Value> canvas = objectOrAbsent(object, "canvas"))
        out.canvas = MessageCanvas::fromJson(*canvas, Path(at, "canvas"));
    out.fileExports = lenientObjects(json::find(object, "fileExports"));
    // Stricter than the canvas above: a present value that is no object fails the whole read.
    if (const std::optional<Value> document = present(object, "fileExportDocument")) {
        if (!document->is_object())
            json::failKind(Path(at, "fileExportDocument"), "object", *document);
        out.fileExportDocument = document->toJson();
    }
    // Kept as raw JSON and not read as a FilenameResolution, so its inner fields are not checked
    // here.
    if (const std::optional<Value> resolution = objectOrAbsent(object, "filenameResolution"))
        out.filenameResolution = resolution->toJson();
    return out;
}

Json MessageMetadata::toJson() const
{
    using namespace json;
    // "fileExports" has no entry, so metadata that holds exports does not compare equal to a copy
    // written and read again. "fileExportDocument" lacks omitUnset, which is why its null is
    // written.
    static const auto table = std::tuple{
        field("citationSources", &Self::citationSources),
        field("canvas", &Self::canvas, omitUnset),
        field("toolCalls", &Self::toolCalls),
        field("reasoning", &Self::reasoning, omitUnset),
        field("files", &Self::files),
        field("followUpQuestions", &Self::followUpQuestions),
        field("fileExportDocument", &Self::fileExportDocument),
        field("filenameResolution", &Self::filenameResolution, omitUnset),
        field("documentIds", &Self::documentIds, omitEmpty),
    };
    return encodeFields(*this, table);
}

} // namespace kestrum::models

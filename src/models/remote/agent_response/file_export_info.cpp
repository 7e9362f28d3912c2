/*
 * Builds file export records from a complete object, from a start payload, or by laying a ready
 * payload over an existing record, and writes them back under one camel case spelling. Lookups
 * take a list of spellings whose order decides which wins, and null counts as missing. No method
 * changes an existing record: withReadyData returns a new one.
 */
#include "models/remote/agent_response/file_export_info.h"

#include "core/json_record.h"

#include "models/remote/agent_response/answer_json_reading.h"

namespace kestrum::models {

using namespace answer_json;

KESTRUM_JSON_FIELDS(SlideFrame,
    field("index", &Self::index),
    field("url", &Self::url),
    field("title", &Self::title, omitUnset))

namespace {

// Missing or null slides give an empty list; any other value goes to the list reader and is not
// treated as absent.
QList<SlideFrame> readSlides(const Value &object, const Path &at)
{
    const Path here(at, "slides");
    return readOptional<QList<SlideFrame>>(present(object, "slides"), here).value_or(QList<SlideFrame>());
}

QString firstText(const Value &object, const Path &at, std::initializer_list<std::string_view> keys)
{
    return readFirst<QString>(object, at, keys).value_or(QString());
}

} // namespace

FileExportInfo FileExportInfo::fromJson(const Value &object, const Path &at)
{
    // An empty object is accepted and gives empty texts, no slides and `isReady` false; a value
    // that is no object is refused.
    if (!object.is_object())
        json::failKind(at, "object", object);
    FileExportInfo out;
    out.id = firstText(object, at, {"id"});
    out.fileName = firstText(object, at, {"fileName"});
    out.title = readFirst<QString>(object, at, {"title"});
    out.mimeType = readFirst<QString>(object, at, {"mimeType", "mime_type"});
    // Snake case wins here, while `mimeType` and `downloadUrl` prefer camel case.
    out.documentId = firstText(object, at, {"document_id", "documentId"});
    out.downloadUrl = readFirst<QString>(object, at, {"downloadUrl", "download_url"});
    out.slides = readSlides(object, at);
    out.isReady = readFirst<bool>(object, at, {"isReady"}).value_or(false);
    return out;
}

Json FileExportInfo::toJson() const
{
    using namespace json;
    using Self = FileExportInfo;
    static const auto table = std::tuple{
        field("id", &Self::id),
        field("fileName", &Self::fileName),
        field("title", &Self::title, omitUnset),
        field("mimeType", &Self::mimeType, omitUnset),
        field("documentId", &Self::documentId),
        field("downloadUrl", &Self::downloadUrl, omitUnset),
        field("slides", &Self::slides),
        field("isReady", &Self::isReady),
    };
    return encodeFields(*this, table);
}

FileExportInfo FileExportInfo::fromFileExportStart(const Json &payload)
{
    const Path at;
    if (!payload.is_object())
        json::failKind(at, "object", payload);
    FileExportInfo out;
    out.id = firstText(payload, at, {"id"});
    // A payload with only a "title" uses it as the file name; the `title` member itself stays
    // unset.
    out.fileName = firstText(payload, at, {"file_name", "fileName", "title"});
    out.documentId = firstText(payload, at, {"document_id", "documentId"});
    // Assigning a plain text sets the optional even when no key matches, so it then holds "" and
    // not nothing.
    out.mimeType = firstText(payload, at, {"mime_type", "mimeType", "format"});
    return out;
}

FileExportInfo FileExportInfo::withReadyData(const Json &payload) const
{
    const Path at;
    if (!payload.is_object())
        json::failKind(at, "object", payload);
    // Starts blank, so only members assigned below reach the result.
    FileExportInfo out;
    out.id = id;
    // The old name stays when "filename" is missing or null; an empty text replaces it.
    out.fileName = readFirst<QString>(payload, at, {"filename"}).value_or(fileName);
    out.mimeType = readFirst<QString>(payload, at, {"mime_type"});
    if (!out.mimeType)
        out.mimeType = mimeType;
    out.documentId = readFirst<QString>(payload, at, {"documentId"}).value_or(documentId);
    out.downloadUrl = readFirst<QString>(payload, at, {"download_url", "downloadUrl"});
    if (!out.downloadUrl)
        out.downloadUrl = downloadUrl;
    // Taken from the payload alone: without "slides" the result has none, whatever this record
    // held.
    out.slides = readSlides(payload, at);
    out.isReady = true;
    return out;
}

bool FileExportInfo::operator==(const FileExportInfo &other) const
{
    // Slides count by number only, and `title` and `documentId` are not compared: two records with
    // three different slides each can be equal.
    return id == other.id && fileName == other.fileName && mimeType == other.mimeType
        && downloadUrl == other.downloadUrl && isReady == other.isReady && slides.size() == other.slides.size();
}

size_t qHash(const FileExportInfo &info, size_t seed)
{
    // Must use no member that operator== ignores, since equal records need equal hashes; hence the
    // slide count and not the slides.
    return qHashMulti(seed, info.id, info.fileName, info.mimeType.value_or(QString()), info.mimeType.has_value(),
                      info.downloadUrl.value_or(QString()), info.downloadUrl.has_value(), info.isReady,
                      info.slides.size());
}

} // namespace kestrum::models

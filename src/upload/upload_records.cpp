/*
 * Converts upload records to JSON and reads the service's answers back into them. Most answers are
 * an object with the result under "data": dataOf fetches it, and the record's fromJson or a reader
 * written by hand takes it apart, carrying a json::Path so that an error can name the place. The
 * readers differ in strictness: init and refresh answers fail on missing required keys, batch
 * confirmation accepts several shapes, and the completion answer falls back to defaults.
 */
#include "upload/upload_records.h"

#include <cmath>
#include <limits>

namespace kestrum::upload {

json::Json UploadFileInfo::toJson() const
{
    json::Json out = json::Json::object();
    out["filename"] = json::toStd(filename);
    out["mimeType"] = json::toStd(mimeType);
    out["fileSize"] = fileSize;
    // A file for the root is sent without folderId, whether the folder is unset or named "root".
    if (folderId && *folderId != QLatin1String("root"))
        out["folderId"] = json::toStd(*folderId);
    return out;
}

// The quoted keys are the names in the JSON, so renaming a member must leave them as they are.
KESTRUM_JSON_FIELDS(V3Part,
    field("partNumber", &Self::partNumber, required),
    field("preSignedUrl", &Self::preSignedUrl, required))

KESTRUM_JSON_FIELDS(V3Rejected,
    field("filename", &Self::filename, required),
    field("reason", &Self::reason, required),
    field("status", &Self::status, required))

KESTRUM_JSON_FIELDS(V3Single,
    field("filename", &Self::filename, required),
    field("docId", &Self::docId, required),
    field("preSignedUrl", &Self::preSignedUrl, required),
    field("knowledgeId", &Self::knowledgeId),
    field("orgId", &Self::orgId, required),
    field("path", &Self::path, required),
    field("ragFlag", &Self::ragFlag),
    field("status", &Self::status, required),
    field("mode", &Self::mode, required))

KESTRUM_JSON_FIELDS(V3Multipart,
    field("filename", &Self::filename, required),
    field("docId", &Self::docId, required),
    field("knowledgeId", &Self::knowledgeId),
    field("ragFlag", &Self::ragFlag, orDefault(false)),
    field("partSize", &Self::partSize, required),
    field("partCount", &Self::partCount, required),
    field("expiresAt", &Self::expiresAt, required),
    field("parts", &Self::parts, required),
    field("orgId", &Self::orgId, required),
    field("key", &Self::key, required),
    field("uploadId", &Self::uploadId, required),
    field("status", &Self::status, required),
    field("mode", &Self::mode, required))

KESTRUM_JSON_FIELDS(PartETag,
    field("partNumber", &Self::partNumber),
    field("etag", &Self::etag))

KESTRUM_JSON_FIELDS(RefreshPartsResult,
    field("parts", &Self::parts, required),
    field("expiresAt", &Self::expiresAt, required))

namespace {

// Null counts as missing. json::fail must not return, since value is dereferenced right after it.
QString requiredText(const json::Json &object, std::string_view key, const json::Path &at)
{
    const json::Path here(at, key);
    const json::Json *value = json::find(object, key);
    if (!value || value->is_null())
        json::fail(here, "required key is missing or null");
    if (!value->is_string())
        json::failKind(here, "text", *value);
    return json::toQString(value->get_ref<const std::string &>());
}

// The value under "data" of an answer object; it must be present.
const json::Json &dataOf(const json::Json &answer)
{
    static const json::Path root;
    const json::Json *data = json::find(answer, "data");
    if (!data || data->is_null())
        json::fail(json::Path(root, "data"), "required key is missing or null");
    // The reference points into answer, so callers keep the parsed answer in a local for as long
    // as they use it.
    return *data;
}

// For answers whose data is a single record; the list answer of init has its own reader.
template <class R>
R decodeData(const json::BodyText &body)
{
    static const json::Path root;
    const json::Json answer = json::parseObject(body);
    return R::fromJson(dataOf(answer), json::Path(root, "data"));
}

} // namespace

V3InitItem v3InitItemFromJson(const json::Json &object, const json::Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
    // Status is tested before mode because a rejected item need not carry a mode, and requiredText
    // would fail on it.
    if (requiredText(object, "status", at) == QLatin1String("rejected"))
        return V3Rejected::fromJson(object, at);
    if (requiredText(object, "mode", at) == QLatin1String("single"))
        return V3Single::fromJson(object, at);
    // Any mode other than "single" lands here, so an unknown one is read as multipart and fails if
    // the multipart keys are missing.
    return V3Multipart::fromJson(object, at);
}

QString filenameOf(const V3InitItem &item)
{
    return std::visit([](const auto &kind) { return kind.filename; }, item);
}

QString docIdOf(const V3InitItem &item)
{
    if (const auto *single = std::get_if<V3Single>(&item))
        return single->docId;
    if (const auto *multipart = std::get_if<V3Multipart>(&item))
        return multipart->docId;
    // A rejected item has no document, so callers get an empty text.
    return {};
}

QList<V3InitItem> v3InitResponseFromJson(const json::BodyText &body)
{
    static const json::Path root;
    const json::Json answer = json::parseObject(body);
    const json::Json &data = dataOf(answer);
    const json::Path dataPath(root, "data");
    if (!data.is_array())
        json::failKind(dataPath, "array", data);
    QList<V3InitItem> items;
    items.reserve(qsizetype(data.size()));
    // Items keep the order of the answer. One bad entry fails the whole list, and the path carries
    // its index, 1 for the second entry.
    for (size_t i = 0; i < data.size(); ++i)
        items.append(v3InitItemFromJson(data[i], json::Path(dataPath, qsizetype(i))));
    return items;
}

BatchConfirmResult batchConfirmResultFromJson(const json::BodyText &body)
{
    static const json::Path root;
    const json::Json answer = json::parseObject(body);
    const json::Json *data = json::find(answer, "data");
    // The lists may stand under "data" or at the top: {"data":{"confirmed":[]}} and
    // {"confirmed":[]} give the same result. A null "data" counts as absent.
    const bool enveloped = data && !data->is_null();
    const json::Json &source = enveloped ? *data : answer;
    const json::Path sourcePath = enveloped ? json::Path(root, "data") : json::Path(root, "");
    if (!source.is_object())
        json::failKind(sourcePath, "object", source);

    const auto eachEntry = [&](std::string_view key, const auto &take) {
        const json::Json *list = json::find(source, key);
        // A missing or null list is taken as empty, while one of another type fails.
        if (!list || list->is_null())
            return;
        const json::Path listPath(sourcePath, key);
        if (!list->is_array())
            json::failKind(listPath, "array", *list);
        for (size_t i = 0; i < list->size(); ++i) {
            const json::Json &entry = (*list)[i];
            const json::Path entryPath(listPath, qsizetype(i));
            if (!entry.is_object())
                json::failKind(entryPath, "object", entry);
            const json::Json *docId = json::find(entry, "docId");
            // An entry without docId is still taken, under an empty key. textFormOf is given
            // whatever JSON value the docId has, with no test for text here.
            take(entry, docId ? json::textFormOf(*docId) : QString(), entryPath);
        }
    };

    BatchConfirmResult result;
    eachEntry("confirmed", [&](const json::Json &entry, const QString &docId, const json::Path &at) {
        UploadResult confirmed;
        if (const json::Json *size = json::find(entry, "fileSize"); size && !size->is_null()) {
            if (!size->is_number())
                json::failKind(json::Path(at, "fileSize"), "number", *size);
            // A size written as a float is cut to whole bytes, 12.9 to 12. The bound of 9.0e18
            // lies below the largest qint64, about 9.22e18, so the cast cannot overflow; larger or
            // non-finite values become 0.
            if (size->is_number_float()) {
                const double value = std::trunc(size->get<double>());
                confirmed.fileSize = std::isfinite(value) && std::abs(value) < 9.0e18 ? qint64(value) : 0;
            } else {
                confirmed.fileSize = json::Kind<qint64>::read(*size, json::Path(at, "fileSize"));
            }
        }
        const json::Json *rag = json::find(entry, "ragFlag");
        // Only a JSON true sets the flag; a missing value or the text "true" leaves it false.
        confirmed.ragFlag = rag && rag->is_boolean() && rag->get<bool>();
        result.confirmed.insert(docId, confirmed);
    });
    eachEntry("skipped", [&](const json::Json &entry, const QString &docId, const json::Path &) {
        const json::Json *reason = json::find(entry, "reason");
        // A missing or null reason becomes the word "skipped", so the entry still has a text to
        // show.
        result.skipped.insert(docId, reason && !reason->is_null() ? json::textFormOf(*reason)
                                                                  : QStringLiteral("skipped"));
    });
    return result;
}

RefreshPartsResult refreshPartsResultFromJson(const json::BodyText &body)
{
    return decodeData<RefreshPartsResult>(body);
}

UploadResult completeResultFromJson(const QByteArray &body)
{
    UploadResult result;
    // A DecodeError ends in the defaults of UploadResult, as does an answer without a "data"
    // object. Single values are held to their type as well: a fileSize of 2048 is taken, while
    // 2048.0 is a float and is passed over, unlike in the batch answer.
    try {
        const json::Json answer = json::parse(body);
        const json::Json *data = json::find(answer, "data");
        if (!data || !data->is_object())
            return result;
        if (const json::Json *size = json::find(*data, "fileSize"); size && size->is_number_integer())
            result.fileSize = size->get<qint64>();
        if (const json::Json *rag = json::find(*data, "ragFlag"); rag && rag->is_boolean())
            result.ragFlag = rag->get<bool>();
    } catch (const json::DecodeError &) {
    }
    return result;
}

} // namespace kestrum::upload

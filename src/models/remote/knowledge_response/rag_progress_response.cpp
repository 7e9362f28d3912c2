/*
 * Reads the AI processing state from a response body, level by level: answer, status group, file.
 * Tolerance differs by level: a group of the wrong kind counts as absent and a list element that
 * is no object is skipped, but a wrong kind in a typed key inside them fails the whole read.
 * Errors leave through the body function as one exception type. Nothing here writes JSON.
 */
#include "models/remote/knowledge_response/rag_progress_response.h"

#include "core/json_record.h"

#include <cmath>
#include <limits>

namespace kestrum::models {

namespace {

// Takes no path because it reports no wrong kind itself: a number goes through textFormOf instead
// of failing.
QString ragText(const json::Value &object, std::string_view key)
{
    const std::optional<json::Value> value = json::find(object, key);
    return value && !value->is_null() ? json::textFormOf(*value) : QString();
}

// Null counts as absent, while "" stays a set, empty text. A number or boolean fails.
std::optional<QString> ragOptionalText(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        json::failKind(json::Path(at, key), "text", *value);
    return value->toQString();
}

// Any JSON number, truncated towards zero.
std::optional<qint64> ragWhole(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_number())
        json::failKind(json::Path(at, key), "number", *value);
    if (value->is_number_integer())
        return value->integer();
    // A value above the signed maximum becomes that maximum; a plain cast would turn 2^63
    // negative.
    if (value->is_number_unsigned())
        return qint64(std::min<quint64>(value->unsignedInteger(), quint64(std::numeric_limits<qint64>::max())));
    // 3.9 gives 3 and -3.9 gives -3. The range test must come before the cast, since casting a
    // double that does not fit is undefined; 9.2e18 lies just below the qint64 limit of about
    // 9.22e18.
    const double number = std::trunc(value->number());
    if (!std::isfinite(number) || std::abs(number) >= 9.2e18)
        json::fail(json::Path(at, key), "number out of range");
    return qint64(number);
}

std::optional<QDateTime> ragTime(const json::Value &object, std::string_view key, const json::Path &at)
{
    // A wrong kind and unreadable text differ: the number 17 fails in ragOptionalText, while the
    // text "soon" only gives none.
    const std::optional<QString> text = ragOptionalText(object, key, at);
    if (!text || text->isEmpty())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<RagProgressSection> ragSection(const json::Value &data, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(data, key);
    // "failed": 5 gives none, but "failed": {"count": "5"} fails, because the object's own keys
    // are checked strictly.
    if (!value || !value->is_object())
        return std::nullopt;
    return RagProgressSection::fromJson(*value, json::Path(at, key));
}

} // namespace

RagProgressItem RagProgressItem::fromJson(const json::Value &object, const json::Path &at)
{
    RagProgressItem out;
    out.id = ragText(object, "id");
    out.documentId = ragText(object, "documentId");
    out.filename = ragText(object, "filename");
    out.mimeType = ragOptionalText(object, "mimeType", at);
    out.sourceType = ragOptionalText(object, "sourceType", at);
    out.fileSize = ragWhole(object, "fileSize", at);
    out.status = ragText(object, "status");
    out.memo = ragOptionalText(object, "memo", at);
    out.updatedAt = ragTime(object, "updatedAt", at);
    return out;
}

RagProgressSection RagProgressSection::fromJson(const json::Value &object, const json::Path &at)
{
    RagProgressSection out;
    // The total is taken as sent and not derived from the items: a count of 40 with 2 items stays
    // 40. It is read first so that a group without items keeps it.
    out.count = ragWhole(object, "count", at).value_or(0);
    const std::optional<json::Value> items = json::find(object, "items");
    if (!items || items->is_null())
        return out;
    const json::Path itemsAt(at, "items");
    if (!items->is_array())
        json::failKind(itemsAt, "array", *items);
    // Skipped elements still count, so error paths match the positions in the sent array.
    qsizetype index = 0;
    for (const json::Value item : *items) {
        const json::Path itemAt(itemsAt, index++);
        if (item.is_object())
            out.items.append(RagProgressItem::fromJson(item, itemAt));
    }
    return out;
}

RagProgressResponse RagProgressResponse::fromJson(const json::Value &object, const json::Path &at)
{
    RagProgressResponse out;
    const std::optional<json::Value> data = json::find(object, "data");
    if (!data || !data->is_object())
        return out;
    const json::Path dataAt(at, "data");
    out.inQueue = ragSection(*data, "in_queue", dataAt);
    out.processing = ragSection(*data, "processing", dataAt);
    out.failed = ragSection(*data, "failed", dataAt);
    return out;
}

RagProgressResponse ragProgressResponseFromJson(const json::BodyText &body)
{
    // Held in a local so that the document stays alive until the whole result is built.
    const json::Document document = json::parseObjectDocument(body);
    try {
        return RagProgressResponse::fromJson(document.root());
    } catch (const json::DecodeError &) {
        // Decode errors pass unchanged, with their path; anything else is turned into one below,
        // so callers need to catch only that type.
        throw;
    } catch (...) {
        json::rethrowAsDecodeError();
    }
}

} // namespace kestrum::models

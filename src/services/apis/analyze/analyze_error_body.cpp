/*
 * Finds a readable message in an error body, trying the known JSON fields first and the plain text
 * of the body last. A body that is no JSON object is no failure here; it just skips the field
 * search. So does an object without a usable message, whose raw JSON text then becomes the
 * message.
 */
#include "services/apis/analyze/analyze_error_body.h"

#include "core/json_record.h"

namespace kestrum::api {

std::optional<QString> analyzeErrorMessage(const QByteArray &body)
{
    std::optional<json::Document> document;
    try {
        document = json::parseObjectDocument(json::BodyText(body));
    } catch (const json::DecodeError &) {
    }
    if (document) {
        const json::Value root = document->root();
        // The order decides which field wins, and an empty text or an object without a message
        // moves on to the next key. {"message": "", "error": {"message": "Busy"}} therefore gives
        // "Busy".
        for (const std::string_view key : {std::string_view("message"), std::string_view("error"),
                                           std::string_view("detail")}) {
            const std::optional<json::Value> value = json::find(root, key);
            if (!value)
                continue;
            if (value->is_string() && !value->text().empty())
                return QString::fromUtf8(value->text().data(), qsizetype(value->text().size()));
            if (value->is_object()) {
                const std::optional<json::Value> inner = json::find(*value, "message");
                if (inner && inner->is_string() && !inner->text().empty())
                    return QString::fromUtf8(inner->text().data(), qsizetype(inner->text().size()));
            }
        }
    }
    const QString trimmed = QString::fromUtf8(body).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.size() > kAnalyzeMessageLimit) {
        // A character of two code units that the limit would halve goes whole.
        const qsizetype cut = trimmed[kAnalyzeMessageLimit - 1].isHighSurrogate() ? kAnalyzeMessageLimit - 1
                                                                                  : kAnalyzeMessageLimit;
        return trimmed.left(cut) + QStringLiteral("…");
    }
    return trimmed;
}

} // namespace kestrum::api

/*
 * Decodes and encodes stored messages and decodes pages of them. Most keys go through two field
 * tables, split at the place where "metadata" belongs. Reading handles that key separately because
 * it has two stored forms, while writing puts it back between the tables as an ordinary field.
 */
#include "models/remote/chat_response/message_data_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

namespace {

using namespace json;
using Self = MessageDataResponse;

// The keys before and after "metadata", which is read by its own rule.
const auto &leadingFields()
{
    // Built once, on the first call, and shared afterwards. "role" is the one entry marked
    // required here.
    static const auto table = std::tuple{
        field("id", &Self::id),
        field("conversationId", &Self::conversationId),
        field("role", &Self::role, required),
        field("content", &Self::content),
    };
    return table;
}

const auto &trailingFields()
{
    static const auto table = std::tuple{
        field("timestamp", &Self::timestamp),
        field("model", &Self::model),
        field("status", &Self::status),
        field("tokensUsed", &Self::tokensUsed),
        field("responseTime", &Self::responseTime),
        field("errorMessage", &Self::errorMessage),
        field("createdAt", &Self::createdAt),
        field("updatedAt", &Self::updatedAt),
        field("deletedAt", &Self::deletedAt),
        field("presignedUrls", &Self::presignedUrls),
        field("canvasConversationId", &Self::canvasConversationId),
    };
    return table;
}

// Turns either stored form into one metadata record. Null, numbers and texts are neither object
// nor array, so they end at the array test and give no metadata instead of an error.
std::optional<MessageMetadataResponse> parseMetadata(const std::optional<Value> &value, const Path &at)
{
    if (!value)
        return std::nullopt;
    if (value->is_object()) {
        // An empty object gives no value, so callers do not see a metadata record with nothing in
        // it.
        if (value->size() == 0)
            return std::nullopt;
        return MessageMetadataResponse::fromJson(*value, at);
    }
    if (!value->is_array() || value->size() == 0)
        return std::nullopt;

    // The older form: a bare list of web sources.
    MessageMetadataResponse metadata;
    qsizetype index = 0;
    for (const Value element : *value) {
        // The index advances for dropped elements too, so an error points at the position in the
        // input: in ["", 5] the empty address is skipped and the failure for 5 is reported at
        // index 1.
        const Path here(at, index++);
        WebSearchSourceResponse source;
        if (element.is_object())
            source = WebSearchSourceResponse::fromJson(element, here);
        else if (element.is_string())
            source = WebSearchSourceResponse::fromString(element.toQString());
        else
            failKind(here, "object or text", element);
        // A source without an address is dropped quietly, unlike an element of the wrong kind,
        // which stops the decode.
        if (source.url && !source.url->isEmpty())
            metadata.webSearchSources.append(std::move(source));
    }
    // Can hold an empty source list: [""] gives a metadata record without sources, whereas []
    // gives no metadata.
    return metadata;
}

} // namespace

MessageDataResponse MessageDataResponse::fromJson(const json::Value &viewed, const Path &at)
{
    const json::Value &object = viewed;
    // Neither table contains "metadata", so this step does not apply the ordinary field rule to
    // it. That rule would meet the older list form, which needs parseMetadata().
    MessageDataResponse out = decodeFields<Self>(object, at, std::tuple_cat(leadingFields(), trailingFields()));
    // Has to follow decodeFields(), which creates the record that this member is set on.
    out.metadata = parseMetadata(find(object, "metadata"), Path(at, "metadata"));
    return out;
}

Json MessageDataResponse::toJson() const
{
    // The metadata entry is inserted between the tables to keep its place after "content" and
    // before "timestamp". A message read from the older list is written from the metadata record,
    // not as the list it came from.
    return encodeFields(*this,
                        std::tuple_cat(leadingFields(), std::tuple{field("metadata", &Self::metadata)},
                                       trailingFields()));
}

template struct PagedResponse<MessageDataResponse>;

ListMessageResponse listMessageResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListMessageResponse>(body);
}

} // namespace kestrum::models

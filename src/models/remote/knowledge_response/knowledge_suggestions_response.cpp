/*
 * Reads and writes knowledge suggestions, whose two lists sit one level down under "data". One
 * field table serves both directions, and fromJson and toJson handle the wrapping object by hand.
 */
#include "models/remote/knowledge_response/knowledge_suggestions_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

const auto &suggestionFields()
{
    static const auto table = std::tuple{json::field("documents", &KnowledgeSuggestionsResponse::documents),
                                         json::field("folders", &KnowledgeSuggestionsResponse::folders)};
    return table;
}

} // namespace

KnowledgeSuggestionsResponse KnowledgeSuggestionsResponse::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    // Checked first, since the key lookup below needs an object.
    if (!object.is_object())
        json::failKind(at, "object", object);
    const std::optional<json::Value> data = json::find(object, "data");
    if (!data || data->is_null())
        return {};
    // Extends the path so that a failure inside is reported under "data", not at the top.
    const json::Path here(at, "data");
    return json::decodeFields<KnowledgeSuggestionsResponse>(*data, here, suggestionFields());
}

json::Json KnowledgeSuggestionsResponse::toJson() const
{
    json::Json out = json::Json::object();
    // Written even when both lists are empty, so the output keeps the nesting that fromJson
    // expects.
    out["data"] = json::encodeFields(*this, suggestionFields());
    return out;
}

KnowledgeSuggestionsResponse knowledgeSuggestionsResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<KnowledgeSuggestionsResponse>(body);
}

} // namespace kestrum::models

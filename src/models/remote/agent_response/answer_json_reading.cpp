/*
 * Looks up values in agent answers and turns those that count as absent into an empty optional or
 * list.
 */
#include "models/remote/agent_response/answer_json_reading.h"

#include "core/json_record.h"

namespace kestrum::models::answer_json {

std::optional<Value> present(const Value &object, std::string_view key)
{
    std::optional<Value> value = json::find(object, key);
    if (value && value->is_null())
        value.reset();
    return value;
}

Found firstPresent(const Value &object, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        // A null does not end the search: with a null "agentId" and a filled "agent_id", the
        // second is returned. The key goes along for error paths and still points at the caller's
        // text.
        if (std::optional<Value> value = present(object, key))
            return {value, key};
    }
    return {};
}

std::optional<Value> objectOrAbsent(const Value &object, std::string_view key)
{
    std::optional<Value> value = json::find(object, key);
    if (value && !value->is_object())
        value.reset();
    return value;
}

QList<Json> lenientObjects(const std::optional<Value> &value)
{
    QList<Json> out;
    if (!value || !value->is_array())
        return out;
    // A list holding an object, 3, null and an object gives two entries.
    for (const Value element : *value) {
        if (element.is_object())
            out.append(element.toJson());
    }
    return out;
}

} // namespace kestrum::models::answer_json

#include "models/remote/agent_response/answer_json_reading.h"

namespace kestrum::models::answer_json {

const Json *present(const Json &object, std::string_view key)
{
    const Json *value = json::find(object, key);
    return value == nullptr || value->is_null() ? nullptr : value;
}

Found firstPresent(const Json &object, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        if (const Json *value = present(object, key))
            return {value, key};
    }
    return {};
}

const Json *objectOrAbsent(const Json &object, std::string_view key)
{
    const Json *value = json::find(object, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

QList<Json> lenientObjects(const Json *value)
{
    QList<Json> out;
    if (value == nullptr || !value->is_array())
        return out;
    for (const Json &element : *value) {
        if (element.is_object())
            out.append(element);
    }
    return out;
}

} // namespace kestrum::models::answer_json

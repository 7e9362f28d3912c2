#pragma once

// Reading helpers of the agent answer records, whose keys often have a
// second spelling and whose nested values are often "treated as absent"
// when they have the wrong kind. Type checks are those of the record kinds:
// a value of the wrong JSON type fails with a DecodeError naming its path.

#include "core/json_kinds.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace kestrum::models::answer_json {

using json::Json;
using json::Path;

// The value under `key`, or nullptr when it is missing or null.
const Json *present(const Json &object, std::string_view key);

// The first of `keys` present with a value that is not null.
struct Found {
    const Json *value = nullptr;
    std::string_view key;
};
Found firstPresent(const Json &object, std::initializer_list<std::string_view> keys);

// The value under `key` when it is an object; nullptr for anything else.
const Json *objectOrAbsent(const Json &object, std::string_view key);

// A value of kind T, or none for nullptr.
template <class T>
std::optional<T> readOptional(const Json *value, const Path &at)
{
    if (value == nullptr)
        return std::nullopt;
    return json::Kind<T>::read(*value, at);
}

// The first of `keys` read as kind T, or none.
template <class T>
std::optional<T> readFirst(const Json &object, const Path &at, std::initializer_list<std::string_view> keys)
{
    const Found found = firstPresent(object, keys);
    if (found.value == nullptr)
        return std::nullopt;
    return json::Kind<T>::read(*found.value, Path(at, found.key));
}

// The objects of a list, in order; other elements are skipped, and a value
// that is no list gives an empty list.
QList<Json> lenientObjects(const Json *value);

} // namespace kestrum::models::answer_json

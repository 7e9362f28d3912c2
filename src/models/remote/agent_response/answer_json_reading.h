#pragma once

// Reading helpers of the agent answer records, whose keys often have a
// second spelling and whose nested values are often "treated as absent"
// when they have the wrong kind. Type checks are those of the record kinds:
// a value of the wrong JSON type fails with a DecodeError naming its path.
// They read a value in place, whether a parsed answer or nlohmann holds it.

#include "core/json_kinds.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace kestrum::models::answer_json {

using json::Json;
using json::Path;
using json::Value;

// The value under `key`, or none when it is missing or null.
std::optional<Value> present(const Value &object, std::string_view key);

// The first of `keys` present with a value that is not null.
struct Found {
    std::optional<Value> value;
    std::string_view key;
};
Found firstPresent(const Value &object, std::initializer_list<std::string_view> keys);

// The value under `key` when it is an object; none for anything else.
std::optional<Value> objectOrAbsent(const Value &object, std::string_view key);

// A value of kind T, or none for none.
template <class T>
std::optional<T> readOptional(const std::optional<Value> &value, const Path &at)
{
    if (!value)
        return std::nullopt;
    return json::Kind<T>::read(*value, at);
}

// The first of `keys` read as kind T, or none.
template <class T>
std::optional<T> readFirst(const Value &object, const Path &at, std::initializer_list<std::string_view> keys)
{
    const Found found = firstPresent(object, keys);
    if (!found.value)
        return std::nullopt;
    return json::Kind<T>::read(*found.value, Path(at, found.key));
}

// The objects of a list, in order, as nlohmann values; other elements are
// skipped, and a value that is no list gives an empty list.
QList<Json> lenientObjects(const std::optional<Value> &value);

} // namespace kestrum::models::answer_json

/*
 * Looks up one key of a JSON object at a time and turns its value into a Qt or standard type.
 * Readers given both a key and a path can fail, and they extend the path by the key so the error
 * names the member. In the optional readers absent and JSON null both come out as none; count and
 * identifierText build on them by substituting 0 or the empty text. The record decoders call
 * requireObject first, then these.
 */
#include "models/remote/analyze/analyze_json.h"

#include "core/json_record.h"

#include <cmath>
#include <limits>

namespace kestrum::models {

std::optional<json::Value> analyzeEnvelopePayload(const json::Value &object)
{
    // The status has to be a JSON boolean: an answer whose own "status" is a text must not be
    // taken for an envelope, even if it also has an object under "data".
    const std::optional<json::Value> status = json::find(object, "status");
    if (!status || !status->is_boolean() || !status->boolean())
        return std::nullopt;
    std::optional<json::Value> data = json::find(object, "data");
    if (!data || !data->is_object())
        return std::nullopt;
    return data;
}

namespace analyze {

void requireObject(const json::Value &object, const json::Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
}

QString identifierText(const json::Value &object, std::string_view key)
{
    return textForm(object, key).value_or(QString());
}

std::optional<QString> textForm(const json::Value &object, std::string_view key)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    return json::textFormOf(*value);
}

std::optional<qint64> optionalCount(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    // Integers skip the double below, which is exact only up to 2^53: 9007199254740993 would come
    // back as 9007199254740992.
    if (value->is_number_integer())
        return json::Kind<qint64>::read(*value, json::Path(at, key));
    if (!value->is_number())
        json::failKind(json::Path(at, key), "number", *value);
    const double whole = std::trunc(value->number());
    // The largest double below 2^63 still converts; 2^63 itself does not.
    constexpr double limit = 9223372036854775808.0;
    // Casting a double outside the range of qint64 is undefined, so this comes before the cast.
    // The bounds are uneven because -2^63 fits and 2^63 does not. NaN needs isfinite, since both
    // comparisons are false for it.
    if (!std::isfinite(whole) || whole >= limit || whole < -limit)
        json::fail(json::Path(at, key), "number out of range");
    return qint64(whole);
}

qint64 count(const json::Value &object, std::string_view key, const json::Path &at)
{
    return optionalCount(object, key, at).value_or(0);
}

std::optional<QString> optionalText(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    return json::Kind<QString>::read(*value, json::Path(at, key));
}

std::optional<bool> optionalFlag(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    return json::Kind<bool>::read(*value, json::Path(at, key));
}

bool trueOnly(const json::Value &object, std::string_view key)
{
    const std::optional<json::Value> value = json::find(object, key);
    return value && value->is_boolean() && value->boolean();
}

QStringList textFormList(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return {};
    if (!value->is_array())
        json::failKind(json::Path(at, key), "array", *value);
    QStringList out;
    out.reserve(qsizetype(value->size()));
    // No element is skipped, unlike in skippingList, so the list keeps the array's length and
    // order.
    for (const json::Value element : *value)
        out.append(json::textFormOf(element));
    return out;
}

} // namespace analyze

} // namespace kestrum::models

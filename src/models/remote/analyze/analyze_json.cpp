#include "models/remote/analyze/analyze_json.h"

#include <cmath>
#include <limits>

namespace kestrum::models {

const json::Json &unwrapAnalyzeEnvelope(const json::Json &object)
{
    const json::Json *status = json::find(object, "status");
    if (status == nullptr || !status->is_boolean() || !status->get<bool>())
        return object;
    const json::Json *data = json::find(object, "data");
    if (data == nullptr || !data->is_object())
        return object;
    return *data;
}

namespace analyze {

void requireObject(const json::Json &object, const json::Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
}

QString identifierText(const json::Json &object, std::string_view key)
{
    return textForm(object, key).value_or(QString());
}

std::optional<QString> textForm(const json::Json &object, std::string_view key)
{
    const json::Json *value = json::find(object, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return json::textFormOf(*value);
}

std::optional<qint64> optionalCount(const json::Json &object, std::string_view key, const json::Path &at)
{
    const json::Json *value = json::find(object, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_number_integer())
        return json::Kind<qint64>::read(*value, json::Path(at, key));
    if (!value->is_number())
        json::failKind(json::Path(at, key), "number", *value);
    const double whole = std::trunc(value->get<double>());
    // The largest double below 2^63 still converts; 2^63 itself does not.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(whole) || whole >= limit || whole < -limit)
        json::fail(json::Path(at, key), "number out of range");
    return qint64(whole);
}

qint64 count(const json::Json &object, std::string_view key, const json::Path &at)
{
    return optionalCount(object, key, at).value_or(0);
}

std::optional<QString> optionalText(const json::Json &object, std::string_view key, const json::Path &at)
{
    const json::Json *value = json::find(object, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return json::Kind<QString>::read(*value, json::Path(at, key));
}

std::optional<bool> optionalFlag(const json::Json &object, std::string_view key, const json::Path &at)
{
    const json::Json *value = json::find(object, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return json::Kind<bool>::read(*value, json::Path(at, key));
}

bool trueOnly(const json::Json &object, std::string_view key)
{
    const json::Json *value = json::find(object, key);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

QStringList textFormList(const json::Json &object, std::string_view key, const json::Path &at)
{
    const json::Json *value = json::find(object, key);
    if (value == nullptr || value->is_null())
        return {};
    if (!value->is_array())
        json::failKind(json::Path(at, key), "array", *value);
    QStringList out;
    out.reserve(qsizetype(value->size()));
    for (const json::Json &element : *value)
        out.append(json::textFormOf(element));
    return out;
}

} // namespace analyze

} // namespace kestrum::models

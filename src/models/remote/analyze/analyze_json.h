#pragma once

// The tolerant readers of the duplicate-analysis answers, and the unwrapping
// of their reply envelope. Each reader takes the object and the key and
// fails with DecodeError naming the path where a value cannot be read.

#include "core/json_kinds.h"
#include "models/remote/analyze/analyze_enums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::models {

// The object an analysis answer is decoded from: the payload under "data"
// when the answer is {"status": true, "data": {payload}}, otherwise the
// answer itself (a status that is not JSON true, or a "data" that is absent,
// null or no object, leaves the answer as it is). Never fails.
const json::Json &unwrapAnalyzeEnvelope(const json::Json &object);

namespace analyze {

// Fails unless the value is a JSON object.
void requireObject(const json::Json &object, const json::Path &at);

// Any value as its text; absent or null gives the empty text.
QString identifierText(const json::Json &object, std::string_view key);
// Any value as its text; absent or null gives none.
std::optional<QString> textForm(const json::Json &object, std::string_view key);
// A JSON number (integer or real, cut toward zero to its whole part); absent
// or null gives none; another kind, or a number out of range, fails.
std::optional<qint64> optionalCount(const json::Json &object, std::string_view key, const json::Path &at);
// As optionalCount, absent or null giving 0.
qint64 count(const json::Json &object, std::string_view key, const json::Path &at);
// A text, or none when absent or null; another kind fails.
std::optional<QString> optionalText(const json::Json &object, std::string_view key, const json::Path &at);
// A boolean, or none when absent or null; another kind fails.
std::optional<bool> optionalFlag(const json::Json &object, std::string_view key, const json::Path &at);
// True only for JSON true; never fails.
bool trueOnly(const json::Json &object, std::string_view key);

// A text mapped by fromWire: none when absent, null or unknown; a value that
// is no text fails.
template <json::WireEnum E>
std::optional<E> optionalEnum(const json::Json &object, std::string_view key, const json::Path &at)
{
    const std::optional<QString> text = optionalText(object, key, at);
    return text ? fromWire<E>(*text) : std::nullopt;
}

// The record decoded from the value when it is an object; none otherwise
// (absent, null, an array, a text ...), never failing on the value itself.
template <class R>
std::optional<R> objectOrNone(const json::Json &object, std::string_view key, const json::Path &at)
{
    const json::Json *value = json::find(object, key);
    if (value == nullptr || !value->is_object())
        return std::nullopt;
    return R::fromJson(*value, json::Path(at, key));
}

// Absent or null gives an empty list, a value that is no array fails; the
// elements that are not objects are left out, the others decoded in order.
template <class R>
QList<R> skippingList(const json::Json &object, std::string_view key, const json::Path &at)
{
    const json::Json *value = json::find(object, key);
    if (value == nullptr || value->is_null())
        return {};
    const json::Path here(at, key);
    if (!value->is_array())
        json::failKind(here, "array", *value);
    QList<R> out;
    qsizetype index = 0;
    for (const json::Json &element : *value) {
        const json::Path elementAt(here, index++);
        if (element.is_object())
            out.append(R::fromJson(element, elementAt));
    }
    return out;
}

// Absent or null gives an empty list, a value that is no array fails; each
// element becomes its text.
QStringList textFormList(const json::Json &object, std::string_view key, const json::Path &at);

} // namespace analyze

} // namespace kestrum::models

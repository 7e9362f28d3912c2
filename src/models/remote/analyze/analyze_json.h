#pragma once

// The tolerant readers of the duplicate-analysis answers, and the unwrapping
// of their reply envelope. Each reader takes the object and the key and
// fails with DecodeError naming the path where a value cannot be read. They
// read a value in place, whether a parsed answer or nlohmann holds it.

#include "core/json_kinds.h"
#include "models/remote/analyze/analyze_enums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::models {

// The payload under "data" when the answer is {"status": true, "data":
// {payload}}; none otherwise (a status that is not JSON true, or a "data"
// that is absent, null or no object, leaves the answer as it is). Never fails.
std::optional<json::Value> analyzeEnvelopePayload(const json::Value &object);

// The object an analysis answer is decoded from: the envelope's payload, or
// the answer itself.
inline json::Value unwrapAnalyzeEnvelope(const json::Value &object)
{
    return analyzeEnvelopePayload(object).value_or(object);
}

namespace analyze {

// Fails unless the value is a JSON object.
void requireObject(const json::Value &object, const json::Path &at);

// Any value as its text; absent or null gives the empty text.
QString identifierText(const json::Value &object, std::string_view key);
// Any value as its text; absent or null gives none.
std::optional<QString> textForm(const json::Value &object, std::string_view key);
// A JSON number (integer or real, cut toward zero to its whole part); absent
// or null gives none; another kind, or a number out of range, fails.
std::optional<qint64> optionalCount(const json::Value &object, std::string_view key, const json::Path &at);
// As optionalCount, absent or null giving 0.
qint64 count(const json::Value &object, std::string_view key, const json::Path &at);
// A text, or none when absent or null; another kind fails.
std::optional<QString> optionalText(const json::Value &object, std::string_view key, const json::Path &at);
// A boolean, or none when absent or null; another kind fails.
std::optional<bool> optionalFlag(const json::Value &object, std::string_view key, const json::Path &at);
// True only for JSON true; never fails.
bool trueOnly(const json::Value &object, std::string_view key);

// A text mapped by fromWire: none when absent, null or unknown; a value that
// is no text fails.
template <json::WireEnum E>
std::optional<E> optionalEnum(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        json::failKind(json::Path(at, key), "text", *value);
    return json::matchWireText<E>(value->text());
}

// The record decoded from the value when it is an object; none otherwise
// (absent, null, an array, a text ...), never failing on the value itself.
template <class R>
std::optional<R> objectOrNone(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || !value->is_object())
        return std::nullopt;
    return R::fromJson(*value, json::Path(at, key));
}

// Absent or null gives an empty list, a value that is no array fails; the
// elements that are not objects are left out, the others decoded in order.
template <class R>
QList<R> skippingList(const json::Value &object, std::string_view key, const json::Path &at)
{
    const std::optional<json::Value> value = json::find(object, key);
    if (!value || value->is_null())
        return {};
    const json::Path here(at, key);
    if (!value->is_array())
        json::failKind(here, "array", *value);
    QList<R> out;
    out.reserve(qsizetype(value->size()));
    qsizetype index = 0;
    for (const json::Value element : *value) {
        const json::Path elementAt(here, index++);
        if (element.is_object())
            out.append(R::fromJson(element, elementAt));
    }
    return out;
}

// Absent or null gives an empty list, a value that is no array fails; each
// element becomes its text.
QStringList textFormList(const json::Value &object, std::string_view key, const json::Path &at);

} // namespace analyze

} // namespace kestrum::models

#pragma once

// The kinds of value a record field can hold and how each is read from and
// written to JSON. Reading is strict: a value of another JSON type fails the
// decode of the whole answer with a DecodeError naming the path of the key.
//
//   field type            accepts                          writes
//   QString               a JSON string                    string
//   qint64 / int          a number without fraction or     number
//                         exponent that fits (12, -3;
//                         not 12.0, not 1e3)
//   double                any JSON number                  number
//   bool                  true / false                     boolean
//   Json                  anything, kept as it came        the same value
//   DateTime              an ISO 8601 string               ISO 8601 string (null when null)
//   a wire enumeration    a JSON string; unknown texts     its wire text
//                         give the enumeration's fallback
//   a record              a JSON object (Record::fromJson) Record::toJson()
//   QList<T>              a JSON array of T (see lists)    array
//
// Absent keys and JSON null are handled by the field rules (json_record.h),
// never by the kinds.

#include "core/json.h"
#include "core/held_json.h"
#include "core/json_date_time.h"
#include "core/json_list.h"
#include "core/optional_json.h"
#include "core/json_value.h"
#include "core/wire_enum.h"

#include <QList>

#include <array>
#include <concepts>
#include <optional>
#include <string_view>
#include <utility>

namespace kestrum::json {

// Throws DecodeError("<path>: <what>").
[[noreturn]] void fail(const Path &at, std::string_view what);
// Throws DecodeError("<path>: expected <expected>, found <kind of value>").
[[noreturn]] void failKind(const Path &at, std::string_view expected, const Value &found);
// "text", "integer", "real number", "boolean", "object", "array" or "null".
const char *kindName(const Value &value);

// The value under `key` of an object, or nullptr (also when `object` is no object).
const Json *find(const Json &object, std::string_view key);
// The same for a value of a parsed answer: none when absent.
std::optional<Value> find(const Value &object, std::string_view key);

// --- Readers that never fail -------------------------------------------------

// Any JSON value as text: a string as it is, a number as its decimal text
// (12, 12.5, 12.0), a boolean as "true" or "false", an array or object as
// compact JSON. Null gives a null QString.
QString textFormOf(const Value &value);

// A tolerant number: a JSON number of any kind gives its value; a string is
// read as a decimal number (optional sign, digits, optional fraction and
// exponent, surrounding white space ignored; a number below the smallest
// double reads as 0); anything else, or a string that is not such a number
// (or one beyond the largest double), gives 0.
double parseFlexibleDouble(const Value &value);
// As parseFlexibleDouble, but every case that gives 0 for lack of a number
// gives no value.
std::optional<double> parseFlexibleDoubleOrNull(const Value &value);

// --- Kinds ---------------------------------------------------------------------

// A record is a type with `static R fromJson(const Value &, const Path &)` and
// `Json toJson() const` (see KESTRUM_JSON_RECORD). A record whose decoder
// still takes `const Json &` is read from a nlohmann copy of its value.
template <class R>
concept JsonRecord = requires(const Json &json, const Path &path, const R &record) {
    { R::fromJson(json, path) } -> std::same_as<R>;
    { record.toJson() } -> std::same_as<Json>;
};

// Decodes a record from any value, whichever form its decoder takes.
template <class R>
R decodeRecord(const Value &value, const Path &at)
{
    if constexpr (requires { R::fromJson(value, at); }) {
        return R::fromJson(value, at);
    } else {
        const JsonTree tree(value);
        return R::fromJson(tree.get(), at);
    }
}

// Kind<T>: `accepts` (is the value of this kind?), `read` (fails on another
// kind), `write`, and `empty` (the value of an absent defaulted key).
template <class T>
struct Kind;

template <>
struct Kind<QString> {
    static bool accepts(const Value &value) { return value.is_string(); }
    static QString read(const Value &value, const Path &at);
    static Json write(const QString &value) { return value.toStdString(); }
    static QString empty(const Path &) { return QString(); }
};

template <>
struct Kind<qint64> {
    static bool accepts(const Value &value) { return value.is_number_integer(); }
    static qint64 read(const Value &value, const Path &at);
    static Json write(qint64 value) { return value; }
    static qint64 empty(const Path &) { return 0; }
};

template <>
struct Kind<int> {
    static bool accepts(const Value &value) { return value.is_number_integer(); }
    static int read(const Value &value, const Path &at);
    static Json write(int value) { return value; }
    static int empty(const Path &) { return 0; }
};

template <>
struct Kind<double> {
    static bool accepts(const Value &value) { return value.is_number(); }
    static double read(const Value &value, const Path &at);
    static Json write(double value) { return value; }
    static double empty(const Path &) { return 0.0; }
};

template <>
struct Kind<bool> {
    static bool accepts(const Value &value) { return value.is_boolean(); }
    static bool read(const Value &value, const Path &at);
    static Json write(bool value) { return value; }
    static bool empty(const Path &) { return false; }
};

template <>
struct Kind<Json> {
    static bool accepts(const Value &) { return true; }
    static Json read(const Value &value, const Path &) { return value.toJson(); }
    static Json write(const Json &value) { return value; }
    static Json empty(const Path &) { return nullptr; }
};

// A value kept as it came, as Json is.
template <>
struct Kind<HeldJson> {
    static bool accepts(const Value &) { return true; }
    static HeldJson read(const Value &value, const Path &) { return value.toJson(); }
    static Json write(const HeldJson &value) { return value.get(); }
    static HeldJson empty(const Path &) { return {}; }
};

template <>
struct Kind<JsonList> {
    static bool accepts(const Value &value) { return value.is_array(); }
    static JsonList read(const Value &value, const Path &at);
    static Json write(const JsonList &values);
    static JsonList empty(const Path &) { return {}; }
};

// A date the service did not send stays null: it is never replaced by the
// time of decoding.
template <>
struct Kind<DateTime> {
    static bool accepts(const Value &value) { return value.is_string(); }
    static DateTime read(const Value &value, const Path &at);
    // The same, written where the date is kept.
    static void readInto(const Value &value, const Path &at, DateTime &out);
    static Json write(const DateTime &value);
    static DateTime empty(const Path &) { return {}; }

private:
    [[gnu::noinline]] static void readUncommon(std::string_view text, const Path &at, DateTime &out);
};

template <WireEnum E>
struct Kind<E> {
    static bool accepts(const Value &value) { return value.is_string(); }
    static E read(const Value &value, const Path &at)
    {
        if (!value.is_string())
            failKind(at, "text", value);
        return fromWireText<E>(value.text());
    }
    static Json write(E value) { return std::string(wireText(value)); }
    static E empty(const Path &) { return WireTexts<E>::fallback; }
};

// The empty object, for records decoded from nothing.
const Json &emptyObject();

// A nested record: must be an object. An absent defaulted nested record is
// decoded from an empty object, so its own rules apply to its missing keys.
template <JsonRecord R>
struct Kind<R> {
    static bool accepts(const Value &value) { return value.is_object(); }
    static R read(const Value &value, const Path &at)
    {
        if (!value.is_object())
            failKind(at, "object", value);
        return decodeRecord<R>(value, at);
    }
    static Json write(const R &value) { return value.toJson(); }
    static R empty(const Path &at) { return R::fromJson(emptyObject(), at); }
};

// How a list treats what is not a proper element.
enum class ListRule {
    Strict, // one element of another kind, or one that fails to decode, fails the whole answer
    SkipOtherKinds, // elements of another kind are left out; the others must decode
    SkipBadElements, // elements of another kind and elements that fail to decode are left out
};

// An element read where the list keeps it: the list makes it from this, and
// the value read is made in its place, not moved there.
template <class T>
struct ReadInPlace {
    const Value &value;
    const Path &at;
    operator T() const;
};

template <class T>
struct Kind<QList<T>> {
    static bool accepts(const Value &value) { return value.is_array(); }
    static QList<T> read(const Value &value, const Path &at, ListRule rule = ListRule::Strict)
    {
        if (!value.is_array())
            failKind(at, "array", value);
        QList<T> out;
        out.reserve(qsizetype(value.size()));
        qsizetype index = 0;
        for (const Value element : value) {
            const Path here(at, index++);
            if (rule != ListRule::Strict && !Kind<T>::accepts(element))
                continue;
            if (rule == ListRule::SkipBadElements) {
                try {
                    out.emplaceBack(ReadInPlace<T>{element, here});
                } catch (const DecodeError &) {
                }
            } else {
                out.emplaceBack(ReadInPlace<T>{element, here});
            }
        }
        return out;
    }
    static Json write(const QList<T> &values)
    {
        Json out = Json::array();
        out.get_ref<Json::array_t &>().reserve(size_t(values.size()));
        for (const T &value : values)
            out.push_back(Kind<T>::write(value));
        return out;
    }
    static QList<T> empty(const Path &) { return {}; }
};

template <class T>
ReadInPlace<T>::operator T() const
{
    return Kind<T>::read(value, at);
}

} // namespace kestrum::json

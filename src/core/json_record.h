#pragma once

// Declaring a service record. A record is a plain struct; its JSON form is a
// table of fields written once in the record's .cpp, from which its decoder
// and its writer are both made:
//
//   // group_data.h
//   struct UserInfo {
//       QString id;
//       QString name;
//       std::optional<QString> avatar;
//       KESTRUM_JSON_RECORD(UserInfo)
//   };
//
//   // group_data.cpp
//   KESTRUM_JSON_FIELDS(UserInfo,
//       field("id", &Self::id),
//       field("name", &Self::name),
//       field("avatar", &Self::avatar))
//
// Fields are read and written in table order. What an absent key or a JSON
// null gives follows from the member's type, unless a rule says otherwise:
//
//   member type          absent or null gives          another JSON type
//   std::optional<T>     no value (written as null)    fails the decode
//   T                    T's empty value: "", 0,       fails the decode
//                        false, an empty list, a null
//                        DateTime, a record decoded
//                        from {}
//
// Rules (extra arguments of field()):
//   required             absent or null fails the decode
//   orDefault(v)         absent or null gives v
//   textForm             any JSON value is kept as its text (QString members)
//   flexible             a tolerant number (double members; see parseFlexibleDouble)
//   skipping             list: elements of another kind are left out
//   lenient              list: also a value that is no array gives an empty list
//   lenientSkipFailures  list: like lenient, and elements that fail to decode are left out
//   omitUnset            writer: leave the key out while the optional holds no value
//   omitEmpty            writer: leave the key out while it holds no value or empty text
//
// Lists without a rule are strict: absent or null gives an empty list; a value
// that is no array, or one element of another kind, fails the whole decode.
// Unknown keys are ignored. Every failure throws DecodeError naming the path.
//
// Copies: record.copyWith(&Record::name, value, &Record::other, value2, ...)
// returns a copy with those members replaced. A change given as std::nullopt
// (or an empty std::optional) keeps the current value, so a copy never clears
// a field; assign the member of a copy directly to clear it.

#include "core/json.h"
#include "core/json_kinds.h"

#include <tuple>
#include <type_traits>

namespace kestrum::json {

namespace rule {
struct Required {};
struct TextForm {};
struct Flexible {};
struct Skipping {};
struct Lenient {};
struct LenientSkipFailures {};
struct OmitUnset {};
struct OmitEmpty {};
template <class V>
struct Default {
    V value;
};
} // namespace rule

inline constexpr rule::Required required{};
inline constexpr rule::TextForm textForm{};
inline constexpr rule::Flexible flexible{};
inline constexpr rule::Skipping skipping{};
inline constexpr rule::Lenient lenient{};
inline constexpr rule::LenientSkipFailures lenientSkipFailures{};
inline constexpr rule::OmitUnset omitUnset{};
inline constexpr rule::OmitEmpty omitEmpty{};

template <class V>
rule::Default<V> orDefault(V value)
{
    return {std::move(value)};
}

namespace detail {

template <class T>
struct IsOptional : std::false_type {
    using Value = T;
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<QList<T>> : std::true_type {};

template <class T>
struct IsDefault : std::false_type {};
template <class V>
struct IsDefault<rule::Default<V>> : std::true_type {};

template <class Rule, class... Rules>
inline constexpr bool has = (std::is_same_v<Rule, Rules> || ...);

template <class... Rules>
inline constexpr bool hasDefault = (IsDefault<Rules>::value || ...);

// The value of the orDefault() rule among a field's rules.
template <size_t I = 0, class... Rules>
const auto &defaultValue(const std::tuple<Rules...> &rules)
{
    if constexpr (IsDefault<std::tuple_element_t<I, std::tuple<Rules...>>>::value)
        return std::get<I>(rules).value;
    else
        return defaultValue<I + 1>(rules);
}

// Looks keys up in table order: answers usually list their keys in the order
// the record reads them, so each lookup starts where the last one matched.
class ObjectCursor {
public:
    explicit ObjectCursor(const Json::object_t &object)
        : m_object(object)
    {
    }
    const Json *find(std::string_view key)
    {
        const size_t count = m_object.size();
        for (size_t step = 0; step < count; ++step) {
            const size_t index = (m_next + step) % count;
            const auto &entry = *(m_object.begin() + std::ptrdiff_t(index));
            if (entry.first == key) {
                m_next = index + 1;
                return &entry.second;
            }
        }
        return nullptr;
    }

private:
    const Json::object_t &m_object;
    size_t m_next = 0;
};

} // namespace detail

template <class R, class M, class... Rules>
struct Field {
    std::string_view key;
    M R::*member;
    std::tuple<Rules...> rules;
};

template <class R, class M, class... Rules>
Field<R, M, Rules...> field(std::string_view key, M R::*member, Rules... rules)
{
    using Value = typename detail::IsOptional<M>::Value;
    constexpr bool optional = detail::IsOptional<M>::value;
    constexpr bool defaulted = detail::hasDefault<Rules...>;
    static_assert(!(optional && (detail::has<rule::Required, Rules...> || defaulted)),
                  "an optional member has no value when absent: drop required/orDefault or the optional");
    static_assert(!detail::has<rule::TextForm, Rules...> || std::is_same_v<Value, QString>,
                  "textForm keeps values as text: use a QString member");
    static_assert(!detail::has<rule::Flexible, Rules...> || std::is_same_v<Value, double>,
                  "flexible reads numbers: use a double member");
    static_assert(!(detail::has<rule::Skipping, Rules...> || detail::has<rule::Lenient, Rules...>
                    || detail::has<rule::LenientSkipFailures, Rules...>)
                      || detail::IsList<Value>::value,
                  "skipping and lenient apply to lists");
    return {key, member, std::tuple<Rules...>(std::move(rules)...)};
}

namespace detail {

template <class V, class... Rules>
V readPresent(const Json &value, const Path &at)
{
    if constexpr (IsList<V>::value) {
        constexpr ListRule listRule = has<rule::LenientSkipFailures, Rules...> ? ListRule::SkipBadElements
            : (has<rule::Skipping, Rules...> || has<rule::Lenient, Rules...>) ? ListRule::SkipOtherKinds
                                                                               : ListRule::Strict;
        return Kind<V>::read(value, at, listRule);
    } else {
        return Kind<V>::read(value, at);
    }
}

template <class Record, class R, class M, class... Rules>
void readField(const Field<R, M, Rules...> &field, ObjectCursor &cursor, Record &out, const Path &at)
{
    const Json *value = cursor.find(field.key);
    const bool missing = value == nullptr || value->is_null();
    const Path here(at, field.key);
    M &target = out.*(field.member);
    constexpr bool optional = IsOptional<M>::value;
    constexpr bool lenientList = has<rule::Lenient, Rules...> || has<rule::LenientSkipFailures, Rules...>;

    if constexpr (has<rule::TextForm, Rules...>) {
        if (!missing)
            target = textFormOf(*value);
        else if constexpr (optional)
            target.reset();
        else if constexpr (hasDefault<Rules...>)
            target = defaultValue(field.rules);
        else
            target = QString();
    } else if constexpr (has<rule::Flexible, Rules...>) {
        static const Json null;
        const Json &given = missing ? null : *value;
        if constexpr (optional)
            target = parseFlexibleDoubleOrNull(given);
        else
            target = parseFlexibleDouble(given);
    } else if constexpr (optional) {
        using Value = typename IsOptional<M>::Value;
        if (missing || (lenientList && !value->is_array()))
            target.reset();
        else
            target = readPresent<Value, Rules...>(*value, here);
    } else {
        if (missing) {
            if constexpr (has<rule::Required, Rules...>)
                fail(here, "required key is missing or null");
            else if constexpr (hasDefault<Rules...>)
                target = defaultValue(field.rules);
            else
                target = Kind<M>::empty(here);
        } else if (lenientList && !value->is_array()) {
            target = M();
        } else {
            target = readPresent<M, Rules...>(*value, here);
        }
    }
}

template <class M>
Json writeValue(const M &value)
{
    if constexpr (IsOptional<M>::value) {
        if (!value)
            return nullptr;
        return Kind<typename IsOptional<M>::Value>::write(*value);
    } else {
        return Kind<M>::write(value);
    }
}

template <class Record, class R, class M, class... Rules>
void writeField(const Field<R, M, Rules...> &field, const Record &in, Json::object_t &out)
{
    const M &value = in.*(field.member);
    if constexpr (has<rule::OmitUnset, Rules...> && IsOptional<M>::value) {
        if (!value)
            return;
    }
    if constexpr (has<rule::OmitEmpty, Rules...>) {
        if constexpr (IsOptional<M>::value) {
            if (!value || value->isEmpty())
                return;
        } else {
            if (value.isEmpty())
                return;
        }
    }
    out.emplace_back(std::string(field.key), writeValue(value));
}

} // namespace detail

// Decodes a record from a JSON object by its field table.
template <class R, class... Fields>
R decodeFields(const Json &object, const Path &at, const std::tuple<Fields...> &fields)
{
    if (!object.is_object())
        failKind(at, "object", object);
    R out{};
    detail::ObjectCursor cursor(object.get_ref<const Json::object_t &>());
    std::apply([&](const auto &...field) { (detail::readField(field, cursor, out, at), ...); }, fields);
    return out;
}

// Writes a record as a JSON object by its field table, keys in table order.
template <class R, class... Fields>
Json encodeFields(const R &record, const std::tuple<Fields...> &fields)
{
    Json out = Json::object();
    auto &object = out.get_ref<Json::object_t &>();
    object.reserve(sizeof...(Fields));
    std::apply([&](const auto &...field) { (detail::writeField(field, record, object), ...); }, fields);
    return out;
}

// --- copies ------------------------------------------------------------------

namespace detail {

template <class M, class V>
void assignIfGiven(M &target, V &&value)
{
    using Given = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<Given, std::nullopt_t>) {
        return;
    } else if constexpr (IsOptional<Given>::value && !std::is_same_v<Given, M>) {
        if (value)
            target = *std::forward<V>(value);
    } else if constexpr (IsOptional<Given>::value) {
        // The member itself is optional: an empty change keeps the current value.
        if (value)
            target = std::forward<V>(value);
    } else {
        target = std::forward<V>(value);
    }
}

template <class R>
void applyChanges(R &)
{
}

template <class R, class Owner, class M, class V, class... Rest>
void applyChanges(R &copy, M Owner::*member, V &&value, Rest &&...rest)
{
    static_assert(std::is_base_of_v<Owner, R>, "copyWith: the member belongs to another record");
    assignIfGiven(copy.*member, std::forward<V>(value));
    applyChanges(copy, std::forward<Rest>(rest)...);
}

} // namespace detail

template <class R, class... Changes>
R copyWith(const R &source, Changes &&...changes)
{
    static_assert(sizeof...(Changes) % 2 == 0, "copyWith takes pairs of member and value");
    R copy = source;
    detail::applyChanges(copy, std::forward<Changes>(changes)...);
    return copy;
}

// --- answer bodies -----------------------------------------------------------

// The text of an answer or of a stored record, as bytes or as text.
class BodyText {
public:
    BodyText(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    BodyText(const QString &text)
        : m_bytes(text.toUtf8())
    {
    }
    BodyText(const char *text)
        : m_bytes(text)
    {
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Parses an answer body whose top level must be a JSON object.
Json parseObject(const BodyText &body);

// The top-level decode of an answer: parse, require an object, decode.
template <JsonRecord R>
R decodeBody(const BodyText &body)
{
    const Json object = parseObject(body);
    try {
        return R::fromJson(object, Path());
    } catch (const nlohmann::json::exception &error) {
        // The kinds check every value before reading it; should the library
        // still object, the caller sees the same kind of failure.
        throw DecodeError(error.what());
    }
}

// The compact JSON text of a record.
template <JsonRecord R>
QString encodeText(const R &record)
{
    return QString::fromUtf8(dump(record.toJson()));
}

} // namespace kestrum::json

// Inside a record's struct: declares fromJson, toJson, copyWith and ==.
#define KESTRUM_JSON_RECORD(Type)                                                                          \
public:                                                                                                    \
    static Type fromJson(const ::kestrum::json::Json &object,                                              \
                         const ::kestrum::json::Path &at = ::kestrum::json::Path());                       \
    ::kestrum::json::Json toJson() const;                                                                  \
    template <class... Changes>                                                                            \
    Type copyWith(Changes &&...changes) const                                                              \
    {                                                                                                      \
        return ::kestrum::json::copyWith(*this, std::forward<Changes>(changes)...);                        \
    }                                                                                                      \
    bool operator==(const Type &) const = default;

// In the record's .cpp, inside the record's namespace: the field table.
// `Self` names the record inside the table.
#define KESTRUM_JSON_FIELDS(Type, ...)                                                                     \
    static const auto &kestrumJsonFieldsOf##Type()                                                         \
    {                                                                                                      \
        using Self = Type;                                                                                 \
        using namespace ::kestrum::json;                                                                   \
        static const auto table = std::tuple{__VA_ARGS__};                                                 \
        return table;                                                                                      \
    }                                                                                                      \
    Type Type::fromJson(const ::kestrum::json::Json &object, const ::kestrum::json::Path &at)              \
    {                                                                                                      \
        return ::kestrum::json::decodeFields<Type>(object, at, kestrumJsonFieldsOf##Type());               \
    }                                                                                                      \
    ::kestrum::json::Json Type::toJson() const                                                             \
    {                                                                                                      \
        return ::kestrum::json::encodeFields(*this, kestrumJsonFieldsOf##Type());                          \
    }

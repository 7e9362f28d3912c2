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
#include "core/json_record_fwd.h"
#include "core/json_value.h"

#include <array>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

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

// A field's rules as bits, read by the one decoder and writer of all tables.
enum RuleBits : unsigned {
    Required = 1u << 0,
    TextForm = 1u << 1,
    Flexible = 1u << 2,
    Skipping = 1u << 3,
    Lenient = 1u << 4,
    LenientSkipFailures = 1u << 5,
    OmitUnset = 1u << 6,
    OmitEmpty = 1u << 7,
    HasDefault = 1u << 8,
    Optional = 1u << 9,
};

template <class Rule>
constexpr unsigned ruleBit()
{
    if constexpr (std::is_same_v<Rule, rule::Required>)
        return Required;
    else if constexpr (std::is_same_v<Rule, rule::TextForm>)
        return TextForm;
    else if constexpr (std::is_same_v<Rule, rule::Flexible>)
        return Flexible;
    else if constexpr (std::is_same_v<Rule, rule::Skipping>)
        return Skipping;
    else if constexpr (std::is_same_v<Rule, rule::Lenient>)
        return Lenient;
    else if constexpr (std::is_same_v<Rule, rule::LenientSkipFailures>)
        return LenientSkipFailures;
    else if constexpr (std::is_same_v<Rule, rule::OmitUnset>)
        return OmitUnset;
    else if constexpr (std::is_same_v<Rule, rule::OmitEmpty>)
        return OmitEmpty;
    else
        return HasDefault;
}

// What the decoder and writer need of one member type. One table per member
// type (not per field): the fields of every record share them.
struct FieldOps {
    // A present, non-null value.
    void (*read)(void *member, const Value &value, const Path &at, ListRule rule);
    // Absent or null, without a rule: no value, or the kind's empty value.
    void (*absent)(void *member, const Path &at);
    // The value M() (a lenient list given something else).
    void (*clear)(void *member);
    // Copies the orDefault() value.
    void (*assign)(void *member, const void *value);
    Json (*write)(const void *member);
    // An optional without a value.
    bool (*unset)(const void *member);
    // No value or empty text (omitEmpty).
    bool (*emptyText)(const void *member);
    // A record or a list (optional or not), which a record may hold just as
    // the one read before it did: see readField in json_record.cpp. A kept
    // copy of such a member is made by make(source) and ended by end(kept).
    bool whole = false;
    void *(*make)(const void *member) = nullptr;
    void (*end)(void *kept) = nullptr;
};

template <class M>
struct OpsFor {
    using V = typename IsOptional<M>::Value;
    static constexpr bool optional = IsOptional<M>::value;

    static void read(void *member, const Value &value, const Path &at, ListRule rule)
    {
        M &kept = *static_cast<M *>(member);
        if constexpr (IsList<V>::value) {
            kept = Kind<V>::read(value, at, rule);
        } else if constexpr (JsonRecord<V> && optional) {
            // A nested record is made where the record keeps it.
            kept.reset();
            kept.emplace(ReadInPlace<V>{value, at});
        } else if constexpr (JsonRecord<V>) {
            std::destroy_at(&kept);
            try {
                std::construct_at(&kept, ReadInPlace<V>{value, at});
            } catch (...) {
                std::construct_at(&kept);
                throw;
            }
        } else {
            kept = Kind<V>::read(value, at);
        }
    }
    static void absent(void *member, const Path &at)
    {
        if constexpr (optional)
            static_cast<M *>(member)->reset();
        else
            *static_cast<M *>(member) = Kind<M>::empty(at);
    }
    static void clear(void *member) { *static_cast<M *>(member) = M(); }
    static void assign(void *member, const void *value) { *static_cast<M *>(member) = *static_cast<const M *>(value); }
    static Json write(const void *member)
    {
        const M &value = *static_cast<const M *>(member);
        if constexpr (optional) {
            if (!value)
                return nullptr;
            return Kind<V>::write(*value);
        } else {
            return Kind<M>::write(value);
        }
    }
    static bool unset(const void *member)
    {
        if constexpr (optional)
            return !*static_cast<const M *>(member);
        else
            return false;
    }
    static bool emptyText(const void *member)
    {
        const M &value = *static_cast<const M *>(member);
        if constexpr (optional) {
            if constexpr (requires { value->isEmpty(); })
                return !value || value->isEmpty();
            else
                return !value;
        } else if constexpr (requires { value.isEmpty(); }) {
            return value.isEmpty();
        } else {
            return false;
        }
    }
    static constexpr bool whole = JsonRecord<V> || IsList<V>::value;
    static void *make(const void *member) { return new M(*static_cast<const M *>(member)); }
    static void end(void *kept) { delete static_cast<M *>(kept); }
    static constexpr FieldOps ops{&read,  &absent, &clear, &assign, &write, &unset, &emptyText,
                                  whole,  whole ? &make : nullptr, whole ? &end : nullptr};
};

template <class M>
const FieldOps &opsOf()
{
    return OpsFor<M>::ops;
}
// The common member types have theirs made once, in json_record.cpp.
template <>
const FieldOps &opsOf<QString>();
template <>
const FieldOps &opsOf<std::optional<QString>>();
template <>
const FieldOps &opsOf<qint64>();
template <>
const FieldOps &opsOf<std::optional<qint64>>();
template <>
const FieldOps &opsOf<int>();
template <>
const FieldOps &opsOf<std::optional<int>>();
template <>
const FieldOps &opsOf<double>();
template <>
const FieldOps &opsOf<std::optional<double>>();
template <>
const FieldOps &opsOf<bool>();
template <>
const FieldOps &opsOf<std::optional<bool>>();
template <>
const FieldOps &opsOf<Json>();
template <>
const FieldOps &opsOf<std::optional<Json>>();
template <>
const FieldOps &opsOf<DateTime>();
template <>
const FieldOps &opsOf<std::optional<DateTime>>();
template <>
const FieldOps &opsOf<QList<QString>>();
template <>
const FieldOps &opsOf<std::optional<QList<QString>>>();

// textForm and flexible members (QString and double, optional or not).
const FieldOps &textFormOps(bool optional);
const FieldOps &flexibleOps(bool optional);

// A number of its own for each field made.
std::uint32_t nextFieldNumber();

} // namespace detail

// One entry of a field table: the key, where the member sits in the record,
// how its type is read and written, and its rules.
struct FieldEntry {
    std::string_view key;
    std::size_t offset = 0;
    const detail::FieldOps *ops = nullptr;
    unsigned rules = 0;
    std::shared_ptr<const void> fallback; // the orDefault() value, a member type
    std::uint32_t number = detail::nextFieldNumber(); // tells the fields apart (Value::toQString)
};

template <class R, class M, class... Rules>
FieldEntry field(std::string_view key, M R::*member, Rules... rules)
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
    // A data member pointer holds the member's offset in its class (the
    // Itanium C++ ABI of GCC and Clang). A member of a base record counts from
    // the base, which sits at the start of a record with one base.
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t));
    FieldEntry entry;
    entry.key = key;
    entry.offset = std::size_t(std::bit_cast<std::ptrdiff_t>(member));
    entry.rules = (detail::ruleBit<Rules>() | ... | 0u) | (optional ? detail::Optional : 0u);
    if constexpr (detail::has<rule::TextForm, Rules...>)
        entry.ops = &detail::textFormOps(optional);
    else if constexpr (detail::has<rule::Flexible, Rules...>)
        entry.ops = &detail::flexibleOps(optional);
    else
        entry.ops = &detail::opsOf<M>();
    if constexpr (defaulted) {
        (
            [&](const auto &given) {
                if constexpr (detail::IsDefault<std::remove_cvref_t<decltype(given)>>::value)
                    entry.fallback = std::make_shared<const M>(given.value);
            }(rules),
            ...);
    }
    return entry;
}

// The fields of a record, in the order they are read and written.
class FieldTable {
public:
    FieldTable(std::initializer_list<FieldEntry> fields);
    const FieldEntry *data() const { return m_fields.data(); }
    std::size_t size() const { return m_fields.size(); }
    // The fields' keys, to find an object's members in one pass.
    const KeySet &keys() const { return m_keys; }

private:
    std::vector<FieldEntry> m_fields;
    KeySet m_keys;
};

namespace detail {

// The one decoder and writer of every table.
void decodeInto(void *record, const Value &object, const Path &at, const FieldEntry *const *fields,
                std::size_t count);
void decodeInto(void *record, const Value &object, const Path &at, const FieldTable &table);
Json encodeFrom(const void *record, const FieldEntry *const *fields, std::size_t count);
Json encodeFrom(const void *record, const FieldTable &table);

template <class... Fields>
std::array<const FieldEntry *, sizeof...(Fields)> pointersTo(const std::tuple<Fields...> &fields)
{
    static_assert((std::is_same_v<Fields, FieldEntry> && ...), "a field table holds field() entries");
    return std::apply([](const auto &...field) { return std::array<const FieldEntry *, sizeof...(Fields)>{&field...}; },
                      fields);
}

} // namespace detail

// Decodes a record from a JSON object by its field table.
template <class R>
R decodeFields(const Value &object, const Path &at, const FieldTable &fields)
{
    if (!object.is_object())
        failKind(at, "object", object);
    R out{};
    detail::decodeInto(&out, object, at, fields);
    return out;
}

template <class R, class... Fields>
R decodeFields(const Value &object, const Path &at, const std::tuple<Fields...> &fields)
{
    if (!object.is_object())
        failKind(at, "object", object);
    R out{};
    const auto pointers = detail::pointersTo(fields);
    detail::decodeInto(&out, object, at, pointers.data(), pointers.size());
    return out;
}

// Writes a record as a JSON object by its field table, keys in table order.
template <class R>
Json encodeFields(const R &record, const FieldTable &fields)
{
    return detail::encodeFrom(&record, fields);
}

template <class R, class... Fields>
Json encodeFields(const R &record, const std::tuple<Fields...> &fields)
{
    const auto pointers = detail::pointersTo(fields);
    return detail::encodeFrom(&record, pointers.data(), pointers.size());
}

// --- answer bodies -----------------------------------------------------------

// Parses an answer body whose top level must be a JSON object.
Json parseObject(const BodyText &body);
// The same, parsed for reading in place (see Document).
Document parseObjectDocument(const BodyText &body);

// Rethrows the exception being handled; one of the JSON library (the kinds
// check every value before reading it, so none is expected) reaches the
// caller as a DecodeError.
[[noreturn]] void rethrowAsDecodeError();

namespace detail {
// Parses `body` (its top level an object) and runs `read` on its root, into
// `out`: first from a Document of parseForRecord and, when a read meets a
// repeated key there, again from one of parse().
void decodeBodyInto(const BodyText &body, void *out, void (*read)(void *out, const Value &root));
} // namespace detail

// The top-level decode of an answer: parse, require an object, decode.
template <JsonRecord R>
R decodeBody(const BodyText &body)
{
    std::optional<R> out;
    detail::decodeBodyInto(body, &out, [](void *into, const Value &root) {
        static_cast<std::optional<R> *>(into)->emplace(decodeRecord<R>(root, Path()));
    });
    return std::move(*out);
}

// The compact JSON text of a record.
template <JsonRecord R>
QString encodeText(const R &record)
{
    return QString::fromUtf8(dump(record.toJson()));
}

} // namespace kestrum::json

// In the record's .cpp, inside the record's namespace: the field table.
// `Self` names the record inside the table.
#define KESTRUM_JSON_FIELDS(Type, ...)                                                                     \
    static const auto &kestrumJsonFieldsOf##Type()                                                         \
    {                                                                                                      \
        using Self = Type;                                                                                 \
        using namespace ::kestrum::json;                                                                   \
        static const FieldTable table{__VA_ARGS__};                                                        \
        return table;                                                                                      \
    }                                                                                                      \
    Type Type::fromJson(const ::kestrum::json::Value &object, const ::kestrum::json::Path &at)             \
    {                                                                                                      \
        return ::kestrum::json::decodeFields<Type>(object, at, kestrumJsonFieldsOf##Type());               \
    }                                                                                                      \
    ::kestrum::json::Json Type::toJson() const                                                             \
    {                                                                                                      \
        return ::kestrum::json::encodeFields(*this, kestrumJsonFieldsOf##Type());                          \
    }

#pragma once

// A read-only view of one JSON value, as the record decoders see it.
//
// Answers are parsed by simdjson into a Document (a flat "tape" of the whole
// answer); a Value then points into that tape and reads it in place, without
// building a tree. A Value can also look at a value that nlohmann holds (any
// `const Json &` converts to one), so a record decodes the same from either.
// A Value never owns what it shows: it lives no longer than its Document or
// its Json.
//
// Numbers are typed as nlohmann types them when it parses: a negative integer
// is an Integer, a non-negative one Unsigned, one with a fraction or exponent
// Real. (One difference: "-0" is Unsigned here, an Integer for nlohmann; both
// read it as the integer 0.)

#include "core/json.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include <array>

namespace simdjson::dom {
class document;
}

namespace kestrum::json {

namespace detail {

inline std::uint64_t word64(const void *at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

inline std::uint32_t word32(const void *at)
{
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Keys and shared texts are short: compared a word at a time, the last word
// overlapping the one before, without a call.
[[gnu::always_inline]] inline bool sameBytes(const void *a, const void *b, std::size_t size)
{
    const auto *x = static_cast<const unsigned char *>(a);
    const auto *y = static_cast<const unsigned char *>(b);
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (word64(x + i) != word64(y + i))
                return false;
        }
        return word64(x + size - 8) == word64(y + size - 8);
    }
    if (size >= 4)
        return word32(x) == word32(y) && word32(x + size - 4) == word32(y + size - 4);
    for (std::size_t i = 0; i < size; ++i) {
        if (x[i] != y[i])
            return false;
    }
    return true;
}

} // namespace detail

class ElementIterator;
class KeySet;
struct Member;
class MemberIterator;
struct Members;
class MemberSlots;

class Value {
public:
    enum class Type : unsigned char { Null, Boolean, Integer, Unsigned, Real, Text, Array, Object };

    // A view of a value held by nlohmann.
    Value(const Json &json)
        : m_json(&json)
    {
    }

    [[gnu::always_inline]] Type type() const { return m_tape ? tapeType() : jsonType(); }
    [[gnu::always_inline]] bool is_null() const { return type() == Type::Null; }
    [[gnu::always_inline]] bool is_boolean() const { return type() == Type::Boolean; }
    [[gnu::always_inline]] bool is_string() const { return type() == Type::Text; }
    [[gnu::always_inline]] bool is_array() const { return type() == Type::Array; }
    [[gnu::always_inline]] bool is_object() const { return type() == Type::Object; }
    bool is_number() const
    {
        const Type t = type();
        return t == Type::Integer || t == Type::Unsigned || t == Type::Real;
    }
    bool is_number_integer() const
    {
        const Type t = type();
        return t == Type::Integer || t == Type::Unsigned;
    }
    bool is_number_unsigned() const { return type() == Type::Unsigned; }
    bool is_number_float() const { return type() == Type::Real; }

    // The bytes of a text (UTF-8, checked by the parser).
    std::string_view text() const;
    // A text as a QString (see json::toQString). Short texts of a Document
    // are converted once per answer and shared; those the answers keep
    // repeating are kept for the program's life (json_value.cpp).
    QString toQString() const;
    // The same for the text of one field of a record (`field`: the field's
    // own number, see nextTextField): a field mostly holds the same text as
    // in the record read before it, which is then taken as it is.
    QString toQString(std::uint32_t field) const;
    bool boolean() const;
    // An Integer or Unsigned value; an Unsigned one above the signed range wraps.
    qint64 integer() const;
    quint64 unsignedInteger() const;
    // Any number as a double.
    double number() const;

    // Elements of an array, members of an object, 0 otherwise.
    std::size_t size() const;

    // The elements of an array: for (const Value element : value).
    ElementIterator begin() const;
    ElementIterator end() const;
    // The members of an object, in the order of the text:
    // for (const Member member : value.members()).
    Members members() const;

    // The value under `key` of an object (each key names one member), or none
    // (also when this is no object).
    std::optional<Value> find(std::string_view key) const;

    // For an object of a Document (not of nlohmann): calls read(n, value)
    // for each member whose key is key n of `keys` (which must be usable()),
    // in the order of the text, a key the text repeats as often as it is
    // written; members of other keys are passed over.
    template <class Read>
    void forEachNamedMember(const KeySet &keys, const Read &read) const;

    // Writes what tells this value of a Document apart from another to
    // `out` (replacing what it held): its kinds, keys, texts and numbers in
    // order, nothing of where it sits; two values of the same print read the
    // same. False, with `out` unspecified, for a value of nlohmann or when
    // the print would pass `most` bytes.
    bool printInto(std::string &out, std::size_t most) const;
    // Whether the value is one of a Document that prints as `print`.
    bool printsAs(std::string_view print) const;

    // The value as nlohmann holds it: kept exactly (key order, integer or real).
    Json toJson() const;
    // The nlohmann value this views, or nullptr when it views a Document.
    const Json *json() const { return m_json; }

private:
    friend class Document;
    friend class ObjectCursor;
    friend class ElementIterator;
    friend class MemberIterator;
    friend struct Members;
    friend class MemberSlots;

    Value(const std::uint64_t *tape, const std::uint8_t *strings, std::size_t index)
        : m_tape(tape)
        , m_strings(strings)
        , m_index(index)
    {
    }

    char tag(std::size_t index) const { return char(m_tape[index] >> 56); }
    std::uint64_t payload(std::size_t index) const { return m_tape[index] & 0x00FF'FFFF'FFFF'FFFFull; }
    [[gnu::always_inline]] Type tapeType() const
    {
        switch (tag(m_index)) {
        case 'n':
            return Type::Null;
        case 't':
        case 'f':
            return Type::Boolean;
        case 'l':
            return std::int64_t(m_tape[m_index + 1]) < 0 ? Type::Integer : Type::Unsigned;
        case 'u':
            return Type::Unsigned;
        case 'd':
            return Type::Real;
        case '"':
            return Type::Text;
        case '[':
            return Type::Array;
        default:
            return Type::Object;
        }
    }
    Type jsonType() const;
    std::string_view tapeText(std::size_t index) const
    {
        const std::uint8_t *at = m_strings + payload(index);
        std::uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char *>(at + sizeof length), length};
    }
    // The tape position after the value at `index`.
    std::size_t after(std::size_t index) const
    {
        switch (tag(index)) {
        case '[':
        case '{':
            return std::size_t(payload(index) & 0xFFFF'FFFFu);
        case 'l':
        case 'u':
        case 'd':
            return index + 2;
        default:
            return index + 1;
        }
    }
    // Children are tape positions in a Document, ordinals in a Json.
    std::size_t firstChild() const { return m_tape ? m_index + 1 : 0; }
    std::size_t endChild() const { return m_tape ? std::size_t(payload(m_index) & 0xFFFF'FFFFu) - 1 : size(); }
    std::size_t next(std::size_t position) const { return m_tape ? after(position) : position + 1; }
    std::size_t nextMember(std::size_t position) const { return m_tape ? after(position + 1) : position + 1; }
    Value child(std::size_t position) const { return m_tape ? Value(m_tape, m_strings, position) : jsonElement(position); }
    Member member(std::size_t position) const;
    Value jsonElement(std::size_t position) const;
    Member jsonMember(std::size_t position) const;
    // The members as the tape holds them, a repeated key as often as written,
    // and their count.
    Members tapeMembers() const;
    std::size_t tapeSize() const;
    // Before an object of a Document parsed by parseForRecord is read by its
    // keys: checks the whole text for repeated keys once (see there).
    void checkKeysOnce() const;

    const std::uint64_t *m_tape = nullptr;
    const std::uint8_t *m_strings = nullptr;
    std::size_t m_index = 0;
    const Json *m_json = nullptr;
};

class ElementIterator {
public:
    Value operator*() const { return m_parent.child(m_position); }
    ElementIterator &operator++()
    {
        m_position = m_parent.next(m_position);
        return *this;
    }
    bool operator==(const ElementIterator &other) const { return m_position == other.m_position; }

private:
    friend class Value;
    ElementIterator(const Value &parent, std::size_t position)
        : m_parent(parent)
        , m_position(position)
    {
    }
    Value m_parent;
    std::size_t m_position;
};

struct Member {
    std::string_view key;
    Value value;
};

class MemberIterator {
public:
    Member operator*() const { return m_parent.member(m_position); }
    MemberIterator &operator++()
    {
        m_position = m_parent.nextMember(m_position);
        return *this;
    }
    bool operator==(const MemberIterator &other) const { return m_position == other.m_position; }

private:
    friend struct Members;
    MemberIterator(const Value &parent, std::size_t position)
        : m_parent(parent)
        , m_position(position)
    {
    }
    Value m_parent;
    std::size_t m_position;
};

struct Members {
    Value object;
    MemberIterator begin() const { return {object, object.firstChild()}; }
    MemberIterator end() const { return {object, object.endChild()}; }
};

inline ElementIterator Value::begin() const
{
    return {*this, firstChild()};
}

inline ElementIterator Value::end() const
{
    return {*this, endChild()};
}

inline Members Value::tapeMembers() const
{
    return {*this};
}

inline Member Value::member(std::size_t position) const
{
    if (m_tape)
        return {tapeText(position), Value(m_tape, m_strings, position + 1)};
    return jsonMember(position);
}

// The nlohmann form of a value, for decoders written against nlohmann: the
// viewed Json itself, or a copy made from the document.
class JsonTree {
public:
    explicit JsonTree(const Value &value);
    JsonTree(const JsonTree &) = delete;
    JsonTree &operator=(const JsonTree &) = delete;
    ~JsonTree();
    const Json &get() const { return m_view ? *m_view : *m_copy; }

private:
    const Json *m_view = nullptr;
    std::unique_ptr<Json> m_copy;
};

// The room the parser reads past the end of a text.
inline constexpr qsizetype kParsePadding = 64;

// Appends the next part of an answer as it arrives, keeping that room after
// it (the buffer grows by doubling), so that the answer is parsed where it
// lies rather than copied by every parse.
void appendForParsing(QByteArray &bytes, QByteArrayView more);

// A parsed answer. Parsing follows the JSON grammar strictly, as json::parse
// does: a byte-order mark before the value is skipped, nothing but white space
// may follow it (a NUL byte neither), texts must be valid UTF-8, an integer
// too large for 64 bits is read as a real number, and a key an object repeats
// has one member, in the first place with the last value. Arrays and objects nested deeper than
// kMaxNestingDepth fail as they do for json::parse. Every failure throws
// DecodeError("malformed JSON: ...").
class Document {
public:
    static Document parse(QByteArrayView bytes);
    // A text with kParsePadding bytes of room after it (see
    // appendForParsing) is parsed where it lies; any other is copied first.
    static Document parse(const QByteArray &bytes);
    static Document parse(const char *text) { return parse(QByteArrayView(text)); }
    // The same for a record's decoder, which reads the members it knows in
    // one pass (Value::forEachNamedMember, MemberSlots), a repeated key as
    // its last value, just as parse() resolves it: the walk over the whole
    // text for repeated keys waits until an object is read otherwise, by
    // its keys or its members (Value::find, members, size). That walk then runs once; an
    // ObjectCursor checks only the keys of its own object. When either finds
    // a repeat, the reading throws RepeatedKeys and repeatFound() tells so:
    // the caller reads the answer again from parse(). A thread has one such
    // Document at a time; while it lives, this parses as parse() does.
    static Document parseForRecord(const QByteArray &bytes);

    Document(Document &&) noexcept;
    Document &operator=(Document &&) noexcept;
    ~Document();

    Value root() const;
    // Whether a read of this Document met a key repeated in the text (only a
    // Document of parseForRecord).
    bool repeatFound() const;

private:
    Document();
    // `padded`: kParsePadding bytes after `bytes` may be read.
    static void parseInto(Document &out, QByteArrayView bytes, bool checkKeys, bool padded);
    std::unique_ptr<simdjson::dom::document> m_document;
    bool m_keysPending = false;
};

// Thrown by a read that finds a key repeated in a Document of
// parseForRecord. No DecodeError: nothing that handles those takes it.
struct RepeatedKeys {};

// The keys of a record's fields, each with its number (its place in the
// record's table), looked up by name.
class KeySet {
public:
    // Records with more fields than this are read by ObjectCursor.
    static constexpr std::size_t kMostKeys = 64;

    explicit KeySet(std::vector<std::string_view> keys);
    std::size_t size() const { return m_keys.size(); }
    // At most kMostKeys keys, none named twice (two fields of one key read
    // one member).
    bool usable() const { return m_usable; }
    // The number of `key`, or -1. The number `guess` is tried first: an
    // answer mostly lists its keys in the order of the fields.
    int find(std::string_view key, std::size_t guess) const;
    // The same for a key of a Document's tape, `length` bytes at `text`:
    // `guess` is tried on its length and first eight bytes without a call
    // (the text buffer is padded, so a short key's word is read whole and
    // masked), then the key after it.
    [[gnu::always_inline]] int findOnTape(const std::uint8_t *text, std::uint32_t length, std::size_t guess) const
    {
        if (guess < m_heads.size()) {
            const Head &head = m_heads[guess];
            const std::uint64_t mask = length >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * length)) - 1;
            if (head.length == length && head.bytes == (detail::word64(text) & mask)
                && (length <= 8 || detail::sameBytes(text + 8, m_keys[guess].data() + 8, length - 8)))
                return int(guess);
        }
        return find({reinterpret_cast<const char *>(text), length}, guess + 1);
    }

private:
    // Each key's length and its first eight bytes (fewer for a shorter
    // key, the rest zero), to try a key of the tape without a call.
    struct Head {
        std::uint64_t bytes = 0;
        std::uint32_t length = 0;
    };
    std::vector<std::string_view> m_keys;
    std::vector<Head> m_heads;
    std::vector<std::uint8_t> m_slots; // key number + 1 by a hash of the key, 0 free
    std::size_t m_mask = 0;
    bool m_usable = false;
};

// The members of one object that a record's keys name, found in one pass
// over the object (never by one search per key): value(n) is the value of
// key n, none when the object has no such member. A key the object repeats
// gives its last value, as parse() resolves it; keys the record does not
// name are passed over.
class MemberSlots {
public:
    // `keys` must be usable().
    MemberSlots(const Value &object, const KeySet &keys);
    std::optional<Value> value(std::size_t key) const;

private:
    Value m_object;
    // Tape positions of the values; for a nlohmann object, member number + 1.
    // 0: absent.
    std::array<std::uint32_t, KeySet::kMostKeys> m_at;
};

inline std::optional<Value> MemberSlots::value(std::size_t key) const
{
    const std::uint32_t at = m_at[key];
    if (!at)
        return std::nullopt;
    if (m_object.m_tape)
        return Value(m_object.m_tape, m_object.m_strings, at);
    return m_object.jsonMember(at - 1).value;
}

template <class Read>
[[gnu::always_inline]] inline void Value::forEachNamedMember(const KeySet &keys, const Read &read) const
{
    // Keys sit on the tape as texts, each followed by its value. The key
    // after the last one matched is nearly always the one the text names next.
    std::size_t guess = 0;
    for (std::size_t at = m_index + 1, end = endChild(); at != end;) {
        const std::uint8_t *text = m_strings + payload(at);
        const std::size_t valueAt = at + 1;
        at = after(valueAt);
        const int n = keys.findOnTape(text + 4, detail::word32(text), guess);
        if (n >= 0) {
            read(std::size_t(n), Value(m_tape, m_strings, valueAt));
            guess = std::size_t(n) + 1;
        }
    }
}

// Looks keys of one object up in the order a record reads them: answers
// usually list their keys in that order, so each lookup starts where the
// last one matched, and wraps around once.
class ObjectCursor {
public:
    explicit ObjectCursor(const Value &object);
    std::optional<Value> find(std::string_view key);

private:
    Value m_object;
    std::size_t m_first = 0;
    std::size_t m_end = 0;
    std::size_t m_next = 0;
    std::size_t m_count = 0;
};

} // namespace kestrum::json

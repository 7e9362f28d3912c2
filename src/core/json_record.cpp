#include "core/json_record.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <string>

namespace kestrum::json {

Json parseObject(const BodyText &body)
{
    Json value = parse(body.bytes());
    if (!value.is_object())
        failKind(Path(), "object", value);
    return value;
}

Document parseObjectDocument(const BodyText &body)
{
    Document document = Document::parse(body.bytes());
    const Value root = document.root();
    if (!root.is_object())
        failKind(Path(), "object", root);
    return document;
}

namespace detail {

void decodeBodyInto(const BodyText &body, void *out, void (*read)(void *out, const Value &root))
{
    {
        Document document = Document::parseForRecord(body.bytes());
        const Value root = document.root();
        if (!root.is_object())
            failKind(Path(), "object", root);
        try {
            read(out, root);
            if (!document.repeatFound())
                return;
        } catch (const RepeatedKeys &) {
        } catch (const DecodeError &) {
            if (!document.repeatFound())
                throw;
        } catch (...) {
            if (!document.repeatFound())
                rethrowAsDecodeError();
        }
    }
    // The text repeats a key that was read by name: read from the text with
    // each repeat resolved.
    const Document document = parseObjectDocument(body);
    try {
        read(out, document.root());
    } catch (const DecodeError &) {
        throw;
    } catch (...) {
        rethrowAsDecodeError();
    }
}

} // namespace detail

void rethrowAsDecodeError()
{
    try {
        throw;
    } catch (const nlohmann::json::exception &error) {
        throw DecodeError(error.what());
    }
}

namespace detail {

#define KESTRUM_JSON_COMMON_OPS(M)                                                                         \
    template <>                                                                                            \
    const FieldOps &opsOf<M>()                                                                             \
    {                                                                                                      \
        return OpsFor<M>::ops;                                                                             \
    }                                                                                                      \
    template <>                                                                                            \
    const FieldOps &opsOf<std::optional<M>>()                                                              \
    {                                                                                                      \
        return OpsFor<std::optional<M>>::ops;                                                              \
    }

KESTRUM_JSON_COMMON_OPS(QString)
KESTRUM_JSON_COMMON_OPS(qint64)
KESTRUM_JSON_COMMON_OPS(int)
KESTRUM_JSON_COMMON_OPS(double)
KESTRUM_JSON_COMMON_OPS(bool)
KESTRUM_JSON_COMMON_OPS(Json)
KESTRUM_JSON_COMMON_OPS(DateTime)
KESTRUM_JSON_COMMON_OPS(QList<QString>)

#undef KESTRUM_JSON_COMMON_OPS

namespace {

// textForm: any value kept as its text.
template <class M>
struct TextFormOps : OpsFor<M> {
    static void read(void *member, const Value &value, const Path &, ListRule)
    {
        *static_cast<M *>(member) = textFormOf(value);
    }
    static void absent(void *member, const Path &)
    {
        if constexpr (IsOptional<M>::value)
            static_cast<M *>(member)->reset();
        else
            *static_cast<M *>(member) = QString();
    }
    static constexpr FieldOps ops{&read,
                                  &absent,
                                  &OpsFor<M>::clear,
                                  &OpsFor<M>::assign,
                                  &OpsFor<M>::write,
                                  &OpsFor<M>::unset,
                                  &OpsFor<M>::emptyText};
};

// flexible: a tolerant number; absent or null gives 0 (or no value).
template <class M>
struct FlexibleOps : OpsFor<M> {
    static void read(void *member, const Value &value, const Path &, ListRule)
    {
        if constexpr (IsOptional<M>::value)
            *static_cast<M *>(member) = parseFlexibleDoubleOrNull(value);
        else
            *static_cast<M *>(member) = parseFlexibleDouble(value);
    }
    static void absent(void *member, const Path &)
    {
        if constexpr (IsOptional<M>::value)
            static_cast<M *>(member)->reset();
        else
            *static_cast<M *>(member) = 0.0;
    }
    static constexpr FieldOps ops{&read,
                                  &absent,
                                  &OpsFor<M>::clear,
                                  &OpsFor<M>::assign,
                                  &OpsFor<M>::write,
                                  &OpsFor<M>::unset,
                                  &OpsFor<M>::emptyText};
};

ListRule listRuleOf(unsigned rules)
{
    if (rules & LenientSkipFailures)
        return ListRule::SkipBadElements;
    if (rules & (Skipping | Lenient))
        return ListRule::SkipOtherKinds;
    return ListRule::Strict;
}

// The common kinds, read in place without a call through the field's
// operations; a value of another kind takes the general way (and its error).
[[gnu::always_inline]] inline bool readDirect(const FieldEntry &field, void *target, const Value &value, Value::Type type,
                                              const Path &at)
{
    const FieldOps *ops = field.ops;
    if (ops == &OpsFor<QString>::ops) {
        if (type != Value::Type::Text)
            return false;
        // A text holding no block, as a record's texts start, is made in its
        // place rather than assigned: ending the empty one is a call that
        // does nothing.
        QString &kept = *static_cast<QString *>(target);
        if (!kept.data_ptr().d_ptr())
            std::construct_at(&kept, value.toQString(field.number));
        else
            kept = value.toQString(field.number);
        return true;
    }
    if (ops == &OpsFor<std::optional<QString>>::ops) {
        if (type != Value::Type::Text)
            return false;
        *static_cast<std::optional<QString> *>(target) = value.toQString(field.number);
        return true;
    }
    if (ops == &OpsFor<bool>::ops) {
        if (type != Value::Type::Boolean)
            return false;
        *static_cast<bool *>(target) = value.boolean();
        return true;
    }
    if (ops == &OpsFor<DateTime>::ops) {
        if (type != Value::Type::Text)
            return false;
        const Path here(at, field.key);
        Kind<DateTime>::readInto(value, here, *static_cast<DateTime *>(target));
        return true;
    }
    if (ops == &OpsFor<std::optional<qint64>>::ops || ops == &OpsFor<qint64>::ops) {
        if (type != Value::Type::Integer && type != Value::Type::Unsigned)
            return false;
        const Path here(at, field.key);
        const qint64 number = Kind<qint64>::read(value, here);
        if (ops == &OpsFor<qint64>::ops)
            *static_cast<qint64 *>(target) = number;
        else
            *static_cast<std::optional<qint64> *>(target) = number;
        return true;
    }
    return false;
}

// The records and lists read last, for each field (by its number): the
// owner of one item is mostly the owner of the item before, and so are its
// tags. A member whose value prints (Value::printInto) as the one read last
// is a copy of what that read gave, which is what reading it again gives:
// the texts, the list's block and its entries are shared, where reading it
// again made each anew. A field whose values keep differing (permissions
// with ids of their own) is printed only once in kRetryEvery reads, until a
// value repeats again.
class LastWholes {
public:
    // Prints longer than this are not kept: comparing them costs much of
    // reading them.
    static constexpr std::size_t kLongestPrint = 1024;

    template <class Read>
    [[gnu::always_inline]] void read(const FieldEntry &field, void *target, const Value &value, const Read &readIt)
    {
        Entry &entry = m_entries[field.number & (kEntries - 1)];
        if (entry.field != field.number || entry.ops != field.ops) {
            entry.forget();
            entry.field = field.number;
            entry.ops = field.ops;
        }
        if (entry.differentInARow >= kDifferentRun && ++entry.unprinted % kRetryEvery != 0) {
            readIt();
            return;
        }
        if (entry.kept && value.printsAs(entry.print)) {
            entry.differentInARow = 0;
            if (entry.readAgain) {
                field.ops->assign(target, entry.kept);
                return;
            }
            // Read once more: the texts read a second time are the lasting
            // ones (no count of references to keep on every copy), which
            // the copies to come then share.
            readIt();
            field.ops->assign(entry.kept, target);
            entry.readAgain = true;
            return;
        }
        if (!value.printInto(m_print, kLongestPrint)) {
            readIt();
            entry.differentInARow = kDifferentRun;
            return;
        }
        readIt();
        // Copied, not swapped: each keeps the room it has.
        entry.print.assign(m_print);
        entry.readAgain = false;
        if (entry.kept)
            field.ops->assign(entry.kept, target);
        else
            entry.kept = field.ops->make(target);
        entry.differentInARow = std::min(entry.differentInARow + 1, kDifferentRun);
    }

private:
    static constexpr std::size_t kEntries = 256;
    static constexpr std::uint32_t kDifferentRun = 8;
    static constexpr std::uint32_t kRetryEvery = 16;
    struct Entry {
        std::uint32_t field = ~0u;
        const FieldOps *ops = nullptr;
        std::string print;
        void *kept = nullptr; // a member of the field's type, made by ops->make
        std::uint32_t differentInARow = 0;
        std::uint32_t unprinted = 0;
        bool readAgain = false; // `kept` was read from its print twice
        void forget()
        {
            if (kept)
                ops->end(kept);
            kept = nullptr;
            print.clear();
            readAgain = false;
            differentInARow = 0;
            unprinted = 0;
        }
        Entry() = default;
        Entry(const Entry &) = delete;
        Entry &operator=(const Entry &) = delete;
        ~Entry() { forget(); }
    };
    std::array<Entry, kEntries> m_entries;
    std::string m_print;
};

thread_local std::unique_ptr<LastWholes> ownedLastWholes;
thread_local LastWholes *lastWholes [[gnu::tls_model("initial-exec")]] = nullptr;

// A present value of a field by its operations; a record or a list read
// from a Document may be the one read last.
[[gnu::always_inline]] inline void readByOps(const FieldEntry &field, void *target, const Value &value, const Path &here,
                                             ListRule rule)
{
    const FieldOps &ops = *field.ops;
    if (!ops.whole || value.json()) {
        ops.read(target, value, here, rule);
        return;
    }
    if (!lastWholes) {
        ownedLastWholes = std::make_unique<LastWholes>();
        lastWholes = ownedLastWholes.get();
    }
    lastWholes->read(field, target, value, [&] { ops.read(target, value, here, rule); });
}

// The general way of one field: its rules, its operations, its errors.
[[gnu::noinline]] void readFieldByRules(const FieldEntry &field, const std::optional<Value> &value, char *record,
                                        const Path &at)
{
    const bool missing = !value || value->is_null();
    const Path here(at, field.key);
    void *target = record + field.offset;
    const unsigned rules = field.rules;
    const FieldOps &ops = *field.ops;
    const bool lenientList = rules & (Lenient | LenientSkipFailures);

    if (rules & TextForm) {
        if (!missing)
            ops.read(target, *value, here, ListRule::Strict);
        else if (rules & HasDefault)
            ops.assign(target, field.fallback.get());
        else
            ops.absent(target, here);
    } else if (rules & Flexible) {
        if (missing)
            ops.absent(target, here);
        else
            ops.read(target, *value, here, ListRule::Strict);
    } else if (rules & Optional) {
        if (missing || (lenientList && !value->is_array()))
            ops.absent(target, here);
        else
            readByOps(field, target, *value, here, listRuleOf(rules));
    } else if (missing) {
        if (rules & Required)
            fail(here, "required key is missing or null");
        else if (rules & HasDefault)
            ops.assign(target, field.fallback.get());
        else
            ops.absent(target, here);
    } else if (lenientList && !value->is_array()) {
        ops.clear(target);
    } else {
        readByOps(field, target, *value, here, listRuleOf(rules));
    }
}

[[gnu::always_inline]] inline void readField(const FieldEntry &field, const std::optional<Value> &value, char *record,
                                             const Path &at)
{
    if (value) {
        const Value::Type type = value->type();
        if (type != Value::Type::Null) {
            if (readDirect(field, record + field.offset, *value, type, at))
                return;
        } else if (field.rules == Optional) {
            field.ops->absent(record + field.offset, at);
            return;
        }
    } else if (field.rules == Optional) {
        // An optional without other rules holds no value (its path is not asked for).
        field.ops->absent(record + field.offset, at);
        return;
    }
    readFieldByRules(field, value, record, at);
}

void writeField(const FieldEntry &field, const char *record, Json::object_t &out)
{
    const void *source = record + field.offset;
    const FieldOps &ops = *field.ops;
    if ((field.rules & OmitUnset) && ops.unset(source))
        return;
    if ((field.rules & OmitEmpty) && ops.emptyText(source))
        return;
    out.emplace_back(std::string(field.key), ops.write(source));
}

} // namespace

static std::vector<std::string_view> keysOf(std::initializer_list<FieldEntry> fields)
{
    std::vector<std::string_view> keys;
    keys.reserve(fields.size());
    for (const FieldEntry &field : fields)
        keys.push_back(field.key);
    return keys;
}

std::uint32_t nextFieldNumber()
{
    static std::atomic<std::uint32_t> made{0};
    return made.fetch_add(1, std::memory_order_relaxed);
}

const FieldOps &textFormOps(bool optional)
{
    return optional ? TextFormOps<std::optional<QString>>::ops : TextFormOps<QString>::ops;
}

const FieldOps &flexibleOps(bool optional)
{
    return optional ? FlexibleOps<std::optional<double>>::ops : FlexibleOps<double>::ops;
}

void decodeInto(void *record, const Value &object, const Path &at, const FieldEntry *const *fields,
                std::size_t count)
{
    ObjectCursor cursor(object);
    for (std::size_t i = 0; i < count; ++i)
        readField(*fields[i], cursor.find(fields[i]->key), static_cast<char *>(record), at);
}

namespace {

// Set while a record is read field by field after reading it member by
// member failed (see decodeInto).
thread_local bool readingByFields [[gnu::tls_model("initial-exec")]] = false;

class ReadingByFields {
public:
    ReadingByFields()
        : m_was(readingByFields)
    {
        readingByFields = true;
    }
    ReadingByFields(const ReadingByFields &) = delete;
    ReadingByFields &operator=(const ReadingByFields &) = delete;
    ~ReadingByFields() { readingByFields = m_was; }

private:
    bool m_was;
};

// An object of a Document read in one pass over its members, each read as
// its key is met, then the fields it does not name; a key named twice is
// read twice, its last value kept. Whenever no read fails, that gives what
// reading the fields in their order does (readByFields): the reads are the
// same, but for the ones overwritten. A failure may differ, though: the
// first value of a repeated key may fail where the last does not, and of
// two failing fields the later one may come first in the text. On any
// failure this gives up (false).
[[gnu::always_inline]] inline bool readByMembers(char *record, const Value &object, const Path &at,
                                                 const FieldEntry *fields, std::size_t count, const KeySet &keys)
{
    try {
        std::uint64_t unread = count == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
        object.forEachNamedMember(keys, [&](std::size_t n, const Value &value) {
            readField(fields[n], value, record, at);
            unread &= ~(std::uint64_t(1) << n);
        });
        for (; unread; unread &= unread - 1)
            readField(fields[std::countr_zero(unread)], std::nullopt, record, at);
        return true;
    } catch (const RepeatedKeys &) {
    } catch (const std::exception &) {
    }
    return false;
}

void readByFields(char *record, const Value &object, const Path &at, const FieldEntry *fields, std::size_t count,
                  const KeySet &keys)
{
    const MemberSlots members(object, keys);
    for (std::size_t i = 0; i < count; ++i)
        readField(fields[i], members.value(i), record, at);
}

} // namespace

void decodeInto(void *record, const Value &object, const Path &at, const FieldTable &table)
{
    char *const out = static_cast<char *>(record);
    const FieldEntry *const fields = table.data();
    const std::size_t count = table.size();
    const KeySet &keys = table.keys();
    if (keys.usable()) {
        static_assert(KeySet::kMostKeys <= 64);
        if (object.json() || readingByFields) {
            readByFields(out, object, at, fields, count, keys);
        } else if (!readByMembers(out, object, at, fields, count, keys)) {
            // Read again field by field, and so is all it holds: reading a
            // record within by its members first would fail there once more
            // for each record around it.
            const ReadingByFields byFields;
            readByFields(out, object, at, fields, count, keys);
        }
        return;
    }
    ObjectCursor cursor(object);
    for (std::size_t i = 0; i < table.size(); ++i)
        readField(table.data()[i], cursor.find(table.data()[i].key), static_cast<char *>(record), at);
}

Json encodeFrom(const void *record, const FieldEntry *const *fields, std::size_t count)
{
    Json out = Json::object();
    auto &object = out.get_ref<Json::object_t &>();
    object.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        writeField(*fields[i], static_cast<const char *>(record), object);
    return out;
}

Json encodeFrom(const void *record, const FieldTable &table)
{
    Json out = Json::object();
    auto &object = out.get_ref<Json::object_t &>();
    object.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        writeField(table.data()[i], static_cast<const char *>(record), object);
    return out;
}

} // namespace detail

FieldTable::FieldTable(std::initializer_list<FieldEntry> fields)
    : m_fields(fields)
    , m_keys(detail::keysOf(fields))
{
}

} // namespace kestrum::json

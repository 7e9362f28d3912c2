#include "core/json_value.h"

#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrum::json {

// --- Shared texts ----------------------------------------------------------------

namespace {

using detail::sameBytes;
using detail::word32;
using detail::word64;

// Whether the bytes are all ASCII.
[[gnu::always_inline]] inline bool isAscii(const unsigned char *from, std::size_t size)
{
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8)
        high |= word64(from + i);
    for (; i < size; ++i)
        high |= from[i];
    return (high & 0x8080'8080'8080'8080ull) == 0;
}

// Writes ASCII bytes as UTF-16 units, sixteen bytes a step, the last step
// overlapping the one before.
[[gnu::always_inline]] inline void widenAscii(const unsigned char *from, std::size_t size, char16_t *to)
{
#if defined(__SSE2__)
    if (size >= 16) {
        const __m128i zero = _mm_setzero_si128();
        const auto widen = [&](std::size_t at) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + at));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at + 8), _mm_unpackhi_epi8(chunk, zero));
        };
        for (std::size_t at = 0; at + 16 < size; at += 16)
            widen(at);
        widen(size - 16);
        return;
    }
#endif
    for (std::size_t i = 0; i < size; ++i)
        to[i] = char16_t(from[i]);
}

// The bytes of a text as a QString: most texts of an answer are ASCII, which
// converts without decoding into a string of the exact size.
QString textOf(std::string_view bytes)
{
    const std::size_t size = bytes.size();
    const auto *from = reinterpret_cast<const unsigned char *>(bytes.data());
    if (!isAscii(from, size))
        return toQString(bytes);
#if defined(__SSE2__)
    if (size >= 16) {
        QString out(qsizetype(size), Qt::Uninitialized);
        widenAscii(from, size, out.data_ptr().data());
        return out;
    }
#endif
    return QString::fromLatin1(bytes.data(), qsizetype(size));
}

// The texts an answer holds once each (ids, names of files, addresses),
// made one after another in a shared block rather than each in a block of
// its own: a page of records held some three hundred such blocks, each
// taken from and given back to the allocator one by one. Each text is a
// QString over its part of the block, which counts the QStrings over it as
// any block does (a text of its own, changed, is copied first) and is freed
// when the last of them ends.
//
// While texts are being made in it the block counts kReserve references
// more than it has, each text taking one of them without an atomic
// operation; the ones left over are given back when the block is full or
// the thread's last Document ends (retire), so that the block lives no
// longer than its texts.
class TextBlocks {
public:
    // Longer texts are given a block of their own.
    static constexpr std::size_t kLongest = 256;

    TextBlocks() = default;
    TextBlocks(const TextBlocks &) = delete;
    TextBlocks &operator=(const TextBlocks &) = delete;
    ~TextBlocks() { retire(); }

    // The text of ASCII bytes (at most kLongest of them).
    QString make(const unsigned char *from, std::size_t size)
    {
        // The text, its closing 0, and the room up to the next multiple of four units.
        const std::size_t units = (size + 4) & ~std::size_t(3);
        if (std::size_t(m_end - m_next) < units)
            start();
        char16_t *const to = m_next;
        widenAscii(from, size, to);
        to[size] = u'\0';
        m_next += units;
        ++m_taken;
        return QString(QString::DataPointer(m_block, to, qsizetype(size)));
    }

    void retire()
    {
        if (!m_block)
            return;
        const int left = kReserve - m_taken;
        if (m_block->ref_.fetchAndAddOrdered(-left) == left)
            Block::deallocate(m_block);
        m_block = nullptr;
        m_next = m_end = nullptr;
        m_taken = 0;
    }

private:
    using Block = QTypedArrayData<char16_t>;
    static constexpr int kReserve = 1 << 30;
    // In UTF-16 units: with its header and the allocator's, the block stays
    // below the size at which glibc first gathers its freed small chunks.
    static constexpr qsizetype kUnits = 480;

    void start()
    {
        retire();
        const auto [block, data] = Block::allocate(kUnits);
        if (!block)
            qBadAlloc();
        block->ref_.storeRelaxed(kReserve);
        m_block = block;
        m_next = data;
        m_end = data + kUnits;
    }

    Block *m_block = nullptr;
    char16_t *m_next = nullptr;
    char16_t *m_end = nullptr;
    int m_taken = 0;
};

// The texts the answers of a thread keep repeating (states, kinds, names,
// addresses, colours), kept for the life of the program once an answer holds
// one twice or a field reads one again, as QStrings over memory that is
// never freed: such a QString, as a literal, is copied and ends without
// counting references, where each copy of a shared QString costs an atomic
// operation (on a page of records, about a tenth of reading it). Blocks of
// that memory are taken until kRoom bytes (of all threads) are used; the
// texts of a full thread, or after that, are shared as before.
class LastingTexts {
public:
    // `converted`: the text made into a QString. Either a QString of the
    // same text over lasting memory, or `converted` when there is no room.
    QString get(std::string_view bytes, std::uint32_t hash, const QString &converted)
    {
        if (bytes.empty())
            return converted;
        std::size_t slot = hash & (kSlots - 1);
        for (;; slot = (slot + 1) & (kSlots - 1)) {
            const Slot &entry = m_slots[slot];
            if (!entry.text)
                break;
            Text *text = m_texts[entry.text - 1];
            if (entry.hash == hash && text->bytes == bytes.size() && sameBytes(text->utf8(), bytes.data(), bytes.size()))
                return text->value();
        }
        if (m_texts.size() >= kMostTexts)
            return converted;
        Text *text = make(bytes.size(), std::size_t(converted.size()));
        if (!text)
            return converted;
        std::memcpy(text->utf8(), bytes.data(), bytes.size());
        std::memcpy(text->utf16(), converted.constData(), std::size_t(converted.size()) * sizeof(char16_t));
        text->utf16()[converted.size()] = u'\0';
        m_texts.push_back(text);
        m_slots[slot] = {hash, std::uint32_t(m_texts.size())};
        return text->value();
    }

    // All threads' lasting memory together.
    static constexpr std::size_t kRoom = 1024 * 1024;

private:
    static constexpr std::size_t kBlock = 16 * 1024;
    static constexpr std::size_t kSlots = 4096;
    static constexpr std::size_t kMostTexts = kSlots / 2;

    // In a block: the lengths, the UTF-8 bytes, then the UTF-16 units
    // (ending with a 0, as a literal's do).
    struct Text {
        std::uint32_t bytes;
        std::uint32_t units;
        char *utf8() { return reinterpret_cast<char *>(this + 1); }
        const char *utf8() const { return reinterpret_cast<const char *>(this + 1); }
        char16_t *utf16() { return reinterpret_cast<char16_t *>(utf8() + ((bytes + 1) & ~std::size_t(1))); }
        QString value() { return QString::fromRawData(reinterpret_cast<const QChar *>(utf16()), qsizetype(units)); }
    };
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t text = 0; // its index in m_texts + 1, 0 free
    };

    Text *make(std::size_t bytes, std::size_t units)
    {
        const std::size_t size =
            (sizeof(Text) + ((bytes + 1) & ~std::size_t(1)) + (units + 1) * sizeof(char16_t) + 7) & ~std::size_t(7);
        if (m_left < size) {
            if (m_full)
                return nullptr;
            // Every block is linked from the list, so that none is seen as lost.
            static std::atomic<std::size_t> taken{0};
            static std::atomic<void *> blocks{nullptr};
            if (taken.fetch_add(kBlock, std::memory_order_relaxed) + kBlock > kRoom) {
                m_full = true;
                return nullptr;
            }
            auto *block = static_cast<char *>(::operator new(kBlock));
            void *next = blocks.load(std::memory_order_relaxed);
            do
                std::memcpy(block, &next, sizeof next);
            while (!blocks.compare_exchange_weak(next, block, std::memory_order_release, std::memory_order_relaxed));
            m_next = block + 8;
            m_left = kBlock - 8;
        }
        auto *text = reinterpret_cast<Text *>(m_next);
        text->bytes = std::uint32_t(bytes);
        text->units = std::uint32_t(units);
        m_next += size;
        m_left -= size;
        return text;
    }

    std::vector<Slot> m_slots = std::vector<Slot>(kSlots);
    std::vector<Text *> m_texts;
    char *m_next = nullptr;
    std::size_t m_left = 0;
    bool m_full = false;
};

// The short texts read from the answers a thread holds parsed, each made into
// a QString once: an answer repeats its ids, states and names from item to
// item, and the records of one answer then share one copy of each (QString
// is shared on copy, a lasting one without counting). Kept while any
// Document of the thread lives.
class TextCache {
public:
    TextCache()
    {
        m_bytes.reserve(kMostEntries * kLongestShared);
        m_used.reserve(kMostEntries);
        m_values.reserve(kMostEntries);
    }

    // Texts longer than this are seldom repeated: they are converted each time.
    static constexpr std::size_t kLongestShared = 64;

    // `wasNew`, when given, tells whether the text was not kept before.
    QString get(std::string_view text, bool *wasNew = nullptr)
    {
        const std::uint32_t hash = hashOf(text);
        std::size_t slot = hash & (kSlots - 1);
        for (;; slot = (slot + 1) & (kSlots - 1)) {
            const Slot &entry = m_slots[slot];
            if (entry.place == kFree)
                break;
            if (entry.hash == hash && (entry.place & 0xFF) == text.size()
                && sameBytes(m_bytes.data() + (entry.place >> 8), text.data(), text.size())) {
                if (wasNew)
                    *wasNew = false;
                return m_values[entry.value];
            }
        }
        if (wasNew)
            *wasNew = true;
        QString value = textOf(text);
        // Kept from its second sighting on: the many texts an answer holds
        // once (ids, names of files) never fill the table.
        std::uint64_t &seen = m_seen[hash >> (32 - kSeenBits + 6)];
        const std::uint64_t bit = std::uint64_t(1) << ((hash >> (32 - kSeenBits)) & 63);
        if (!(seen & bit)) {
            seen |= bit;
            m_anySeen = true;
            return value;
        }
        if (m_values.size() < kMostEntries) {
            Slot &entry = m_slots[slot];
            entry.hash = hash;
            entry.place = std::uint32_t(m_bytes.size() << 8) | std::uint32_t(text.size());
            entry.value = std::uint32_t(m_values.size());
            m_bytes.insert(m_bytes.end(), text.begin(), text.end());
            value = m_lasting.get(text, hash, value);
            m_values.push_back(value);
            m_used.push_back(std::uint32_t(slot));
        }
        return value;
    }

    // The text's lasting form (see LastingTexts).
    QString lasting(std::string_view text, const QString &value) { return m_lasting.get(text, hashOf(text), value); }

    // A text read once, not to be kept here: made in a shared block (see
    // TextBlocks) once the answers being read have many such texts, kept
    // together in their records. The few of a small answer (an event of a
    // stream) get blocks of their own, or each would keep a shared block of
    // its own alive.
    QString once(std::string_view text)
    {
        const auto *from = reinterpret_cast<const unsigned char *>(text.data());
        if (++m_onceTexts <= kOwnBlocks || text.empty() || text.size() > TextBlocks::kLongest
            || !isAscii(from, text.size()))
            return textOf(text);
        return m_blocks.make(from, text.size());
    }

    void clear()
    {
        for (const std::uint32_t slot : m_used)
            m_slots[slot].place = kFree;
        m_used.clear();
        m_values.clear();
        m_bytes.clear();
        if (m_anySeen)
            m_seen.fill(0);
        m_anySeen = false;
        m_blocks.retire();
        m_onceTexts = 0;
    }

    int liveDocuments = 0;

private:
    // At most half the slots are used, so a lookup always meets a free one.
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::size_t kMostEntries = kSlots / 2;

    static constexpr std::uint32_t kFree = ~0u;
    // Texts seen once, one bit per value of the hash's top kSeenBits bits.
    static constexpr unsigned kSeenBits = 16;

    // The slots hold no text: a lookup reads a dozen bytes per probe, so the
    // table stays in the first-level cache; the texts kept sit together in
    // m_values, the few an answer repeats read again and again.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = kFree; // where the bytes sit in m_bytes (high 24 bits) and their length
        std::uint32_t value = 0; // the index in m_values
    };

    // Every byte counts: texts that differ only inside (ids with a running
    // number) must not share a hash. Eight bytes a step, the last step
    // overlapping the one before; texts under eight bytes as one or two
    // overlapping words.
    static std::uint32_t hashOf(std::string_view text)
    {
        const auto *at = reinterpret_cast<const unsigned char *>(text.data());
        const std::size_t size = text.size();
        std::uint64_t hash = 0xcbf29ce484222325ull ^ size;
        const auto mix = [&hash](std::uint64_t word) {
            hash = (hash ^ word) * 0x100000001b3ull;
            hash ^= hash >> 29;
        };
        if (size >= 8) {
            for (std::size_t i = 0; i + 8 < size; i += 8)
                mix(word64(at + i));
            mix(word64(at + size - 8));
        } else if (size >= 4) {
            mix(word32(at) | std::uint64_t(word32(at + size - 4)) << 32);
        } else if (size > 0) {
            mix(at[0] | std::uint64_t(at[size / 2]) << 8 | std::uint64_t(at[size - 1]) << 16);
        }
        hash *= 0xBF58'476D'1CE4'E5B9ull;
        hash ^= hash >> 31;
        return std::uint32_t(hash ^ (hash >> 32));
    }

    // At most kMostEntries texts of kLongestShared bytes: offsets fit 24 bits.
    static_assert(kMostEntries * kLongestShared < (1u << 24) && kLongestShared < 0xFF);
    std::vector<Slot> m_slots = std::vector<Slot>(kSlots);
    std::vector<char> m_bytes;
    std::vector<std::uint32_t> m_used;
    std::vector<QString> m_values;
    std::array<std::uint64_t, (std::size_t(1) << kSeenBits) / 64> m_seen{};
    bool m_anySeen = false;
    // Kept when the answers end.
    LastingTexts m_lasting;
    // The texts read once while the Documents live, the first kOwnBlocks of
    // them given blocks of their own.
    static constexpr std::uint32_t kOwnBlocks = 16;
    TextBlocks m_blocks;
    std::uint32_t m_onceTexts = 0;
};

// The last two short texts read for each field of the records read on this
// thread, with their bytes: the owner, the folder, the kind and the state of
// one item are mostly those of the item before, and the two tags or
// permissions of an item those of the item before in turn. A field's number
// picks its entry; two fields sharing one only meet fewer repeats.
//
// A field whose texts are each new (ids, names) has them converted without
// asking the shared texts, but for one text in kRetryEvery: its run of new
// texts may end.
class FieldTexts {
public:
    static constexpr std::size_t kLongest = 64;

    // The text of `field` for `bytes`: the one kept, or one of `convert(bytes,
    // share, wasNew)`, where `share` tells whether to look the text up among
    // the shared ones, and `wasNew` (when given) whether it was new there. A
    // kept text read again is made one of `lasting(bytes, value)`.
    template <class Convert, class Lasting>
    [[gnu::always_inline]] QString get(std::uint32_t field, std::string_view bytes, const Convert &convert,
                                       const Lasting &lasting)
    {
        Entry &entry = m_entries[field & (kEntries - 1)];
        // In a run of new texts the two kept are from before it: only the
        // tries of the shared texts look at them.
        if (entry.newInARow >= kNewRun && ++entry.unshared % kRetryEvery != 0)
            return convert(bytes, false, nullptr);
        for (Kept &kept : entry.kept) {
            if (kept.length == bytes.size() && kept.length > 0 && sameBytes(kept.bytes, bytes.data(), bytes.size())) {
                if (!kept.lasting) [[unlikely]] {
                    kept.value = lasting(bytes, kept.value);
                    kept.lasting = true;
                }
                return kept.value;
            }
        }
        bool wasNew = true;
        QString value = convert(bytes, true, &wasNew);
        entry.newInARow = wasNew ? std::min<std::uint32_t>(entry.newInARow + 1, kNewRun) : 0;
        // The older of the two gives way.
        entry.newest ^= 1;
        Kept &kept = entry.kept[entry.newest];
        std::memcpy(kept.bytes, bytes.data(), bytes.size());
        kept.length = std::uint32_t(bytes.size());
        kept.lasting = false;
        kept.value = std::move(value);
        return kept.value;
    }

private:
    static constexpr std::size_t kEntries = 256;
    static constexpr std::uint32_t kNewRun = 8;
    static constexpr std::uint32_t kRetryEvery = 16;
    struct Kept {
        char bytes[kLongest];
        std::uint32_t length = 0;
        bool lasting = false; // asked for its lasting form
        QString value;
    };
    struct Entry {
        std::array<Kept, 2> kept;
        std::uint32_t newInARow = 0; // texts new to the shared ones, in a row
        std::uint32_t unshared = 0;
        unsigned newest = 0; // which of the two was kept last
    };
    std::array<Entry, kEntries> m_entries;
};

thread_local std::unique_ptr<FieldTexts> ownedFieldTexts;
thread_local FieldTexts *fieldTexts [[gnu::tls_model("initial-exec")]] = nullptr;

// The cache of this thread, made with its first Document. Read through a
// plain pointer: each text read asks for it. A Document is read and ends on
// the thread that parsed it.
thread_local std::unique_ptr<TextCache> ownedTextCache;
thread_local TextCache *textCache [[gnu::tls_model("initial-exec")]] = nullptr;

} // namespace

// --- Values viewing nlohmann ---------------------------------------------------

Value::Type Value::jsonType() const
{
    switch (m_json->type()) {
    case Json::value_t::boolean:
        return Type::Boolean;
    case Json::value_t::number_integer:
        return Type::Integer;
    case Json::value_t::number_unsigned:
        return Type::Unsigned;
    case Json::value_t::number_float:
        return Type::Real;
    case Json::value_t::string:
        return Type::Text;
    case Json::value_t::array:
        return Type::Array;
    case Json::value_t::object:
        return Type::Object;
    default:
        return Type::Null;
    }
}

QString Value::toQString() const
{
    if (!m_tape)
        return json::toQString(m_json->get_ref<const std::string &>());
    const std::string_view bytes = tapeText(m_index);
    // A tape is read only while its Document lives, so the cache is there.
    if (bytes.size() <= TextCache::kLongestShared)
        return textCache->get(bytes);
    return textCache->once(bytes);
}

QString Value::toQString(std::uint32_t field) const
{
    if (!m_tape)
        return toQString();
    const std::string_view bytes = tapeText(m_index);
    if (bytes.size() > FieldTexts::kLongest)
        return bytes.size() <= TextCache::kLongestShared ? textCache->get(bytes) : textCache->once(bytes);
    if (!fieldTexts) {
        ownedFieldTexts = std::make_unique<FieldTexts>();
        fieldTexts = ownedFieldTexts.get();
    }
    return fieldTexts->get(
        field, bytes,
        [](std::string_view text, bool share, bool *wasNew) { return share ? textCache->get(text, wasNew) : textCache->once(text); },
        [](std::string_view text, const QString &value) { return textCache->lasting(text, value); });
}

// A print is, word by word of the tape: the word's tag; then for a text its
// length (four bytes) and its bytes, for a number its eight bytes (the word
// after), for an array or object its count (four bytes: where it ends is
// told by its closing word); nothing more for true, false, null and the
// closing words.
bool Value::printInto(std::string &out, std::size_t most) const
{
    out.clear();
    if (!m_tape)
        return false;
    const std::size_t end = after(m_index);
    // Each word of the tape prints as at least its tag.
    if (end - m_index > most)
        return false;
    out.resize(most);
    char *const start = out.data();
    char *next = start;
    const auto room = [&](std::size_t size) { return std::size_t(next - start) + size <= most; };
    for (std::size_t at = m_index; at < end; ++at) {
        const std::uint64_t word = m_tape[at];
        const char kind = char(word >> 56);
        if (!room(1))
            return false;
        *next++ = kind;
        if (kind == '"') {
            const std::uint8_t *text = m_strings + payload(at);
            const std::uint32_t length = word32(text);
            if (!room(4 + std::size_t(length)))
                return false;
            std::memcpy(next, text, 4 + std::size_t(length));
            next += 4 + length;
        } else if (kind == 'l' || kind == 'u' || kind == 'd') {
            if (!room(8))
                return false;
            ++at;
            std::memcpy(next, &m_tape[at], 8);
            next += 8;
        } else if (kind == '[' || kind == '{') {
            if (!room(4))
                return false;
            const std::uint32_t count = std::uint32_t((word >> 32) & 0xFF'FFFF);
            std::memcpy(next, &count, 4);
            next += 4;
        }
    }
    out.resize(std::size_t(next - start));
    return true;
}

bool Value::printsAs(std::string_view print) const
{
    if (!m_tape)
        return false;
    const std::size_t end = after(m_index);
    if (end - m_index > print.size())
        return false;
    const char *next = print.data();
    const char *const stop = next + print.size();
    for (std::size_t at = m_index; at < end; ++at) {
        const std::uint64_t word = m_tape[at];
        const char kind = char(word >> 56);
        if (next == stop || *next != kind)
            return false;
        ++next;
        const std::size_t left = std::size_t(stop - next);
        if (kind == '"') {
            const std::uint8_t *text = m_strings + payload(at);
            const std::uint32_t length = word32(text);
            if (left < 4 + std::size_t(length) || word32(next) != length || !sameBytes(next + 4, text + 4, length))
                return false;
            next += 4 + length;
        } else if (kind == 'l' || kind == 'u' || kind == 'd') {
            ++at;
            if (left < 8 || word64(next) != m_tape[at])
                return false;
            next += 8;
        } else if (kind == '[' || kind == '{') {
            if (left < 4 || word32(next) != std::uint32_t((word >> 32) & 0xFF'FFFF))
                return false;
            next += 4;
        }
    }
    return next == stop;
}

std::string_view Value::text() const
{
    if (m_tape)
        return tapeText(m_index);
    return m_json->get_ref<const std::string &>();
}

bool Value::boolean() const
{
    if (m_tape)
        return tag(m_index) == 't';
    return m_json->get<bool>();
}

qint64 Value::integer() const
{
    if (m_tape)
        return qint64(m_tape[m_index + 1]);
    return m_json->get<qint64>();
}

quint64 Value::unsignedInteger() const
{
    if (m_tape)
        return quint64(m_tape[m_index + 1]);
    return m_json->get<quint64>();
}

double Value::number() const
{
    if (!m_tape)
        return m_json->get<double>();
    const std::uint64_t word = m_tape[m_index + 1];
    switch (tag(m_index)) {
    case 'l':
        return double(std::int64_t(word));
    case 'u':
        return double(word);
    default: {
        double real;
        std::memcpy(&real, &word, sizeof real);
        return real;
    }
    }
}

std::size_t Value::size() const
{
    if (m_tape && tag(m_index) == '{')
        checkKeysOnce(); // a repeated key counts once
    return tapeSize();
}

std::size_t Value::tapeSize() const
{
    if (!m_tape) {
        if (m_json->is_array() || m_json->is_object())
            return m_json->size();
        return 0;
    }
    const char t = tag(m_index);
    if (t != '[' && t != '{')
        return 0;
    const std::size_t count = std::size_t((payload(m_index) >> 32) & 0xFF'FFFF);
    if (count < 0xFF'FFFF)
        return count;
    std::size_t counted = 0;
    for (std::size_t at = firstChild(), end = endChild(); at != end; at = t == '[' ? after(at) : after(at + 1))
        ++counted;
    return counted;
}

Value Value::jsonElement(std::size_t position) const
{
    return Value(m_json->get_ref<const Json::array_t &>()[position]);
}

Member Value::jsonMember(std::size_t position) const
{
    const auto &entry = *(m_json->get_ref<const Json::object_t &>().begin() + std::ptrdiff_t(position));
    return {entry.first, Value(entry.second)};
}

Members Value::members() const
{
    checkKeysOnce();
    return {*this};
}

std::optional<Value> Value::find(std::string_view key) const
{
    if (!is_object())
        return std::nullopt;
    checkKeysOnce();
    for (const Member member : tapeMembers()) {
        if (member.key == key)
            return member.value;
    }
    return std::nullopt;
}

Json Value::toJson() const
{
    if (m_json)
        return *m_json;
    switch (type()) {
    case Type::Null:
        return nullptr;
    case Type::Boolean:
        return boolean();
    case Type::Integer:
        return integer();
    case Type::Unsigned:
        return unsignedInteger();
    case Type::Real:
        return number();
    case Type::Text:
        return std::string(text());
    case Type::Array: {
        Json out = Json::array();
        auto &elements = out.get_ref<Json::array_t &>();
        elements.reserve(size());
        for (const Value element : *this)
            elements.push_back(element.toJson());
        return out;
    }
    case Type::Object: {
        // As nlohmann's own parser builds objects: a repeated key keeps its
        // first place and its last value.
        Json out = Json::object();
        for (const Member member : tapeMembers())
            out[std::string(member.key)] = member.value.toJson();
        return out;
    }
    }
    return nullptr;
}

JsonTree::JsonTree(const Value &value)
    : m_view(value.json())
{
    if (!m_view)
        m_copy = std::make_unique<Json>(value.toJson());
}

JsonTree::~JsonTree() = default;

// --- Documents -----------------------------------------------------------------

namespace {

[[noreturn]] void failParse(const char *what)
{
    throw DecodeError(std::string("malformed JSON: ") + what);
}

// One parser per thread: it keeps its scratch buffers from answer to answer.
// Each Document owns its own tape.
//
// simdjson counts the levels of arrays and objects that hold something; an
// empty one inside them does not count. With a limit of kMaxNestingDepth - 1
// such levels every text it takes nests kMaxNestingDepth deep at most. A text
// it refuses is measured exactly and, when within the limit after all, is
// parsed again by a parser that takes one level more.
simdjson::dom::parser makeParser(int levels)
{
    simdjson::dom::parser made;
    // simdjson's limit counts one level more than it admits.
    if (made.allocate(64 * 1024, std::size_t(levels) + 1) != simdjson::SUCCESS)
        throw std::bad_alloc();
    return made;
}

simdjson::dom::parser &threadParser()
{
    thread_local simdjson::dom::parser parser = makeParser(kMaxNestingDepth - 1);
    return parser;
}

simdjson::dom::parser &deepParser()
{
    thread_local simdjson::dom::parser parser = makeParser(kMaxNestingDepth);
    return parser;
}

// Whether an object of the parsed tape names one key twice. Tape words hold
// their kind in the top byte; an object's opening word holds the position
// after its closing word and its member count; a key is a text word (its
// length, then its bytes, in the document's text buffer), its value follows.
//
// Keys go into a small hash table by a signature of their bytes; the table's
// slots carry the round (object) that filled them, so nothing is cleared
// between objects. Reading a whole word of a short key is safe: the text
// buffer is padded, and the bytes past the key are masked off.
std::uint64_t keySignature(const std::uint8_t *text, std::uint32_t length)
{
    std::uint64_t head;
    std::uint64_t tail = 0;
    if (length >= 8) {
        head = word64(text);
        tail = word64(text + length - 8);
    } else {
        head = word64(text) & ((std::uint64_t(1) << (8 * length)) - 1);
    }
    // The multiplication carries every bit into the top ones, which pick the slot.
    return (head + ((tail << 29) | (tail >> 35)) + length) * 0x9E37'79B9'7F4A'7C15ull;
}

bool sameKey(const std::uint8_t *a, const std::uint8_t *b)
{
    const std::uint32_t length = word32(a);
    return length == word32(b) && std::memcmp(a + 4, b + 4, length) == 0;
}

class KeyTable {
public:
    // Objects with more keys than this are checked by sorting.
    static constexpr std::size_t kMaxKeys = 64;

    void startObject(const std::uint8_t *strings)
    {
        m_strings = strings;
        if (++m_round == 0) {
            m_slots.fill(Slot());
            m_round = 1;
        }
    }
    // False when the key (its length word in the document's text buffer) was
    // in the object already.
    bool add(std::uint64_t signature, const std::uint8_t *text)
    {
        for (std::size_t at = signature >> 57;; at = (at + 1) & (m_slots.size() - 1)) {
            Slot &slot = m_slots[at];
            if (slot.round != m_round) {
                slot = {signature, m_round, std::uint32_t(text - m_strings)};
                return true;
            }
            if (slot.signature == signature && sameKey(m_strings + slot.offset, text))
                return false;
        }
    }

private:
    struct Slot {
        std::uint64_t signature = 0;
        std::uint32_t round = 0;
        std::uint32_t offset = 0;
    };
    std::array<Slot, 2 * kMaxKeys> m_slots{};
    const std::uint8_t *m_strings = nullptr;
    std::uint32_t m_round = 0;
};

class KeyCheck {
public:
    explicit KeyCheck(const simdjson::dom::document &document)
        : KeyCheck(document.tape.get(), document.string_buf.get())
    {
    }
    KeyCheck(const std::uint64_t *tape, const std::uint8_t *strings)
        : m_tape(tape)
        , m_strings(strings)
    {
    }

    // Whether the value at `at`, or one inside it, is an object naming a key
    // twice. `checked`, when not 0, is a value of the same place found free of
    // repeats: the list before in a list of lists, the object before in a
    // list of objects, or what the object before holds under the same key.
    // The objects of a list mostly name the same keys in the same order, so
    // each is compared with the one before, key by key.
    bool repeats(std::size_t at, std::size_t checked = 0)
    {
        const char tag = tagAt(at);
        if (tag != '[' && tag != '{')
            return false;
        const std::size_t close = std::size_t(payload(at) & 0xFFFF'FFFFu) - 1;
        if (checked && tagAt(checked) != tag)
            checked = 0;
        if (tag == '[') {
            std::size_t before = checked && tagAt(checked + 1) == '{' ? checked + 1 : 0;
            for (std::size_t element = at + 1; element < close; element = after(element)) {
                const char kind = tagAt(element);
                if (kind != '[' && kind != '{')
                    continue;
                if (repeats(element, before))
                    return true;
                before = element;
            }
            return false;
        }
        const std::size_t count = std::size_t((payload(at) >> 32) & 0xFF'FFFF);
        const bool known = checked && sameKeys(at, close, checked);
        if (count > 1 && !known
            && (count <= kMostPaired                ? repeatsByPairs(at, close)
                    : count <= KeyTable::kMaxKeys ? repeatsInTable(at, close)
                                                  : repeatsSorted(at, close)))
            return true;
        for (std::size_t member = at + 1, like = known ? checked + 1 : 0; member < close; member = after(member + 1)) {
            const char kind = tagAt(member + 1);
            if ((kind == '[' || kind == '{') && repeats(member + 1, like ? like + 1 : 0))
                return true;
            if (like)
                like = after(like + 1);
        }
        return false;
    }

    // Whether the object at `at` names one of its own keys twice (what it
    // holds is not looked at).
    bool ownKeysRepeat(std::size_t at)
    {
        const std::size_t close = std::size_t(payload(at) & 0xFFFF'FFFFu) - 1;
        const std::size_t count = std::size_t((payload(at) >> 32) & 0xFF'FFFF);
        return count > 1
            && (count <= kMostPaired                ? repeatsByPairs(at, close)
                    : count <= KeyTable::kMaxKeys ? repeatsInTable(at, close)
                                                  : repeatsSorted(at, close));
    }

private:
    char tagAt(std::size_t at) const { return char(m_tape[at] >> 56); }
    std::uint64_t payload(std::size_t at) const { return m_tape[at] & 0x00FF'FFFF'FFFF'FFFFull; }
    // Without a branch on the kind: the kinds of neighbouring values vary.
    std::size_t after(std::size_t at) const
    {
        const std::uint64_t word = m_tape[at];
        const char tag = char(word >> 56);
        const bool number = tag == 'l' || tag == 'u' || tag == 'd';
        return tag == '[' || tag == '{' ? std::size_t(word & 0xFFFF'FFFFu) : at + 1 + std::size_t(number);
    }
    const std::uint8_t *key(std::size_t at) const { return m_strings + payload(at); }

    // Whether the object at `at` names the keys of the one at `other`, one
    // for one in the same order (then it repeats none either).
    bool sameKeys(std::size_t at, std::size_t close, std::size_t other) const
    {
        const std::size_t count = std::size_t((payload(at) >> 32) & 0xFF'FFFF);
        if (count > KeyTable::kMaxKeys || count != std::size_t((payload(other) >> 32) & 0xFF'FFFF))
            return false;
        for (std::size_t member = at + 1, like = other + 1; member < close;
             member = after(member + 1), like = after(like + 1)) {
            const std::uint8_t *text = key(member);
            const std::uint8_t *likeText = key(like);
            const std::uint32_t length = word32(text);
            if (length != word32(likeText) || !sameBytes(text + 4, likeText + 4, length))
                return false;
        }
        return true;
    }

    // A small object (an owner, a tag, a permission) has its keys compared
    // pair by pair: a few length words, where the table would hash each key.
    static constexpr std::size_t kMostPaired = 8;
    bool repeatsByPairs(std::size_t at, std::size_t close) const
    {
        std::array<const std::uint8_t *, kMostPaired> keys;
        std::size_t count = 0;
        for (std::size_t member = at + 1; member < close; member = after(member + 1)) {
            const std::uint8_t *text = key(member);
            const std::uint32_t length = word32(text);
            for (std::size_t i = 0; i < count; ++i) {
                if (word32(keys[i]) == length && sameBytes(keys[i] + 4, text + 4, length))
                    return true;
            }
            keys[count++] = text;
        }
        return false;
    }

    bool repeatsInTable(std::size_t at, std::size_t close)
    {
        m_table.startObject(m_strings);
        for (std::size_t member = at + 1; member < close; member = after(member + 1)) {
            const std::uint8_t *text = key(member);
            if (!m_table.add(keySignature(text + 4, word32(text)), text))
                return true;
        }
        return false;
    }

    bool repeatsSorted(std::size_t at, std::size_t close)
    {
        std::vector<std::pair<std::uint64_t, const std::uint8_t *>> keys;
        for (std::size_t member = at + 1; member < close; member = after(member + 1)) {
            const std::uint8_t *text = key(member);
            keys.emplace_back(keySignature(text + 4, word32(text)), text);
        }
        std::sort(keys.begin(), keys.end());
        for (std::size_t i = 1; i < keys.size(); ++i) {
            for (std::size_t j = i; j > 0 && keys[j - 1].first == keys[i].first; --j) {
                if (sameKey(keys[j - 1].second, keys[i].second))
                    return true;
            }
        }
        return false;
    }

    static KeyTable &threadTable()
    {
        thread_local KeyTable table;
        return table;
    }

    const std::uint64_t *m_tape;
    const std::uint8_t *m_strings;
    KeyTable &m_table = threadTable();
};

// The Document of parseForRecord this thread reads, while the walk for
// repeated keys waits (its tape), and what the walk found.
struct PendingKeys {
    const std::uint64_t *tape = nullptr;
    bool live = false;
    bool found = false;
};
thread_local PendingKeys pendingKeys [[gnu::tls_model("initial-exec")]];

} // namespace

void Value::checkKeysOnce() const
{
    if (!m_tape || m_tape != pendingKeys.tape)
        return;
    pendingKeys.tape = nullptr;
    if (KeyCheck(m_tape, m_strings).repeats(1)) {
        pendingKeys.found = true;
        throw RepeatedKeys();
    }
}

// The tape of the last answer of this thread, kept for the next one: a large
// answer's tape is megabytes, and allocating and freeing it for every answer
// cost more than parsing it. Tapes of answers above 16 MB are not kept.
constexpr std::size_t kKeptTapeCapacity = 16 * 1024 * 1024;
thread_local std::unique_ptr<simdjson::dom::document> spareDocument;

Document::Document()
    : m_document(spareDocument ? std::move(spareDocument) : std::make_unique<simdjson::dom::document>())
{
    if (!textCache) {
        ownedTextCache = std::make_unique<TextCache>();
        textCache = ownedTextCache.get();
    }
    ++textCache->liveDocuments;
}

Document::Document(Document &&) noexcept = default;

Document &Document::operator=(Document &&other) noexcept
{
    std::swap(m_document, other.m_document);
    std::swap(m_keysPending, other.m_keysPending);
    return *this;
}

Document::~Document()
{
    if (!m_document)
        return;
    if (m_keysPending)
        pendingKeys = {};
    if (--textCache->liveDocuments == 0)
        textCache->clear();
    if (!spareDocument && m_document->capacity() <= kKeptTapeCapacity)
        spareDocument = std::move(m_document);
}

static_assert(kParsePadding >= simdjson::SIMDJSON_PADDING);

namespace {

// Whether the bytes after the text belong to its buffer: free room (never
// written to here), not another text's.
bool hasParsePadding(const QByteArray &bytes)
{
    // data_ptr() only reads here: it has no const form.
    return const_cast<QByteArray &>(bytes).data_ptr().freeSpaceAtEnd() >= kParsePadding;
}

} // namespace

void appendForParsing(QByteArray &bytes, QByteArrayView more)
{
    if (more.isEmpty())
        return;
    const qsizetype needed = bytes.size() + more.size() + kParsePadding;
    if (bytes.capacity() < needed || !bytes.isDetached())
        bytes.reserve(std::max(needed, 2 * bytes.capacity()));
    bytes.append(more);
}

Document Document::parse(QByteArrayView bytes)
{
    Document out;
    parseInto(out, bytes, true, false);
    return out;
}

Document Document::parse(const QByteArray &bytes)
{
    Document out;
    parseInto(out, bytes, true, hasParsePadding(bytes));
    return out;
}

Document Document::parseForRecord(const QByteArray &bytes)
{
    const bool padded = hasParsePadding(bytes);
    Document out;
    if (pendingKeys.live) {
        parseInto(out, bytes, true, padded);
        return out;
    }
    parseInto(out, bytes, false, padded);
    out.m_keysPending = true;
    pendingKeys = {out.m_document->tape.get(), true, false};
    return out;
}

bool Document::repeatFound() const
{
    return m_keysPending && pendingKeys.found;
}

void Document::parseInto(Document &out, QByteArrayView bytes, bool checkKeys, bool padded)
{
    // An empty answer may come without any buffer (a null array): the
    // parser is never handed a null pointer, even for no bytes.
    if (bytes.data() == nullptr) {
        bytes = QByteArrayView("", 0);
        padded = false;
    }
    // nlohmann skips a byte-order mark before the value; so does this.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Rewritings are std::strings of their own, copied when parsed.
    const auto parseWith = [&out](simdjson::dom::parser &parser, const char *data, std::size_t size, bool inPlace = false) {
        return parser
            .parse_into_document(*out.m_document, reinterpret_cast<const std::uint8_t *>(data), size, !inPlace)
            .error();
    };
    simdjson::error_code error = parseWith(threadParser(), bytes.data(), std::size_t(bytes.size()), padded);
    if (error == simdjson::DEPTH_ERROR) {
        // Refuses with the message of json::parse when too deep indeed.
        checkNesting(bytes);
        error = parseWith(deepParser(), bytes.data(), std::size_t(bytes.size()), padded);
    }
    if (error == simdjson::NUMBER_ERROR) {
        // An integer past 64 bits is not an error for nlohmann, which reads it
        // as a real number; every other bad number is one for both. Let
        // nlohmann judge the text and parse its rewriting, where such an
        // integer is written as a real.
        const std::string rewritten = json::parse(QByteArray::fromRawData(bytes.data(), bytes.size())).dump();
        error = parseWith(deepParser(), rewritten.data(), rewritten.size());
    }
    if (error != simdjson::SUCCESS)
        failParse(simdjson::error_message(error));
    // nlohmann keeps one member per key, in the first place with the last
    // value; the tape keeps every member, so a lookup could find either. A
    // text that repeats a key is read through nlohmann's rewriting of it.
    if (checkKeys && KeyCheck(*out.m_document).repeats(1)) {
        const std::string rewritten = json::parse(QByteArray::fromRawData(bytes.data(), bytes.size())).dump();
        error = parseWith(deepParser(), rewritten.data(), rewritten.size());
        if (error != simdjson::SUCCESS)
            failParse(simdjson::error_message(error));
    }
}

Value Document::root() const
{
    return Value(m_document->tape.get(), m_document->string_buf.get(), 1);
}

// --- Object cursor ---------------------------------------------------------------

ObjectCursor::ObjectCursor(const Value &object)
    : m_object(object)
    , m_first(object.firstChild())
    , m_end(object.endChild())
    , m_next(m_first)
    , m_count(object.is_object() ? object.tapeSize() : 0)
{
    // Only this object is read by its keys here: its own keys are checked,
    // not the whole text's.
    if (m_count > 1 && object.m_tape && object.m_tape == pendingKeys.tape
        && KeyCheck(object.m_tape, object.m_strings).ownKeysRepeat(object.m_index)) {
        pendingKeys.found = true;
        throw RepeatedKeys();
    }
}

std::optional<Value> ObjectCursor::find(std::string_view key)
{
    if (const std::uint64_t *tape = m_object.m_tape) {
        // Keys sit on the tape as texts, each followed by its value. The
        // member after the last match is nearly always the one asked for.
        std::size_t at = m_next;
        for (std::size_t step = 0; step < m_count; ++step) {
            if (at == m_end)
                at = m_first;
            const std::uint8_t *name = m_object.m_strings + m_object.payload(at);
            std::uint32_t length;
            std::memcpy(&length, name, sizeof length);
            const std::size_t valueAt = at + 1;
            at = m_object.after(valueAt);
            if (length == key.size() && sameBytes(name + sizeof length, key.data(), length)) {
                m_next = at;
                return Value(tape, m_object.m_strings, valueAt);
            }
        }
        return std::nullopt;
    }
    std::size_t at = m_next;
    for (std::size_t step = 0; step < m_count; ++step) {
        if (at == m_end)
            at = m_first;
        const Member member = m_object.member(at);
        at = m_object.nextMember(at);
        if (member.key == key) {
            m_next = at;
            return member.value;
        }
    }
    return std::nullopt;
}

// --- Keys of a record --------------------------------------------------------------

namespace {

// Field names differ in length and in their first, middle and last bytes.
std::size_t keyHash(std::string_view key)
{
    const std::size_t size = key.size();
    std::uint64_t hash = size;
    if (size > 0) {
        hash ^= std::uint64_t(std::uint8_t(key[0])) << 8 | std::uint64_t(std::uint8_t(key[size / 2])) << 16
            | std::uint64_t(std::uint8_t(key[size - 1])) << 24;
    }
    return std::size_t((hash * 0x9E37'79B9'7F4A'7C15ull) >> 40);
}

[[gnu::always_inline]] inline bool sameKeyText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sameBytes(a.data(), b.data(), a.size());
}

} // namespace

KeySet::KeySet(std::vector<std::string_view> keys)
    : m_keys(std::move(keys))
{
    m_heads.reserve(m_keys.size());
    for (const std::string_view key : m_keys) {
        Head head;
        std::memcpy(&head.bytes, key.data(), std::min<std::size_t>(key.size(), 8));
        head.length = std::uint32_t(key.size());
        m_heads.push_back(head);
    }
    std::size_t tableSize = 8;
    while (tableSize < 2 * m_keys.size())
        tableSize *= 2;
    m_slots.assign(tableSize, 0);
    m_mask = tableSize - 1;
    if (m_keys.size() > kMostKeys)
        return;
    for (std::size_t n = 0; n < m_keys.size(); ++n) {
        if (find(m_keys[n], m_keys.size()) >= 0)
            return;
        std::size_t slot = keyHash(m_keys[n]) & m_mask;
        while (m_slots[slot])
            slot = (slot + 1) & m_mask;
        m_slots[slot] = std::uint8_t(n + 1);
    }
    m_usable = true;
}

int KeySet::find(std::string_view key, std::size_t guess) const
{
    if (guess < m_keys.size() && sameKeyText(m_keys[guess], key))
        return int(guess);
    for (std::size_t slot = keyHash(key) & m_mask;; slot = (slot + 1) & m_mask) {
        const std::uint8_t entry = m_slots[slot];
        if (!entry)
            return -1;
        if (sameKeyText(m_keys[entry - 1], key))
            return entry - 1;
    }
}

MemberSlots::MemberSlots(const Value &object, const KeySet &keys)
    : m_object(object)
{
    std::fill_n(m_at.begin(), keys.size(), 0u);
    std::size_t guess = 0;
    if (object.m_tape) {
        // Keys sit on the tape as texts, each followed by its value; a later
        // member of the same key replaces the earlier one.
        for (std::size_t at = object.firstChild(), end = object.endChild(); at != end;) {
            const std::uint8_t *text = object.m_strings + object.payload(at);
            const std::size_t valueAt = at + 1;
            at = object.after(valueAt);
            const int n = keys.findOnTape(text + 4, word32(text), guess);
            if (n >= 0) {
                m_at[std::size_t(n)] = std::uint32_t(valueAt);
                guess = std::size_t(n) + 1;
            }
        }
        return;
    }
    // A nlohmann object names each key once; should one be built otherwise,
    // its first member counts, as nlohmann's own lookups find it.
    const auto &members = object.m_json->get_ref<const Json::object_t &>();
    std::uint32_t ordinal = 0;
    for (const auto &member : members) {
        ++ordinal;
        const int n = keys.find(member.first, guess);
        if (n >= 0 && !m_at[std::size_t(n)]) {
            m_at[std::size_t(n)] = ordinal;
            guess = std::size_t(n) + 1;
        }
    }
}


} // namespace kestrum::json

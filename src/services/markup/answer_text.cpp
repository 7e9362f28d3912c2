#include "services/markup/answer_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kestrum::markup {

namespace {

// The white space of isSpace() as the items of a character class.
constexpr QStringView kSpaceItems =
    u"\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}";

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

bool isBlank(QStringView text)
{
    for (QChar c : text) {
        if (!isSpace(c))
            return false;
    }
    return true;
}

QStringView trimmedView(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpace(text[start]))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

QString trimmed(QStringView text)
{
    return trimmedView(text).toString();
}

QString trimmedEnd(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && isSpace(text[end - 1]))
        --end;
    return text.first(end).toString();
}

QString trimmedStart(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    return text.sliced(start).toString();
}

QRegularExpression pattern(QStringView source, Case letterCase)
{
    QString out;
    out.reserve(source.size() * 2);
    bool inClass = false;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'\\' && i + 1 < source.size()) {
            const QChar e = source[i + 1];
            ++i;
            if (e == u's') {
                if (inClass)
                    out += kSpaceItems;
                else
                    out += u'[' + kSpaceItems.toString() + u']';
            } else if (e == u'x' && i + 1 < source.size() && source[i + 1] == u'{') {
                const qsizetype close = source.indexOf(u'}', i);
                out += source.sliced(i - 1, close - i + 2);
                i = close;
            } else {
                out += c;
                out += e;
            }
            continue;
        }
        if (inClass) {
            if (c == u']')
                inClass = false;
            out += c;
            continue;
        }
        if (c == u'[') {
            inClass = true;
            out += c;
            // A leading "]" or "^]" belongs to the class.
            if (i + 1 < source.size() && source[i + 1] == u'^') {
                out += u'^';
                ++i;
            }
            if (i + 1 < source.size() && source[i + 1] == u']') {
                out += u']';
                ++i;
            }
            continue;
        }
        if (letterCase == Case::asciiInsensitive && isAsciiLetter(c)) {
            out += u'[';
            out += c.toLower();
            out += c.toUpper();
            out += u']';
            continue;
        }
        out += c;
    }
    QRegularExpression re(out);
    re.optimize();
    Q_ASSERT_X(re.isValid(), "markup::pattern", qPrintable(re.errorString() + QStringLiteral(": ") + out));
    return re;
}

namespace {

// Where the first surrogate at or after `from` sits, or the size when there
// is none. Blocks of characters at a time: every step of the conversion
// checks the whole text, and almost every text has no surrogate at all.
qsizetype firstSurrogate(const char16_t *data, qsizetype size, qsizetype from)
{
    qsizetype i = from;
#ifdef __SSE2__
    // Eight characters to a register, thirty-two to a turn: a lane is a
    // surrogate when its top five bits are 11011.
    const __m128i top = _mm_set1_epi16(short(0xF800));
    const __m128i surrogate = _mm_set1_epi16(short(0xD800));
    const auto lanes = [&](const char16_t *at) {
        const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        return _mm_cmpeq_epi16(_mm_and_si128(word, top), surrogate);
    };
    for (; i + 32 <= size; i += 32) {
        const __m128i any = _mm_or_si128(_mm_or_si128(lanes(data + i), lanes(data + i + 8)),
                                         _mm_or_si128(lanes(data + i + 16), lanes(data + i + 24)));
        if (_mm_movemask_epi8(any) != 0)
            break;
    }
#else
    // Four characters to a word: a lane is a surrogate when its top five
    // bits are 11011, that is when the lane of `x` below is zero.
    constexpr std::uint64_t top = 0xF800'F800'F800'F800ull;
    constexpr std::uint64_t surrogate = 0xD800'D800'D800'D800ull;
    constexpr std::uint64_t ones = 0x0001'0001'0001'0001ull;
    constexpr std::uint64_t highs = 0x8000'8000'8000'8000ull;
    const auto anyIn = [&](const char16_t *at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        const std::uint64_t x = (word & top) ^ surrogate;
        return ((x - ones) & ~x & highs) != 0;
    };
    for (; i + 16 <= size; i += 16) {
        if (anyIn(data + i) | anyIn(data + i + 4) | anyIn(data + i + 8) | anyIn(data + i + 12))
            break;
    }
#endif
    for (; i < size; ++i) {
        if ((data[i] & 0xF800) == 0xD800)
            return i;
    }
    return size;
}

// The first lone surrogate at or after `from`, or the size.
qsizetype firstLoneSurrogate(const char16_t *data, qsizetype size, qsizetype from)
{
    for (qsizetype i = firstSurrogate(data, size, from); i < size; i = firstSurrogate(data, size, i)) {
        if (QChar::isHighSurrogate(data[i]) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
            i += 2;
            continue;
        }
        return i;
    }
    return size;
}

} // namespace

QString validUtf16(QStringView text)
{
    QString out = text.toString();
    const char16_t *source = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = firstLoneSurrogate(source, size, 0);
    if (i == size)
        return out;
    QChar *data = out.data();
    for (; i < size; i = firstLoneSurrogate(source, size, i + 1))
        data[i] = QChar::ReplacementCharacter;
    return out;
}

QString validUtf16(const QString &text)
{
    if (firstLoneSurrogate(QStringView(text).utf16(), text.size(), 0) == text.size())
        return text;
    return validUtf16(QStringView(text));
}

std::optional<Span> findNext(const QRegularExpression &re, const QString &text, qsizetype from)
{
    if (from > text.size())
        return std::nullopt;
    const QRegularExpressionMatch m =
        re.match(text, from, QRegularExpression::NormalMatch, QRegularExpression::DontCheckSubjectStringMatchOption);
    if (!m.hasMatch())
        return std::nullopt;
    return Span{m.capturedStart(), m.capturedEnd()};
}

qsizetype indexOfAsciiCaseless(QStringView text, QLatin1StringView needle, qsizetype from)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const qsizetype n = needle.size();
    const qsizetype last = text.size() - n;
    if (n == 0)
        return from <= text.size() ? std::max<qsizetype>(from, 0) : -1;
    const char16_t *data = text.utf16();
    // The first character by a plain comparison (either case of a letter),
    // the rest only where it matched.
    const char16_t first = lower(char16_t(needle[0].unicode()));
    const char16_t other = first >= u'a' && first <= u'z' ? char16_t(first - 32) : first;
    for (qsizetype i = std::max<qsizetype>(from, 0); i <= last; ++i) {
        // A first character that is no letter is found by the vectorised
        // search, after a look at the next few characters by hand: in a
        // text of tags the candidates stand close together, and a library
        // call for each costs more than reading them.
        if (first == other) {
            const qsizetype near = std::min(last + 1, i + 32);
            while (i < near && data[i] != first)
                ++i;
            if (i == near) {
                if (near > last)
                    return -1;
                i = text.indexOf(QChar(first), i);
                if (i < 0 || i > last)
                    return -1;
            }
        } else if (data[i] != first && data[i] != other) {
            continue;
        }
        qsizetype k = 1;
        while (k < n && lower(data[i + k]) == lower(char16_t(needle[k].unicode())))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

qsizetype NextChar::from(qsizetype position)
{
    if (m_found != -2 && position >= m_askedFrom && (m_found == -1 || position <= m_found))
        return m_found;
    m_askedFrom = position;
    m_found = position >= m_text.size() ? -1 : m_text.indexOf(m_c, position);
    return m_found;
}

std::optional<Span> NextMatch::from(qsizetype position)
{
    if (m_asked && position >= m_askedFrom && (!m_found || position <= m_found->start))
        return m_found;
    m_asked = true;
    m_askedFrom = position;
    if (m_re) {
        m_found = findNext(*m_re, m_text, position);
    } else {
        const qsizetype at = position > m_text.size() ? -1 : indexOfAsciiCaseless(m_text, m_literal, position);
        m_found = at < 0 ? std::nullopt : std::optional<Span>(Span{at, at + m_literal.size()});
    }
    return m_found;
}

void Rebuild::grow(qsizetype needed)
{
    // Room for the rest of the text unchanged and some growth besides, so a
    // text whose pieces grow a little reallocates seldom.
    const qsizetype rest = m_text.size() - m_copied;
    const qsizetype wanted = std::max(needed + rest + rest / 8 + 16, m_out.size() * 2);
    // Exactly that much: resize() alone would round a large buffer up to
    // the next power of two, and fresh pages are what a large text costs.
    m_out.reserve(wanted);
    m_out.resize(wanted);
    m_data = m_out.data();
}

void Rebuild::append(QStringView piece)
{
    const qsizetype n = piece.size();
    if (n == 0)
        return;
    if (m_size + n > m_out.size())
        grow(m_size + n);
    std::memcpy(static_cast<void *>(m_data + m_size), piece.data(), std::size_t(n) * sizeof(QChar));
    m_size += n;
}

void Rebuild::replace(qsizetype start, qsizetype end, QStringView with)
{
    append(m_text.sliced(m_copied, start - m_copied));
    append(with);
    m_copied = end;
    m_changed = true;
}

void Rebuild::replace(qsizetype start, qsizetype end, std::initializer_list<QStringView> pieces)
{
    append(m_text.sliced(m_copied, start - m_copied));
    for (QStringView piece : pieces)
        append(piece);
    m_copied = end;
    m_changed = true;
}

QString Rebuild::finish()
{
    if (!m_changed)
        return m_source ? *m_source : m_text.toString();
    append(m_text.sliced(m_copied));
    m_copied = m_text.size();
    m_out.truncate(m_size);
    m_data = nullptr;
    m_size = 0;
    m_changed = false;
    return std::move(m_out);
}

std::optional<Span> TagFinder::next(qsizetype from)
{
    if (m_exhausted)
        return std::nullopt;
    const std::optional<Span> prefix = m_prefixes.from(from);
    if (!prefix) {
        m_exhausted = true;
        return std::nullopt;
    }
    const qsizetype gt = m_gt.from(prefix->end);
    if (gt < 0) {
        m_exhausted = true;
        return std::nullopt;
    }
    m_attributes = m_text.sliced(prefix->end, gt - prefix->end);
    return Span{prefix->start, gt + 1};
}

} // namespace kestrum::markup

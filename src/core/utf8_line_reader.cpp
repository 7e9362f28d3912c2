#include "core/utf8_line_reader.h"

#include <QChar>

#include <simdjson.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace kestrum::core {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// UTF-16 units of UTF-8 text, a character counted at its lead byte.
qsizetype utf16Units(QByteArrayView text)
{
    qsizetype units = 0;
    for (const char byte : text) {
        const auto b = static_cast<unsigned char>(byte);
        units += (b & 0xC0) != 0x80 ? 1 : 0; // one per character...
        units += b >= 0xF0 ? 1 : 0; // ...two above U+FFFF
    }
    return units;
}

// The units counted for the character left unfinished at the end of the
// text `held` + `rest`: its lead byte is among the last three.
qsizetype unfinishedUnits(QByteArrayView held, QByteArrayView rest)
{
    for (qsizetype back = 1; back <= 3; ++back) {
        const qsizetype at = rest.size() - back;
        if (at < 0 && held.size() + at < 0)
            break;
        const auto b = static_cast<unsigned char>(at >= 0 ? rest[at] : held[held.size() + at]);
        if (b >= 0xC0)
            return b >= 0xF0 ? 2 : 1;
    }
    return 0;
}

// The first line end (LF or CR) in `text`, or -1. Lines are short: eight
// bytes a step, without a call.
qsizetype lineEnd(QByteArrayView text)
{
    constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101ull;
    constexpr std::uint64_t kTops = 0x8080'8080'8080'8080ull;
    // The top bits of the lanes that hold LF or CR (and maybe of lanes above
    // such a lane: only the lowest mark tells where one is).
    const auto endLanes = [](std::uint64_t word) {
        const std::uint64_t lf = word ^ (kOnes * '\n');
        const std::uint64_t cr = word ^ (kOnes * '\r');
        return (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kTops;
    };
    const char *begin = text.data();
    const qsizetype size = text.size();
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, begin + at, sizeof word);
        if (const std::uint64_t ends = endLanes(word))
            return at + std::countr_zero(ends) / 8;
    }
    for (; at < size; ++at) {
        if (begin[at] == '\n' || begin[at] == '\r')
            return at;
    }
    return -1;
}

// The character that begins at `at` when it is white space for QChar, and
// its length in bytes; 0 when it is none.
int spaceAt(const unsigned char *at, const unsigned char *end)
{
    const unsigned b = *at;
    if (b < 0x80)
        return b == ' ' || (b >= '\t' && b <= '\r') ? 1 : 0;
    char32_t code = 0;
    int length = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        code = b & 0x1F;
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        code = b & 0x0F;
        length = 3;
    } else {
        return 0; // four-byte characters are no white space
    }
    if (end - at < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(char(at[i])))
            return 0;
        code = (code << 6) | (at[i] & 0x3F);
    }
    return QChar::isSpace(code) ? length : 0;
}

} // namespace

qsizetype Utf8Validator::check(QByteArrayView bytes)
{
    if (m_failed)
        return 0;
    // Between two characters, the whole characters of a longer piece are
    // checked at once; the character that may be unfinished at its end (its
    // lead byte among the last four), short pieces and any piece that is not
    // UTF-8, byte by byte.
    if (m_missing == 0 && bytes.size() >= 64) {
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
        qsizetype whole = bytes.size();
        for (qsizetype back = 1; back <= 4 && back <= bytes.size(); ++back) {
            const unsigned char b = data[bytes.size() - back];
            if ((b & 0xC0) != 0x80) {
                if (b >= 0xC0)
                    whole = bytes.size() - back;
                break;
            }
        }
        if (whole > 0 && simdjson::validate_utf8(bytes.data(), std::size_t(whole)))
            return whole + checkEach(bytes.sliced(whole));
    }
    return checkEach(bytes);
}

qsizetype Utf8Validator::checkEach(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    // Where the character being read began; before 0 when in an earlier piece.
    qsizetype sequenceStart = m_missing > 0 ? -1 : 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (m_missing == 0) {
            // Runs of ASCII, eight bytes a step.
            while (i + 8 <= size) {
                std::uint64_t word;
                std::memcpy(&word, data + i, sizeof word);
                if (word & 0x8080'8080'8080'8080ull)
                    break;
                i += 8;
            }
            if (i == size)
                break;
        }
        const unsigned char b = data[i];
        if (m_missing > 0) {
            if (b < m_low || b > m_high) {
                m_failed = true;
                return qMax<qsizetype>(sequenceStart, 0);
            }
            m_low = 0x80;
            m_high = 0xBF;
            --m_missing;
            continue;
        }
        sequenceStart = i;
        if (b < 0x80)
            continue;
        if (b >= 0xC2 && b <= 0xDF) {
            m_missing = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_missing = 2;
            if (b == 0xE0)
                m_low = 0xA0; // no overlong forms
            else if (b == 0xED)
                m_high = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_missing = 3;
            if (b == 0xF0)
                m_low = 0x90;
            else if (b == 0xF4)
                m_high = 0x8F; // nothing above U+10FFFF
        } else {
            m_failed = true;
            return i;
        }
    }
    return size;
}

bool Utf8LineReader::fits(QByteArrayView held, QByteArrayView rest, bool unfinished) const
{
    // A UTF-16 unit takes at least one byte: only long lines are counted.
    if (held.size() + rest.size() <= m_maxLineLength)
        return true;
    const qsizetype units = utf16Units(held) + utf16Units(rest) - (unfinished ? unfinishedUnits(held, rest) : 0);
    return units <= m_maxLineLength;
}

void Utf8LineReader::fail(bool tooLong)
{
    m_failed = true;
    m_tooLong = tooLong;
    m_partial.clear();
}

bool Utf8LineReader::addLine(QByteArrayView rest)
{
    if (!fits(m_partial, rest, false)) {
        fail(true);
        return false;
    }
    if (m_partial.isEmpty()) {
        m_lines.append(rest);
        return true;
    }
    // The line began in an earlier piece: joined in a buffer of its own, so
    // that the next unfinished line can be held meanwhile.
    m_joined.swap(m_partial);
    m_joined.append(rest);
    m_partial.truncate(0);
    m_lines.append(m_joined);
    return true;
}

const QList<QByteArrayView> &Utf8LineReader::feed(QByteArrayView bytes)
{
    m_lines.clear();
    if (isOver() || bytes.isEmpty())
        return m_lines;
    const qsizetype good = m_utf8.check(bytes);
    QByteArrayView text = bytes.first(good);
    if (m_atStart && !text.isEmpty()) {
        // The bytes of a byte-order mark are held until it is whole, then dropped.
        while (!text.isEmpty() && m_partial.size() < 3 && text.front() == kByteOrderMark[m_partial.size()]) {
            m_partial.append(text.front());
            text = text.sliced(1);
        }
        if (m_partial.size() == 3) {
            m_partial.truncate(0);
            m_atStart = false;
        } else if (!text.isEmpty()) {
            m_atStart = false; // not a mark: its bytes are text of the first line
        }
    }
    if (m_skipLf && !text.isEmpty()) {
        m_skipLf = false;
        if (text.front() == '\n')
            text = text.sliced(1);
    }
    for (qsizetype end = lineEnd(text); end >= 0; end = lineEnd(text)) {
        if (!addLine(text.first(end)))
            return m_lines;
        if (text[end] == '\r') {
            if (end + 1 < text.size()) {
                if (text[end + 1] == '\n')
                    ++end;
            } else {
                m_skipLf = true;
            }
        }
        text = text.sliced(end + 1);
    }
    if (!fits(m_partial, text, m_utf8.insideCharacter())) {
        fail(true);
        return m_lines;
    }
    m_partial.append(text);
    if (m_utf8.failed())
        fail(false);
    return m_lines;
}

const QList<QByteArrayView> &Utf8LineReader::finish()
{
    m_lines.clear();
    if (isOver())
        return m_lines;
    m_finished = true;
    if (m_utf8.insideCharacter()) {
        fail(false);
        return m_lines;
    }
    if (!m_partial.isEmpty()) {
        m_joined.swap(m_partial);
        m_partial.truncate(0);
        m_lines.append(m_joined);
    }
    return m_lines;
}

QByteArrayView trimmedUtf8(QByteArrayView text)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = begin + text.size();
    // ASCII ends are told without decoding.
    const auto asciiSpace = [](unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); };
    while (begin < end) {
        if (*begin < 0x80) {
            if (!asciiSpace(*begin))
                break;
            ++begin;
            continue;
        }
        const int length = spaceAt(begin, end);
        if (!length)
            break;
        begin += length;
    }
    while (begin < end) {
        if (end[-1] < 0x80) {
            if (!asciiSpace(end[-1]))
                break;
            --end;
            continue;
        }
        // Back to the lead byte of the last character.
        const unsigned char *last = end - 1;
        while (last > begin && end - last < 4 && isContinuation(char(*last)))
            --last;
        const int length = spaceAt(last, end);
        if (!length || last + length != end)
            break;
        end = last;
    }
    return QByteArrayView(reinterpret_cast<const char *>(begin), end - begin);
}

std::optional<QString> dataLinePayload(QStringView line)
{
    static constexpr QLatin1String kField("data:");
    if (!line.startsWith(kField))
        return std::nullopt;
    QStringView payload = line.sliced(kField.size());
    if (payload.startsWith(QLatin1Char(' ')))
        payload = payload.sliced(1);
    return payload.toString();
}

} // namespace kestrum::core

#include "core/utf8_line_reader.h"

namespace kestrum::core {

namespace {
bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length of the sequence a lead byte opens (1 for ASCII and for bytes
// that open none).
int sequenceLength(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if ((b & 0xE0) == 0xC0)
        return 2;
    if ((b & 0xF0) == 0xE0)
        return 3;
    if ((b & 0xF8) == 0xF0)
        return 4;
    return 1;
}
} // namespace

void Utf8LineReader::trackUnfinishedSequence(QByteArrayView bytes)
{
    qsizetype from = 0;
    if (m_sequenceMissing > 0) {
        while (from < bytes.size() && m_sequenceMissing > 0 && isContinuation(bytes[from])) {
            ++from;
            --m_sequenceMissing;
        }
        if (from == bytes.size())
            return;
        m_sequenceMissing = 0;
    }
    // Look for a lead byte among the last (up to) four bytes.
    for (qsizetype at = bytes.size() - 1; at >= from && at >= bytes.size() - 4; --at) {
        if (isContinuation(bytes[at]))
            continue;
        const qsizetype present = bytes.size() - at;
        const int length = sequenceLength(bytes[at]);
        m_sequenceMissing = length > present ? int(length - present) : 0;
        return;
    }
}

QStringList Utf8LineReader::feed(QByteArrayView bytes)
{
    QStringList lines;
    if (bytes.isEmpty() || m_tooLong)
        return lines;
    trackUnfinishedSequence(bytes);
    const QString text = m_decoder.decode(bytes);

    qsizetype start = 0;
    const qsizetype size = text.size();
    if (m_skipLf && size > 0) {
        m_skipLf = false;
        if (text.at(0) == QLatin1Char('\n'))
            start = 1;
    }
    for (qsizetype i = start; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        if (m_partial.size() + (i - start) > m_maxLineLength) {
            m_tooLong = true;
            m_partial.clear();
            return lines;
        }
        m_partial.append(QStringView(text).sliced(start, i - start));
        lines.append(std::exchange(m_partial, QString()));
        if (c == QLatin1Char('\r')) {
            if (i + 1 < size) {
                if (text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
            } else {
                m_skipLf = true;
            }
        }
        start = i + 1;
    }
    if (m_partial.size() + (size - start) > m_maxLineLength) {
        m_tooLong = true;
        m_partial.clear();
        return lines;
    }
    m_partial.append(QStringView(text).sliced(start));
    return lines;
}

std::optional<QString> Utf8LineReader::finish()
{
    // The decoder holds the bytes of a character that never finished.
    if (m_sequenceMissing > 0)
        m_partial.append(QChar(QChar::ReplacementCharacter));
    std::optional<QString> last;
    if (!m_partial.isEmpty())
        last = m_partial;
    reset();
    return last;
}

void Utf8LineReader::reset()
{
    m_decoder.resetState();
    m_partial.clear();
    m_skipLf = false;
    m_tooLong = false;
    m_sequenceMissing = 0;
}

qsizetype Utf8Validator::check(QByteArrayView bytes)
{
    if (m_failed)
        return 0;
    // Where the character being read began; before 0 when in an earlier piece.
    qsizetype sequenceStart = m_missing > 0 ? -1 : 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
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
    return bytes.size();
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

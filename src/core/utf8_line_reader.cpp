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
    if (bytes.isEmpty())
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
    m_sequenceMissing = 0;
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

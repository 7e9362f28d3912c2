#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

namespace kestrum::core {

// Splits a byte stream (a streamed answer read piece by piece) into text
// lines. One stateful UTF-8 decoder serves the whole stream, so a character
// whose bytes arrive in two reads is decoded whole, never replaced.
//
// A line ends at LF, CRLF or a lone CR. A line ended by CR is handed out at
// once; an LF that follows it, even in the next piece, only completes that
// CRLF and never makes an empty line of its own. Empty lines between two
// line ends are kept (they separate events).
class Utf8LineReader {
public:
    // Decodes `bytes` and returns the lines they complete, without their
    // line ends. Bytes of an unfinished line are kept for the next call.
    QStringList feed(QByteArrayView bytes);

    // Ends the stream: returns the last line when it had no line end (an
    // unfinished UTF-8 sequence at the very end becomes U+FFFD), or nothing.
    // The reader is ready for a new stream afterwards.
    std::optional<QString> finish();

    // Forgets everything held for the current stream.
    void reset();

    // Whether text of an unfinished line is held.
    bool hasPartialLine() const { return !m_partial.isEmpty(); }

private:
    // Follows the UTF-8 structure of the stream's tail, so that finish()
    // knows whether the decoder still holds part of a character.
    void trackUnfinishedSequence(QByteArrayView bytes);

    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_partial;
    bool m_skipLf = false;
    int m_sequenceMissing = 0; // bytes still missing from the last character
};

// The payload of a "data:" line of an event stream: the text after "data:"
// without one optional leading space; nothing for any other line.
std::optional<QString> dataLinePayload(QStringView line);

} // namespace kestrum::core

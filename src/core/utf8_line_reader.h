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
//
// A line longer than the reader's limit (complete or not) ends the stream:
// the lines before it are handed out, nothing after it is read, and
// lineTooLong() tells. This bounds what a stream that never ends its line
// can make the reader hold.
class Utf8LineReader {
public:
    // 16 Mi UTF-16 units (32 MiB of text) in one line.
    static constexpr qsizetype kMaxLineLength = 16 * 1024 * 1024;

    explicit Utf8LineReader(qsizetype maxLineLength = kMaxLineLength)
        : m_maxLineLength(maxLineLength)
    {
    }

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

    // Whether a line passed the limit: the stream is over.
    bool lineTooLong() const { return m_tooLong; }

    // Whether the stream so far held bytes that are not UTF-8 (each was
    // decoded as U+FFFD), for readers that must treat them as a failure.
    bool hasMalformedBytes() const { return m_decoder.hasError(); }
    // Whether the bytes so far stop inside a character (ask before finish()).
    bool endsInsideCharacter() const { return m_sequenceMissing > 0; }

private:
    // Follows the UTF-8 structure of the stream's tail, so that finish()
    // knows whether the decoder still holds part of a character.
    void trackUnfinishedSequence(QByteArrayView bytes);

    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_partial;
    qsizetype m_maxLineLength;
    bool m_skipLf = false;
    bool m_tooLong = false;
    int m_sequenceMissing = 0; // bytes still missing from the last character
};

// Checks a byte stream, piece by piece, for being UTF-8 (no overlong forms,
// no surrogates, nothing above U+10FFFF) and finds where the first malformed
// sequence begins, whatever the pieces. A reader that must fail on such
// bytes hands on only what comes before it:
//
//   const qsizetype good = validator.check(piece);
//   use(piece.first(good));
//   if (validator.failed()) ...
class Utf8Validator {
public:
    // How many leading bytes of `bytes` come before the first malformed
    // sequence (all of them when there is none). A sequence that began in an
    // earlier piece and turns out malformed here gives 0. Once failed, every
    // later piece gives 0.
    qsizetype check(QByteArrayView bytes);

    bool failed() const { return m_failed; }
    // Whether the bytes so far stop inside a character.
    bool insideCharacter() const { return m_missing > 0; }

private:
    int m_missing = 0; // continuation bytes still to come
    unsigned char m_low = 0x80; // range of the next continuation byte
    unsigned char m_high = 0xBF;
    bool m_failed = false;
};

// The payload of a "data:" line of an event stream: the text after "data:"
// without one optional leading space; nothing for any other line.
std::optional<QString> dataLinePayload(QStringView line);

} // namespace kestrum::core

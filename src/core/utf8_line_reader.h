#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::core {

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
    qsizetype checkEach(QByteArrayView bytes);

    int m_missing = 0; // continuation bytes still to come
    unsigned char m_low = 0x80; // range of the next continuation byte
    unsigned char m_high = 0xBF;
    bool m_failed = false;
};

// Splits a byte stream (a streamed answer read piece by piece as the network
// delivers it) into its lines of UTF-8 text. Both kinds of streamed answer
// read their bytes through it.
//
// The bytes must be UTF-8: the lines completed before the first malformed
// sequence are handed out, then the stream has failed. A character whose
// bytes arrive in two pieces is read whole; a stream that ends inside a
// character fails. A byte-order mark at the very start is skipped.
//
// A line ends at LF, CRLF or a lone CR. A line ended by CR is handed out at
// once; an LF that follows it, even in the next piece, only completes that
// CRLF and never makes an empty line of its own. Empty lines between two
// line ends are kept (they separate events). The last line counts when the
// stream ends without a line end.
//
// A line longer than the reader's limit (complete or not; counted in UTF-16
// units, as the text shows) fails the stream: the lines before it are
// handed out, nothing after it is read. This bounds what a stream that never
// ends its line can make the reader hold.
//
// The one who reads the lines may end the stream early (its end line):
// stop() while going through the lines of a piece; nothing after that line
// is read, and bytes after it cannot fail the stream any more.
class Utf8LineReader {
public:
    // 16 Mi UTF-16 units (32 MiB of text) in one line.
    static constexpr qsizetype kMaxLineLength = 16 * 1024 * 1024;

    explicit Utf8LineReader(qsizetype maxLineLength = kMaxLineLength)
        : m_maxLineLength(maxLineLength)
    {
    }

    // The lines that `bytes` complete, without their line ends. They view
    // `bytes` and the reader: valid while `bytes` lives and until the next
    // call. Nothing once the stream is over.
    const QList<QByteArrayView> &feed(QByteArrayView bytes);
    // The stream ended: its last line when it had no line end (none when it
    // ended inside a character, which fails it). The stream is over.
    const QList<QByteArrayView> &finish();
    // Ends the stream after the line being read.
    void stop() { m_stopped = true; }

    // The stream failed: bytes that are not UTF-8, or a line over the limit.
    bool hasFailed() const { return m_failed && !m_stopped; }
    // The stream failed on a line over the limit.
    bool lineTooLong() const { return m_tooLong && !m_stopped; }
    // The stream was stopped by its reader.
    bool isStopped() const { return m_stopped; }
    // Nothing more is read: stopped, failed or finished.
    bool isOver() const { return m_stopped || m_failed || m_finished; }

    // Whether bytes of an unfinished line are held.
    bool hasPartialLine() const { return !m_partial.isEmpty(); }

private:
    // Adds the line m_partial + `rest`; false (and failed) when it is too long.
    bool addLine(QByteArrayView rest);
    bool fits(QByteArrayView held, QByteArrayView rest, bool unfinished) const;
    void fail(bool tooLong);

    Utf8Validator m_utf8;
    QList<QByteArrayView> m_lines;
    QByteArray m_partial; // the unfinished line so far
    QByteArray m_joined; // the line completed from m_partial, viewed by m_lines
    qsizetype m_maxLineLength;
    bool m_atStart = true; // a byte-order mark may still come
    bool m_skipLf = false;
    bool m_failed = false;
    bool m_tooLong = false;
    bool m_stopped = false;
    bool m_finished = false;
};

// The text without white space (as QString::trimmed() sees it) at either end.
QByteArrayView trimmedUtf8(QByteArrayView text);

// The payload of a "data:" line of an event stream: the text after "data:"
// without one optional leading space; nothing for any other line.
std::optional<QString> dataLinePayload(QStringView line);

} // namespace kestrum::core

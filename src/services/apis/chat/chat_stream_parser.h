#pragma once

// Turns the bytes of a streamed classic answer into its events, piece by
// piece as the network delivers them.
//
// The bytes are one continuous UTF-8 text, read by core::Utf8LineReader: a
// character split between two pieces is joined. Lines end at LF, CRLF or CR
// (a CRLF split between two pieces is one line end). Only complete lines
// are read; the last line without a line end counts when the body ends. A
// line holds an event when it starts with "data: " (the colon and one
// blank); the rest, trimmed, is the event text. "[DONE]" ends the answer:
// nothing after it is read. Any other event text must be a JSON object
// whose "type" and "timestamp" are texts when present; events that are not
// are dropped. Every other line (blank lines, other fields) is ignored.

#include "core/utf8_line_reader.h"
#include "models/remote/chat_response/streaming_response.h"

#include <QByteArrayView>
#include <QList>

namespace kestrum::api {

class ChatStreamParser {
public:
    // What one piece (or the end of the body) completed.
    struct Step {
        QList<models::StreamingResponse> events;
        // "[DONE]" was read: the answer is over, later bytes do not count.
        bool done = false;
        // The bytes are not UTF-8 (also: the body ended inside a character),
        // or a line passed the reader's limit. The events of the lines
        // completed before the fault still come; the answer has failed.
        bool malformed = false;
    };

    Step feed(QByteArrayView bytes);
    // The body ended: reads its last line.
    Step finish();

    // The event of one line of UTF-8 text, or none (not an event line, or a
    // dropped event). Sets `done` for "[DONE]".
    static std::optional<models::StreamingResponse> parseLine(QByteArrayView line, bool &done);
    static std::optional<models::StreamingResponse> parseLine(QStringView line, bool &done);

private:
    void read(const QList<QByteArrayView> &lines, Step &step);

    core::Utf8LineReader m_lines;
};

} // namespace kestrum::api

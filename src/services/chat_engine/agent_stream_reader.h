#pragma once

// Turns the bytes of an agent answer into its events, piece by piece as the
// network delivers them.
//
// The bytes are read as strict UTF-8 by core::Utf8LineReader: a character
// split between two pieces is joined, and a malformed sequence fails the
// stream (the events of the lines completed before it still come). Lines
// end at LF, CRLF or a lone CR, also when the line end is split between two
// pieces; a last line without a line end counts when the body ends. Each
// line goes through AgentSseEvent::parse. The end line "[DONE]" is handed
// out as its event and ends the reading: nothing after it is read.

#include "core/utf8_line_reader.h"
#include "services/chat_engine/agent_sse_event.h"

#include <QByteArrayView>
#include <QList>

namespace kestrum::chat {

class AgentStreamReader {
public:
    // What one piece (or the end of the body) completed.
    struct Step {
        QList<AgentSseEvent> events;
        // The end line was read (it is the last of `events`).
        bool done = false;
        // The bytes are not UTF-8 (also: the body ended inside a character),
        // or a line passed the reader's limit: the answer broke off.
        bool malformed = false;
    };

    explicit AgentStreamReader(qsizetype maxLineLength = core::Utf8LineReader::kMaxLineLength);

    Step feed(QByteArrayView bytes);
    // The body ended: reads its last line.
    Step finish();

    bool isDone() const { return m_lines.isStopped(); }
    bool hasFailed() const { return m_lines.hasFailed(); }

private:
    Step read(const QList<QByteArrayView> &lines);

    core::Utf8LineReader m_lines;
};

} // namespace kestrum::chat

#include "services/chat_engine/agent_stream_reader.h"

namespace kestrum::chat {

AgentStreamReader::AgentStreamReader(qsizetype maxLineLength)
    : m_lines(maxLineLength)
{
}

AgentStreamReader::Step AgentStreamReader::read(const QList<QByteArrayView> &lines)
{
    Step step;
    // An event takes two lines (its data line and the empty line after it).
    step.events.reserve((lines.size() + 1) / 2);
    for (const QByteArrayView line : lines) {
        std::optional<AgentSseEvent> event = AgentSseEvent::parse(line);
        if (!event)
            continue;
        const bool done = event->isDone();
        step.events.append(std::move(*event));
        if (done) {
            m_lines.stop();
            step.done = true;
            return step;
        }
    }
    // Only what came before a malformed sequence was read, so the events
    // that come do not depend on how the network cut the stream.
    step.malformed = m_lines.hasFailed();
    return step;
}

AgentStreamReader::Step AgentStreamReader::feed(QByteArrayView bytes)
{
    if (m_lines.isOver())
        return {};
    return read(m_lines.feed(bytes));
}

AgentStreamReader::Step AgentStreamReader::finish()
{
    if (m_lines.isOver())
        return {};
    return read(m_lines.finish());
}

} // namespace kestrum::chat

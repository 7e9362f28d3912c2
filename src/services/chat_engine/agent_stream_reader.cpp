#include "services/chat_engine/agent_stream_reader.h"

namespace kestrum::chat {

AgentStreamReader::AgentStreamReader(qsizetype maxLineLength)
    : m_lines(maxLineLength)
{
}

void AgentStreamReader::read(const QStringList &lines, Step &step)
{
    for (const QString &line : lines) {
        std::optional<AgentSseEvent> event = AgentSseEvent::parse(line);
        if (!event)
            continue;
        const bool done = event->isDone();
        step.events.append(std::move(*event));
        if (done) {
            m_done = step.done = true;
            return;
        }
    }
}

AgentStreamReader::Step AgentStreamReader::feed(QByteArrayView bytes)
{
    Step step;
    if (m_done || m_failed)
        return step;
    // Only the bytes before a malformed sequence are read, so the events
    // that come do not depend on how the network cut the stream.
    const qsizetype good = m_utf8.check(bytes);
    read(m_lines.feed(bytes.first(good)), step);
    if (!step.done && (m_utf8.failed() || m_lines.lineTooLong()))
        m_failed = step.malformed = true;
    return step;
}

AgentStreamReader::Step AgentStreamReader::finish()
{
    Step step;
    if (m_done || m_failed)
        return step;
    if (m_utf8.insideCharacter()) {
        m_failed = step.malformed = true;
        return step;
    }
    if (const std::optional<QString> last = m_lines.finish())
        read({*last}, step);
    return step;
}

} // namespace kestrum::chat

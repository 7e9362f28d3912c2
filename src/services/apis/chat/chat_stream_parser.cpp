#include "services/apis/chat/chat_stream_parser.h"

#include "core/json_value.h"

namespace kestrum::api {

using models::StreamingResponse;

std::optional<StreamingResponse> ChatStreamParser::parseLine(QByteArrayView line, bool &done)
{
    if (!line.startsWith("data: "))
        return std::nullopt;
    const QByteArrayView text = core::trimmedUtf8(line.sliced(6));
    if (text == "[DONE]") {
        done = true;
        return std::nullopt;
    }
    try {
        const json::Document event = json::Document::parse(text);
        if (!event.root().is_object())
            return std::nullopt;
        return StreamingResponse::fromJson(event.root());
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
}

std::optional<StreamingResponse> ChatStreamParser::parseLine(QStringView line, bool &done)
{
    const QByteArray bytes = line.toUtf8();
    return parseLine(QByteArrayView(bytes), done);
}

void ChatStreamParser::read(const QList<QByteArrayView> &lines, Step &step)
{
    bool done = false;
    for (const QByteArrayView line : lines) {
        if (auto event = parseLine(line, done))
            step.events.append(std::move(*event));
        if (done) {
            m_lines.stop();
            return;
        }
    }
}

ChatStreamParser::Step ChatStreamParser::feed(QByteArrayView bytes)
{
    Step step;
    // Only the bytes before a malformed sequence are read: the events they
    // complete arrive however the network cut the stream.
    if (!m_lines.isOver())
        read(m_lines.feed(bytes), step);
    step.done = m_lines.isStopped();
    step.malformed = m_lines.hasFailed();
    return step;
}

ChatStreamParser::Step ChatStreamParser::finish()
{
    Step step;
    if (!m_lines.isOver())
        read(m_lines.finish(), step);
    step.done = m_lines.isStopped();
    step.malformed = m_lines.hasFailed();
    return step;
}

} // namespace kestrum::api

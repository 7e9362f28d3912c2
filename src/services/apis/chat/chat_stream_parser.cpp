#include "services/apis/chat/chat_stream_parser.h"

namespace kestrum::api {

using models::StreamingResponse;

std::optional<StreamingResponse> ChatStreamParser::parseLine(QStringView line, bool &done)
{
    static constexpr QLatin1String kMarker("data: ");
    if (!line.startsWith(kMarker))
        return std::nullopt;
    const QString text = line.sliced(kMarker.size()).trimmed().toString();
    if (text == QLatin1String("[DONE]")) {
        done = true;
        return std::nullopt;
    }
    try {
        const json::Document event = json::Document::parse(text.toUtf8());
        if (!event.root().is_object())
            return std::nullopt;
        return StreamingResponse::fromJson(event.root());
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
}

void ChatStreamParser::read(const QStringList &lines, Step &step)
{
    for (const QString &line : lines) {
        if (auto event = parseLine(line, m_done))
            step.events.append(std::move(*event));
        if (m_done) {
            step.done = true;
            return;
        }
    }
}

ChatStreamParser::Step ChatStreamParser::feed(QByteArrayView bytes)
{
    Step step;
    if (m_done || m_failed) {
        step.done = m_done;
        step.malformed = m_failed;
        return step;
    }
    // Only the bytes before a malformed sequence are read: the events they
    // complete arrive however the network cut the stream.
    const qsizetype good = m_utf8.check(bytes);
    read(m_lines.feed(bytes.first(good)), step);
    if (!step.done && (m_utf8.failed() || m_lines.lineTooLong()))
        m_failed = step.malformed = true;
    return step;
}

ChatStreamParser::Step ChatStreamParser::finish()
{
    Step step;
    if (m_done || m_failed) {
        step.done = m_done;
        step.malformed = m_failed;
        return step;
    }
    if (m_utf8.insideCharacter()) {
        m_failed = step.malformed = true;
        return step;
    }
    if (const std::optional<QString> last = m_lines.finish())
        read({*last}, step);
    return step;
}

} // namespace kestrum::api

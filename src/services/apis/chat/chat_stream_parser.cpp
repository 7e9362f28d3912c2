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
        const json::Json event = json::parse(text);
        if (!event.is_object())
            return std::nullopt;
        return StreamingResponse::fromJson(event);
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
    const QStringList lines = m_lines.feed(bytes);
    if (m_lines.hasMalformedBytes()) {
        // The lines completed before the first bad byte are still events;
        // the decoder marks that byte with a replacement character.
        QStringList before;
        for (const QString &line : lines) {
            if (line.contains(QChar::ReplacementCharacter))
                break;
            before << line;
        }
        read(before, step);
        if (!step.done)
            m_failed = step.malformed = true;
        return step;
    }
    read(lines, step);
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
    if (m_lines.endsInsideCharacter()) {
        m_failed = step.malformed = true;
        return step;
    }
    if (const std::optional<QString> last = m_lines.finish())
        read({*last}, step);
    return step;
}

} // namespace kestrum::api

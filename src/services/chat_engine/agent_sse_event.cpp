#include "services/chat_engine/agent_sse_event.h"

#include "core/json_value.h"
#include "core/utf8_line_reader.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kestrum::chat {

namespace {

// The event types the handler knows, made into texts once: most events of
// an answer are of a few types.
QString typeText(std::string_view type)
{
    static const std::array<std::pair<std::string_view, QString>, 19> known{{
        {"text", QStringLiteral("text")},
        {"status", QStringLiteral("status")},
        {"reasoning", QStringLiteral("reasoning")},
        {"tool_calls", QStringLiteral("tool_calls")},
        {"citation_results", QStringLiteral("citation_results")},
        {"conversation_title", QStringLiteral("conversation_title")},
        {"filename_resolution", QStringLiteral("filename_resolution")},
        {"canvas_start", QStringLiteral("canvas_start")},
        {"canvas_delta", QStringLiteral("canvas_delta")},
        {"canvas_finish", QStringLiteral("canvas_finish")},
        {"follow_up_questions", QStringLiteral("follow_up_questions")},
        {"file_export_document", QStringLiteral("file_export_document")},
        {"code_execution", QStringLiteral("code_execution")},
        {"sandbox_execution", QStringLiteral("sandbox_execution")},
        {"file_export_start", QStringLiteral("file_export_start")},
        {"file_export_ready", QStringLiteral("file_export_ready")},
        {"error", QStringLiteral("error")},
        {"__done__", AgentSseEvent::kDone},
        {"unknown", AgentSseEvent::kUnknown},
    }};
    for (const auto &[bytes, text] : known) {
        if (bytes == type)
            return text;
    }
    return json::toQString(type);
}

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The lanes (bytes) of `word` that hold a quote, a backslash or a control
// character: their top bits. Lanes above such a lane may be marked too, so
// only the lowest mark tells where one is.
std::uint64_t stopLanes(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101ull;
    constexpr std::uint64_t kTops = 0x8080'8080'8080'8080ull;
    const auto zeroLanes = [](std::uint64_t v) { return (v - kOnes) & ~v & kTops; };
    return (zeroLanes(word ^ (kOnes * '"')) | zeroLanes(word ^ (kOnes * '\\')) | ((word - kOnes * 0x20) & ~word))
        & kTops;
}

// Reads one JSON text at `at` (its opening quote) when it has no escape
// and no control character, up to its closing quote; false otherwise.
// `ascii` tells whether all its bytes are ASCII.
bool plainText(const char *&at, const char *end, std::string_view &text, bool &ascii)
{
    if (at == end || *at != '"')
        return false;
    const char *begin = ++at;
    std::uint64_t high = 0;
    // Eight bytes a step up to the first byte that is no plain character.
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if (const std::uint64_t stops = stopLanes(word)) {
            const int lane = std::countr_zero(stops) / 8;
            high |= word & ((std::uint64_t(1) << (8 * lane)) - 1);
            at += lane;
            break;
        }
        high |= word;
    }
    for (; at != end; ++at) {
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"') {
            text = std::string_view(begin, std::size_t(at - begin));
            ascii = (high & 0x8080'8080'8080'8080ull) == 0;
            ++at;
            return true;
        }
        if (c == '\\' || c < 0x20)
            return false;
        high |= c;
    }
    return false;
}

bool expect(const char *&at, const char *end, char c)
{
    while (at != end && isJsonSpace(*at))
        ++at;
    if (at == end || *at != c)
        return false;
    ++at;
    while (at != end && isJsonSpace(*at))
        ++at;
    return true;
}

// Nearly every event of an answer is {"type": "...", "content": "..."}
// (in either order) with plain texts: read here without building a parsed
// document. Whatever else the payload holds, none, and the parser reads it.
struct PlainEvent {
    std::string_view type;
    std::string_view content;
};

std::optional<PlainEvent> plainEvent(QByteArrayView payload)
{
    const char *at = payload.data();
    const char *end = at + payload.size();
    std::string_view keys[2];
    std::string_view values[2];
    bool ascii[2] = {true, true};
    bool keyAscii = true;
    if (!expect(at, end, '{'))
        return std::nullopt;
    for (int i = 0; i < 2; ++i) {
        if (!plainText(at, end, keys[i], keyAscii) || !expect(at, end, ':')
            || !plainText(at, end, values[i], ascii[i]))
            return std::nullopt;
        if (!expect(at, end, i == 0 ? ',' : '}'))
            return std::nullopt;
    }
    if (at != end)
        return std::nullopt;
    if (!(keys[0] == "type" && keys[1] == "content") && !(keys[0] == "content" && keys[1] == "type"))
        return std::nullopt;
    // The parser takes UTF-8 only; the rest of the payload is ASCII here.
    for (int i = 0; i < 2; ++i) {
        if (ascii[i])
            continue;
        core::Utf8Validator utf8;
        const QByteArrayView text(values[i].data(), qsizetype(values[i].size()));
        if (utf8.check(text) != text.size() || utf8.insideCharacter())
            return std::nullopt;
    }
    if (keys[0] == "type")
        return PlainEvent{values[0], values[1]};
    return PlainEvent{values[1], values[0]};
}

} // namespace

namespace {

// The payload after "data:", trimmed; none for a line that is no data line.
std::optional<QByteArrayView> payloadOf(QByteArrayView line)
{
    const QByteArrayView trimmed = core::trimmedUtf8(line);
    if (!trimmed.startsWith("data:"))
        return std::nullopt;
    return core::trimmedUtf8(trimmed.sliced(5));
}

std::optional<AgentSseEvent> eventOfDocument(QByteArrayView payload)
{
    std::optional<json::Document> document;
    try {
        document = json::Document::parse(payload);
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
    const json::Value object = document->root();
    if (!object.is_object())
        return std::nullopt;
    // As a tree of the object holds it: the last of a repeated key counts.
    std::optional<json::Value> type;
    std::optional<json::Value> content;
    for (const json::Member member : object.members()) {
        if (member.key == "type")
            type = member.value;
        else if (member.key == "content")
            content = member.value;
    }
    AgentSseEvent event;
    if (!type || type->is_null())
        event.type = AgentSseEvent::kUnknown;
    else if (type->is_string())
        event.type = typeText(type->text());
    else
        return std::nullopt;
    if (content)
        event.content = content->toJson();
    return event;
}

// The end event, or what the payload's object gives: `plain` says whether
// the common shape may be read without a document.
std::optional<AgentSseEvent> eventOf(QByteArrayView line, bool plain)
{
    const std::optional<QByteArrayView> payload = payloadOf(line);
    if (!payload)
        return std::nullopt;
    if (*payload == "[DONE]")
        return AgentSseEvent{AgentSseEvent::kDone, std::nullopt};
    // Cheap refusal of what cannot be an object before the parser runs.
    if (!payload->startsWith('{'))
        return std::nullopt;
    if (plain) {
        if (const std::optional<PlainEvent> common = plainEvent(*payload))
            return AgentSseEvent{typeText(common->type), json::Json(std::string(common->content))};
    }
    return eventOfDocument(*payload);
}

} // namespace

std::optional<AgentSseEvent> AgentSseEvent::parse(QByteArrayView line)
{
    return eventOf(line, true);
}

std::optional<AgentSseEvent> AgentSseEvent::parseByDocument(QByteArrayView line)
{
    return eventOf(line, false);
}

std::optional<AgentSseEvent> AgentSseEvent::parse(QStringView line)
{
    const QByteArray bytes = line.toUtf8();
    return parse(QByteArrayView(bytes));
}

} // namespace kestrum::chat

/*
 * Reads and writes one tool call of an agent answer, including its function and its code. A call
 * may carry code at its top level or inside a "content" object; reading merges both into the same
 * two fields, and writing puts them at the top level only.
 */
#include "models/remote/agent_response/message_tool_call.h"

#include "core/json_record.h"

#include "models/remote/agent_response/answer_json_reading.h"

namespace kestrum::models {

using namespace answer_json;

MessageToolCallFunction MessageToolCallFunction::fromJson(const json::Value &viewed, const Path &at)
{
    const json::Value &object = viewed;
    static const auto table = std::tuple{json::field("name", &MessageToolCallFunction::name)};
    MessageToolCallFunction out = json::decodeFields<MessageToolCallFunction>(object, at, table);
    // Read by hand because arguments that are no object must be ignored rather than fail the call;
    // writing needs no such test and uses the table.
    if (const std::optional<Value> arguments = objectOrAbsent(object, "arguments"))
        out.arguments = arguments->toJson();
    return out;
}

Json MessageToolCallFunction::toJson() const
{
    static const auto table = std::tuple{
        json::field("name", &MessageToolCallFunction::name),
        json::field("arguments", &MessageToolCallFunction::arguments, json::omitUnset),
    };
    return json::encodeFields(*this, table);
}

KESTRUM_JSON_FIELDS(MessageToolCallContent,
    field("code", &Self::code),
    field("language", &Self::language))

namespace {

// Shared by fromJson and toJson, so a plain key added here is both read and written. "content" and
// "function" are handled outside it.
const auto &toolCallFields()
{
    using namespace json;
    using Self = MessageToolCall;
    static const auto table = std::tuple{
        field("id", &Self::id, omitUnset),
        field("name", &Self::name, omitUnset),
        field("status", &Self::status, omitUnset),
        field("result", &Self::result, omitUnset),
        field("output", &Self::output, omitUnset),
        field("response", &Self::response, omitUnset),
        field("code", &Self::code, omitUnset),
        field("language", &Self::language, omitUnset),
    };
    return table;
}

} // namespace

MessageToolCall MessageToolCall::fromJson(const json::Value &viewed, const Path &at)
{
    const json::Value &object = viewed;
    MessageToolCall out = json::decodeFields<MessageToolCall>(object, at, toolCallFields());
    // Each field is filled on its own, and a top-level value wins. With "code" set to "a" beside a
    // content of code "b" and language "python", the result is "a" and "python".
    if (!out.code || !out.language) {
        if (const std::optional<Value> content = objectOrAbsent(object, "content")) {
            const MessageToolCallContent inner = MessageToolCallContent::fromJson(*content, Path(at, "content"));
            if (!out.code)
                out.code = inner.code;
            if (!out.language)
                out.language = inner.language;
        }
    }
    if (const std::optional<Value> function = objectOrAbsent(object, "function"))
        out.function = MessageToolCallFunction::fromJson(*function, Path(at, "function"));
    return out;
}

Json MessageToolCall::toJson() const
{
    // "content" is not written back; values taken from it appear as "code" and "language", which
    // fromJson then finds directly.
    Json out = json::encodeFields(*this, toolCallFields());
    if (function)
        out["function"] = function->toJson();
    return out;
}

QString MessageToolCall::toolName() const
{
    // Presence decides, not content: a name that is set but empty is returned as it is.
    if (name)
        return *name;
    return function ? function->name : QString();
}

} // namespace kestrum::models

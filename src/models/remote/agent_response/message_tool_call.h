#pragma once

// One tool call of an agent answer.

#include "core/optional_json.h"
#include "core/json_record_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

struct MessageToolCallFunction {
    QString name;
    json::OptionalJson arguments; // an object; any other value reads as none
    KESTRUM_JSON_RECORD(MessageToolCallFunction)
};

// The "content" object of a call that carries its code there.
struct MessageToolCallContent {
    QString code;
    QString language;
    KESTRUM_JSON_RECORD(MessageToolCallContent)
};

// Status values the chat tests: "executing" (a code tool still running) and
// "completed". Each field is written only when it holds a value.
struct MessageToolCall {
    std::optional<QString> id;
    std::optional<QString> name; // the tool's name
    std::optional<QString> status;
    std::optional<QString> result;
    std::optional<QString> output;
    std::optional<QString> response;
    // Without "code" (or "language") of its own, a call whose "content" is an
    // object takes that object's, the empty text when it has none.
    std::optional<QString> code;
    std::optional<QString> language;
    std::optional<MessageToolCallFunction> function; // an object; any other value reads as none
    KESTRUM_JSON_RECORD(MessageToolCall)

    // The tool's name: "name", else the function's name, else empty.
    QString toolName() const;
};

} // namespace kestrum::models

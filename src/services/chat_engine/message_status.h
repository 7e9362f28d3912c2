#pragma once

// Where an agent chat message stands. thinking, streaming and searching: the
// answer is still being produced; complete, error and incomplete are final.

#include <QString>

#include <optional>

namespace kestrum::chat {

enum class MessageStatus {
    thinking,
    streaming,
    searching,
    complete,
    error,
    // The answer stopped before its end (the connection broke, the bytes
    // were not text, or the stream closed without its end line): the text
    // is what arrived, and the answer can be asked for again.
    incomplete,
};

// The status a "status" event names: "thinking", "searching", "streaming",
// "complete" (also "done") and "error", exact and case-sensitive; any other
// word, or none, gives streaming.
MessageStatus mapAgentStatus(const std::optional<QString> &word);

// The word of a status ("thinking", ..., "incomplete").
QString messageStatusWord(MessageStatus status);

// Whether the answer is over (complete, error or incomplete).
inline bool isFinal(MessageStatus status)
{
    return status == MessageStatus::complete || status == MessageStatus::error || status == MessageStatus::incomplete;
}

} // namespace kestrum::chat

#pragma once

#include "core/watched_reply.h"

#include <chrono>
#include <optional>

namespace kestrum::api {

// The time limits of one request.
//   connect  from the start until the connection stands and the request
//            starts going out (a request waiting for a free connection
//            counts as connecting);
//   send     while the request body goes out: the longest pause between
//            two pieces of it;
//   receive  once the request is out: the longest wait for the answer's
//            first byte and between two pieces of it. No value: no limit
//            (streamed answers).
struct ApiTimeouts {
    std::chrono::milliseconds connect{15000};
    std::chrono::milliseconds send{30000};
    std::optional<std::chrono::milliseconds> receive{std::chrono::milliseconds(30000)};

    bool operator==(const ApiTimeouts &) const = default;

    // As the limits of a watched reply: the receive limit holds for the
    // first byte of the answer and between its pieces.
    core::ReplyLimits replyLimits() const { return {connect, send, receive, receive}; }
};

// How long a streamed answer may stay silent (before its head, and between
// two pieces of it) before it counts as broken off. An answer that thinks
// or searches for long still sends its status events meanwhile.
inline constexpr std::chrono::milliseconds kStreamIdleLimit{120000};

} // namespace kestrum::api

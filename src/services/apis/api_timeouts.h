#pragma once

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
};

} // namespace kestrum::api

#pragma once

#include <exception>

namespace kestrum::core {

// The base of exceptions that end work on purpose (a cancelled request).
// State drops them without a word: they are never shown as a failure.
class Cancelled : public std::exception {
public:
    const char *what() const noexcept override { return "The work was cancelled."; }
};

} // namespace kestrum::core

#pragma once

#include <exception>

namespace kestrum::api {

// A request ended because it was cancelled: through its CancelToken, by
// Api::cancelAll, or because its API object went away. Not a failure:
// notifiers drop it without a message.
class RequestCancelled : public std::exception {
public:
    const char *what() const noexcept override { return "The request was cancelled."; }
};

} // namespace kestrum::api

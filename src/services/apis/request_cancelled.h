#pragma once

#include "core/cancelled.h"

namespace kestrum::api {

// A request ended because it was cancelled: through its CancelToken, by
// Api::cancelAll, or because its API object went away. Not a failure:
// notifiers drop it without a message.
class RequestCancelled : public core::Cancelled {
public:
    const char *what() const noexcept override { return "The request was cancelled."; }
};

} // namespace kestrum::api

#pragma once

#include <QString>

namespace kestrum::core {

// A failure that knows what to tell the person (a service's own message, a
// network problem in words), apart from its diagnostic what(). Screen states
// show this text rather than the diagnostic one.
class ShownFailure {
public:
    virtual ~ShownFailure() = default;
    virtual QString shownText() const = 0;
};

} // namespace kestrum::core

#pragma once

// Who is signed in, as the profile screens of both layouts show it.

#include <QString>

namespace kestrum {

namespace core {
class Container;
}

namespace profile_identity {

// The stored name and e-mail of the signed-in person; empty without one.
QString userName(core::Container *container);
QString email(core::Container *container);

} // namespace profile_identity

} // namespace kestrum

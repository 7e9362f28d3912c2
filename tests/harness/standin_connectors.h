#pragma once

namespace kestrum::core {
class Container;
}

namespace kestrum::testing {

class StandinFixture;

// The connectors' provider pages (Google's user information, Slack's
// authorisation) pointed at the stand-in.
void pointConnectors(const StandinFixture &standin, core::Container &container);

} // namespace kestrum::testing

#pragma once

#include "harness/signed_in_app.h"

namespace kestrum::testing {

// The whole app signed in, in English, in the layout a table row names:
// the start of the tests that run one flow through both layouts' screens.
class LayoutApp : public SignedInApp {
public:
    explicit LayoutApp(DeviceType type, Options options = {});

    SignedInApp &app() { return *this; }
    bool mobile() const { return m_mobile; }

private:
    bool m_mobile;
};

} // namespace kestrum::testing

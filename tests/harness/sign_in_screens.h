#pragma once

#include <QString>

namespace kestrum::testing {

class SignedInApp;

// "Log out" from the desktop shell's workspace popup, confirmed: true once
// the sign-in screen shows.
bool signOutFromThePopup(SignedInApp &app);
// Signs in on the desktop screens with the mailed code (an address without
// an account gets a new one) and enters the workspace listed as
// `workspace`: true once the shell has settled.
bool signInOnTheScreens(SignedInApp &app, const QString &email, const QString &workspace);

} // namespace kestrum::testing

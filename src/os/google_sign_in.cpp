/*
 * Ends every attempt at once with a default result: Failed, without tokens.
 */
#include "os/google_sign_in.h"

#include <QCoro/QCoroTask>

namespace kestrum::platform {

QCoro::Task<GoogleSignInResult> GoogleSignIn::signIn(GoogleSignInSettings, UrlOpener &, core::Clock &)
{
    co_return GoogleSignInResult{};
}

} // namespace kestrum::platform

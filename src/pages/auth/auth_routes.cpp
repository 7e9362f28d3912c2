// The sign-in routes: the sign-in screen, the code screen (its argument is a
// map with the "email" the code went to) and joining a workspace.

#include "app/routes/app_route.h"
#include "app/routes/route_registry.h"

namespace kestrum {

namespace {
QVariantMap signInCodeProperties(const QVariant &arguments)
{
    return {{QStringLiteral("email"), arguments.toMap().value(QStringLiteral("email")).toString()}};
}

std::vector<FeatureRoute> authRoutes()
{
    return {
        {AppRoute::kSignIn, "platforms/desktop/pages/auth/SignInDesktopScreen.qml", "pages/auth/SignInScreen.qml"},
        {AppRoute::kSignInOtp, "platforms/desktop/pages/auth/SignInOTPDesktopScreen.qml",
         "pages/auth/SignInOTPScreen.qml", &signInCodeProperties},
        {AppRoute::kJoinWorkspace, "platforms/desktop/pages/auth/DesktopJoinWorkspaceScreen.qml",
         "pages/auth/JoinWorkspaceScreen.qml"},
    };
}
} // namespace

KESTRUM_FEATURE_ROUTES(auth, authRoutes)

} // namespace kestrum

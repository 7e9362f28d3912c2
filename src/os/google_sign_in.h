#pragma once

#include "os/platform_service.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::core {
class Clock;
}

namespace kestrum::platform {

class UrlOpener;

// Where a Google sign-in goes: the provider's authorisation page and token
// endpoint, and the application's client identifier.
struct GoogleSignInSettings {
    QUrl authorizeUrl;
    QUrl tokenUrl;
    QString clientId;
    QStringList scopes{QStringLiteral("openid"), QStringLiteral("email")};
};

// How one sign-in attempt ended.
struct GoogleSignInResult {
    enum class Outcome {
        SignedIn, // idToken holds the account's ID token
        Cancelled, // the person declined or the provider sent an error back
        TimedOut, // no answer within the time limit (a closed browser ends so)
        NoBrowser, // the browser could not be opened: nothing to wait for
        Failed, // a refused state, a failed token exchange
    };
    // What a person is told when no browser could be opened for it.
    static inline const QString kNoBrowserMessage =
        QStringLiteral("No web browser could be opened for Google sign-in. Set up a default browser and try again.");

    Outcome outcome = Outcome::Failed;
    std::optional<QString> idToken;
    // The access token of the same grant (for the scopes asked); never logged.
    std::optional<QString> accessToken;
};

// Google account sign-in. The base is unavailable and ends every attempt as
// failed; the desktop flow (LoopbackGoogleSignIn) replaces it.
class GoogleSignIn : public PlatformService {
public:
    QString name() const override { return QStringLiteral("Google sign-in"); }
    bool isAvailable() const override { return false; }

    // Runs one sign-in: the account's ID token, or how it ended without one.
    // `browser` opens the authorisation page; timers come from `clock`.
    virtual QCoro::Task<GoogleSignInResult> signIn(GoogleSignInSettings settings, UrlOpener &browser,
                                                   core::Clock &clock);
};

} // namespace kestrum::platform

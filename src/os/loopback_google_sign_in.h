#pragma once

#include "os/google_sign_in.h"

#include <QNetworkAccessManager>

#include <chrono>

namespace kestrum::platform {

// Google sign-in for an installed application: the system browser shows the
// provider's authorisation page, which redirects to a listener on
// 127.0.0.1 at a port chosen per attempt. Each attempt has its own proof key
// (S256) and its own random `state`, which the redirect must bring back
// unchanged. The authorisation code is then exchanged for the account's ID
// token; the token address is the only place the code and the proof key
// go (a redirect from it is refused). The listener takes connections from the loopback address only.
// The attempt ends with the request that carries the callback path and this
// attempt's state (or at the time limit): any other request, from whatever
// program on this machine, gets an error page and the wait goes on. At most
// kMaxOpenConnections are held open at once (a new one drops the oldest),
// and one that has not sent a whole request within kIdleLimit is dropped:
// whatever else connects, the browser's redirect gets through. The
// listener is closed however the attempt ends.
class LoopbackGoogleSignIn : public GoogleSignIn {
public:
    // How long the person has to finish in the browser.
    static constexpr std::chrono::minutes kTimeLimit{2};
    // How long the token exchange may take, and the most its answer may
    // hold (tokens are a few kilobytes).
    static constexpr std::chrono::seconds kExchangeLimit{30};
    static constexpr qint64 kMaxAnswerBytes = 256 * 1024;
    // The network reads no further ahead of the token answer's reader.
    static constexpr qint64 kReadPieceBytes = 64 * 1024;
    // What the listener holds at most, and how long a connection may stay
    // without a whole request.
    static constexpr int kMaxOpenConnections = 16;
    static constexpr std::chrono::seconds kIdleLimit{10};
    // The redirect's path on the listener.
    static inline const QString kCallbackPath = QStringLiteral("/callback");

    bool isAvailable() const override { return true; }

    QCoro::Task<GoogleSignInResult> signIn(GoogleSignInSettings settings, UrlOpener &browser,
                                           core::Clock &clock) override;

private:
    // The token exchange's, for the sign-in's life.
    QNetworkAccessManager m_network;
};

} // namespace kestrum::platform

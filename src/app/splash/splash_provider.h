#pragma once

#include "app/splash/splash_ui_model.h"
#include "core/container.h"
#include "core/notifier.h"
#include "services/apis/sign_in/sign_in_api.h"

#include <qqmlintegration.h>

namespace kestrum {

// Refreshes the signed-in user's profile after start, in the background.
// Belongs to the signed-in user: a sign-out resets it, and a refresh that
// answers after that is dropped.
class SplashProvider : public core::Notifier<SplashUIModel> {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(SplashProvider)
    Q_PROPERTY(kestrum::SplashUIModel state READ state NOTIFY stateChanged)
public:
    explicit SplashProvider(core::Container &container);

    // Asks the service who is signed in and stores the answer as the
    // profile, unless the sign-in changed meanwhile. A failure only leaves
    // the stored profile as it was.
    QCoro::Task<void> getMe();

private:
    core::Container &m_container;
    api::SignInApi m_api;
};

} // namespace kestrum

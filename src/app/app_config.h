#pragma once

#include "app/theme/app_theme.h"
#include "core/env.h"

#include <QPointer>

namespace kestrum {

namespace core {
class Container;
}

// The process-wide configuration of the app shell: the theme record, and
// the environment profile of the application's root container. The profile
// itself lives in the container (start-up sets it there; services read it
// there); while a root container is attached, env() and install() are thin
// forwards to it. Before one is attached they keep a profile of their own,
// born as the development one.
class AppConfig {
public:
    static AppConfig &I();

    // The application's root container; null detaches. The container keeps
    // its own profile.
    static void attach(core::Container *root);

    // Installs `env` as the active profile (the root container's, when one
    // is attached) and returns the instance.
    static AppConfig &install(Env env);

    const Env &env() const;
    // The theme record, made once by AppTheme::origin; installing a profile
    // leaves it alone.
    const AppTheme &theme() const { return m_theme; }

private:
    AppConfig();
    Env m_env;
    QPointer<core::Container> m_root;
    AppTheme m_theme;
};

} // namespace kestrum

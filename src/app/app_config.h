#pragma once

#include "app/env.h"
#include "app/theme/app_theme.h"

namespace kestrum {

// The process-wide configuration. It is born with the development profile;
// start-up installs the production one (with its environment overrides)
// before anything reads it.
class AppConfig {
public:
    static AppConfig &I();

    // Installs `env` as the active profile and returns the instance.
    static AppConfig &install(Env env);

    const Env &env() const { return m_env; }
    // The theme record, made once by AppTheme::origin; installing a profile
    // leaves it alone.
    const AppTheme &theme() const { return m_theme; }

private:
    AppConfig();
    Env m_env;
    AppTheme m_theme;
};

} // namespace kestrum

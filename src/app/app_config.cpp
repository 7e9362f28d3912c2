/*
 * Holds one shared configuration whose profile lookups switch between the attached container and a
 * local copy. The QPointer turns null when the container is destroyed, so lookups then fall back
 * to that local copy.
 */
#include "app/app_config.h"

#include "core/container.h"

namespace kestrum {

AppConfig::AppConfig()
    : m_env(Env::dev())
    , m_theme(AppTheme::origin())
{
}

AppConfig &AppConfig::I()
{
    static AppConfig instance;
    return instance;
}

void AppConfig::attach(core::Container *root)
{
    I().m_root = root;
}

AppConfig &AppConfig::install(Env env)
{
    AppConfig &config = I();
    if (config.m_root)
        config.m_root->setEnv(std::move(env));
    else
        config.m_env = std::move(env);
    return config;
}

const Env &AppConfig::env() const
{
    return m_root ? m_root->env() : m_env;
}

} // namespace kestrum

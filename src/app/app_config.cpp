#include "app/app_config.h"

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

AppConfig &AppConfig::install(Env env)
{
    AppConfig &config = I();
    config.m_env = std::move(env);
    return config;
}

} // namespace kestrum

#include "core/env.h"

#include "core/env_config.h"

#include <QProcessEnvironment>

namespace kestrum {

namespace {
const QString kSlackCallbackPath = QStringLiteral("/api/connectors/slack/mobile-callback");

QString withoutTrailingSlash(QString base)
{
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}
} // namespace

void Env::setApiBase(const QString &base)
{
    const QString host = withoutTrailingSlash(base);
    apiBaseUrlV1 = host + QStringLiteral("/v1");
    apiBaseUrlV2 = host + QStringLiteral("/v2");
    apiBaseUrlV3 = host + QStringLiteral("/v3");
    if (m_redirectHost == RedirectHost::Api)
        redirectUri = host + kSlackCallbackPath;
}

Env Env::prod()
{
    Env env;
    env.m_redirectHost = RedirectHost::Api;
    env.webBaseUrl = QString::fromUtf8(config::kProdWebBase);
    env.setApiBase(QString::fromUtf8(config::kProdApiBase));
    env.googleClientId = QString::fromUtf8(config::kProdGoogleClientId);
    env.googleAuthorizeUrl = QString::fromUtf8(config::kGoogleAuthorizeUrl);
    env.googleTokenUrl = QString::fromUtf8(config::kGoogleTokenUrl);
    env.googleConnectorId = QString::fromUtf8(config::kGoogleConnectorId);
    env.slackClientId = QString::fromUtf8(config::kSlackClientId);
    env.storageBaseUrl = QString::fromUtf8(config::kProdStorageBase);
    env.defaultAgentId = QString::fromUtf8(config::kDefaultAgentId);
    env.faviconBaseUrl = withoutTrailingSlash(QString::fromUtf8(config::kFaviconBase));
    return env;
}

Env Env::dev()
{
    Env env;
    env.m_redirectHost = RedirectHost::Web;
    const QString host = withoutTrailingSlash(QString::fromUtf8(config::kDevServiceHost));
    env.webBaseUrl = host;
    env.redirectUri = host + kSlackCallbackPath;
    env.setApiBase(host);
    env.googleClientId = QString::fromUtf8(config::kDevGoogleClientId);
    env.googleAuthorizeUrl = QString::fromUtf8(config::kGoogleAuthorizeUrl);
    env.googleTokenUrl = QString::fromUtf8(config::kGoogleTokenUrl);
    env.googleConnectorId = QString::fromUtf8(config::kGoogleConnectorId);
    env.slackClientId = QString::fromUtf8(config::kSlackClientId);
    env.storageBaseUrl = QString::fromUtf8(config::kDevStorageBase);
    env.defaultAgentId = QString::fromUtf8(config::kDefaultAgentId);
    env.faviconBaseUrl = withoutTrailingSlash(QString::fromUtf8(config::kFaviconBase));
    return env;
}

Env Env::withOverrides(const QProcessEnvironment &environment) const
{
    Env env = *this;
    const QString api = environment.value(QStringLiteral("KESTRUM_API_BASE")).trimmed();
    const QString web = environment.value(QStringLiteral("KESTRUM_WEB_BASE")).trimmed();
    const QString storage = environment.value(QStringLiteral("KESTRUM_STORAGE_BASE")).trimmed();
    if (!web.isEmpty()) {
        env.webBaseUrl = withoutTrailingSlash(web);
        if (env.m_redirectHost == RedirectHost::Web)
            env.redirectUri = env.webBaseUrl + kSlackCallbackPath;
    }
    if (!api.isEmpty())
        env.setApiBase(api);
    if (!storage.isEmpty())
        env.storageBaseUrl = withoutTrailingSlash(storage);
    const QString authorize = environment.value(QStringLiteral("KESTRUM_GOOGLE_AUTHORIZE_URL")).trimmed();
    const QString token = environment.value(QStringLiteral("KESTRUM_GOOGLE_TOKEN_URL")).trimmed();
    if (!authorize.isEmpty())
        env.googleAuthorizeUrl = authorize;
    if (!token.isEmpty())
        env.googleTokenUrl = token;
    const QString favicons = environment.value(QStringLiteral("KESTRUM_FAVICON_BASE")).trimmed();
    if (!favicons.isEmpty())
        env.faviconBaseUrl = withoutTrailingSlash(favicons);
    return env;
}

} // namespace kestrum

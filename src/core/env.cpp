/*
 * Builds the two service profiles from compiled-in values and lays environment overrides over a
 * copy of one. Each override is trimmed and, in the production profile, checked; what passes
 * replaces the matching address. API addresses go through one helper that adds the version
 * suffixes. The Slack redirect address is derived, not stored on its own: a marker in the profile
 * says whether it follows the API or the web address, and an override of that address moves it
 * along.
 */
#include "core/env.h"

#include "core/env_config.h"

#include <QHostAddress>
#include <QProcessEnvironment>
#include <QUrl>

namespace kestrum {

namespace {
const QString kSlackCallbackPath = QStringLiteral("/api/connectors/slack/mobile-callback");

// Cuts every slash at the end, so that "host//" gives "host" and an appended "/v1" never follows a
// second slash. An empty text stays empty.
QString withoutTrailingSlash(QString base)
{
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// Whether the production profile takes `value` as an address: https, or
// http to this machine.
bool isSecureAddress(const QString &value)
{
    // Strict mode makes malformed text an invalid URL instead of repairing it. Text without a
    // scheme has no host and is refused as well.
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && Env::isLoopbackHost(url.host()));
}
} // namespace

bool Env::isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Text that is not an IP address gives a null address. No name is looked up, so a name other
    // than localhost does not count even if it resolves to this machine.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Reads m_redirectHost, so the marker has to be set before this is called.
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
    // Copied along by withOverrides(), where it turns the address check on.
    env.m_production = true;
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
    // With Web here, a later KESTRUM_API_BASE leaves the Slack redirect where it is and
    // KESTRUM_WEB_BASE moves it.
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
    // Without a list, a refused value is dropped with no message.
    return withOverrides(environment, nullptr);
}

Env Env::withOverrides(const QProcessEnvironment &environment, QStringList *refused) const
{
    Env env = *this;
    // An override the profile takes, or nothing.
    const auto value = [&](const char *name) {
        const QString variable = QString::fromLatin1(name);
        const QString given = environment.value(variable).trimmed();
        // Blank text returns here too, so a variable holding only spaces counts as unset and adds
        // no line to the list.
        if (given.isEmpty() || !m_production || isSecureAddress(given))
            return given;
        if (refused) {
            refused->append(QStringLiteral("%1 is ignored: the production profile takes only https addresses "
                                           "(http only on this machine), and it stays at its own address")
                                .arg(variable));
        }
        // Empty reads as "not given" below, which is how a refused value leaves the profile's
        // address in place.
        return QString();
    };
    const QString api = value("KESTRUM_API_BASE");
    const QString web = value("KESTRUM_WEB_BASE");
    const QString storage = value("KESTRUM_STORAGE_BASE");
    if (!web.isEmpty()) {
        env.webBaseUrl = withoutTrailingSlash(web);
        if (env.m_redirectHost == RedirectHost::Web)
            env.redirectUri = env.webBaseUrl + kSlackCallbackPath;
    }
    if (!api.isEmpty())
        env.setApiBase(api);
    if (!storage.isEmpty())
        env.storageBaseUrl = withoutTrailingSlash(storage);
    // Complete endpoint addresses, taken as given: nothing is appended to them here and no slash
    // is cut.
    const QString authorize = value("KESTRUM_GOOGLE_AUTHORIZE_URL");
    const QString token = value("KESTRUM_GOOGLE_TOKEN_URL");
    if (!authorize.isEmpty())
        env.googleAuthorizeUrl = authorize;
    if (!token.isEmpty())
        env.googleTokenUrl = token;
    const QString favicons = value("KESTRUM_FAVICON_BASE");
    if (!favicons.isEmpty())
        env.faviconBaseUrl = withoutTrailingSlash(favicons);
    return env;
}

} // namespace kestrum

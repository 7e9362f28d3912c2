#pragma once

#include <QString>
#include <QStringList>

class QProcessEnvironment;

namespace kestrum {

// One environment profile: the service addresses and client identifiers.
// Both profiles are compiled in. The root container holds the profile in
// use (the development one until start-up installs the production one).
struct Env {
    QString webBaseUrl;
    QString apiBaseUrlV1;
    QString apiBaseUrlV2;
    QString apiBaseUrlV3;
    QString googleClientId;
    // Google sign-in: the provider's authorisation page and token endpoint.
    QString googleAuthorizeUrl;
    QString googleTokenUrl;
    QString googleConnectorId;
    QString slackClientId;
    QString redirectUri;
    QString storageBaseUrl;
    QString defaultAgentId;
    // The public favicon service ("/s2/favicons" is asked of it).
    QString faviconBaseUrl;

    static Env prod();
    static Env dev();

    // Replaces the service addresses by those given in the environment:
    // KESTRUM_API_BASE (scheme and host; "/v1", "/v2" and "/v3" are appended),
    // KESTRUM_WEB_BASE, KESTRUM_STORAGE_BASE, KESTRUM_GOOGLE_AUTHORIZE_URL,
    // KESTRUM_GOOGLE_TOKEN_URL and KESTRUM_FAVICON_BASE. Unset or empty variables
    // leave the profile's value. The Slack redirect address follows the
    // host it is derived from.
    Env withOverrides(const QProcessEnvironment &environment) const;
    // The same; the production profile takes only https addresses, or http
    // ones on this machine (127.0.0.0/8, ::1, localhost) for a local
    // service. A refused value leaves the profile's address, and a line
    // saying why goes to `refused`.
    Env withOverrides(const QProcessEnvironment &environment, QStringList *refused) const;

    // Whether this is the production profile.
    bool isProduction() const { return m_production; }
    // Whether `host` names this machine: localhost, 127.0.0.0/8 or ::1.
    static bool isLoopbackHost(const QString &host);

    bool operator==(const Env &) const = default;

private:
    enum class RedirectHost { Api, Web };
    RedirectHost m_redirectHost = RedirectHost::Api;
    bool m_production = false;
    void setApiBase(const QString &base);
};

} // namespace kestrum

#pragma once

#include <QObject>
#include <QString>

namespace kestrum::core {
class Container;
}

namespace kestrum::connectors {

// The providers' addresses that connecting needs besides the profile's:
// where a Google access token's account is read and Slack's authorisation
// page. KESTRUM_GOOGLE_USERINFO_URL and KESTRUM_SLACK_AUTHORIZE_URL replace
// them (the stand-in's pages, for the demo and the tests).
class ConnectorEndpoints : public QObject {
    Q_OBJECT
public:
    explicit ConnectorEndpoints(core::Container &container);

    QString googleUserInfoUrl;
    QString slackAuthorizeUrl;
};

} // namespace kestrum::connectors

#include "services/connector/connector_endpoints.h"

#include <QProcessEnvironment>

namespace kestrum::connectors {

ConnectorEndpoints::ConnectorEndpoints(core::Container &)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    googleUserInfoUrl = environment.value(QStringLiteral("KESTRUM_GOOGLE_USERINFO_URL")).trimmed();
    if (googleUserInfoUrl.isEmpty())
        googleUserInfoUrl = QStringLiteral("https://openidconnect.googleapis.com/v1/userinfo");
    slackAuthorizeUrl = environment.value(QStringLiteral("KESTRUM_SLACK_AUTHORIZE_URL")).trimmed();
    if (slackAuthorizeUrl.isEmpty())
        slackAuthorizeUrl = QStringLiteral("https://slack.com/oauth/v2/authorize");
}

} // namespace kestrum::connectors

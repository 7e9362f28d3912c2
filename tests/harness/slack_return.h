#pragma once

#include <QString>
#include <QUrl>

namespace kestrum::testing {

// What a browser shown Slack's authorisation page hands back to the
// application: the page and the service's redirect page are followed by
// hand, and the address of the application's scheme they end at is given
// ("" when they end elsewhere).
QString slackReturnAddress(const QUrl &authorizePage);

} // namespace kestrum::testing

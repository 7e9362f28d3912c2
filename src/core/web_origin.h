#pragma once

#include <QString>
#include <QUrl>

namespace kestrum::core {

// The origin of a web address, as a browser compares them: scheme, host and
// port (the scheme's own port when none is written).

// "<scheme>://<host>:<port>" in lower case; empty for an address that has
// no host or is not http or https.
QString originOf(const QUrl &url);
// Whether both addresses are http or https with the same origin.
bool sameOrigin(const QUrl &a, const QUrl &b);

} // namespace kestrum::core

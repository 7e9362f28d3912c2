#pragma once

#include <QLoggingCategory>

// The one application logger. Sub-categories ("kestrum.net", ...) let a
// developer turn areas up or down with QT_LOGGING_RULES; nothing is ever
// sent off the machine. Never log a token, an authorisation address or code,
// or a pre-signed address.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcState)
Q_DECLARE_LOGGING_CATEGORY(lcNet)

namespace kestrum {
// Installs the message pattern of the application log; called once at start-up.
void installLogFormat();
} // namespace kestrum

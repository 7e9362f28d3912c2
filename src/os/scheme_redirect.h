#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::platform {

// The application's own URL scheme: a provider that cannot redirect to a
// loopback listener (Slack) sends the browser to "kestrum://…", the desktop
// starts "kestrum <address>" through the scheme's .desktop entry, and that
// launch hands the address to the running instance over its single-instance
// channel.
inline const QString kAppScheme = QStringLiteral("kestrum");

// Whether `value` is an address of the application's scheme.
bool isAppSchemeAddress(QStringView value);

// What an authorisation redirect brings back.
struct SchemeRedirect {
    bool stateMatches = false;
    QString code;
    QString error;
    QString errorDescription;
};

// Reads a redirect of the application's scheme: nothing for anything else
// (another scheme, no query). `state` must come back exactly as sent.
std::optional<SchemeRedirect> readSchemeRedirect(const QString &address, const QString &expectedState);

} // namespace kestrum::platform

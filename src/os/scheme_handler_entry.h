#pragma once

#include <QByteArray>
#include <QString>

namespace kestrum::platform {

// The desktop entry that has the desktop start this program for addresses
// of the application's scheme ("x-scheme-handler/kestrum"), with the
// address as its argument; the launch then hands the address to the
// running instance over the single-instance channel.
inline const QString kSchemeHandlerFile = QStringLiteral("kestrum-url-handler.desktop");

// The entry's text for `executable`, quoted as desktop entries require.
QByteArray schemeHandlerEntry(const QString &executable);

// Writes the entry into `applicationsDir` when it is missing or differs and
// then makes it the scheme's default handler (xdg-mime, when installed).
// False when the entry could not be written.
bool installSchemeHandler(const QString &applicationsDir, const QString &executable);

} // namespace kestrum::platform

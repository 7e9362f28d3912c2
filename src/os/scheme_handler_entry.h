#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kestrum::platform {

// The application's id: the name of its installed desktop entry, icon and
// metainfo (cmake/KestrumInstall.cmake installs them under this name). On
// Wayland it is also the window's application id.
inline const QString kApplicationId = QStringLiteral("example.kestrum.Kestrum");

// The desktop entry an installation puts into share/applications. It starts
// the program for addresses of the application's scheme
// ("x-scheme-handler/kestrum") with the address as its argument; the launch
// then hands the address to the running instance over the single-instance
// channel.
inline const QString kInstalledDesktopEntry = kApplicationId + QStringLiteral(".desktop");

// The entry a program run from its build folder writes for itself, to the
// same effect, pointing at the executable that ran.
inline const QString kSchemeHandlerFile = QStringLiteral("kestrum-url-handler.desktop");

// The written entry's text for `executable`, quoted as desktop entries require.
QByteArray schemeHandlerEntry(const QString &executable);

// True for an executable that runs from a build folder: the build's cache
// file lies in the parent of the executable's folder.
bool runsFromBuildFolder(const QString &executable);

// Has the desktop start this program for the scheme's addresses and returns
// the desktop entry that does so ("" when there is none).
// - An installed entry (kInstalledDesktopEntry in one of `searchDirs`, the
//   folders the desktop reads entries from) is used as it is and never
//   written. An entry this program wrote for itself in `userDir` earlier is
//   then removed and the installed one made the scheme's default handler.
// - Without one, a program run from a build folder writes its own entry into
//   `userDir` when it is missing or differs and makes it the default handler
//   (xdg-mime, when installed).
// - An installed program whose entry the desktop does not see (a prefix
//   outside XDG_DATA_DIRS) writes nothing.
QString registerSchemeHandler(const QStringList &searchDirs, const QString &userDir, const QString &executable);

} // namespace kestrum::platform

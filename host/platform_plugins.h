#pragma once

#include <memory>

namespace kestrum::platform {
class PlatformServices;
class SharedContentIntake;
}

// Registers the platform services the App library uses, in a fixed order.
// `sharedContent` is the intake that already settled which instance runs.
void registerPlatformPlugins(kestrum::platform::PlatformServices &services,
                             std::unique_ptr<kestrum::platform::SharedContentIntake> sharedContent);

// Before the application object: file dialogs are the desktop's own, through
// the XDG desktop portal where one answers. Qt's portal theme asks the
// portal and otherwise hands everything to the desktop's theme (GTK, KDE);
// where that has no file dialog either, Qt's dialog is drawn in the window.
// A theme the environment names already (QT_QPA_PLATFORMTHEME) is kept.
void preferDesktopFileChooser();

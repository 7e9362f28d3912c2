#pragma once

class QQuickWindow;
class QString;
class QUrl;

namespace kestrum {

namespace platform {
class PlatformServices;
}

// Process set-up that must happen before the application object exists
// (the web engine's shared OpenGL context, its sandbox switch when run as
// root). The web engine's libraries are not loaded here.
void prepareProcess();

// Whether Qt Quick draws with its software renderer (QT_QUICK_BACKEND).
bool rendersInSoftware();

// A folder for this user's runtime files (the single-instance socket) when
// the session names none: `preferred` when it is a real folder (not a link)
// of this user that only this user may enter, created so when absent;
// otherwise a fresh private folder next to it. Empty when neither can be had.
QString privateRuntimeFolder(const QString &preferred);

// The App library's entry: runs start-up in the host's main window, with
// the program's root view (start/start_module.h), shows the window and runs
// the event loop until the last window closes. Returns the exit code.
int appMain(QQuickWindow &window, platform::PlatformServices &platform, const QUrl &rootView);

} // namespace kestrum

#pragma once

class QQuickWindow;

namespace kestrum {

namespace platform {
class PlatformServices;
}

// Process set-up that must happen before the application object exists
// (the web engine's initialisation, its sandbox switch when run as root).
void prepareProcess();

// The App library's entry: runs start-up in the host's main window and the
// event loop until the last window closes. Returns the exit code.
int appMain(QQuickWindow &window, platform::PlatformServices &platform);

} // namespace kestrum

#include "app/app_library.h"

#include "core/engine_hooks.h"
#include "core/logging.h"
#include "os/library_folder.h"

#include <QLibrary>

namespace kestrum {

bool AppLibrary::load()
{
    static const bool loaded = [] {
        QLibrary library(platform::libraryFolderOf(reinterpret_cast<const void *>(&AppLibrary::load))
                         + QStringLiteral("/KestrumApp"));
        if (!library.load()) {
            qCCritical(lcStartup).noquote() << "the App library could not be loaded:" << library.errorString();
            return false;
        }
        // Kept for the session: the QLibrary going does not unload it.
        qCDebug(lcStartup) << "App library loaded";
        // Its image providers go into the engine the first frame already
        // has, before its first view asks for a picture.
        core::runPendingEngineHooks();
        return true;
    }();
    return loaded;
}

} // namespace kestrum

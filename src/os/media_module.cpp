#include "os/media_module.h"

#include "core/logging.h"
#include "os/camera.h"
#include "os/library_folder.h"

#include <QLibrary>

namespace kestrum::platform::media {

namespace {

// One entry of the module, loading it on the first call (once: a module
// that failed to load is not tried again).
QFunctionPointer entry(const char *name)
{
    static QLibrary *module = [] {
        // The module sits in the folder of this library.
        auto *library = new QLibrary(libraryFolderOf(reinterpret_cast<const void *>(&entry)) + QStringLiteral("/KestrumMedia"));
        if (!library->load())
            qCWarning(lcApp).noquote() << "the media module could not be loaded:" << library->errorString();
        return library;
    }();
    return module->isLoaded() ? module->resolve(name) : nullptr;
}

} // namespace

std::unique_ptr<Camera> camera()
{
    using Make = Camera *(*)();
    const auto make = reinterpret_cast<Make>(entry("kestrumMediaCamera"));
    return std::unique_ptr<Camera>(make ? make() : nullptr);
}

} // namespace kestrum::platform::media

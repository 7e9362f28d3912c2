#include "os/media_module.h"

#include "core/logging.h"
#include "os/camera.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace kestrum::platform::media {

namespace {

// The module sits in the folder of this library.
QString moduleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&moduleFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// One entry of the module, loading it on the first call (once: a module
// that failed to load is not tried again).
QFunctionPointer entry(const char *name)
{
    static QLibrary *module = [] {
        auto *library = new QLibrary(moduleFolder() + QStringLiteral("/KestrumMedia"));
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

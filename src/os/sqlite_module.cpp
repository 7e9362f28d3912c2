#include "os/sqlite_module.h"

#include "core/logging.h"
#include "os/library_folder.h"

#include <QLibrary>

namespace kestrum::platform::sqlite {

QFunctionPointer entry(const char *name)
{
    // Loaded on the first call, once: a module that failed to load is not
    // tried again. It sits in the folder of this library.
    static QLibrary *module = [] {
        auto *library = new QLibrary(libraryFolderOf(reinterpret_cast<const void *>(&entry))
                                     + QStringLiteral("/KestrumSqlite"));
        if (!library->load())
            qCWarning(lcApp).noquote() << "the SQLite module could not be loaded:" << library->errorString();
        return library;
    }();
    return module->isLoaded() ? module->resolve(name) : nullptr;
}

bool available()
{
    using Available = bool (*)();
    const auto isThere = reinterpret_cast<Available>(entry("kestrumSqliteAvailable"));
    return isThere && isThere();
}

} // namespace kestrum::platform::sqlite

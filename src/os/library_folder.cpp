/*
 * Finds the folder a loaded library came from, and loads modules from the folder of this very
 * code, keeping one QLibrary per module name in a table guarded by a mutex.
 */
#include "os/library_folder.h"

#include "core/logging.h"

#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <dlfcn.h>

namespace kestrum::platform {

QString libraryFolderOf(const void *address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QFunctionPointer moduleEntry(const QString &module, const char *entry)
{
    static QMutex mutex;
    // Kept for the whole run: what a module hands out stays in use.
    static QHash<QString, QLibrary *> modules;
    const QMutexLocker lock(&mutex);
    // A name not seen before gives a null pointer here. Once set, the entry stays even when
    // loading failed, which is what prevents a second attempt.
    QLibrary *&library = modules[module];
    if (!library) {
        library = new QLibrary(libraryFolderOf(reinterpret_cast<const void *>(&moduleEntry)) + u'/' + module);
        if (!library->load())
            qCWarning(lcApp).noquote() << "the module" << module << "could not be loaded:" << library->errorString();
    }
    return library->isLoaded() ? library->resolve(entry) : nullptr;
}

} // namespace kestrum::platform

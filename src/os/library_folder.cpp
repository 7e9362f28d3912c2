#include "os/library_folder.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace kestrum::platform {

QString libraryFolderOf(const void *address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace kestrum::platform

#pragma once

#include <QString>

namespace kestrum::platform {

// The folder of the shared library (or program) that holds `address`: the
// modules we load ourselves sit beside the libraries that load them. Empty
// when the loader does not know the address.
QString libraryFolderOf(const void *address);

} // namespace kestrum::platform

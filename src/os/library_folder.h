#pragma once

#include <QString>

namespace kestrum::platform {

// The folder of the shared library (or program) that holds `address`: the
// modules we load ourselves sit beside the libraries that load them. Empty
// when the loader does not know the address.
QString libraryFolderOf(const void *address);

// An entry of one of our modules, the libraries nothing links (media,
// keyring, SQLite, ZIP), found by name. `module` is the module's name
// ("KestrumMedia"); it sits in the folder of these libraries and is loaded
// by the first call that names it, once: a module that failed to load is
// not tried again, and the reason goes to the log. Null when the module
// cannot be loaded or has no such entry. Callable from any thread.
QFunctionPointer moduleEntry(const QString &module, const char *entry);

} // namespace kestrum::platform

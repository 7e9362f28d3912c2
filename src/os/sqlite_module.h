#pragma once

#include <QtGlobal>

namespace kestrum::platform::sqlite {

// Qt's SQL module and its SQLite driver serve one thing, the index of the
// network-image disk cache: they live in a module beside these libraries
// (src/sqlite/) that nothing links, loaded with the first cache (or the
// first question whether SQLite is there), so the first frame does without
// them. An entry by name; null when the module cannot be loaded (the reason
// goes to the log) or lacks it.
QFunctionPointer entry(const char *name);

// Whether SQLite can be used here: the module loads and has its driver.
bool available();

} // namespace kestrum::platform::sqlite

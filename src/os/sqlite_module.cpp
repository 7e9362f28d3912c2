/*
 * Finds functions of the KestrumSqlite module by name at run time.
 */
#include "os/sqlite_module.h"

#include "os/library_folder.h"

namespace kestrum::platform::sqlite {

QFunctionPointer entry(const char *name)
{
    return moduleEntry(QStringLiteral("KestrumSqlite"), name);
}

bool available()
{
    using Available = bool (*)();
    // The cast must match the exported function's real signature, as the lookup checks only the
    // name.
    const auto isThere = reinterpret_cast<Available>(entry("kestrumSqliteAvailable"));
    return isThere && isThere();
}

} // namespace kestrum::platform::sqlite

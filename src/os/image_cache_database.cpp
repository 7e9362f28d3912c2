/*
 * Reports the database as available whenever sqlite::available() does.
 */
#include "os/image_cache_database.h"

#include "os/sqlite_module.h"

namespace kestrum::platform {

bool ImageCacheDatabase::isAvailable() const
{
    return sqlite::available();
}

} // namespace kestrum::platform

#include "os/image_cache_database.h"

#include <QSqlDatabase>

namespace kestrum::platform {

bool ImageCacheDatabase::isAvailable() const
{
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
}

} // namespace kestrum::platform

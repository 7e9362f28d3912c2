// The module's entries, found by name when it loads (os/sqlite_module.cpp).

#include "sqlite/sqlite_image_store.h"

#include <QSqlDatabase>

extern "C" Q_DECL_EXPORT kestrum::NetworkImageDiskCache::Store *kestrumSqliteImageStore(const QString &folder,
                                                                                       qint64 maxBytes)
{
    return new kestrum::sqlite::SqliteImageStore(folder, maxBytes);
}

extern "C" Q_DECL_EXPORT bool kestrumSqliteAvailable()
{
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
}

/*
 * Passes the cache's calls on to a Store that is made once, in the constructor, and owned until
 * the cache goes. Without a store each call gives a neutral answer: a miss, false, zero, or
 * nothing done. Deleting a folder needs no store and works on the file system alone.
 */
#include "services/image/network_image_disk_cache.h"

#include "core/logging.h"
#include "os/sqlite_module.h"

#include <QDir>
#include <QFileInfo>

#if defined(KESTRUM_SQLITE_STORE_LINKED)
// Compiled into the program itself (the fuzz targets): no module to load.
extern "C" kestrum::NetworkImageDiskCache::Store *kestrumSqliteImageStore(const QString &folder, qint64 maxBytes);
#endif

namespace kestrum {

namespace {

using Make = NetworkImageDiskCache::Store *(*)(const QString &, qint64);

Make storeMaker()
{
#if defined(KESTRUM_SQLITE_STORE_LINKED)
    return &kestrumSqliteImageStore;
#else
    // The cast is unchecked: the module's function must match Make exactly, so its parameters can
    // only change together with Make.
    return reinterpret_cast<Make>(platform::sqlite::entry("kestrumSqliteImageStore"));
#endif
}

} // namespace

NetworkImageDiskCache::NetworkImageDiskCache(QString folder, qint64 maxBytes)
    : m_folder(std::move(folder))
    , m_maxBytes(maxBytes)
{
    // The maker gets m_folder, since the folder parameter was already moved from.
    if (const Make make = storeMaker())
        m_store.reset(make(m_folder, m_maxBytes));
    else
        qCWarning(lcApp) << "the image cache has no index: nothing is cached";
}

NetworkImageDiskCache::~NetworkImageDiskCache() = default;

void NetworkImageDiskCache::erase(const QString &folder)
{
    // A folder that does not exist counts as erased. A failed removal can leave part of the folder
    // behind and is only logged.
    if (QFileInfo::exists(folder) && !QDir(folder).removeRecursively())
        qCWarning(lcApp) << "the image cache folder could not be deleted entirely";
}

std::optional<QByteArray> NetworkImageDiskCache::read(const QString &url)
{
    return m_store ? m_store->read(url) : std::nullopt;
}

bool NetworkImageDiskCache::write(const QString &url, const QByteArray &bytes)
{
    return m_store && m_store->write(url, bytes);
}

void NetworkImageDiskCache::remove(const QString &url)
{
    if (m_store)
        m_store->remove(url);
}

void NetworkImageDiskCache::clear()
{
    if (m_store)
        m_store->clear();
}

bool NetworkImageDiskCache::contains(const QString &url)
{
    return m_store && m_store->contains(url);
}

qint64 NetworkImageDiskCache::totalBytes()
{
    return m_store ? m_store->totalBytes() : 0;
}

int NetworkImageDiskCache::count()
{
    return m_store ? m_store->count() : 0;
}

} // namespace kestrum

#pragma once

#include "services/image/network_image_disk_cache.h"

#include <QSqlDatabase>

#include <filesystem>
#include <optional>

namespace kestrum::sqlite {

// The disk cache of network images as the SQLite module keeps it: the
// index and the entry files behind services' NetworkImageDiskCache, which
// says what it keeps and for how long. Use one instance from one thread
// (the SQLite connection belongs to it).
class SqliteImageStore : public NetworkImageDiskCache::Store {
public:
    SqliteImageStore(QString folder, qint64 maxBytes);
    ~SqliteImageStore() override;

    bool isOpen() const override { return m_open; }
    std::optional<QByteArray> read(const QString &url) override;
    bool write(const QString &url, const QByteArray &bytes) override;
    void remove(const QString &url) override;
    void clear() override;
    bool contains(const QString &url) override;
    qint64 totalBytes() override;
    int count() override;

private:
    enum class Index { Usable, Bad, Unavailable };

    void open();
    Index openIndex();
    // Removes the index and opens a new, empty one.
    Index startAfresh();
    void removeUnknownFiles();
    void evictToFit();
    QString fileFor(const QString &url) const;
    static QString keyFor(const QString &url);
    static QString shownAddress(const QString &url);
    qint64 nextUse();

    QString m_folder;
    qint64 m_maxBytes;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_retryingWrite = false;
    qint64 m_lastUse = 0;
    // When the oldest entry kept at the last eviction was stored (none
    // before the first): no entry is older until it is dropped.
    std::optional<std::filesystem::file_time_type> m_oldestStored;
};

} // namespace kestrum::sqlite

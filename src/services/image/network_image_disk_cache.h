#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace kestrum {

// The disk cache of network images: one file per address in a per-user
// folder, indexed in SQLite (a hash of the whole address as the key, the
// address without its query and fragment, file, size, last use): a query
// (a signed address's signature, what a tracking address carries) is never
// written down. An index of an earlier shape gives way to a fresh one. Reading an
// entry marks it used; writing one evicts the least recently used entries
// until the total fits the cap, and opening or writing drops the entries
// stored more than kMaxAgeDays ago. An entry whose file went missing or bad is
// a miss and is dropped, never an error; one whose file went missing takes no
// room from the others: opening drops it, and so does a write that takes the
// total past the cap, before any entry whose file is there. An index that is
// missing, damaged or of another shape, or that cannot take a write, gives
// way to a fresh one when the cache opens or when a write finds it out, and a
// fresh index removes the entry files it does not know. Use one instance from
// one thread (the SQLite connection belongs to it).
//
// The index and the files are kept by the SQLite module (src/sqlite/),
// loaded with the first cache: Qt's SQL module is not mapped before the
// first frame. Without the module nothing is cached, as without an index.
class NetworkImageDiskCache {
public:
    static constexpr qint64 kDefaultMaxBytes = 200LL * 1024 * 1024;
    // A picture is kept at most this long after it was stored.
    static constexpr qint64 kMaxAgeDays = 30;

    // Deletes a cache folder with its index and every file (sign-out). No
    // cache may have it open.
    static void erase(const QString &folder);

    NetworkImageDiskCache(QString folder, qint64 maxBytes = kDefaultMaxBytes);
    ~NetworkImageDiskCache();

    NetworkImageDiskCache(const NetworkImageDiskCache &) = delete;
    NetworkImageDiskCache &operator=(const NetworkImageDiskCache &) = delete;

    // What the module keeps: the index and the entry files of one folder.
    class Store {
    public:
        virtual ~Store() = default;
        virtual bool isOpen() const = 0;
        virtual std::optional<QByteArray> read(const QString &url) = 0;
        virtual bool write(const QString &url, const QByteArray &bytes) = 0;
        virtual void remove(const QString &url) = 0;
        virtual void clear() = 0;
        virtual bool contains(const QString &url) = 0;
        virtual qint64 totalBytes() = 0;
        virtual int count() = 0;
    };

    // Whether the index could be opened; without it nothing is cached.
    bool isOpen() const { return m_store && m_store->isOpen(); }

    std::optional<QByteArray> read(const QString &url);
    // Stores `bytes` for `url` (replacing an older entry). An entry larger
    // than the cap is not stored. Returns whether it was stored.
    bool write(const QString &url, const QByteArray &bytes);
    void remove(const QString &url);
    void clear();

    bool contains(const QString &url);
    qint64 totalBytes();
    int count();
    qint64 maxBytes() const { return m_maxBytes; }
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    qint64 m_maxBytes;
    std::unique_ptr<Store> m_store;
};

} // namespace kestrum

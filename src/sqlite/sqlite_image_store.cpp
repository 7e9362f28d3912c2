#include "sqlite/sqlite_image_store.h"

#include "core/logging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <filesystem>
#include <optional>

namespace kestrum::sqlite {

SqliteImageStore::SqliteImageStore(QString folder, qint64 maxBytes)
    : m_folder(std::move(folder))
    , m_maxBytes(maxBytes)
    , m_connection(QStringLiteral("network-images-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    open();
}

SqliteImageStore::~SqliteImageStore()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

namespace {

const QString kIndexName = QStringLiteral("index.sqlite");

// SQLite's answers for a file that is no database or a damaged one, and
// for one it opens only for reading (its header asks for a newer writer).
bool damagedIndex(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26") // SQLITE_CORRUPT, SQLITE_NOTADB
        || code == QLatin1String("8"); // SQLITE_READONLY
}

} // namespace

void SqliteImageStore::open()
{
    if (!QDir().mkpath(m_folder)) {
        qCWarning(lcApp) << "the image cache folder cannot be made";
        return;
    }
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(QDir(m_folder).filePath(kIndexName));
    Index index = openIndex();
    if (index == Index::Bad) {
        qCWarning(lcApp) << "the image cache index is damaged or not of our shape; starting a new one";
        index = startAfresh();
    }
    if (index != Index::Usable) {
        qCWarning(lcApp) << "the image cache index cannot be opened:" << m_db.lastError().text();
        m_db.close();
        return;
    }
    m_open = true;
    removeUnknownFiles();
    evictToFit();
}

SqliteImageStore::Index SqliteImageStore::startAfresh()
{
    // The files it listed are unknown to the fresh index and go with the
    // unknown files.
    m_db.close();
    const QDir folder(m_folder);
    const QStringList indexFiles{kIndexName, kIndexName + QStringLiteral("-*")}; // with its journal
    for (const QString &name : folder.entryList(indexFiles, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    m_lastUse = 0;
    return openIndex();
}

SqliteImageStore::Index SqliteImageStore::openIndex()
{
    if (!m_db.open())
        return damagedIndex(m_db.lastError()) ? Index::Bad : Index::Unavailable;
    QSqlQuery query(m_db);
    // Our own statements fail as SQL (SQLITE_ERROR) only on tables of another
    // shape: not ours, or of another version. That is no index either.
    const auto failed = [&query] {
        const QSqlError error = query.lastError();
        return damagedIndex(error) || error.nativeErrorCode() == QLatin1String("1") ? Index::Bad : Index::Unavailable;
    };
    // A sound file answers one row, "ok"; a damaged one the damage it finds.
    // The whole check, not the quick one: a file cut short in its last page
    // (the index by last use) reads that page's end as zeros, which the
    // quick check takes for a sound page without the entries it lost, while
    // every write that reaches the page then fails. Comparing the index with
    // the table finds them missing; the cache's index is small.
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
        return failed();
    if (query.value(0).toString() != QLatin1String("ok"))
        return Index::Bad;
    query.finish();
    // The index of a cache: a write is not waited onto the disk, and its
    // journal is kept in memory, where each write would otherwise make,
    // flush and delete a journal file (every read writes its last use).
    // An index that a crash leaves damaged fails the check above at the
    // next opening and gives way to a fresh one.
    if (!query.exec(QStringLiteral("PRAGMA synchronous = OFF"))
        || !query.exec(QStringLiteral("PRAGMA journal_mode = MEMORY")))
        return failed();
    query.finish();
    // An entry is found by a hash of its whole address; the address itself
    // is kept without its query and fragment, which may carry what a
    // signed or tracking address knows about the person.
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, url TEXT NOT NULL, "
                                   "file TEXT NOT NULL, bytes INTEGER NOT NULL, last_used INTEGER NOT NULL)"))
        || !query.exec(QStringLiteral("SELECT key, url, file, bytes, last_used FROM entries LIMIT 1"))
        || !query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS entries_by_use ON entries (last_used)")))
        return failed();
    // An index SQLite opens only for reading (its header asks for a newer
    // writer) passes all of the above, the tables being there and nothing
    // written, and then refuses every write: writing the number it holds
    // back finds it out.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed();
    const qint64 version = query.value(0).toLongLong();
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
        return failed();
    m_lastUse = query.exec(QStringLiteral("SELECT MAX(last_used) FROM entries")) && query.next()
        ? query.value(0).toLongLong()
        : 0;
    return Index::Usable;
}

void SqliteImageStore::removeUnknownFiles()
{
    QSet<QString> known;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT file FROM entries")))
        return;
    while (query.next())
        known.insert(query.value(0).toString());
    query.finish();
    // Entry files, and what a write cut short may have left of one.
    const QDir folder(m_folder);
    const QStringList entryFiles{QStringLiteral("*.img"), QStringLiteral("*.img.*")};
    for (const QString &name : folder.entryList(entryFiles, QDir::Files | QDir::Hidden)) {
        if (!known.contains(name))
            QFile::remove(folder.filePath(name));
    }
}

QString SqliteImageStore::keyFor(const QString &url)
{
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString SqliteImageStore::shownAddress(const QString &url)
{
    return QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

QString SqliteImageStore::fileFor(const QString &url) const
{
    // The name comes from a hash of the address: nothing of it reaches the path.
    return keyFor(url) + QStringLiteral(".img");
}

qint64 SqliteImageStore::nextUse()
{
    return ++m_lastUse;
}

std::optional<QByteArray> SqliteImageStore::read(const QString &url)
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT file, bytes FROM entries WHERE key = ?"));
    query.addBindValue(keyFor(url));
    if (!query.exec() || !query.next())
        return std::nullopt;
    const QString file = query.value(0).toString();
    const qint64 bytes = query.value(1).toLongLong();
    query.finish();
    QFile data(QDir(m_folder).filePath(file));
    if (!data.open(QIODevice::ReadOnly) || data.size() != bytes) {
        remove(url);
        return std::nullopt;
    }
    QByteArray content = data.readAll();
    if (content.size() != bytes) {
        remove(url);
        return std::nullopt;
    }
    QSqlQuery touch(m_db);
    touch.prepare(QStringLiteral("UPDATE entries SET last_used = ? WHERE key = ?"));
    touch.addBindValue(nextUse());
    touch.addBindValue(keyFor(url));
    touch.exec();
    return content;
}

bool SqliteImageStore::write(const QString &url, const QByteArray &bytes)
{
    if (!m_open || bytes.size() > m_maxBytes)
        return false;
    const QString file = fileFor(url);
    // Written beside its name, then renamed onto it: a reader finds the
    // whole file or none. As the index, it is not waited onto the disk (a
    // flush per picture holds the look-ups queued behind it); a file a crash
    // cut short has another size than its entry says, and is a miss.
    const QString path = QDir(m_folder).filePath(file);
    const QString partial = path + QStringLiteral(".part");
    QFile out(partial);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
    out.close();
    std::error_code renamed;
    if (written)
        std::filesystem::rename(QFileInfo(partial).filesystemFilePath(), QFileInfo(path).filesystemFilePath(), renamed);
    if (!written || renamed) {
        QFile::remove(partial);
        qCWarning(lcApp) << "an image could not be written to the cache";
        return false;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO entries (key, url, file, bytes, last_used) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(keyFor(url));
    query.addBindValue(shownAddress(url));
    query.addBindValue(file);
    query.addBindValue(qint64(bytes.size()));
    query.addBindValue(nextUse());
    if (!query.exec()) {
        QFile::remove(QDir(m_folder).filePath(file));
        // Damage found only by a write (a page no read reaches): the index
        // gives way to a fresh one, as at opening, and the write is tried
        // once more.
        if (m_retryingWrite || !damagedIndex(query.lastError()))
            return false;
        query.clear();
        qCWarning(lcApp) << "the image cache index refuses writes; starting a new one";
        m_open = startAfresh() == Index::Usable;
        if (!m_open) {
            m_db.close();
            return false;
        }
        removeUnknownFiles();
        m_retryingWrite = true;
        const bool stored = write(url, bytes);
        m_retryingWrite = false;
        return stored;
    }
    evictToFit();
    return true;
}

void SqliteImageStore::evictToFit()
{
    qint64 total = totalBytes();
    using FileClock = std::filesystem::file_time_type::clock;
    const std::filesystem::file_time_type oldestKept
        = FileClock::now() - std::chrono::days(NetworkImageDiskCache::kMaxAgeDays);
    // Nothing to drop while the total fits and no entry has grown too old
    // since the last look at their times: a write then asks no file's.
    if (total <= m_maxBytes && m_oldestStored && *m_oldestStored >= oldestKept)
        return;
    // An entry file keeps the time it was stored. The times are compared on
    // the file system's own clock: a look asks for every entry's, and a
    // file's time as a QDateTime is a conversion to local time each, the
    // time zone looked up anew, on the thread that decodes nothing but
    // shares the core with the interface while a list of pictures fills.
    // A file that is gone answers no time. It goes first, wherever it stands
    // in the order of use, and so does one stored too long ago: neither
    // takes room from the pictures still kept. Then the least recently used
    // go while the total is over the cap.
    const QDir folder(m_folder);
    QSqlQuery oldest(m_db);
    if (!oldest.exec(QStringLiteral("SELECT key, file, bytes FROM entries ORDER BY last_used ASC")))
        return;
    struct Stored {
        QString key;
        QString file;
        qint64 bytes = 0;
        std::filesystem::file_time_type time;
    };
    QList<Stored> kept;
    QStringList keys;
    while (oldest.next()) {
        Stored entry{oldest.value(0).toString(), folder.filePath(oldest.value(1).toString()),
                     oldest.value(2).toLongLong(), {}};
        std::error_code error;
        entry.time = std::filesystem::last_write_time(QFileInfo(entry.file).filesystemFilePath(), error);
        if (!error && entry.time >= oldestKept) {
            kept.append(std::move(entry));
            continue;
        }
        keys << entry.key;
        QFile::remove(entry.file);
        total -= entry.bytes;
    }
    oldest.finish();
    std::optional<std::filesystem::file_time_type> oldestStored;
    for (const Stored &entry : std::as_const(kept)) {
        if (total <= m_maxBytes) {
            oldestStored = oldestStored ? std::min(*oldestStored, entry.time) : entry.time;
            continue;
        }
        keys << entry.key;
        QFile::remove(entry.file);
        total -= entry.bytes;
    }
    m_oldestStored = oldestStored;
    if (keys.isEmpty())
        return;
    m_db.transaction();
    QSqlQuery drop(m_db);
    drop.prepare(QStringLiteral("DELETE FROM entries WHERE key = ?"));
    for (const QString &key : keys) {
        drop.addBindValue(key);
        drop.exec();
    }
    m_db.commit();
}

void SqliteImageStore::remove(const QString &url)
{
    if (!m_open)
        return;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT file FROM entries WHERE key = ?"));
    query.addBindValue(keyFor(url));
    if (query.exec() && query.next())
        QFile::remove(QDir(m_folder).filePath(query.value(0).toString()));
    query.finish();
    QSqlQuery drop(m_db);
    drop.prepare(QStringLiteral("DELETE FROM entries WHERE key = ?"));
    drop.addBindValue(keyFor(url));
    drop.exec();
}

void SqliteImageStore::clear()
{
    if (!m_open)
        return;
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("SELECT file FROM entries"))) {
        while (query.next())
            QFile::remove(QDir(m_folder).filePath(query.value(0).toString()));
    }
    query.finish();
    query.exec(QStringLiteral("DELETE FROM entries"));
}

bool SqliteImageStore::contains(const QString &url)
{
    if (!m_open)
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT 1 FROM entries WHERE key = ?"));
    query.addBindValue(keyFor(url));
    return query.exec() && query.next();
}

qint64 SqliteImageStore::totalBytes()
{
    if (!m_open)
        return 0;
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("SELECT COALESCE(SUM(bytes), 0) FROM entries")) && query.next()
        ? query.value(0).toLongLong()
        : 0;
}

int SqliteImageStore::count()
{
    if (!m_open)
        return 0;
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM entries")) && query.next() ? query.value(0).toInt() : 0;
}

} // namespace kestrum::sqlite

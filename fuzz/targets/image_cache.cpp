#include "fuzz_targets.h"

#include "services/image/network_image_disk_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace kestrum::fuzz {

namespace {

// What the cache must hold: the entries of an LRU cache with a cap on the sum
// of their sizes. `damaged` entries lost or changed their file behind the
// cache's back: they still count until a read finds them out, or, for a lost
// file, until the cache opens or a write takes the total past the cap.
struct Model {
    struct Entry {
        QByteArray bytes;
        quint64 use = 0;
        bool damaged = false;
        bool hasFile = true;
    };
    qint64 cap = 0;
    QHash<QString, Entry> entries;
    quint64 clock = 0;
    int strayFiles = 0;

    qint64 total() const
    {
        qint64 sum = 0;
        for (const Entry &entry : entries)
            sum += entry.bytes.size();
        return sum;
    }
    int files() const
    {
        int count = strayFiles;
        for (const Entry &entry : entries)
            count += entry.hasFile ? 1 : 0;
        return count;
    }
    bool write(const QString &url, const QByteArray &bytes)
    {
        if (bytes.size() > cap)
            return false;
        entries.insert(url, Entry{bytes, ++clock});
        if (total() > cap)
            evict();
        return true;
    }
    // The pass of an opening and of a write past the cap: an entry whose
    // file is gone goes first, wherever it stands (it no longer tells when
    // it was stored, and takes no room from the pictures still there); then,
    // from the least recently used on, entries go while the total is over
    // the cap.
    void evict()
    {
        for (auto it = entries.begin(); it != entries.end();)
            it = it->hasFile ? std::next(it) : entries.erase(it);
        QStringList order = entries.keys();
        std::sort(order.begin(), order.end(),
                  [this](const QString &a, const QString &b) { return entries[a].use < entries[b].use; });
        qint64 sum = total();
        for (const QString &url : order) {
            if (sum <= cap)
                break;
            sum -= entries[url].bytes.size();
            entries.remove(url);
        }
    }
    std::optional<QByteArray> read(const QString &url)
    {
        const auto it = entries.find(url);
        if (it == entries.end())
            return std::nullopt;
        if (it->damaged) {
            entries.erase(it);
            return std::nullopt;
        }
        it->use = ++clock;
        return it->bytes;
    }
};

// The bytes of one program, read one at a time; zeros once they run out.
class Program {
public:
    explicit Program(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    quint8 next() { return atEnd() ? 0 : quint8(m_bytes[m_at++]); }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

const QString kIndex = QStringLiteral("index.sqlite");

QString urlOf(quint8 byte)
{
    return QStringLiteral("https://images.example/") + QString::number(byte % 6);
}

QStringList cacheFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.img")}, QDir::Files);
}

void damageFile(const QString &folder, const QString &file, quint8 how)
{
    QFile data(QDir(folder).filePath(file));
    switch (how % 3) {
    case 0:
        data.remove();
        return;
    case 1:
        data.resize(data.size() / 2);
        return;
    default:
        if (data.open(QIODevice::Append))
            data.write("+");
        return;
    }
}

// Damage that leaves no usable index behind, but for a cut that may take
// only room the index did not use: whether the index may be whole.
bool damageIndex(const QString &folder, quint8 how, quint8 amount)
{
    QFile index(QDir(folder).filePath(kIndex));
    switch (how % 7) {
    case 0:
        index.remove();
        return false;
    case 1:
        index.resize(0);
        return false;
    case 2:
        index.resize(1 + amount % 99); // inside the 100-byte header
        return false;
    case 3:
        if (index.open(QIODevice::WriteOnly | QIODevice::Truncate))
            index.write(QByteArray(100 + amount * 16, char(amount | 0x80)));
        return false;
    case 5:
        // Cut short at a multiple of 64 bytes, as a write cut short leaves it.
        index.resize(qMin(index.size(), qint64(amount) * 64));
        return true;
    case 6:
        // A header asking for a newer writer (its write version past 2):
        // SQLite opens such a file for reading only.
        if (index.open(QIODevice::ReadWrite) && index.seek(18))
            index.write(QByteArray(1, char(3 + amount % 64)));
        return false;
    default:
        // Every page after the first overwritten: the tables are gone.
        if (index.size() > 4096 && index.open(QIODevice::ReadWrite) && index.seek(4096))
            index.write(QByteArray(index.size() - 4096, char(amount | 0x80)));
        else
            index.remove();
        return false;
    }
}

} // namespace

// A program of writes, reads, removals, reopenings, clears and damage to the
// files and the index, run on a cache in a fresh folder and checked against
// the model after every step: the same hits, bytes, count and total, and no
// file on disk that the index does not account for.
void imageCache(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    // The SQLite driver is a plugin: it loads only inside an application.
    static int argc = 1;
    static char name[] = "fuzz_image_cache";
    static char *argv[] = {name, nullptr};
    static const std::unique_ptr<QCoreApplication> app(QCoreApplication::instance() ? nullptr
                                                                                   : new QCoreApplication(argc, argv));
    QTemporaryDir dir;
    check(dir.isValid(), "no temporary folder");
    const QString folder = dir.path();
    Program program(input);
    Model model;
    model.cap = 64 + qint64(program.next() % 8) * 64;
    // The file of each address: the one that appeared when it was first written.
    QHash<QString, QString> fileOf;
    auto cache = std::make_unique<NetworkImageDiskCache>(folder, model.cap);
    check(cache->isOpen(), "a new cache in an empty folder is closed");
    const auto reopen = [&] {
        cache.reset();
        cache = std::make_unique<NetworkImageDiskCache>(folder, model.cap);
        check(cache->isOpen(), "the cache did not reopen");
        model.strayFiles = 0;
        model.evict();
    };

    for (int step = 0; step < 64 && !program.atEnd(); ++step) {
        const quint8 op = program.next();
        const QString url = urlOf(program.next());
        switch (op % 8) {
        case 0:
        case 1: {
            const qsizetype size = qsizetype(program.next()) * (model.cap + 16) / 255;
            const QByteArray bytes(size, char('a' + step % 26));
            const QStringList before = cacheFiles(folder);
            const bool stored = cache->write(url, bytes);
            check(stored == model.write(url, bytes), "a write was stored against the model, or refused");
            if (stored) {
                for (const QString &file : cacheFiles(folder)) {
                    if (!before.contains(file))
                        fileOf.insert(url, file);
                }
            }
            break;
        }
        case 2:
            check(cache->read(url) == model.read(url), "a read gave other bytes than the model");
            break;
        case 3:
            cache->remove(url);
            model.entries.remove(url);
            break;
        case 4:
            reopen();
            break;
        case 5: {
            const quint8 how = program.next();
            auto entry = model.entries.find(url);
            if (entry == model.entries.end() || !fileOf.contains(url))
                break;
            QFile file(QDir(folder).filePath(fileOf.value(url)));
            damageFile(folder, fileOf.value(url), how);
            // Damage can undo damage ("" given a "+", then halved): what
            // counts is whether the file now holds other bytes.
            entry->hasFile = file.exists();
            entry->damaged = !entry->hasFile || !file.open(QIODevice::ReadOnly) || file.readAll() != entry->bytes;
            break;
        }
        case 6: {
            const quint8 how = program.next();
            const quint8 amount = program.next();
            cache.reset();
            const bool mayBeWhole = damageIndex(folder, how, amount);
            reopen();
            // The index is whole, every entry kept, or a fresh one.
            bool whole = mayBeWhole && cache->count() == model.entries.size();
            for (auto it = model.entries.cbegin(); whole && it != model.entries.cend(); ++it)
                whole = cache->contains(it.key());
            if (!whole)
                model.entries.clear();
            break;
        }
        default: {
            if (program.next() % 2 == 0) {
                cache->clear();
                model.entries.clear();
            } else {
                // A file the index never recorded (a write cut short by a crash).
                const QString name = QString(63, u'f') + QString::number(model.strayFiles) + QStringLiteral(".img");
                QFile stray(QDir(folder).filePath(name));
                if (stray.open(QIODevice::WriteOnly) && stray.write("stray") == 5)
                    ++model.strayFiles;
            }
            break;
        }
        }
        check(cache->count() == model.entries.size(), "the count differs from the model");
        check(cache->totalBytes() == model.total(), "the total differs from the model");
        check(cache->totalBytes() <= model.cap, "the cache holds more than its cap");
        check(cacheFiles(folder).size() == model.files(), "the folder holds other files than the index knows");
    }
    for (auto it = model.entries.cbegin(); it != model.entries.cend(); ++it)
        check(cache->contains(it.key()), "an entry of the model is missing");
}

} // namespace kestrum::fuzz

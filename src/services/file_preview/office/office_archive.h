#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kestrum::office {

// The caps of one opened archive. Sizes are counted as the entries inflate;
// the sizes an archive declares are never trusted.
struct ArchiveLimits {
    int maxEntries = 10000;
    qint64 maxEntryBytes = qint64(32) << 20;
    qint64 maxTotalBytes = qint64(256) << 20;
};

// A ZIP archive (the package of an office file) read from its bytes. Entries
// are looked up by exact, case-sensitive path and inflated in chunks on each
// read. Opening fails with OfficeError (Archive, or Limit past maxEntries);
// a read fails with Limit once an entry or the archive's reads together pass
// their caps, and with Archive for damaged data.
//
// The package is read by QuaZip, which lives in a module of its own beside
// these libraries (src/zip/), loaded with the first archive: QuaZip and the
// libraries it brings are not mapped before the first frame. Opening fails
// with Archive when the module cannot be loaded.
class OfficeArchive {
public:
    explicit OfficeArchive(const QByteArray &bytes, ArchiveLimits limits = {});
    ~OfficeArchive();
    OfficeArchive(const OfficeArchive &) = delete;
    OfficeArchive &operator=(const OfficeArchive &) = delete;

    // Reads an entry only while it stays within `maxBytes`: `overCap` tells an
    // entry that is larger (its bytes are then not kept).
    struct Bounded {
        bool found = false;
        bool overCap = false;
        QByteArray bytes;
    };

    // What the module opens: the archive's listing and its reads, within the
    // caps it was opened with.
    class Reader {
    public:
        virtual ~Reader() = default;
        virtual const QStringList &entries() const = 0;
        virtual bool contains(const QString &path) const = 0;
        virtual Bounded readAtMost(const QString &path, qint64 maxBytes) = 0;
        virtual qint64 inflatedBytes() const = 0;
    };

    // Entry paths in archive order.
    const QStringList &entries() const { return m_reader->entries(); }
    bool contains(const QString &path) const { return m_reader->contains(path); }

    // The entry's bytes; none when there is no such entry.
    std::optional<QByteArray> read(const QString &path);

    Bounded readAtMost(const QString &path, qint64 maxBytes) { return m_reader->readAtMost(path, maxBytes); }

    // Bytes inflated by all reads so far.
    qint64 inflatedBytes() const { return m_reader->inflatedBytes(); }

private:
    ArchiveLimits m_limits;
    std::unique_ptr<Reader> m_reader;
};

} // namespace kestrum::office

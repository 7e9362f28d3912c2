#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QBuffer;
class QuaZip;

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
class OfficeArchive {
public:
    explicit OfficeArchive(const QByteArray &bytes, ArchiveLimits limits = {});
    ~OfficeArchive();
    OfficeArchive(const OfficeArchive &) = delete;
    OfficeArchive &operator=(const OfficeArchive &) = delete;

    // Entry paths in archive order.
    const QStringList &entries() const { return m_names; }
    bool contains(const QString &path) const { return m_positions.contains(path); }

    // The entry's bytes; none when there is no such entry.
    std::optional<QByteArray> read(const QString &path);

    // Reads an entry only while it stays within `maxBytes`: `overCap` tells an
    // entry that is larger (its bytes are then not kept).
    struct Bounded {
        bool found = false;
        bool overCap = false;
        QByteArray bytes;
    };
    Bounded readAtMost(const QString &path, qint64 maxBytes);

    // Bytes inflated by all reads so far.
    qint64 inflatedBytes() const { return m_inflated; }

private:
    struct Position {
        qint64 offset;
        qint64 number;
    };

    QByteArray m_bytes;
    ArchiveLimits m_limits;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QuaZip> m_zip;
    QStringList m_names;
    QHash<QString, Position> m_positions;
    qint64 m_inflated = 0;
};

} // namespace kestrum::office

#pragma once

#include "services/file_preview/office/office_archive.h"

#include <QBuffer>
#include <QHash>

class QuaZip;

namespace kestrum::zip {

// An office package read by QuaZip (the ZIP module's reader behind
// office::OfficeArchive). Entries are found by their place in the directory,
// noted once as the archive opens.
class QuaZipArchive : public office::OfficeArchive::Reader {
public:
    QuaZipArchive(const QByteArray &bytes, office::ArchiveLimits limits);
    ~QuaZipArchive() override;

    const QStringList &entries() const override { return m_names; }
    bool contains(const QString &path) const override { return m_positions.contains(path); }
    office::OfficeArchive::Bounded readAtMost(const QString &path, qint64 maxBytes) override;
    qint64 inflatedBytes() const override { return m_inflated; }

private:
    struct Position {
        qint64 offset;
        qint64 number;
    };

    QByteArray m_bytes;
    office::ArchiveLimits m_limits;
    QBuffer m_buffer;
    std::unique_ptr<QuaZip> m_zip;
    QStringList m_names;
    QHash<QString, Position> m_positions;
    qint64 m_inflated = 0;
};

} // namespace kestrum::zip

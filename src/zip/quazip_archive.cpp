/*
 * Lists a ZIP package once, as it opens, and afterwards inflates single entries on request within
 * the caller's limits. The constructor walks the directory and notes where each readable entry
 * stands; a read jumps back to that place and inflates it chunk by chunk. Both work on the one
 * unzip handle behind m_zip, so an entry has to be closed before another is opened. Damage and a
 * broken archive limit leave as an OfficeError, while an unknown path or an entry over its own cap
 * is told in the returned result.
 */
#include "zip/quazip_archive.h"

#include "services/file_preview/office/office_error.h"

#include <quazip/quazip.h>
#include <quazip/unzip.h>

namespace kestrum::zip {

using office::ArchiveLimits;
using office::OfficeError;

namespace {

constexpr qint64 kChunk = 64 * 1024;

[[noreturn]] void damaged(const QString &what)
{
    throw OfficeError(OfficeError::Kind::Archive, what);
}

} // namespace

QuaZipArchive::QuaZipArchive(const QByteArray &bytes, ArchiveLimits limits)
    : m_bytes(bytes)
    , m_limits(limits)
    , m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::ReadOnly);
    m_zip = std::make_unique<QuaZip>(&m_buffer);
    m_zip->setUtf8Enabled(true);
    if (!m_zip->open(QuaZip::mdUnzip))
        damaged(QStringLiteral("not a ZIP archive"));
    unzFile file = m_zip->getUnzFile();
    int status = unzGoToFirstFile(file);
    while (status == UNZ_OK) {
        if (m_names.size() >= m_limits.maxEntries)
            throw OfficeError(OfficeError::Kind::Limit, QStringLiteral("the archive has too many entries"));
        char name[1024];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(file, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            damaged(QStringLiteral("damaged archive directory"));
        // size_filename is the name's full length even when the buffer held less of it, so it is
        // cut to the 1023 bytes that can be there: a name of 3000 bytes is listed by its first
        // 1023.
        const qsizetype length = qsizetype(qMin<quint64>(info.size_filename, sizeof name - 1));
        const QString path = QString::fromUtf8(name, length);
        unz64_file_pos position{};
        if (unzGetFilePos64(file, &position) != UNZ_OK)
            damaged(QStringLiteral("damaged archive directory"));
        // Encrypted entries cannot be read: they stay out of the listing.
        if (!(info.flag & 1) && !m_positions.contains(path)) {
            m_names.append(path);
            m_positions.insert(path, Position{qint64(position.pos_in_zip_directory), qint64(position.num_of_file)});
        }
        status = unzGoToNextFile(file);
    }
    if (status != UNZ_END_OF_LIST_OF_FILE)
        damaged(QStringLiteral("damaged archive directory"));
}

QuaZipArchive::~QuaZipArchive()
{
    if (m_zip)
        m_zip->close();
}

office::OfficeArchive::Bounded QuaZipArchive::readAtMost(const QString &path, qint64 maxBytes)
{
    office::OfficeArchive::Bounded result;
    const auto found = m_positions.constFind(path);
    if (found == m_positions.constEnd())
        return result;
    result.found = true;
    // The archive's own entry cap wins over a larger wish of the caller.
    maxBytes = qMin(maxBytes, m_limits.maxEntryBytes);
    unzFile file = m_zip->getUnzFile();
    unz64_file_pos position{quint64(found->offset), quint64(found->number)};
    if (unzGoToFilePos64(file, &position) != UNZ_OK || unzOpenCurrentFile(file) != UNZ_OK)
        damaged(QStringLiteral("damaged archive entry"));
    QByteArray bytes;
    // The declared size only sizes the buffer (within the cap); what is read
    // is still counted as it inflates.
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK)
        bytes.reserve(qsizetype(qMin<quint64>(info.uncompressed_size, quint64(maxBytes))));
    char chunk[kChunk];
    bool over = false;
    for (;;) {
        const int got = unzReadCurrentFile(file, chunk, unsigned(kChunk));
        if (got < 0) {
            unzCloseCurrentFile(file);
            damaged(QStringLiteral("damaged archive entry"));
        }
        if (got == 0)
            break;
        // Counted over the archive's lifetime, so reading the same entry twice counts twice.
        m_inflated += got;
        if (m_inflated > m_limits.maxTotalBytes) {
            unzCloseCurrentFile(file);
            throw OfficeError(OfficeError::Kind::Limit, QStringLiteral("the archive inflates past its cap"));
        }
        // Exactly maxBytes still fits. With a cap of 100000, a first chunk of 65536 is kept and a
        // second full one would make 131072, so the entry is over and none of its bytes are
        // returned.
        if (bytes.size() + got > maxBytes) {
            over = true;
            break;
        }
        bytes.append(chunk, got);
    }
    // Closing checks the CRC of a wholly read entry.
    const int closed = unzCloseCurrentFile(file);
    if (over) {
        result.overCap = true;
        return result;
    }
    if (closed != UNZ_OK)
        damaged(QStringLiteral("damaged archive entry"));
    result.bytes = std::move(bytes);
    return result;
}

} // namespace kestrum::zip

/*
 * Opens an archive through a function looked up at run time, or linked in directly, and turns the
 * reader's flags for a missing or oversized entry into an empty optional or an exception.
 */
#include "services/file_preview/office/office_archive.h"

#include "os/library_folder.h"
#include "services/file_preview/office/office_error.h"

#if defined(KESTRUM_ZIP_READER_LINKED)
// Compiled into the program itself (the fuzz targets): no module to load.
extern "C" kestrum::office::OfficeArchive::Reader *kestrumZipOpen(const QByteArray &bytes,
                                                                  const kestrum::office::ArchiveLimits &limits);
#endif

namespace kestrum::office {

namespace {

using Open = OfficeArchive::Reader *(*)(const QByteArray &, const ArchiveLimits &);

Open zipReader()
{
#if defined(KESTRUM_ZIP_READER_LINKED)
    return &kestrumZipOpen;
#else
    // The cast is unchecked: the module's function must keep exactly the signature of Open, or the
    // call is undefined behaviour.
    return reinterpret_cast<Open>(platform::moduleEntry(QStringLiteral("KestrumZip"), "kestrumZipOpen"));
#endif
}

} // namespace

OfficeArchive::OfficeArchive(const QByteArray &bytes, ArchiveLimits limits)
    : m_limits(limits)
{
    const Open open = zipReader();
    if (!open)
        throw OfficeError(OfficeError::Kind::Archive, QStringLiteral("the ZIP reader is missing"));
    m_reader.reset(open(bytes, limits));
}

OfficeArchive::~OfficeArchive() = default;

std::optional<QByteArray> OfficeArchive::read(const QString &path)
{
    Bounded entry = readAtMost(path, m_limits.maxEntryBytes);
    if (!entry.found)
        return std::nullopt;
    // Tested after `found`, so a missing entry gives nullopt and only an existing one can raise
    // Limit.
    if (entry.overCap)
        throw OfficeError(OfficeError::Kind::Limit, QStringLiteral("an archive entry inflates past its cap"));
    // A member of a local is not moved implicitly on return; without the move it would be copied.
    return std::move(entry.bytes);
}

} // namespace kestrum::office

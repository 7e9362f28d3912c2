// The module's entry, found by name when it loads
// (services/file_preview/office/office_archive.cpp).

#include "zip/quazip_archive.h"

extern "C" Q_DECL_EXPORT kestrum::office::OfficeArchive::Reader *kestrumZipOpen(
    const QByteArray &bytes, const kestrum::office::ArchiveLimits &limits)
{
    return new kestrum::zip::QuaZipArchive(bytes, limits);
}

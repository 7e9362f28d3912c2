#include "fuzz_targets.h"

#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"

namespace kestrum::fuzz {

// The input as a ZIP package under small caps: every entry reads whole or
// fails with an office error, never past its caps, and a bounded read agrees
// with the whole one; each entry also goes through the XML layer.
void officeArchive(QByteArrayView input)
{
    office::ArchiveLimits limits;
    limits.maxEntries = 64;
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 4 << 20;
    try {
        office::OfficeArchive archive(input.toByteArray(), limits);
        const QStringList entries = archive.entries();
        check(entries.size() <= limits.maxEntries, "more entries than the cap");
        for (const QString &path : entries) {
            std::optional<QByteArray> bytes;
            try {
                bytes = archive.read(path);
            } catch (const office::OfficeError &) {
                continue;
            }
            check(bytes.has_value(), "a listed entry is missing");
            check(bytes->size() <= limits.maxEntryBytes, "an entry read past its cap");
            check(archive.inflatedBytes() <= limits.maxTotalBytes, "the archive read past its cap");
            try {
                const office::OfficeArchive::Bounded exact = archive.readAtMost(path, bytes->size());
                check(exact.found && !exact.overCap && exact.bytes == *bytes, "a bounded read of the whole entry differs");
                if (!bytes->isEmpty())
                    check(archive.readAtMost(path, bytes->size() - 1).overCap, "a shorter bound still reads the entry");
            } catch (const office::OfficeError &error) {
                check(error.kind() == office::OfficeError::Kind::Limit, "an entry read once fails on the next read");
            }
            office::XmlLimits xmlLimits;
            xmlLimits.maxNodes = 20000;
            try {
                const office::XmlDocument doc = office::XmlDocument::parse(*bytes, xmlLimits);
                check(!doc.root().isNull(), "a parsed part has no root");
                doc.root().text();
            } catch (const office::OfficeError &) {
            }
        }
    } catch (const office::OfficeError &) {
    }
}

} // namespace kestrum::fuzz

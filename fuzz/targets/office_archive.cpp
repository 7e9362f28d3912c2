#include "fuzz_targets.h"

#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"

#include <QXmlStreamReader>

#include <optional>

namespace kestrum::fuzz {

namespace {

// The tree's verdict on a part against QXmlStreamReader's on the part given
// whole, as the tree's reader is set up: where the pieces the tree hands it
// end changes nothing. What the tree reads is read whole; what is read
// whole the tree reads too, but for its caps, a document type declaration
// and a NUL character, which it refuses.
void checkReadAsWhole(const QByteArray &bytes, std::optional<office::OfficeError::Kind> refused)
{
    if (refused == office::OfficeError::Kind::Encoding || refused == office::OfficeError::Kind::Limit)
        return;
    QXmlStreamReader reader;
    reader.setNamespaceProcessing(true);
    reader.setEntityExpansionLimit(1024);
    reader.addData(QString());
    reader.addData(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes);
    bool declaration = false;
    while (!reader.atEnd())
        declaration = reader.readNext() == QXmlStreamReader::DTD || declaration;
    if (!refused)
        check(!reader.hasError(), "a part refused read whole was read in pieces");
    else if (!reader.hasError() && !declaration && !bytes.contains('\0'))
        check(false, "a part read whole was refused in pieces");
}

} // namespace

// The input as a ZIP package under small caps: every entry reads whole or
// fails with an office error, never past its caps, and a bounded read agrees
// with the whole one; each entry also goes through the XML layer, which reads
// or refuses it as QXmlStreamReader does the part given whole.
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
            std::optional<office::OfficeError::Kind> refused;
            try {
                const office::XmlDocument doc = office::XmlDocument::parse(*bytes, xmlLimits);
                check(!doc.root().isNull(), "a parsed part has no root");
                doc.root().text();
            } catch (const office::OfficeError &error) {
                refused = error.kind();
            }
            checkReadAsWhole(*bytes, refused);
        }
    } catch (const office::OfficeError &) {
    }
}

} // namespace kestrum::fuzz

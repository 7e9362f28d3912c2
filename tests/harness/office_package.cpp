/*
 * Zips named byte strings into a memory buffer and reads sample files from the source tree;
 * failures come back as empty bytes.
 */
#include "harness/office_package.h"

#include <QBuffer>
#include <QFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace kestrum::testing {

QByteArray makePackage(const PackageEntries &entries, bool stored)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate))
            return {};
        for (const auto &[name, content] : entries) {
            QuaZipFile file(&zip);
            // Method 0 stores the bytes as they are, 8 deflates them.
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, stored ? 0 : 8))
                return {};
            file.write(content);
            file.close();
        }
        // Closing writes the central directory, which readers need to find the entries.
        zip.close();
    }
    return bytes;
}

QString officeDataDirectory()
{
    return qEnvironmentVariable("KESTRUM_SOURCE_ROOT") + QStringLiteral("/tests/services/file_preview/data");
}

QByteArray officeDataFile(const QString &name)
{
    QFile file(officeDataDirectory() + u'/' + name);
    // An unreadable file and an empty one look the same to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace kestrum::testing

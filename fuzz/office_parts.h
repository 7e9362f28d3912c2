#pragma once

// The office fuzz targets take a package's parts as one input, split at
// "\n--part--\n", and store them in a ZIP package under the names given.

#include <QBuffer>
#include <QByteArrayView>
#include <QList>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <initializer_list>

namespace kestrum::fuzz {

inline QByteArray packageOfParts(QByteArrayView input, std::initializer_list<const char *> names)
{
    static const QByteArray separator = "\n--part--\n";
    QByteArray rest = input.toByteArray();
    QList<QByteArray> parts;
    while (parts.size() + 1 < qsizetype(names.size())) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0)
            break;
        parts.append(rest.left(at));
        rest = rest.mid(at + separator.size());
    }
    parts.append(rest);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    auto name = names.begin();
    for (const QByteArray &part : std::as_const(parts)) {
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(*name++)), nullptr, 0, 0);
        file.write(part);
        file.close();
    }
    zip.close();
    return bytes;
}

} // namespace kestrum::fuzz

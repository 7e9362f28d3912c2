#pragma once

// The office fuzz targets take a package's parts as one input, split at
// "\n--part--\n", and store them in a ZIP package under the names given
// (or build the parts themselves).

#include <QBuffer>
#include <QByteArrayView>
#include <QList>
#include <QPair>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <initializer_list>

namespace kestrum::fuzz {

// A ZIP package of the parts given, by name.
inline QByteArray packageOf(const QList<QPair<QString, QByteArray>> &parts)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto &[name, part] : parts) {
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, 0);
        file.write(part);
        file.close();
    }
    zip.close();
    return bytes;
}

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
    QList<QPair<QString, QByteArray>> named;
    auto name = names.begin();
    for (const QByteArray &part : std::as_const(parts))
        named.append({QString::fromLatin1(*name++), part});
    return packageOf(named);
}

} // namespace kestrum::fuzz

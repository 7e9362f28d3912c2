/*
 * Blank edges are trimmed first, a web address returns as it stands, and what remains must pass as
 * a storage path before it is encoded onto the base.
 */
#include "services/image/storage_address.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace kestrum::storage_address {

QString of(const QString &storageBase, const QString &pathOrUrl)
{
    const QString text = pathOrUrl.trimmed();
    if (text.isEmpty())
        return QString();
    // Must come before the scheme pattern, which matches "https:" too and would turn a web address
    // into the empty text.
    if (text.startsWith(u"https://", Qt::CaseInsensitive) || text.startsWith(u"http://", Qt::CaseInsensitive))
        return text;
    // "javascript:", "file:" and the like are no storage paths.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    if (scheme.match(text).hasMatch() || text.startsWith(u"//") || text.contains(u'\\'))
        return QString();
    if (storageBase.isEmpty())
        return QString();
    QStringList segments;
    for (const QString &segment : text.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u"." || segment == u"..")
            return QString();
        // Encoding by segment keeps the slashes: "/a//b c.png" ends as "a/b%20c.png".
        segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    if (segments.isEmpty())
        return QString();
    return storageBase + u'/' + segments.join(u'/');
}

} // namespace kestrum::storage_address

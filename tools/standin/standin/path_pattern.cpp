/*
 * Turns a route pattern into a list of typed segments once, then tests raw request paths against
 * it. The path is split at "/" like the pattern, and match() walks both lists in step, so a path
 * fits when both run out together or a rest segment takes the tail. Splitting comes before
 * percent-decoding, so an encoded slash (%2F) stays inside its segment.
 */
#include "standin/path_pattern.h"

#include <QUrl>

namespace kestrum::standin {

PathPattern::PathPattern(const QString &pattern)
    : m_text(pattern)
{
    const QStringList parts = pattern.split(QLatin1Char('/'));
    // A pattern starts with "/": the first part is empty.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part.startsWith(QLatin1Char(':'))) {
            m_segments.append({Segment::Kind::Param, part.mid(1)});
        } else if (part.startsWith(QLatin1Char('*')) && i == parts.size() - 1) {
            m_segments.append({Segment::Kind::Rest, part.mid(1)});
        } else {
            m_segments.append({Segment::Kind::Literal, part});
            ++m_literals;
        }
    }
}

std::optional<QHash<QString, QString>> PathPattern::match(QByteArrayView rawPath) const
{
    if (!rawPath.startsWith('/'))
        return std::nullopt;
    const QList<QByteArray> parts = rawPath.toByteArray().split('/');
    QHash<QString, QString> params;
    // Part 0 is the empty text before the leading "/", which the constructor skipped as well.
    qsizetype at = 1;
    for (const Segment &segment : m_segments) {
        if (at >= parts.size())
            return std::nullopt;
        switch (segment.kind) {
        case Segment::Kind::Literal:
            if (QUrl::fromPercentEncoding(parts[at]) != segment.text)
                return std::nullopt;
            break;
        case Segment::Kind::Param:
            if (parts[at].isEmpty())
                return std::nullopt;
            params.insert(segment.text, QUrl::fromPercentEncoding(parts[at]));
            break;
        case Segment::Kind::Rest: {
            QList<QByteArray> rest = parts.mid(at);
            const QByteArray joined = rest.join('/');
            // "/storage/" leaves nothing for "*key" and does not match, while "/storage/a/b" gives
            // key = "a/b".
            if (joined.isEmpty())
                return std::nullopt;
            params.insert(segment.text, QUrl::fromPercentEncoding(joined));
            return params;
        }
        }
        ++at;
    }
    // Parts are left over: for pattern "/a" and path "/a/b", at is 2 but there are 3 parts.
    if (at != parts.size())
        return std::nullopt;
    return params;
}

} // namespace kestrum::standin

/*
 * Turns the loosely typed citations of an agent answer into what the sources line draws. A
 * citation is first sorted into a source type; a web one then gets a favicon and any other an icon
 * by its type. Favicons come in two forms: a plain service address, and an Image source that goes
 * through one of the image providers. Both forms prefer the favicon the citation names and
 * otherwise use the same cited host. Input that is no object or lacks a field gives a default or
 * an empty string, not an error.
 */
#include "widgets/sources/agent_citations.h"

#include "app/utils/source_helpers.h"
#include "widgets/images/network_images.h"
#include "widgets/sources/favicon_image_provider.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace kestrum::sources {

using models::SourceType;

namespace {

// A number, null or missing key gives an empty string, so callers test only for emptiness.
QString textAt(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

SourceType resolveSourceType(const QJsonValue &citation)
{
    if (!citation.isObject())
        return SourceType::web;
    const QJsonObject object = citation.toObject();
    QJsonValue type = object.value(QLatin1String("source_type"));
    // Only a missing "source_type" gives way to "citation_type". One that is present but null or a
    // number stays, fails the string test below and leaves the choice to the address and file
    // name.
    if (type.isUndefined())
        type = object.value(QLatin1String("citation_type"));
    if (type.isString())
        return models::source_type::fromString(type.toString());
    if (const QString url = textAt(object, "url"); !url.isEmpty() && url.startsWith(u"http"))
        return SourceType::web;
    if (!textAt(object, "file_name").isEmpty())
        return SourceType::upload;
    return SourceType::web;
}

namespace {

// The host a web citation's favicon is asked for: that of its "url" (else
// "link"), its first "www." removed; empty for none.
QString citedHost(const QJsonObject &object)
{
    QString address = textAt(object, "url");
    // The test is for the key, not its text: an "url" that is present but empty keeps "link" from
    // being used.
    if (!object.contains(QLatin1String("url")))
        address = textAt(object, "link");
    if (address.isEmpty())
        return QString();
    // An address without a scheme, such as "example.org/a", parses as a path and has no host, so
    // it ends without a favicon.
    const QUrl url(address, QUrl::StrictMode);
    QString host = url.isValid() ? url.host() : QString();
    if (const qsizetype at = host.indexOf(QLatin1String("www.")); at >= 0)
        host.remove(at, 4);
    return host;
}

} // namespace

QString resolveFaviconUrl(const QJsonValue &citation, const QString &faviconService)
{
    if (!citation.isObject())
        return QString();
    const QJsonObject object = citation.toObject();
    if (const QString given = textAt(object, "faviconUrl"); !given.isEmpty())
        return given;
    return faviconAddressOf(faviconService, citedHost(object));
}

QString faviconAddressOf(const QString &faviconService, const QString &host)
{
    if (faviconService.isEmpty() || host.isEmpty())
        return QString();
    // The host goes in as a query item so that QUrlQuery takes care of the encoding, and setQuery
    // replaces a query the service address already had. For the host "example.org" the query
    // becomes "domain=example.org&sz=32".
    QUrl service(faviconService);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("domain"), host);
    query.addQueryItem(QStringLiteral("sz"), QStringLiteral("32"));
    service.setQuery(query);
    return service.toString();
}

QString faviconSourceOf(const QJsonValue &citation)
{
    if (!citation.isObject())
        return QString();
    const QJsonObject object = citation.toObject();
    // A favicon the citation names is a picture like any other: it loads
    // only from the service's own addresses.
    if (const QString given = textAt(object, "faviconUrl"); !given.isEmpty())
        return NetworkImages::source(given);
    return FaviconImageProvider::sourceOf(citedHost(object));
}

// "Report.final.PDF" gives "pdf", and a file named just "pdf" counts as one too. An extension not
// listed here is shown as a document. Only "md" looks at the source type, where the exact text
// "canvas" decides.
CitedFileKind getFileType(const QString &fileName, const QString &sourceTypeText)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
    if (extension == u"pdf")
        return CitedFileKind::pdf;
    if (extension == u"ppt" || extension == u"pptx")
        return CitedFileKind::presentation;
    if (extension == u"xls" || extension == u"xlsx")
        return CitedFileKind::spreadsheet;
    if (extension == u"txt")
        return CitedFileKind::text;
    if (extension == u"md")
        return sourceTypeText == u"canvas" ? CitedFileKind::canvas : CitedFileKind::md;
    return CitedFileKind::document;
}

QString faviconServiceOf(const QString &faviconBaseUrl)
{
    if (faviconBaseUrl.isEmpty())
        return QString();
    QString base = faviconBaseUrl;
    // Strips all slashes at the end, so the path added below does not start with a double one.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QStringLiteral("/s2/favicons");
}

AgentCitationLine::AgentCitationLine(QObject *parent)
    : QObject(parent)
{
}

// Signals on every call, even for an equal list, and all three properties share this one signal.
void AgentCitationLine::setCitations(const QVariantList &citations)
{
    m_citations = citations;
    Q_EMIT changed();
}

// Built anew on each read. Either "icon" or "favicon" is left empty, depending on "isWeb".
QVariantList AgentCitationLine::avatars() const
{
    QVariantList avatars;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, m_citations.size()); ++i) {
        const QJsonValue citation = QJsonValue::fromVariant(m_citations.at(i));
        const SourceType type = resolveSourceType(citation);
        const bool web = type == SourceType::web;
        avatars.append(QVariantMap{
            {QStringLiteral("isWeb"), web},
            {QStringLiteral("icon"), web ? QString()
                                         : SourceHelpers::getSourceIconFromSourceType(type, QStringLiteral("w-4 h-4")).path},
            {QStringLiteral("favicon"), web ? faviconSourceOf(citation) : QString()},
        });
    }
    return avatars;
}

// The limit of three must match the one in avatars(). One citation gives 20, two give 34, and
// three or more give 48.
int AgentCitationLine::stackWidth() const
{
    const int n = int(std::min<qsizetype>(3, m_citations.size()));
    return n == 0 ? 0 : n * 14 + 6;
}

} // namespace kestrum::sources

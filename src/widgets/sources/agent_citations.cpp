#include "widgets/sources/agent_citations.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"

#include <QJsonObject>
#include <QQmlEngine>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace kestrum::sources {

using models::SourceType;

namespace {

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

QString resolveFaviconUrl(const QJsonValue &citation, const QString &faviconService)
{
    if (!citation.isObject())
        return QString();
    const QJsonObject object = citation.toObject();
    if (const QString given = textAt(object, "faviconUrl"); !given.isEmpty())
        return given;
    QString address = textAt(object, "url");
    if (!object.contains(QLatin1String("url")))
        address = textAt(object, "link");
    if (address.isEmpty() || faviconService.isEmpty())
        return QString();
    const QUrl url(address, QUrl::StrictMode);
    QString host = url.isValid() ? url.host() : QString();
    if (const qsizetype at = host.indexOf(QLatin1String("www.")); at >= 0)
        host.remove(at, 4);
    if (host.isEmpty())
        return QString();
    QUrl service(faviconService);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("domain"), host);
    query.addQueryItem(QStringLiteral("sz"), QStringLiteral("32"));
    service.setQuery(query);
    return service.toString();
}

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
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QStringLiteral("/s2/favicons");
}

AgentCitationLine::AgentCitationLine(QObject *parent)
    : QObject(parent)
{
}

void AgentCitationLine::setCitations(const QVariantList &citations)
{
    m_citations = citations;
    Q_EMIT changed();
}

QString AgentCitationLine::faviconService() const
{
    if (!m_faviconService.isEmpty())
        return m_faviconService;
    // Made by a view, or by the state of one (an answer's bubble).
    for (const QObject *owner = this; owner; owner = owner->parent()) {
        if (auto *container = core::Container::of(qmlEngine(owner)))
            return faviconServiceOf(container->env().faviconBaseUrl);
    }
    return QString();
}

QVariantList AgentCitationLine::avatars() const
{
    QVariantList avatars;
    const QString service = faviconService();
    for (qsizetype i = 0; i < std::min<qsizetype>(3, m_citations.size()); ++i) {
        const QJsonValue citation = QJsonValue::fromVariant(m_citations.at(i));
        const SourceType type = resolveSourceType(citation);
        const bool web = type == SourceType::web;
        avatars.append(QVariantMap{
            {QStringLiteral("isWeb"), web},
            {QStringLiteral("icon"), web ? QString()
                                         : SourceHelpers::getSourceIconFromSourceType(type, QStringLiteral("w-4 h-4")).path},
            {QStringLiteral("favicon"), web ? resolveFaviconUrl(citation, service) : QString()},
        });
    }
    return avatars;
}

int AgentCitationLine::stackWidth() const
{
    const int n = int(std::min<qsizetype>(3, m_citations.size()));
    return n == 0 ? 0 : n * 14 + 6;
}

} // namespace kestrum::sources

/*
 * Turns a recommendation into a flat value that QML can show, then answers questions about it from
 * the copied fields. fromRecommendation formats the time once, against the caller's `now`, so the
 * stored text does not move on by itself. The kind of an item can show in `fileExtension` or in
 * `type`, and the methods differ in which of them they read.
 */
#include "pages/home/recommendations/home_file_item.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/utils/date_time_extension.h"
#include "core/json_date_time.h"
#include "generated/l10n.h"

#include <QUrl>

namespace kestrum {

HomeFileItem HomeFileItem::fromRecommendation(const models::RecommendationItem &item, const QDateTime &now)
{
    HomeFileItem home;
    home.id = item.id;
    home.title = item.title;
    home.fileExtension = item.fileExtension();
    home.timestamp = formatTimestamp(item.timestamp, now);
    home.isNew = item.isNew;
    for (const models::QuickAction &action : item.quickActions) {
        home.quickActions << QVariantMap{{QStringLiteral("key"), action.key},
                                         {QStringLiteral("label"), action.label},
                                         {QStringLiteral("prompt"), action.prompt}};
    }
    home.conversationId = item.conversationId;
    home.type = item.type;
    home.storagePath = item.storagePath;
    home.preSignedUrl = item.preSignedUrl;
    home.sourceType = item.sourceType;
    return home;
}

QString HomeFileItem::formatTimestamp(const QString &timestamp, const QDateTime &now)
{
    const std::optional<json::DateTime> parsed = json::DateTime::parse(timestamp);
    if (!parsed || parsed->isNull())
        return timestamp;
    const QDateTime moment = parsed->toQDateTime();
    // Each step below cuts to whole units and does not round: 7199 seconds give 119 minutes and
    // then 1 hour. A moment later than `now` gives a negative count and so takes the first branch.
    const qint64 seconds = moment.secsTo(now);
    const S &s = S::current();
    if (seconds < 60)
        return s.time_just_now();
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return s.time_minutes_ago(minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return s.time_hours_ago(hours);
    const qint64 days = hours / 24;
    // A day is 24 elapsed hours, not a calendar date: 30 hours give 1 and read as yesterday.
    if (days == 1)
        return s.time_yesterday();
    if (days < 7)
        return s.time_days_ago(days);
    // The comparisons above work on instants, so the time zone matters only here, where a calendar
    // date is shown.
    return DateTimeExtension::toMMMD(moment.toLocalTime());
}

QString HomeFileItem::kindText() const
{
    return json::wireQString(type);
}

QString HomeFileItem::fileTypeIconPath() const
{
    switch (type) {
    case models::RecommendationType::chat:
        return QString();
    case models::RecommendationType::canvas:
        return AppAssets::init().fileIcon().path;
    case models::RecommendationType::file:
        break;
    }
    return FileTypeKnowledgeX::icon(FileTypeKnowledgeX::fromFileName(title)).path;
}

bool HomeFileItem::isChat() const
{
    return fileExtension.compare(QLatin1String("chat"), Qt::CaseInsensitive) == 0
           || type == models::RecommendationType::chat;
}

bool HomeFileItem::isCanvas() const
{
    return fileExtension.compare(QLatin1String("canvas"), Qt::CaseInsensitive) == 0
           || type == models::RecommendationType::canvas;
}

QString HomeFileItem::openLabel() const
{
    if (isNew)
        return QStringLiteral("Open File");
    const QString kind = fileExtension.toLower();
    if (kind == QLatin1String("chat"))
        return QStringLiteral("Open Chat");
    if (kind == QLatin1String("canvas"))
        return QStringLiteral("Open Canvas");
    return QStringLiteral("Open File");
}

std::optional<QString> HomeFileItem::previewUrl() const
{
    if (!preSignedUrl || preSignedUrl->isEmpty())
        return std::nullopt;
    // StrictMode keeps QUrl from repairing a malformed address, so isValid can turn it down. A
    // bare path such as "files/a.pdf" parses, but has neither scheme nor host and fails the tests
    // after it.
    const QUrl url(*preSignedUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    // The stored text goes back, not a re-serialised QUrl, whose encoding could differ from the
    // one that was signed.
    return preSignedUrl;
}

} // namespace kestrum

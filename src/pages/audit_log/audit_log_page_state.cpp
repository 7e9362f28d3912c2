/*
 * Feeds the audit log screens from a shared AuditLogProvider, which holds the filters, entries and
 * distribution. Actions of the view go to the provider; its stateChanged signal then runs
 * refresh(), which rebuilds the card and row models and emits viewChanged. started() must set the
 * rules and connect the signals before data is asked for. Without a container there is no
 * provider, and getters then fall back to empty values while actions do nothing. What differs
 * between the screens comes in through the Look given at construction.
 */
#include "pages/audit_log/audit_log_page_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_date_helpers.h"
#include "pages/audit_log/audit_log_vocabulary.h"

#include <QCoro/QCoroTask>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace kestrum {

namespace {

// The keys become the roles of the two list models, so a name here must match the one that
// cardOf(), refreshCards() or refreshRows() inserts; a key without an entry reads as an invalid
// value.
const QList<QByteArray> kCardKeys{"key", "index", "resourceType", "label", "icon", "iconSize", "share", "summary"};
const QList<QByteArray> kLogKeys{"key",          "userName",      "initial",      "avatar",
                                 "letter",       "actionName",    "resourceLabel", "resourceIcon",
                                 "resourceIconSize", "details",   "timestamp",     "dayText",
                                 "timeText",     "last"};

} // namespace

// The two list models are members that also have this object as their parent. Members are
// destroyed before the QObject base, so they have left its child list by the time it deletes its
// children.
AuditLogPageState::AuditLogPageState(Look look, QObject *parent)
    : core::Notifier<AuditLogPageModel>(core::Scope::Workspace, AuditLogPageModel::getDefault(), parent)
    , m_look(look)
    , m_resourceCards(kCardKeys, this)
    , m_logRows(kLogKeys, this)
{
}

AuditLogPageState::AuditLogPageState(Look look, core::Container &container)
    : core::Notifier<AuditLogPageModel>(container, core::Scope::Workspace)
    , m_look(look)
    , m_resourceCards(kCardKeys, this)
    , m_logRows(kLogKeys, this)
{
}

AuditLogPageState::~AuditLogPageState() = default;

// Null when there is no container, so callers test the result before using it.
AuditLogProvider *AuditLogPageState::provider() const
{
    return container() ? &container()->get<AuditLogProvider>() : nullptr;
}

const AuditLogFilters &AuditLogPageState::filters() const
{
    // A lasting empty object, because the function returns a reference and needs something to
    // refer to when there is no provider.
    static const AuditLogFilters none;
    return provider() ? provider()->state().filters : none;
}

QDateTime AuditLogPageState::now() const
{
    return container() ? container()->clock().now().toLocalTime() : QDateTime::currentDateTime();
}

void AuditLogPageState::started()
{
    AuditLogProvider *audit = provider();
    if (!audit)
        return;
    // The rules go in before the first request, as they carry the page size and other settings of
    // this look.
    audit->setRules(m_look.rules);
    if (m_look.opensWithOverview)
        audit->openActivity();
    // Both the provider's changes and this object's own lead to a rebuild. refresh() ends with
    // viewChanged and not stateChanged, which is connected to it here and would call it again.
    connect(audit, &core::NotifierBase::stateChanged, this, &AuditLogPageState::refresh);
    connect(this, &core::NotifierBase::stateChanged, this, &AuditLogPageState::refresh);
    // The provider is shared and may already hold data, for which no further change signal would
    // come.
    refresh();
    // The log is loaded from the callback, whose bool is ignored, so it is asked for whatever
    // result the overview reports.
    if (m_look.opensWithOverview) {
        // The overview first, then page 1 of the log.
        run(audit->fetchDistribution(), [this](bool) { provider()->reloadActivity(); });
    }
}

void AuditLogPageState::onReset()
{
    refresh();
}

// viewChanged comes last, so that whoever reads the page on that signal finds the lists already
// rebuilt.
void AuditLogPageState::refresh()
{
    refreshCards();
    refreshRows();
    refreshOwn();
    Q_EMIT viewChanged();
}

// ---- overview

QVariantMap AuditLogPageState::cardOf(const models::ResourceDistribution &resource, qint64 total) const
{
    const QString type = resource.resourceType.value_or(QString());
    const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(type, m_look.device);
    return {{QStringLiteral("resourceType"), type},
            {QStringLiteral("label"), config.label},
            {QStringLiteral("icon"), config.iconPath},
            {QStringLiteral("iconSize"), config.iconSize},
            {QStringLiteral("share"), cardShare(resource, total)},
            {QStringLiteral("summary"), cardSummary(resource)}};
}

void AuditLogPageState::refreshCards()
{
    QList<QVariantMap> cards;
    const AuditLogProvider *audit = provider();
    if (audit && audit->state().distribution) {
        const auto &resources = audit->state().distribution->data;
        const qint64 total = audit->totalActions();
        for (int i = 0; i < resources.size(); ++i) {
            QVariantMap card = cardOf(resources.at(i), total);
            // The position is part of the key, so two resources of the same type, or two without
            // any, remain separate rows. The third card's key begins with "2:".
            card.insert(QStringLiteral("key"), QString::number(i) + QLatin1Char(':') + resources.at(i).resourceType.value_or(QString()));
            card.insert(QStringLiteral("index"), i);
            cards.append(std::move(card));
        }
    }
    // Also reached with an empty list when there is no distribution, which clears the cards shown
    // before.
    m_resourceCards.show(std::move(cards));
}

QList<QVariantMap> AuditLogPageState::actionRows(const models::ResourceDistribution &resource) const
{
    QList<QVariantMap> actions;
    for (const models::ActionDistribution &action : resource.actions) {
        const QString code = action.action.value_or(QString());
        // size() is read before the append, so it is the index of the row being made, and it keeps
        // repeated action codes apart.
        actions.append({{QStringLiteral("key"), QString::number(actions.size()) + QLatin1Char(':') + code},
                        {QStringLiteral("name"), AuditLogAction::formatActionName(code)},
                        {QStringLiteral("icon"), AuditLogAction::iconPath(AuditLogAction::getActionIcon(code))},
                        {QStringLiteral("details"), actionDetails(action, resource)},
                        {QStringLiteral("share"), actionShare(action)}});
    }
    return actions;
}

// `index` is the "index" entry of a card. The detail is built from the distribution held at the
// time of the call, so an index kept across a reload may be out of range, which gives an empty
// map, or may point to another resource.
QVariantMap AuditLogPageState::resourceDetail(int index) const
{
    const AuditLogProvider *audit = provider();
    if (!audit || !audit->state().distribution || index < 0 || index >= audit->state().distribution->data.size())
        return {};
    const models::ResourceDistribution &resource = audit->state().distribution->data.at(index);
    QVariantMap detail = cardOf(resource, audit->totalActions());
    QVariantList actions;
    // Each map is wrapped in a QVariant, since a QVariantList is what QML can read as an array.
    for (const QVariantMap &action : actionRows(resource))
        actions.append(action);
    detail.insert(QStringLiteral("actions"), actions);
    return detail;
}

void AuditLogPageState::loadOverview()
{
    if (AuditLogProvider *audit = provider())
        audit->loadOverview();
}

// ---- activity log

QString AuditLogPageState::searchText() const
{
    return filters().searchText;
}

bool AuditLogPageState::hasDateRange() const
{
    return filters().range.has_value();
}

// An invalid QVariant stands for no range and reaches QML as undefined.
QVariant AuditLogPageState::rangeStart() const
{
    return filters().range ? QVariant(filters().range->start) : QVariant();
}

QVariant AuditLogPageState::rangeEnd() const
{
    return filters().range ? QVariant(filters().range->end) : QVariant();
}

// Looks at the resource type alone; a date range has its own hasDateRange(), and a search text
// does not count.
bool AuditLogPageState::filterActive() const
{
    return filters().resourceType.has_value();
}

void AuditLogPageState::refreshRows()
{
    QList<QVariantMap> rows;
    if (const AuditLogProvider *audit = provider()) {
        // Read once, so that all rows of one rebuild measure their age from the same moment.
        const QDateTime at = now();
        const auto &entries = audit->shownEntries();
        for (int i = 0; i < entries.size(); ++i) {
            const models::AuditLogItem &entry = entries.at(i);
            const QString type = entry.resourceType.value_or(QString());
            const QString name = entry.user ? entry.user->name.value_or(QString()) : QString();
            const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(type, m_look.device);
            // An entry without an id is keyed by its position, such as "#3", and so is matched by
            // place rather than identity on the next rebuild. Missing names and types show "?" as
            // their letter. The placeholder for details replaces only a missing memo; an empty one
            // stays empty.
            rows.append({{QStringLiteral("key"), entry.id.value_or(QStringLiteral("#") + QString::number(i))},
                         {QStringLiteral("userName"), name},
                         {QStringLiteral("initial"), name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper()},
                         {QStringLiteral("avatar"), entry.user ? entry.user->avatar.value_or(QString()) : QString()},
                         {QStringLiteral("letter"), type.isEmpty() ? QStringLiteral("?") : type.left(1).toUpper()},
                         {QStringLiteral("actionName"), AuditLogAction::formatActionName(entry.action.value_or(QString()))},
                         {QStringLiteral("resourceLabel"), config.label},
                         {QStringLiteral("resourceIcon"), config.iconPath},
                         {QStringLiteral("resourceIconSize"), config.iconSize * 0.7},
                         {QStringLiteral("details"), entry.memo.value_or(noDetails())},
                         {QStringLiteral("timestamp"), formatLogTimestamp(entry.createdAt.value_or(QString()), at)},
                         {QStringLiteral("dayText"), AuditLogDateHelpers::relativeDate(entry.createdAt, at)},
                         {QStringLiteral("timeText"), AuditLogDateHelpers::formatTimeWithAmPm(entry.createdAt, at)},
                         {QStringLiteral("last"), i == entries.size() - 1}});
        }
    }
    m_logRows.show(std::move(rows));
}

// The provider is told that the log is open before the reload is asked for.
void AuditLogPageState::openActivity()
{
    if (AuditLogProvider *audit = provider()) {
        audit->openActivity();
        audit->reloadActivity();
    }
}

void AuditLogPageState::setSearchText(const QString &text)
{
    if (AuditLogProvider *audit = provider())
        audit->setSearchText(text);
}

void AuditLogPageState::applyResourceType(const QString &value)
{
    if (AuditLogProvider *audit = provider()) {
        // choiceMade() runs before the provider's filter changes, in this and the other setters
        // for type and range; setSearchText() does not call it.
        choiceMade();
        audit->setResourceType(value);
    }
}

void AuditLogPageState::clearResourceType()
{
    // Goes through applyResourceType() with an empty value, so clearing takes the same steps as
    // choosing.
    applyResourceType(QString());
}

// The two ends are passed on with their exact times, unlike in chooseCustomRange(). If either is
// invalid the filter stays as it was.
void AuditLogPageState::applyRange(const QDateTime &start, const QDateTime &end)
{
    if (AuditLogProvider *audit = provider(); audit && start.isValid() && end.isValid()) {
        choiceMade();
        audit->setDateRange(DateTimeRange{start, end});
    }
}

void AuditLogPageState::choosePreset(const QString &id)
{
    AuditLogProvider *audit = provider();
    if (!audit)
        return;
    DateTimeRange range;
    try {
        // Resolved before choiceMade(), so an unknown id, reported by an exception, leaves
        // everything unchanged.
        range = DateRangeUtils::getDateRangeForPreset(id, now());
    } catch (const InvalidPresetId &) {
        return;
    }
    choiceMade();
    audit->setDateRange(range, id);
}

// Widens the chosen moments to whole local days: 3 May 14:20 to 5 May 09:00 becomes the start of 3
// May to the end of 5 May. The zone conversion comes before date(), since the same instant can
// fall on another day elsewhere.
void AuditLogPageState::chooseCustomRange(const QDateTime &start, const QDateTime &end)
{
    AuditLogProvider *audit = provider();
    if (!audit || !start.isValid() || !end.isValid())
        return;
    const QDateTime zone = now();
    const DateTimeRange range{DateRangeUtils::midnightOf(start.toTimeZone(zone.timeZone()).date(), zone),
                              DateRangeUtils::endOfDay(end.toTimeZone(zone.timeZone()).date(), zone)};
    choiceMade();
    audit->setDateRange(range, QStringLiteral("custom"));
}

void AuditLogPageState::clearRange()
{
    if (AuditLogProvider *audit = provider()) {
        choiceMade();
        audit->setDateRange(std::nullopt);
    }
}

void AuditLogPageState::reload()
{
    if (AuditLogProvider *audit = provider())
        audit->reloadActivity();
}

// With a content height of 2000, a view of 600 and a distance of 200, more is asked for from
// contentY 1200 on. Content shorter than the view meets the condition at once, and each further
// call within the distance asks again.
void AuditLogPageState::scrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    AuditLogProvider *audit = provider();
    if (audit && contentY + viewHeight >= contentHeight - m_look.loadMoreDistance)
        audit->loadMore();
}

void AuditLogPageState::retryMore()
{
    if (AuditLogProvider *audit = provider())
        audit->retryMore();
}

// ---- numbered pages

int AuditLogPageState::currentPage() const
{
    return provider() ? provider()->state().shownPage : 1;
}

int AuditLogPageState::totalRows() const
{
    const qint64 total = provider() ? provider()->totalEntries() : 0;
    // The provider counts in 64 bits and the pager in int, so a larger total is capped instead of
    // wrapping to a wrong or negative number.
    return int(std::min<qint64>(total, std::numeric_limits<int>::max()));
}

int AuditLogPageState::totalPages() const
{
    return AuditLogProvider::pageCount(totalRows(), m_look.rules.pageSize);
}

bool AuditLogPageState::canGoPrevious() const
{
    return currentPage() >= 2;
}

bool AuditLogPageState::canGoNext() const
{
    return currentPage() < totalPages();
}

void AuditLogPageState::previousPage()
{
    // Without a provider currentPage() is 1 and the test fails, so provider() is not null inside.
    if (canGoPrevious())
        provider()->showPage(currentPage() - 1);
}

void AuditLogPageState::nextPage()
{
    if (canGoNext())
        provider()->showPage(currentPage() + 1);
}

// Asks for the page that is shown now, with no move forward or back.
void AuditLogPageState::retry()
{
    if (AuditLogProvider *audit = provider())
        audit->showPage(currentPage());
}

// ---- texts of dates

QString AuditLogPageState::abbreviatedDate(QDate day)
{
    // The application's default locale picks the form: Korean writes 3 May 2025 as "2025년 5월 3일",
    // and every other language gets "May 3, 2025" with the English month name.
    const QLocale locale;
    if (locale.language() == QLocale::Korean)
        return locale.toString(day, QStringLiteral("yyyy년 M월 d일"));
    return QLocale(QLocale::English).toString(day, QStringLiteral("MMM d, yyyy"));
}

// Picks the wording by elapsed time, from the finest unit up, each division dropping the
// remainder: 119 seconds are 1 minute. secsTo() compares instants, so the two date-times may be in
// different zones. A missing or unreadable time gives an empty text.
QString AuditLogPageState::formatLogTimestamp(const QString &createdAt, const QDateTime &now)
{
    if (createdAt.isEmpty())
        return QString();
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    if (!at.isValid())
        return QString();
    const S &s = S::current();
    const qint64 seconds = at.secsTo(now);
    // A time later than `now` gives a negative count and lands here too, so a server clock
    // slightly ahead reads as "just now".
    if (seconds < 60)
        return s.audit_log_timestamp_just_now();
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return minutes == 1 ? s.audit_log_timestamp_minute_ago() : s.audit_log_timestamp_minutes_ago(minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return hours == 1 ? s.audit_log_timestamp_hour_ago() : s.audit_log_timestamp_hours_ago(hours);
    // Counts full blocks of 24 hours, not calendar days as relativeDate() does: 47 hours are still
    // 1 day and read as "yesterday".
    const qint64 days = hours / 24;
    if (days == 1)
        return s.audit_log_timestamp_yesterday();
    if (days < 7)
        return s.audit_log_timestamp_days_ago(days);
    // From seven days on the date itself is shown, converted first so that the day is the one in
    // the reader's zone.
    return abbreviatedDate(at.toTimeZone(now.timeZone()).date());
}

} // namespace kestrum

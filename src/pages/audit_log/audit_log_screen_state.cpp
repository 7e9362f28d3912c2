#include "pages/audit_log/audit_log_screen_state.h"

#include "app/assets/app_assets.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_date_helpers.h"
#include "pages/audit_log/audit_log_provider.h"
#include "pages/audit_log/audit_log_vocabulary.h"

#include <QVariantMap>

#include <cmath>

namespace kestrum {

namespace {

const QByteArrayList kCardRoles{"key", "index", "resourceType", "label", "icon", "iconSize", "share", "summary"};
const QByteArrayList kMenuRoles{"key", "page", "title", "subtitle", "icon"};
const QByteArrayList kOptionRoles{"key", "value", "label", "icon", "iconSize"};
const QByteArrayList kRowRoles{"key",          "actionName", "details",      "resourceIcon", "resourceIconSize",
                               "resourceLabel", "avatar",     "letter",       "dayText",      "timeText",
                               "last"};

// The phone's log: an endless list, a search a second after the last
// change, the loads it waits for under the app's overlay.
const AuditLogProvider::Rules kPhoneRules{.endless = true,
                                          .pageSize = AuditLogProvider::kPageSize,
                                          .searchDelayMs = AuditLogScreenState::kSearchDebounceMs,
                                          .underOverlay = true};

qint64 totalOf(const models::ResourceDistribution &resource)
{
    return resource.total.value_or(0);
}

} // namespace

AuditLogScreenState::AuditLogScreenState(QObject *parent)
    : core::Notifier<AuditLogScreenModel>(core::Scope::Workspace, AuditLogScreenModel::getDefault(), parent)
    , m_cards(kCardRoles)
    , m_rows(kRowRoles)
    , m_menu(kMenuRoles)
    , m_filterOptions(kOptionRoles)
{
}

AuditLogScreenState::AuditLogScreenState(core::Container &container)
    : core::Notifier<AuditLogScreenModel>(container, core::Scope::Workspace)
    , m_cards(kCardRoles)
    , m_rows(kRowRoles)
    , m_menu(kMenuRoles)
    , m_filterOptions(kOptionRoles)
{
    started();
}

AuditLogProvider *AuditLogScreenState::provider() const
{
    return container() ? &container()->get<AuditLogProvider>() : nullptr;
}

const AuditLogFilters *AuditLogScreenState::filters() const
{
    return provider() ? &provider()->state().filters : nullptr;
}

QDateTime AuditLogScreenState::now() const
{
    return container() ? container()->clock().now().toLocalTime() : QDateTime::currentDateTime();
}

void AuditLogScreenState::started()
{
    AuditLogProvider *list = provider();
    if (!list)
        return;
    list->setRules(kPhoneRules);
    connect(list, &core::NotifierBase::stateChanged, this, &AuditLogScreenState::refresh);
    refresh();
}

void AuditLogScreenState::refresh()
{
    refreshChoices();
    refreshCards();
    refreshRows();
    Q_EMIT viewChanged();
}

void AuditLogScreenState::refreshChoices()
{
    const AppAssets &assets = AppAssets::init();
    const auto entry = [](AuditLogPageType page, const QString &key, const QString &icon) {
        return QVariantMap{{QStringLiteral("key"), key},
                           {QStringLiteral("page"), key},
                           {QStringLiteral("title"), AuditLogPageTypes::getTitle(page)},
                           {QStringLiteral("subtitle"), AuditLogPageTypes::getSubtitle(page)},
                           {QStringLiteral("icon"), icon}};
    };
    m_menu.show({entry(AuditLogPageType::overview, QStringLiteral("overview"), assets.overviewIcon().path),
                 entry(AuditLogPageType::activityLogs, QStringLiteral("activityLogs"), assets.clockIcon().path)});

    QList<QVariantMap> options;
    for (const ResourceTypeOption &option : AuditLogConstants::getResourceTypesList()) {
        const bool all = option.value == QLatin1String("all");
        const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(option.value, DeviceType::Mobile);
        options.append({{QStringLiteral("key"), option.value},
                        {QStringLiteral("value"), option.value},
                        {QStringLiteral("label"), option.label},
                        {QStringLiteral("icon"), all ? AppAssets::init().allFilterIcon().path : config.iconPath},
                        {QStringLiteral("iconSize"), all ? 16 : config.iconSize}});
    }
    m_filterOptions.show(std::move(options));
}

// Overview ------------------------------------------------------------------

QString AuditLogScreenState::shareText(double percent)
{
    // Rounded on the tenths; std::round takes ties away from zero.
    const double tenths = std::round(percent * 10.0);
    return QString::number(tenths / 10.0, 'f', 1) + QLatin1Char('%');
}

QString AuditLogScreenState::summaryText(qint64 actions, qint64 types)
{
    const S &s = S::current();
    return QStringLiteral("%1 %2 · %3 %4")
        .arg(actions)
        .arg(s.audit_log_overview_stats_actions().toLower())
        .arg(types)
        .arg(s.audit_log_overview_stats_types().toLower());
}

QString AuditLogScreenState::overviewTotalText() const
{
    return S::current().audit_log_overview_total_actions(provider() ? provider()->totalActions() : 0);
}

bool AuditLogScreenState::showsOverviewError() const
{
    return provider() && !provider()->state().distributionError.isEmpty();
}

bool AuditLogScreenState::showsOverviewEmpty() const
{
    const AuditLogProvider *list = provider();
    return list && !showsOverviewError() && (!list->state().distribution || list->state().distribution->data.isEmpty());
}

QString AuditLogScreenState::overviewError() const
{
    return provider() ? provider()->state().distributionError : QString();
}

QVariantMap AuditLogScreenState::cardOf(const models::ResourceDistribution &resource, qint64 total) const
{
    const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(resource.resourceType.value_or(QString()), DeviceType::Mobile);
    const double share = total == 0 ? 0.0 : double(totalOf(resource)) / double(total) * 100.0;
    return {{QStringLiteral("resourceType"), resource.resourceType.value_or(QString())},
            {QStringLiteral("label"), config.label},
            {QStringLiteral("icon"), config.iconPath},
            {QStringLiteral("iconSize"), config.iconSize},
            {QStringLiteral("share"), shareText(share)},
            {QStringLiteral("summary"), summaryText(totalOf(resource), resource.actions.size())}};
}

void AuditLogScreenState::refreshCards()
{
    QList<QVariantMap> cards;
    const AuditLogProvider *list = provider();
    if (list && list->state().distribution) {
        const auto &resources = list->state().distribution->data;
        const qint64 total = list->totalActions();
        for (int i = 0; i < resources.size(); ++i) {
            QVariantMap card = cardOf(resources.at(i), total);
            card.insert(QStringLiteral("key"), QString::number(i) + QLatin1Char(':') + resources.at(i).resourceType.value_or(QString()));
            card.insert(QStringLiteral("index"), i);
            cards.append(std::move(card));
        }
    }
    m_cards.show(std::move(cards));
}

QVariantMap AuditLogScreenState::resourceDetail(int index) const
{
    const AuditLogProvider *list = provider();
    if (!list || !list->state().distribution || index < 0 || index >= list->state().distribution->data.size())
        return {};
    const models::ResourceDistribution &resource = list->state().distribution->data.at(index);
    QVariantMap detail = cardOf(resource, list->totalActions());
    QVariantList actions;
    for (const models::ActionDistribution &action : resource.actions) {
        const QString code = action.action.value_or(QString());
        actions.append(QVariantMap{{QStringLiteral("name"), AuditLogAction::formatActionName(code)},
                                   {QStringLiteral("icon"), AuditLogAction::iconPath(AuditLogAction::getActionIcon(code))},
                                   {QStringLiteral("summary"), summaryText(action.count.value_or(0), resource.actions.size())},
                                   {QStringLiteral("share"), shareText(action.percentage.value_or(0.0))}});
    }
    detail.insert(QStringLiteral("actions"), actions);
    return detail;
}

void AuditLogScreenState::loadOverview()
{
    if (AuditLogProvider *list = provider())
        list->loadOverview();
}

// Activity log --------------------------------------------------------------

QString AuditLogScreenState::searchText() const
{
    return filters() ? filters()->searchText : QString();
}

bool AuditLogScreenState::hasDateRange() const
{
    return filters() && filters()->range.has_value();
}

QString AuditLogScreenState::resourceType() const
{
    return filters() ? filters()->resourceType.value_or(QString()) : QString();
}

bool AuditLogScreenState::filterActive() const
{
    return filters() && filters()->resourceType.has_value();
}

QString AuditLogScreenState::recentTitle() const
{
    const qint64 total = provider() ? provider()->totalEntries() : 0;
    return S::current().audit_log_activity_recent_title() + QStringLiteral(" (%1)").arg(total);
}

QString AuditLogScreenState::dateButtonText() const
{
    return hasDateRange() ? AuditLogDateHelpers::formatCalendarButtonDate(*filters()->range) : QString();
}

QVariant AuditLogScreenState::rangeStart() const
{
    return hasDateRange() ? QVariant(filters()->range->start) : QVariant();
}

QVariant AuditLogScreenState::rangeEnd() const
{
    return hasDateRange() ? QVariant(filters()->range->end) : QVariant();
}

bool AuditLogScreenState::showsActivityError() const
{
    return provider() && !provider()->state().auditLogsError.isEmpty() && !showsMoreError();
}

bool AuditLogScreenState::showsMoreError() const
{
    const AuditLogProvider *list = provider();
    return list && list->state().moreFailed && !list->state().auditLogsError.isEmpty()
        && !list->state().accumulatedAuditLogs.isEmpty();
}

QString AuditLogScreenState::activityError() const
{
    return provider() ? provider()->state().auditLogsError : QString();
}

bool AuditLogScreenState::showsActivityEmpty() const
{
    return provider() && !showsActivityError() && provider()->state().accumulatedAuditLogs.isEmpty();
}

QString AuditLogScreenState::emptyHint() const
{
    const S &s = S::current();
    // A search text alone is no filter here.
    return filterActive() || hasDateRange() ? s.audit_log_activity_empty_filter_hint()
                                            : s.audit_log_activity_empty_no_filter_hint();
}

bool AuditLogScreenState::isLoadingMore() const
{
    return provider() && provider()->state().isLoadingMore;
}

void AuditLogScreenState::refreshRows()
{
    QList<QVariantMap> rows;
    const AuditLogProvider *list = provider();
    if (list) {
        const S &s = S::current();
        const QDateTime at = now();
        const auto &entries = list->shownEntries();
        for (int i = 0; i < entries.size(); ++i) {
            const models::AuditLogItem &entry = entries.at(i);
            const QString type = entry.resourceType.value_or(QString());
            const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(type, DeviceType::Mobile);
            rows.append({{QStringLiteral("key"), entry.id.value_or(QStringLiteral("#") + QString::number(i))},
                         {QStringLiteral("actionName"), AuditLogAction::formatActionName(entry.action.value_or(QString()))},
                         {QStringLiteral("details"), entry.memo.value_or(s.audit_log_activity_item_no_details())},
                         {QStringLiteral("resourceIcon"), config.iconPath},
                         {QStringLiteral("resourceIconSize"), config.iconSize * 0.7},
                         {QStringLiteral("resourceLabel"), config.label},
                         {QStringLiteral("avatar"), entry.user ? entry.user->avatar.value_or(QString()) : QString()},
                         {QStringLiteral("letter"), type.isEmpty() ? QStringLiteral("?") : type.left(1).toUpper()},
                         {QStringLiteral("dayText"), AuditLogDateHelpers::relativeDate(entry.createdAt, at)},
                         {QStringLiteral("timeText"), AuditLogDateHelpers::formatTimeWithAmPm(entry.createdAt, at)},
                         {QStringLiteral("last"), i == entries.size() - 1}});
        }
    }
    m_rows.show(std::move(rows));
}

void AuditLogScreenState::openActivity()
{
    if (AuditLogProvider *list = provider()) {
        list->openActivity();
        list->reloadActivity();
    }
}

void AuditLogScreenState::setSearchText(const QString &text)
{
    if (AuditLogProvider *list = provider())
        list->setSearchText(text);
}

void AuditLogScreenState::applyResourceType(const QString &value)
{
    if (AuditLogProvider *list = provider())
        list->setResourceType(value);
}

void AuditLogScreenState::clearResourceType()
{
    applyResourceType(QString());
}

void AuditLogScreenState::applyRange(const QDateTime &start, const QDateTime &end)
{
    if (AuditLogProvider *list = provider(); list && start.isValid() && end.isValid())
        list->setDateRange(DateTimeRange{start, end});
}

void AuditLogScreenState::clearRange()
{
    if (AuditLogProvider *list = provider())
        list->setDateRange(std::nullopt);
}

void AuditLogScreenState::reload()
{
    if (AuditLogProvider *list = provider())
        list->reloadActivity();
}

void AuditLogScreenState::scrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    AuditLogProvider *list = provider();
    if (list && contentY + viewHeight >= contentHeight - kLoadMoreDistance)
        list->loadMore();
}

void AuditLogScreenState::retryMore()
{
    if (AuditLogProvider *list = provider())
        list->retryMore();
}

} // namespace kestrum

#include "pages/audit_log/audit_log_screen_state.h"

#include "app/assets/app_assets.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_date_helpers.h"
#include "pages/audit_log/audit_log_provider.h"
#include "pages/audit_log/audit_log_vocabulary.h"
#include "pages/home/home_provider.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariantMap>

#include <cmath>

namespace kestrum {

namespace {

const QByteArrayList kCardRoles{"key", "index", "resourceType", "label", "icon", "iconSize", "share", "summary"};
const QByteArrayList kRowRoles{"key",          "actionName", "details",      "resourceIcon", "resourceIconSize",
                               "resourceLabel", "avatar",     "letter",       "dayText",      "timeText",
                               "last"};

// Runs `task` under the app's loading overlay and takes the overlay away
// when it ends, however it ends and whether or not the page still exists.
QCoro::Task<bool> underOverlay(QPointer<HomeProvider> home, QCoro::Task<bool> task)
{
    if (home)
        home->setGlobalLoading(true);
    const bool loaded = co_await std::move(task);
    if (home)
        home->setGlobalLoading(false);
    co_return loaded;
}

qint64 totalOf(const models::ResourceDistribution &resource)
{
    return resource.total.value_or(0);
}

} // namespace

AuditLogScreenState::AuditLogScreenState(QObject *parent)
    : core::Notifier<AuditLogScreenModel>(core::Scope::Workspace, AuditLogScreenModel::getDefault(), parent)
    , m_cards(kCardRoles)
    , m_rows(kRowRoles)
{
}

AuditLogScreenState::AuditLogScreenState(core::Container &container)
    : core::Notifier<AuditLogScreenModel>(container, core::Scope::Workspace)
    , m_cards(kCardRoles)
    , m_rows(kRowRoles)
{
    started();
}

AuditLogScreenState::~AuditLogScreenState() = default;

AuditLogProvider *AuditLogScreenState::provider() const
{
    return container() ? &container()->get<AuditLogProvider>() : nullptr;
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
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] { reload(); });
    connect(list, &core::NotifierBase::stateChanged, this, &AuditLogScreenState::refresh);
    connect(this, &core::NotifierBase::stateChanged, this, &AuditLogScreenState::refresh);
    refresh();
}

void AuditLogScreenState::refresh()
{
    refreshCards();
    refreshRows();
    Q_EMIT viewChanged();
}

QVariantList AuditLogScreenState::menuEntries() const
{
    const AppAssets &assets = AppAssets::init();
    const auto entry = [](AuditLogPageType page, const QString &key, const QString &icon) {
        return QVariantMap{{QStringLiteral("page"), key},
                           {QStringLiteral("title"), AuditLogPageTypes::getTitle(page)},
                           {QStringLiteral("subtitle"), AuditLogPageTypes::getSubtitle(page)},
                           {QStringLiteral("icon"), icon}};
    };
    return {entry(AuditLogPageType::overview, QStringLiteral("overview"), assets.overviewIcon().path),
            entry(AuditLogPageType::activityLogs, QStringLiteral("activityLogs"), assets.clockIcon().path)};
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
    qint64 total = 0;
    if (const AuditLogProvider *list = provider(); list && list->state().distribution) {
        for (const models::ResourceDistribution &resource : list->state().distribution->data)
            total += totalOf(resource);
    }
    return S::current().audit_log_overview_total_actions(total);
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
        qint64 total = 0;
        for (const models::ResourceDistribution &resource : resources)
            total += totalOf(resource);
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
    const auto &resources = list->state().distribution->data;
    qint64 total = 0;
    for (const models::ResourceDistribution &resource : resources)
        total += totalOf(resource);
    const models::ResourceDistribution &resource = resources.at(index);
    QVariantMap detail = cardOf(resource, total);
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
    AuditLogProvider *list = provider();
    if (!list)
        return;
    run(core::acrossResets, underOverlay(&container()->get<HomeProvider>(), list->fetchDistribution()), [](bool) {});
}

// Activity log --------------------------------------------------------------

AuditLogQuery AuditLogScreenState::query() const
{
    AuditLogQuery query;
    query.resourceType = state().resourceType;
    if (state().range) {
        query.startDate = DateRangeUtils::formatDateForApi(state().range->start);
        query.endDate = DateRangeUtils::formatDateForApi(state().range->end);
    }
    // As typed: blanks are a keyword too.
    if (!state().searchText.isEmpty())
        query.keyword = state().searchText;
    return query;
}

QString AuditLogScreenState::recentTitle() const
{
    qint64 total = 0;
    if (const AuditLogProvider *list = provider(); list && list->state().auditLogs && list->state().auditLogs->meta)
        total = list->state().auditLogs->meta->total.value_or(0);
    return S::current().audit_log_activity_recent_title() + QStringLiteral(" (%1)").arg(total);
}

QString AuditLogScreenState::dateButtonText() const
{
    return state().range ? AuditLogDateHelpers::formatCalendarButtonDate(*state().range) : QString();
}

QVariant AuditLogScreenState::rangeStart() const
{
    return state().range ? QVariant(state().range->start) : QVariant();
}

QVariant AuditLogScreenState::rangeEnd() const
{
    return state().range ? QVariant(state().range->end) : QVariant();
}

bool AuditLogScreenState::showsActivityError() const
{
    return provider() && !provider()->state().auditLogsError.isEmpty() && !showsMoreError();
}

bool AuditLogScreenState::showsMoreError() const
{
    const AuditLogProvider *list = provider();
    return list && state().moreFailed && !list->state().auditLogsError.isEmpty()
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

QVariantList AuditLogScreenState::filterOptions() const
{
    QVariantList options;
    for (const ResourceTypeOption &option : AuditLogConstants::getResourceTypesList()) {
        const bool all = option.value == QLatin1String("all");
        const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(option.value, DeviceType::Mobile);
        options.append(QVariantMap{{QStringLiteral("value"), option.value},
                                   {QStringLiteral("label"), option.label},
                                   {QStringLiteral("icon"), all ? AppAssets::init().allFilterIcon().path : config.iconPath},
                                   {QStringLiteral("iconSize"), all ? 16 : config.iconSize}});
    }
    return options;
}

void AuditLogScreenState::refreshRows()
{
    QList<QVariantMap> rows;
    const AuditLogProvider *list = provider();
    if (list) {
        const S &s = S::current();
        const QDateTime at = now();
        const auto &entries = list->state().accumulatedAuditLogs;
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
    if (m_search)
        m_search->cancel();
    setState(AuditLogScreenModel::getDefault());
    reload();
}

void AuditLogScreenState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    update([&text](AuditLogScreenModel &model) { model.searchText = text; });
    if (m_search)
        m_search->call();
}

void AuditLogScreenState::applyResourceType(const QString &value)
{
    update([&value](AuditLogScreenModel &model) {
        model.resourceType = value.isEmpty() || value == QLatin1String("all") ? std::nullopt : std::optional<QString>(value);
    });
    reload();
}

void AuditLogScreenState::clearResourceType()
{
    update([](AuditLogScreenModel &model) { model.resourceType.reset(); });
    reload();
}

void AuditLogScreenState::applyRange(const QDateTime &start, const QDateTime &end)
{
    if (!start.isValid() || !end.isValid())
        return;
    update([&](AuditLogScreenModel &model) { model.range = DateTimeRange{start, end}; });
    reload();
}

void AuditLogScreenState::clearRange()
{
    update([](AuditLogScreenModel &model) { model.range.reset(); });
    reload();
}

void AuditLogScreenState::reload()
{
    AuditLogProvider *list = provider();
    if (!list)
        return;
    if (m_search)
        m_search->cancel();
    update([](AuditLogScreenModel &model) { model.moreFailed = false; });
    run(core::acrossResets, underOverlay(&container()->get<HomeProvider>(), list->refreshAuditLogsWithReset(query())),
        [](bool) {});
}

void AuditLogScreenState::scrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    AuditLogProvider *list = provider();
    if (!list || list->state().isLoadingMore || !list->hasMoreData())
        return;
    // After a failed page only its Retry asks again.
    if (state().moreFailed || contentY + viewHeight < contentHeight - kLoadMoreDistance)
        return;
    loadMore();
}

void AuditLogScreenState::retryMore()
{
    update([](AuditLogScreenModel &model) { model.moreFailed = false; });
    loadMore();
}

void AuditLogScreenState::loadMore()
{
    AuditLogProvider *list = provider();
    if (!list)
        return;
    run(list->loadMoreAuditLogs(query()), [this](bool loaded) {
        const AuditLogProvider *audit = provider();
        if (!loaded && audit && !audit->state().auditLogsError.isEmpty())
            update([](AuditLogScreenModel &model) { model.moreFailed = true; });
    });
}

} // namespace kestrum

/*
 * Supplies the phone layout's texts and view flags over the shared audit-log page: the menu, the
 * filter options, the card shares and summaries, and which error or empty notice shows. It stores
 * no log data; apart from its two lists, what it shows is worked out from the provider's state at
 * each call. The provider can be null, so the getters fall back to empty texts, zero or false. One
 * error text serves both first and further pages, and `showsMoreError` decides where it appears.
 */
#include "pages/audit_log/audit_log_screen_state.h"

#include "app/assets/app_assets.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_date_helpers.h"
#include "pages/audit_log/audit_log_vocabulary.h"

#include <QVariantMap>

#include <cmath>

namespace kestrum {

namespace {

// These names match the keys of the maps built in `refreshOwn`; change both together.
const QByteArrayList kMenuRoles{"key", "page", "title", "subtitle", "icon"};
const QByteArrayList kOptionRoles{"key", "value", "label", "icon", "iconSize"};

// The phone's log: an endless list, a search a second after the last
// change, the loads it waits for under the app's overlay.
const AuditLogPageState::Look kPhoneLook{.rules = {.endless = true,
                                                   .pageSize = AuditLogProvider::kPageSize,
                                                   .searchDelayMs = AuditLogScreenState::kSearchDebounceMs,
                                                   .underOverlay = true},
                                         .device = DeviceType::Mobile,
                                         .loadMoreDistance = AuditLogScreenState::kLoadMoreDistance};

} // namespace

AuditLogScreenState::AuditLogScreenState(QObject *parent)
    : AuditLogPageState(kPhoneLook, parent)
    , m_menu(kMenuRoles)
    , m_filterOptions(kOptionRoles)
{
}

AuditLogScreenState::AuditLogScreenState(core::Container &container)
    : AuditLogPageState(kPhoneLook, container)
    , m_menu(kMenuRoles)
    , m_filterOptions(kOptionRoles)
{
    // Called here and not in the base constructor, where virtual calls would not reach this
    // class's overrides such as `refreshOwn` and `cardShare`, and its lists would not exist yet.
    started();
}

void AuditLogScreenState::refreshOwn()
{
    // Titles and labels are fetched anew at each call, so a refresh also brings them up to date.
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
        // The entry for every type takes the filter icon at size 16 in place of a resource type's
        // own icon and size.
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
    // 12.25 becomes 122.5, rounds to 123 and reads "12.3%". One decimal is kept even when it is
    // zero: 50 reads "50.0%".
    return QString::number(tenths / 10.0, 'f', 1) + QLatin1Char('%');
}

QString AuditLogScreenState::summaryText(qint64 actions, qint64 types)
{
    const S &s = S::current();
    // Each `arg` fills the lowest marker left, so the calls must keep this order.
    return QStringLiteral("%1 %2 · %3 %4")
        .arg(actions)
        .arg(s.audit_log_overview_stats_actions().toLower())
        .arg(types)
        .arg(s.audit_log_overview_stats_types().toLower());
}

QString AuditLogScreenState::cardShare(const models::ResourceDistribution &resource, qint64 totalActions) const
{
    const qint64 actions = resource.total.value_or(0);
    // A total of 0 would divide by zero and reads "0.0%" instead. The casts keep the fraction that
    // integer division would lose: 1 of 8 reads "12.5%".
    return shareText(totalActions == 0 ? 0.0 : double(actions) / double(totalActions) * 100.0);
}

QString AuditLogScreenState::cardSummary(const models::ResourceDistribution &resource) const
{
    // The second number counts the kinds of action within this resource type, not the resource
    // types.
    return summaryText(resource.total.value_or(0), resource.actions.size());
}

QString AuditLogScreenState::actionShare(const models::ActionDistribution &action) const
{
    // The percentage comes with the answer and is not multiplied by 100, unlike the share in
    // `cardShare`.
    return shareText(action.percentage.value_or(0.0));
}

QString AuditLogScreenState::actionDetails(const models::ActionDistribution &action,
                                           const models::ResourceDistribution &resource) const
{
    // The first number is this action's own count; the second belongs to the whole resource type
    // and is the same for all its actions.
    return summaryText(action.count.value_or(0), resource.actions.size());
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
    // The error takes precedence over the empty notice. A distribution that has not arrived counts
    // as empty too, so this is also true before the first answer.
    return list && !showsOverviewError() && (!list->state().distribution || list->state().distribution->data.isEmpty());
}

QString AuditLogScreenState::overviewError() const
{
    return provider() ? provider()->state().distributionError : QString();
}

// Activity log --------------------------------------------------------------

QString AuditLogScreenState::noDetails() const
{
    return S::current().audit_log_activity_item_no_details();
}

QString AuditLogScreenState::resourceType() const
{
    // An empty text stands for every type.
    return filters().resourceType.value_or(QString());
}

QString AuditLogScreenState::recentTitle() const
{
    // The total the service reports for the query, not the rows loaded: 57 matches with 20 rows
    // loaded read "(57)".
    const qint64 total = provider() ? provider()->totalEntries() : 0;
    return S::current().audit_log_activity_recent_title() + QStringLiteral(" (%1)").arg(total);
}

QString AuditLogScreenState::dateButtonText() const
{
    // The range is optional, so it is dereferenced only once `hasDateRange` has said yes.
    return hasDateRange() ? AuditLogDateHelpers::formatCalendarButtonDate(*filters().range) : QString();
}

bool AuditLogScreenState::showsActivityError() const
{
    // Leaves out a failed further page, whose error belongs below the rows, so the two notices
    // never show together.
    return provider() && !provider()->state().auditLogsError.isEmpty() && !showsMoreError();
}

bool AuditLogScreenState::showsMoreError() const
{
    const AuditLogProvider *list = provider();
    // Needs rows to stand under: with an empty list the same error goes to `showsActivityError`
    // instead.
    return list && list->state().moreFailed && !list->state().auditLogsError.isEmpty()
        && !list->state().accumulatedAuditLogs.isEmpty();
}

QString AuditLogScreenState::activityError() const
{
    return provider() ? provider()->state().auditLogsError : QString();
}

bool AuditLogScreenState::showsActivityEmpty() const
{
    // Looks at the rows alone, so it also holds while a first page loads into an empty list.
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
    // True for further pages alone; `isLoadingAuditLogs` would cover first pages as well.
    return provider() && provider()->state().isLoadingMore;
}

} // namespace kestrum

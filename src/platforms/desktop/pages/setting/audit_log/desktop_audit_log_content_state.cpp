#include "platforms/desktop/pages/setting/audit_log/desktop_audit_log_content_state.h"

#include "app/utils/number_extensions.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_date_helpers.h"
#include "pages/audit_log/audit_log_provider.h"
#include "pages/audit_log/audit_log_vocabulary.h"
#include "widgets/commons/popup_placement.h"

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kestrum {

namespace {

const QList<QByteArray> kResourceKeys{"resourceType", "label", "iconPath", "iconSize", "percentText", "summary"};
const QList<QByteArray> kActionKeys{"name", "iconPath", "details", "percentText"};
const QList<QByteArray> kLogKeys{"key", "userName", "initial", "avatarUrl", "actionName", "resourceLabel",
                                 "resourceIcon", "details", "timestamp", "isLast"};
const QList<QByteArray> kOptionKeys{"value", "label", "iconPath", "selected"};
const QList<QByteArray> kPresetKeys{"presetId", "label", "selected"};

// Whole numbers of a percentage, halves away from zero.
qint64 wholePercent(std::optional<double> percentage)
{
    return qint64(std::round(percentage.value_or(0.0)));
}

// The desktop's log: numbered pages of ten, a search 600 ms after the last
// change, skeletons in place of the app's overlay.
const AuditLogProvider::Rules kDesktopRules{.endless = false,
                                            .pageSize = DesktopAuditLogContentState::kPageSize,
                                            .searchDelayMs = DesktopAuditLogContentState::kSearchDebounceMs,
                                            .underOverlay = false};

std::optional<QDateTime> dateOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QDateTime at = value.toDateTime();
    if (!at.isValid())
        return std::nullopt;
    return at;
}

} // namespace

DesktopAuditLogContentState::DesktopAuditLogContentState(QObject *parent)
    : core::Notifier<DesktopAuditLogContentModel>(core::Scope::Workspace, DesktopAuditLogContentModel::getDefault(), parent)
    , m_resourceCards(kResourceKeys, this)
    , m_actionCards(kActionKeys, this)
    , m_logRows(kLogKeys, this)
    , m_filterOptions(kOptionKeys, this)
    , m_datePresets(kPresetKeys, this)
{
}

DesktopAuditLogContentState::DesktopAuditLogContentState(core::Container &container)
    : core::Notifier<DesktopAuditLogContentModel>(container, core::Scope::Workspace)
    , m_resourceCards(kResourceKeys, this)
    , m_actionCards(kActionKeys, this)
    , m_logRows(kLogKeys, this)
    , m_filterOptions(kOptionKeys, this)
    , m_datePresets(kPresetKeys, this)
{
    started();
}

AuditLogProvider *DesktopAuditLogContentState::provider() const
{
    return container() ? &container()->get<AuditLogProvider>() : nullptr;
}

const AuditLogFilters &DesktopAuditLogContentState::filters() const
{
    static const AuditLogFilters none;
    return provider() ? provider()->state().filters : none;
}

QDateTime DesktopAuditLogContentState::now() const
{
    return container() ? container()->clock().now().toLocalTime() : QDateTime::currentDateTime();
}

void DesktopAuditLogContentState::started()
{
    AuditLogProvider *audit = provider();
    if (!audit)
        return;
    audit->setRules(kDesktopRules);
    audit->openActivity();
    connect(audit, &core::NotifierBase::stateChanged, this, &DesktopAuditLogContentState::refreshViews);
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopAuditLogContentState::refreshViews);
    refreshViews();
    // The overview first, then page 1 of the log.
    run(audit->fetchDistribution(), [this](bool) { provider()->reloadActivity(); });
}

void DesktopAuditLogContentState::onReset()
{
    refreshViews();
}

// ---- derived values

bool DesktopAuditLogContentState::showsOverviewSkeleton() const
{
    return provider() && provider()->state().isLoadingDistribution;
}

bool DesktopAuditLogContentState::showsOverview() const
{
    const AuditLogProvider *audit = provider();
    return audit && !audit->state().isLoadingDistribution && audit->state().distribution
        && !audit->state().distribution->data.isEmpty();
}

bool DesktopAuditLogContentState::showsDetail() const
{
    return showsOverview() && state().selectedResource.has_value();
}

QString DesktopAuditLogContentState::totalText() const
{
    const qint64 total = provider() ? provider()->totalActions() : 0;
    const S &s = S::current();
    return s.audit_log_total_label() + s.audit_log_actions_count(IntEx::separatorNoDigit(total));
}

QString DesktopAuditLogContentState::detailLabel() const
{
    return ResourceTypeConfigs::getConfig(detailType()).label;
}

QString DesktopAuditLogContentState::detailSummary() const
{
    if (!provider())
        return QString();
    const models::ResourceDistribution *resource = provider()->resource(detailType());
    if (!resource)
        return QString();
    return S::current().audit_log_card_actions_summary(resource->total.value_or(0), resource->actions.size());
}

QString DesktopAuditLogContentState::searchText() const
{
    return filters().searchText;
}

bool DesktopAuditLogContentState::hasDateRange() const
{
    return filters().range.has_value();
}

QString DesktopAuditLogContentState::dateButtonLabel() const
{
    if (filters().range)
        return AuditLogDateHelpers::formatCalendarButtonDate(*filters().range);
    return S::current().audit_log_date_button_label();
}

bool DesktopAuditLogContentState::filterActive() const
{
    return filters().resourceType.has_value();
}

QVariant DesktopAuditLogContentState::rangeStart() const
{
    return filters().range ? QVariant(filters().range->start) : QVariant();
}

QVariant DesktopAuditLogContentState::rangeEnd() const
{
    return filters().range ? QVariant(filters().range->end) : QVariant();
}

bool DesktopAuditLogContentState::customSelected() const
{
    return filters().datePreset == QLatin1String("custom");
}

bool DesktopAuditLogContentState::showsDateClear() const
{
    return !filters().datePreset.isEmpty();
}

bool DesktopAuditLogContentState::showsSkeleton() const
{
    return provider() && provider()->state().isLoadingAuditLogs;
}

bool DesktopAuditLogContentState::showsError() const
{
    return provider() && !showsSkeleton() && !provider()->state().auditLogsError.isEmpty();
}

bool DesktopAuditLogContentState::showsRows() const
{
    return provider() && !showsSkeleton() && !showsError() && provider()->state().auditLogs
        && !provider()->state().auditLogs->data.isEmpty();
}

bool DesktopAuditLogContentState::showsEmpty() const
{
    return !showsSkeleton() && !showsError() && !showsRows();
}

int DesktopAuditLogContentState::totalRows() const
{
    const qint64 total = provider() ? provider()->totalEntries() : 0;
    return int(std::min<qint64>(total, std::numeric_limits<int>::max()));
}

int DesktopAuditLogContentState::pageCount(qint64 totalRows)
{
    return AuditLogProvider::pageCount(totalRows, kPageSize);
}

int DesktopAuditLogContentState::currentPage() const
{
    return provider() ? provider()->state().shownPage : 1;
}

int DesktopAuditLogContentState::totalPages() const
{
    return pageCount(totalRows());
}

bool DesktopAuditLogContentState::showsPagination() const
{
    if (!provider())
        return false;
    const AuditLogUIModel &model = provider()->state();
    return !model.isLoadingAuditLogs && model.auditLogs && !model.auditLogs->data.isEmpty();
}

QString DesktopAuditLogContentState::rangeTextOf(int page, qint64 totalRows)
{
    const qint64 first = qint64(page - 1) * kPageSize + 1;
    const qint64 last = std::clamp<qint64>(qint64(page) * kPageSize, 0, std::max<qint64>(0, totalRows));
    return S::current().audit_log_pagination_range(first, last, totalRows);
}

QString DesktopAuditLogContentState::rangeText() const
{
    return rangeTextOf(currentPage(), totalRows());
}

bool DesktopAuditLogContentState::canGoPrevious() const
{
    return currentPage() >= 2;
}

bool DesktopAuditLogContentState::canGoNext() const
{
    return currentPage() < totalPages();
}

QString DesktopAuditLogContentState::customRangeLabel() const
{
    if (customSelected() && filters().range)
        return AuditLogDateHelpers::formatCalendarButtonDate(*filters().range);
    return S::current().audit_log_date_preset_custom_range();
}

// ---- lists

void DesktopAuditLogContentState::refreshViews()
{
    refreshCards();
    refreshLogRows();
    refreshPanels();
    Q_EMIT viewChanged();
}

void DesktopAuditLogContentState::refreshCards()
{
    const AuditLogProvider *audit = provider();
    const S &s = S::current();
    QList<QVariantMap> cards;
    QList<QVariantMap> actions;
    if (audit && audit->state().distribution) {
        for (const models::ResourceDistribution &resource : audit->state().distribution->data) {
            const QString type = resource.resourceType.value_or(QString());
            const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(type);
            cards.append({{QStringLiteral("resourceType"), type},
                          {QStringLiteral("label"), config.label},
                          {QStringLiteral("iconPath"), config.iconPath},
                          {QStringLiteral("iconSize"), config.iconSize},
                          {QStringLiteral("percentText"), QString::number(wholePercent(resource.percentage)) + QLatin1Char('%')},
                          {QStringLiteral("summary"),
                           s.audit_log_card_actions_summary(resource.total.value_or(0), resource.actions.size())}});
        }
        if (const models::ResourceDistribution *open = audit->resource(detailType())) {
            const QString label = ResourceTypeConfigs::getConfig(detailType()).label;
            for (const models::ActionDistribution &action : open->actions) {
                const QString code = action.action.value_or(QString());
                const qint64 percent = wholePercent(action.percentage);
                actions.append({{QStringLiteral("name"), AuditLogAction::formatActionName(code)},
                                {QStringLiteral("iconPath"), AuditLogAction::iconPath(AuditLogAction::getActionIcon(code))},
                                {QStringLiteral("details"),
                                 s.audit_log_action_card_details(action.count.value_or(0), QString::number(percent), label)},
                                {QStringLiteral("percentText"), QString::number(percent) + QLatin1Char('%')}});
            }
        }
    }
    if (cards != m_resourceCards.rows())
        m_resourceCards.setRows(cards);
    if (actions != m_actionCards.rows())
        m_actionCards.setRows(actions);
}

void DesktopAuditLogContentState::refreshLogRows()
{
    QList<QVariantMap> rows;
    const AuditLogProvider *audit = provider();
    if (audit) {
        const QDateTime at = now();
        const auto &entries = audit->shownEntries();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const models::AuditLogItem &entry = entries.at(i);
            const QString name = entry.user ? entry.user->name.value_or(QString()) : QString();
            const QString avatar = entry.user ? entry.user->avatar.value_or(QString()) : QString();
            const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(entry.resourceType.value_or(QString()));
            rows.append({{QStringLiteral("key"), entry.id.value_or(QString::number(i))},
                         {QStringLiteral("userName"), name},
                         {QStringLiteral("initial"), name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper()},
                         {QStringLiteral("avatarUrl"), avatar},
                         {QStringLiteral("actionName"), AuditLogAction::formatActionName(entry.action.value_or(QString()))},
                         {QStringLiteral("resourceLabel"), config.label},
                         {QStringLiteral("resourceIcon"), config.iconPath},
                         {QStringLiteral("details"), entry.memo.value_or(QString())},
                         {QStringLiteral("timestamp"), formatLogTimestamp(entry.createdAt.value_or(QString()), at)},
                         {QStringLiteral("isLast"), i == entries.size() - 1}});
        }
    }
    if (rows != m_logRows.rows())
        m_logRows.setRows(rows);
}

void DesktopAuditLogContentState::refreshPanels()
{
    // The resource options in rows of five, in the panel's fixed order.
    static const std::array<const char *, 17> order{"integration", "organization", "payment", "folder", "all",
                                                    "user", "conversation", "group", "system", "knowledge",
                                                    "role", "document", "permission", "connector", "subscription",
                                                    "invoice", "tag"};
    const S &s = S::current();
    const QString current = filters().resourceType.value_or(QStringLiteral("all"));
    QList<QVariantMap> options;
    for (const char *word : order) {
        const QString value = QLatin1String(word);
        const bool isAll = value == QLatin1String("all");
        const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(value);
        options.append({{QStringLiteral("value"), value},
                        {QStringLiteral("label"), isAll ? s.audit_log_filter_all() : config.label},
                        {QStringLiteral("iconPath"), config.iconPath},
                        {QStringLiteral("selected"), value == current}});
    }
    if (options != m_filterOptions.rows())
        m_filterOptions.setRows(options);

    const std::array<std::pair<const char *, QString>, 4> presets{{
        {"today", s.audit_log_date_picker_preset_today()},
        {"yesterday", s.audit_log_date_picker_preset_yesterday()},
        {"last7days", s.audit_log_date_picker_preset_last7()},
        {"last30days", s.audit_log_date_picker_preset_last30()},
    }};
    QList<QVariantMap> presetRows;
    for (const auto &[id, label] : presets) {
        presetRows.append({{QStringLiteral("presetId"), QLatin1String(id)},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("selected"), filters().datePreset == QLatin1String(id)}});
    }
    if (presetRows != m_datePresets.rows())
        m_datePresets.setRows(presetRows);
}

// ---- actions

void DesktopAuditLogContentState::toggleFilter()
{
    update([](DesktopAuditLogContentModel &model) {
        model.filterOpen = !model.filterOpen;
        model.dateOpen = false;
    });
}

void DesktopAuditLogContentState::toggleDate()
{
    update([](DesktopAuditLogContentModel &model) {
        model.dateOpen = !model.dateOpen;
        model.filterOpen = false;
    });
}

void DesktopAuditLogContentState::closeDropdowns()
{
    update([](DesktopAuditLogContentModel &model) {
        model.dateOpen = false;
        model.filterOpen = false;
    });
}

qreal DesktopAuditLogContentState::filterPanelRight(qreal windowWidth, qreal buttonLeft, qreal buttonWidth)
{
    const qreal right = windowWidth - (buttonLeft + buttonWidth);
    return std::clamp<qreal>(right, 0, std::max<qreal>(0, windowWidth - kFilterPanelWidth));
}

qreal DesktopAuditLogContentState::datePanelRight(qreal windowWidth, qreal buttonLeft, qreal buttonWidth)
{
    return windowWidth - (buttonLeft + buttonWidth);
}

qreal DesktopAuditLogContentState::filterPanelX(qreal windowWidth, qreal buttonLeft, qreal buttonWidth) const
{
    return windowWidth - kFilterPanelWidth - filterPanelRight(windowWidth, buttonLeft, buttonWidth);
}

qreal DesktopAuditLogContentState::datePanelX(qreal windowWidth, qreal buttonLeft, qreal buttonWidth) const
{
    return windowWidth - kDatePanelWidth - datePanelRight(windowWidth, buttonLeft, buttonWidth);
}

qreal DesktopAuditLogContentState::panelY(qreal windowHeight, qreal buttonTop, qreal buttonHeight, qreal panelHeight)
{
    return popup_placement::topBeside(buttonTop, buttonHeight, panelHeight, windowHeight, kPanelGap);
}

void DesktopAuditLogContentState::chooseResourceType(const QString &value)
{
    update([](DesktopAuditLogContentModel &model) { model.filterOpen = false; });
    if (AuditLogProvider *audit = provider())
        audit->setResourceType(value);
}

void DesktopAuditLogContentState::choosePreset(const QString &id)
{
    DateTimeRange range;
    try {
        range = DateRangeUtils::getDateRangeForPreset(id, now());
    } catch (const InvalidPresetId &) {
        return;
    }
    update([](DesktopAuditLogContentModel &model) { model.dateOpen = false; });
    if (AuditLogProvider *audit = provider())
        audit->setDateRange(range, id);
}

void DesktopAuditLogContentState::openCustomRange()
{
    update([](DesktopAuditLogContentModel &model) { model.dateOpen = false; });
    Q_EMIT customRangeRequested();
}

void DesktopAuditLogContentState::chooseCustomRange(const QDateTime &start, const QDateTime &end)
{
    AuditLogProvider *audit = provider();
    if (!audit || !start.isValid() || !end.isValid())
        return;
    const QDateTime zone = now();
    const DateTimeRange range{DateRangeUtils::midnightOf(start.toTimeZone(zone.timeZone()).date(), zone),
                              DateRangeUtils::endOfDay(end.toTimeZone(zone.timeZone()).date(), zone)};
    audit->setDateRange(range, QStringLiteral("custom"));
}

void DesktopAuditLogContentState::clearDateRange()
{
    update([](DesktopAuditLogContentModel &model) { model.dateOpen = false; });
    if (AuditLogProvider *audit = provider())
        audit->setDateRange(std::nullopt);
}

void DesktopAuditLogContentState::setSearchText(const QString &text)
{
    if (AuditLogProvider *audit = provider())
        audit->setSearchText(text);
}

void DesktopAuditLogContentState::previousPage()
{
    if (canGoPrevious())
        provider()->showPage(currentPage() - 1);
}

void DesktopAuditLogContentState::nextPage()
{
    if (canGoNext())
        provider()->showPage(currentPage() + 1);
}

void DesktopAuditLogContentState::retry()
{
    if (AuditLogProvider *audit = provider())
        audit->showPage(currentPage());
}

void DesktopAuditLogContentState::selectResource(const QString &resourceType)
{
    update([&resourceType](DesktopAuditLogContentModel &model) {
        model.selectedResource = resourceType;
        model.slideForward = true;
    });
}

void DesktopAuditLogContentState::backToOverview()
{
    update([](DesktopAuditLogContentModel &model) {
        model.selectedResource.reset();
        model.slideForward = false;
    });
}

QString DesktopAuditLogContentState::chipText(const QVariant &date) const
{
    const std::optional<QDateTime> at = dateOf(date);
    if (!at)
        return S::current().audit_log_date_picker_label_select_date();
    return abbreviatedDate(at->date());
}

bool DesktopAuditLogContentState::canApplyRange(const QVariant &start, const QVariant &end) const
{
    return dateOf(start) && dateOf(end);
}

QString DesktopAuditLogContentState::abbreviatedDate(QDate day)
{
    const QLocale locale;
    if (locale.language() == QLocale::Korean)
        return locale.toString(day, QStringLiteral("yyyy년 M월 d일"));
    return QLocale(QLocale::English).toString(day, QStringLiteral("MMM d, yyyy"));
}

QString DesktopAuditLogContentState::formatLogTimestamp(const QString &createdAt, const QDateTime &now)
{
    if (createdAt.isEmpty())
        return QString();
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    if (!at.isValid())
        return QString();
    const S &s = S::current();
    const qint64 seconds = at.secsTo(now);
    if (seconds < 60)
        return s.audit_log_timestamp_just_now();
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return minutes == 1 ? s.audit_log_timestamp_minute_ago() : s.audit_log_timestamp_minutes_ago(minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return hours == 1 ? s.audit_log_timestamp_hour_ago() : s.audit_log_timestamp_hours_ago(hours);
    const qint64 days = hours / 24;
    if (days == 1)
        return s.audit_log_timestamp_yesterday();
    if (days < 7)
        return s.audit_log_timestamp_days_ago(days);
    return abbreviatedDate(at.toTimeZone(now.timeZone()).date());
}

} // namespace kestrum

/*
 * Derives what the desktop audit log page shows, from visibility flags and texts to list rows and
 * dropdown positions, out of the provider's state, the filters and the page's own layout model. In
 * the log area the flags are ranked: skeleton, then error, then rows, with the empty state as the
 * remainder. refreshOwn() and refreshPanels() rebuild the action cards, the resource options and
 * the date presets from the same state. Opening, closing and sliding panels goes through
 * changeLayout(). The methods here that read provider() check it for null first.
 */
#include "platforms/desktop/pages/setting/audit_log/desktop_audit_log_content_state.h"

#include "app/utils/number_extensions.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_date_helpers.h"
#include "pages/audit_log/audit_log_provider.h"
#include "pages/audit_log/audit_log_vocabulary.h"
#include "widgets/commons/popup_placement.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kestrum {

namespace {

const QList<QByteArray> kActionKeys{"key", "name", "icon", "details", "share"};
// refreshPanels() fills its option and preset maps under exactly these names, so a key renamed
// here must be renamed there too.
const QList<QByteArray> kOptionKeys{"value", "label", "iconPath", "selected"};
const QList<QByteArray> kPresetKeys{"presetId", "label", "selected"};

// Whole numbers of a percentage, halves away from zero.
qint64 wholePercent(std::optional<double> percentage)
{
    // A missing percentage counts as 0. For example, 12.5 becomes 13 and 12.4 becomes 12.
    return qint64(std::round(percentage.value_or(0.0)));
}

// The desktop's log: numbered pages of ten, a search 600 ms after the last
// change, skeletons in place of the app's overlay; the overview and then
// page 1 load as the page opens.
const AuditLogPageState::Look kDesktopLook{.rules = {.endless = false,
                                                     .pageSize = DesktopAuditLogContentState::kPageSize,
                                                     .searchDelayMs = DesktopAuditLogContentState::kSearchDebounceMs,
                                                     .underOverlay = false},
                                           .device = DeviceType::Desktop,
                                           .opensWithOverview = true};

// Turns a loosely typed value from the view into a date or nothing. An unset value, a null and one
// that cannot be converted to a valid date and time all give nullopt, so callers have one case to
// test.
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

// Builds the lists without calling started(); the container constructor does call it.
DesktopAuditLogContentState::DesktopAuditLogContentState(QObject *parent)
    : AuditLogPageState(kDesktopLook, parent)
    , m_actionCards(kActionKeys, this)
    , m_filterOptions(kOptionKeys, this)
    , m_datePresets(kPresetKeys, this)
{
}

DesktopAuditLogContentState::DesktopAuditLogContentState(core::Container &container)
    : AuditLogPageState(kDesktopLook, container)
    , m_actionCards(kActionKeys, this)
    , m_filterOptions(kOptionKeys, this)
    , m_datePresets(kPresetKeys, this)
{
    // Called from this body because only now do the list models exist and virtual calls reach this
    // class's overrides; during the base constructor neither holds.
    started();
}

// ---- derived values

bool DesktopAuditLogContentState::showsOverviewSkeleton() const
{
    return provider() && provider()->state().isLoadingDistribution;
}

bool DesktopAuditLogContentState::showsOverview() const
{
    // Needs a finished load with at least one resource. While the distribution is loading again
    // the overview is hidden, even if older data is still held.
    const AuditLogProvider *audit = provider();
    return audit && !audit->state().isLoadingDistribution && audit->state().distribution
        && !audit->state().distribution->data.isEmpty();
}

bool DesktopAuditLogContentState::showsDetail() const
{
    // The selection alone is not enough: during a reload the detail hides with the overview, and
    // it returns afterwards if the selection is still set.
    return showsOverview() && m_view.selectedResource.has_value();
}

QString DesktopAuditLogContentState::totalText() const
{
    // Without a provider the total reads as 0 rather than leaving the text blank.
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
    // The chosen type may have no entry in the distribution; the summary is then empty, while
    // detailLabel() still gives a label.
    const models::ResourceDistribution *resource = provider()->resource(detailType());
    if (!resource)
        return QString();
    return S::current().audit_log_card_actions_summary(resource->total.value_or(0), resource->actions.size());
}

QString DesktopAuditLogContentState::dateButtonLabel() const
{
    // Any set range is shown here, whichever preset it came from. customRangeLabel() shows the
    // range only while the "custom" preset is selected.
    if (filters().range)
        return AuditLogDateHelpers::formatCalendarButtonDate(*filters().range);
    return S::current().audit_log_date_button_label();
}

bool DesktopAuditLogContentState::customSelected() const
{
    return filters().datePreset == QLatin1String("custom");
}

bool DesktopAuditLogContentState::showsDateClear() const
{
    // An empty preset id stands for no date filter, so there is nothing to clear.
    return !filters().datePreset.isEmpty();
}

bool DesktopAuditLogContentState::showsSkeleton() const
{
    return provider() && provider()->state().isLoadingAuditLogs;
}

bool DesktopAuditLogContentState::showsError() const
{
    // A running load outranks an error, so an error text still held from before stays hidden
    // behind the skeleton.
    return provider() && !showsSkeleton() && !provider()->state().auditLogsError.isEmpty();
}

bool DesktopAuditLogContentState::showsRows() const
{
    return provider() && !showsSkeleton() && !showsError() && provider()->state().auditLogs
        && !provider()->state().auditLogs->data.isEmpty();
}

bool DesktopAuditLogContentState::showsEmpty() const
{
    // What remains when the other three are false, so exactly one of the four flags is true at a
    // time. Without a provider it is this one.
    return !showsSkeleton() && !showsError() && !showsRows();
}

int DesktopAuditLogContentState::pageCount(qint64 totalRows)
{
    // Uses the same page size as kDesktopLook, which keeps the page numbers in step with the pages
    // being loaded.
    return AuditLogProvider::pageCount(totalRows, kPageSize);
}

bool DesktopAuditLogContentState::showsPagination() const
{
    if (!provider())
        return false;
    // Unlike showsRows() this does not look at the error, so the pager can stay visible beside an
    // error while a page of rows is still held.
    const AuditLogUIModel &model = provider()->state();
    return !model.isLoadingAuditLogs && model.auditLogs && !model.auditLogs->data.isEmpty();
}

QString DesktopAuditLogContentState::rangeTextOf(int page, qint64 totalRows)
{
    // Widened to qint64 before multiplying, so a high page number cannot overflow int. With pages
    // of ten, page 3 starts at 2 * 10 + 1 = 21.
    const qint64 first = qint64(page - 1) * kPageSize + 1;
    // The last page may be short: page 3 of 27 rows would end at 30 and is cut to 27. The inner
    // max keeps the upper bound from falling below 0, since std::clamp needs its bounds in order.
    const qint64 last = std::clamp<qint64>(qint64(page) * kPageSize, 0, std::max<qint64>(0, totalRows));
    return S::current().audit_log_pagination_range(first, last, totalRows);
}

QString DesktopAuditLogContentState::rangeText() const
{
    return rangeTextOf(currentPage(), totalRows());
}

QString DesktopAuditLogContentState::customRangeLabel() const
{
    if (customSelected() && filters().range)
        return AuditLogDateHelpers::formatCalendarButtonDate(*filters().range);
    return S::current().audit_log_date_preset_custom_range();
}

// ---- lists

QString DesktopAuditLogContentState::cardShare(const models::ResourceDistribution &resource, qint64) const
{
    // Uses the percentage that comes with the resource; the unnamed second argument is not needed
    // for it.
    return QString::number(wholePercent(resource.percentage)) + QLatin1Char('%');
}

QString DesktopAuditLogContentState::cardSummary(const models::ResourceDistribution &resource) const
{
    return S::current().audit_log_card_actions_summary(resource.total.value_or(0), resource.actions.size());
}

QString DesktopAuditLogContentState::actionShare(const models::ActionDistribution &action) const
{
    return QString::number(wholePercent(action.percentage)) + QLatin1Char('%');
}

QString DesktopAuditLogContentState::actionDetails(const models::ActionDistribution &action,
                                                   const models::ResourceDistribution &resource) const
{
    // A resource without a type is looked up under the empty string.
    const QString label = ResourceTypeConfigs::getConfig(resource.resourceType.value_or(QString())).label;
    return S::current().audit_log_action_card_details(action.count.value_or(0),
                                                      QString::number(wholePercent(action.percentage)), label);
}

void DesktopAuditLogContentState::refreshOwn()
{
    const AuditLogProvider *audit = provider();
    // With no provider, or no entry for the detail's type, the pointer is null and the cards are
    // emptied, so none remain from an earlier resource.
    const models::ResourceDistribution *open = audit ? audit->resource(detailType()) : nullptr;
    m_actionCards.show(open ? actionRows(*open) : QList<QVariantMap>());
    refreshPanels();
}

void DesktopAuditLogContentState::refreshPanels()
{
    // The resource options in rows of five, in the panel's fixed order.
    static const std::array<const char *, 17> order{"integration", "organization", "payment", "folder", "all",
                                                    "user", "conversation", "group", "system", "knowledge",
                                                    "role", "document", "permission", "connector", "subscription",
                                                    "invoice", "tag"};
    const S &s = S::current();
    // No resource filter is the same as "all", so that option is the selected one until a type is
    // chosen.
    const QString current = filters().resourceType.value_or(QStringLiteral("all"));
    QList<QVariantMap> options;
    for (const char *word : order) {
        const QString value = QLatin1String(word);
        const bool isAll = value == QLatin1String("all");
        const ResourceTypeConfig config = ResourceTypeConfigs::getConfig(value);
        // "all" takes its label from the translations but its icon from the config, like the other
        // options.
        options.append({{QStringLiteral("value"), value},
                        {QStringLiteral("label"), isAll ? s.audit_log_filter_all() : config.label},
                        {QStringLiteral("iconPath"), config.iconPath},
                        {QStringLiteral("selected"), value == current}});
    }
    // The options are rebuilt on each call, so labels and selection are current, but the model is
    // touched only when a row really differs.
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
        // The ids are compared with the filter's preset. With "custom" or no preset, none of the
        // four rows is selected.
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
    // Opening one dropdown closes the other in the same change, so the two toggles never leave
    // both open.
    changeLayout([](DesktopAuditLogContentModel &model) {
        model.filterOpen = !model.filterOpen;
        model.dateOpen = false;
    });
}

void DesktopAuditLogContentState::toggleDate()
{
    changeLayout([](DesktopAuditLogContentModel &model) {
        model.dateOpen = !model.dateOpen;
        model.filterOpen = false;
    });
}

void DesktopAuditLogContentState::closeDropdowns()
{
    changeLayout([](DesktopAuditLogContentModel &model) {
        model.dateOpen = false;
        model.filterOpen = false;
    });
}

qreal DesktopAuditLogContentState::filterPanelRight(qreal windowWidth, qreal buttonLeft, qreal buttonWidth)
{
    const qreal right = windowWidth - (buttonLeft + buttonWidth);
    // The distance from the window's right edge to the panel's, lined up with the button's right
    // edge. The upper bound keeps the panel's left side inside the window. In a window narrower
    // than the panel that bound becomes 0, and the panel keeps to the right edge.
    return std::clamp<qreal>(right, 0, std::max<qreal>(0, windowWidth - kFilterPanelWidth));
}

qreal DesktopAuditLogContentState::datePanelRight(qreal windowWidth, qreal buttonLeft, qreal buttonWidth)
{
    // Not clamped, unlike the filter panel's. In a window 1000 wide, a button at 800 with width
    // 100 gives 1000 - 900 = 100.
    return windowWidth - (buttonLeft + buttonWidth);
}

qreal DesktopAuditLogContentState::filterPanelX(qreal windowWidth, qreal buttonLeft, qreal buttonWidth) const
{
    // Converts the right distance into a left position. Where no clamping took place this equals
    // buttonLeft + buttonWidth - kFilterPanelWidth.
    return windowWidth - kFilterPanelWidth - filterPanelRight(windowWidth, buttonLeft, buttonWidth);
}

qreal DesktopAuditLogContentState::datePanelX(qreal windowWidth, qreal buttonLeft, qreal buttonWidth) const
{
    return windowWidth - kDatePanelWidth - datePanelRight(windowWidth, buttonLeft, buttonWidth);
}

qreal DesktopAuditLogContentState::panelY(qreal windowHeight, qreal buttonTop, qreal buttonHeight, qreal panelHeight)
{
    // The helper takes the panel's height before the window's, the reverse of this method's own
    // order; all of them are qreal, so a swap would compile unnoticed.
    return popup_placement::topBeside(buttonTop, buttonHeight, panelHeight, windowHeight, kPanelGap);
}

void DesktopAuditLogContentState::openCustomRange()
{
    // The date panel is closed before the signal, so whoever opens the range picker finds it
    // already marked closed. The filter panel's flag is left alone.
    changeLayout([](DesktopAuditLogContentModel &model) { model.dateOpen = false; });
    Q_EMIT customRangeRequested();
}

void DesktopAuditLogContentState::selectResource(const QString &resourceType)
{
    // The selection and the slide direction are set in one change, so the view does not see the
    // new detail with the old direction. backToOverview() does the same in reverse.
    changeLayout([&resourceType](DesktopAuditLogContentModel &model) {
        model.selectedResource = resourceType;
        model.slideForward = true;
    });
}

void DesktopAuditLogContentState::backToOverview()
{
    changeLayout([](DesktopAuditLogContentModel &model) {
        model.selectedResource.reset();
        model.slideForward = false;
    });
}

QString DesktopAuditLogContentState::chipText(const QVariant &date) const
{
    // Without a usable date the chip shows the prompt to select one.
    const std::optional<QDateTime> at = dateOf(date);
    if (!at)
        return S::current().audit_log_date_picker_label_select_date();
    return abbreviatedDate(at->date());
}

bool DesktopAuditLogContentState::canApplyRange(const QVariant &start, const QVariant &end) const
{
    // Both ends must be set; a single picked date is not enough. The order of the two dates is not
    // compared here.
    return dateOf(start) && dateOf(end);
}

} // namespace kestrum

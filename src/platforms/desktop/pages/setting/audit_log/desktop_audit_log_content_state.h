#pragma once

// The desktop audit-log page: the overview of actions per resource type
// with the detail of one type, and the activity log one page of ten rows at
// a time with its resource filter, date range and search. The data, the
// log's choices and the requests belong to AuditLogProvider, by the
// desktop's rules (numbered pages of ten, a search asked for 600 ms after
// the last change, no overlay); this holds the page's own layout (the open
// panel, the detail shown) and works out what every part of the page shows.

#include "core/notifier.h"
#include "pages/audit_log/audit_log_ui_model.h"
#include "platforms/desktop/pages/setting/audit_log/audit_log_card_model.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

class AuditLogProvider;

struct DesktopAuditLogContentModel {
    // The resource type whose detail the overview shows; none for the grid.
    std::optional<QString> selectedResource;
    // The direction of the overview's last switch: into a detail.
    bool slideForward = false;
    bool filterOpen = false;
    bool dateOpen = false;

    static DesktopAuditLogContentModel getDefault() { return {}; }
    bool operator==(const DesktopAuditLogContentModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopAuditLogContentState : public kestrum::core::NotifierBase {
#else
class DesktopAuditLogContentState : public core::Notifier<DesktopAuditLogContentModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // Overview.
    Q_PROPERTY(bool showsOverviewSkeleton READ showsOverviewSkeleton NOTIFY viewChanged)
    Q_PROPERTY(bool showsOverview READ showsOverview NOTIFY viewChanged)
    Q_PROPERTY(bool showsDetail READ showsDetail NOTIFY viewChanged)
    Q_PROPERTY(bool slideForward READ slideForward NOTIFY viewChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY viewChanged)
    Q_PROPERTY(QAbstractItemModel *resourceCards READ resourceCards CONSTANT)
    Q_PROPERTY(QString detailType READ detailType NOTIFY viewChanged)
    Q_PROPERTY(QString detailLabel READ detailLabel NOTIFY viewChanged)
    Q_PROPERTY(QString detailSummary READ detailSummary NOTIFY viewChanged)
    Q_PROPERTY(QAbstractItemModel *actionCards READ actionCards CONSTANT)
    // Activity heading and controls.
    Q_PROPERTY(QString searchText READ searchText NOTIFY viewChanged)
    Q_PROPERTY(bool hasDateRange READ hasDateRange NOTIFY viewChanged)
    Q_PROPERTY(QString dateButtonLabel READ dateButtonLabel NOTIFY viewChanged)
    Q_PROPERTY(bool dateOpen READ dateOpen NOTIFY viewChanged)
    Q_PROPERTY(bool filterOpen READ filterOpen NOTIFY viewChanged)
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY viewChanged)
    Q_PROPERTY(QVariant rangeStart READ rangeStart NOTIFY viewChanged)
    Q_PROPERTY(QVariant rangeEnd READ rangeEnd NOTIFY viewChanged)
    // Table.
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY viewChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY viewChanged)
    Q_PROPERTY(bool showsRows READ showsRows NOTIFY viewChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY viewChanged)
    Q_PROPERTY(QAbstractItemModel *logRows READ logRows CONSTANT)
    // Paging.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY viewChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY viewChanged)
    Q_PROPERTY(bool showsPagination READ showsPagination NOTIFY viewChanged)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY viewChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY viewChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY viewChanged)
    // Dropdown panels.
    Q_PROPERTY(QAbstractItemModel *filterOptions READ filterOptions CONSTANT)
    Q_PROPERTY(QAbstractItemModel *datePresets READ datePresets CONSTANT)
    Q_PROPERTY(QString customRangeLabel READ customRangeLabel NOTIFY viewChanged)
    Q_PROPERTY(bool customSelected READ customSelected NOTIFY viewChanged)
    Q_PROPERTY(bool showsDateClear READ showsDateClear NOTIFY viewChanged)
public:
    static constexpr int kPageSize = 10;
    static constexpr int kSearchDebounceMs = 600;
    static constexpr int kFilterPanelWidth = 660;
    static constexpr int kDatePanelWidth = 180;
    static constexpr int kPanelGap = 6;

    explicit DesktopAuditLogContentState(QObject *parent = nullptr);
    explicit DesktopAuditLogContentState(core::Container &container);

    bool showsOverviewSkeleton() const;
    bool showsOverview() const;
    bool showsDetail() const;
    bool slideForward() const { return state().slideForward; }
    QString totalText() const;
    QAbstractItemModel *resourceCards() { return &m_resourceCards; }
    QString detailType() const { return state().selectedResource.value_or(QString()); }
    QString detailLabel() const;
    QString detailSummary() const;
    QAbstractItemModel *actionCards() { return &m_actionCards; }

    QString searchText() const;
    bool hasDateRange() const;
    QString dateButtonLabel() const;
    bool dateOpen() const { return state().dateOpen; }
    bool filterOpen() const { return state().filterOpen; }
    bool filterActive() const;
    QVariant rangeStart() const;
    QVariant rangeEnd() const;

    bool showsSkeleton() const;
    bool showsError() const;
    bool showsRows() const;
    bool showsEmpty() const;
    QAbstractItemModel *logRows() { return &m_logRows; }
    const AuditLogCardModel &logRowModel() const { return m_logRows; }

    int currentPage() const;
    int totalRows() const;
    int totalPages() const;
    bool showsPagination() const;
    QString rangeText() const;
    bool canGoPrevious() const;
    bool canGoNext() const;

    QAbstractItemModel *filterOptions() { return &m_filterOptions; }
    QAbstractItemModel *datePresets() { return &m_datePresets; }
    QString customRangeLabel() const;
    bool customSelected() const;
    bool showsDateClear() const;

    // The filter and date buttons: open their panel, or close it when it is
    // open; opening one closes the other.
    Q_INVOKABLE void toggleFilter();
    Q_INVOKABLE void toggleDate();
    Q_INVOKABLE void closeDropdowns();
    // The panels' right edge's distance from the window's right edge, under
    // a button at `buttonLeft` of `buttonWidth`; the filter panel never runs
    // past the window's left edge.
    static qreal filterPanelRight(qreal windowWidth, qreal buttonLeft, qreal buttonWidth);
    static qreal datePanelRight(qreal windowWidth, qreal buttonLeft, qreal buttonWidth);
    // The panels' left edge in the window, for QML.
    Q_INVOKABLE qreal filterPanelX(qreal windowWidth, qreal buttonLeft, qreal buttonWidth) const;
    Q_INVOKABLE qreal datePanelX(qreal windowWidth, qreal buttonLeft, qreal buttonWidth) const;
    // The panels' top in the window: 6 below their button, or 6 above it
    // when the window has no room left below, so a panel never runs past
    // the window's edge.
    Q_INVOKABLE static qreal panelY(qreal windowHeight, qreal buttonTop, qreal buttonHeight, qreal panelHeight);

    // Choices of the panels and the dialog; each asks for page 1.
    Q_INVOKABLE void chooseResourceType(const QString &value);
    Q_INVOKABLE void choosePreset(const QString &id);
    // The custom-range entry: closes the date panel and asks the view to
    // open the range dialog (`customRangeRequested`).
    Q_INVOKABLE void openCustomRange();
    // The dialog's range, its days from 00:00:00 to 23:59:59.
    Q_INVOKABLE void chooseCustomRange(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void clearDateRange();
    // The search text; the log is asked for once typing pauses.
    Q_INVOKABLE void setSearchText(const QString &text);

    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void retry();

    Q_INVOKABLE void selectResource(const QString &resourceType);
    Q_INVOKABLE void backToOverview();

    // The range dialog: a chip's text for a date or undefined; whether Apply
    // can close it.
    Q_INVOKABLE QString chipText(const QVariant &date) const;
    Q_INVOKABLE bool canApplyRange(const QVariant &start, const QVariant &end) const;

    // Pages of ten for `totalRows`, at least 1 and at most 9999.
    static int pageCount(qint64 totalRows);
    // "21-25 of 25" for page `page` of `totalRows`.
    static QString rangeTextOf(int page, qint64 totalRows);
    // An entry's age as the table shows it, at `now`.
    static QString formatLogTimestamp(const QString &createdAt, const QDateTime &now);
    // A date in the interface language's abbreviated month-day-year form.
    static QString abbreviatedDate(QDate day);

Q_SIGNALS:
    void viewChanged();
    // The view opens the custom range dialog over the page.
    void customRangeRequested();

protected:
    void started() override;
    void onReset() override;

private:
    AuditLogProvider *provider() const;
    // The log's choices; the defaults before the page is started.
    const AuditLogFilters &filters() const;
    void refreshViews();
    void refreshLogRows();
    void refreshCards();
    void refreshPanels();
    QDateTime now() const;

    AuditLogCardModel m_resourceCards;
    AuditLogCardModel m_actionCards;
    AuditLogCardModel m_logRows;
    AuditLogCardModel m_filterOptions;
    AuditLogCardModel m_datePresets;
};

} // namespace kestrum

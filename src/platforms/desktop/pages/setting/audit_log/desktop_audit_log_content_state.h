#pragma once

// The desktop audit-log page: the shared audit-log page (AuditLogPageState)
// by the desktop's rules (numbered pages of ten, a search asked for 600 ms
// after the last change, no overlay, the overview and then page 1 loaded
// as the page opens), with the page's own layout (the open panel, the
// detail shown), its panels' rows and its texts.

#include "pages/audit_log/audit_log_page_state.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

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

// The base is named in full: the QML type tools look it up by that name.
class DesktopAuditLogContentState : public kestrum::AuditLogPageState {
    Q_OBJECT
    QML_ELEMENT
    // Overview.
    Q_PROPERTY(bool showsOverviewSkeleton READ showsOverviewSkeleton NOTIFY viewChanged)
    Q_PROPERTY(bool showsOverview READ showsOverview NOTIFY viewChanged)
    Q_PROPERTY(bool showsDetail READ showsDetail NOTIFY viewChanged)
    Q_PROPERTY(bool slideForward READ slideForward NOTIFY viewChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY viewChanged)
    Q_PROPERTY(QString detailType READ detailType NOTIFY viewChanged)
    Q_PROPERTY(QString detailLabel READ detailLabel NOTIFY viewChanged)
    Q_PROPERTY(QString detailSummary READ detailSummary NOTIFY viewChanged)
    Q_PROPERTY(QAbstractItemModel *actionCards READ actionCards CONSTANT)
    // Activity heading and controls.
    Q_PROPERTY(QString dateButtonLabel READ dateButtonLabel NOTIFY viewChanged)
    Q_PROPERTY(bool dateOpen READ dateOpen NOTIFY viewChanged)
    Q_PROPERTY(bool filterOpen READ filterOpen NOTIFY viewChanged)
    // Table.
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY viewChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY viewChanged)
    Q_PROPERTY(bool showsRows READ showsRows NOTIFY viewChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY viewChanged)
    // Paging.
    Q_PROPERTY(bool showsPagination READ showsPagination NOTIFY viewChanged)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY viewChanged)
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
    bool slideForward() const { return m_view.slideForward; }
    QString totalText() const;
    QString detailType() const { return m_view.selectedResource.value_or(QString()); }
    QString detailLabel() const;
    QString detailSummary() const;
    QAbstractItemModel *actionCards() { return &m_actionCards; }

    QString dateButtonLabel() const;
    bool dateOpen() const { return m_view.dateOpen; }
    bool filterOpen() const { return m_view.filterOpen; }

    bool showsSkeleton() const;
    bool showsError() const;
    bool showsRows() const;
    bool showsEmpty() const;

    bool showsPagination() const;
    QString rangeText() const;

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

    // The custom-range entry: closes the date panel and asks the view to
    // open the range dialog (`customRangeRequested`).
    Q_INVOKABLE void openCustomRange();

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
Q_SIGNALS:
    // The view opens the custom range dialog over the page.
    void customRangeRequested();

protected:
    QString cardShare(const models::ResourceDistribution &resource, qint64 totalActions) const override;
    QString cardSummary(const models::ResourceDistribution &resource) const override;
    QString actionShare(const models::ActionDistribution &action) const override;
    QString actionDetails(const models::ActionDistribution &action,
                          const models::ResourceDistribution &resource) const override;
    // A choice of a panel closes it.
    void choiceMade() override { closeDropdowns(); }
    // The open type's action cards and the panels' rows.
    void refreshOwn() override;

private:
    template <class Change>
    void changeLayout(Change &&change)
    {
        changeView(m_view, std::forward<Change>(change));
    }

    void refreshPanels();

    DesktopAuditLogContentModel m_view;
    AuditLogCardModel m_actionCards;
    AuditLogCardModel m_filterOptions;
    AuditLogCardModel m_datePresets;
};

} // namespace kestrum

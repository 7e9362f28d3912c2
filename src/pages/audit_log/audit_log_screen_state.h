#pragma once

// The handheld audit log of the settings tab: the overview of actions per
// resource type, and the activity log with its search, resource filter and
// date range, paged as it scrolls. The entries, the distribution, the
// log's choices and the requests belong to AuditLogProvider, by the phone's
// rules (20 entries a page appended as the list scrolls, a search asked for
// a second after the last change, loads under the app's overlay); this
// works out what the rows, cards and headers show, in the phone's texts.

#include "core/notifier.h"
#include "pages/audit_log/audit_log_ui_model.h"
#include "widgets/commons/keyed_row_list_model.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>


namespace kestrum {

class AuditLogProvider;

namespace models {
struct ResourceDistribution;
}

// The page keeps nothing of its own: its choices are the log's.
struct AuditLogScreenModel {
    static AuditLogScreenModel getDefault() { return {}; }
    bool operator==(const AuditLogScreenModel &) const = default;
};

#ifdef Q_MOC_RUN
class AuditLogScreenState : public kestrum::core::NotifierBase {
#else
class AuditLogScreenState : public core::Notifier<AuditLogScreenModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // The menu's two entries: page, title, subtitle, icon.
    Q_PROPERTY(QAbstractItemModel *menuEntries READ menuEntries CONSTANT)
    // Overview.
    Q_PROPERTY(QString overviewTotalText READ overviewTotalText NOTIFY viewChanged)
    Q_PROPERTY(QAbstractItemModel *resourceCards READ resourceCards CONSTANT)
    Q_PROPERTY(bool showsOverviewError READ showsOverviewError NOTIFY viewChanged)
    Q_PROPERTY(bool showsOverviewEmpty READ showsOverviewEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString overviewError READ overviewError NOTIFY viewChanged)
    // Activity log.
    Q_PROPERTY(QAbstractItemModel *activityRows READ activityRows CONSTANT)
    Q_PROPERTY(QString recentTitle READ recentTitle NOTIFY viewChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY viewChanged)
    Q_PROPERTY(bool hasDateRange READ hasDateRange NOTIFY viewChanged)
    Q_PROPERTY(QString dateButtonText READ dateButtonText NOTIFY viewChanged)
    Q_PROPERTY(QVariant rangeStart READ rangeStart NOTIFY viewChanged)
    Q_PROPERTY(QVariant rangeEnd READ rangeEnd NOTIFY viewChanged)
    Q_PROPERTY(QString resourceType READ resourceType NOTIFY viewChanged)
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY viewChanged)
    Q_PROPERTY(bool showsActivityError READ showsActivityError NOTIFY viewChanged)
    Q_PROPERTY(QString activityError READ activityError NOTIFY viewChanged)
    Q_PROPERTY(bool showsActivityEmpty READ showsActivityEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY viewChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY viewChanged)
    Q_PROPERTY(bool showsMoreError READ showsMoreError NOTIFY viewChanged)
    // The filter sheet's options: value, label, icon, iconSize; "all" first.
    Q_PROPERTY(QAbstractItemModel *filterOptions READ filterOptions CONSTANT)
public:
    // The activity log asks again a second after the last change of its
    // search text, and for the next page 100 pixels before the list's end.
    static constexpr int kSearchDebounceMs = 1000;
    static constexpr qreal kLoadMoreDistance = 100;

    explicit AuditLogScreenState(QObject *parent = nullptr);
    explicit AuditLogScreenState(core::Container &container);

    QAbstractItemModel *menuEntries() { return &m_menu; }

    QString overviewTotalText() const;
    QAbstractItemModel *resourceCards() { return &m_cards; }
    bool showsOverviewError() const;
    bool showsOverviewEmpty() const;
    QString overviewError() const;

    QAbstractItemModel *activityRows() { return &m_rows; }
    QString recentTitle() const;
    QString searchText() const;
    bool hasDateRange() const;
    QString dateButtonText() const;
    QVariant rangeStart() const;
    QVariant rangeEnd() const;
    QString resourceType() const;
    bool filterActive() const;
    bool showsActivityError() const;
    QString activityError() const;
    bool showsActivityEmpty() const;
    QString emptyHint() const;
    bool isLoadingMore() const;
    bool showsMoreError() const;
    QAbstractItemModel *filterOptions() { return &m_filterOptions; }

    // The overview shown anew, or its Retry: the distribution under the
    // app's loading overlay.
    Q_INVOKABLE void loadOverview();
    // What the detail sheet of a resource type shows, as it is now:
    // {label, share, summary, empty, actions: [{name, icon, summary, share}]}.
    Q_INVOKABLE QVariantMap resourceDetail(int index) const;

    // The activity log shown anew: its query starts empty and page 1 loads.
    Q_INVOKABLE void openActivity();
    // The search field's text; the log is asked for a second after the last
    // change.
    Q_INVOKABLE void setSearchText(const QString &text);
    // The filter sheet's Apply Filter ("" or "all": every type) and Clear.
    Q_INVOKABLE void applyResourceType(const QString &value);
    Q_INVOKABLE void clearResourceType();
    // The date-range sheet's Apply and Clear.
    Q_INVOKABLE void applyRange(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void clearRange();
    // A pull on the list and the error view's Retry: page 1 again.
    Q_INVOKABLE void reload();
    // The list scrolled: near its end the next page is asked for.
    Q_INVOKABLE void scrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // The Retry under the rows after a failed next page: that page again.
    Q_INVOKABLE void retryMore();

    // "33.3%": one decimal, ties away from zero.
    static QString shareText(double percent);
    // "42 actions · 5 types".
    static QString summaryText(qint64 actions, qint64 types);

Q_SIGNALS:
    void viewChanged();

protected:
    void started() override;

private:
    AuditLogProvider *provider() const;
    const AuditLogFilters *filters() const;
    QDateTime now() const;
    void refresh();
    void refreshCards();
    void refreshRows();
    // The menu's and the filter sheet's rows, in the interface language.
    void refreshChoices();
    QVariantMap cardOf(const models::ResourceDistribution &resource, qint64 total) const;

    KeyedRowListModel m_cards;
    KeyedRowListModel m_rows;
    KeyedRowListModel m_menu;
    KeyedRowListModel m_filterOptions;
};

} // namespace kestrum

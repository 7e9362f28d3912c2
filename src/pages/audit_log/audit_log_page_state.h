#pragma once

// The audit-log page of both layouts: the overview of actions per resource
// type (its cards, and one type's actions), and the activity log with its
// search (asked for once typing pauses), resource filter and date range,
// read page after page or one numbered page at a time, and its rows. The
// entries, the distribution, the log's choices and the requests belong to
// AuditLogProvider, run by the layout's rules (`Look`). Each layout's page
// derives from it and adds its texts (the shares and summaries of the
// cards, an entry without details) and its view state.

#include "core/notifier.h"
#include "pages/audit_log/audit_log_card_model.h"
#include "pages/audit_log/audit_log_provider.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

namespace models {
struct ActionDistribution;
struct ResourceDistribution;
} // namespace models

// The page keeps nothing of its own: its choices are the log's.
struct AuditLogPageModel {
    static AuditLogPageModel getDefault() { return {}; }
    bool operator==(const AuditLogPageModel &) const = default;
};

#ifdef Q_MOC_RUN
class AuditLogPageState : public kestrum::core::NotifierBase {
#else
class AuditLogPageState : public core::Notifier<AuditLogPageModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    // Overview: one card a resource type (key, index, resourceType, label,
    // icon, iconSize, share, summary).
    Q_PROPERTY(QAbstractItemModel *resourceCards READ resourceCards CONSTANT)
    // Activity log: one row an entry (key, userName, initial, avatar,
    // letter, actionName, resourceLabel, resourceIcon, resourceIconSize,
    // details, timestamp, dayText, timeText, last).
    Q_PROPERTY(QAbstractItemModel *logRows READ logRows CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY viewChanged)
    Q_PROPERTY(bool hasDateRange READ hasDateRange NOTIFY viewChanged)
    Q_PROPERTY(QVariant rangeStart READ rangeStart NOTIFY viewChanged)
    Q_PROPERTY(QVariant rangeEnd READ rangeEnd NOTIFY viewChanged)
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY viewChanged)
    // Numbered pages.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY viewChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY viewChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY viewChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY viewChanged)
public:
    // How a layout runs the page.
    struct Look {
        AuditLogProvider::Rules rules;
        // Whose icons and sizes the resource types take.
        DeviceType device = DeviceType::Desktop;
        // The page opens on both parts at once: its choices start empty,
        // the overview loads and then page 1 of the log. Without, each part
        // loads when it is shown (`loadOverview`, `openActivity`).
        bool opensWithOverview = false;
        // The list is near its end this close to it.
        qreal loadMoreDistance = 100;
    };

    ~AuditLogPageState() override;

    QAbstractItemModel *resourceCards() { return &m_resourceCards; }
    QAbstractItemModel *logRows() { return &m_logRows; }
    const AuditLogCardModel &logRowModel() const { return m_logRows; }
    QString searchText() const;
    bool hasDateRange() const;
    QVariant rangeStart() const;
    QVariant rangeEnd() const;
    bool filterActive() const;
    int currentPage() const;
    int totalRows() const;
    int totalPages() const;
    bool canGoPrevious() const;
    bool canGoNext() const;

    // The overview shown anew, or its Retry.
    Q_INVOKABLE void loadOverview();
    // What the detail of the card at `index` shows, as it is now: the
    // card's values and its type's `actions` (name, icon, details, share).
    Q_INVOKABLE QVariantMap resourceDetail(int index) const;
    // The activity log shown anew: its choices start empty and page 1 loads.
    Q_INVOKABLE void openActivity();
    // The search field's text; the log is asked for once typing pauses.
    Q_INVOKABLE void setSearchText(const QString &text);
    // A resource type ("" or "all": every type).
    Q_INVOKABLE void applyResourceType(const QString &value);
    Q_INVOKABLE void clearResourceType();
    // A range of days as given, or a preset's ("today", "yesterday",
    // "last7days", "last30days"); an unknown preset changes nothing.
    Q_INVOKABLE void applyRange(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void choosePreset(const QString &id);
    // A range picked in a calendar: its days from 00:00:00 to 23:59:59.
    Q_INVOKABLE void chooseCustomRange(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void clearRange();
    // A pull on the endless list and its error's Retry: page 1 again.
    Q_INVOKABLE void reload();
    // The endless list scrolled: near its end the next page is asked for.
    Q_INVOKABLE void scrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // The Retry under the rows after a failed next page: that page again.
    Q_INVOKABLE void retryMore();
    // Numbered pages: the one before, the one after, the one shown again.
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void retry();

    // An entry's age as the desktop table shows it, at `now`.
    static QString formatLogTimestamp(const QString &createdAt, const QDateTime &now);
    // A date in the interface language's abbreviated month-day-year form.
    static QString abbreviatedDate(QDate day);

Q_SIGNALS:
    // The log, the page or a layout's own view state changed.
    void viewChanged();

protected:
    AuditLogPageState(Look look, QObject *parent);
    AuditLogPageState(Look look, core::Container &container);

    void started() override;
    void onReset() override;

    // The layout's texts of a card: its share of all actions and its
    // summary; and of one of its actions: the share and the details.
    virtual QString cardShare(const models::ResourceDistribution &resource, qint64 totalActions) const = 0;
    virtual QString cardSummary(const models::ResourceDistribution &resource) const = 0;
    virtual QString actionShare(const models::ActionDistribution &action) const = 0;
    virtual QString actionDetails(const models::ActionDistribution &action,
                                  const models::ResourceDistribution &resource) const = 0;
    // What an entry without details reads.
    virtual QString noDetails() const { return QString(); }
    // A resource type or a range was chosen (or cleared), just before the
    // log is asked for it.
    virtual void choiceMade() {}
    // The layout's own lists, built again with the page's.
    virtual void refreshOwn() {}

    AuditLogProvider *provider() const;
    // The log's choices; the defaults before the page is started.
    const AuditLogFilters &filters() const;
    QDateTime now() const;
    // The cards of a resource type's actions.
    QList<QVariantMap> actionRows(const models::ResourceDistribution &resource) const;
    // Builds every list again and tells the watchers.
    void refresh();

private:
    QVariantMap cardOf(const models::ResourceDistribution &resource, qint64 total) const;
    void refreshCards();
    void refreshRows();

    Look m_look;
    AuditLogCardModel m_resourceCards;
    AuditLogCardModel m_logRows;
};

} // namespace kestrum

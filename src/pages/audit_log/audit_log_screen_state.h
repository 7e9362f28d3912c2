#pragma once

// The handheld audit log of the settings tab: the shared audit-log page
// (AuditLogPageState) by the phone's rules (20 entries a page appended as
// the list scrolls, a search asked for a second after the last change,
// loads under the app's overlay, each part loaded when it is shown), in the
// phone's texts: the menu, the filter sheet's options, the headers and the
// cards' shares and summaries.

#include "pages/audit_log/audit_log_page_state.h"
#include "widgets/commons/keyed_row_list_model.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class AuditLogScreenState : public kestrum::AuditLogPageState {
    Q_OBJECT
    QML_ELEMENT
    // The menu's two entries: page, title, subtitle, icon.
    Q_PROPERTY(QAbstractItemModel *menuEntries READ menuEntries CONSTANT)
    // Overview.
    Q_PROPERTY(QString overviewTotalText READ overviewTotalText NOTIFY viewChanged)
    Q_PROPERTY(bool showsOverviewError READ showsOverviewError NOTIFY viewChanged)
    Q_PROPERTY(bool showsOverviewEmpty READ showsOverviewEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString overviewError READ overviewError NOTIFY viewChanged)
    // Activity log.
    Q_PROPERTY(QAbstractItemModel *activityRows READ logRows CONSTANT)
    Q_PROPERTY(QString recentTitle READ recentTitle NOTIFY viewChanged)
    Q_PROPERTY(QString dateButtonText READ dateButtonText NOTIFY viewChanged)
    Q_PROPERTY(QString resourceType READ resourceType NOTIFY viewChanged)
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
    bool showsOverviewError() const;
    bool showsOverviewEmpty() const;
    QString overviewError() const;

    QString recentTitle() const;
    QString dateButtonText() const;
    QString resourceType() const;
    bool showsActivityError() const;
    QString activityError() const;
    bool showsActivityEmpty() const;
    QString emptyHint() const;
    bool isLoadingMore() const;
    bool showsMoreError() const;
    QAbstractItemModel *filterOptions() { return &m_filterOptions; }

    // "33.3%": one decimal, ties away from zero.
    static QString shareText(double percent);
    // "42 actions · 5 types".
    static QString summaryText(qint64 actions, qint64 types);

protected:
    QString cardShare(const models::ResourceDistribution &resource, qint64 totalActions) const override;
    QString cardSummary(const models::ResourceDistribution &resource) const override;
    QString actionShare(const models::ActionDistribution &action) const override;
    QString actionDetails(const models::ActionDistribution &action,
                          const models::ResourceDistribution &resource) const override;
    QString noDetails() const override;
    // The menu's and the filter sheet's rows, in the interface language.
    void refreshOwn() override;

private:
    KeyedRowListModel m_menu;
    KeyedRowListModel m_filterOptions;
};

} // namespace kestrum

#pragma once

// The phone's face of the trash: the deleted files and folders page by
// page, a search (a second after the last key) and a filter by kind and by
// the days they were deleted, restore and delete for good (one, the
// selection, or the whole trash: only while the list shows all of it), its
// texts from the catalogue. The list, its selection and the actions are the
// workspace's trash (TrashProvider); the search and the filters are the
// screen's own and start empty each time it opens. Made by the screen.

#include "core/notifier.h"
#include "pages/knowledge/trash_provider.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class KeyedRowListModel;
namespace core {
class ClockTimer;
}

struct TrashScreenUIModel {
    bool searching = false; // the search bar is out
    QString searchText;
    std::optional<QString> selectedType; // a file-type filter value
    std::optional<QDateTime> rangeStart; // local 00:00:00 of the first day
    std::optional<QDateTime> rangeEnd; // local 23:59:59 of the last day
    bool loadingMore = false;
    // The query of the list shown: emptying is refused while it narrows the
    // trash down.
    TrashQuery shownQuery;

    static TrashScreenUIModel getDefault() { return {}; }
    bool operator==(const TrashScreenUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class TrashScreenState : public kestrum::core::NotifierBase {
#else
class TrashScreenState : public core::Notifier<TrashScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY viewChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(bool canActOnSelected READ canActOnSelected NOTIFY viewChanged)
    Q_PROPERTY(bool canEmpty READ canEmpty NOTIFY viewChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY viewChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY viewChanged)
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY viewChanged)
    // The filter the sheet opens with: the type ("" for none) and the range
    // (invalid dates for none).
    Q_PROPERTY(QString selectedType READ selectedType NOTIFY viewChanged)
    Q_PROPERTY(QDateTime rangeStart READ rangeStart NOTIFY viewChanged)
    Q_PROPERTY(QDateTime rangeEnd READ rangeEnd NOTIFY viewChanged)
public:
    static constexpr int kPageSize = 20;
    static constexpr int kSearchDebounceMs = 1000;

    explicit TrashScreenState(QObject *parent = nullptr);
    explicit TrashScreenState(core::Container &container);
    ~TrashScreenState() override;

    QAbstractItemModel *rows() const;
    bool isEmpty() const;
    bool isSelectionMode() const;
    QString title() const;
    bool canActOnSelected() const;
    bool canEmpty() const;
    bool searching() const { return state().searching; }
    bool loadingMore() const { return state().loadingMore; }
    bool filtersActive() const;
    QString selectedType() const { return state().selectedType.value_or(QString()); }
    QDateTime rangeStart() const { return state().rangeStart.value_or(QDateTime()); }
    QDateTime rangeEnd() const { return state().rangeEnd.value_or(QDateTime()); }

    // The request of the next load, from the search text and the filters.
    TrashQuery query() const;

    Q_INVOKABLE void toggleSearch();
    Q_INVOKABLE void setSearchText(const QString &text);
    // The filter sheet applied: a type ("" for none) and a range (invalid
    // for none).
    Q_INVOKABLE void applyFilter(const QString &type, const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void refresh();
    // Today by the app's clock: the latest day the date wheels offer.
    Q_INVOKABLE QDate today() const;
    // The list is near its end: the next page, when there is one.
    Q_INVOKABLE void nearEnd();

    Q_INVOKABLE void tapRow(const QString &id);
    Q_INVOKABLE void holdRow(const QString &id);
    Q_INVOKABLE void exitSelection();

    // Each asks first; on confirmation the overlay shows while it runs.
    Q_INVOKABLE void restoreItem(const QString &id);
    Q_INVOKABLE void deleteItem(const QString &id);
    Q_INVOKABLE void restoreSelected();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void emptyTrash();

    QCoro::Task<void> loadTrashList();

Q_SIGNALS:
    void viewChanged();

protected:
    void started() override;
    void onReset() override;

private:
    void attach(core::Container &container);
    TrashProvider &trash() const;
    void refreshRows();
    void confirm(TrashAction action, QStringList ids);
    QCoro::Task<void> perform(TrashAction action, QStringList ids, QString kind);
    // The outcome's toast; `kind` the English word for what it acted on.
    void showOutcome(const TrashOutcome &outcome, const QString &kind);
    QCoro::Task<void> loadMore();
    void refreshDriveIfShowing(const QList<std::optional<QString>> &parents);

    core::Container *m_container = nullptr;
    TrashProvider *m_trash = nullptr;
    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
    core::Lane m_loadLane;
    bool m_started = false;
};

} // namespace kestrum

#pragma once

// The phone's face of the trash: the shared trash page (TrashPageState)
// page by page, 20 a page, a search a second after the last key behind a
// search bar, a filter by kind and by the days they were deleted, the
// whole trash emptied only while the list shows all of it, its questions
// and toasts from the catalogue. Made by the screen.

#include "pages/knowledge/trash_page_state.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class KeyedRowListModel;

// The base is named in full: the QML type tools look it up by that name.
class TrashScreenState : public kestrum::TrashPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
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
    bool isEmpty() const { return !hasItems(); }
    QString title() const;
    bool searching() const { return m_searching; }
    bool loadingMore() const { return state().loadingMore; }
    bool filtersActive() const;
    QString selectedType() const { return state().selectedType.value_or(QString()); }
    QDateTime rangeStart() const { return state().rangeStart.value_or(QDateTime()); }
    QDateTime rangeEnd() const { return state().rangeEnd.value_or(QDateTime()); }

    Q_INVOKABLE void toggleSearch();
    // Today by the app's clock: the latest day the date wheels offer.
    Q_INVOKABLE QDate today() const;

    Q_INVOKABLE void tapRow(const QString &id);
    Q_INVOKABLE void holdRow(const QString &id);
    Q_INVOKABLE void exitSelection();

protected:
    void confirm(TrashAction action, const QStringList &ids, std::function<void()> proceed) override;

private:
    void refreshRows();
    // The outcome's toast.
    void tell(const TrashOutcome &outcome);

    std::unique_ptr<KeyedRowListModel> m_rows;
    bool m_searching = false; // the search bar is out
};

} // namespace kestrum

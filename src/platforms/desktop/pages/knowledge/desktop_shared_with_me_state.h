#pragma once

#include "core/notifier.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class ShareRowModel;
class ShareWithMeProvider;
namespace core {
class ClockTimer;
}
namespace models {
struct ShareWithMeItem;
}

struct DesktopSharedWithMeUIModel {
    QString searchText; // as typed; the keyword of every first-page load
    std::optional<QString> sortField; // "name" or "updated"
    bool sortAscending = true;
    std::optional<int> anchorIndex; // of Shift-click ranges
    bool isShiftPressed = false;

    static DesktopSharedWithMeUIModel getDefault() { return {}; }
    bool operator==(const DesktopSharedWithMeUIModel &) const = default;
};

// The desktop shared-with-me screen's own state: the search text, the sort
// column, Shift-click ranges, and the actions on the items others shared
// with the person, each within the person's role on the item (a viewer may
// download and, where the item allows it, remove it from the list; an
// editor or owner may also share it). The list, its filters, paging and
// selection are the workspace's ShareWithMeProvider. Made by the screen.
//
// Removing several items reads each removal's own answer: when any is
// refused the person reads which, no success is told, and the refused rows
// stay listed and selected.
#ifdef Q_MOC_RUN
class DesktopSharedWithMeState : public kestrum::core::NotifierBase {
#else
class DesktopSharedWithMeState : public core::Notifier<DesktopSharedWithMeUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY listChanged)
    Q_PROPERTY(bool showsOverlay READ showsOverlay NOTIFY listChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY listChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY listChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY listChanged)
    Q_PROPERTY(QString selectionLabel READ selectionLabel NOTIFY listChanged)
    Q_PROPERTY(bool canShareSelection READ canShareSelection NOTIFY listChanged)
    Q_PROPERTY(bool canRemoveSelection READ canRemoveSelection NOTIFY listChanged)
    Q_PROPERTY(bool nameArrowUp READ nameArrowUp NOTIFY stateChanged)
    Q_PROPERTY(bool updatedArrowUp READ updatedArrowUp NOTIFY stateChanged)
    Q_PROPERTY(QString removeLabel READ removeLabel CONSTANT)
public:
    static constexpr int kSearchDebounceMs = 500;
    static constexpr int kLoadMoreDistance = 100;
    static constexpr qreal kMenuWidth = 185;
    static constexpr qreal kMenuHeight = 3 * 36 + 16;

    explicit DesktopSharedWithMeState(QObject *parent = nullptr);
    explicit DesktopSharedWithMeState(core::Container &container);
    ~DesktopSharedWithMeState() override;

    QAbstractItemModel *rows() const;
    bool showsSpinner() const;
    bool showsOverlay() const;
    bool showsEmpty() const;
    bool isLoadingMore() const;
    bool isSelectionMode() const;
    QString selectionLabel() const;
    bool canShareSelection() const;
    bool canRemoveSelection() const;
    bool nameArrowUp() const { return state().sortField == u"name" && state().sortAscending; }
    bool updatedArrowUp() const { return state().sortField == u"updated" && state().sortAscending; }
    QString removeLabel() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    // "name" or "updated"; the other columns do not sort.
    Q_INVOKABLE void sortBy(const QString &key);
    Q_INVOKABLE void tapRow(const QString &id, int modifiers = 0);
    Q_INVOKABLE void longPressRow(const QString &id);
    // A double click: a folder opens in the drive (openFolderRequested).
    Q_INVOKABLE void doubleTapRow(const QString &id);
    // A row's menu button: in selection mode it first counts as a plain tap.
    Q_INVOKABLE void menuButtonPressed(const QString &id);
    Q_INVOKABLE void setShiftPressed(bool pressed);
    Q_INVOKABLE void endSelection();
    Q_INVOKABLE void listScrolled(qreal visibleBottom, qreal contentHeight);
    // What the row's menu offers: canShare, canDownload, canRemove.
    Q_INVOKABLE QVariantMap menuFor(const QString &id) const;
    Q_INVOKABLE static QPointF menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                            qreal windowHeight);

    // --- Actions on one item and on the selection
    Q_INVOKABLE void share(const QString &id);
    Q_INVOKABLE void download(const QString &id);
    Q_INVOKABLE void removeFromList(const QString &id);
    Q_INVOKABLE void shareSelected();
    Q_INVOKABLE void downloadSelected();
    Q_INVOKABLE void removeSelected();

    // Page 1 with the search text, the filters and the sort.
    QCoro::Task<void> loadFirstPage();
    // Removes the items (knowledge ids) after the confirmation.
    QCoro::Task<void> removeItems(QStringList ids);

Q_SIGNALS:
    void listChanged();
    // A shared folder double-clicked: the drive opens it.
    void openFolderRequested(const QString &folderId, const QString &name);

protected:
    void started() override;
    void onReset() override;

private:
    void attach(core::Container &container);
    ShareWithMeProvider &list() const;
    void refreshRows();
    const models::ShareWithMeItem *itemOf(const QString &id) const;
    std::optional<int> indexOf(const QString &id) const;
    QList<const models::ShareWithMeItem *> selectedItems() const;
    void confirmRemoval(const QStringList &ids);

    core::Container *m_container = nullptr;
    ShareWithMeProvider *m_list = nullptr;
    std::unique_ptr<ShareRowModel> m_rows;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
};

} // namespace kestrum

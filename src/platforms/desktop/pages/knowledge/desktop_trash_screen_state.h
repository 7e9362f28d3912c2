#pragma once

#include "core/notifier.h"
#include "pages/knowledge/trash_provider.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class DesktopTrashRowListModel;
class TagListNotifier;
namespace core {
class ClockTimer;
}

struct DesktopTrashScreenUIModel {
    std::optional<QString> selectedType; // a file-type filter value
    QStringList selectedTagIds;
    std::optional<QString> selectedPeriod; // "today" ... "last_90_days"
    QString searchText; // as typed; applied after the debounce
    std::optional<int> lastSelectedIndex; // the anchor of range selection
    bool isShiftPressed = false;

    static DesktopTrashScreenUIModel getDefault() { return {}; }
    bool operator==(const DesktopTrashScreenUIModel &) const = default;
};

// The desktop's face of the trash: the search (half a second after the last
// key) and the three filters, range selection with Shift, every reload
// fetching the whole trash page after page, and the texts of the restore,
// delete-for-good and empty actions, each confirmed first, all fixed
// English. The list, its selection and the actions are the workspace's
// trash (TrashProvider). Made by the screen: leaving it and coming back
// starts afresh.
#ifdef Q_MOC_RUN
class DesktopTrashScreenState : public kestrum::core::NotifierBase {
#else
class DesktopTrashScreenState : public core::Notifier<DesktopTrashScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY trashChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY trashChanged)
    Q_PROPERTY(bool showsOverlaySpinner READ showsOverlaySpinner NOTIFY trashChanged)
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY trashChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY trashChanged)
    Q_PROPERTY(QString selectionLabel READ selectionLabel NOTIFY trashChanged)
    Q_PROPERTY(bool canActOnSelected READ canActOnSelected NOTIFY trashChanged)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY stateChanged)
    Q_PROPERTY(bool typeActive READ typeActive NOTIFY stateChanged)
    Q_PROPERTY(QString tagsLabel READ tagsLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsActive READ tagsActive NOTIFY stateChanged)
    Q_PROPERTY(QString periodLabel READ periodLabel NOTIFY stateChanged)
    Q_PROPERTY(bool periodActive READ periodActive NOTIFY stateChanged)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT)
    Q_PROPERTY(QVariantList periodOptions READ periodOptions CONSTANT)
    Q_PROPERTY(QVariantList tagOptions READ tagOptions NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsLoading READ tagsLoading NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsEmpty READ tagsEmpty NOTIFY filtersChanged)
public:
    static constexpr int kPageSize = 50;
    static constexpr int kMaxFurtherPages = 200;
    static constexpr int kSearchDebounceMs = 500;
    static constexpr qreal kMenuWidth = 200;

    explicit DesktopTrashScreenState(QObject *parent = nullptr);
    explicit DesktopTrashScreenState(core::Container &container);
    ~DesktopTrashScreenState() override;

    QAbstractItemModel *rows() const;
    bool showsSpinner() const;
    bool showsEmpty() const;
    bool showsOverlaySpinner() const;
    bool hasItems() const;
    bool isSelectionMode() const;
    QString selectionLabel() const;
    bool canActOnSelected() const;
    QString typeLabel() const;
    bool typeActive() const { return state().selectedType.has_value(); }
    QString tagsLabel() const;
    bool tagsActive() const { return !state().selectedTagIds.isEmpty(); }
    QString periodLabel() const;
    bool periodActive() const { return state().selectedPeriod.has_value(); }
    QVariantList typeOptions() const;
    QVariantList periodOptions() const;
    QVariantList tagOptions() const;
    bool tagsLoading() const;
    bool tagsEmpty() const;

    // The query of the next request, from the search text and the filters.
    TrashQuery query() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    // An empty value clears the filter.
    Q_INVOKABLE void chooseType(const QString &value);
    Q_INVOKABLE void toggleTag(const QString &tagId);
    Q_INVOKABLE void clearTags();
    Q_INVOKABLE void choosePeriod(const QString &key);

    // A row was clicked with these keyboard modifiers (Command or Control:
    // add or remove one row; Shift, held as the screen saw it: a range).
    Q_INVOKABLE void tapRow(const QString &id, int modifiers = 0);
    Q_INVOKABLE void longPressRow(const QString &id);
    // A row's menu button: in selection mode it first counts as a plain
    // click on the row.
    Q_INVOKABLE void menuButtonPressed(const QString &id);
    Q_INVOKABLE void setShiftPressed(bool pressed);
    Q_INVOKABLE void selectAll();
    // The selection bar's close button, or a click on the empty list area.
    Q_INVOKABLE void endSelection();
    // The list was scrolled: its visible bottom and its whole height. Near
    // the end (100 or less left) the next page is asked for.
    Q_INVOKABLE void listScrolled(qreal visibleBottom, qreal contentHeight);

    // Each asks first; on confirmation the overlay shows while it runs.
    Q_INVOKABLE void restoreItem(const QString &id, const QString &name);
    Q_INVOKABLE void deleteItem(const QString &id);
    Q_INVOKABLE void restoreSelected();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void emptyTrash();

    // Where the row menu opens beside its button (window coordinates).
    Q_INVOKABLE static QPointF menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                            qreal windowHeight);

    // Reloads from page 1 and then fetches every further page (at most 200).
    QCoro::Task<void> loadTrashList();

Q_SIGNALS:
    void trashChanged();
    void filtersChanged();
    // After every successful restore, once the list was reloaded.
    void itemsRestored();

protected:
    void started() override;
    void onReset() override;

private:
    void attach(core::Container &container);
    TrashProvider &trash() const;
    void refreshRows();
    void handleShiftClick(const QString &id);
    void confirm(TrashAction action, QStringList ids, const QString &name = QString());
    QCoro::Task<void> perform(TrashAction action, QStringList ids);
    static QString toastOf(const TrashOutcome &outcome);
    void reloadNow();

    core::Container *m_container = nullptr;
    TrashProvider *m_trash = nullptr;
    TagListNotifier *m_tags = nullptr;
    std::unique_ptr<DesktopTrashRowListModel> m_rows;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
    core::Lane m_loadLane;
};

} // namespace kestrum

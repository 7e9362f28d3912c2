#pragma once

#include "pages/knowledge/trash_page_state.h"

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

// The desktop's face of the trash: the shared trash page (TrashPageState)
// with a search half a second after the last key and the three filters
// (type, tags, deletion date), every reload fetching the whole trash page
// after page, 50 a page; range selection with Shift; and the texts of the
// restore, delete-for-good and empty actions, each confirmed first, all
// fixed English. Made by the screen: leaving it and coming back starts
// afresh.
// The base is named in full: the QML type tools look it up by that name.
class DesktopTrashScreenState : public kestrum::TrashPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY trashChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY trashChanged)
    Q_PROPERTY(bool showsOverlaySpinner READ showsOverlaySpinner NOTIFY trashChanged)
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY trashChanged)
    Q_PROPERTY(QString selectionLabel READ selectionLabel NOTIFY trashChanged)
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
    static constexpr int kSearchDebounceMs = 500;
    static constexpr qreal kMenuWidth = 200;

    explicit DesktopTrashScreenState(QObject *parent = nullptr);
    explicit DesktopTrashScreenState(core::Container &container);
    ~DesktopTrashScreenState() override;

    QAbstractItemModel *rows() const;
    bool showsSpinner() const;
    bool showsEmpty() const;
    bool showsOverlaySpinner() const;
    QString selectionLabel() const;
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

    // Where the row menu opens beside its button (window coordinates).
    Q_INVOKABLE static QPointF menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                            qreal windowHeight);

Q_SIGNALS:
    void filtersChanged();

protected:
    void started() override;
    void confirm(TrashAction action, const QStringList &ids, std::function<void()> proceed) override;

private:
    void follow();
    void followTags(core::Container &container);
    void refreshRows();
    void handleShiftClick(const QString &id);
    // Every toast of the screen is the plain one, failures too.
    void tell(const TrashOutcome &outcome);
    static QString toastOf(const TrashOutcome &outcome);

    TagListNotifier *m_tags = nullptr;
    std::unique_ptr<DesktopTrashRowListModel> m_rows;
    std::optional<int> m_lastSelectedIndex; // the anchor of range selection
    bool m_shiftPressed = false;
};

} // namespace kestrum

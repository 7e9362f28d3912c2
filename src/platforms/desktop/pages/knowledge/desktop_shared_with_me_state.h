#pragma once

#include "pages/knowledge/shared_with_me_state.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("platforms/desktop/pages/knowledge/drive_item_actions.h")

namespace kestrum {

class DriveItemActions;
class ShareRowModel;

// What the desktop screen alone keeps: the anchor of Shift-click ranges and
// whether Shift is held.
struct DesktopSharedWithMeView {
    std::optional<int> anchorIndex;
    bool isShiftPressed = false;
    bool operator==(const DesktopSharedWithMeView &) const = default;
};

// The desktop face of "Shared with me" (the core, SharedWithMeState, loads,
// searches, pages and removes): the table's rows, Shift-click ranges and
// Control-click selection, the filter bar's and the selection bar's words,
// and the actions on the items others shared with the person, each within
// the person's role on the item (a viewer may download and, where the item
// allows it, remove it from the list; an editor or owner may also share
// it). It asks before a removal and tells its outcome in toasts. Made by
// the screen.
//
// Rename, move, edit tags and create a subfolder use the drive's own
// dialogs (`itemActions`, handed the shared items); a viewer is offered none
// of them, and the service refuses them to a viewer as well.
//
// Removing several items reads each removal's own answer: when any is
// refused the person reads which, no success is told, and the refused rows
// stay listed and selected.
class DesktopSharedWithMeState : public kestrum::SharedWithMeState {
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
    Q_PROPERTY(kestrum::DriveItemActions *itemActions READ itemActions WRITE setItemActions NOTIFY itemActionsChanged)
    Q_PROPERTY(bool canRenameSelection READ canRenameSelection NOTIFY listChanged)
    Q_PROPERTY(bool canTagSelection READ canTagSelection NOTIFY listChanged)
    Q_PROPERTY(bool canCreateSubfolder READ canCreateSubfolder NOTIFY listChanged)
    // The selection bar's tooltips: a button's label, or that the person
    // may not.
    Q_PROPERTY(QString moveTip READ moveTip CONSTANT)
    Q_PROPERTY(QString shareTip READ shareTip NOTIFY listChanged)
    Q_PROPERTY(QString tagsTip READ tagsTip NOTIFY listChanged)
    Q_PROPERTY(QString downloadTip READ downloadTip CONSTANT)
    Q_PROPERTY(QString subfolderTip READ subfolderTip NOTIFY listChanged)
    Q_PROPERTY(QString renameTip READ renameTip NOTIFY listChanged)
    Q_PROPERTY(QString deleteTip READ deleteTip NOTIFY listChanged)
    // The filter bar: type, tags and update period.
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool typeActive READ typeActive NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT)
    Q_PROPERTY(QString tagsLabel READ tagsLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsActive READ tagsActive NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList tagOptions READ tagOptions NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsLoading READ tagsLoading NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsEmpty READ tagsEmpty NOTIFY filtersChanged)
    Q_PROPERTY(QString updatedLabel READ updatedLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool updatedActive READ updatedActive NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList updatedOptions READ updatedOptions CONSTANT)
public:
    static constexpr int kLoadMoreDistance = 100;
    static constexpr qreal kMenuWidth = 185;
    static constexpr qreal kMenuHeight = 6 * 36 + 16;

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
    DriveItemActions *itemActions() const;
    void setItemActions(DriveItemActions *actions);
    // One listed item selected (the rename of the selection), within its role.
    bool canRenameSelection() const;
    // Anything selected and listed, every item within its role.
    bool canTagSelection() const;
    // One listed folder selected, that the person may edit and that carries
    // no viewer entry.
    bool canCreateSubfolder() const;
    static QString refusedTip() { return QStringLiteral("You don't have permission to access this item"); }
    QString moveTip() const { return refusedTip(); }
    QString shareTip() const { return canShareSelection() ? QStringLiteral("Share") : refusedTip(); }
    QString tagsTip() const { return canTagSelection() ? QStringLiteral("Edit tags") : refusedTip(); }
    QString downloadTip() const { return QStringLiteral("Download"); }
    QString subfolderTip() const { return canCreateSubfolder() ? QStringLiteral("Create subfolder") : refusedTip(); }
    QString renameTip() const { return canRenameSelection() ? QStringLiteral("Rename") : refusedTip(); }
    QString deleteTip() const { return canRemoveSelection() ? QStringLiteral("Delete") : refusedTip(); }

    QString typeLabel() const;
    bool typeActive() const;
    QVariantList typeOptions() const;
    QString tagsLabel() const;
    bool tagsActive() const;
    QVariantList tagOptions() const;
    bool tagsLoading() const;
    bool tagsEmpty() const;
    QString updatedLabel() const;
    bool updatedActive() const;
    QVariantList updatedOptions() const;
    Q_INVOKABLE void tapRow(const QString &id, int modifiers = 0);
    Q_INVOKABLE void longPressRow(const QString &id);
    // A double click: a folder opens in the drive (openFolderRequested), a
    // canvas in the canvas destination, any other file in the preview.
    Q_INVOKABLE void doubleTapRow(const QString &id);
    // A row's menu button: in selection mode it first counts as a plain tap.
    Q_INVOKABLE void menuButtonPressed(const QString &id);
    Q_INVOKABLE void setShiftPressed(bool pressed);
    Q_INVOKABLE void listScrolled(qreal visibleBottom, qreal contentHeight);
    // What the row's menu offers: canRename, canMove, canTag, canShare,
    // canDownload, canRemove.
    Q_INVOKABLE QVariantMap menuFor(const QString &id) const;
    Q_INVOKABLE static QPointF menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                            qreal windowHeight);

    // --- Actions on one item and on the selection
    Q_INVOKABLE void share(const QString &id);
    Q_INVOKABLE void download(const QString &id);
    Q_INVOKABLE void removeFromList(const QString &id);
    Q_INVOKABLE void rename(const QString &id);
    Q_INVOKABLE void move(const QString &id);
    Q_INVOKABLE void editTags(const QString &id);
    Q_INVOKABLE void renameSelected();
    Q_INVOKABLE void tagSelected();
    Q_INVOKABLE void createSubfolder();
    Q_INVOKABLE void shareSelected();
    Q_INVOKABLE void downloadSelected();
    Q_INVOKABLE void removeSelected();

Q_SIGNALS:
    void filtersChanged();
    void itemActionsChanged();

protected:
    void started() override;
    void onReset() override;
    void confirmRemoval(const QStringList &ids, std::function<void()> proceed) override;
    // A double-clicked file: a canvas in the canvas destination, any other
    // in the preview, once it has something to show.
    void openFile(const models::KnowledgeDataResponse &item) override;

private:
    void follow();
    void refreshRows();
    void told(const SharedRemoval &removal);
    std::optional<int> indexOf(const QString &id) const;
    void handedOverFinished(const QString &action, bool succeeded, const QStringList &itemIds, const QString &name);

    std::unique_ptr<ShareRowModel> m_rows;
    DesktopSharedWithMeView m_view;
    QPointer<DriveItemActions> m_itemActions;
    bool m_followed = false;
    bool m_tagsOfSelection = false; // the open tags dialog was opened for the selection
};

} // namespace kestrum

#pragma once

// The desktop settings' groups page: the workspace's member groups in a
// table, searched 500 ms after typing pauses and paged as the table is
// scrolled, a selection deleted in one go, the per-row menu and the member
// list of one group shown in place of the table. The groups are the shared
// group list (GroupListNotifier); this holds the page's own view state.
// Texts are fixed English.

#include "core/notifier.h"
#include "models/remote/knowledge_response/group_data.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class KeyedRowListModel;
class GroupListNotifier;
namespace core {
class Debouncer;
}

struct DesktopGroupsContentModel {
    QString searchText; // applied by the debounce, not as being typed
    bool animateRows = true; // the first rows of page 1 enter animated
    bool loadingMore = false;
    QStringList selection; // group ids in the order chosen
    QString openGroupId; // the group whose member list shows, "" for the table
    QString openGroupName;

    static DesktopGroupsContentModel getDefault() { return {}; }
    bool operator==(const DesktopGroupsContentModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopGroupsContentState : public kestrum::core::NotifierBase {
#else
class DesktopGroupsContentState : public core::Notifier<DesktopGroupsContentModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsToolbar READ showsToolbar NOTIFY stateChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY groupsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool showsMembers READ showsMembers NOTIFY stateChanged)
    Q_PROPERTY(QString openGroupId READ openGroupId NOTIFY stateChanged)
    // 1 while a group's member list shows, else 0.
    Q_PROPERTY(int memberLists READ memberLists NOTIFY stateChanged)
    Q_PROPERTY(QString openGroupName READ openGroupName NOTIFY stateChanged)
public:
    static constexpr int kSearchDebounceMs = 500;
    static constexpr qreal kLoadMoreDistance = 200;
    static constexpr qreal kMenuWidth = 240;
    static constexpr qreal kMenuEdge = 8; // the least room left beside the row menu

    explicit DesktopGroupsContentState(QObject *parent = nullptr);
    explicit DesktopGroupsContentState(core::Container &container);
    ~DesktopGroupsContentState() override;

    QAbstractItemModel *rows() const;
    bool showsToolbar() const { return !state().selection.isEmpty(); }
    QString selectionText() const;
    bool showsEmpty() const;
    QString emptyText() const;
    bool loadingMore() const { return state().loadingMore; }
    bool showsMembers() const { return !state().openGroupId.isEmpty(); }
    QString openGroupId() const { return state().openGroupId; }
    int memberLists() const { return showsMembers() ? 1 : 0; }
    QString openGroupName() const { return state().openGroupName; }
    std::optional<QString> keyword() const;

    // "1 member", "{N} members", "No members".
    static QString membersLabel(int count);

    Q_INVOKABLE void setSearchText(const QString &text);
    // The table was scrolled: near its end (200 or less left) the next page
    // is asked for.
    Q_INVOKABLE void listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    Q_INVOKABLE void toggleSelection(const QString &groupId);
    Q_INVOKABLE void clearSelection();
    // Asks first, then deletes the selected groups one after another.
    Q_INVOKABLE void deleteSelection();
    // Asks first, then deletes one group (its row menu).
    Q_INVOKABLE void deleteGroup(const QString &groupId);
    Q_INVOKABLE void openGroup(const QString &groupId);
    Q_INVOKABLE void backToGroups();
    // The create dialog closed, whatever its result.
    Q_INVOKABLE void createDialogClosed();
    // A group was edited: the list reloads under the overlay.
    Q_INVOKABLE void groupEdited();
    // The open group's new name after an edit; the list reloads.
    Q_INVOKABLE void openGroupRenamed(const QString &name);
    // Where the row menu opens for an anchor at (x, y) sized (width, height)
    // in a window of (windowWidth, windowHeight): its left and top, and as
    // height 1 when it opens above the anchor. It stays 8 clear of the
    // window's left and right edges.
    Q_INVOKABLE static QRectF menuPlacement(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                            qreal windowHeight);

Q_SIGNALS:
    void groupsChanged();

protected:
    void started() override;

private:
    GroupListNotifier *groups() const;
    const models::group_knowledge::GroupData *groupById(const QString &id) const;
    void refreshRows();
    QCoro::Task<void> applySearch(QString text);
    QCoro::Task<void> loadMore();
    QCoro::Task<void> removeSelection();
    QCoro::Task<void> removeOne(QString groupId);
    QCoro::Task<void> reload();

    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<core::Debouncer> m_search;
    QString m_typed;
};

} // namespace kestrum

#pragma once

// The groups page of both layouts: the workspace's member groups (the
// shared GroupListNotifier, 10 a page) as rows, searched 500 ms after
// typing pauses, paged as the list is scrolled, reloaded under the app's
// loading overlay, and a group deleted after its question, then the list
// reloaded with the search in effect. Each layout's page derives from it
// and adds its texts (each row's labels, the empty list's text, the
// question) and how it tells a failed load (`loadFailed`) and a deletion's
// answer (`deletionEnded`).

#include "core/notifier.h"
#include "models/remote/knowledge_response/group_data.h"

#include <QAbstractItemModel>
#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

class KeyedRowListModel;
class GroupListNotifier;
struct GroupListState;
namespace core {
class Debouncer;
}

struct GroupsPageModel {
    QString searchText; // applied by the debounce, not as being typed
    bool animateRows = true; // the first rows of page 1 enter animated, until the first search
    bool loadingMore = false;

    static GroupsPageModel getDefault() { return {}; }
    bool operator==(const GroupsPageModel &) const = default;
};

namespace group_rows {

// The first rows of a first page come in with their animation.
inline constexpr int kAnimatedRows = 8;

// One row per group of `list`, in its order: its key (a row that comes in
// animated is a new item for the view), id, name, description, position
// and whether it animates; `animate`: the view asked for the animation.
// `more` adds what a layout shows besides, for the group at that position.
QList<QVariantMap> rowsOf(const GroupListState &list, bool animate,
                          const std::function<void(QVariantMap &row, int position)> &more);

} // namespace group_rows

#ifdef Q_MOC_RUN
class GroupsPageState : public kestrum::core::NotifierBase {
#else
class GroupsPageState : public core::Notifier<GroupsPageModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY groupsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
public:
    static constexpr int kSearchDebounceMs = 500;
    static constexpr qreal kLoadMoreDistance = 200;

    ~GroupsPageState() override;

    QAbstractItemModel *rows() const;
    bool showsEmpty() const;
    QString emptyText() const { return emptyText(!state().searchText.isEmpty()); }
    bool loadingMore() const { return state().loadingMore; }
    std::optional<QString> keyword() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    // The list was scrolled: near its end (200 or less left) the next page
    // is asked for.
    Q_INVOKABLE void listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // Pulled down, or a sheet or dialog that changes groups closed: page 1
    // again with the search in effect, under the loading overlay.
    Q_INVOKABLE void refresh();
    // Asks first, then deletes the group.
    Q_INVOKABLE void deleteGroup(const QString &groupId);
    // The group as the sheets take it: id, name, description.
    Q_INVOKABLE QVariantMap group(const QString &groupId) const;

Q_SIGNALS:
    void groupsChanged();
    // A load left the list with this error.
    void loadFailed(const QString &error);
    // A confirmed deletion has its answer; the list reloads after a
    // deletion.
    void deletionEnded(const QString &groupId, bool deleted);
    // The deletion was called off at its question.
    void deletionCancelled(const QString &groupId);

protected:
    // `roles`: what a layout's rows hold besides the shared ones.
    GroupsPageState(QByteArrayList roles, QObject *parent);
    GroupsPageState(QByteArrayList roles, core::Container &container);

    void started() override;
    GroupListNotifier *groups() const;
    const models::group_knowledge::GroupData *groupById(const QString &id) const;
    // The rows again (after a change of what a layout's rows show).
    void refreshRows();
    // The first rows of page 1 enter animated again (the table shows anew).
    void animateRowsAgain();
    // Page 1 with the search in effect, under the loading overlay.
    QCoro::Task<void> reload();
    // Deletes the groups `ids` one after another; when any went,
    // `groupsDeleted` hears how many and the list is loaded again. How many
    // went, or none when the workspace was left meanwhile.
    QCoro::Task<std::optional<int>> deleteGroups(QStringList ids);
    // deleteGroups under the loading overlay, which goes however it ends.
    void deleteGroupsUnderCover(QStringList ids);
    virtual void groupsDeleted(int count) { Q_UNUSED(count); }

    // The layout's texts.
    virtual QString emptyText(bool searching) const = 0;
    // What a layout's row shows besides the shared roles.
    virtual void describe(QVariantMap &row, const models::group_knowledge::GroupData &group) const = 0;
    // Asks whether the group goes; `proceed` on yes, `cancelled` otherwise.
    virtual void confirmDeletion(const models::group_knowledge::GroupData &group, std::function<void()> proceed,
                                 std::function<void()> cancelled) = 0;

private:
    QCoro::Task<void> coveredDeletion(QStringList ids);
    QCoro::Task<void> loadMore();
    QCoro::Task<void> remove(QString groupId);
    void tellLoadFailure();

    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<core::Debouncer> m_search;
    QString m_typed;
};

} // namespace kestrum

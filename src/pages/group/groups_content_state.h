#pragma once

// The handheld settings' groups page: the workspace's member groups, searched
// 500 ms after typing pauses, paged (10 a page) as the list is scrolled, and
// each group's options (members, edit, delete). The groups are the shared
// group list (GroupListNotifier); this holds the page's own view state.
// A load or a deletion that fails says so in an error toast. Texts follow
// the interface language.

#include "core/notifier.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class KeyedRowListModel;
class GroupListNotifier;
namespace core {
class Debouncer;
}

struct GroupsContentModel {
    QString searchText; // applied by the debounce, not as being typed
    bool animateRows = true; // until the first search
    bool loadingMore = false;

    static GroupsContentModel getDefault() { return {}; }
    bool operator==(const GroupsContentModel &) const = default;
};

#ifdef Q_MOC_RUN
class GroupsContentState : public kestrum::core::NotifierBase {
#else
class GroupsContentState : public core::Notifier<GroupsContentModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY groupsChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY groupsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
public:
    static constexpr int kSearchDebounceMs = 500;
    static constexpr qreal kLoadMoreDistance = 200;

    explicit GroupsContentState(QObject *parent = nullptr);
    explicit GroupsContentState(core::Container &container);
    ~GroupsContentState() override;

    QAbstractItemModel *rows() const;
    QString countText() const;
    bool showsEmpty() const;
    QString emptyText() const;
    bool loadingMore() const { return state().loadingMore; }
    std::optional<QString> keyword() const;

    // "No member", "1 member", "{N} members".
    static QString membersLabel(int count);

    Q_INVOKABLE void setSearchText(const QString &text);
    // The list was scrolled: near its end (200 or less left) the next page
    // is asked for.
    Q_INVOKABLE void listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // Pulled down, or a sheet that changes groups closed: page 1 again with
    // the search in effect, under the loading overlay.
    Q_INVOKABLE void refresh();
    // Asks first, then deletes the group; tells the outcome in a toast.
    Q_INVOKABLE void deleteGroup(const QString &groupId);
    // The group as the sheets take it: id, name, description.
    Q_INVOKABLE QVariantMap group(const QString &groupId) const;

Q_SIGNALS:
    void groupsChanged();
    // A confirmed deletion has its answer (deleted or not).
    void deletionEnded(const QString &groupId);
    // The deletion was called off at its confirmation: the group's options
    // come back.
    void deletionCancelled(const QString &groupId);

protected:
    void started() override;

private:
    GroupListNotifier *groups() const;
    void refreshRows();
    QCoro::Task<void> load(bool firstPage);
    QCoro::Task<void> loadMore();
    QCoro::Task<void> remove(QString groupId);
    void tellLoadFailure();

    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<core::Debouncer> m_search;
    QString m_typed;
};

} // namespace kestrum

#pragma once

// The handheld page of one member group: its members, 30 a page, searched
// 400 ms after typing pauses (at once when the search is cleared), paged as
// the list is scrolled, and each member taken off after a confirmation. The
// members are the shared GroupMemberNotifier's; this holds the page's own
// view state. A removal that fails says so in an error toast. Texts follow
// the interface language.

#include "core/notifier.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class KeyedRowListModel;
class GroupMemberNotifier;
namespace core {
class Debouncer;
}

struct GroupDetailModel {
    QString searchText; // as typed
    bool loadingMore = false;

    static GroupDetailModel getDefault() { return {}; }
    bool operator==(const GroupDetailModel &) const = default;
};

#ifdef Q_MOC_RUN
class GroupDetailState : public kestrum::core::NotifierBase {
#else
class GroupDetailState : public core::Notifier<GroupDetailModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // Set before the page completes.
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY membersChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY membersChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY membersChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY membersChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
public:
    static constexpr int kSearchDebounceMs = 400;
    static constexpr qreal kLoadMoreDistance = 200;

    explicit GroupDetailState(QObject *parent = nullptr);
    GroupDetailState(core::Container &container, const QString &groupId);
    ~GroupDetailState() override;

    QString groupId() const { return m_groupId; }
    void setGroupId(const QString &id);
    QAbstractItemModel *rows() const;
    QString countText() const;
    bool loading() const;
    bool showsError() const;
    bool showsEmpty() const;
    QString emptyText() const;
    QString searchText() const { return state().searchText; }
    bool loadingMore() const { return state().loadingMore; }

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // Asks first, then takes the member off the group.
    Q_INVOKABLE void removeMember(const QString &memberId);

Q_SIGNALS:
    void groupIdChanged();
    void membersChanged();

protected:
    void started() override;

private:
    GroupMemberNotifier *members() const;
    bool holdsThisGroup() const;
    void refreshRows();
    void load();
    QCoro::Task<void> loadMore();
    QCoro::Task<void> remove(QString memberId);

    QString m_groupId;
    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<core::Debouncer> m_search;
};

} // namespace kestrum

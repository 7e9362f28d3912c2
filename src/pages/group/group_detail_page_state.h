#pragma once

// The page of one member group in both layouts: its members as rows, their
// search, and members taken off the group after a question. The handheld
// page reads the members 30 a page from the shared GroupMemberNotifier,
// searched by the service 400 ms after typing pauses (at once when the
// search is cleared) and paged as the list is scrolled; the desktop list
// reads them all in one request and searches them by name here, several
// chosen at once. Each layout's page derives from it and adds its texts
// (each row's labels, the question, how a removal's answer is told) and its
// view state.
//
// Only members held for this group are named to the service. On the
// desktop list the members taken off leave the rows at once and come back
// at the end when the service refuses; on the handheld page they leave
// once the service has answered.

#include "core/notifier.h"
#include "models/remote/knowledge_response/member_detail.h"

#include <QAbstractItemModel>
#include <QByteArrayList>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <functional>
#include <memory>

namespace kestrum {

class KeyedRowListModel;
class GroupMemberNotifier;
namespace api {
class KnowledgeApi;
}
namespace core {
class Debouncer;
}

struct GroupDetailPageModel {
    QString searchText; // as typed
    bool loadingMore = false; // a further page is on its way
    // The whole list: the members as loaded, the chosen ones (in the order
    // chosen), whether the first load has answered and whether it failed.
    QList<models::group_knowledge::MemberDetail> members;
    QStringList selection;
    bool loaded = false;
    bool loadFailed = false;

    static GroupDetailPageModel getDefault() { return {}; }
    bool operator==(const GroupDetailPageModel &) const = default;
};

#ifdef Q_MOC_RUN
class GroupDetailPageState : public kestrum::core::NotifierBase {
#else
class GroupDetailPageState : public core::Notifier<GroupDetailPageModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    // Set before the page completes.
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
public:
    struct Look {
        // All members in one request (under the app's loading overlay),
        // searched by name here; otherwise page by page from the service.
        bool wholeList = false;
    };
    // What a removal's question is about: one member's row, or the members
    // chosen.
    enum class Question { Member, Selection };

    static constexpr int kSearchDebounceMs = 400;
    static constexpr qreal kLoadMoreDistance = 200;

    ~GroupDetailPageState() override;

    QString groupId() const { return m_groupId; }
    void setGroupId(const QString &id);
    QAbstractItemModel *rows() const;
    QString searchText() const { return state().searchText; }
    // The members the rows show, in their order.
    QList<models::group_knowledge::MemberDetail> shownMembers() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    // The search field's clear button: all members again, at once.
    Q_INVOKABLE void clearSearch();
    // The list was scrolled: near its end (200 or less left) the next page
    // is asked for.
    Q_INVOKABLE void listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight);
    // Loads the members again (also the retry after a failure).
    Q_INVOKABLE void load();
    // Asks first, then takes the member off the group.
    Q_INVOKABLE void removeMember(const QString &memberId);

Q_SIGNALS:
    void groupIdChanged();
    // What the members' source holds changed.
    void membersChanged();

protected:
    // `roles`: what a layout's rows hold besides the shared ones (key,
    // memberId, name, initial, avatar).
    GroupDetailPageState(Look look, QByteArrayList roles, QObject *parent);
    GroupDetailPageState(Look look, QByteArrayList roles, core::Container &container, const QString &groupId);

    void started() override;
    // The shared page holder; the handheld page's members are there while
    // it holds this group.
    GroupMemberNotifier *pages() const;
    bool holdsThisGroup() const;
    // The whole list again without the overlay, keeping what is shown when
    // it fails (after members were added).
    void reloadQuietly();
    void toggleSelection(const QString &memberId);
    void clearSelection();
    // Asks first, then takes the chosen members off the group.
    void removeSelection();
    void refreshRows();

    // What a layout's row shows besides the shared roles.
    virtual void describe(QVariantMap &row, const models::group_knowledge::MemberDetail &member,
                          const QDateTime &now) const = 0;
    // Asks whether `count` members go; `proceed` on yes.
    virtual void confirmRemoval(Question question, int count, std::function<void()> proceed) = 0;
    // A confirmed removal of `count` members has its answer.
    virtual void removalEnded(int count, bool removed) = 0;

private:
    QStringList heldOf(const QStringList &ids) const;
    void askAndRemove(Question question, QStringList ids);
    QCoro::Task<void> fetch(bool withOverlay);
    QCoro::Task<void> loadMore();
    QCoro::Task<void> removeOne(QString memberId);
    QCoro::Task<void> removeFromList(QStringList ids);

    Look m_look;
    QString m_groupId;
    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<core::Debouncer> m_search;
    std::unique_ptr<api::KnowledgeApi> m_api;
    core::Lane m_loads;
};

} // namespace kestrum

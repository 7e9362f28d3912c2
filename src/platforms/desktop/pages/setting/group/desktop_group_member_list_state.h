#pragma once

// The member list of one group on the desktop groups page: the shared
// group page with all members read in one request and searched by name as
// typed, several chosen at once, its fixed-English questions and toasts,
// and the header's title, which follows a rename. A failed load shows an
// error with a retry, not an empty group; a removal the service refuses
// puts the members back without a word.

#include "pages/group/group_detail_page_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class DesktopGroupMemberListState : public kestrum::GroupDetailPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY groupNameChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(bool showsToolbar READ showsToolbar NOTIFY stateChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showsRetry READ showsRetry NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
public:
    explicit DesktopGroupMemberListState(QObject *parent = nullptr);
    // For tests: the list of `groupId`, loading at once.
    DesktopGroupMemberListState(core::Container &container, const QString &groupId, const QString &groupName);

    QString groupName() const { return m_groupName; }
    void setGroupName(const QString &name);
    QString title() const { return m_view.title; }
    bool showsToolbar() const { return !state().selection.isEmpty(); }
    QString selectionText() const;
    bool showsEmpty() const { return state().loaded && shownMembers().isEmpty(); }
    bool showsRetry() const { return state().loadFailed; }
    QString emptyText() const;
    // The members the search shows, in their loaded order.
    QList<models::group_knowledge::MemberDetail> filteredMembers() const { return shownMembers(); }

    Q_INVOKABLE void toggleSelection(const QString &memberId) { GroupDetailPageState::toggleSelection(memberId); }
    Q_INVOKABLE void clearSelection() { GroupDetailPageState::clearSelection(); }
    // Asks first; on "Remove" the members go from the list at once and
    // come back at its end when the service refuses.
    Q_INVOKABLE void removeSelection() { GroupDetailPageState::removeSelection(); }
    // The add-members dialog closed: the members are read again, quietly.
    Q_INVOKABLE void membersEdited() { reloadQuietly(); }
    // The edit dialog saved a new name.
    Q_INVOKABLE void renamed(const QString &name);

Q_SIGNALS:
    void groupNameChanged();

protected:
    void started() override;
    void describe(QVariantMap &row, const models::group_knowledge::MemberDetail &member,
                  const QDateTime &now) const override;
    void confirmRemoval(Question question, int count, std::function<void()> proceed) override;
    void removalEnded(int count, bool removed) override;

private:
    struct View {
        QString title; // the group's name, renamed by an edit
        bool operator==(const View &) const = default;
    };

    QString m_groupName;
    View m_view;
};

} // namespace kestrum

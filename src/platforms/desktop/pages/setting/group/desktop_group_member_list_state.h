#pragma once

// The member list of one group on the desktop groups page: the members
// loaded in one request, filtered by name as typed, selected and removed
// (each removal asks first). Made by the list for the group it shows; it
// holds that group's members only, so every removal names members of this
// group. A failed load shows an error with a retry, not an empty group.
// Texts are fixed English.

#include "core/notifier.h"
#include "models/remote/knowledge_response/member_detail.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class KeyedRowListModel;

struct DesktopGroupMemberListModel {
    QList<models::group_knowledge::MemberDetail> members;
    QString searchText;
    QStringList selection; // member ids in the order chosen
    QString title; // the group's name, renamed by an edit
    bool loaded = false; // the first load has answered
    bool loadFailed = false;

    static DesktopGroupMemberListModel getDefault() { return {}; }
    bool operator==(const DesktopGroupMemberListModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopGroupMemberListState : public kestrum::core::NotifierBase {
#else
class DesktopGroupMemberListState : public core::Notifier<DesktopGroupMemberListModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId NOTIFY groupChanged)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY groupChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool showsToolbar READ showsToolbar NOTIFY stateChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showsRetry READ showsRetry NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
public:
    explicit DesktopGroupMemberListState(QObject *parent = nullptr);
    // For tests: the list of `groupId`, loading at once.
    DesktopGroupMemberListState(core::Container &container, const QString &groupId, const QString &groupName);
    ~DesktopGroupMemberListState() override;

    QString groupId() const { return m_groupId; }
    void setGroupId(const QString &id);
    QString groupName() const { return m_groupName; }
    void setGroupName(const QString &name);
    QAbstractItemModel *rows() const;
    QString title() const { return state().title; }
    QString searchText() const { return state().searchText; }
    bool showsToolbar() const { return !state().selection.isEmpty(); }
    QString selectionText() const;
    bool showsEmpty() const;
    bool showsRetry() const { return state().loadFailed; }
    QString emptyText() const;
    // The members the search shows, in their loaded order.
    QList<models::group_knowledge::MemberDetail> filteredMembers() const;

    // Loads the members again (also the retry after a failure).
    Q_INVOKABLE void load();
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void toggleSelection(const QString &memberId);
    Q_INVOKABLE void clearSelection();
    // Each asks first; on "Remove" the members go from the list at once and
    // come back at its end when the service refuses.
    Q_INVOKABLE void removeSelection();
    Q_INVOKABLE void removeMember(const QString &memberId);
    // The add-members dialog closed: the members are read again, quietly.
    Q_INVOKABLE void membersEdited();
    // The edit dialog saved a new name.
    Q_INVOKABLE void renamed(const QString &name);

protected:
    void started() override;

private:
    void refreshRows();
    QCoro::Task<void> fetch(bool withOverlay);
    QCoro::Task<void> askAndRemove(QStringList ids, QString title);
    QCoro::Task<void> remove(QStringList ids);

    QString m_groupId;
    QString m_groupName;
    std::unique_ptr<KeyedRowListModel> m_rows;
    std::unique_ptr<api::KnowledgeApi> m_api;
    core::Lane m_loads;

Q_SIGNALS:
    void groupChanged();
};

} // namespace kestrum

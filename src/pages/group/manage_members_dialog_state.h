#pragma once

// The manage-members dialog: a group's members as a working list,
// members added from a search of the workspace and members taken off, all
// sent in one request on save. Taking a member off and adding them again
// (or the other way round) cancels out: nothing is sent for them. Made by
// the dialog each time it opens for a group of the group list.
//
// The handheld sheet (`sheet`) shows the members as chips with their count,
// marks the signed-in person as the owner, whom it does not take off, and
// speaks the interface language.

#include "core/notifier.h"
#include "models/remote/knowledge_response/group_data.h"
#include "models/remote/member_response/members_response.h"
#include "services/apis/members/members_api.h"

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class KeyedRowListModel;

struct ManageMembersDialogModel {
    QList<models::group_knowledge::GroupMember> members; // the working list
    QStringList added; // user ids, in the order added
    QStringList removed; // user ids, in the order removed
    QString searchText;
    bool searching = false;
    bool showsDropdown = false;
    QList<models::MembersResponse> results;
    bool saving = false;

    static ManageMembersDialogModel getDefault() { return {}; }
};

#ifdef Q_MOC_RUN
class ManageMembersDialogState : public kestrum::core::NotifierBase {
#else
class ManageMembersDialogState : public core::Notifier<ManageMembersDialogModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(bool sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(QAbstractItemModel *members READ members CONSTANT)
    Q_PROPERTY(QAbstractItemModel *results READ results CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY stateChanged)
    Q_PROPERTY(bool showsDropdown READ showsDropdown NOTIFY stateChanged)
    Q_PROPERTY(bool showsNoResults READ showsNoResults NOTIFY stateChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY stateChanged)
    Q_PROPERTY(bool showsMembers READ showsMembers NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
public:
    explicit ManageMembersDialogState(QObject *parent = nullptr);
    // For tests: the dialog of `groupId`.
    ManageMembersDialogState(core::Container &container, const QString &groupId);
    ~ManageMembersDialogState() override;

    QString groupId() const { return m_groupId; }
    void setGroupId(const QString &id);
    bool sheet() const { return m_sheet; }
    void setSheet(bool sheet);
    // "{N} members selected": every listed member, the signed-in one too.
    QString countText() const;
    QAbstractItemModel *members() const;
    QAbstractItemModel *results() const;
    QString searchText() const { return state().searchText; }
    bool searching() const { return state().searching; }
    bool showsDropdown() const { return state().showsDropdown; }
    bool showsNoResults() const { return !state().searching && state().results.isEmpty(); }
    int resultCount() const { return int(state().results.size()); }
    bool showsMembers() const { return !state().showsDropdown && !state().members.isEmpty(); }
    bool showsEmpty() const { return !state().showsDropdown && state().members.isEmpty(); }
    bool canSave() const { return (!state().added.isEmpty() || !state().removed.isEmpty()) && !state().saving; }
    bool saving() const { return state().saving; }

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void hideDropdown();
    // A click on no control: hides the results unless the search field has
    // the focus.
    Q_INVOKABLE void outsideTapped(bool searchFocused)
    {
        if (!searchFocused)
            hideDropdown();
    }
    Q_INVOKABLE void addMember(const QString &memberId);
    Q_INVOKABLE void removeMember(const QString &userId);
    Q_INVOKABLE void save();
    // The dialog opens (again): everything starts afresh, and answers to
    // what an earlier opening asked are dropped.
    Q_INVOKABLE void restart();

Q_SIGNALS:
    void groupIdChanged();
    void sheetChanged();
    // Saved: the dialog closes.
    void done();

protected:
    void started() override;

private:
    void refreshRows();
    QCoro::Task<void> search(QString query);
    QCoro::Task<void> send();

    QString selfId() const;

    QString m_groupId;
    bool m_sheet = false;
    std::unique_ptr<KeyedRowListModel> m_members;
    std::unique_ptr<KeyedRowListModel> m_results;
    std::unique_ptr<api::MembersApi> m_api;
    core::Lane m_searches;
};

} // namespace kestrum

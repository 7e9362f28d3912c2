#pragma once

#include "core/notifier.h"
#include "models/remote/agent_request/agent_add_member_request.h"
#include "models/remote/knowledge_response/list_knowledge_user_share_response.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class AgentProvider;
class KeyedRowListModel;
namespace api {
class KnowledgeApi;
}
namespace core {
class ClockTimer;
}

struct AgentShareUIModel {
    QString searchText;
    bool resultsOpen = false;
    bool isSearching = false;
    models::ShareSearchData results;

    static AgentShareUIModel getDefault() { return {}; }
    bool operator==(const AgentShareUIModel &) const = default;
};

// The share dialog of one agent: the people, groups and
// workspace it is shared with (from AgentProvider), their roles changed or
// taken back with edit rights, the search for members and groups to add
// (each added as a viewer) and the general access (everyone in the
// workspace, or only the people invited). Made by the dialog; the owner
// sets the agent and the rights once.
#ifdef Q_MOC_RUN
class AgentShareState : public kestrum::core::NotifierBase {
#else
class AgentShareState : public core::Notifier<AgentShareUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString agentId READ agentId WRITE setAgentId NOTIFY agentChanged)
    Q_PROPERTY(QString agentName READ agentName WRITE setAgentName NOTIFY agentChanged)
    Q_PROPERTY(bool canEdit READ canEdit WRITE setCanEdit NOTIFY agentChanged)
    Q_PROPERTY(bool isOwner READ isOwner WRITE setIsOwner NOTIFY agentChanged)
    Q_PROPERTY(QString title READ title NOTIFY agentChanged)
    Q_PROPERTY(QAbstractItemModel *members READ members CONSTANT)
    Q_PROPERTY(QAbstractItemModel *results READ results CONSTANT)
    Q_PROPERTY(bool membersLoading READ membersLoading NOTIFY viewChanged)
    Q_PROPERTY(bool showsSelfRow READ showsSelfRow NOTIFY viewChanged)
    Q_PROPERTY(QString selfName READ selfName NOTIFY viewChanged)
    Q_PROPERTY(QString selfEmail READ selfEmail NOTIFY viewChanged)
    Q_PROPERTY(QString selfAvatar READ selfAvatar NOTIFY viewChanged)
    Q_PROPERTY(QString selfInitial READ selfInitial NOTIFY viewChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY viewChanged)
    Q_PROPERTY(bool hasSearchText READ hasSearchText NOTIFY viewChanged)
    Q_PROPERTY(bool resultsOpen READ resultsOpen NOTIFY viewChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY viewChanged)
    Q_PROPERTY(bool resultsEmpty READ resultsEmpty NOTIFY viewChanged)
    Q_PROPERTY(bool everyoneShared READ everyoneShared NOTIFY viewChanged)
    Q_PROPERTY(QString generalAccessLabel READ generalAccessLabel NOTIFY viewChanged)
    Q_PROPERTY(bool canCopyLink READ canCopyLink NOTIFY viewChanged)
    Q_PROPERTY(bool canRevokeLink READ canRevokeLink NOTIFY viewChanged)
    Q_PROPERTY(bool linkLoading READ linkLoading NOTIFY viewChanged)
public:
    static constexpr int kSearchDebounceMs = 400;
    static constexpr int kFocusGraceMs = 200;
    static constexpr int kSearchTake = 30;

    explicit AgentShareState(QObject *parent = nullptr);
    explicit AgentShareState(core::Container &container);
    ~AgentShareState() override;

    QString agentId() const { return m_agentId; }
    void setAgentId(const QString &agentId);
    QString agentName() const { return m_agentName; }
    void setAgentName(const QString &name);
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    bool isOwner() const { return m_isOwner; }
    void setIsOwner(bool isOwner);
    // "Shared to "<name>"" (fixed English).
    QString title() const;
    QAbstractItemModel *members() const;
    QAbstractItemModel *results() const;
    bool membersLoading() const;
    bool showsSelfRow() const;
    QString selfName() const;
    QString selfEmail() const;
    QString selfAvatar() const;
    QString selfInitial() const;
    QString searchText() const { return state().searchText; }
    bool hasSearchText() const { return !state().searchText.isEmpty(); }
    bool resultsOpen() const { return state().resultsOpen; }
    bool isSearching() const { return state().isSearching; }
    bool resultsEmpty() const;
    bool everyoneShared() const;
    QString generalAccessLabel() const;
    // The share link is offered while the whole workspace has access; only
    // its owner may revoke one, once it was made from here.
    bool canCopyLink() const { return everyoneShared(); }
    bool canRevokeLink() const;
    bool linkLoading() const;

    // The dialog opened: a fresh search, and the agent's members load.
    Q_INVOKABLE void opened();
    // Every change of the search field; the clear icon passes "".
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void searchFocusChanged(bool focused);
    // A result row: "group" or "user". Already shared entries are not taken.
    Q_INVOKABLE void pickResult(const QString &id, const QString &kind);
    // A member row's role menu: "viewer", "editor" or "remove".
    Q_INVOKABLE void chooseRole(const QString &memberId, const QString &choice);
    // "everyone" or "invited".
    Q_INVOKABLE void chooseGeneralAccess(const QString &choice);
    // Asks the service for the agent's link (it makes one when there is
    // none) and puts it on the clipboard. Opening the share controls makes
    // no link: only this does.
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void revokeLink();

Q_SIGNALS:
    void agentChanged();
    void viewChanged();

protected:
    void started() override;
    void onReset() override;

private:
    void attach(core::Container &container);
    AgentProvider &agents() const;
    void refresh();
    void closeResults();
    QCoro::Task<void> search(QString keyword);
    QCoro::Task<void> add(models::AgentAddMemberRequest request, bool quiet);
    QCoro::Task<void> changeRole(QString memberId, QString role);
    QCoro::Task<void> remove(QString memberId, bool quiet);
    QCoro::Task<void> copy();
    QCoro::Task<void> revoke();

    core::Container *m_container = nullptr;
    AgentProvider *m_agents = nullptr;
    std::unique_ptr<api::KnowledgeApi> m_api;
    std::unique_ptr<KeyedRowListModel> m_members;
    std::unique_ptr<KeyedRowListModel> m_results;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
    std::unique_ptr<core::ClockTimer> m_focusTimer;
    core::Lane m_searchLane;
    QString m_agentId;
    QString m_agentName;
    bool m_canEdit = false;
    bool m_isOwner = false;
    bool m_focused = false;
    bool m_hasLink = false; // a link of this agent was made or read from here
};

} // namespace kestrum

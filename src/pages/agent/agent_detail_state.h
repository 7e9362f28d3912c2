#pragma once

#include "core/notifier.h"
#include "models/remote/agent_response/agent_data_response.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class AgentProvider;
class KeyedRowListModel;

struct AgentDetailUIModel {
    std::optional<models::AgentDataResponse> agent;
    int selectedTab = 0; // 0 settings, 1 share
    bool chatStarted = false; // Start chat was tapped (once)
    bool changed = false; // an edit was saved during the visit

    static AgentDetailUIModel getDefault() { return {}; }
    bool operator==(const AgentDetailUIModel &) const = default;
};

// The handheld detail page of one agent: its summary (header and settings
// tab), the members of its share tab, and its actions: start a chat with
// it, take the edited record after a saved edit, delete it. Made by the
// page with the record the list opened it with.
#ifdef Q_MOC_RUN
class AgentDetailState : public kestrum::core::NotifierBase {
#else
class AgentDetailState : public core::Notifier<AgentDetailUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant agent READ agent WRITE setAgent NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY viewChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY viewChanged)
    Q_PROPERTY(bool changed READ changed NOTIFY viewChanged)
    Q_PROPERTY(QAbstractItemModel *members READ members CONSTANT)
    Q_PROPERTY(bool membersLoading READ membersLoading NOTIFY viewChanged)
    Q_PROPERTY(bool membersEmpty READ membersEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString accessScopeLabel READ accessScopeLabel NOTIFY viewChanged)
    Q_PROPERTY(bool isViewer READ isViewer NOTIFY viewChanged)
    Q_PROPERTY(bool isCreator READ isCreator NOTIFY viewChanged)
public:
    explicit AgentDetailState(QObject *parent = nullptr);
    explicit AgentDetailState(core::Container &container);
    ~AgentDetailState() override;

    QVariant agent() const;
    void setAgent(const QVariant &agent);
    QVariantMap summary() const;
    int selectedTab() const { return state().selectedTab; }
    bool changed() const { return state().changed; }
    QAbstractItemModel *members() const;
    bool membersLoading() const;
    bool membersEmpty() const;
    // The share tab's access scope: everyone in the workspace once the
    // members hold the workspace, else only the invited members.
    QString accessScopeLabel() const;
    bool isViewer() const;
    // The signed-in user created the agent.
    bool isCreator() const;

    Q_INVOKABLE void selectTab(int index);
    // The share tab shows: its members load.
    Q_INVOKABLE void loadMembers();
    // Hands the agent to the chat tab and switches to it; once.
    Q_INVOKABLE void startChat();
    // The edit page saved: the page takes the agent's fresh record.
    Q_INVOKABLE void editSaved();
    // Asks first; `deleted` follows a successful delete.
    Q_INVOKABLE void deleteAgent();

Q_SIGNALS:
    void viewChanged();
    void chatHandedOver();
    void deleted();

protected:
    void started() override;

private:
    void attach(core::Container &container);
    void rebuild();
    QCoro::Task<void> refetch(QString agentId);
    QCoro::Task<void> remove(QString agentId);

    core::Container *m_container = nullptr;
    AgentProvider *m_agents = nullptr;
    std::unique_ptr<KeyedRowListModel> m_members;
};

} // namespace kestrum

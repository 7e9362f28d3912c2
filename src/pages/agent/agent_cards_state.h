#pragma once

// The agents screen of both layouts: the workspace's agents (held by
// AgentProvider) as cards, the search asked for 500 ms after the field last
// changed, switching an agent on or off (its card held until the answer),
// deleting one (the owner only, after a question), and who the person is
// (their id, whether they may start agents). Each layout's state derives
// from this one: it says which of the loaded agents show in which order,
// what the search asks for once it settles, and adds its own pages, filters
// and dialogs. Outcomes are told as values (`outcome`), shown as a toast.
//
// Workspace state: a reset drops the search in wait; the layout loads the
// new workspace's agents.

#include "core/notifier.h"
#include "models/remote/agent_response/agent_data_response.h"
#include "models/remote/agent_response/agent_member_response.h"
#include "pages/agent/providers/agent_provider.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

class KeyedRowListModel;
namespace api {
class AgentApi;
}
namespace core {
class ClockTimer;
}

struct AgentCardsUIModel {
    QString searchText; // as typed; asked for after the delay
    QStringList togglingIds; // agents whose status change runs

    static AgentCardsUIModel getDefault() { return {}; }
    bool operator==(const AgentCardsUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class AgentCardsState : public kestrum::core::NotifierBase {
#else
class AgentCardsState : public core::Notifier<AgentCardsUIModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    // One row per agent shown: key, agentId, name, modelName, dotColor,
    // isActive, statusText, description, isCreator, isToggling, canEdit,
    // isOwner, showsMembers, avatar, isSvgAvatar, initial.
    Q_PROPERTY(QAbstractItemModel *cards READ cards CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY viewChanged)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY viewChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY viewChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY viewChanged)
public:
    static constexpr int kSearchDelayMs = 500;

    // What a status change or a delete came to.
    enum class Outcome { StatusRefused, Deleted, DeleteRefused };
    Q_ENUM(Outcome)

    ~AgentCardsState() override;

    QAbstractItemModel *cards() const;
    QString searchText() const { return state().searchText; }
    // The first load runs and nothing is loaded yet.
    bool showsSpinner() const;
    QString countText() const;
    // Not a plain member of the workspace: may start a new agent.
    bool canCreate() const { return !isPlainMember(); }

    // The signed-in user's id, or "".
    QString currentUserId() const;
    // The person is a plain member of the current workspace.
    bool isPlainMember() const;

    // Every change of the search field.
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void toggleStatus(const QString &agentId, bool active);
    // Copying an agent is not offered yet: it says so.
    Q_INVOKABLE void copyAgent(const QString &agentId = QString());
    // The owner's delete: asks first.
    Q_INVOKABLE void deleteAgent(const QString &agentId);

Q_SIGNALS:
    void viewChanged();
    void outcome(kestrum::AgentCardsState::Outcome outcome, const QString &agentId);

protected:
    // `openAiDot`: the dot of an OpenAI model on a card, the layout's.
    AgentCardsState(QColor openAiDot, QObject *parent);
    AgentCardsState(core::Container &container, QColor openAiDot);

    virtual void attach(core::Container &container);
    void onReset() override;
    bool attached() const { return m_agents != nullptr; }
    core::Container &home() const { return *m_container; }
    AgentProvider &agents() const;
    std::optional<models::AgentDataResponse> agentById(const QString &agentId) const;
    // The search as asked for: none for an empty field.
    std::optional<QString> keyword() const;
    // The cards again; then the layout's own rows (`rebuilt`).
    void rebuild();
    // The screen itself empties the field: no search follows.
    void dropSearch();

    // The requests of the screens: the list as `fetch` asks for it (the
    // first page of all agents by default); page 1 again with the search in
    // effect; the next page (`loaded` runs once it came, not when it failed
    // or the workspace changed); the agent as the service holds it now
    // (none when it could not be read); the members the agent's detail
    // shows; and the first `take` members of an agent, apart from the
    // list's state, for `shown` (none when the workspace changed, empty
    // when they could not be read).
    void loadAgents(AgentProvider::ListFetch fetch = {});
    // The screen is shown (made, or its tab entered again): its first page
    // as the layout asks for it (`openingFetch`).
    void opened();
    void reloadAgents();
    void loadMoreAgents(std::function<void()> loaded, core::FailureHandler failed = {});
    QCoro::Task<std::optional<std::optional<models::AgentDataResponse>>> currentAgent(QString agentId);
    void loadDetailMembers(const QString &agentId);
    void loadFirstMembers(QString agentId, int take,
                          std::function<void(std::optional<QList<models::AgentMemberResponse>>)> shown);

    // Which loaded agents show, in their order.
    virtual QList<models::AgentDataResponse> shownAgents() const = 0;
    // The search field has held still for the delay.
    virtual void searchSettled() = 0;
    // The load of an opening: the first page of the agents the search in
    // effect finds.
    virtual AgentProvider::ListFetch openingFetch() const;
    // The layout's own rows, after the cards.
    virtual void rebuilt() {}
    // The service deleted the agent.
    virtual void agentDeleted() {}

private:
    QCoro::Task<bool> moreAgents();
    QCoro::Task<std::optional<QList<models::AgentMemberResponse>>> firstMembers(QString agentId, int take);
    QVariantMap cardOf(const models::AgentDataResponse &agent, const QString &me) const;
    void tell(Outcome outcome);
    QCoro::Task<void> toggle(QString agentId, bool active);
    QCoro::Task<void> remove(QString agentId);

    const QColor m_openAiDot;
    core::Container *m_container = nullptr;
    AgentProvider *m_agents = nullptr;
    std::unique_ptr<api::AgentApi> m_api;
    std::unique_ptr<KeyedRowListModel> m_cards;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
};

} // namespace kestrum

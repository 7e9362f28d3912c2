#pragma once

#include "core/notifier.h"
#include "pages/agent/agent_list_rules.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class AgentProvider;
class KeyedRowListModel;
namespace core {
class ClockTimer;
}

struct AgentScreenUIModel {
    QString searchText; // as typed; searched for after the delay
    agent::AgentListFilters filters;
    bool isFetchingMore = false; // a next page this screen asked for
    bool isNavigating = false; // an agent's detail is being opened or shown
    QStringList togglingIds; // agents whose status change runs

    static AgentScreenUIModel getDefault() { return {}; }
    bool operator==(const AgentScreenUIModel &) const = default;
};

// The agents tab of the handheld layout: the workspace's agents as cards,
// searched and paged by the service, narrowed by status and creator and
// sorted on the device; switching an agent on or off, deleting it, and
// opening its detail or edit page with the agent's fresh record. The
// agents live in AgentProvider; this keeps the tab's choices, which last
// as long as the tab.
#ifdef Q_MOC_RUN
class AgentScreenState : public kestrum::core::NotifierBase {
#else
class AgentScreenState : public core::Notifier<AgentScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *cards READ cards CONSTANT)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY viewChanged)
    Q_PROPERTY(bool showsList READ showsList NOTIFY viewChanged)
    Q_PROPERTY(bool showsNoResults READ showsNoResults NOTIFY viewChanged)
    Q_PROPERTY(bool showsEmptyCard READ showsEmptyCard NOTIFY viewChanged)
    Q_PROPERTY(bool isFetchingMore READ isFetchingMore NOTIFY viewChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY viewChanged)
    Q_PROPERTY(int totalAgents READ totalAgents NOTIFY viewChanged)
    Q_PROPERTY(bool filtersChanged READ filtersChanged NOTIFY viewChanged)
    Q_PROPERTY(int statusFilter READ statusFilter NOTIFY viewChanged)
    Q_PROPERTY(int roleFilter READ roleFilter NOTIFY viewChanged)
    Q_PROPERTY(int sortOption READ sortOption NOTIFY viewChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY viewChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY viewChanged)
public:
    static constexpr int kSearchDelayMs = 500;

    explicit AgentScreenState(QObject *parent = nullptr);
    explicit AgentScreenState(core::Container &container);
    ~AgentScreenState() override;

    QAbstractItemModel *cards() const;
    bool showsSpinner() const;
    bool showsList() const { return !showsSpinner() && !m_visible.isEmpty(); }
    bool showsNoResults() const;
    bool showsEmptyCard() const;
    bool isFetchingMore() const { return state().isFetchingMore; }
    QString countText() const;
    int totalAgents() const;
    bool filtersChanged() const { return state().filters.isNonDefault(); }
    int statusFilter() const { return int(state().filters.status); }
    int roleFilter() const { return int(state().filters.role); }
    int sortOption() const { return int(state().filters.sort); }
    // Not a plain member of the workspace: may start a new agent.
    bool canCreate() const;
    bool isLoading() const;

    // The signed-in user's id, or "".
    QString currentUserId() const;

    // Every change of the search field.
    Q_INVOKABLE void setSearchText(const QString &text);
    // The filter sheet's Apply (indexes of the choices in their order).
    Q_INVOKABLE void applyFilters(int status, int role, int sort);
    // The list came within reach of its end.
    Q_INVOKABLE void nearEnd();
    // Pull to refresh: page 1 of the current search again.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void toggleStatus(const QString &agentId, bool active);
    Q_INVOKABLE void copyAgent();
    // Asks first.
    Q_INVOKABLE void deleteAgent(const QString &agentId);
    // A card: its fresh record (a viewer's card its own) comes through
    // `detailReady`; one at a time.
    Q_INVOKABLE void openDetail(const QString &agentId);
    // The detail page closed; `changed`: it saved or deleted something.
    Q_INVOKABLE void detailClosed(bool changed);
    // The edit icon: the fresh record comes through `editReady`.
    Q_INVOKABLE void openEdit(const QString &agentId);
    Q_INVOKABLE void editClosed(bool saved);
    // The create page saved: the search starts over from page 1.
    Q_INVOKABLE void created();

Q_SIGNALS:
    void viewChanged();
    void detailReady(const QVariant &agent);
    void editReady(const QVariant &agent);
    // The search field is emptied (no search follows).
    void searchCleared();

protected:
    void started() override;
    void onReset() override;

private:
    void attach(core::Container &container);
    AgentProvider &agents() const;
    std::optional<models::AgentDataResponse> agentById(const QString &agentId) const;
    std::optional<QString> keyword() const;
    void rebuild();
    QCoro::Task<void> loadMore();
    QCoro::Task<void> showDetail(QString agentId);
    QCoro::Task<void> showEdit(QString agentId);
    QCoro::Task<void> toggle(QString agentId, bool active);
    QCoro::Task<void> remove(QString agentId);

    core::Container *m_container = nullptr;
    AgentProvider *m_agents = nullptr;
    std::unique_ptr<KeyedRowListModel> m_cards;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
    QList<models::AgentDataResponse> m_visible;
};

} // namespace kestrum

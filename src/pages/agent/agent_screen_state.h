#pragma once

#include "pages/agent/agent_cards_state.h"
#include "pages/agent/agent_list_rules.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// What only the handheld tab shows.
struct AgentScreenView {
    agent::AgentListFilters filters;
    bool isFetchingMore = false; // a next page this screen asked for
    bool isNavigating = false; // an agent's detail is being opened or shown

    bool operator==(const AgentScreenView &) const = default;
};

// The agents tab of the handheld layout: the agents screen (AgentCardsState)
// searched and paged by the service, a next page asked as the list nears
// its end, narrowed by status and creator and sorted on the device, and
// an agent's detail or edit page opened with its fresh record. Its choices
// last as long as the tab; the tab entered again loads the first page of
// its search again.
// The base is named in full: the QML type tools look it up by that name.
class AgentScreenState : public kestrum::AgentCardsState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsList READ showsList NOTIFY viewChanged)
    Q_PROPERTY(bool showsNoResults READ showsNoResults NOTIFY viewChanged)
    Q_PROPERTY(bool showsEmptyCard READ showsEmptyCard NOTIFY viewChanged)
    Q_PROPERTY(bool isFetchingMore READ isFetchingMore NOTIFY viewChanged)
    Q_PROPERTY(int totalAgents READ totalAgents NOTIFY viewChanged)
    Q_PROPERTY(bool filtersChanged READ filtersChanged NOTIFY viewChanged)
    Q_PROPERTY(int statusFilter READ statusFilter NOTIFY viewChanged)
    Q_PROPERTY(int roleFilter READ roleFilter NOTIFY viewChanged)
    Q_PROPERTY(int sortOption READ sortOption NOTIFY viewChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY viewChanged)
public:
    explicit AgentScreenState(QObject *parent = nullptr);
    explicit AgentScreenState(core::Container &container);
    ~AgentScreenState() override;

    bool showsList() const;
    bool showsNoResults() const;
    bool showsEmptyCard() const;
    bool isFetchingMore() const { return m_view.isFetchingMore; }
    int totalAgents() const;
    bool filtersChanged() const { return m_view.filters.isNonDefault(); }
    int statusFilter() const { return int(m_view.filters.status); }
    int roleFilter() const { return int(m_view.filters.role); }
    int sortOption() const { return int(m_view.filters.sort); }
    bool isLoading() const;

    // The filter sheet's Apply (indexes of the choices in their order).
    Q_INVOKABLE void applyFilters(int status, int role, int sort);
    // The list came within reach of its end.
    Q_INVOKABLE void nearEnd();
    // Pull to refresh: page 1 of the current search again.
    Q_INVOKABLE void refresh();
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
    void detailReady(const QVariant &agent);
    void editReady(const QVariant &agent);
    // The search field is emptied (no search follows).
    void searchCleared();

protected:
    void started() override;
    void onReset() override;
    void resetState() override;
    QList<models::AgentDataResponse> shownAgents() const override;
    void searchSettled() override;

private:
    void tabChanged();
    QCoro::Task<void> showDetail(QString agentId);
    QCoro::Task<void> showEdit(QString agentId);

    AgentScreenView m_view;
    // The home shows the agents tab.
    bool m_onTab = false;
};

} // namespace kestrum

#pragma once

// The state of the handheld home screen around its tabs: the conversation
// selection of the chat (ChatSelectionState) as the drawer runs it (pages of
// 20, the drawer's first load, a search put away once a row is chosen, the
// row whose menu is open, the outcomes told as toasts), and what a change
// of tab brings: a screen view (also for the tab shown at start), a fresh
// knowledge list when its tab is entered from another (the agents' tab
// reloads its own), the knowledge filters dropped when its tab is left by
// the bar. The list itself is the shared HomeProvider list, shown through
// `conversations`.
//
// Once the home is made it loads what its sheets and the prompt read from
// the workspace: the connectors, and the members page's opening loads (the
// first page of members, their count and the roles), and then checks the application's version (a newer one
// published shows the blocking update dialog); files or text shared by
// another application bring the chat tab, whose prompt takes them. Another screen's request for a settings page (the
// members, the connectors, the tags) switches to the settings tab and names
// the page it opens on for a moment (`settingsStartPage`), so the same
// request again is again a change; the tags page then offers the sheet
// that creates a tag.
//
// A refused rename or delete shows the failure and its dialog stays open
// for another try. Workspace state: a workspace switch or a sign-out
// forgets the selection, the search and the open menu.

#include "pages/home/chat_selection_state.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

class KnowledgeListState;

// What only the drawer shows.
struct HomeScreenView {
    // The row whose menu is open.
    QString menuConversationId;
    // The drawer's bar shows the search field.
    bool searchMode = false;
    // The page the settings tab opens on ("" none).
    QString settingsStartPage;
    // A new conversation was asked for: the chat tab shows it, empty,
    // until the selection is cleared or another conversation is chosen.
    bool newConversationShown = false;

    bool operator==(const HomeScreenView &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class HomeScreenState : public kestrum::ChatSelectionState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString menuConversationId READ menuConversationId NOTIFY stateChanged)
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY stateChanged)
    Q_PROPERTY(QString settingsStartPage READ settingsStartPage NOTIFY stateChanged)
    // The chat tab shows the new conversation asked for (drawer's button),
    // not the home content, while no conversation is selected.
    Q_PROPERTY(bool showsNewConversation READ showsNewConversation NOTIFY stateChanged)
    // The placeholder bars: the first load of the drawer runs.
    Q_PROPERTY(bool showsPlaceholders READ showsPlaceholders NOTIFY listChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY listChanged)
    Q_PROPERTY(bool showsSearchEmpty READ showsSearchEmpty NOTIFY listChanged)
    Q_PROPERTY(bool isGlobalLoading READ isGlobalLoading NOTIFY listChanged)
    // The bar under the tabs slides away while the drive's list selects.
    // (It is left out while the chat tab's conversation holds messages: the
    // chat page knows those.)
    Q_PROPERTY(bool barSlidAway READ barSlidAway NOTIFY barChanged)
    // The current workspace's name, and the signed-in person as the avatar
    // reads them (name, avatar): "U" for a person without a name.
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY accountChanged)
    Q_PROPERTY(QVariantMap person READ person NOTIFY accountChanged)
public:
    static constexpr int kPageSize = 20;
    // How long a settings page stays named after its request: the tags
    // page's is longer, its create sheet follows when it ends.
    static constexpr int kSettingsPageHoldMs = 500;
    static constexpr int kTagsPageHoldMs = 600;

    explicit HomeScreenState(QObject *parent = nullptr);
    explicit HomeScreenState(core::Container &container, QObject *parent = nullptr);
    ~HomeScreenState() override;

    QString menuConversationId() const { return m_view.menuConversationId; }
    bool searchMode() const { return m_view.searchMode; }
    QString settingsStartPage() const { return m_view.settingsStartPage; }
    bool showsNewConversation() const { return m_view.newConversationShown; }
    bool showsPlaceholders() const;
    bool showsEmpty() const;
    bool showsSearchEmpty() const { return showsEmpty() && !searchQuery().isEmpty(); }
    bool isGlobalLoading() const;
    bool barSlidAway() const;
    QString workspaceName() const;
    QVariantMap person() const;

    // The drawer opened: the first page without keyword, and so no search
    // left in the field (`searchForgotten`); then the first-time flag goes,
    // also when the load failed.
    Q_INVOKABLE void drawerOpened();
    // The search button: the bar shows the field.
    Q_INVOKABLE void enterSearch();
    // The field is emptied, the bar leaves the search and the first page
    // loads without keyword.
    Q_INVOKABLE void clearSearch();
    // A tab of the bar chosen: the chat tab, also when it is the shown one,
    // goes back to its home content.
    Q_INVOKABLE void chooseTab(int index);
    Q_INVOKABLE void menuOpened(const QString &conversationId);
    Q_INVOKABLE void menuClosed();
    // The settings tab on one of its pages ("members", "aiConnectors",
    // "tags"); for the tags page the create sheet follows.
    Q_INVOKABLE void openSettingsPage(const QString &page);
    // The create sheet asked for with the tags page closed: the tags load again.
    Q_INVOKABLE void tagSheetClosed();

    // A title with the search's matches in bold, as styled text.
    Q_INVOKABLE static QString markedTitle(const QString &title, const QString &query);
    // Where the conversation menu of `size` goes for the row `row` in a
    // window of `window`: centred on the row, `edge` from the sides, `gap`
    // under it, or above it when it would reach within `bottomEdge` of the
    // bottom, kept `bottomEdge` inside the top and the bottom.
    Q_INVOKABLE static QPointF menuPosition(const QRectF &row, const QSizeF &size, const QSizeF &window, qreal edge,
                                            qreal gap, qreal bottomEdge);

Q_SIGNALS:
    void barChanged();
    void accountChanged();
    // The search is gone (the drawer opened anew, a reset): the field empties.
    void searchForgotten();
    // The tags page is open: the sheet that creates a tag shows over it.
    void createTagRequested();

protected:
    void started() override;
    void attach() override;
    void resetState() override;
    void conversationChosen() override;
    void selectionCleared() override;
    void startingNewConversation() override;
    QString untitledHeader() const override;
    void listOpened() override;

private:
    void tabChanged();
    void tell(Outcome outcome);
    // Opens the conversation another screen handed over, if any.
    void takePendingConversation();
    void loadWorkspaceData();
    void showSharedContent();
    // The drive's list as the knowledge tab shows it, for what a change of
    // tab does to it.
    KnowledgeListState &knowledgeList();

    HomeScreenView m_view;
    bool m_homeAttached = false;
    int m_shownTab = 0;
    // The tabs shown since the home opened: a tab's first visit makes its page,
    // which loads its own list.
    QSet<int> m_visitedTabs{0};
    KnowledgeListState *m_knowledge = nullptr;
};

} // namespace kestrum

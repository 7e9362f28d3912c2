#pragma once

// The state of the handheld home screen around its tabs: the conversation
// drawer (its list, its search, a request 500 ms after the last change of
// the field, and its paging, 20 per page, the next page asked 100 points
// before the end), the conversation the chat tab shows, the row whose menu
// is open, renaming and deleting conversations, and what a change of tab
// brings: a screen view (also for the tab shown at start), a fresh
// knowledge list or agent list when their tab is entered from another,
// the knowledge filters dropped when its tab is left by the bar. The list
// itself is the shared HomeProvider list, shown through `conversations`.
//
// A rename or a delete tells its outcome through `renameFinished` and
// `deleteFinished` and a toast; a refused one shows the failure and the
// dialog stays open for another try. Workspace state: a workspace switch
// or a sign-out forgets the selection and the search.

#include "core/notifier.h"
#include "pages/home/conversation_search.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

Q_MOC_INCLUDE("pages/home/drawer_conversation_list_model.h")

namespace kestrum {

class DrawerConversationListModel;

struct HomeScreenUIModel {
    // The conversation the chat tab shows; none: the home content.
    QString selectedConversationId;
    QString selectedTitle;
    // The row whose menu is open.
    QString menuConversationId;
    // The trimmed search text in lower case (for marking the matches).
    QString searchQuery;
    // The drawer's bar shows the search field.
    bool searchMode = false;
    // A keyword search waits for its debounce or its answer.
    bool isSearching = false;

    static HomeScreenUIModel getDefault() { return {}; }
    bool operator==(const HomeScreenUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class HomeScreenState : public kestrum::core::NotifierBase {
#else
class HomeScreenState : public core::Notifier<HomeScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedConversationId READ selectedConversationId NOTIFY stateChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY stateChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY stateChanged)
    Q_PROPERTY(QString menuConversationId READ menuConversationId NOTIFY stateChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY stateChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY stateChanged)
    // The list's own flags, read from the shared list.
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY listChanged)
    // The placeholder bars: the first load of the drawer runs.
    Q_PROPERTY(bool showsPlaceholders READ showsPlaceholders NOTIFY listChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY listChanged)
    Q_PROPERTY(bool showsSearchEmpty READ showsSearchEmpty NOTIFY listChanged)
    Q_PROPERTY(bool isGlobalLoading READ isGlobalLoading NOTIFY listChanged)
    // The bar under the tabs: left out while the chat tab shows an open
    // conversation, which takes the whole height.
    Q_PROPERTY(bool showsBottomBar READ showsBottomBar NOTIFY barChanged)
    // The current workspace's name, and the signed-in person as the avatar
    // reads them (name, avatar): "U" for a person without a name.
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY accountChanged)
    Q_PROPERTY(QVariantMap person READ person NOTIFY accountChanged)
    Q_PROPERTY(kestrum::DrawerConversationListModel *conversations READ conversations NOTIFY conversationsChanged)
public:
    static constexpr int kPageSize = 20;

    explicit HomeScreenState(QObject *parent = nullptr);
    explicit HomeScreenState(core::Container &container, QObject *parent = nullptr);
    ~HomeScreenState() override;

    QString selectedConversationId() const { return state().selectedConversationId; }
    QString selectedTitle() const { return state().selectedTitle; }
    bool hasSelection() const { return !state().selectedConversationId.isEmpty(); }
    QString menuConversationId() const { return state().menuConversationId; }
    QString searchQuery() const { return state().searchQuery; }
    bool searchMode() const { return state().searchMode; }
    bool isSearching() const { return state().isSearching; }
    bool isLoadingMore() const;
    bool showsPlaceholders() const;
    bool showsEmpty() const;
    bool showsSearchEmpty() const { return showsEmpty() && !state().searchQuery.isEmpty(); }
    bool isGlobalLoading() const;
    bool showsBottomBar() const;
    QString workspaceName() const;
    QVariantMap person() const;
    DrawerConversationListModel *conversations() const { return m_rows; }

    // The drawer opened: the first page without keyword, whatever the field
    // holds; then the first-time flag goes, also when the load failed.
    Q_INVOKABLE void drawerOpened();
    // The search button: the bar shows the field.
    Q_INVOKABLE void enterSearch();
    Q_INVOKABLE void setSearchText(const QString &text);
    // The field is emptied, the bar leaves the search and the first page
    // loads without keyword.
    Q_INVOKABLE void clearSearch();
    // The list moved: `offset` of at most `maxOffset`.
    Q_INVOKABLE void listScrolled(qreal offset, qreal maxOffset);

    // A row's tap: the chat tab shows the conversation; a search is cleared.
    Q_INVOKABLE void selectConversation(const QString &conversationId, const QString &title);
    // The chat tab goes back to its home content.
    Q_INVOKABLE void clearSelection();
    // A tab of the bar chosen: the chat tab, also when it is the shown one,
    // goes back to its home content.
    Q_INVOKABLE void chooseTab(int index);
    Q_INVOKABLE void createNewConversation();
    Q_INVOKABLE void menuOpened(const QString &conversationId);
    Q_INVOKABLE void menuClosed();

    Q_INVOKABLE void renameConversation(const QString &conversationId, const QString &title);
    Q_INVOKABLE void deleteConversation(const QString &conversationId);

    // The rename dialog's rules, and a title with the search's matches
    // marked as rich text.
    Q_INVOKABLE static QString renameError(const QString &text);
    Q_INVOKABLE static bool canRename(const QString &text, const QString &currentTitle);
    Q_INVOKABLE static QString markedTitle(const QString &title, const QString &query);
    // Where the conversation menu of `size` goes for the row `row` in a
    // window of `window`: centred on the row, `edge` from the sides, `gap`
    // under it, or above it when it would reach within `bottomEdge` of the
    // bottom, kept `bottomEdge` inside the top and the bottom.
    Q_INVOKABLE static QPointF menuPosition(const QRectF &row, const QSizeF &size, const QSizeF &window, qreal edge,
                                            qreal gap, qreal bottomEdge);

Q_SIGNALS:
    void listChanged();
    void barChanged();
    void accountChanged();
    void conversationsChanged();
    void renameFinished(bool renamed);
    void deleteFinished(bool deleted);

protected:
    void started() override;
    void onReset() override;

private:
    void attach();
    void tabChanged();
    // Opens the conversation another screen handed over, if any.
    void takePendingConversation();
    QString workspaceId() const;
    void showSearch(const QString &query, bool searching);
    QCoro::Task<void> runDrawerLoad();
    QCoro::Task<void> runRename(QString conversationId, QString title);
    QCoro::Task<void> runDelete(QString conversationId);

    ConversationSearch m_search;
    DrawerConversationListModel *m_rows = nullptr;
    int m_shownTab = 0;
    // The tabs shown since the home opened: a tab's first visit makes its page,
    // which loads its own list.
    QSet<int> m_visitedTabs{0};
};

} // namespace kestrum

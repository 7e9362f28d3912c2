/*
 * Drives the home screen's tabs, conversation drawer, search flags and toasts on top of
 * ChatSelectionState, which supplies the selection, the search text and the outcomes. attach()
 * connects it once to the shared providers; after started(), the workspace loads and then the
 * version check follow on later turns of the event loop. The tab shown is owned by
 * PageIndexProvider: chooseTab() asks it to navigate, and tabChanged() reacts to the result. Flags
 * that only the view needs sit in m_view and are mostly written through changeView().
 */
#include "pages/home/home_screen_state.h"

#include "app/state/in_app_provider.h"
#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "app/storage/cache_auth.h"
#include "app/utils/app_version.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/conversation_title_rules.h"
#include "pages/home/home_provider.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_conversation_open_provider.h"
#include "pages/knowledge/knowledge_list_state.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/setting/members/members_page_state.h"
#include "pages/setting/tag/tags_content_state.h"
#include "services/analytics/analytics_service.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QTimer>

#include <algorithm>

namespace kestrum {

namespace {

const QString kCheckIcon = QStringLiteral("assets/app/svg/check_icon.svg");

} // namespace

HomeScreenState::HomeScreenState(QObject *parent)
    : ChatSelectionState(kPageSize, parent)
{
    connect(this, &ChatSelectionState::outcome, this, &HomeScreenState::tell);
}

HomeScreenState::HomeScreenState(core::Container &container, QObject *parent)
    : ChatSelectionState(container, kPageSize, parent)
{
    connect(this, &ChatSelectionState::outcome, this, &HomeScreenState::tell);
    // With the container given, the connections are made here; the attach() in started() then
    // returns at once.
    attach();
}

HomeScreenState::~HomeScreenState() = default;

void HomeScreenState::started()
{
    // Comes before the screen view is logged, because m_shownTab is read from the tabs in there.
    attach();
    // The tab the home opens on is a screen view of its own.
    if (container())
        container()->get<AnalyticsService>().logScreen(PageIndexProvider::screenName(m_shownTab));
    // Before the first frame, what the home's sheets read of the workspace;
    // then whether this version may still be used (a newer one published
    // blocks it with the update dialog).
    QTimer::singleShot(0, this, [this] {
        loadWorkspaceData();
        // Queued from inside the first shot, so the check runs only after the loads above were
        // started. With `this` as context, neither shot fires once the state is gone.
        QTimer::singleShot(0, this, [this] {
            if (container())
                container()->get<AppVersion>().checkForUpdate();
        });
    });
}

void HomeScreenState::loadWorkspaceData()
{
    if (!container())
        return;
    core::Container &c = *container();
    // The connectors the prompt offers, as the desktop's home loads them.
    composer::ComposerState::reloadConnectorsFor(*this, c);
    MembersPageState::loadOpening(*this, c);
    // Files or text another application shared bring the chat tab, whose
    // prompt takes them.
    SharedFilesNotifier &files = c.get<SharedFilesNotifier>();
    SharedTextNotifier &text = c.get<SharedTextNotifier>();
    // The unique connection lets loadWorkspaceData() run again without showSharedContent() being
    // called twice for each change.
    connect(&files, &SharedFilesNotifier::stateChanged, this, &HomeScreenState::showSharedContent, Qt::UniqueConnection);
    connect(&text, &SharedTextNotifier::stateChanged, this, &HomeScreenState::showSharedContent, Qt::UniqueConnection);
    // Called once by hand, because content that arrived before the connections were made sends no
    // further signal.
    showSharedContent();
}

void HomeScreenState::showSharedContent()
{
    if (!container())
        return;
    core::Container &c = *container();
    const bool waiting = !c.get<SharedFilesNotifier>().state().isEmpty() || !c.get<SharedTextNotifier>().text().isEmpty();
    PageIndexProvider &pages = c.get<PageIndexProvider>();
    // The content is not taken here, only the tab is changed; with the chat tab already shown
    // there is nothing to do.
    if (waiting && pages.state().currentPageIndex != PageIndexProvider::Chat)
        pages.navigateToHome();
}

void HomeScreenState::attach()
{
    // The flag is set only once a container is there, so an early call leaves the way open for a
    // later one.
    if (m_homeAttached || !container())
        return;
    m_homeAttached = true;
    connect(&container()->get<InAppProvider>(), &InAppProvider::stateChanged, this, &HomeScreenState::listChanged);
    PageIndexProvider &pages = container()->get<PageIndexProvider>();
    // Read before tabChanged() is connected, as that method compares each new index with it.
    m_shownTab = pages.state().currentPageIndex;
    connect(&pages, &PageIndexProvider::stateChanged, this, &HomeScreenState::tabChanged);
    connect(&container()->get<SelectionModeNotifier>(), &SelectionModeNotifier::stateChanged, this,
            &HomeScreenState::barChanged);
    CacheAuth &auth = container()->get<CacheAuth>();
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, &HomeScreenState::accountChanged);
    connect(&auth, &CacheAuth::authChanged, this, &HomeScreenState::accountChanged);
    ChatSelectionState::attach();
    // A conversation another screen asked for, also one asked for before the
    // home was made.
    PendingConversationOpenProvider &opens = container()->get<PendingConversationOpenProvider>();
    connect(&opens, &PendingConversationOpenProvider::stateChanged, this, &HomeScreenState::takePendingConversation);
    takePendingConversation();
    // Until now workspaceName() and person() answered with their defaults for a missing container,
    // and barSlidAway() with false; both signals have them read again.
    Q_EMIT barChanged();
    Q_EMIT accountChanged();
}

// m_view is written directly here, so stateChanged is sent by hand, after the base has reset too.
// searchForgotten lets the view empty its search field.
void HomeScreenState::resetState()
{
    m_view = {};
    ChatSelectionState::resetState();
    Q_EMIT stateChanged();
    Q_EMIT searchForgotten();
}

void HomeScreenState::tell(Outcome outcome)
{
    if (!container())
        return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    const S &s = S::current();
    switch (outcome) {
    case Outcome::Renamed:
        toasts.showSuccess(s.toast_conversation_renamed());
        break;
    case Outcome::RenameRefused:
        toasts.showError(s.error_rename_conversation_failed());
        break;
    case Outcome::Deleted:
        toasts.showSuccess(s.toast_chat_deleted(), kCheckIcon);
        break;
    case Outcome::DeleteRefused:
        toasts.showError(s.error_delete_conversation_failed());
        break;
    }
}

bool HomeScreenState::showsPlaceholders() const
{
    // Both conditions are needed: a reload after the first opening shows no placeholders, since
    // listOpened() has lowered isFirstTimeOpenApp by then.
    return container() && container()->get<HomeProvider>().state().isLoading
           && container()->get<InAppProvider>().state().isFirstTimeOpenApp;
}

bool HomeScreenState::showsEmpty() const
{
    // Placeholders win over the empty notice. While the first load runs with no conversations only
    // the placeholders show; once they are gone, a list that is still empty shows the notice.
    return container() && !showsPlaceholders() && container()->get<HomeProvider>().state().conversations.isEmpty();
}

bool HomeScreenState::isGlobalLoading() const
{
    return container() && container()->get<HomeProvider>().state().isGlobalLoading;
}

bool HomeScreenState::barSlidAway() const
{
    return container() && container()->get<SelectionModeNotifier>().state().isSelectionMode;
}

// Uses the container unchecked, which holds because only attach() connects this method, and it
// does so with a container present.
void HomeScreenState::tabChanged()
{
    // Each change of tab is a screen view; choosing the shown tab again is none.
    core::Container &c = *container();
    const int index = c.get<PageIndexProvider>().state().currentPageIndex;
    // PageIndexProvider may signal without the index having moved; such a signal must neither log
    // a view nor count as a visit.
    if (index == m_shownTab)
        return;
    m_shownTab = index;
    c.get<AnalyticsService>().logScreen(PageIndexProvider::screenName(index));
    // Entered again from another tab, the knowledge list loads again; on
    // the first visit its page loads it as it is made. (The agents' page
    // follows the tabs itself.)
    const bool again = m_visitedTabs.contains(index);
    // Going from chat to knowledge for the first time only records the index; leaving and coming
    // back finds it recorded and reloads the list.
    m_visitedTabs.insert(index);
    if (!again)
        return;
    if (index == PageIndexProvider::Knowledge)
        knowledgeList().reloadShown();
}

// Made on first use and owned through its parent, so a home that never needs the knowledge list
// doesn't build one. The container must exist when this is called.
KnowledgeListState &HomeScreenState::knowledgeList()
{
    if (!m_knowledge)
        m_knowledge = new KnowledgeListState(*container(), this);
    return *m_knowledge;
}

void HomeScreenState::chooseTab(int index)
{
    if (!container())
        return;
    core::Container &c = *container();
    PageIndexProvider &pages = c.get<PageIndexProvider>();
    // Taken before anything changes: both the filter rule and the navigation rule compare the new
    // index with the tab being left.
    const int current = pages.state().currentPageIndex;
    // Leaving the knowledge tab drops its filters.
    if (current == PageIndexProvider::Knowledge && index != PageIndexProvider::Knowledge
        && KnowledgeProvider::fileList(c).hasActiveFilters())
        knowledgeList().clearListFilters(true);
    if (index == PageIndexProvider::Chat)
        clearSelection();
    // Only choosing chat while on chat skips the navigation, as clearing the selection was all it
    // had to do. Choosing knowledge while on knowledge still goes to the provider.
    if (index != current || index != PageIndexProvider::Chat)
        pages.navigateToPage(index);
}

QString HomeScreenState::workspaceName() const
{
    return container() ? container()->get<CacheAuth>().originalWorkspace().name.value_or(QString()) : QString();
}

QVariantMap HomeScreenState::person() const
{
    const models::UserResponse user = container() ? container()->get<CacheAuth>().userOrDefault()
                                                  : models::UserResponse::getDefault();
    // Trimmed first, so a name made of blanks counts as missing and becomes "U" as well.
    const QString name = user.name.value_or(QString()).trimmed();
    return {{QStringLiteral("name"), name.isEmpty() ? QStringLiteral("U") : name},
            {QStringLiteral("avatar"), user.avatar.value_or(QString())}};
}

void HomeScreenState::drawerOpened()
{
    // Any leftover of a search is enough: the mode, the typed text or the query in use. It is
    // dropped before openList(), so the drawer doesn't open on an old search.
    if (m_view.searchMode || !searchText().isEmpty() || !searchQuery().isEmpty()) {
        changeView(m_view, [](HomeScreenView &next) { next.searchMode = false; });
        forgetSearch();
        Q_EMIT searchForgotten();
    }
    openList();
}

void HomeScreenState::listOpened()
{
    // The load keeps its own failure; the flag goes either way.
    if (container())
        container()->get<InAppProvider>().setIsFirstTimeOpenApp(false);
}

void HomeScreenState::enterSearch()
{
    // Only the mode changes; the search text is left to the base class.
    changeView(m_view, [](HomeScreenView &next) { next.searchMode = true; });
}

void HomeScreenState::clearSearch()
{
    changeView(m_view, [](HomeScreenView &next) { next.searchMode = false; });
    ChatSelectionState::clearSearch();
    // The field empties with the search, so a later opening shows neither.
    Q_EMIT searchForgotten();
}

void HomeScreenState::selectionCleared()
{
    changeView(m_view, [](HomeScreenView &next) { next.newConversationShown = false; });
}

void HomeScreenState::conversationChosen()
{
    changeView(m_view, [](HomeScreenView &next) { next.newConversationShown = false; });
    // Back on the full list: a search still shown is cleared.
    if (m_view.searchMode || !searchText().isEmpty())
        clearSearch();
}

void HomeScreenState::takePendingConversation()
{
    // stateChanged can also come when no request is waiting, in which case take() gives nothing
    // and the method ends.
    const std::optional<PendingConversationOpen> request = container()->get<PendingConversationOpenProvider>().take();
    if (!request)
        return;
    QString title = request->title;
    if (title.isEmpty()) {
        for (const models::ConversationDataResponse &conversation : container()->get<HomeProvider>().state().conversations) {
            // An entry without an id never equals the requested one. When no loaded entry matches,
            // the title stays empty and the conversation is selected all the same.
            if (conversation.id == request->conversationId) {
                title = conversation.title.value_or(QString());
                break;
            }
        }
    }
    selectConversation(request->conversationId, title);
}

void HomeScreenState::startingNewConversation()
{
    // Both flags change in one step, so the view never sees the new conversation with the search
    // still open. selectionCleared() and conversationChosen() lower newConversationShown again.
    changeView(m_view, [](HomeScreenView &next) {
        next.searchMode = false;
        next.newConversationShown = true;
    });
    if (container())
        container()->get<ChatProvider>().setIsCreateNewConversation(true);
}

void HomeScreenState::menuOpened(const QString &conversationId)
{
    // One id stands for the open menu; an empty id means that none is open.
    changeView(m_view, [&](HomeScreenView &next) { next.menuConversationId = conversationId; });
}

void HomeScreenState::menuClosed()
{
    changeView(m_view, [](HomeScreenView &next) { next.menuConversationId.clear(); });
}

void HomeScreenState::openSettingsPage(const QString &page)
{
    if (!container() || page.isEmpty())
        return;
    // Stored before navigating, so the settings tab can already read its start page when it
    // appears.
    changeView(m_view, [&](HomeScreenView &next) { next.settingsStartPage = page; });
    container()->get<PageIndexProvider>().navigateToPage(PageIndexProvider::Settings);
    const bool tags = page == QLatin1String("tags");
    run(container()->clock().sleep(tags ? kTagsPageHoldMs : kSettingsPageHoldMs), [this, page, tags] {
        // A second request may have come during the hold: if "tags" was replaced by another page,
        // the first timer finds a different value and leaves it for the second to clear.
        if (m_view.settingsStartPage == page)
            changeView(m_view, [](HomeScreenView &next) { next.settingsStartPage.clear(); });
        if (tags)
            Q_EMIT createTagRequested();
    });
}

void HomeScreenState::tagSheetClosed()
{
    if (container())
        TagsContentState::createSheetClosed(*this, *container());
}

QString HomeScreenState::markedTitle(const QString &title, const QString &query)
{
    // Styled text knows no weights but bold: the heaviest face there is.
    return conversation_title::marked(title, query, QStringLiteral("<b>"), QStringLiteral("</b>"));
}

QPointF HomeScreenState::menuPosition(const QRectF &row, const QSizeF &size, const QSizeF &window, qreal edge,
                                      qreal gap, qreal bottomEdge)
{
    // Centres the menu on the row and keeps it `edge` away from both sides. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires: a 200 wide menu
    // in a 210 wide window with edge 16 gives -6, raised to 16.
    const qreal left = std::clamp(row.center().x() - size.width() / 2, edge,
                                  std::max(edge, window.width() - size.width() - edge));
    qreal top = row.bottom() + gap;
    // Flips above the row when there is no room below. In a window 800 high with bottomEdge 20 and
    // gap 8, a menu 150 high under a row from 700 to 740 would end at 898, past 780, so its top
    // becomes 700 - 150 - 8 = 542.
    if (top + size.height() > window.height() - bottomEdge)
        top = row.top() - size.height() - gap;
    // The flipped position may lie above the window, so it is clamped too; bottomEdge serves as
    // the margin at the top as well.
    top = std::clamp(top, bottomEdge, std::max(bottomEdge, window.height() - size.height() - bottomEdge));
    return QPointF(left, top);
}

QString HomeScreenState::untitledHeader() const
{
    return S::current().label_new_conversation();
}

} // namespace kestrum

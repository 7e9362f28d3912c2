#include "pages/home/home_screen_state.h"

#include "app/state/in_app_provider.h"
#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/conversation_title_rules.h"
#include "pages/home/drawer_conversation_list_model.h"
#include "pages/home/home_provider.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_conversation_open_provider.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_provider.h"
#include "services/analytics/analytics_service.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

const QString kCheckIcon = QStringLiteral("assets/app/svg/check_icon.svg");

} // namespace

HomeScreenState::HomeScreenState(QObject *parent)
    : core::Notifier<HomeScreenUIModel>(core::Scope::Workspace, HomeScreenUIModel::getDefault(), parent),
      m_search(*this, kPageSize, [this](const QString &query, bool searching) { showSearch(query, searching); })
{
}

HomeScreenState::HomeScreenState(core::Container &container, QObject *parent)
    : core::Notifier<HomeScreenUIModel>(container, core::Scope::Workspace, HomeScreenUIModel::getDefault(), parent),
      m_search(*this, kPageSize, [this](const QString &query, bool searching) { showSearch(query, searching); })
{
    attach();
}

HomeScreenState::~HomeScreenState() = default;

void HomeScreenState::started()
{
    attach();
    // The tab the home opens on is a screen view of its own.
    if (container())
        container()->get<AnalyticsService>().logScreen(PageIndexProvider::screenName(m_shownTab));
}

void HomeScreenState::attach()
{
    if (m_rows || !container())
        return;
    HomeProvider &home = container()->get<HomeProvider>();
    m_rows = new DrawerConversationListModel(home, container()->clock(), this);
    connect(&home, &HomeProvider::stateChanged, this, &HomeScreenState::listChanged);
    connect(&container()->get<InAppProvider>(), &InAppProvider::stateChanged, this, &HomeScreenState::listChanged);
    PageIndexProvider &pages = container()->get<PageIndexProvider>();
    m_shownTab = pages.state().currentPageIndex;
    connect(&pages, &PageIndexProvider::stateChanged, this, &HomeScreenState::barChanged);
    connect(&pages, &PageIndexProvider::stateChanged, this, &HomeScreenState::tabChanged);
    connect(this, &HomeScreenState::stateChanged, this, &HomeScreenState::barChanged);
    CacheAuth &auth = container()->get<CacheAuth>();
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, &HomeScreenState::accountChanged);
    connect(&auth, &CacheAuth::authChanged, this, &HomeScreenState::accountChanged);
    // A conversation another screen asked for, also one asked for before the
    // home was made.
    PendingConversationOpenProvider &opens = container()->get<PendingConversationOpenProvider>();
    connect(&opens, &PendingConversationOpenProvider::stateChanged, this, &HomeScreenState::takePendingConversation);
    takePendingConversation();
    m_search.attach(*container());
    Q_EMIT conversationsChanged();
    Q_EMIT listChanged();
    Q_EMIT barChanged();
    Q_EMIT accountChanged();
}

void HomeScreenState::onReset()
{
    m_search.forget();
}

void HomeScreenState::showSearch(const QString &query, bool searching)
{
    update([&](HomeScreenUIModel &next) {
        next.searchQuery = query;
        next.isSearching = searching;
    });
}

QString HomeScreenState::workspaceId() const
{
    return container() ? container()->get<CacheAuth>().xOrgId() : QString();
}

bool HomeScreenState::isLoadingMore() const
{
    return container() && container()->get<HomeProvider>().state().isLoadingMore;
}

bool HomeScreenState::showsPlaceholders() const
{
    return container() && container()->get<HomeProvider>().state().isLoading
           && container()->get<InAppProvider>().state().isFirstTimeOpenApp;
}

bool HomeScreenState::showsEmpty() const
{
    return container() && !showsPlaceholders() && container()->get<HomeProvider>().state().conversations.isEmpty();
}

bool HomeScreenState::isGlobalLoading() const
{
    return container() && container()->get<HomeProvider>().state().isGlobalLoading;
}

bool HomeScreenState::showsBottomBar() const
{
    const bool onChat = !container() || container()->get<PageIndexProvider>().state().currentPageIndex
                                             == PageIndexProvider::Chat;
    return !onChat || !hasSelection();
}

void HomeScreenState::tabChanged()
{
    // Each change of tab is a screen view; choosing the shown tab again is none.
    core::Container &c = *container();
    const int index = c.get<PageIndexProvider>().state().currentPageIndex;
    if (index == m_shownTab)
        return;
    m_shownTab = index;
    c.get<AnalyticsService>().logScreen(PageIndexProvider::screenName(index));
    // Entered again from another tab, the knowledge and agents lists load
    // again; on the first visit their page loads them as it is made.
    const bool again = m_visitedTabs.contains(index);
    m_visitedTabs.insert(index);
    if (!again)
        return;
    if (index == PageIndexProvider::Knowledge) {
        run(KnowledgeProvider::fileList(c).refreshCurrentView(c.get<FolderNavigationNotifier>().state().currentFolderId()),
            [] {});
    } else if (index == PageIndexProvider::Agents) {
        run(c.get<AgentProvider>().fetchAgentList({}), [] {});
    }
}

void HomeScreenState::chooseTab(int index)
{
    if (!container())
        return;
    core::Container &c = *container();
    PageIndexProvider &pages = c.get<PageIndexProvider>();
    const int current = pages.state().currentPageIndex;
    // Leaving the knowledge tab drops its filters.
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(c);
    if (current == PageIndexProvider::Knowledge && index != PageIndexProvider::Knowledge
        && knowledge.hasActiveFilters())
        run(knowledge.clearAllFilters(c.get<FolderNavigationNotifier>().state().currentFolderId()), [] {});
    if (index == PageIndexProvider::Chat)
        clearSelection();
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
    const QString name = user.name.value_or(QString()).trimmed();
    return {{QStringLiteral("name"), name.isEmpty() ? QStringLiteral("U") : name},
            {QStringLiteral("avatar"), user.avatar.value_or(QString())}};
}

void HomeScreenState::drawerOpened()
{
    run(runDrawerLoad(), [] {});
}

QCoro::Task<void> HomeScreenState::runDrawerLoad()
{
    if (!container())
        co_return;
    HomeProvider &home = container()->get<HomeProvider>();
    const models::PageRequest firstPage{1, kPageSize};
    const QString workspace = workspaceId();
    // The load keeps its own failure; the flag goes either way.
    const bool loaded = co_await guarded(core::acrossResets, home.getListConversation(workspace, firstPage));
    if (!loaded)
        co_return;
    container()->get<InAppProvider>().setIsFirstTimeOpenApp(false);
}

void HomeScreenState::enterSearch()
{
    update([](HomeScreenUIModel &next) { next.searchMode = true; });
}

void HomeScreenState::setSearchText(const QString &text)
{
    m_search.setText(text);
}

void HomeScreenState::clearSearch()
{
    update([](HomeScreenUIModel &next) { next.searchMode = false; });
    m_search.clear();
}

void HomeScreenState::listScrolled(qreal offset, qreal maxOffset)
{
    m_search.listScrolled(offset, maxOffset);
}

void HomeScreenState::selectConversation(const QString &conversationId, const QString &title)
{
    update([&](HomeScreenUIModel &next) {
        next.selectedConversationId = conversationId;
        next.selectedTitle = title;
    });
    // Back on the full list: a search still shown is cleared.
    if (state().searchMode || !m_search.text().isEmpty())
        clearSearch();
}

void HomeScreenState::takePendingConversation()
{
    const std::optional<PendingConversationOpen> request = container()->get<PendingConversationOpenProvider>().take();
    if (!request)
        return;
    QString title = request->title;
    if (title.isEmpty()) {
        for (const models::ConversationDataResponse &conversation : container()->get<HomeProvider>().state().conversations) {
            if (conversation.id == request->conversationId) {
                title = conversation.title.value_or(QString());
                break;
            }
        }
    }
    selectConversation(request->conversationId, title);
}

void HomeScreenState::clearSelection()
{
    update([](HomeScreenUIModel &next) {
        next.selectedConversationId.clear();
        next.selectedTitle.clear();
    });
}

void HomeScreenState::createNewConversation()
{
    if (container())
        container()->get<ChatProvider>().setIsCreateNewConversation(true);
    update([](HomeScreenUIModel &next) {
        next.selectedConversationId.clear();
        next.selectedTitle.clear();
        next.searchMode = false;
    });
}

void HomeScreenState::menuOpened(const QString &conversationId)
{
    update([&](HomeScreenUIModel &next) { next.menuConversationId = conversationId; });
}

void HomeScreenState::menuClosed()
{
    update([](HomeScreenUIModel &next) { next.menuConversationId.clear(); });
}

void HomeScreenState::renameConversation(const QString &conversationId, const QString &title)
{
    run(runRename(conversationId, title), [] {});
}

QCoro::Task<void> HomeScreenState::runRename(QString conversationId, QString title)
{
    // Without an identifier there is nothing to rename: the dialog stays.
    if (!container() || conversationId.isEmpty()) {
        Q_EMIT renameFinished(false);
        co_return;
    }
    HomeProvider &home = container()->get<HomeProvider>();
    const QString workspace = workspaceId();
    const auto renamed = co_await guarded(core::acrossResets, home.updateConversation(conversationId, workspace, title));
    if (!renamed)
        co_return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (!*renamed) {
        toasts.showError(S::current().error_rename_conversation_failed());
        Q_EMIT renameFinished(false);
        co_return;
    }
    if (state().selectedConversationId == conversationId)
        update([&](HomeScreenUIModel &next) { next.selectedTitle = title; });
    toasts.showSuccess(S::current().toast_conversation_renamed());
    Q_EMIT renameFinished(true);
}

void HomeScreenState::deleteConversation(const QString &conversationId)
{
    run(runDelete(conversationId), [] {});
}

QCoro::Task<void> HomeScreenState::runDelete(QString conversationId)
{
    if (!container() || conversationId.isEmpty()) {
        Q_EMIT deleteFinished(false);
        co_return;
    }
    HomeProvider &home = container()->get<HomeProvider>();
    const QString workspace = workspaceId();
    const auto deleted = co_await guarded(core::acrossResets, home.deleteConversation(conversationId, workspace));
    if (!deleted)
        co_return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (!*deleted) {
        toasts.showError(S::current().error_delete_conversation_failed());
        Q_EMIT deleteFinished(false);
        co_return;
    }
    toasts.showSuccess(S::current().toast_chat_deleted(), kCheckIcon);
    if (state().selectedConversationId == conversationId)
        clearSelection();
    Q_EMIT deleteFinished(true);
}

QString HomeScreenState::renameError(const QString &text)
{
    return conversation_title::renameError(text);
}

bool HomeScreenState::canRename(const QString &text, const QString &currentTitle)
{
    return conversation_title::canRename(text, currentTitle);
}

QString HomeScreenState::markedTitle(const QString &title, const QString &query)
{
    return conversation_title::marked(title, query, QStringLiteral("<span style=\"font-weight:800\">"),
                                      QStringLiteral("</span>"));
}

QPointF HomeScreenState::menuPosition(const QRectF &row, const QSizeF &size, const QSizeF &window, qreal edge,
                                      qreal gap, qreal bottomEdge)
{
    const qreal left = std::clamp(row.center().x() - size.width() / 2, edge,
                                  std::max(edge, window.width() - size.width() - edge));
    qreal top = row.bottom() + gap;
    if (top + size.height() > window.height() - bottomEdge)
        top = row.top() - size.height() - gap;
    top = std::clamp(top, bottomEdge, std::max(bottomEdge, window.height() - size.height() - bottomEdge));
    return QPointF(left, top);
}

} // namespace kestrum

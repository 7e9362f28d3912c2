#include "platforms/desktop/pages/chat/chat_screen_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/home/conversation_title_rules.h"
#include "pages/home/home_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/chat/conversation_list_model.h"

#include <QCoro/QCoroTask>

namespace kestrum {

ChatScreenState::ChatScreenState(QObject *parent)
    : core::Notifier<ChatScreenUIModel>(core::Scope::Workspace, ChatScreenUIModel::getDefault(), parent),
      m_search(*this, kPageSize, [this](const QString &query, bool searching) { showSearch(query, searching); })
{
}

ChatScreenState::ChatScreenState(core::Container &container, QObject *parent)
    : core::Notifier<ChatScreenUIModel>(container, core::Scope::Workspace, ChatScreenUIModel::getDefault(), parent),
      m_search(*this, kPageSize, [this](const QString &query, bool searching) { showSearch(query, searching); })
{
    attach();
}

ChatScreenState::~ChatScreenState() = default;

void ChatScreenState::started()
{
    attach();
    if (m_beginPending) {
        m_beginPending = false;
        run(firstLoad(!m_lastRequested.isEmpty()), [] {});
    }
}

void ChatScreenState::attach()
{
    if (m_rows || !container())
        return;
    HomeProvider &home = container()->get<HomeProvider>();
    m_rows = new ConversationListModel(home, this);
    connect(&home, &HomeProvider::stateChanged, this, &ChatScreenState::listChanged);
    m_search.attach(*container());
    Q_EMIT conversationsChanged();
    Q_EMIT listChanged();
}

void ChatScreenState::onReset()
{
    m_search.forget();
    m_lastRequested.clear();
}

void ChatScreenState::showSearch(const QString &query, bool searching)
{
    update([&](ChatScreenUIModel &next) {
        next.searchQuery = query;
        next.isSearching = searching;
    });
}

QString ChatScreenState::workspaceId() const
{
    return container() ? container()->get<CacheAuth>().xOrgId() : QString();
}

bool ChatScreenState::isLoading() const
{
    return container() && container()->get<HomeProvider>().state().isLoading;
}

bool ChatScreenState::isLoadingMore() const
{
    return container() && container()->get<HomeProvider>().state().isLoadingMore;
}

bool ChatScreenState::showsPlaceholders() const
{
    if (!container())
        return false;
    const HomeUIModel &list = container()->get<HomeProvider>().state();
    return list.isLoading && list.conversations.isEmpty();
}

void ChatScreenState::begin(const QString &conversationId, int newConversationTrigger)
{
    update([&](ChatScreenUIModel &next) {
        next.selectedConversationId = conversationId.isEmpty() ? std::nullopt : std::optional<QString>(conversationId);
        next.lastNewConversationTrigger = newConversationTrigger;
    });
    m_lastRequested = conversationId;
    // Made by a view: the list loads once the container is known.
    if (!container()) {
        m_beginPending = true;
        return;
    }
    run(firstLoad(!conversationId.isEmpty()), [] {});
}

QCoro::Task<void> ChatScreenState::firstLoad(bool clearNavigation)
{
    if (!container())
        co_return;
    const models::PageRequest firstPage{1, kPageSize};
    const QString workspace = workspaceId();
    const bool loaded = co_await guarded(container()->get<HomeProvider>().getListConversation(workspace, firstPage));
    if (!loaded)
        co_return;
    update([](ChatScreenUIModel &next) { next.entered = true; });
    if (clearNavigation)
        container()->get<DesktopNavigationProvider>().clearSelectedConversation();
}

void ChatScreenState::conversationRequested(const QString &conversationId)
{
    if (conversationId.isEmpty() || conversationId == m_lastRequested)
        return;
    m_lastRequested = conversationId;
    selectConversation(conversationId);
    // Cleared in the navigation once the view's binding that asked has
    // settled: clearing it from inside that binding would run it again.
    if (container()) {
        auto &navigation = container()->get<DesktopNavigationProvider>();
        QMetaObject::invokeMethod(&navigation, [&navigation] { navigation.clearSelectedConversation(); },
                                  Qt::QueuedConnection);
    }
    // The same id asked again later is a new request.
    m_lastRequested.clear();
}

void ChatScreenState::newConversationTriggered(int trigger)
{
    if (trigger <= 0 || trigger == state().lastNewConversationTrigger)
        return;
    update([trigger](ChatScreenUIModel &next) { next.lastNewConversationTrigger = trigger; });
    createNewConversation();
}

void ChatScreenState::setSearchText(const QString &text)
{
    m_search.setText(text);
}

void ChatScreenState::clearSearch()
{
    m_search.clear();
}

void ChatScreenState::listScrolled(qreal offset, qreal maxOffset)
{
    m_search.listScrolled(offset, maxOffset);
}

void ChatScreenState::selectConversation(const QString &conversationId)
{
    closeCanvas();
    update([&](ChatScreenUIModel &next) {
        next.selectedConversationId = conversationId.isEmpty() ? std::nullopt : std::optional<QString>(conversationId);
    });
}

void ChatScreenState::createNewConversation()
{
    closeCanvas();
    update([](ChatScreenUIModel &next) { next.selectedConversationId.reset(); });
    Q_EMIT newConversationRequested();
}

void ChatScreenState::newConversationStarted(const QString &conversationId)
{
    if (conversationId.isEmpty() || !container())
        return;
    container()->get<HomeProvider>().insertTemporaryConversation(conversationId);
    update([&](ChatScreenUIModel &next) { next.selectedConversationId = conversationId; });
    Q_EMIT scrollListToTop();
}

void ChatScreenState::streamingCompleted(const QString &conversationId)
{
    if (conversationId.isEmpty() || !container())
        return;
    run(container()->get<HomeProvider>().refreshConversationDetails(conversationId, workspaceId()), [] {});
}

void ChatScreenState::renameConversation(const QString &conversationId, const QString &title)
{
    run(runRename(conversationId, title), [] {});
}

QCoro::Task<void> ChatScreenState::runRename(QString conversationId, QString title)
{
    if (!container() || conversationId.isEmpty())
        co_return;
    HomeProvider &home = container()->get<HomeProvider>();
    const QString workspace = workspaceId();
    // The outcome is told even after a workspace switch.
    const auto renamed = co_await guarded(core::acrossResets, home.updateConversation(conversationId, workspace, title));
    if (!renamed)
        co_return;
    Q_EMIT renameFinished(*renamed);
    Q_EMIT notice(*renamed ? QStringLiteral("Conversation renamed") : QStringLiteral("Failed to rename conversation"),
                  false);
}

void ChatScreenState::deleteConversation(const QString &conversationId)
{
    run(runDelete(conversationId), [] {});
}

QCoro::Task<void> ChatScreenState::runDelete(QString conversationId)
{
    if (!container() || conversationId.isEmpty())
        co_return;
    HomeProvider &home = container()->get<HomeProvider>();
    const QString workspace = workspaceId();
    // The outcome is told even after a workspace switch.
    const auto deleted = co_await guarded(core::acrossResets, home.deleteConversation(conversationId, workspace));
    if (!deleted)
        co_return;
    if (!*deleted) {
        Q_EMIT notice(QStringLiteral("Failed to delete conversation"), false);
        co_return;
    }
    Q_EMIT notice(QStringLiteral("The chat has been deleted"), true);
    if (state().selectedConversationId == conversationId)
        createNewConversation();
    Q_EMIT conversationDeleted(conversationId);
}

void ChatScreenState::openCanvas(const QString &canvasId, const QString &title, const QString &conversationId)
{
    update([&](ChatScreenUIModel &next) {
        next.isCanvasOpen = true;
        next.canvasId = canvasId;
        next.canvasTitle = title;
        next.canvasConversationId = conversationId;
        next.canvasHasCard = false;
        next.canvasContent.clear();
    });
}

void ChatScreenState::openCanvasCard(const QString &canvasId, const QString &title, const QString &content,
                                     const QString &conversationId)
{
    update([&](ChatScreenUIModel &next) {
        next.isCanvasOpen = true;
        next.canvasId = canvasId;
        next.canvasTitle = title;
        next.canvasConversationId = conversationId;
        next.canvasHasCard = true;
        next.canvasContent = content;
    });
}

void ChatScreenState::closeCanvas()
{
    update([](ChatScreenUIModel &next) {
        next.isCanvasOpen = false;
        next.canvasId.clear();
        next.canvasTitle.clear();
        next.canvasConversationId.clear();
        next.canvasHasCard = false;
        next.canvasContent.clear();
    });
}

QString ChatScreenState::renameError(const QString &text)
{
    return conversation_title::renameError(text);
}

bool ChatScreenState::canRename(const QString &text, const QString &currentTitle)
{
    return conversation_title::canRename(text, currentTitle);
}

QString ChatScreenState::highlightedTitle(const QString &title, const QString &query)
{
    return conversation_title::marked(title, query,
                                      QStringLiteral("<span style=\"font-weight:700; background-color:#FEF0C7\">"),
                                      QStringLiteral("</span>"));
}

} // namespace kestrum

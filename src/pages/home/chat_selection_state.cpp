#include "pages/home/chat_selection_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/home/conversation_list_model.h"
#include "pages/home/conversation_title_rules.h"
#include "pages/home/home_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// The title a new conversation's entry holds until the service names it.
bool isPlaceholderTitle(const QString &title)
{
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("New Conversation")
           || trimmed == S::current().label_new_conversation();
}

} // namespace

ChatSelectionState::ChatSelectionState(int pageSize, QObject *parent)
    : core::Notifier<ChatSelectionUIModel>(core::Scope::Workspace, ChatSelectionUIModel::getDefault(), parent),
      m_search(*this, pageSize, [this](const QString &query, bool searching) { showSearch(query, searching); })
{
    connect(this, &ChatSelectionState::stateChanged, this, &ChatSelectionState::selectedTitleChanged);
}

ChatSelectionState::ChatSelectionState(core::Container &container, int pageSize, QObject *parent)
    : core::Notifier<ChatSelectionUIModel>(container, core::Scope::Workspace, ChatSelectionUIModel::getDefault(),
                                           parent),
      m_search(*this, pageSize, [this](const QString &query, bool searching) { showSearch(query, searching); })
{
    connect(this, &ChatSelectionState::stateChanged, this, &ChatSelectionState::selectedTitleChanged);
}

ChatSelectionState::~ChatSelectionState() = default;

void ChatSelectionState::attach()
{
    if (m_attached || !container())
        return;
    m_attached = true;
    HomeProvider &home = container()->get<HomeProvider>();
    m_rows = new ConversationListModel(home, this);
    connect(&home, &HomeProvider::stateChanged, this, &ChatSelectionState::listChanged);
    connect(&home, &HomeProvider::stateChanged, this, &ChatSelectionState::selectedTitleChanged);
    m_search.attach(*container());
    Q_EMIT listChanged();
    Q_EMIT conversationsChanged();
}

void ChatSelectionState::onReset()
{
    m_search.forget();
}

void ChatSelectionState::forgetSearch()
{
    m_search.forget();
    showSearch(QString(), false);
}

QString ChatSelectionState::workspaceId() const
{
    return container() ? container()->get<CacheAuth>().xOrgId() : QString();
}

void ChatSelectionState::showSearch(const QString &query, bool searching)
{
    update([&](ChatSelectionUIModel &next) {
        next.searchQuery = query;
        next.isSearching = searching;
    });
}

QString ChatSelectionState::selectedTitle() const
{
    const QString &id = state().selectedConversationId;
    if (!id.isEmpty() && container()) {
        for (const models::ConversationDataResponse &entry : container()->get<HomeProvider>().state().conversations) {
            if (entry.id == id) {
                const QString title = entry.title.value_or(QString());
                return isPlaceholderTitle(title) ? QString() : title;
            }
        }
    }
    return state().selectedTitle;
}

bool ChatSelectionState::isLoading() const
{
    return container() && container()->get<HomeProvider>().state().isLoading;
}

bool ChatSelectionState::isLoadingMore() const
{
    return container() && container()->get<HomeProvider>().state().isLoadingMore;
}

void ChatSelectionState::setSearchText(const QString &text)
{
    m_search.setText(text);
}

void ChatSelectionState::clearSearch()
{
    m_search.clear();
}

void ChatSelectionState::listScrolled(qreal offset, qreal maxOffset)
{
    m_search.listScrolled(offset, maxOffset);
}

void ChatSelectionState::selectConversation(const QString &conversationId, const QString &title)
{
    update([&](ChatSelectionUIModel &next) {
        next.selectedConversationId = conversationId;
        next.selectedTitle = title;
    });
    conversationChosen();
}

void ChatSelectionState::clearSelection()
{
    update([](ChatSelectionUIModel &next) {
        next.selectedConversationId.clear();
        next.selectedTitle.clear();
    });
    selectionCleared();
}

void ChatSelectionState::createNewConversation()
{
    clearSelection();
    startingNewConversation();
}

void ChatSelectionState::newConversationStarted(const QString &conversationId, const QString &agentId)
{
    if (conversationId.isEmpty() || !container())
        return;
    container()->get<HomeProvider>().insertTemporaryConversation(conversationId, agentId);
    update([&](ChatSelectionUIModel &next) {
        if (next.selectedConversationId != conversationId)
            next.selectedTitle.clear();
        next.selectedConversationId = conversationId;
    });
    Q_EMIT conversationStarted(conversationId);
}

void ChatSelectionState::streamingCompleted(const QString &conversationId)
{
    if (conversationId.isEmpty() || !container())
        return;
    run(container()->get<HomeProvider>().refreshConversationDetails(conversationId, workspaceId()), [] {});
}

void ChatSelectionState::renameConversation(const QString &conversationId, const QString &title)
{
    run(runRename(conversationId, title), [] {});
}

QCoro::Task<void> ChatSelectionState::runRename(QString conversationId, QString title)
{
    // Without an identifier there is nothing to rename: the dialog stays.
    if (!container() || conversationId.isEmpty()) {
        Q_EMIT renameNotSent();
        co_return;
    }
    HomeProvider &home = container()->get<HomeProvider>();
    const QString workspace = workspaceId();
    // The outcome is told even after a workspace switch.
    const auto renamed = co_await guarded(core::acrossResets, home.updateConversation(conversationId, workspace, title));
    if (!renamed)
        co_return;
    if (*renamed && state().selectedConversationId == conversationId)
        update([&](ChatSelectionUIModel &next) { next.selectedTitle = title; });
    Q_EMIT outcome(*renamed ? Outcome::Renamed : Outcome::RenameRefused, conversationId);
    Q_EMIT renameFinished(*renamed);
}

void ChatSelectionState::deleteConversation(const QString &conversationId)
{
    run(runDelete(conversationId), [] {});
}

QCoro::Task<void> ChatSelectionState::runDelete(QString conversationId)
{
    if (!container() || conversationId.isEmpty()) {
        Q_EMIT deleteFinished(false);
        co_return;
    }
    HomeProvider &home = container()->get<HomeProvider>();
    const QString workspace = workspaceId();
    // The outcome is told even after a workspace switch.
    const auto deleted = co_await guarded(core::acrossResets, home.deleteConversation(conversationId, workspace));
    if (!deleted)
        co_return;
    Q_EMIT outcome(*deleted ? Outcome::Deleted : Outcome::DeleteRefused, conversationId);
    if (*deleted && state().selectedConversationId == conversationId)
        selectedConversationDeleted();
    Q_EMIT deleteFinished(*deleted);
}

QString ChatSelectionState::renameError(const QString &text)
{
    return conversation_title::renameError(text);
}

bool ChatSelectionState::canRename(const QString &text, const QString &currentTitle)
{
    return conversation_title::canRename(text, currentTitle);
}

} // namespace kestrum

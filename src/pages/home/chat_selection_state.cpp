/*
 * Holds which conversation is selected and what is searched for, and passes list actions on to
 * HomeProvider, which owns the entries. A change of this state or of the provider's runs through
 * selectedTitleChanged to headerTitleChanged, where a title found in an answer may override the
 * listed one. attach() has to find a container before the rows and the search are connected.
 * Loading, renaming and deleting run as coroutines, with renames and deletions reporting back
 * through signals.
 */
#include "pages/home/chat_selection_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/home/chat/chat_content_state.h"
#include "pages/home/conversation_list_model.h"
#include "pages/home/conversation_title_rules.h"
#include "pages/home/home_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// The title a new conversation's entry holds until the service names it.
bool isPlaceholderTitle(const QString &title)
{
    // The fixed English text is recognised in any interface language, besides the label of the
    // current one. Surrounding spaces do not count.
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("New Conversation")
           || trimmed == S::current().label_new_conversation();
}

} // namespace

ChatSelectionState::ChatSelectionState(int pageSize, QObject *parent)
    : core::Notifier<ChatSelectionUIModel>(core::Scope::Workspace, ChatSelectionUIModel::getDefault(), parent),
      m_pageSize(pageSize),
      m_search(*this, pageSize, [this](const QString &query, bool searching) { showSearch(query, searching); })
{
    // First link of a chain: a state change signals the selected title, which makes
    // titleMayHaveChanged() check the answer's title and signal the header.
    connect(this, &ChatSelectionState::stateChanged, this, &ChatSelectionState::selectedTitleChanged);
    connect(this, &ChatSelectionState::selectedTitleChanged, this, &ChatSelectionState::titleMayHaveChanged);
}

ChatSelectionState::ChatSelectionState(core::Container &container, int pageSize, QObject *parent)
    : core::Notifier<ChatSelectionUIModel>(container, core::Scope::Workspace, ChatSelectionUIModel::getDefault(),
                                           parent),
      m_pageSize(pageSize),
      m_search(*this, pageSize, [this](const QString &query, bool searching) { showSearch(query, searching); })
{
    // The constructors do not delegate to each other, so these links have to stay the same in
    // both.
    connect(this, &ChatSelectionState::stateChanged, this, &ChatSelectionState::selectedTitleChanged);
    connect(this, &ChatSelectionState::selectedTitleChanged, this, &ChatSelectionState::titleMayHaveChanged);
}

ChatSelectionState::~ChatSelectionState() = default;

void ChatSelectionState::attach()
{
    // Without a container this returns before marking itself attached, so a later call can still
    // succeed. Once attached, further calls do nothing, which prevents double connections.
    if (m_attached || !container())
        return;
    m_attached = true;
    HomeProvider &home = container()->get<HomeProvider>();
    m_rows = new ConversationListModel(home, this);
    connect(&home, &HomeProvider::stateChanged, this, &ChatSelectionState::listChanged);
    // The selected title is read from the provider's entries, so a change there has to enter the
    // same title chain as a change of this state.
    connect(&home, &HomeProvider::stateChanged, this, &ChatSelectionState::selectedTitleChanged);
    m_search.attach(*container());
    // Sent last, when the rows and the search are in place for handlers that read them.
    Q_EMIT listChanged();
    Q_EMIT conversationsChanged();
}

void ChatSelectionState::onReset()
{
    m_search.forget();
    // The remembered m_titleSeen can stay, as it is compared only while an answer title is set.
    m_answerTitle.clear();
    m_answerTitleOf.clear();
    Q_EMIT headerTitleChanged();
}

void ChatSelectionState::setChatContent(ChatContentState *content)
{
    if (content == m_content)
        return;
    if (m_content) {
        // Cuts the old content off before the pointer moves on; otherwise its signals would still
        // reach this object. Passing null therefore simply detaches.
        disconnect(m_content, nullptr, this, nullptr);
        disconnect(m_contentGone);
    }
    m_content = content;
    if (content) {
        connect(content, &ChatContentState::conversationCreated, this, &ChatSelectionState::newConversationStarted);
        connect(content, &ChatContentState::streamingCompleted, this, &ChatSelectionState::streamingCompleted);
        connect(content, &ChatContentState::answerTitleFound, this, &ChatSelectionState::answerTitleFound);
        // Content destroyed elsewhere clears the pointer here, so it is not used afterwards, and
        // listeners hear of it as they would of a replacement.
        m_contentGone = connect(content, &QObject::destroyed, this, [this] {
            m_content = nullptr;
            Q_EMIT chatContentChanged();
        });
    }
    Q_EMIT chatContentChanged();
}

QString ChatSelectionState::headerTitle() const
{
    // The answer's title counts only for the conversation it was found in. With "Trip plan" found
    // for c1, selecting c2 shows c2's own title, or the untitled header if that is empty.
    if (!m_answerTitle.isEmpty() && m_answerTitleOf == state().selectedConversationId)
        return m_answerTitle;
    const QString title = selectedTitle();
    return title.isEmpty() ? untitledHeader() : title;
}

void ChatSelectionState::answerTitleFound(const QString &conversationId, const QString &title)
{
    // A title arriving late for a conversation that is no longer selected is ignored.
    if (conversationId.isEmpty() || conversationId != state().selectedConversationId)
        return;
    m_answerTitle = title;
    m_answerTitleOf = conversationId;
    // Remembers the listed title as the baseline for titleMayHaveChanged(). If it is empty now and
    // later becomes "Rome", the difference ends the answer title's hold.
    m_titleSeen = selectedTitle();
    Q_EMIT headerTitleChanged();
}

// An answer's title holds until the list's title for the conversation
// changes (a rename, the entry fetched again) or another one is selected.
void ChatSelectionState::titleMayHaveChanged()
{
    if (!m_answerTitle.isEmpty()
        && (m_answerTitleOf != state().selectedConversationId || selectedTitle() != m_titleSeen)) {
        m_answerTitle.clear();
        m_answerTitleOf.clear();
    }
    // Sent even when no answer title was dropped, because the selected title beneath it may have
    // changed.
    Q_EMIT headerTitleChanged();
}

QCoro::Task<void> ChatSelectionState::loadFirstPage()
{
    if (container())
        co_await container()->get<HomeProvider>().getListConversation(workspaceId(), models::PageRequest{1, m_pageSize});
}

void ChatSelectionState::openList()
{
    run(runOpenList(), [] {});
}

QCoro::Task<void> ChatSelectionState::runOpenList()
{
    if (!container())
        co_return;
    // listOpened() waits for this load and is skipped when guarded() returns false.
    const bool loaded = co_await guarded(core::acrossResets, loadFirstPage());
    if (loaded)
        listOpened();
}

void ChatSelectionState::forgetSearch()
{
    m_search.forget();
    // Writes the empty query into the state directly, whether or not forgetting the search reports
    // back through its callback.
    showSearch(QString(), false);
}

QString ChatSelectionState::workspaceId() const
{
    return container() ? container()->get<CacheAuth>().xOrgId() : QString();
}

void ChatSelectionState::showSearch(const QString &query, bool searching)
{
    // Both fields change in one update, so the query is not seen with an outdated searching flag.
    update([&](ChatSelectionUIModel &next) {
        next.searchQuery = query;
        next.isSearching = searching;
    });
}

QString ChatSelectionState::selectedTitle() const
{
    const QString &id = state().selectedConversationId;
    if (!id.isEmpty() && container()) {
        // The listed entry wins over the title stored at selection, so renames in the list show
        // through. A placeholder gives an empty string, which lets headerTitle() use its untitled
        // form. The stored title serves only when the entry is not in the loaded list or there is
        // no container.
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
    // Identifier and title change together, so the title chain does not pair the new conversation
    // with the old title. conversationChosen() comes after and finds the new selection.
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
    // Only clears the selection; the list gets its entry in newConversationStarted(), once there
    // is an identifier.
    clearSelection();
    startingNewConversation();
}

void ChatSelectionState::newConversationStarted(const QString &conversationId, const QString &agentId)
{
    if (conversationId.isEmpty() || !container())
        return;
    // Inserted before the selection changes, so the title lookup triggered by the update can find
    // the entry.
    container()->get<HomeProvider>().insertTemporaryConversation(conversationId, agentId);
    update([&](ChatSelectionUIModel &next) {
        // Compared before the identifier is overwritten. A repeated start for the selected c1
        // keeps its title, while a start for c2 clears the title that belonged to c1.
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
    // A title this refresh brings reaches the header through the provider's stateChanged, so the
    // completion callback has nothing to do.
    run(container()->get<HomeProvider>().refreshConversationDetails(conversationId, workspaceId()), [] {});
}

void ChatSelectionState::renameConversation(const QString &conversationId, const QString &title)
{
    run(runRename(conversationId, title), [] {});
}

// The strings are taken by value because the coroutine can outlive the caller's own.
QCoro::Task<void> ChatSelectionState::runRename(QString conversationId, QString title)
{
    // Without an identifier there is nothing to rename: the dialog stays.
    if (!container() || conversationId.isEmpty()) {
        Q_EMIT renameNotSent();
        co_return;
    }
    HomeProvider &home = container()->get<HomeProvider>();
    // Read before the wait, so the request names the workspace the rename was asked in.
    const QString workspace = workspaceId();
    // The outcome is told even after a workspace switch.
    const auto renamed = co_await guarded(core::acrossResets, home.updateConversation(conversationId, workspace, title));
    // An empty result means guarded() has no answer to give, so neither success nor refusal is
    // announced.
    if (!renamed)
        co_return;
    // The selection may have moved during the request, so it is compared now. The stored title is
    // updated as the fallback for a conversation missing from the loaded list.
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
        // Unlike a rename, a deletion that cannot be sent still reports as finished, with false.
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
    // Runs between the two signals, so deleteFinished listeners find the selection already dealt
    // with. A different conversation chosen meanwhile is left alone.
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
    // Reads nothing from this object, so the caller has to supply the current title to compare
    // with.
    return conversation_title::canRename(text, currentTitle);
}

} // namespace kestrum

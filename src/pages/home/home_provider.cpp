/*
 * Keeps one list of conversations in step with the service: page loads replace or extend it, and
 * deletes and renames touch it only after the service agreed. First-page and next-page loads run
 * on a lane each, so a new first page can drop both. Local changes are numbered through
 * markChanged(), and refreshConversationDetails() compares those numbers with the one it noted
 * before asking, so that an older answer can't undo a newer rename or delete.
 */
#include "pages/home/home_provider.h"

#include "core/clock.h"
#include "core/logging.h"
#include "services/analytics/analytics_service.h"
#include "services/apis/chat/chat_api.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

using models::ConversationDataResponse;

// An entry without an id matches nothing, not even an empty id.
bool hasId(const ConversationDataResponse &entry, const QString &id)
{
    return entry.id && *entry.id == id;
}

} // namespace

HomeProvider::HomeProvider(core::Container &container)
    : core::Notifier<HomeUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(std::make_unique<api::ChatApi>(container))
{
}

// Defined here because ChatApi is only declared in the header, and unique_ptr needs the complete
// type to delete it.
HomeProvider::~HomeProvider() = default;

bool HomeProvider::hasMoreAfter(const models::ListConversationResponse &page, qint64 take)
{
    // A next page named by the service settles it. Otherwise a full page counts as a sign of more:
    // 20 entries for a take of 20 give true, 13 give false. When the last page happens to be full,
    // one more request comes back empty and ends it, as 0 is not 20.
    if (page.meta && page.meta->next && *page.meta->next > 0)
        return true;
    return take > 0 && page.data.size() == take;
}

QCoro::Task<void> HomeProvider::getListConversation(QString workspaceId, models::PageRequest request,
                                                    std::optional<QString> keyword)
{
    // A next-page load still running belongs to the list this one replaces.
    m_nextPage.take();
    // isLoadingMore is lowered here because the dropped next-page load no longer does it; left
    // raised, it would make loadMoreConversations() return at once.
    update([](HomeUIModel &next) {
        next.isLoading = true;
        next.isLoadingMore = false;
        next.errorTextFromServer.clear();
    });
    const auto answer = co_await guarded(m_firstPage, m_api->getListConversation(workspaceId, request, keyword),
                                         [this](const QString &message) {
        qCDebug(lcState).noquote() << "error: " + message;
        update([&](HomeUIModel &next) {
            next.errorTextFromServer = message;
            next.isLoading = false;
        });
    });
    // On a failure the callback above has already stored the message, and the old list, page
    // number and hasMoreConversations stay as they were.
    if (!answer)
        co_return;
    update([&](HomeUIModel &next) {
        next.conversations = answer->data;
        next.isLoading = false;
        next.hasMoreConversations = hasMoreAfter(*answer, request.take);
        next.currentPage = int(request.page);
    });
}

QCoro::Task<void> HomeProvider::loadMoreConversations(QString workspaceId, int take, std::optional<QString> keyword)
{
    if (state().isLoadingMore || !state().hasMoreConversations)
        co_return;
    update([](HomeUIModel &next) { next.isLoadingMore = true; });
    // Worked out before the wait and stored only on success, so after a failure the next call asks
    // for the same page again.
    const int page = state().currentPage + 1;
    const auto answer = co_await guarded(m_nextPage, m_api->getListConversation(workspaceId, {page, take}, keyword),
                                         [this](const QString &message) {
        qCDebug(lcState).noquote() << "error loading more conversations: " + message;
        update([&](HomeUIModel &next) {
            next.errorTextFromServer = message;
            next.isLoadingMore = false;
        });
    });
    if (!answer)
        co_return;
    update([&](HomeUIModel &next) {
        next.conversations += answer->data;
        next.isLoadingMore = false;
        next.hasMoreConversations = hasMoreAfter(*answer, take);
        next.currentPage = page;
    });
}

QCoro::Task<bool> HomeProvider::deleteConversation(QString conversationId, QString workspaceId)
{
    const auto deleted = co_await guarded(m_api->deleteConversation(conversationId, workspaceId),
                                          [](const QString &message) {
        qCDebug(lcState).noquote() << "error deleting conversation: " + message;
    });
    if (!deleted || !*deleted)
        co_return false;
    // Numbered as well as removed: a refresh still on its way would otherwise find the entry
    // unlisted and put it back.
    markChanged(conversationId);
    update([&](HomeUIModel &next) {
        next.conversations.removeIf([&](const ConversationDataResponse &entry) { return hasId(entry, conversationId); });
    });
    co_return true;
}

QCoro::Task<bool> HomeProvider::updateConversation(QString conversationId, QString workspaceId, QString title)
{
    const auto renamed = co_await guarded(m_api->updateConversation(conversationId, workspaceId, title),
                                          [](const QString &message) {
        qCDebug(lcState).noquote() << "error updating conversation: " + message;
    });
    if (!renamed || !*renamed)
        co_return false;
    updateConversationTitleLocally(conversationId, title);
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("chat_conversation_renamed"));
    co_return true;
}

void HomeProvider::updateConversationTitleLocally(const QString &conversationId, const QString &title)
{
    // Only titles set on this side are numbered. A title fetched by refreshConversationDetails()
    // goes through setTitle() directly, so it doesn't count as a local change.
    markChanged(conversationId);
    setTitle(conversationId, title);
}

void HomeProvider::setTitle(const QString &conversationId, const QString &title)
{
    update([&](HomeUIModel &next) {
        for (ConversationDataResponse &entry : next.conversations) {
            if (hasId(entry, conversationId))
                entry.title = title;
        }
    });
}

void HomeProvider::insertTemporaryConversation(const QString &conversationId, const QString &agentId)
{
    const QList<ConversationDataResponse> &list = state().conversations;
    // A second call for the same conversation leaves the existing entry alone, with any title it
    // has gained since.
    if (std::any_of(list.begin(), list.end(), [&](const auto &entry) { return hasId(entry, conversationId); }))
        return;
    const QString now = m_container.clock().now().toLocalTime().toString(Qt::ISODateWithMs);
    ConversationDataResponse entry;
    entry.id = conversationId;
    entry.title = QStringLiteral("New Conversation");
    entry.createdAt = now;
    entry.updatedAt = now;
    entry.isActive = true;
    // Left unset when no agent is given, so that a later refresh can fill it in.
    if (!agentId.isEmpty())
        entry.agentId = agentId;
    update([&](HomeUIModel &next) { next.conversations.prepend(entry); });
}

QCoro::Task<void> HomeProvider::refreshConversationDetails(QString conversationId, QString workspaceId)
{
    // Noted before the request goes out. With 4 noted, a rename during the wait stores 5, and 5 >
    // 4 marks the fetched entry as outdated; an id never changed here reads as 0 and is not.
    const quint64 asked = m_changes;
    // Only the first 20 conversations are asked for; one that is not among them is left as it is.
    const auto answer = co_await guarded(m_api->getListConversation(workspaceId, {1, 20}), [](const QString &message) {
        qCCritical(lcState).noquote() << "Error refreshing conversation details: " + message;
    });
    if (!answer)
        co_return;
    const auto found = std::find_if(answer->data.begin(), answer->data.end(),
                                    [&](const auto &entry) { return hasId(entry, conversationId); });
    if (found == answer->data.end())
        co_return;
    // Renamed or deleted here since the page was asked for: the page tells
    // of the entry as it was before.
    const bool changedSince = m_changedAt.value(conversationId, 0) > asked;
    // Read after the wait, since the list may have been reloaded or edited meanwhile.
    const QList<ConversationDataResponse> &list = state().conversations;
    const bool listed =
        std::any_of(list.begin(), list.end(), [&](const auto &entry) { return hasId(entry, conversationId); });
    if (!listed) {
        if (changedSince)
            co_return;
        const ConversationDataResponse fetched = *found;
        update([&](HomeUIModel &next) { next.conversations.prepend(fetched); });
        co_return;
    }
    if (found->title && !found->title->isEmpty() && !changedSince)
        setTitle(conversationId, *found->title);
    // A placeholder learns whose conversation it is.
    const std::optional<QString> agentId = found->agentId;
    if (agentId && !agentId->isEmpty()) {
        update([&](HomeUIModel &next) {
            for (ConversationDataResponse &entry : next.conversations) {
                if (hasId(entry, conversationId) && entry.agentId.value_or(QString()).isEmpty())
                    entry.agentId = agentId;
            }
        });
    }
}

void HomeProvider::onReset()
{
    // m_changes keeps counting on purpose of order: started again from 0, new changes could get
    // numbers below one that a running refresh has noted.
    m_changedAt.clear();
}

void HomeProvider::setGlobalLoading(bool value)
{
    update([value](HomeUIModel &next) { next.isGlobalLoading = value; });
}

} // namespace kestrum

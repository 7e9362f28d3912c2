#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/page_request.h"
#include "pages/home/home_ui_model.h"

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum::api {
class ChatApi;
}

namespace kestrum {

// The conversation list of the current workspace, loaded page by page, and
// the app-wide loading flag; one list serves both layouts. Callers pass the
// workspace the request is for (sent as "X-Org-Id").
//
// Workspace state: a sign-out or a workspace switch empties the list, and an
// answer to a request made before that is dropped. A first-page load
// supersedes every earlier load (an older search that answers late, or a
// next-page load still running, changes nothing).
class HomeProvider : public core::Notifier<HomeUIModel> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(HomeProvider)
    Q_PROPERTY(kestrum::HomeUIModel state READ state NOTIFY stateChanged)
public:
    explicit HomeProvider(core::Container &container);
    ~HomeProvider() override;

    // Loads one page and puts it in place of the list.
    QCoro::Task<void> getListConversation(QString workspaceId, models::PageRequest request,
                                          std::optional<QString> keyword = std::nullopt);
    // Loads the page after `currentPage` and appends it, unless one is
    // loading or no page is left.
    QCoro::Task<void> loadMoreConversations(QString workspaceId, int take,
                                            std::optional<QString> keyword = std::nullopt);
    // Each answers whether the service did it; the list changes only then.
    QCoro::Task<bool> deleteConversation(QString conversationId, QString workspaceId);
    QCoro::Task<bool> updateConversation(QString conversationId, QString workspaceId, QString title);
    // Retitles the entry without asking the service.
    void updateConversationTitleLocally(const QString &conversationId, const QString &title);
    // A placeholder entry at the top for a conversation just started, of
    // `agentId` when given (a reopened conversation is found to be the
    // agent's by it).
    void insertTemporaryConversation(const QString &conversationId, const QString &agentId = QString());
    // Fetches the newest page and merges the one entry into the list: its
    // title when the service gives one, its agent when the entry has none.
    // A title set or a delete made here while it was on its way is newer
    // than what it fetched: that entry keeps its title, or stays away.
    QCoro::Task<void> refreshConversationDetails(QString conversationId, QString workspaceId);
    Q_INVOKABLE void setGlobalLoading(bool value);

    // Whether a page of `count` items asked with `take` leaves more pages.
    static bool hasMoreAfter(const models::ListConversationResponse &page, qint64 take);

protected:
    void onReset() override;

private:
    void setTitle(const QString &conversationId, const QString &title);
    // The local changes of entries (a title set, a delete), numbered in turn.
    void markChanged(const QString &conversationId) { m_changedAt.insert(conversationId, ++m_changes); }

    core::Container &m_container;
    std::unique_ptr<api::ChatApi> m_api;
    core::Lane m_firstPage;
    core::Lane m_nextPage;
    quint64 m_changes = 0;
    QHash<QString, quint64> m_changedAt;
};

} // namespace kestrum

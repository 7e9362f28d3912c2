#pragma once

#include "models/remote/chat_response/conversation_data_response.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The conversation list of the current workspace, page by page, and the
// app-wide loading flag.
struct HomeUIModel {
    Q_GADGET
    QML_VALUE_TYPE(homeUIModel)
    Q_PROPERTY(int conversationCount READ conversationCount)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString errorTextFromServer MEMBER errorTextFromServer)
    Q_PROPERTY(bool hasMoreConversations MEMBER hasMoreConversations)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(bool isGlobalLoading MEMBER isGlobalLoading)
public:
    // The loaded pages in the service's order, the newest page last.
    QList<models::ConversationDataResponse> conversations;
    // A first-page load runs.
    bool isLoading = false;
    // The text of the last failed load; emptied when a first-page load starts.
    QString errorTextFromServer;
    bool hasMoreConversations = true;
    // A next-page load runs.
    bool isLoadingMore = false;
    // The last page loaded (from 1).
    int currentPage = 1;
    // The app-wide loading overlay shows.
    bool isGlobalLoading = false;

    static HomeUIModel getDefault() { return {}; }
    int conversationCount() const { return int(conversations.size()); }
    bool operator==(const HomeUIModel &) const = default;
};

} // namespace kestrum

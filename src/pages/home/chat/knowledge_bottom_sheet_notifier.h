#pragma once

// The knowledge picker with which a prompt gets knowledge files: the
// suggestions of the "Recently" tab and the knowledge tree of the "All
// locations" tab, at the root or inside a folder, page by page. Workspace
// state: a switch or a sign-out empties it and drops answers on their way.

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

struct KnowledgeBottomSheetState {
    Q_GADGET
    QML_VALUE_TYPE(knowledgeBottomSheetState)
    Q_PROPERTY(QList<kestrum::models::KnowledgeDataResponse> suggestionsDocuments MEMBER suggestionsDocuments)
    Q_PROPERTY(QList<kestrum::models::KnowledgeDataResponse> suggestionsFolders MEMBER suggestionsFolders)
    Q_PROPERTY(bool isLoadingSuggestions MEMBER isLoadingSuggestions)
    Q_PROPERTY(QString suggestionsError READ suggestionsErrorText)
    Q_PROPERTY(QList<kestrum::models::KnowledgeDataResponse> allLocationsData MEMBER allLocationsData)
    Q_PROPERTY(QList<kestrum::models::KnowledgeDataResponse> folderData MEMBER folderData)
    Q_PROPERTY(bool isLoadingAllLocations MEMBER isLoadingAllLocations)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(QString allLocationsError READ allLocationsErrorText)
    Q_PROPERTY(bool hasMoreData MEMBER hasMoreData)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(bool hasMoreDataInFolder MEMBER hasMoreDataInFolder)
    Q_PROPERTY(int currentPageInFolder MEMBER currentPageInFolder)
    Q_PROPERTY(QString currentFolderId READ currentFolderIdText)
public:
    QList<models::KnowledgeDataResponse> suggestionsDocuments;
    QList<models::KnowledgeDataResponse> suggestionsFolders;
    bool isLoadingSuggestions = false;
    std::optional<QString> suggestionsError;
    // The root of the tree, pages appended.
    QList<models::KnowledgeDataResponse> allLocationsData;
    // The open folder's items, pages appended.
    QList<models::KnowledgeDataResponse> folderData;
    // A first page is loading.
    bool isLoadingAllLocations = false;
    // A further page is loading.
    bool isLoadingMore = false;
    std::optional<QString> allLocationsError;
    bool hasMoreData = true;
    int currentPage = 1;
    bool hasMoreDataInFolder = true;
    int currentPageInFolder = 1;
    std::optional<QString> currentFolderId;

    QString suggestionsErrorText() const { return suggestionsError.value_or(QString()); }
    QString allLocationsErrorText() const { return allLocationsError.value_or(QString()); }
    QString currentFolderIdText() const { return currentFolderId.value_or(QString()); }
    static KnowledgeBottomSheetState getDefault() { return {}; }
    bool operator==(const KnowledgeBottomSheetState &) const = default;
};

class KnowledgeBottomSheetNotifier : public core::Notifier<KnowledgeBottomSheetState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(KnowledgeBottomSheetNotifier)
    Q_PROPERTY(kestrum::KnowledgeBottomSheetState state READ state NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 30;
    static constexpr int kSuggestionLimit = 10;

    explicit KnowledgeBottomSheetNotifier(core::Container &container);

    // The "Recently" tab. A failure keeps the suggestions shown.
    QCoro::Task<void> fetchSuggestions(std::optional<QString> keyword = std::nullopt);
    // One page of the root (no parent) or of a folder, newest first; pages
    // after the first are appended. Only the newest request of the root and
    // of the folder list is shown.
    QCoro::Task<void> fetchAllLocations(std::optional<QString> keyword = std::nullopt,
                                        std::optional<QString> parentFolderId = std::nullopt, int page = 1);
    // The next page of the open folder or of the root; nothing while any
    // page loads or when none is left.
    QCoro::Task<void> loadMore(bool inFolder, std::optional<QString> keyword = std::nullopt);
    QCoro::Task<void> enterFolder(QString folderId, std::optional<QString> keyword = std::nullopt);
    QCoro::Task<void> exitFolder(std::optional<QString> keyword, QString parentFolderId);
    // Empties the folder list and starts its paging again.
    Q_INVOKABLE void clearFolderNavigation();
    // Back to the initial state; answers still on their way are dropped.
    Q_INVOKABLE void reset() { core::ScopedState::reset(); }
    // Starts the AI processing of files; false when the service refused.
    QCoro::Task<bool> triggerRagBulk(QStringList knowledgeIds);

private:
    QCoro::Task<void> openFolder(QString folderId, std::optional<QString> keyword);

    api::KnowledgeApi m_api;
    core::Lane m_suggestions;
    core::Lane m_root;
    core::Lane m_folder;
};

} // namespace kestrum

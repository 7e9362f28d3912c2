#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kestrum {

struct TagListState {
    QList<models::TagData> tags; // pages appended in order
    bool isLoading = false; // a first page
    bool isLoadingMore = false; // a further page
    bool hasMoreData = true;
    int currentPage = 1;
    std::optional<QString> error;
    qint64 totalTags = 0; // as reported with the last first page
    std::optional<QString> keyword; // of the latest load; further pages keep it

    static TagListState getDefault() { return {}; }
};

// How a create or change of a tag ended. `code` is the service's error code
// when it refused (screens decide on it, never on the text shown).
struct TagResult {
    bool success = false;
    std::optional<QString> message;
    QString code;

    static inline const QString kTagExists = QStringLiteral("error.tag_exist");
    bool alreadyExists() const { return code == kTagExists; }
};

// The workspace's knowledge tags, paged and searchable, and the tag
// operations: create, rename and recolour, delete, and putting tags on files
// and taking them off. Tag filters, pickers, the tag pages and the edit-tags
// dialogs share it. Workspace state. No operation throws.
//
// A list keeps the page size of its first page for its further pages, so a
// first page of 100 continues with page 2 of 100: no tag is listed twice and
// none is skipped.
class TagListNotifier : public core::Notifier<TagListState> {
    Q_OBJECT
public:
    static constexpr int kDefaultTake = 30;
    static constexpr int kWideTake = 100; // filters, pickers, the desktop pages

    explicit TagListNotifier(core::Container &container);

    QCoro::Task<void> fetchTagList(std::optional<QString> keyword = std::nullopt, int page = 1, int take = kDefaultTake);
    QCoro::Task<void> loadMore();
    QCoro::Task<void> refresh(std::optional<QString> keyword = std::nullopt);
    void clearTags();

    // Names are sent trimmed.
    QCoro::Task<TagResult> addNewTag(QString name);
    // An empty colour code leaves the tag's colour as it is.
    QCoro::Task<TagResult> updateExistingTag(QString name, QString tagId, std::optional<QString> colorCode = std::nullopt);
    QCoro::Task<bool> deleteTag(QString tagId);
    // False without a request when no file is given or nothing is to change.
    QCoro::Task<bool> addTagsToFile(QStringList addTagIds, QStringList knowledgeIds, QStringList removeTagIds);

private:
    QCoro::Task<TagResult> settle(std::optional<bool> status, std::exception_ptr failure, QString fallback);

    api::KnowledgeApi m_api;
    core::Lane m_listLane;
    int m_take = kDefaultTake;
};

} // namespace kestrum

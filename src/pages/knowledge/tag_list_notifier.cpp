/*
 * Keeps a paged, searchable list of tags in one state object and sends tag changes to the
 * knowledge API. List loads go through fetchTagList, which writes the loading flags first, waits
 * on m_listLane and then writes either the tags or the error text. Creating and updating share
 * settle, which turns the answer into a TagResult and reloads the list on success; deleting
 * reloads it too. Putting tags on files changes no tag, so it leaves the list alone.
 */
#include "pages/knowledge/tag_list_notifier.h"

#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_outcome.h"

namespace kestrum {

using knowledge_outcome::outcomeOf;

TagListNotifier::TagListNotifier(core::Container &container)
    : core::Notifier<TagListState>(core::Scope::Workspace)
    , m_api(container)
{
}

// Page 1 replaces the list and later pages are appended, so pages must be asked for in order. A
// dropped load returns without touching the flags, because the newer load has already set them for
// itself. After a failure the tags and currentPage stay as they were, so loadMore asks for the
// same page again.
QCoro::Task<void> TagListNotifier::fetchTagList(std::optional<QString> keyword, int page, int take)
{
    // Only a first page sets the size that loadMore reuses. Changing it midway would shift the
    // page boundaries.
    if (page == 1)
        m_take = take;
    update([&](TagListState &next) {
        next.isLoading = page == 1;
        next.isLoadingMore = page > 1;
        next.error.reset();
        next.keyword = keyword;
    });
    models::ListTagsRequest request;
    request.page = page;
    request.take = take;
    if (keyword && !keyword->isEmpty())
        request.keyword = keyword;
    // The newest load wins: an older search answering late is dropped.
    const auto answer = co_await guarded(m_listLane, outcomeOf(m_api.getListTags(std::move(request))));
    if (!answer)
        co_return;
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](TagListState &next) {
            next.isLoading = false;
            next.isLoadingMore = false;
            next.error = text;
        });
        co_return;
    }
    const models::ListTagsResponse &list = *answer->value;
    update([&](TagListState &next) {
        if (page == 1)
            next.tags = list.data;
        else
            next.tags.append(list.data);
        // A full page is taken to mean that more may follow: with take 30, 30 tags give true and
        // 12 give false. When the tags end exactly on a page boundary, one further, empty page is
        // loaded before this turns false.
        next.hasMoreData = list.data.size() >= take;
        // Further pages keep the total from page 1; an answer without meta or total counts as 0.
        if (page == 1)
            next.totalTags = list.meta ? list.meta->total.value_or(0) : 0;
        next.currentPage = page;
        next.isLoading = false;
        next.isLoadingMore = false;
    });
}

QCoro::Task<void> TagListNotifier::loadMore()
{
    const TagListState &now = state();
    // The flags are checked here because a second call during a load would ask for a page that is
    // already on its way.
    if (!now.hasMoreData || now.isLoading || now.isLoadingMore)
        co_return;
    co_await fetchTagList(now.keyword, now.currentPage + 1, m_take);
}

QCoro::Task<void> TagListNotifier::refresh(std::optional<QString> keyword)
{
    return fetchTagList(std::move(keyword), 1, kDefaultTake);
}

void TagListNotifier::clearTags()
{
    // Taking the lane makes a load still under way count as outdated; its late answer would
    // otherwise refill the list just cleared.
    m_listLane.take();
    setState(TagListState::getDefault());
}

// Tells three endings apart: a failed call gives the mapped text and its code, an answer with a
// false or absent status gives the fallback text and an empty code, and a true status gives
// success. Only the failed call writes the error into the state.
QCoro::Task<TagResult> TagListNotifier::settle(std::optional<bool> status, std::exception_ptr failure, QString fallback)
{
    if (failure) {
        const KnowledgeError error = KnowledgeError::of(failure, fallback);
        update([&](TagListState &next) { next.error = error.text; });
        co_return TagResult{false, error.text, error.code};
    }
    if (!status.value_or(false))
        co_return TagResult{false, fallback, QString()};
    // The change has already been made on the service, so the result is success whatever becomes
    // of this reload. The reload has no keyword and starts at page 1 with kDefaultTake, which ends
    // a search shown before.
    const bool refreshed = co_await guarded(refresh());
    Q_UNUSED(refreshed);
    co_return TagResult{true, std::nullopt, QString()};
}

QCoro::Task<TagResult> TagListNotifier::addNewTag(QString name)
{
    models::AddTagRequest request;
    request.name = name.trimmed();
    const auto answer = co_await guarded(outcomeOf(m_api.addTagKnowledge(std::move(request))));
    if (!answer)
        co_return TagResult{};
    // A failed call has no value to read a status from, so settle receives nullopt here and
    // decides on the failure instead.
    const std::optional<bool> status = answer->value ? std::optional(answer->value->status) : std::nullopt;
    const QString fallback = S::current().error_tag_create_failed();
    const std::exception_ptr failure = answer->failure;
    TagResult result = co_await settle(status, failure, fallback);
    co_return result;
}

QCoro::Task<TagResult> TagListNotifier::updateExistingTag(QString name, QString tagId, std::optional<QString> colorCode)
{
    models::UpdateTagRequest request;
    request.name = name.trimmed();
    if (colorCode && !colorCode->isEmpty())
        request.colorCode = colorCode;
    const auto answer = co_await guarded(outcomeOf(m_api.updateTagKnowledge(std::move(tagId), std::move(request))));
    if (!answer)
        co_return TagResult{};
    const std::optional<bool> status = answer->value ? std::optional(answer->value->status) : std::nullopt;
    const QString fallback = S::current().error_tag_update_failed();
    const std::exception_ptr failure = answer->failure;
    TagResult result = co_await settle(status, failure, fallback);
    co_return result;
}

// True means the service confirmed the delete, not that the reload worked. Only a failed call
// stores an error text; a false status just returns false.
QCoro::Task<bool> TagListNotifier::deleteTag(QString tagId)
{
    const auto answer = co_await guarded(outcomeOf(m_api.deleteTagKnowledge(std::move(tagId))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        qCDebug(lcState).noquote() << "Error:" << knowledge_outcome::failureText(answer->failure);
        const QString text = mapKnowledgeError(answer->failure);
        update([&](TagListState &next) { next.error = text; });
        co_return false;
    }
    if (!answer->value->status)
        co_return false;
    const bool refreshed = co_await guarded(refresh());
    Q_UNUSED(refreshed);
    co_return true;
}

// The emptiness checks come before the lists are moved into the request. Either tag list may be
// empty alone, so one call can add, remove or do both.
QCoro::Task<bool> TagListNotifier::addTagsToFile(QStringList addTagIds, QStringList knowledgeIds, QStringList removeTagIds)
{
    if (knowledgeIds.isEmpty() || (addTagIds.isEmpty() && removeTagIds.isEmpty()))
        co_return false;
    models::AddTagToFileRequest request;
    request.knowledgeIds = std::move(knowledgeIds);
    request.addTagsIds = std::move(addTagIds);
    request.removeTagsIds = std::move(removeTagIds);
    const auto answer = co_await guarded(outcomeOf(m_api.bulkUpdateTagToFile(std::move(request))));
    if (!answer)
        co_return false;
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](TagListState &next) { next.error = text; });
        co_return false;
    }
    co_return answer->value->data.success;
}

} // namespace kestrum

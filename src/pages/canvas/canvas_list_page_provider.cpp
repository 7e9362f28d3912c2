/*
 * Keeps the listing of canvases, fetched page by page, and takes in small local edits to it.
 * fetchCanvasList starts again at page 1 and replaces the items; loadMore adds the page after
 * currentPage under the same keyword, and both end in apply. The two fetches run in separate
 * lanes, and starting afresh also takes the one for further pages. The update and remove methods
 * change only the items held here and send nothing to the service.
 */
#include "pages/canvas/canvas_list_page_provider.h"

#include "core/logging.h"
#include "generated/l10n.h"
#include "services/analytics/analytics_service.h"

namespace kestrum {

namespace {

bool matches(const models::CanvasDataResponse &item, const QString &id)
{
    // Callers may hold either id, so an item answers to both.
    return item.id == id || item.externalCanvasId == id;
}

} // namespace

CanvasListPageProvider::CanvasListPageProvider(core::Container &container)
    : core::Notifier<CanvasListPageState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

models::ListCanvasKnowledgeRequest CanvasListPageProvider::pageRequest(int page,
                                                                       const std::optional<QString> &keyword) const
{
    models::ListCanvasKnowledgeRequest request;
    request.page = page;
    request.take = kPageSize;
    request.keyword = keyword;
    return request;
}

void CanvasListPageProvider::apply(const models::ListCanvasResponse &answer, int page, bool append)
{
    const std::optional<qint64> next = answer.meta ? answer.meta->next : std::nullopt;
    // A full page also counts as a sign of more, for answers that name no next page. If the last
    // page happens to be full, one further load brings an empty answer and hasMore turns false.
    const bool hasMore = next.has_value() || answer.data.size() == kPageSize;
    const int total = answer.meta && answer.meta->total ? int(*answer.meta->total) : 0;
    update([&](CanvasListPageState &state) {
        if (append)
            state.canvasItems.append(answer.data);
        else
            state.canvasItems = answer.data;
        state.currentPage = page;
        state.hasMore = hasMore;
        state.totalItems = total;
        state.errorMessage.reset();
        if (append)
            state.isLoadingMore = false;
        else
            state.isLoading = false;
    });
}

QCoro::Task<void> CanvasListPageProvider::fetchCanvasList(std::optional<QString> keyword)
{
    // A further page of the listing shown so far must not land on this one.
    m_nextPage.take();
    update([&](CanvasListPageState &state) {
        state.isLoading = true;
        state.isLoadingMore = false;
        state.errorMessage.reset();
        // Kept in the state because loadMore reads it there. Items of the former listing stay
        // until apply replaces them, also when this load fails.
        state.keyword = keyword;
    });
    const models::ListCanvasKnowledgeRequest request = pageRequest(1, keyword);
    const auto answer = co_await guarded(m_firstPage, m_api.getListCanvasKnowledge(request),
                                         [this](const QString &message) {
        qCDebug(lcState).noquote() << "Error fetching canvas list:" << message;
        update([](CanvasListPageState &state) {
            state.errorMessage = S::current().error_canvas_list_load_failed();
            state.isLoading = false;
        });
    });
    if (!answer)
        co_return;
    apply(*answer, 1, false);
}

QCoro::Task<void> CanvasListPageProvider::loadMore()
{
    // One further page at a time: currentPage moves only in apply, so a second call meanwhile
    // would ask for the same page.
    if (state().isLoadingMore || !state().hasMore)
        co_return;
    const int page = state().currentPage + 1;
    const models::ListCanvasKnowledgeRequest request = pageRequest(page, state().keyword);
    update([](CanvasListPageState &state) { state.isLoadingMore = true; });
    const auto answer = co_await guarded(m_nextPage, m_api.getListCanvasKnowledge(request),
                                         [this](const QString &message) {
        qCDebug(lcState).noquote() << "Error loading more canvas:" << message;
        // Fails quietly: no message is left, and currentPage and hasMore stay as they were, so the
        // next call asks for the same page again.
        update([](CanvasListPageState &state) {
            state.isLoadingMore = false;
            state.errorMessage.reset();
        });
    });
    if (!answer)
        co_return;
    apply(*answer, page, true);
}

QCoro::Task<models::CanvasSaveResponse> CanvasListPageProvider::createBlankCanvas()
{
    // An exception from the call passes to the caller before anything is logged. The list is left
    // as it is; the caller gets the new canvas.
    models::CanvasSaveResponse created = co_await m_api.createCanvas();
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("canvas_created"));
    co_return created;
}

void CanvasListPageProvider::updateCanvasStatus(const QString &id, const QString &status)
{
    update([&](CanvasListPageState &state) {
        state.errorMessage.reset();
        // An unknown id changes no item, yet the update still clears the error.
        for (models::CanvasDataResponse &item : state.canvasItems) {
            if (matches(item, id))
                item.status = status;
        }
    });
}

void CanvasListPageProvider::updateCanvasTitle(const QString &id, const QString &title)
{
    update([&](CanvasListPageState &state) {
        state.errorMessage.reset();
        for (models::CanvasDataResponse &item : state.canvasItems) {
            if (matches(item, id))
                item.title = title;
        }
    });
}

void CanvasListPageProvider::removeCanvasItem(const QString &id)
{
    update([&](CanvasListPageState &state) {
        const qsizetype removed =
            state.canvasItems.removeIf([&](const models::CanvasDataResponse &item) { return matches(item, id); });
        // The total is 0 when the service gave none, even with items held, so the subtraction is
        // kept from going negative.
        state.totalItems = std::max(0, state.totalItems - int(removed));
        state.errorMessage.reset();
    });
}

} // namespace kestrum

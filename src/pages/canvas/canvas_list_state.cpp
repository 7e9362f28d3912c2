/*
 * Connects the search field, scrolling and canvas creation to the workspace's shared canvas list.
 * Typed text enters the model at once and, unless it counts as empty, waits in a one-shot timer
 * before searchNow() asks the list; an emptied field skips the timer. Both kinds of request from
 * the field share the m_search lane, while creation has its own. The timer exists only after
 * started(), so code that may run earlier checks the container or the timer first.
 */
#include "pages/canvas/canvas_list_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/canvas/canvas_list_page_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

CanvasListState::CanvasListState(Keyword keyword, QObject *parent)
    : core::Notifier<CanvasListUIModel>(core::Scope::Workspace, CanvasListUIModel::getDefault(), parent)
    , m_keyword(keyword)
{
}

CanvasListState::CanvasListState(core::Container &container, Keyword keyword, QObject *parent)
    : core::Notifier<CanvasListUIModel>(container, core::Scope::Workspace, CanvasListUIModel::getDefault(), parent)
    , m_keyword(keyword)
{
}

CanvasListState::~CanvasListState() = default;

CanvasListPageProvider &CanvasListState::list() const
{
    return container()->get<CanvasListPageProvider>();
}

void CanvasListState::started()
{
    m_debounce = container()->clock().createTimer();
    m_debounce->setSingleShot(true);
    connect(m_debounce.get(), &core::ClockTimer::timeout, this, [this] {
        searchAsked();
        // Read when the timer fires, so it is the text after the last key.
        const QString keyword = m_keyword == Keyword::Trimmed ? state().searchText.trimmed() : state().searchText;
        run(m_search, searchNow(keyword), [] {});
    });
    // loadingMore() and the derived screen read the list's state directly, so its changes are
    // passed on as this object's own.
    connect(&list(), &CanvasListPageProvider::stateChanged, this, &CanvasListState::stateChanged);
    // Every visit starts from the first page of the whole list.
    run(list().fetchCanvasList(), [] {});
}

void CanvasListState::onReset()
{
    if (m_debounce)
        m_debounce->stop();
}

bool CanvasListState::loadingMore() const
{
    return container() && list().state().isLoadingMore;
}

void CanvasListState::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    // Each change restarts the wait: keys at 0 and 300 ms give one request at 800 ms, and an
    // emptied field leaves no search waiting behind it.
    if (m_debounce)
        m_debounce->stop();
    // Two spaces count as empty for Trimmed and fetch the whole list at once; for AsTyped they are
    // a keyword and wait out the delay.
    const bool empty = m_keyword == Keyword::Trimmed ? text.trimmed().isEmpty() : text.isEmpty();
    update([&](CanvasListUIModel &next) {
        next.searchText = text;
        next.searching = !empty;
    });
    if (!container())
        return;
    if (!empty) {
        m_debounce->start(kSearchDelayMs);
        return;
    }
    searchAsked();
    run(m_search, list().fetchCanvasList(), [] {});
}

void CanvasListState::clearSearch()
{
    if (m_debounce)
        m_debounce->stop();
    update([](CanvasListUIModel &next) {
        next.searchText.clear();
        next.searching = false;
    });
    Q_EMIT searchCleared();
    if (!container())
        return;
    searchAsked();
    run(m_search, list().fetchCanvasList(), [] {});
}

QCoro::Task<void> CanvasListState::searchNow(QString keyword)
{
    const bool done = co_await guarded(list().search(keyword));
    if (!done)
        co_return;
    update([](CanvasListUIModel &next) { next.searching = false; });
}

void CanvasListState::nearEnd()
{
    if (!container())
        return;
    const CanvasListPageState &s = list().state();
    // Scrolling can report the end many times over; these checks keep a second page request from
    // starting beside the first.
    if (!s.hasMore || s.isLoadingMore || s.isLoading || s.canvasItems.isEmpty())
        return;
    run(list().loadMore(), [] {});
}

void CanvasListState::createNewCanvas()
{
    if (state().creating || !container())
        return;
    update([](CanvasListUIModel &next) { next.creating = true; });
    run(m_create, create(), [] {});
}

QCoro::Task<void> CanvasListState::create()
{
    const auto answer = co_await guarded(list().createBlankCanvas(), [this](const QString &) {
        // Lowered before the signal, so a listener that asks for a canvas again is not turned away
        // by the check in createNewCanvas().
        update([](CanvasListUIModel &next) { next.creating = false; });
        Q_EMIT createFailed();
    });
    if (!answer)
        co_return;
    update([](CanvasListUIModel &next) { next.creating = false; });
    Q_EMIT canvasCreated(answer->data ? answer->data->externalCanvasId.value_or(QString()) : QString());
}

void CanvasListState::reloadList(std::optional<QString> keyword, std::function<void()> reloaded)
{
    run(list().refresh(std::move(keyword)), std::move(reloaded));
}

void CanvasListState::reloadList(core::Lane &lane, std::optional<QString> keyword, std::function<void()> reloaded)
{
    run(lane, list().refresh(std::move(keyword)), std::move(reloaded));
}

void CanvasListState::reloadOnItsOwn()
{
    list().run(list().refresh(), [] {});
}

} // namespace kestrum

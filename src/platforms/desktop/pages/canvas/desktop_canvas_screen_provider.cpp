#include "platforms/desktop/pages/canvas/desktop_canvas_screen_provider.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

DesktopCanvasScreenProvider::DesktopCanvasScreenProvider(QObject *parent)
    : core::Notifier<DesktopCanvasScreenUIModel>(core::Scope::Workspace, DesktopCanvasScreenUIModel::getDefault(),
                                                 parent)
{
}

DesktopCanvasScreenProvider::DesktopCanvasScreenProvider(core::Container &container, QObject *parent)
    : core::Notifier<DesktopCanvasScreenUIModel>(container, core::Scope::Workspace,
                                                 DesktopCanvasScreenUIModel::getDefault(), parent)
{
}

DesktopCanvasScreenProvider::~DesktopCanvasScreenProvider() = default;

void DesktopCanvasScreenProvider::started()
{
    m_debounce = container()->clock().createTimer();
    m_debounce->setSingleShot(true);
    connect(m_debounce.get(), &core::ClockTimer::timeout, this, [this] {
        run(search(state().searchText.trimmed()), [] {});
    });
    auto &navigation = container()->get<DesktopNavigationProvider>();
    connect(&navigation, &DesktopNavigationProvider::stateChanged, this,
            &DesktopCanvasScreenProvider::takeNavigationRequest);
    // Every visit starts from the first page of the whole list.
    auto &list = container()->get<CanvasListPageProvider>();
    connect(&list, &CanvasListPageProvider::stateChanged, this, &DesktopCanvasScreenProvider::stateChanged);
    // The rows follow the list and the search's marks.
    connect(this, &DesktopCanvasScreenProvider::stateChanged, this, &DesktopCanvasScreenProvider::showRows);
    list.run(list.fetchCanvasList(), [] {});
    takeNavigationRequest();
}

void DesktopCanvasScreenProvider::onReset()
{
    if (m_debounce)
        m_debounce->stop();
}

void DesktopCanvasScreenProvider::takeNavigationRequest()
{
    auto &navigation = container()->get<DesktopNavigationProvider>();
    const QString requested = navigation.state().selectedCanvasText();
    if (requested.isEmpty() || requested == state().selectedCanvasId)
        return;
    update([&](DesktopCanvasScreenUIModel &next) { next.selectedCanvasId = requested; });
    auto &list = container()->get<CanvasListPageProvider>();
    list.run(list.refresh(), [] {});
    // Taken once: a later choice in the list is not overridden.
    navigation.selectCanvas(std::nullopt);
}

QString DesktopCanvasScreenProvider::emptyTitle() const
{
    return state().searchQuery.isEmpty() ? QStringLiteral("No canvas yet") : QStringLiteral("No canvas found");
}

QString DesktopCanvasScreenProvider::emptyMessage() const
{
    return state().searchQuery.isEmpty() ? QStringLiteral("Create a new canvas to begin")
                                         : QStringLiteral("Try a different search term");
}

QString DesktopCanvasScreenProvider::emptyIcon() const
{
    return state().searchQuery.isEmpty() ? QStringLiteral("assets/app/svg/new_canvas_file_icon.svg")
                                         : QStringLiteral("assets/app/svg/search_off_icon.svg");
}

void DesktopCanvasScreenProvider::showRows()
{
    QList<DesktopCanvasListRow> rows;
    if (container()) {
        const QList<models::CanvasDataResponse> &items = container()->get<CanvasListPageProvider>().state().canvasItems;
        rows.reserve(items.size());
        for (const models::CanvasDataResponse &item : items) {
            const QString &id = item.externalCanvasId;
            rows.append({id.isEmpty() ? item.id : id, id, item.title, titleMarkup(item.title), isDraft(item.status)});
        }
    }
    m_rows.show(std::move(rows));
}

bool DesktopCanvasScreenProvider::showsShimmer() const
{
    if (!container())
        return false;
    const CanvasListPageState &list = container()->get<CanvasListPageProvider>().state();
    return list.isLoading && list.canvasItems.isEmpty();
}

bool DesktopCanvasScreenProvider::showsEmpty() const
{
    if (!container())
        return false;
    const CanvasListPageState &list = container()->get<CanvasListPageProvider>().state();
    return !list.isLoading && list.canvasItems.isEmpty();
}

bool DesktopCanvasScreenProvider::loadingMore() const
{
    return container() && container()->get<CanvasListPageProvider>().state().isLoadingMore;
}

void DesktopCanvasScreenProvider::setSearchText(const QString &text)
{
    if (text == state().searchText)
        return;
    if (m_debounce)
        m_debounce->stop();
    const QString trimmed = text.trimmed();
    update([&](DesktopCanvasScreenUIModel &next) {
        next.searchText = text;
        next.searchQuery = trimmed.toLower();
        next.searching = !trimmed.isEmpty();
    });
    if (!container())
        return;
    if (!trimmed.isEmpty()) {
        m_debounce->start(kSearchDelayMs);
        return;
    }
    auto &list = container()->get<CanvasListPageProvider>();
    list.run(list.fetchCanvasList(), [] {});
}

QCoro::Task<void> DesktopCanvasScreenProvider::search(QString keyword)
{
    const bool done = co_await guarded(container()->get<CanvasListPageProvider>().search(keyword));
    if (!done)
        co_return;
    // An answered search ends the spinner, even when a newer one waits.
    update([](DesktopCanvasScreenUIModel &next) { next.searching = false; });
}

void DesktopCanvasScreenProvider::clearSearch()
{
    if (m_debounce)
        m_debounce->stop();
    update([](DesktopCanvasScreenUIModel &next) {
        next.searchText.clear();
        next.searchQuery.clear();
        next.searching = false;
    });
    Q_EMIT searchCleared();
    if (!container())
        return;
    auto &list = container()->get<CanvasListPageProvider>();
    list.run(list.fetchCanvasList(), [] {});
}

void DesktopCanvasScreenProvider::selectCanvas(const QString &id)
{
    update([&](DesktopCanvasScreenUIModel &next) { next.selectedCanvasId = id; });
}

QCoro::Task<void> DesktopCanvasScreenProvider::createCanvas()
{
    auto &list = container()->get<CanvasListPageProvider>();
    const auto created = co_await guarded(m_create, list.createBlankCanvas(), [this](const QString &) {
        container()->get<ToastHelper>().showSuccess(QStringLiteral("Failed to create canvas"));
    });
    if (!created)
        co_return;
    const QString id = created->data ? created->data->externalCanvasId.value_or(QString()) : QString();
    const bool refreshed = co_await guarded(list.refresh());
    if (!refreshed)
        co_return;
    if (!id.isEmpty())
        update([&](DesktopCanvasScreenUIModel &next) { next.selectedCanvasId = id; });
}

void DesktopCanvasScreenProvider::createNewCanvas()
{
    run(createCanvas(), [] {});
}

void DesktopCanvasScreenProvider::canvasDeleted(const QString &id)
{
    if (id == state().selectedCanvasId)
        update([](DesktopCanvasScreenUIModel &next) { next.selectedCanvasId.clear(); });
    if (container())
        container()->get<CanvasListPageProvider>().removeCanvasItem(id);
}

void DesktopCanvasScreenProvider::toggleFullscreen()
{
    update([](DesktopCanvasScreenUIModel &next) { next.fullscreen = !next.fullscreen; });
}

void DesktopCanvasScreenProvider::reachedEnd()
{
    if (!container())
        return;
    auto &list = container()->get<CanvasListPageProvider>();
    if (!list.state().hasMore || list.state().isLoadingMore || list.state().isLoading)
        return;
    list.run(list.loadMore(), [] {});
}

QString DesktopCanvasScreenProvider::titleMarkup(const QString &title) const
{
    const QString shown = title.isEmpty() ? QStringLiteral("Untitled") : title;
    const QString &query = state().searchQuery;
    if (query.isEmpty())
        return shown.toHtmlEscaped();
    const QString lower = shown.toLower();
    QString markup;
    qsizetype from = 0;
    qsizetype at = lower.indexOf(query, from);
    while (at >= 0) {
        markup += shown.mid(from, at - from).toHtmlEscaped();
        markup += QStringLiteral("<span style=\"font-weight:700; background-color:#FEF0C7\">%1</span>")
                      .arg(shown.mid(at, query.size()).toHtmlEscaped());
        from = at + query.size();
        at = lower.indexOf(query, from);
    }
    markup += shown.mid(from).toHtmlEscaped();
    return markup;
}

} // namespace kestrum

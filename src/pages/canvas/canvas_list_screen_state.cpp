#include "pages/canvas/canvas_list_screen_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QVariantMap>

namespace kestrum {

CanvasListScreenState::CanvasListScreenState(QObject *parent)
    : core::Notifier<CanvasListScreenUIModel>(core::Scope::Workspace, CanvasListScreenUIModel::getDefault(), parent)
{
}

CanvasListScreenState::CanvasListScreenState(core::Container &container, QObject *parent)
    : core::Notifier<CanvasListScreenUIModel>(container, core::Scope::Workspace, CanvasListScreenUIModel::getDefault(),
                                              parent)
{
}

CanvasListScreenState::~CanvasListScreenState() = default;

CanvasListPageProvider &CanvasListScreenState::list() const
{
    return container()->get<CanvasListPageProvider>();
}

void CanvasListScreenState::started()
{
    m_debounce = container()->clock().createTimer();
    m_debounce->setSingleShot(true);
    connect(m_debounce.get(), &core::ClockTimer::timeout, this, [this] {
        update([](CanvasListScreenUIModel &next) { next.animateEntrance = false; });
        run(m_search, searchNow(state().searchText), [] {});
    });
    connect(&list(), &CanvasListPageProvider::stateChanged, this, &CanvasListScreenState::stateChanged);
    run(list().fetchCanvasList(), [] {});
}

bool CanvasListScreenState::loadingMore() const
{
    return container() && list().state().isLoadingMore;
}

QString CanvasListScreenState::content() const
{
    if (!container())
        return QStringLiteral("skeleton");
    const CanvasListPageState &s = list().state();
    if (s.canvasItems.isEmpty()) {
        if (s.isLoading)
            return QStringLiteral("skeleton");
        return s.errorMessage ? QStringLiteral("error") : QStringLiteral("empty");
    }
    return QStringLiteral("list");
}

QString CanvasListScreenState::countText() const
{
    return S::current().canvas_count(container() ? list().state().totalItems : 0);
}

QString CanvasListScreenState::errorText() const
{
    return container() ? list().state().errorText() : QString();
}

QString CanvasListScreenState::emptyTitle() const
{
    return state().searchText.isEmpty() ? S::current().canvas_empty_no_canvas()
                                        : S::current().canvas_empty_no_canvas_found();
}

QString CanvasListScreenState::emptySubtitle() const
{
    return state().searchText.isEmpty() ? S::current().canvas_empty_subtitle() : S::current().canvas_empty_search_hint();
}

QVariantList CanvasListScreenState::rows() const
{
    QVariantList out;
    if (!container())
        return out;
    const CanvasListPageState &s = list().state();
    const bool animated = state().animateEntrance && s.currentPage == 1 && !s.isLoadingMore;
    for (const models::CanvasDataResponse &item : s.canvasItems) {
        out << QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("externalId"), item.externalCanvasId},
            {QStringLiteral("title"), item.title.isEmpty() ? S::current().label_untitled() : item.title},
            {QStringLiteral("rawTitle"), item.title},
            {QStringLiteral("draft"), item.status == QStringLiteral("draft")},
            {QStringLiteral("processing"),
             item.knowledgeStatusText().compare(QStringLiteral("processing"), Qt::CaseInsensitive) == 0},
            {QStringLiteral("animated"), animated && out.size() < kAnimatedRows},
        };
    }
    return out;
}

void CanvasListScreenState::typed(const QString &text)
{
    if (text == state().searchText)
        return;
    m_debounce->stop();
    if (text.isEmpty()) {
        update([](CanvasListScreenUIModel &next) {
            next.searchText.clear();
            next.searching = false;
            next.animateEntrance = false;
        });
        run(m_search, list().search(QString()), [] {});
        return;
    }
    update([&](CanvasListScreenUIModel &next) {
        next.searchText = text;
        next.searching = true;
    });
    m_debounce->start(kSearchDelayMs);
}

void CanvasListScreenState::clearSearch()
{
    m_debounce->stop();
    update([](CanvasListScreenUIModel &next) {
        next.searchText.clear();
        next.searching = false;
        next.animateEntrance = false;
    });
    run(m_search, list().search(QString()), [] {});
}

QCoro::Task<void> CanvasListScreenState::searchNow(QString text)
{
    const bool done = co_await guarded(list().search(text));
    if (!done)
        co_return;
    update([](CanvasListScreenUIModel &next) { next.searching = false; });
}

void CanvasListScreenState::pulled()
{
    run(m_refresh, refreshNow(), [] {});
}

QCoro::Task<void> CanvasListScreenState::refreshNow()
{
    update([](CanvasListScreenUIModel &next) {
        next.animateEntrance = true;
        next.refreshing = true;
    });
    const std::optional<QString> keyword =
        state().searchText.isEmpty() ? std::nullopt : std::optional<QString>(state().searchText);
    const bool done = co_await guarded(list().refresh(keyword));
    if (!done)
        co_return;
    update([](CanvasListScreenUIModel &next) { next.refreshing = false; });
}

void CanvasListScreenState::retry()
{
    run(list().fetchCanvasList(), [] {});
}

void CanvasListScreenState::scrolled(qreal offset, qreal maximumOffset)
{
    const CanvasListPageState &s = list().state();
    if (offset >= maximumOffset - kLoadMoreDistance && !s.isLoadingMore && s.hasMore && !s.canvasItems.isEmpty())
        run(list().loadMore(), [] {});
}

void CanvasListScreenState::createCanvas()
{
    if (state().creating)
        return;
    update([](CanvasListScreenUIModel &next) { next.creating = true; });
    run(m_create, create(), [] {});
}

QCoro::Task<void> CanvasListScreenState::create()
{
    const auto answer = co_await guarded(list().createBlankCanvas(), [this](const QString &) {
        container()->get<ToastHelper>().showError(S::current().error_canvas_list_load_failed());
        update([](CanvasListScreenUIModel &next) { next.creating = false; });
    });
    if (!answer)
        co_return;
    update([](CanvasListScreenUIModel &next) { next.creating = false; });
    const QString id = answer->data ? answer->data->externalCanvasId.value_or(QString()) : QString();
    Q_EMIT openCanvas(id, QString(), true);
}

void CanvasListScreenState::newCanvasClosed()
{
    pulled();
}

} // namespace kestrum

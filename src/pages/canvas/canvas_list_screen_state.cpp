/*
 * Turns the shared canvas list into what the handheld screen draws: the content view, the texts
 * and the row maps are worked out afresh at each read from the list's state, the search text and
 * m_view. Input goes the other way: a pull or a scroll ends in the base's reload or next-page
 * call, and the result comes back as stateChanged. m_view sits outside the base's model, so its
 * changes go through changeView or, on a reset, an explicit signal.
 */
#include "pages/canvas/canvas_list_screen_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QVariantMap>

namespace kestrum {

CanvasListScreenState::CanvasListScreenState(QObject *parent)
    : CanvasListState(Keyword::AsTyped, parent)
{
    tellOutcomes();
}

CanvasListScreenState::CanvasListScreenState(core::Container &container, QObject *parent)
    : CanvasListState(container, Keyword::AsTyped, parent)
{
    tellOutcomes();
}

void CanvasListScreenState::tellOutcomes()
{
    connect(this, &CanvasListState::canvasCreated, this,
            [this](const QString &id) { Q_EMIT openCanvas(id, QString(), true); });
    connect(this, &CanvasListState::createFailed, this, [this] {
        container()->get<ToastHelper>().showError(S::current().error_canvas_list_load_failed());
    });
}

CanvasListScreenState::~CanvasListScreenState() = default;

void CanvasListScreenState::resetState()
{
    // Cleared before the base resets, so a listener woken on the way already reads the default
    // view.
    m_view = {};
    CanvasListState::resetState();
    Q_EMIT stateChanged();
}

void CanvasListScreenState::searchAsked()
{
    // Search results appear without the entrance; it stays off until the next pull or reset.
    changeView(m_view, [](CanvasListScreenView &next) { next.animateEntrance = false; });
}

QString CanvasListScreenState::content() const
{
    if (!container())
        return QStringLiteral("skeleton");
    const CanvasListPageState &s = list().state();
    // Items win over loading and error: a failed refresh of 50 listed canvases still shows the
    // list.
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
    return searchText().isEmpty() ? S::current().canvas_empty_no_canvas() : S::current().canvas_empty_no_canvas_found();
}

QString CanvasListScreenState::emptySubtitle() const
{
    return searchText().isEmpty() ? S::current().canvas_empty_subtitle() : S::current().canvas_empty_search_hint();
}

QVariantList CanvasListScreenState::rows() const
{
    QVariantList out;
    if (!container())
        return out;
    const CanvasListPageState &s = list().state();
    // Once page 2 is loaded or on its way no row animates, so further pages do not replay the
    // entrance.
    const bool animated = m_view.animateEntrance && s.currentPage == 1 && !s.isLoadingMore;
    for (const models::CanvasDataResponse &item : s.canvasItems) {
        // out.size() is read before this row is appended, so it is the row's index: rows 0 to 7
        // animate, row 8 does not.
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

void CanvasListScreenState::pulled()
{
    changeView(m_view, [](CanvasListScreenView &next) {
        next.animateEntrance = true;
        next.refreshing = true;
    });
    const std::optional<QString> keyword = searchText().isEmpty() ? std::nullopt : std::optional<QString>(searchText());
    reloadList(m_refresh, keyword,
               [this] { changeView(m_view, [](CanvasListScreenView &next) { next.refreshing = false; }); });
}

void CanvasListScreenState::retry()
{
    reloadList();
}

void CanvasListScreenState::scrolled(qreal offset, qreal maximumOffset)
{
    // With a maximum of 1000 this holds from 800 on; for a list too short to scroll (maximum 0) it
    // holds at 0 already.
    if (offset >= maximumOffset - kLoadMoreDistance)
        nearEnd();
}

void CanvasListScreenState::newCanvasClosed()
{
    pulled();
}

} // namespace kestrum

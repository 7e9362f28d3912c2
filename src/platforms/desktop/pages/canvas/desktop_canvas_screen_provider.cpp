/*
 * Ties the shared canvas list to the desktop screen's own view state, the open canvas and the
 * fullscreen flag. Once started, it listens for created canvases, for navigation requests and for
 * its own stateChanged, which rebuilds the rows from the list and the current search. The open
 * canvas changes through a choice in the list, a navigation request, a newly created canvas or a
 * deletion, and each of these goes through changeView() on m_view.
 */
#include "platforms/desktop/pages/canvas/desktop_canvas_screen_provider.h"

#include "core/container.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

DesktopCanvasScreenProvider::DesktopCanvasScreenProvider(QObject *parent)
    : CanvasListState(Keyword::Trimmed, parent)
{
}

DesktopCanvasScreenProvider::DesktopCanvasScreenProvider(core::Container &container, QObject *parent)
    : CanvasListState(container, Keyword::Trimmed, parent)
{
}

DesktopCanvasScreenProvider::~DesktopCanvasScreenProvider() = default;

void DesktopCanvasScreenProvider::started()
{
    // The base starts first; the connections below need the container, which is in place by the
    // time this runs.
    CanvasListState::started();
    connect(this, &CanvasListState::canvasCreated, this,
            [this](const QString &id) { openCreated(id); });
    connect(this, &CanvasListState::createFailed, this,
            [this] { container()->get<ToastHelper>().showSuccess(QStringLiteral("Failed to create canvas")); });
    auto &navigation = container()->get<DesktopNavigationProvider>();
    connect(&navigation, &DesktopNavigationProvider::stateChanged, this,
            &DesktopCanvasScreenProvider::takeNavigationRequest);
    // The rows follow the list and the search's marks.
    connect(this, &DesktopCanvasScreenProvider::stateChanged, this, &DesktopCanvasScreenProvider::showRows);
    // A request made before the connection above existed raised no signal here, so the current
    // navigation state is read once by hand.
    takeNavigationRequest();
}

void DesktopCanvasScreenProvider::resetState()
{
    // The view is emptied before the base resets, so the closing stateChanged finds no canvas open
    // and fullscreen off.
    m_view = {};
    CanvasListState::resetState();
    Q_EMIT stateChanged();
}

void DesktopCanvasScreenProvider::takeNavigationRequest()
{
    auto &navigation = container()->get<DesktopNavigationProvider>();
    const QString requested = navigation.state().selectedCanvasText();
    // Clearing the request at the end changes the navigation state and can lead back into this
    // slot; the empty request then stops it here.
    if (requested.isEmpty() || requested == m_view.selectedCanvasId)
        return;
    changeView(m_view, [&](DesktopCanvasScreenView &next) { next.selectedCanvasId = requested; });
    reloadOnItsOwn();
    // Taken once: a later choice in the list is not overridden.
    navigation.selectCanvas(std::nullopt);
}

QString DesktopCanvasScreenProvider::emptyTitle() const
{
    return searchQuery().isEmpty() ? QStringLiteral("No canvas yet") : QStringLiteral("No canvas found");
}

QString DesktopCanvasScreenProvider::emptyMessage() const
{
    return searchQuery().isEmpty() ? QStringLiteral("Create a new canvas to begin")
                                   : QStringLiteral("Try a different search term");
}

QString DesktopCanvasScreenProvider::emptyIcon() const
{
    return searchQuery().isEmpty() ? QStringLiteral("assets/app/svg/new_canvas_file_icon.svg")
                                   : QStringLiteral("assets/app/svg/search_off_icon.svg");
}

void DesktopCanvasScreenProvider::showRows()
{
    QList<DesktopCanvasListRow> rows;
    // Without a container there is no list to read, and the model is given an empty one.
    if (container()) {
        const QList<models::CanvasDataResponse> &items = list().state().canvasItems;
        rows.reserve(items.size());
        for (const models::CanvasDataResponse &item : items) {
            const QString &id = item.externalCanvasId;
            // The key falls back to the plain id, while canvasId stays the external id even when
            // empty. An item with id 7 and no external id gets key 7 and an empty canvasId.
            rows.append({id.isEmpty() ? item.id : id, id, item.title, titleMarkup(item.title), isDraft(item.status)});
        }
    }
    m_rows.show(std::move(rows));
}

bool DesktopCanvasScreenProvider::showsShimmer() const
{
    if (!container())
        return false;
    const CanvasListPageState &s = list().state();
    // Placeholders stand only for a first load; a reload with canvases already listed keeps them
    // on view. showsEmpty() covers the same empty list once loading is over.
    return s.isLoading && s.canvasItems.isEmpty();
}

bool DesktopCanvasScreenProvider::showsEmpty() const
{
    if (!container())
        return false;
    const CanvasListPageState &s = list().state();
    return !s.isLoading && s.canvasItems.isEmpty();
}

void DesktopCanvasScreenProvider::selectCanvas(const QString &id)
{
    changeView(m_view, [&](DesktopCanvasScreenView &next) { next.selectedCanvasId = id; });
}

void DesktopCanvasScreenProvider::openCreated(const QString &externalId)
{
    // The selection waits in the callback, which holds its own copy of the id because this call
    // has returned by the time the list is loaded.
    reloadList(std::nullopt, [this, externalId] {
        if (!externalId.isEmpty())
            changeView(m_view, [&](DesktopCanvasScreenView &next) { next.selectedCanvasId = externalId; });
    });
}

void DesktopCanvasScreenProvider::canvasDeleted(const QString &id)
{
    // The open canvas took the row out of the list.
    if (id == m_view.selectedCanvasId)
        changeView(m_view, [](DesktopCanvasScreenView &next) { next.selectedCanvasId.clear(); });
}

void DesktopCanvasScreenProvider::toggleFullscreen()
{
    changeView(m_view, [](DesktopCanvasScreenView &next) { next.fullscreen = !next.fullscreen; });
}

QString DesktopCanvasScreenProvider::titleMarkup(const QString &title) const
{
    const QString shown = title.isEmpty() ? QStringLiteral("Untitled") : title;
    const QString query = searchQuery();
    // Leaving early also protects the loop below: an empty query would match at every position and
    // never move forward.
    if (query.isEmpty())
        return shown.toHtmlEscaped();
    // The query is already in lower case, so matches are looked up in a lowered copy, while the
    // pieces are cut from shown and keep their capitals.
    const QString lower = shown.toLower();
    QString markup;
    qsizetype from = 0;
    qsizetype at = lower.indexOf(query, from);
    while (at >= 0) {
        // Each piece is escaped after cutting, so positions refer to the raw text and a search for
        // amp cannot match inside an escaped ampersand. For My Plan and the query plan, the match
        // is at 3: My and its space go out first, then Plan in the span, and from becomes 7.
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

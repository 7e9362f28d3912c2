#pragma once

// The workspace's canvas list, newest first, 50 a page: first page (with a
// search keyword), further pages, a new blank canvas, and local patches of
// listed canvases. Workspace state: a switch or a sign-out empties it and
// drops every answer still on its way.

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/canvas_response/canvas_data_response.h"
#include "models/remote/canvas_response/canvas_save_response.h"
#include "services/apis/canvas/canvas_api.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

struct CanvasListPageState {
    Q_GADGET
    QML_VALUE_TYPE(canvasListPageState)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
    Q_PROPERTY(QList<kestrum::models::CanvasDataResponse> canvasItems MEMBER canvasItems)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(int totalItems MEMBER totalItems)
    Q_PROPERTY(QString errorMessage READ errorText)
    Q_PROPERTY(QString keyword READ keywordText)
public:
    bool isLoading = false; // the first page is on its way
    bool isLoadingMore = false; // a further page is on its way
    QList<models::CanvasDataResponse> canvasItems; // in the service's order
    int currentPage = 1; // the last page loaded, from 1
    bool hasMore = true;
    int totalItems = 0; // as the service counts them
    std::optional<QString> errorMessage; // of the last failed first page
    std::optional<QString> keyword; // of the listing fetched last

    QString errorText() const { return errorMessage.value_or(QString()); }
    QString keywordText() const { return keyword.value_or(QString()); }
    static CanvasListPageState getDefault() { return {}; }
    bool operator==(const CanvasListPageState &) const = default;
};

class CanvasListPageProvider : public core::Notifier<CanvasListPageState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(CanvasListPageProvider)
    Q_PROPERTY(kestrum::CanvasListPageState state READ state NOTIFY stateChanged)
public:
    static constexpr int kPageSize = 50;

    explicit CanvasListPageProvider(core::Container &container);

    // The first page, with `keyword` (none or empty: every canvas). A
    // failure keeps the items and sets errorMessage. Only the newest first
    // page is shown, and it drops a further page still on its way.
    QCoro::Task<void> fetchCanvasList(std::optional<QString> keyword = std::nullopt);
    QCoro::Task<void> refresh(std::optional<QString> keyword = std::nullopt) { return fetchCanvasList(keyword); }
    QCoro::Task<void> search(QString keyword) { return fetchCanvasList(std::optional<QString>(keyword)); }
    // The next page of the listing fetched last; nothing while one is on
    // its way or when no more exist. A failure keeps everything.
    QCoro::Task<void> loadMore();
    // A new empty canvas on the service; a failure reaches the caller.
    QCoro::Task<models::CanvasSaveResponse> createBlankCanvas();

    // Local patches of every listed canvas whose id or external id is `id`.
    Q_INVOKABLE void updateCanvasStatus(const QString &id, const QString &status);
    Q_INVOKABLE void updateCanvasTitle(const QString &id, const QString &title);
    // Also lowers totalItems by one for each canvas taken out.
    Q_INVOKABLE void removeCanvasItem(const QString &id);

private:
    models::ListCanvasKnowledgeRequest pageRequest(int page, const std::optional<QString> &keyword) const;
    void apply(const models::ListCanvasResponse &answer, int page, bool append);

    core::Container &m_container;
    api::CanvasApi m_api;
    core::Lane m_firstPage;
    core::Lane m_nextPage;
};

} // namespace kestrum

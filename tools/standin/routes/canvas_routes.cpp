#include "routes/access.h"
#include "routes/paging.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

// Canvases: the list of one conversation's canvases, newest first. Seed
// data: fixtures/canvas.json.
static void registerCanvasRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/canvas"), Access::Member, [&server](const Request &request) {
        const Json &canvases = server.data()[QStringLiteral("canvas")]["canvases"];
        const std::string conversationId = request.queryValue(QStringLiteral("conversationId")).toStdString();
        Json rows = Json::array();
        for (const Json &canvas : canvases) {
            if (conversationId.empty() || canvas.value("conversationId", "") == conversationId)
                rows.push_back(canvas);
        }
        const qint64 page = paging::number(request, QStringLiteral("page"), 1);
        const qint64 take = paging::number(request, QStringLiteral("take"), 20);
        return Response::json({{"data", paging::slice(rows, page, take)},
                               {"meta", paging::meta(page, take, qint64(rows.size()))}});
    });
}

KESTRUM_STANDIN_ROUTES(canvas, registerCanvasRoutes)

} // namespace kestrum::standin

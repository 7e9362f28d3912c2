#include "routes/access.h"
#include "account_data.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

// The caller's workspace's connectors, connected or not. Seed data:
// fixtures/connector.json ("byWorkspace"."<workspace id>").
static void registerConnectorRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/connector/list"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        const std::string workspaceId = caller.workspace ? caller.workspace->value("id", "") : std::string();
        const Json &byWorkspace = server.data()[QStringLiteral("connector")]["byWorkspace"];
        Json rows = Json::array();
        if (byWorkspace.is_object() && byWorkspace.contains(workspaceId))
            rows = byWorkspace[workspaceId];
        return Response::json({{"data", rows}, {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(connector, registerConnectorRoutes)

} // namespace kestrum::standin

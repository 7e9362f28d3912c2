#include "standin/routes.h"

#include "standin/server.h"

namespace kestrum::standin {

// The one registration list. A new family of endpoints adds its line here.
void registerAllRoutes(Server &server)
{
    registerAgentRoutes(server);
    registerAuditRoutes(server);
    registerBillingRoutes(server);
    registerChatRoutes(server);
    registerDocumentRoutes(server);
    registerHomeRoutes(server);
    registerImageRoutes(server);
    registerMembersRoutes(server);
    registerOrganizationRoutes(server);
    registerProfileRoutes(server);
    registerSignInRoutes(server);
    registerStorageRoutes(server);
    registerTrashRoutes(server);
    registerUploadRoutes(server);
}

} // namespace kestrum::standin

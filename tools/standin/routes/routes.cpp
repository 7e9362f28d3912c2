#include "standin/routes.h"

#include "standin/server.h"

namespace kestrum::standin {

// The one registration list. A new family of endpoints adds its line here.
void registerAllRoutes(Server &server)
{
    registerAuthRoutes(server);
    registerStorageRoutes(server);
}

} // namespace kestrum::standin

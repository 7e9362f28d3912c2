/*
 * Hands PUT and GET requests under "/storage/" to the server's ObjectStorage, with Access::Anyone
 * and no caller passed on; the handlers keep a reference to that storage, so it has to outlive
 * them.
 */
#include "routes/access.h"
#include "standin/routes.h"

#include "standin/server.h"

namespace kestrum::standin {

// The pre-signed object-storage target (see ObjectStorage).
static void registerStorageRoutes(Server &server)
{
    ObjectStorage &storage = server.storage();
    serve(server, "PUT", QStringLiteral("/storage/*key"), Access::Anyone,
          [&storage](const Request &request) {
        return storage.put(request);
    });
    serve(server, "GET", QStringLiteral("/storage/*key"), Access::Anyone,
          [&storage](const Request &request) {
        return storage.get(request);
    });
}

KESTRUM_STANDIN_ROUTES(storage, registerStorageRoutes)

} // namespace kestrum::standin

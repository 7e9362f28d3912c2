#include "standin/routes.h"

#include "standin/server.h"

namespace kestrum::standin {

// The pre-signed object-storage target (see ObjectStorage).
void registerStorageRoutes(Server &server)
{
    ObjectStorage &storage = server.storage();
    server.route("PUT", QStringLiteral("/storage/*key"), [&storage](const Request &request) {
        return storage.put(request);
    });
    server.route("GET", QStringLiteral("/storage/*key"), [&storage](const Request &request) {
        return storage.get(request);
    });
}

} // namespace kestrum::standin

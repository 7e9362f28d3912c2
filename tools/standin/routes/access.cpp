/*
 * Runs the access check on each request before the handler: an error the check leaves in the
 * caller becomes the answer, and the handler is skipped.
 */
#include "routes/access.h"

namespace kestrum::standin {

void serve(Server &server, QByteArray method, const QString &pattern, Access access, CallerHandler handler)
{
    server.route(std::move(method), pattern, [&server, access, handler = std::move(handler)](const Request &request) {
        account::Caller caller;
        // Access::Anyone matches neither branch, so its handler gets a caller with null pointers.
        if (access == Access::SignedIn)
            caller = account::requireUser(server, request);
        else if (access == Access::Member)
            caller = account::requireMember(server, request);
        if (caller.error)
            return *caller.error;
        return handler(request, caller);
    });
}

} // namespace kestrum::standin

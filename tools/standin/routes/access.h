#pragma once

// Who may call a route of the stand-in, declared once where the route is
// added: the check runs before the handler, which gets the caller.

#include "routes/account_data.h"
#include "standin/server.h"

#include <functional>
#include <type_traits>

namespace kestrum::standin {

enum class Access {
    // No check (sign-in, the web application, pre-signed storage).
    Anyone,
    // A bearer token of a known user; otherwise 401 {"message":"Unauthorized"}.
    SignedIn,
    // SignedIn, and "X-Org-Id" names a workspace the user belongs to;
    // otherwise 400 without the header, 403 for any other workspace.
    Member,
};

// A handler that reads the caller: the user, and for Member the workspace
// and the membership.
using CallerHandler = std::function<Response(const Request &, const account::Caller &)>;

// Adds a route that answers only callers of `access`.
void serve(Server &server, QByteArray method, const QString &pattern, Access access, CallerHandler handler);

// The same for a handler that does not read the caller.
template <class F>
    requires std::is_invocable_r_v<Response, F, const Request &>
void serve(Server &server, QByteArray method, const QString &pattern, Access access, F handler)
{
    serve(server, std::move(method), pattern, access,
          CallerHandler([handler = std::move(handler)](const Request &request, const account::Caller &) {
              return handler(request);
          }));
}

} // namespace kestrum::standin

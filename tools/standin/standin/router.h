#pragma once

#include "standin/path_pattern.h"
#include "standin/request.h"
#include "standin/response.h"

#include <functional>
#include <optional>
#include <vector>

namespace kestrum::standin {

using Handler = std::function<Response(const Request &)>;

// The route table: method and address pattern to handler. Among the routes
// that match, the one with the most literal segments wins
// ("/v1/knowledge/trash" before "/v1/knowledge/:id").
class Router {
public:
    // Adds a route; a route of the same method and pattern is replaced, so
    // a test can swap one handler for its own.
    void add(QByteArray method, const QString &pattern, Handler handler);

    struct Match {
        const Handler *handler;
        QHash<QString, QString> params;
    };
    std::optional<Match> match(QByteArrayView method, QByteArrayView rawPath) const;

private:
    struct Route {
        QByteArray method;
        PathPattern pattern;
        Handler handler;
    };
    std::vector<Route> m_routes;
};

} // namespace kestrum::standin

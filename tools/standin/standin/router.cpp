/*
 * Keeps the routes in the order added and scans them all for each request, remembering the best
 * match so far.
 */
#include "standin/router.h"

namespace kestrum::standin {

void Router::add(QByteArray method, const QString &pattern, Handler handler)
{
    method = method.toUpper();
    for (Route &route : m_routes) {
        // Patterns compare as text, so "/a/:id" and "/a/:key" are separate routes.
        if (route.method == method && route.pattern.text() == pattern) {
            route.handler = std::move(handler);
            return;
        }
    }
    m_routes.push_back({std::move(method), PathPattern(pattern), std::move(handler)});
}

std::optional<Router::Match> Router::match(QByteArrayView method, QByteArrayView rawPath) const
{
    std::optional<Match> best;
    int bestLiterals = -1;
    for (const Route &route : m_routes) {
        // On equal literal counts the route added first wins. Starting from -1 lets a pattern
        // without literals match.
        if (route.method != method || route.pattern.literalCount() <= bestLiterals)
            continue;
        if (auto params = route.pattern.match(rawPath)) {
            // The handler pointer refers into m_routes, so it holds only until the next add().
            best = Match{&route.handler, std::move(*params)};
            bestLiterals = route.pattern.literalCount();
        }
    }
    return best;
}

} // namespace kestrum::standin

/*
 * Keeps an ordered list of faults and gives out at most one per request. The public setters differ
 * in the entry they pass to add(), which appends it. take() walks the list from the front, counts
 * a use of the first entry that fits and turns it into a Response, or returns nullopt when none
 * fits.
 */
#include "standin/fault_switches.h"

namespace kestrum::standin {

void FaultSwitches::add(Switch entry)
{
    // take() compares methods exactly, so "get" has to be stored as "GET".
    entry.method = entry.method.toUpper();
    // A zero count must stay out of the list: take() decrements before it tests, so 0 would become
    // -1, which is kAlways.
    if (entry.remaining == 0)
        return;
    m_switches.push_back(std::move(entry));
}

void FaultSwitches::failWith(QByteArray method, const QString &pattern, int status, QByteArray body,
                             int times)
{
    add({std::move(method), PathPattern(pattern), Kind::Status, status, std::move(body), 0, times});
}

void FaultSwitches::malformedBody(QByteArray method, const QString &pattern, int status, int times)
{
    add({std::move(method), PathPattern(pattern), Kind::Malformed, status, {}, 0, times});
}

void FaultSwitches::delay(QByteArray method, const QString &pattern, int ms, int times)
{
    add({std::move(method), PathPattern(pattern), Kind::Delay, 0, {}, ms, times});
}

void FaultSwitches::dropConnection(QByteArray method, const QString &pattern, int times)
{
    add({std::move(method), PathPattern(pattern), Kind::Drop, 0, {}, 0, times});
}

std::optional<Response> FaultSwitches::take(const Request &request,
                                            const std::function<Response()> &route)
{
    for (auto it = m_switches.begin(); it != m_switches.end(); ++it) {
        if (it->method != request.method || !it->pattern.match(request.rawPath))
            continue;
        // Copied because the erase below destroys the element. With remaining at 2, the first
        // match leaves 1 and the second removes the entry.
        const Switch entry = *it;
        if (it->remaining != kAlways && --it->remaining == 0)
            m_switches.erase(it);

        switch (entry.kind) {
        case Kind::Status: {
            // Null means that no body was given; an empty but non-null body is sent as it is.
            if (entry.body.isNull()) {
                return Response::error(entry.status, QStringLiteral("Stand-in fault for %1 %2")
                                                         .arg(QString::fromLatin1(request.method),
                                                              request.path));
            }
            return Response::raw(entry.body, "application/json; charset=utf-8", entry.status);
        }
        case Kind::Malformed:
            return Response::raw("{\"data\": [{\"id\": \"1\", \"name\": ", "application/json; charset=utf-8",
                                 entry.status);
        case Kind::Delay: {
            Response response = route();
            // Comes on top of a delay the route has set itself.
            response.delayMs += entry.delayMs;
            return response;
        }
        case Kind::Drop:
            return Response::dropped();
        }
    }
    return std::nullopt;
}

} // namespace kestrum::standin

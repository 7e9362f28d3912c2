#pragma once

#include "standin/path_pattern.h"
#include "standin/request.h"
#include "standin/response.h"

#include <optional>
#include <vector>

namespace kestrum::standin {

// Makes the next requests that match a method and an address pattern
// misbehave. Each switch serves `times` requests (kAlways: until cleared),
// oldest switch first.
class FaultSwitches {
public:
    static constexpr int kAlways = -1;

    // Answer `status` with `body` (default: the service's error body
    // {"statusCode":..., "message":...}) instead of the route.
    void failWith(QByteArray method, const QString &pattern, int status, QByteArray body = {},
                  int times = 1);
    // Answer `status` with a JSON content type and a body that is not JSON.
    void malformedBody(QByteArray method, const QString &pattern, int status = 200, int times = 1);
    // Answer as the route does, but only after `ms`.
    void delay(QByteArray method, const QString &pattern, int ms, int times = 1);
    // Close the connection without an answer.
    void dropConnection(QByteArray method, const QString &pattern, int times = 1);

    void clear() { m_switches.clear(); }
    // How many switches still have requests to serve.
    int pending() const { return int(m_switches.size()); }

    // Used by the server: the fault for this request (its use counted), if
    // any. `route` answers the request as its route would.
    std::optional<Response> take(const Request &request, const std::function<Response()> &route);

private:
    enum class Kind { Status, Malformed, Delay, Drop };
    struct Switch {
        QByteArray method;
        PathPattern pattern;
        Kind kind;
        int status = 0;
        QByteArray body;
        int delayMs = 0;
        int remaining = 1;
    };
    void add(Switch entry);
    std::vector<Switch> m_switches;
};

} // namespace kestrum::standin

#pragma once

#include <QNetworkAccessManager>

namespace kestrum::core {

class Container;

// The network access of the run's one-off transfers whose owner keeps no
// manager of its own (an account's address after its sign-in, an export
// saved from its link, a preview saved to Downloads), for the container's
// whole life: each manager runs its transfers on a thread of its own, and
// a manager made for one download started that thread and tore it down
// again each time, while the reply's last events were still on their way
// to it.
class SharedNetwork : public QNetworkAccessManager {
public:
    explicit SharedNetwork(Container &) {}
};

} // namespace kestrum::core

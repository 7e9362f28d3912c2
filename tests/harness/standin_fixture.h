#pragma once

#include "core/env.h"
#include "standin/server.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace kestrum::core {
class Container;
}

namespace kestrum::testing {

// The stand-in service, started in-process on a free loopback port with
// every route registered and the committed fixtures loaded. It serves
// while the test's event loop runs (QCoro::waitFor, QTRY_*, QSignalSpy::wait).
class StandinFixture {
public:
    StandinFixture();
    ~StandinFixture();
    StandinFixture(const StandinFixture &) = delete;
    StandinFixture &operator=(const StandinFixture &) = delete;

    standin::Server &server() { return *m_server; }
    standin::Server *operator->() { return m_server.get(); }
    // "http://127.0.0.1:<port>"
    QUrl baseUrl() const { return m_server->baseUrl(); }
    // The address of `pathAndQuery` ("/v1/x?y=1") on the stand-in.
    QUrl url(const QString &pathAndQuery) const { return m_server->url(pathAndQuery); }
    // The profile's addresses pointed at the stand-in: API bases
    // "<base>/v1" ... "/v3", web "<base>", storage "<base>/storage".
    Env env(const Env &from) const;

private:
    std::unique_ptr<standin::Server> m_server;
};

// Sets, for its lifetime, `container`'s profile with every service address
// pointed at the stand-in; the previous profile comes back on destruction.
// The container must outlive the scope.
class StandinEnvScope {
public:
    StandinEnvScope(const StandinFixture &standin, core::Container &container);
    ~StandinEnvScope();
    StandinEnvScope(const StandinEnvScope &) = delete;
    StandinEnvScope &operator=(const StandinEnvScope &) = delete;

private:
    core::Container &m_container;
    Env m_previous;
};

} // namespace kestrum::testing

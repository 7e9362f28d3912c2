#pragma once

#include "app/env.h"
#include "standin/server.h"

#include <QString>
#include <QUrl>

#include <memory>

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

// Installs, for its lifetime, the active profile with every service address
// pointed at the stand-in; the previous profile comes back on destruction.
class StandinEnvScope {
public:
    explicit StandinEnvScope(const StandinFixture &standin);
    ~StandinEnvScope();
    StandinEnvScope(const StandinEnvScope &) = delete;
    StandinEnvScope &operator=(const StandinEnvScope &) = delete;

private:
    Env m_previous;
};

} // namespace kestrum::testing

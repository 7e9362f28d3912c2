#pragma once

#include "harness/wait_for_task.h"

#include "app/routes/app_route.h"
#include "app/state/auth_session.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"
#include "harness/standin_fixture.h"
#include "os/platform_services.h"
#include "services/apis/app_api_endpoint.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <exception>
#include <functional>
#include <optional>
#include <memory>

namespace kestrum::testing {

// Seeded accounts of the stand-in.
inline const QString kMinjiToken = QStringLiteral("standin-access-minji");
inline const QString kMinjiEmail = QStringLiteral("minji.kim@kestrum-labs.example");
inline const QString kMinjiId = QStringLiteral("usr_01HX3K9M2A");
inline const QString kDanielId = QStringLiteral("usr_01HX3KA7QF");
inline const QString kSoraId = QStringLiteral("usr_01HX3KB0ZC");
// Minji owns the first workspace and is a member of the second.
inline const QString kLabsWorkspace = QStringLiteral("org_01HX40A1KL");
inline const QString kStudioWorkspace = QStringLiteral("org_01HX40B7MN");

// The stand-in, and a container with its profile pointed at it and the app
// shell's session over the sign-in store over the in-memory secret store.
// Signed in as Minji in her own workspace unless told otherwise.
class ApiTestEnv {
public:
    explicit ApiTestEnv(bool signedIn = true)
    {
        m_platform.add(std::make_unique<MemorySecretStore>());
        m_container = std::make_unique<core::Container>();
        m_container->setPlatform(&m_platform);
        m_container->setEnv(m_standin.env(m_container->env()));
        AuthSession::bindTo(*m_container);
        if (signedIn)
            signIn(kMinjiToken, kLabsWorkspace);
    }

    core::Container &container() { return *m_container; }
    // Register doubles of platform services here.
    platform::PlatformServices &platform() { return m_platform; }
    standin::Server &standin() { return m_standin.server(); }
    CacheAuth &auth() { return m_container->get<CacheAuth>(); }
    // The addresses of the container's profile (the stand-in's).
    api::AppApiEndpoint endpoint() const { return api::AppApiEndpoint(*m_container); }
    AppRoute &route() { return m_container->get<AppRoute>(); }

    void signIn(const QString &token, const QString &workspace)
    {
        auth().saveAuth(signInRecord(token));
        auth().saveOriginalWorkspace(workspaceRecord(workspace), false);
    }

    // The last request the stand-in received.
    standin::Request last()
    {
        const auto &all = m_standin.server().requests();
        return all.isEmpty() ? standin::Request() : all.constLast();
    }

private:
    StandinFixture m_standin;
    platform::PlatformServices m_platform;
    std::unique_ptr<core::Container> m_container;
};

namespace detail {
// Awaits a task and keeps how it ended; never throws (a task that throws
// inside QCoro::waitFor would never end the wait).
template <class T>
QCoro::Task<void> settle(QCoro::Task<T> task, std::optional<T> &result, std::exception_ptr &error)
{
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
}
inline QCoro::Task<void> settle(QCoro::Task<void> task, std::exception_ptr &error)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}
// How a task ended: nothing, or its exception.
template <class T>
std::exception_ptr outcomeOf(QCoro::Task<T> task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(settle(std::move(task), error));
    } else {
        std::optional<T> result;
        QCoro::waitFor(settle(std::move(task), result, error));
    }
    return error;
}
} // namespace detail

// Runs a task to its end on the test's event loop; its exception is thrown
// again.
template <class T>
T run(QCoro::Task<T> task)
{
    return waitForTask(std::move(task));
}

// Runs a task and returns the exception of type E it ends with; fails the
// test when it ends otherwise.
template <class E, class T>
std::optional<E> failureOf(QCoro::Task<T> task)
{
    const std::exception_ptr error = detail::outcomeOf(std::move(task));
    if (!error) {
        qWarning("ended without an exception");
        return std::nullopt;
    }
    try {
        std::rethrow_exception(error);
    } catch (const E &expected) {
        return expected;
    } catch (const std::exception &other) {
        qWarning("ended with another exception: %s", other.what());
    }
    return std::nullopt;
}

// One API call made through a fresh API object of type A; how it ends does
// not matter (the tests read what went out).
using ApiCall = std::function<QCoro::Task<void>(core::Container &)>;

template <class A, class F>
ApiCall callOf(F method)
{
    return [method](core::Container &container) -> QCoro::Task<void> {
        A api(container);
        try {
            co_await method(api);
        } catch (const std::exception &) {
        }
    };
}

} // namespace kestrum::testing

Q_DECLARE_METATYPE(kestrum::testing::ApiCall)

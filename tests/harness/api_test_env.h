#pragma once

#include "app/routes/app_route.h"
#include "app/state/auth_session.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "harness/fake_clock.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"
#include "harness/standin_fixture.h"
#include "harness/wait_for_task.h"
#include "os/platform_services.h"
#include "services/apis/app_api_endpoint.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QTest>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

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

// The one environment of the tests that talk to the service: the stand-in,
// and a container with its profile pointed at it and the app shell's
// session over the sign-in store over the in-memory secret store. Signed in
// as Minji in her own workspace unless told otherwise. Its clock is the
// system's, or a fake one the test moves (timers, debounces, reveal ticks).
// A QML scene over it is a `Scene` (harness/scene.h).
class ApiTestEnv {
public:
    struct Options {
        bool signedIn = true;
        bool fakeClock = false;
        // Where the fake clock starts (invalid: its default morning).
        QDateTime now;
    };

    explicit ApiTestEnv(bool signedIn = true);
    explicit ApiTestEnv(Options options);
    ~ApiTestEnv();
    ApiTestEnv(const ApiTestEnv &) = delete;
    ApiTestEnv &operator=(const ApiTestEnv &) = delete;

    core::Container &container() { return *m_container; }
    // Destroys the container while the stand-in goes on (the application
    // going before the service answers); container() is unusable then.
    void endContainer() { m_container.reset(); }
    // Register doubles of platform services here.
    platform::PlatformServices &platform() { return m_platform; }
    standin::Server &standin() { return m_standin.server(); }
    CacheAuth &auth();
    // The addresses of the container's profile (the stand-in's).
    api::AppApiEndpoint endpoint() const { return api::AppApiEndpoint(*m_container); }
    AppRoute &route();
    // The fake clock (only with `fakeClock`); null on the system clock.
    FakeClock &clock();
    FakeClock *fakeClock() const { return m_clock; }

    void signIn(const QString &token, const QString &workspace,
                const QString &workspaceName = QStringLiteral("Orbit Labs"));

    // The last request the stand-in received.
    standin::Request last();
    // How many requests of one kind the stand-in received.
    int count(const char *method, const QString &pattern);

    // The fake clock's advanceUntil: answers arrive, then the debounces,
    // reveal ticks and hand-over delays they start fall due.
    bool settle(const std::function<bool()> &done, int stepMs = 32, int timeoutMs = 8000);

private:
    StandinFixture m_standin;
    platform::PlatformServices m_platform;
    std::unique_ptr<core::Container> m_container;
    FakeClock *m_clock = nullptr;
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

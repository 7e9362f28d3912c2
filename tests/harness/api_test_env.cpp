#include "harness/api_test_env.h"
#include "harness/standin_connectors.h"


namespace kestrum::testing {

ApiTestEnv::ApiTestEnv(bool signedIn)
    : ApiTestEnv(Options{.signedIn = signedIn})
{
}

ApiTestEnv::ApiTestEnv(Options options)
    : m_container(std::make_unique<core::Container>())
{
    m_platform.add(std::make_unique<MemorySecretStore>());
    m_container->setPlatform(&m_platform);
    m_container->setEnv(m_standin.env(m_container->env()));
    pointConnectors(m_standin, *m_container);
    if (options.fakeClock) {
        auto clock = options.now.isValid() ? std::make_unique<FakeClock>(options.now) : std::make_unique<FakeClock>();
        // Taken before the move, which leaves `clock` empty.
        m_clock = clock.get();
        m_container->setClock(std::move(clock));
    }
    AuthSession::bindTo(*m_container);
    if (options.signedIn)
        signIn(kMinjiToken, kLabsWorkspace);
}

ApiTestEnv::~ApiTestEnv() = default;

CacheAuth &ApiTestEnv::auth()
{
    return m_container->get<CacheAuth>();
}

AppRoute &ApiTestEnv::route()
{
    return m_container->get<AppRoute>();
}

FakeClock &ApiTestEnv::clock()
{
    if (!m_clock)
        qFatal("this API environment runs on the system clock");
    return *m_clock;
}

void ApiTestEnv::signIn(const QString &token, const QString &workspace, const QString &workspaceName)
{
    auth().saveAuth(signInRecord(token));
    auth().saveOriginalWorkspace(workspaceRecord(workspace, workspaceName), false);
}

standin::Request ApiTestEnv::last()
{
    const auto &all = m_standin.server().requests();
    // constLast() needs a non-empty list, so before any request a default-made one is returned.
    return all.isEmpty() ? standin::Request() : all.constLast();
}

int ApiTestEnv::count(const char *method, const QString &pattern)
{
    return int(standin().requests(QByteArray(method), pattern).size());
}

bool ApiTestEnv::settle(const std::function<bool()> &done, int stepMs, int timeoutMs)
{
    // Goes through clock(), so without `fakeClock` this ends in qFatal instead of waiting.
    return clock().advanceUntil(done, stepMs, timeoutMs);
}

} // namespace kestrum::testing

#include "harness/standin_fixture.h"
#include "harness/standin_connectors.h"

#include "core/container.h"
#include "services/connector/connector_endpoints.h"
#include "standin/fixtures_dir.h"
#include "standin/routes.h"

#include <QProcessEnvironment>

namespace kestrum::testing {

StandinFixture::StandinFixture()
    : m_server(std::make_unique<standin::Server>())
{
    // Answers are written at once; a test that wants a pace sets its own.
    m_server->setAnswerPace(0);
    standin::registerAllRoutes(*m_server);
    QStringList errors;
    // Failing to load or to listen ends the process through qFatal, since no test could run
    // usefully without the service.
    if (!m_server->data().loadDirectory(::kestrum::standin::defaultFixturesDirectory(), &errors))
        qFatal("Stand-in fixtures do not load: %s", qPrintable(errors.join(QStringLiteral("; "))));
    // Port 0 lets the system choose a free port, so test executables running side by side do not
    // collide.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("The stand-in cannot listen: %s", qPrintable(m_server->errorString()));
}

StandinFixture::~StandinFixture() = default;

Env StandinFixture::env(const Env &from) const
{
    const QString base = baseUrl().toString();
    // Holds just the overrides; whatever they do not touch comes from `from`.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KESTRUM_API_BASE"), base);
    environment.insert(QStringLiteral("KESTRUM_WEB_BASE"), base);
    environment.insert(QStringLiteral("KESTRUM_STORAGE_BASE"), base + QStringLiteral("/storage"));
    environment.insert(QStringLiteral("KESTRUM_GOOGLE_AUTHORIZE_URL"), base + QStringLiteral("/oauth/google/authorize"));
    environment.insert(QStringLiteral("KESTRUM_GOOGLE_TOKEN_URL"), base + QStringLiteral("/oauth/google/token"));
    environment.insert(QStringLiteral("KESTRUM_FAVICON_BASE"), base);
    return from.withOverrides(environment);
}

void pointConnectors(const StandinFixture &standin, core::Container &container)
{
    const QString base = standin.baseUrl().toString();
    // Taken by reference, so the assignments change the container's own endpoints, not a copy.
    auto &endpoints = container.get<connectors::ConnectorEndpoints>();
    endpoints.googleUserInfoUrl = base + QStringLiteral("/oauth/google/userinfo");
    endpoints.slackAuthorizeUrl = base + QStringLiteral("/oauth/slack/authorize");
}

StandinEnvScope::StandinEnvScope(const StandinFixture &standin, core::Container &container)
    : m_container(container)
    , m_previous(container.env())
{
    // m_previous was copied in the initialiser list, before this replaces the profile; it serves
    // both as the base for the new one and as what the destructor restores.
    m_container.setEnv(standin.env(m_previous));
    pointConnectors(standin, m_container);
}

StandinEnvScope::~StandinEnvScope()
{
    m_container.setEnv(m_previous);
}

} // namespace kestrum::testing

/*
 * Drives two workspace calls of a provider against a test environment and checks both the request
 * that went out and the refusal that comes back. Each test builds its own environment and makes
 * the same kind of call twice, so the second outcome depends on what the first one changed there.
 */
#include "app/state/organization_provider.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using api::CommonErrorResponse;

class TestOrganizationProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Leaving: done once; the second time the service's refusal reaches the caller.
    void leaveWorkspace()
    {
        ApiTestEnv env;
        auto &provider = env.container().get<OrganizationProvider>();
        run(provider.leaveWorkspace(kMinjiEmail, kStudioWorkspace));
        QCOMPARE(env.last().method, QByteArray("DELETE"));
        QCOMPARE(env.last().header("X-Org-Id"), kStudioWorkspace.toUtf8());

        const auto error = failureOf<CommonErrorResponse>(provider.leaveWorkspace(kMinjiEmail, kStudioWorkspace));
        QVERIFY(error);
        QCOMPARE(error->statusCode, std::optional<qint64>(403));
        QCOMPARE(error->messageText(), QStringLiteral("You are not a member of this workspace"));
    }

    // Handing over: afterwards the former owner can no longer hand it on.
    void changeOwner()
    {
        ApiTestEnv env;
        auto &provider = env.container().get<OrganizationProvider>();
        run(provider.changeOwner(kLabsWorkspace, kDanielId));
        QCOMPARE(env.last().header("X-Org-Id"), kLabsWorkspace.toUtf8());

        // The second call names another recipient, so the expected 403 is tied to the workspace
        // having been given away, not to repeating a transfer to the same person.
        const auto error = failureOf<CommonErrorResponse>(provider.changeOwner(kLabsWorkspace, kSoraId));
        QVERIFY(error);
        QCOMPARE(error->statusCode, std::optional<qint64>(403));
    }
};

KESTRUM_REGISTER_TEST(TestOrganizationProvider)
#include "tst_organization_provider.moc"

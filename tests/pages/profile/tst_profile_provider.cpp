#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "os/fake_analytics_sink.h"
#include "pages/profile/providers/profile_provider.h"
#include "services/analytics/analytics_service.h"
#include "standin/fault_switches.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kDetail = QStringLiteral("/v1/organization");

// Signed in as Minji in her own workspace, with the app's workspace-switch
// hook installed and a sink that records analytics.
struct Profile {
    ApiTestEnv env;
    platform::FakeAnalyticsSink *sink = nullptr;
    ProfileProvider &provider;

    Profile()
        : sink(&static_cast<platform::FakeAnalyticsSink &>(
              env.platform().add<platform::AnalyticsSink>(std::make_unique<platform::FakeAnalyticsSink>())))
        , provider(env.container().get<ProfileProvider>())
    {
        env.container().get<AppRootState>().initState();
        env.container().get<AnalyticsService>().setConsent(true);
    }

    QString detailId() const
    {
        const auto &detail = provider.state().organizationDetail;
        return detail ? detail->idText() : QStringLiteral("<none>");
    }
    QByteArray lastDetailOrgId()
    {
        const auto sent = env.standin().requests("GET", kDetail);
        return sent.isEmpty() ? QByteArray("<none>") : sent.constLast().header("X-Org-Id");
    }
};

} // namespace

class TestProfileProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The detail of the current workspace: the loading flag around the
    // request, the answer stored; a failure keeps the detail held before
    // and says why; an answer without a detail keeps it too.
    void workspaceDetail_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("error");
        QTest::newRow("refused")
            << 403 << QByteArray(R"({"statusCode":403,"message":"Not a member of this workspace"})") << false
            << QStringLiteral("Not a member of this workspace");
        QTest::newRow("no detail") << 200 << QByteArray(R"({"data":null,"status":true})") << true << QString();
    }
    void workspaceDetail()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stored);
        QFETCH(QString, error);
        Profile profile;
        QCOMPARE(profile.provider.userName(), QStringLiteral("민아 Park"));

        auto task = profile.provider.fetchOrganizationDetail();
        QVERIFY(profile.provider.isLoadingOrganization());
        QVERIFY(waitForTask(std::move(task)));
        QVERIFY(!profile.provider.isLoadingOrganization());
        QCOMPARE(profile.lastDetailOrgId(), kLabsWorkspace.toUtf8());
        QCOMPARE(profile.detailId(), kLabsWorkspace);
        QCOMPARE(profile.provider.state().organizationDetail->nameText(), QStringLiteral("Kestrum Labs"));
        QCOMPARE(profile.provider.storageUsed(), QVariant(qint64(734003200)));
        QCOMPARE(profile.provider.organizationError(), QString());

        QSignalSpy failed(&profile.provider, &core::NotifierBase::failed);
        profile.env.standin().faults().failWith("GET", kDetail, status, body);
        QCOMPARE(waitForTask(profile.provider.fetchOrganizationDetail()), stored);
        QVERIFY(!profile.provider.isLoadingOrganization());
        QCOMPARE(profile.provider.organizationError(), error);
        QCOMPARE(profile.detailId(), kLabsWorkspace); // the previous detail stays
        QCOMPARE(failed.size(), 0); // kept in the state, not toasted
    }

    // The detail belongs to its workspace: a switch forgets it, an answer
    // for the previous workspace that arrives after the switch changes
    // nothing, and the next load asks for the new workspace.
    void aSwitchDropsThePreviousWorkspacesDetail()
    {
        Profile profile;
        QVERIFY(waitForTask(profile.provider.fetchOrganizationDetail()));
        profile.env.standin().faults().delay("GET", kDetail, 300);
        auto late = profile.provider.fetchOrganizationDetail();
        QTRY_COMPARE(profile.env.standin().requests("GET", kDetail).size(), 2);

        profile.env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        QCOMPARE(profile.provider.state().organizationDetail, std::nullopt);
        QVERIFY(!profile.provider.isLoadingOrganization());
        QVERIFY(!waitForTask(std::move(late)));
        QCOMPARE(profile.provider.state().organizationDetail, std::nullopt);
        QCOMPARE(profile.provider.userName(), QStringLiteral("민아 Park")); // still the same person

        QVERIFY(waitForTask(profile.provider.fetchOrganizationDetail()));
        QCOMPARE(profile.lastDetailOrgId(), kStudioWorkspace.toUtf8());
        QCOMPARE(profile.detailId(), kStudioWorkspace);
    }

    // Signing out: the event, the analytics user forgotten, the stored
    // sign-in and workspace gone, and nothing of the person left here; a
    // detail still on its way is dropped.
    void handleLogout()
    {
        Profile profile;
        QVERIFY(waitForTask(profile.provider.fetchOrganizationDetail()));
        profile.env.standin().faults().delay("GET", kDetail, 300);
        auto late = profile.provider.fetchOrganizationDetail();
        QTRY_COMPARE(profile.env.standin().requests("GET", kDetail).size(), 2);

        profile.provider.handleLogout();
        QCOMPARE(profile.provider.state(), ProfileUIModel::getDefault());
        QVERIFY(!profile.env.auth().isLogged());
        QCOMPARE(profile.env.auth().xOrgId(), QString());
        QCOMPARE(profile.env.auth().user(), std::nullopt);
        QCOMPARE(profile.sink->events.size(), 1);
        QCOMPARE(profile.sink->events.first().name, QStringLiteral("auth_sign_out"));
        QCOMPARE(profile.sink->userIds, QList<std::optional<QString>>{std::nullopt});

        QVERIFY(!waitForTask(std::move(late)));
        QCOMPARE(profile.provider.state(), ProfileUIModel::getDefault());
    }
};

KESTRUM_REGISTER_TEST(TestProfileProvider)
#include "tst_profile_provider.moc"

#include "app/app_config.h"
#include "harness/test_registry.h"
#include "services/apis/app_api_endpoint.h"

#include <QTest>
#include <QUrl>

using kestrum::AppConfig;
using kestrum::Env;
using kestrum::api::AppApiEndpoint;

namespace {

// Installs a profile with recognisable bases for the life of the object.
class ProfileScope {
public:
    ProfileScope()
        : m_previous(AppConfig::I().env())
    {
        Env env = m_previous;
        env.webBaseUrl = QStringLiteral("https://web.test");
        env.apiBaseUrlV1 = QStringLiteral("https://api.test/v1");
        env.apiBaseUrlV2 = QStringLiteral("https://api.test/v2");
        env.apiBaseUrlV3 = QStringLiteral("https://api.test/v3");
        AppConfig::install(env);
    }
    ~ProfileScope() { AppConfig::install(m_previous); }

private:
    Env m_previous;
};

} // namespace

class TestEndpointTable : public QObject {
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        ProfileScope profile;
        const auto row = [](const char *name, const QString &address, const char *expected) {
            QTest::newRow(name) << address << QString::fromUtf8(expected);
        };
        row("baseUrl", AppApiEndpoint::baseUrl(), "https://api.test/v1");
        row("loginSNS", AppApiEndpoint::loginSNS(QStringLiteral("google")), "https://api.test/v1/auth/google/token");
        row("removeMember is V2", AppApiEndpoint::removeMember(), "https://api.test/v2/organization/remove-member");
        row("listMembers is V1", AppApiEndpoint::listMembers(), "https://api.test/v1/organization/list-member");
        row("listKnowledgeV3", AppApiEndpoint::listKnowledgeV3(), "https://api.test/v3/knowledge/list");
        row("sharePermissionsListUser", AppApiEndpoint::sharePermissionsListUser(),
            "https://api.test/v3/documents/share/permissions");
        row("listAccessShareKnowledge V2", AppApiEndpoint::listAccessShareKnowledge(),
            "https://api.test/v2/documents/share/knowledge/permissions");
        row("deleteUserShareKnowledge V1", AppApiEndpoint::deleteUserShareKnowledge(),
            "https://api.test/v1/documents/share/knowledge/permissions");
        row("linkPreview is the web application", AppApiEndpoint::linkPreview(), "https://web.test/api/link-preview");
        row("agentMember two identifiers", AppApiEndpoint::agentMember(QStringLiteral("agt1"), QStringLiteral("usr2")),
            "https://api.test/v1/agent/agt1/members/usr2");
        row("homeTutorialUpdate", AppApiEndpoint::homeTutorialUpdate(QStringLiteral("upload-files")),
            "https://api.test/v1/home/tutorial/upload-files");
        row("canvasAddToKnowledgeV2", AppApiEndpoint::canvasAddToKnowledgeV2(QStringLiteral("c1")),
            "https://api.test/v2/canvas/c1/add-to-knowledge");
        row("v3UploadConfirmBatch", AppApiEndpoint::v3UploadConfirmBatch(),
            "https://api.test/v3/documents/pre-signed-upload/confirm/batch");
        row("billingStatsAndUsage", AppApiEndpoint::billingStatsAndUsage(),
            "https://api.test/v1/billing/credits/summary/stats");
        // Identifiers stay one path segment whatever they hold.
        row("slash in an identifier", AppApiEndpoint::updateTag(QStringLiteral("a/../b")),
            "https://api.test/v1/knowledge/tags/a%2F..%2Fb");
        row("query and fragment marks", AppApiEndpoint::canvasDetail(QStringLiteral("x?y=1#z")),
            "https://api.test/v1/canvas/x%3Fy%3D1%23z");
        row("percent and blank", AppApiEndpoint::detailDocument(QStringLiteral("50% off")),
            "https://api.test/v1/documents/detail/50%25%20off");
        row("Korean identifier", AppApiEndpoint::agentDetail(QStringLiteral("에이전트")),
            "https://api.test/v1/agent/%EC%97%90%EC%9D%B4%EC%A0%84%ED%8A%B8");
        row("safe characters kept", AppApiEndpoint::updateGroup(QStringLiteral("grp_01-A.b~c")),
            "https://api.test/v1/permissions/groups/grp_01-A.b~c");
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(address, expected);
        // The address survives being parsed as a URL: the path keeps the
        // encoded identifier as one segment.
        QCOMPARE(QUrl(address).toString(QUrl::FullyEncoded), expected);
    }

    // Entries that differ only by the verb of their requests are one address.
    void sharedAddresses()
    {
        ProfileScope profile;
        QCOMPARE(AppApiEndpoint::createWorkspace(), AppApiEndpoint::detailOrganization());
        QCOMPARE(AppApiEndpoint::updateWorkspace(), AppApiEndpoint::detailOrganization());
        QCOMPARE(AppApiEndpoint::deleteWorkspace(), AppApiEndpoint::detailOrganization());
        QCOMPARE(AppApiEndpoint::listConversation(), AppApiEndpoint::deleteConversation());
        QCOMPARE(AppApiEndpoint::updateConversation(), AppApiEndpoint::deleteConversation());
        QCOMPARE(AppApiEndpoint::deleteFileKnowledge(), AppApiEndpoint::updateNameFileKnowledge());
        QCOMPARE(AppApiEndpoint::folderKnowledge(), AppApiEndpoint::createFolderKnowledge());
        QCOMPARE(AppApiEndpoint::billingCreditsSummary(), AppApiEndpoint::billingCreditsDailySummary());
        QCOMPARE(AppApiEndpoint::homeTutorial(), QStringLiteral("https://api.test/v1/home/tutorial"));
        QVERIFY(AppApiEndpoint::deleteUserShareKnowledge() != AppApiEndpoint::listAccessShareKnowledge());
    }

    // A profile installed later takes effect at once.
    void followsTheInstalledProfile()
    {
        const QString before = AppApiEndpoint::getMe();
        {
            ProfileScope profile;
            QCOMPARE(AppApiEndpoint::getMe(), QStringLiteral("https://api.test/v1/auth/me"));
        }
        QCOMPARE(AppApiEndpoint::getMe(), before);
    }
};

KESTRUM_REGISTER_TEST(TestEndpointTable)
#include "tst_endpoint_table.moc"

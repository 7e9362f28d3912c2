/*
 * Checks that the endpoint table turns each entry and its identifiers into the right full address.
 * A scope object puts test bases for the web application and the three API versions on a
 * container, and the endpoint built on that container yields addresses that can be compared
 * literally. One test walks a table of addresses, including identifiers that need
 * percent-encoding. The others compare entries with each other and check that a change of profile
 * reaches an endpoint that already exists.
 */
#include "core/container.h"
#include "harness/test_registry.h"
#include "services/apis/app_api_endpoint.h"

#include <QTest>
#include <QUrl>

using kestrum::Env;
using kestrum::api::AppApiEndpoint;
using kestrum::core::Container;

namespace {

// Sets a profile with recognisable bases on the container for the life of
// the object.
class ProfileScope {
public:
    // The previous profile is copied in the initialiser list, before the body installs the new
    // one, so the destructor has the original to put back.
    explicit ProfileScope(Container &container)
        : m_container(container)
        , m_previous(container.env())
    {
        // Starting from a copy changes just the four bases; the other fields of the profile keep
        // the container's values.
        Env env = m_previous;
        env.webBaseUrl = QStringLiteral("https://web.test");
        env.apiBaseUrlV1 = QStringLiteral("https://api.test/v1");
        env.apiBaseUrlV2 = QStringLiteral("https://api.test/v2");
        env.apiBaseUrlV3 = QStringLiteral("https://api.test/v3");
        m_container.setEnv(env);
    }
    // Restores the whole profile, so a change made to the container's profile during the scope is
    // dropped too. The container must outlive this object.
    ~ProfileScope() { m_container.setEnv(m_previous); }

private:
    Container &m_container;
    Env m_previous;
};

} // namespace

class TestEndpointTable : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before addresses(), which then runs once per row. The addresses are built
    // here as strings, so the rows stay valid after the local container and profile are gone.
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        Container container;
        ProfileScope profile(container);
        const AppApiEndpoint endpoint(container);
        const auto row = [](const char *name, const QString &address, const char *expected) {
            QTest::newRow(name) << address << QString::fromUtf8(expected);
        };
        row("baseUrl", endpoint.baseUrl(), "https://api.test/v1");
        row("loginSNS", endpoint.loginSNS(QStringLiteral("google")), "https://api.test/v1/auth/google/token");
        // The version belongs to the entry, not to the group of addresses: this one and
        // listMembers share the organization path but use different bases.
        row("removeMember is V2", endpoint.removeMember(), "https://api.test/v2/organization/remove-member");
        row("listMembers is V1", endpoint.listMembers(), "https://api.test/v1/organization/list-member");
        row("listKnowledgeV3", endpoint.listKnowledgeV3(), "https://api.test/v3/knowledge/list");
        // The blank becomes %20 and the slash %2F, so "fo 1/2" stays between folder/ and
        // /breadcrumb as one segment.
        row("knowledgeFolderBreadcrumb", endpoint.knowledgeFolderBreadcrumb(QStringLiteral("fo 1/2")),
            "https://api.test/v1/knowledge/folder/fo%201%2F2/breadcrumb");
        row("knowledgeRagProgress", endpoint.knowledgeRagProgress(), "https://api.test/v1/knowledge/rag-progress");
        row("sharePermissionsListUser", endpoint.sharePermissionsListUser(),
            "https://api.test/v3/documents/share/permissions");
        row("listAccessShareKnowledge V2", endpoint.listAccessShareKnowledge(),
            "https://api.test/v2/documents/share/knowledge/permissions");
        row("deleteUserShareKnowledge V1", endpoint.deleteUserShareKnowledge(),
            "https://api.test/v1/documents/share/knowledge/permissions");
        row("linkPreview is the web application", endpoint.linkPreview(), "https://web.test/api/link-preview");
        row("agentMember two identifiers", endpoint.agentMember(QStringLiteral("agt1"), QStringLiteral("usr2")),
            "https://api.test/v1/agent/agt1/members/usr2");
        row("homeTutorialUpdate", endpoint.homeTutorialUpdate(QStringLiteral("upload-files")),
            "https://api.test/v1/home/tutorial/upload-files");
        row("canvasAddToKnowledgeV2", endpoint.canvasAddToKnowledgeV2(QStringLiteral("c1")),
            "https://api.test/v2/canvas/c1/add-to-knowledge");
        row("v3UploadConfirmBatch", endpoint.v3UploadConfirmBatch(),
            "https://api.test/v3/documents/pre-signed-upload/confirm/batch");
        row("billingStatsAndUsage", endpoint.billingStatsAndUsage(),
            "https://api.test/v1/billing/credits/summary/stats");
        // Identifiers stay one path segment whatever they hold.
        row("slash in an identifier", endpoint.updateTag(QStringLiteral("a/../b")),
            "https://api.test/v1/knowledge/tags/a%2F..%2Fb");
        // Left bare, the question mark would start a query and the hash a fragment, and the path
        // would end at "x".
        row("query and fragment marks", endpoint.canvasDetail(QStringLiteral("x?y=1#z")),
            "https://api.test/v1/canvas/x%3Fy%3D1%23z");
        // The percent sign itself is encoded, as %25, so that decoding the segment gives back "50%
        // off".
        row("percent and blank", endpoint.detailDocument(QStringLiteral("50% off")),
            "https://api.test/v1/documents/detail/50%25%20off");
        // Non-ASCII text is encoded as UTF-8 bytes: four syllables of three bytes each give twelve
        // escapes, the first syllable being %EC%97%90.
        row("Korean identifier", endpoint.agentDetail(QStringLiteral("에이전트")),
            "https://api.test/v1/agent/%EC%97%90%EC%9D%B4%EC%A0%84%ED%8A%B8");
        row("safe characters kept", endpoint.updateGroup(QStringLiteral("grp_01-A.b~c")),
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
        Container container;
        ProfileScope profile(container);
        const AppApiEndpoint endpoint(container);
        QCOMPARE(endpoint.createWorkspace(), endpoint.detailOrganization());
        QCOMPARE(endpoint.updateWorkspace(), endpoint.detailOrganization());
        QCOMPARE(endpoint.deleteWorkspace(), endpoint.detailOrganization());
        QCOMPARE(endpoint.listConversation(), endpoint.deleteConversation());
        QCOMPARE(endpoint.updateConversation(), endpoint.deleteConversation());
        QCOMPARE(endpoint.deleteFileKnowledge(), endpoint.updateNameFileKnowledge());
        QCOMPARE(endpoint.folderKnowledge(), endpoint.createFolderKnowledge());
        QCOMPARE(endpoint.billingCreditsSummary(), endpoint.billingCreditsDailySummary());
        QCOMPARE(endpoint.homeTutorial(), QStringLiteral("https://api.test/v1/home/tutorial"));
        // These two have the same path but different versions, v1 and v2, so they must not be
        // merged into one address.
        QVERIFY(endpoint.deleteUserShareKnowledge() != endpoint.listAccessShareKnowledge());
    }

    // A profile set later takes effect at once.
    void followsTheInstalledProfile()
    {
        Container container;
        // Built before the profile is installed: the test passes only if the endpoint consults the
        // container at each call instead of keeping the bases it saw at construction.
        const AppApiEndpoint endpoint(container);
        const QString before = endpoint.getMe();
        {
            // The inner block ends the scope before the last comparison, which therefore sees the
            // restored profile.
            ProfileScope profile(container);
            QCOMPARE(endpoint.getMe(), QStringLiteral("https://api.test/v1/auth/me"));
        }
        QCOMPARE(endpoint.getMe(), before);
    }
};

KESTRUM_REGISTER_TEST(TestEndpointTable)
#include "tst_endpoint_table.moc"

// The document API against the stand-in: the verb, address, body, query and
// headers of each method, and what it makes of the service's answers.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/document/document_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

class TestDocumentApi : public QObject {
    Q_OBJECT

private slots:
    // The query of the read methods, decoded, in the order sent.
    void queries_data()
    {
        queryColumns();
        QTest::newRow("listDocumentsByIds three")
            << callOf<DocumentApi>([](auto &a) {
                   return a.listDocumentsByIds({QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("d3")});
               })
            << QStringLiteral("/v1/documents/list-by-id") << QStringList{"docIds=d1,d2,d3"};
        QTest::newRow("listDocumentsByIds one")
            << callOf<DocumentApi>([](auto &a) { return a.listDocumentsByIds({QStringLiteral("d1")}); })
            << QStringLiteral("/v1/documents/list-by-id") << QStringList{"docIds=d1"};
        QTest::newRow("getLinkPreview")
            << callOf<DocumentApi>([](auto &a) { return a.getLinkPreview(QStringLiteral("https://a.example/x?y=1&z=2")); })
            << QStringLiteral("/api/link-preview") << QStringList{"url=https://a.example/x?y=1&z=2"};
    }
    void queries() { checkQuery(); }

    // Which of "Authorization", "X-Org-Id" and "User-Agent" each method sends.
    void headersPerMethod_data()
    {
        headerColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        // The current workspace
        QTest::newRow("listDocumentsByIds")
            << callOf<DocumentApi>([](auto &a) { return a.listDocumentsByIds({QStringLiteral("doc_01HX7D0001")}); })
            << kBearer << labs << false;
        // None at all, even while signed in
        QTest::newRow("getLinkPreview")
            << callOf<DocumentApi>([](auto &a) { return a.getLinkPreview(QStringLiteral("https://www.example.com/")); })
            << kAbsent << kAbsent << false;
    }
    void headersPerMethod() { checkHeaders(); }

    void documentsAndLinkPreview()
    {
        ApiTestEnv env;
        DocumentApi api(env.container());
        const auto documents = run(
            api.listDocumentsByIds({QStringLiteral("doc_01HX7D0001"), QStringLiteral("doc_01HX7D0003")}));
        QCOMPARE(documents.data.size(), 2);
        QCOMPARE(documents.data.at(1).id, std::optional<QString>(QStringLiteral("doc_01HX7D0003")));

        const auto preview = run(api.getLinkPreview(QStringLiteral("https://news.example.org/ai-workspace")));
        QVERIFY(preview.title && !preview.title->isEmpty());
        const auto unknown = run(api.getLinkPreview(QStringLiteral("https://unknown.example/page")));
        QCOMPARE(unknown.title, std::optional<QString>(QStringLiteral("unknown.example")));

        // A preview answer that is not a JSON object is a format error.
        env.standin().faults().failWith("GET", QStringLiteral("/api/link-preview"), 200, QByteArray("<html></html>"));
        QVERIFY(failureOf<ResponseFormatError>(api.getLinkPreview(QStringLiteral("https://www.example.com/"))));
    }
};

KESTRUM_REGISTER_TEST(TestDocumentApi)
#include "tst_document_api.moc"

// The knowledge picker's and canvas drop-down's API calls against the
// stand-in: verb, address, body, query and headers of each method.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/canvas/canvas_api.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

class TestKnowledgeApi : public QObject {
    Q_OBJECT

private slots:
    void verbsAndBodies_data()
    {
        verbAndBodyColumns();
        QTest::newRow("triggerRagBulk")
            << callOf<KnowledgeApi>([](auto &a) { return a.triggerRagBulk({QStringLiteral("kn-root-02"), QStringLiteral("kn-root-05")}); })
            << QByteArray("POST") << QStringLiteral("/v1/documents/trigger-rag/bulk")
            << QByteArray(R"({"knowledgeIds":["kn-root-02","kn-root-05"]})");
        QTest::newRow("getDocumentDetail")
            << callOf<KnowledgeApi>([](auto &a) { return a.getDocumentDetail(QStringLiteral("doc-52")); })
            << QByteArray("GET") << QStringLiteral("/v1/documents/detail/doc-52") << QByteArray();
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    void queries_data()
    {
        queryColumns();
        QTest::newRow("getCanvasListByConversationId")
            << callOf<CanvasApi>([](auto &a) { return a.getCanvasListByConversationId(QStringLiteral("conv-101")); })
            << QStringLiteral("/v1/canvas") << QStringList{"conversationId=conv-101", "page=1", "take=20"};
        QTest::newRow("getKnowledgeSuggestions without a keyword")
            << callOf<KnowledgeApi>([](auto &a) { return a.getKnowledgeSuggestions({.keyword = QString()}); })
            << QStringLiteral("/v1/knowledge/suggestions") << QStringList{"folderLimit=10", "documentLimit=10"};
        QTest::newRow("getKnowledgeSuggestions with a keyword")
            << callOf<KnowledgeApi>([](auto &a) { return a.getKnowledgeSuggestions({.keyword = QStringLiteral("plan")}); })
            << QStringLiteral("/v1/knowledge/suggestions")
            << QStringList{"folderLimit=10", "documentLimit=10", "keyword=plan"};
        QTest::newRow("getListKnowledge in a folder")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::ListKnowledgeRequest request;
                   request.parentFolderId = QStringLiteral("fd-plans");
                   request.page = 2;
                   request.take = 30;
                   request.sort = QStringLiteral("sourceCreatedAt");
                   request.order = QStringLiteral("desc");
                   return a.getListKnowledge(request);
               })
            << QStringLiteral("/v3/knowledge/list")
            << QStringList{"parentFolderId=fd-plans", "page=2", "take=30", "sort=sourceCreatedAt", "order=desc"};
        QTest::newRow("getListFolderKnowledge at the top level")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListFolderKnowledge({.page = 1, .take = 100}); })
            << QStringLiteral("/v2/knowledge/folder") << QStringList{"page=1", "take=100"};
        QTest::newRow("getListFolderKnowledge in a folder")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.getListFolderKnowledge({.page = 2, .take = 100, .parentFolderId = QStringLiteral("fd-plans")});
               })
            << QStringLiteral("/v2/knowledge/folder") << QStringList{"page=2", "take=100", "parentFolderId=fd-plans"};
    }
    void queries() { checkQuery(); }

    void headersPerMethod_data()
    {
        headerColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        QTest::newRow("getCanvasListByConversationId")
            << callOf<CanvasApi>([](auto &a) { return a.getCanvasListByConversationId(QStringLiteral("conv-101")); })
            << kBearer << labs << false;
        QTest::newRow("getListKnowledge")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListKnowledge({}); }) << kBearer << labs << false;
        QTest::newRow("getDocumentDetail")
            << callOf<KnowledgeApi>([](auto &a) { return a.getDocumentDetail(QStringLiteral("doc-52")); })
            << kBearer << labs << false;
        QTest::newRow("getListFolderKnowledge")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListFolderKnowledge({.page = 1, .take = 100}); })
            << kBearer << labs << false;
        QTest::newRow("triggerRagBulk")
            << callOf<KnowledgeApi>([](auto &a) { return a.triggerRagBulk({QStringLiteral("kn-root-02")}); })
            << kBearer << labs << false;
    }
    void headersPerMethod() { checkHeaders(); }
};

KESTRUM_REGISTER_TEST(TestKnowledgeApi)
#include "tst_knowledge_api.moc"

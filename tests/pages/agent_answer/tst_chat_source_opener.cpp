// A cited document opened from a source list, as the service's detail of it
// says: a file with an address in the file preview (whose "Add to Chat" adds
// the source chosen, and only for the preview that is on show), a canvas
// where canvases open, and nothing for a file without an address or a
// detail that does not come.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "standin/server.h"
#include "widgets/sources/knowledge_preview_opener.h"
#include "widgets/sources/source_list_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using kestrum::preview::FilePreviewLauncher;
using kestrum::sources::SourceListState;

namespace {

QVariantMap source(const QString &docId, const QString &name)
{
    return {{QStringLiteral("source_type"), QStringLiteral("upload")},
            {QStringLiteral("file_name"), name},
            {QStringLiteral("doc_id"), docId}};
}

// Stand-in documents of the workspace besides the seeded ones.
void addDocument(ApiTestEnv &env, const QString &id, const char *sourceType, bool hasAddress)
{
    standin::Json document{{"id", id.toStdString()},
                           {"orgId", "org_01HX40A1KL"},
                           {"originalFilename", "Launch brief"},
                           {"sourceType", sourceType},
                           {"accessStatus", "allowed"}};
    if (!hasAddress)
        document["fileUrl"] = "";
    env.standin().data()[QStringLiteral("document")]["documents"].push_back(document);
}

} // namespace

class TestChatSourceOpener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWhatTheDetailSays_data()
    {
        QTest::addColumn<QString>("docId");
        QTest::addColumn<bool>("previews");
        QTest::addColumn<bool>("opensCanvas");
        QTest::newRow("file") << QStringLiteral("doc-12") << true << false;
        QTest::newRow("canvas") << QStringLiteral("doc-canvas") << false << true;
        QTest::newRow("no address") << QStringLiteral("doc-bare") << false << false;
        QTest::newRow("no detail") << QStringLiteral("doc-missing") << false << false;
    }
    void opensWhatTheDetailSays()
    {
        QFETCH(QString, docId);
        QFETCH(bool, previews);
        QFETCH(bool, opensCanvas);
        ApiTestEnv env;
        addDocument(env, QStringLiteral("doc-canvas"), "canvas", true);
        addDocument(env, QStringLiteral("doc-bare"), "upload", false);
        auto &launcher = env.container().get<FilePreviewLauncher>();
        auto &opener = env.container().get<sources::KnowledgePreviewOpener>();
        SourceListState list(env.container());
        list.setAddsToChat(true);
        // A preview opened before: a later document that opens nothing
        // never shows it again.
        launcher.showFile(QStringLiteral("old.pdf"), QStringLiteral("https://files.example/old.pdf"));
        QSignalSpy previewed(&launcher, &FilePreviewLauncher::previewRequested);
        QSignalSpy canvases(&opener, &sources::KnowledgePreviewOpener::canvasRequested);
        QSignalSpy closed(&list, &SourceListState::closeRequested);
        list.open(QVariantList{source(docId, QStringLiteral("cited.pdf"))});
        QTRY_VERIFY(!list.state().isLoading);
        list.previewDocument(0);
        QTRY_VERIFY(!list.state().isPreviewLoading);
        QTRY_VERIFY(env.standin().requests("GET", QStringLiteral("/v1/documents/detail/") + docId).size() == 1);

        QCOMPARE(previewed.size(), previews ? 1 : 0);
        if (previews) {
            const QVariantMap request = previewed.first().first().toMap();
            QCOMPARE(request.value(QStringLiteral("documentId")).toString(), docId);
            QVERIFY(request.value(QStringLiteral("fileUrl")).toString().endsWith(QStringLiteral("leave-policy-2025.pdf")));
            QVERIFY(request.value(QStringLiteral("addsToChat")).toBool());
        }
        QCOMPARE(canvases.size(), opensCanvas ? 1 : 0);
        if (opensCanvas)
            QCOMPARE(canvases.first(), (QVariantList{docId, QStringLiteral("Launch brief")}));
        // Only a canvas takes the person away from the list.
        QCOMPARE(closed.size(), opensCanvas ? 1 : 0);
    }

    // "Add to Chat" in the preview adds the source that was opened, not the
    // list's first; once another preview took the sheet, it adds nothing.
    void addToChatAddsThePreviewedSource()
    {
        ApiTestEnv env;
        auto &launcher = env.container().get<FilePreviewLauncher>();
        SourceListState list(env.container());
        list.setAddsToChat(true);
        QSignalSpy added(&list, &SourceListState::addToChatRequested);
        list.open(QVariantList{source(QStringLiteral("doc-13"), QStringLiteral("onboarding.docx")),
                               source(QStringLiteral("doc-12"), QStringLiteral("leave-policy-2025.pdf"))});
        QTRY_VERIFY(!list.state().isLoading);
        QSignalSpy previewed(&launcher, &FilePreviewLauncher::previewRequested);
        list.previewDocument(1);
        QTRY_COMPARE(previewed.size(), 1);
        const QVariantMap request = previewed.first().first().toMap();

        launcher.chooseAddToChat(QStringLiteral("doc-12"), QStringLiteral("leave-policy-2025.pdf"),
                                 request.value(QStringLiteral("fileUrl")).toString());
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toMap().value(QStringLiteral("doc_id")).toString(), QStringLiteral("doc-12"));
        // Told once only.
        launcher.chooseAddToChat(QStringLiteral("doc-12"), QStringLiteral("leave-policy-2025.pdf"), QString());
        QCOMPARE(added.size(), 1);

        list.previewDocument(1);
        QTRY_COMPARE(previewed.size(), 2);
        launcher.showFile(QStringLiteral("other.pdf"), QStringLiteral("https://files.example/other.pdf"));
        launcher.chooseAddToChat(QStringLiteral("doc-12"), QStringLiteral("leave-policy-2025.pdf"), QString());
        QCOMPARE(added.size(), 1);
    }
};

KESTRUM_REGISTER_TEST(TestChatSourceOpener)
#include "tst_chat_source_opener.moc"

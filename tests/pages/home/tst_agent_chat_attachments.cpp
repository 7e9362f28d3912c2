// The agent chat's attachments of the next prompt over real HTTP against the
// stand-in: sources taken from answers, refused when they cannot be reached
// or are attached already, download addresses for stored files, and a
// workspace switch forgetting them.
#include "app/storage/cache_auth.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "pages/home/chat/agent_chat_provider.h"
#include "services/apis/api_test_env.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

Q_DECLARE_METATYPE(kestrum::models::EnrichedSource)

namespace {

// Used both to count requests and to inject failures and delays, so it has to be the very route
// the provider posts to; otherwise the counts stay at zero and the faults never apply.
const QString kDownload = QStringLiteral("/v1/utils/pre-signed-download");

// Only a null text becomes "none"; an empty one stays a present, empty value. The tables rely on
// this: {} gives an absent field, "" a field that is there but empty.
std::optional<QString> textOrNone(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

// The last two arguments differ in kind: storagePath is where the service keeps the file, fileSrc
// an address that can be opened directly. Null arguments leave their fields unset.
models::EnrichedSource source(const QString &docId, const QString &fileName, const QString &originalFilename,
                              const QString &storagePath, const QString &fileSrc)
{
    models::EnrichedSource made;
    made.docId = textOrNone(docId);
    made.fileName = textOrNone(fileName);
    made.originalFilename = textOrNone(originalFilename);
    made.storagePath = textOrNone(storagePath);
    made.fileSrc = textOrNone(fileSrc);
    made.sourceType = models::SourceType::document;
    return made;
}

} // namespace

class TestAgentChatAttachments : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    // Asks the container on every call instead of keeping a reference, because a scope reset in
    // the middle of a test may replace what the container hands out.
    AgentChatProvider &provider() { return m_env->container().get<AgentChatProvider>(); }
    bool add(const models::EnrichedSource &source) { return waitForTask(provider().addSourceToChat(source)); }
    qsizetype downloadsAsked() { return m_env->standin().requests("POST", kDownload).size(); }

private Q_SLOTS:
    // Qt Test calls this before every table row as well, so no attachment or recorded request of
    // one row reaches the next.
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    void cleanup() { m_env.reset(); }

    void addsASource_data()
    {
        QTest::addColumn<models::EnrichedSource>("given");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address"); // "signed": a download address of the stand-in
        QTest::addColumn<bool>("image");

        const QString stored = QStringLiteral("org_01HX40A1KL/docs/leave-policy.pdf");
        // The address at hand is used as it is: although a stored path exists too, no download
        // request is expected.
        QTest::newRow("file address given") << source("doc-12", "leave-policy.pdf", {}, stored, "https://files.example/a.pdf")
                                            << true << "leave-policy.pdf" << stored << "https://files.example/a.pdf" << false;
        QTest::newRow("stored only: signed address")
            << source("doc-12", "leave-policy.pdf", {}, stored, {}) << true << "leave-policy.pdf" << stored << "signed" << false;
        // Without a stored path the address also fills the attachment's storagePath, which later
        // duplicate checks compare.
        QTest::newRow("address only") << source({}, "page.png", {}, {}, "https://files.example/page.png")
                                      << true << "page.png" << "https://files.example/page.png"
                                      << "https://files.example/page.png" << true;
        // The original name steps in when the file name is absent. Neither the stored path nor the
        // address ends in an image suffix, so the image kind comes from the name, capitals
        // included.
        QTest::newRow("uploaded name") << source("doc-3", {}, "scan.JPG", stored, "https://files.example/s")
                                       << true << "scan.JPG" << stored << "https://files.example/s" << true;
        QTest::newRow("no name at all") << source("doc-4", {}, {}, stored, "https://files.example/d")
                                        << true << "Document" << stored << "https://files.example/d" << false;
        QTest::newRow("nothing to reach") << source("doc-5", "a.pdf", {}, {}, {}) << false << "" << "" << "" << false;
        // An empty path or address counts as absent: the source is refused and no request is made.
        QTest::newRow("empty texts") << source("doc-5", "a.pdf", {}, "", "") << false << "" << "" << "" << false;
    }
    void addsASource()
    {
        QFETCH(models::EnrichedSource, given);
        QFETCH(bool, added);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, address);
        QFETCH(bool, image);

        QCOMPARE(add(given), added);
        const QList<FileUploadState> &held = provider().state().fileAttachments;
        QCOMPARE(held.size(), added ? 1 : 0);
        // Checked for refused sources too: only a source with a stored path and no address of its
        // own costs a request, and exactly one.
        QCOMPARE(downloadsAsked(), address == QLatin1String("signed") ? 1 : 0);
        if (!added)
            return;
        const FileUploadState &file = held.constFirst();
        QCOMPARE(file.name, name);
        QCOMPARE(file.storagePath, path);
        if (address == QLatin1String("signed")) {
            QVERIFY(file.url->startsWith(m_env->standin().baseUrl().toString() + QStringLiteral("/storage/")));
            QCOMPARE(m_env->standin().requests("POST", kDownload).constFirst().json()["path"], path.toStdString());
        } else {
            QCOMPARE(file.url, address);
        }
        QCOMPARE(file.uploadType, image ? FileUploadType::image : FileUploadType::file);
        QVERIFY(!file.isUploading);
        QCOMPARE(file.documentId, given.docId);
        QCOMPARE(file.sourceType, QStringLiteral("document"));
        // The attachment carries the whole source it was made from, not just the fields copied
        // above.
        QCOMPARE(file.enrichedSource, given);
    }

    // The same file is attached once: by document, or by stored path; an
    // empty document id is no document.
    void refusesWhatIsAttached_data()
    {
        QTest::addColumn<models::EnrichedSource>("second");
        QTest::addColumn<bool>("added");
        QTest::newRow("same document") << source("doc-12", "other.pdf", {}, "x/other.pdf", "https://f/1") << false;
        // The document ids differ, doc-99 against doc-12, but the equal stored path is enough to
        // refuse it.
        QTest::newRow("same stored path") << source("doc-99", "copy.pdf", {}, "x/policy.pdf", "https://f/2") << false;
        // With no stored path the address takes its place, and here it equals the first file's
        // path x/policy.pdf.
        QTest::newRow("same address, no path") << source({}, "copy.pdf", {}, {}, "x/policy.pdf") << false;
        QTest::newRow("another file") << source("doc-13", "b.pdf", {}, "x/b.pdf", "https://f/3") << true;
        QTest::newRow("both without document") << source("", "c.pdf", {}, "x/c.pdf", "https://f/4") << true;
    }
    void refusesWhatIsAttached()
    {
        QFETCH(models::EnrichedSource, second);
        QFETCH(bool, added);
        // False only for a present but empty id, the last row: then the first source gets an empty
        // id as well, and two equal empty ids must not count as the same document. An absent id,
        // as in the "same address" row, still leaves the first with doc-12.
        const bool firstHasDocument = !second.docId || !second.docId->isEmpty();
        QVERIFY(add(source(firstHasDocument ? "doc-12" : "", "policy.pdf", {}, "x/policy.pdf", "https://f/0")));
        QCOMPARE(add(second), added);
        QCOMPARE(provider().state().fileAttachments.size(), added ? 2 : 1);
    }

    // The service gives no address: the stored path stands in for it, and
    // the source is still attached.
    void keepsThePathWhenNoAddressComes()
    {
        m_env->standin().faults().failWith("POST", kDownload, 500);
        QVERIFY(add(source("doc-12", "a.pdf", {}, "x/a.pdf", {})));
        QCOMPARE(provider().state().fileAttachments.constFirst().url, QStringLiteral("x/a.pdf"));
        QCOMPARE(waitForTask(provider().getPresignedDownloadUrl(QStringLiteral("x/a.pdf"))).has_value(), true);
        // A null path has no address to fall back on, so the result is empty.
        QCOMPARE(waitForTask(provider().getPresignedDownloadUrl(QString())), std::nullopt);
    }

    void replacesAndClears()
    {
        QVERIFY(add(source("doc-1", "a.pdf", {}, "x/a.pdf", "https://f/a")));
        QVERIFY(add(source("doc-2", "b.pdf", {}, "x/b.pdf", "https://f/b")));
        // A copy of the newest attachment, b.pdf, taken before the provider's own list is
        // replaced.
        QList<FileUploadState> kept{provider().state().fileAttachments.constLast()};
        provider().setFileAttachments(kept);
        QCOMPARE(provider().state().fileAttachments, kept);
        // Removed, it can be added again.
        QVERIFY(add(source("doc-1", "a.pdf", {}, "x/a.pdf", "https://f/a")));
        provider().clearFileAttachments();
        QVERIFY(provider().state().fileAttachments.isEmpty());
    }

    // Nothing of one workspace's next prompt is carried into another's,
    // not even a source whose address arrives after the switch.
    void aSwitchForgetsThem()
    {
        QVERIFY(add(source("doc-1", "a.pdf", {}, "x/a.pdf", "https://f/a")));
        m_env->standin().faults().delay("POST", kDownload, 300);
        // Given no address, so that the add has to wait for the delayed download request; with one
        // it would not depend on that answer. The task is kept, not awaited, to let the switch
        // happen in between.
        auto late = provider().addSourceToChat(source("doc-2", "b.pdf", {}, "x/b.pdf", {}));
        m_env->auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace), false);
        m_env->container().resetScope(core::Scope::Workspace); // what the switch does
        QVERIFY(provider().state().fileAttachments.isEmpty());
        // The overtaken add ends with false rather than hanging or reporting success.
        QCOMPARE(waitForTask(std::move(late)), false);
        // Checked again after the late task has ended, since only now could its answer have put
        // b.pdf into the new workspace's list.
        QVERIFY(provider().state().fileAttachments.isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestAgentChatAttachments)
#include "tst_agent_chat_attachments.moc"

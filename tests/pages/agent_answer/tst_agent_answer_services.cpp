// What the agent answer's blocks ask of the service, over real HTTP against
// the stand-in: an exported file saved into the chosen folder under a safe
// name, its expired pre-signed address refreshed and never logged, and the
// candidate details of filename questions learned once per workspace.

#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/flood_proxy.h"
#include "harness/recording_listener.h"
#include "harness/test_registry.h"
#include "os/fake_file_picker.h"
#include "pages/agent_answer/candidate_details_store.h"
#include "pages/agent_answer/export_downloader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::agentview;
using namespace kestrum::testing;
using standin::Json;

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry an object with
// it.
QStringList g_log;

// While installed it takes the place of the default handler, so messages are collected here and
// not printed.
void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log << message;
}

// A negative argument gives a moment in the past, which is how the tests make an address that has
// already expired.
qint64 secondsFromNow(qint64 seconds)
{
    return QDateTime::currentSecsSinceEpoch() + seconds;
}

// No folder path means that it is unknown and the store has to find it; a given path is taken as
// it stands.
models::FilenameCandidate candidate(const QString &docId, std::optional<QStringList> folderPath = std::nullopt)
{
    models::FilenameCandidate made;
    made.docId = docId;
    made.fileName = docId + u".pdf"_qs;
    made.folderPath = std::move(folderPath);
    return made;
}

// A null parent becomes a JSON null and marks a top folder. The pointer is tested first because a
// JSON string cannot be built from a null pointer.
Json folder(const char *id, const char *name, const char *parent)
{
    return Json{{"id", id}, {"orgId", "org_01HX40A1KL"}, {"folderId", id}, {"parentId", parent ? Json(parent) : Json()},
                {"originalFilename", name}, {"mimeType", "folder"}, {"sourceType", "folder"}};
}

} // namespace

class TestAgentAnswerServices : public QObject {
    Q_OBJECT

    std::unique_ptr<ApiTestEnv> m_env;
    // Borrowed: the platform owns the picker, so this pointer is valid only between init and
    // cleanup.
    platform::FakeFilePicker *m_picker = nullptr;
    // Shared by all tests here, so files saved by one are still present in the next. Tests that
    // check for an empty folder make their own.
    QTemporaryDir m_folder;

    // Stores `bytes` under `key` in the stand-in's storage and gives its
    // pre-signed address, valid for `seconds` (negative: expired).
    QString stored(const QString &key, const QByteArray &bytes, qint64 seconds)
    {
        QNetworkAccessManager manager;
        // The upload has its own address, valid for an hour, so the file can be stored even when
        // the address handed back is to be expired.
        const QUrl put = m_env->standin().url(standin::ObjectStorage::signedPath(key, secondsFromNow(3600)));
        QNetworkReply *reply = manager.put(QNetworkRequest(put), bytes);
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
            QTest::qFail("the stand-in's storage did not take the file in 5 s", __FILE__, __LINE__);
        reply->deleteLater();
        return m_env->standin().url(standin::ObjectStorage::signedPath(key, secondsFromNow(seconds))).toString();
    }

    // An empty document id leaves the downloader nobody to ask for a new address.
    models::FileExportInfo exported(const QString &fileName, const QString &address, const QString &documentId = {})
    {
        models::FileExportInfo file;
        file.id = u"fx-1"_qs;
        file.fileName = fileName;
        file.documentId = documentId;
        file.downloadUrl = address;
        file.isReady = true;
        return file;
    }

    Json &documents() { return m_env->standin().data()[QStringLiteral("document")]["documents"]; }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        auto picker = std::make_unique<platform::FakeFilePicker>();
        // The plain pointer has to be taken before the move, which leaves the unique pointer
        // empty.
        m_picker = picker.get();
        m_env->platform().add(std::move(picker));
        QVERIFY(m_folder.isValid());
        m_picker->pickedFolder = QUrl::fromLocalFile(m_folder.path());
    }
    void cleanup() { m_env.reset(); }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << u"2025-매출.xlsx"_qs << u"2025-매출.xlsx"_qs;
        // Slashes become underscores first, giving ".._.._etc_passwd", and then the leading dots
        // go. The dots in the middle are harmless without a slash.
        QTest::newRow("climbing out") << u"../../etc/passwd"_qs << u"_.._etc_passwd"_qs;
        QTest::newRow("hidden") << u".bashrc"_qs << u"bashrc"_qs;
        // Nine refused characters, the backslash and the tab among them, each become one
        // underscore.
        QTest::newRow("refused characters") << u"a:b?c*d|e\"f<g>h\\i\tj.txt"_qs << u"a_b_c_d_e_f_g_h_i_j.txt"_qs;
        // Nothing is left once the dots are gone, so a fixed name takes over.
        QTest::newRow("only dots") << u".."_qs << u"download"_qs;
        QTest::newRow("trailing dots and blanks") << u"report. . "_qs << u"report"_qs;
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(ExportDownloader::sanitizedFileName(name), safe);
        // 300 of these letters take three bytes each in UTF-8, 900 in all. The limit of 200 counts
        // bytes, not letters, and the cut comes out of the stem so that the extension survives.
        QVERIFY(ExportDownloader::sanitizedFileName(QString(300, u'가') + u".pdf"_qs).endsWith(u".pdf"_qs));
        QVERIFY(ExportDownloader::sanitizedFileName(QString(300, u'가') + u".pdf"_qs).toUtf8().size() <= 200);
    }

    // The file lands inside the chosen folder under its safe name; a second
    // copy gets a free name instead of replacing the first.
    void savesInsideTheChosenFolder()
    {
        const QString address = stored(u"exports/sales.xlsx"_qs, "sheet bytes", 3600);
        ExportDownloader downloader(m_env->container());
        const auto first = waitForTask(downloader.download(exported(u"../매출:요약.xlsx"_qs, address)));
        // The slash and the colon become underscores and the leading dots are dropped, so the file
        // cannot land in the parent folder.
        QCOMPARE(first, std::optional(m_folder.filePath(u"_매출_요약.xlsx"_qs)));
        QFile saved(*first);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("sheet bytes"));
        m_picker->pickedFolder = QUrl::fromLocalFile(m_folder.path());
        const auto second = waitForTask(downloader.download(exported(u"../매출:요약.xlsx"_qs, address)));
        // The number goes before the extension, so the file still opens as a workbook.
        QCOMPARE(second, std::optional(m_folder.filePath(u"_매출_요약 (1).xlsx"_qs)));

        // No folder picked is the person's choice, not a failure: the download gives no path and
        // throws nothing.
        m_picker->pickedFolder.reset();
        QCOMPARE(waitForTask(downloader.download(exported(u"a.xlsx"_qs, address))), std::nullopt);
    }

    // An expired address is replaced by the document's fresh one; neither
    // reaches the log.
    void expiredAddressIsRefreshed()
    {
        const QString fresh = stored(u"exports/deck.pptx"_qs, "deck bytes", 3600);
        // The same stored file as above, differing only in an expiry one minute ago, so only the
        // refresh can explain a successful download.
        const QString expired = m_env->standin().url(standin::ObjectStorage::signedPath(u"exports/deck.pptx"_qs, secondsFromNow(-60))).toString();
        documents().push_back(Json{{"id", "doc-fx-2"}, {"orgId", "org_01HX40A1KL"}, {"fileUrl", fresh.toStdString()}});
        ExportDownloader downloader(m_env->container());
        g_log.clear();
        // Installed around the download alone and put back before the first check, since a failed
        // check returns at once and would leave the handler in place.
        const QtMessageHandler previous = qInstallMessageHandler(keepLog);
        const auto saved = waitForTask(downloader.download(exported(u"deck.pptx"_qs, expired, u"doc-fx-2"_qs)));
        qInstallMessageHandler(previous);
        QVERIFY(saved);
        QFile file(*saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("deck bytes"));
        // One question to the service is enough: the new address is used without asking again.
        QCOMPARE(m_env->standin().requests("GET", QStringLiteral("/v1/documents/detail/:id")).size(), 1);
        // Either text would give away a storage address, the expired one or the fresh one.
        for (const QString &line : std::as_const(g_log))
            QVERIFY2(!line.contains(u"X-Expires"_qs) && !line.contains(u"/storage/"_qs), qPrintable(line));

        // Without a document to ask, an expired address is a clear failure
        // and nothing is written.
        m_picker->pickedFolder = QUrl::fromLocalFile(m_folder.path());
        // No document id this time, so there is no way to a fresh address.
        const auto failure = failureOf<ExportDownloadError>(downloader.download(exported(u"old.pptx"_qs, expired)));
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(failure->what()), u"The download link has expired."_qs);
        QVERIFY(!QFile::exists(m_folder.filePath(u"old.pptx"_qs)));
    }

    // An export larger than the limit stops there: the person is told why,
    // nothing is left in the folder, and little more than the limit came
    // off the connection.
    void largerThanTheLimitStops()
    {
        // The proxy offers 64 MiB in pieces of 64 KiB against a limit of 1 MiB, so a download that
        // did not stop early would be plain to see.
        FloodProxy storage(m_env->standin().baseUrl(), {.floodPath = u"/exports/"_qs,
                                                        .contentType = "application/pdf",
                                                        .piece = QByteArray(64 * 1024, '%'),
                                                        .bodyBytes = 64LL * 1024 * 1024});
        // A folder of its own, because the shared one may hold files from earlier tests and this
        // one has to end up empty.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        m_picker->pickedFolder = QUrl::fromLocalFile(folder.path());
        constexpr qint64 kLimit = 1024 * 1024;
        ExportDownloader downloader(m_env->container(), kLimit);
        const auto failure = failureOf<ExportDownloadError>(
            downloader.download(exported(u"deck.pdf"_qs, storage.url(u"/exports/deck.pdf"_qs).toString())));
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(failure->what()), S::current().error_download_too_large());
        // Hidden files are listed too, so a partial file under a dotted name would also be found.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        // The proxy notices the closed connection a little later, so the check waits for it before
        // the bytes are counted.
        QTRY_COMPARE(storage.floodsRunning(), 0);
        // The 8 MiB above the limit leave room for bytes already buffered on the way: at most 9 of
        // the 64 MiB may have left the proxy.
        QVERIFY2(storage.floodedBytes() < kLimit + 8 * 1024 * 1024, qPrintable(QString::number(storage.floodedBytes())));
    }

    // An export whose storage address moved to another host fails without
    // asking there, and nothing stands in the folder for the file.
    void movedElsewhereIsNotFollowed()
    {
        // A second listener on its own port counts as the other host and records whether anybody
        // connects.
        testing::RecordingListener elsewhere;
        const QByteArray moved = elsewhere.address(u"http"_qs, u"/deck.pdf"_qs).toUtf8();
        m_env->standin().route("GET", u"/exports/deck.pdf"_qs, [moved](const standin::Request &) {
            return standin::Response::raw("moved", "text/plain", 302).withHeader("Location", moved);
        });
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        m_picker->pickedFolder = QUrl::fromLocalFile(folder.path());
        ExportDownloader downloader(m_env->container());
        const auto failure = failureOf<ExportDownloadError>(
            downloader.download(exported(u"deck.pdf"_qs, m_env->standin().url(u"/exports/deck.pdf"_qs).toString())));
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(failure->what()), u"The file could not be downloaded."_qs);
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        // Lets events still queued run first; a late connection would otherwise be missed by the
        // count below.
        testing::drainEvents();
        QCOMPARE(elsewhere.connections(), 0);
    }

    // Owners and folder paths are learned once; a candidate's own path needs
    // no folder listing; a document three folders down shows all three.
    void candidateDetails()
    {
        Json &items = m_env->standin().data()[QStringLiteral("knowledge")]["items"];
        // A chain of three, each naming the one before as its parent, with the middle one left
        // without a name.
        items.push_back(folder("fd-fin", "재무", nullptr));
        items.push_back(folder("fd-fin-2025", "", "fd-fin"));
        items.push_back(folder("fd-fin-q3", "3분기", "fd-fin-2025"));
        documents().push_back(Json{{"id", "doc-deep"}, {"orgId", "org_01HX40A1KL"}, {"folderId", "fd-fin-q3"},
                                   {"owner", {{"name", "Daniel Lee"}, {"avatar", nullptr}}}, {"fileUrl", "https://files.example/deep"}});
        CandidateDetailsStore &store = m_env->container().get<CandidateDetailsStore>();

        // This candidate brings its own path, so the folder listing must stay unasked, as the
        // count below shows.
        waitForTask(store.enrichDetails({candidate(u"doc-own"_qs, QStringList{u"A"_qs, u"B"_qs})}));
        QCOMPARE(store.detailFor(candidate(u"doc-own"_qs, QStringList{u"A"_qs, u"B"_qs})).folderPath, (QStringList{u"A"_qs, u"B"_qs}));
        QCOMPARE(m_env->standin().requests("GET", QStringLiteral("/v2/knowledge/folder")).size(), 0);

        waitForTask(store.enrichDetails({candidate(u"doc-deep"_qs), candidate(u"doc-missing"_qs)}));
        const CandidateDetail deep = store.detailFor(candidate(u"doc-deep"_qs));
        QCOMPARE(deep.ownerName, u"Daniel Lee"_qs);
        // The folder without a name is left out of the path.
        QCOMPARE(deep.folderPath, (QStringList{u"재무"_qs, u"3분기"_qs}));
        // The store keeps the id of the folder that holds the document, not that of the top
        // folder.
        QCOMPARE(store.folderOf(u"doc-deep"_qs), std::optional(u"fd-fin-q3"_qs));
        QVERIFY(store.detailFor(candidate(u"doc-missing"_qs)).folderPath.isEmpty());
        QCOMPARE(waitForTask(store.fileUrlFor(u"doc-deep"_qs)), u"https://files.example/deep"_qs);

        // Learned once: asking again sends nothing.
        m_env->standin().clearRequests();
        waitForTask(store.enrichDetails({candidate(u"doc-deep"_qs)}));
        QCOMPARE(m_env->standin().requests().size(), 0);

        // Another workspace sees nothing of this one.
        m_env->signIn(kMinjiToken, kStudioWorkspace);
        // The same reference is used after the reset, so the store has to outlive the scope and
        // drop only what it has learned.
        m_env->container().resetScope(core::Scope::Workspace);
        QVERIFY(store.detailFor(candidate(u"doc-deep"_qs)).ownerName.isEmpty());
        QVERIFY(store.detailFor(candidate(u"doc-deep"_qs)).folderPath.isEmpty());
        QCOMPARE(store.folderOf(u"doc-deep"_qs), std::nullopt);
    }

    // The documents learned stay few: past the bound the store starts
    // afresh and keeps what it learned last.
    void candidateDetailsStayBounded()
    {
        CandidateDetailsStore &store = m_env->container().get<CandidateDetailsStore>();
        QList<models::FilenameCandidate> candidates;
        // The loop includes the bound itself, so it makes one document more than the store may
        // hold.
        for (int i = 0; i <= CandidateDetailsStore::kMaxDocuments; ++i) {
            const std::string id = "doc-many-" + std::to_string(i);
            documents().push_back(Json{{"id", id}, {"orgId", "org_01HX40A1KL"}, {"owner", {{"name", "Owner " + std::to_string(i)}}}});
            candidates << candidate(QString::fromStdString(id));
        }
        waitForTask(store.enrichDetails(candidates));
        QVERIFY(store.state().owners.size() <= CandidateDetailsStore::kMaxDocuments);
        // Counting starts at 0, so the last document carries the bound as its number. It has to
        // survive the fresh start.
        const QString last = u"doc-many-"_qs + QString::number(CandidateDetailsStore::kMaxDocuments);
        QCOMPARE(store.detailFor(candidate(last)).ownerName, u"Owner "_qs + QString::number(CandidateDetailsStore::kMaxDocuments));
    }

    // A load that is under way at sign-out leaves nothing.
    void lateAnswerAfterASwitch()
    {
        documents().push_back(Json{{"id", "doc-late"}, {"orgId", "org_01HX40A1KL"}, {"folderId", "fd-brand"},
                                   {"owner", {{"name", "Late"}}}});
        // Holds the answer back for 300 ms, so the request is still open when the sign-out comes.
        m_env->standin().faults().delay("GET", QStringLiteral("/v1/documents/detail/:id"), 300);
        CandidateDetailsStore &store = m_env->container().get<CandidateDetailsStore>();
        // Started without waiting, unlike enrichDetails in the tests above; waiting here would let
        // the load finish before the sign-out.
        store.enrich({candidate(u"doc-late"_qs)});
        m_env->auth().logout();
        drainEvents();
        QVERIFY(store.detailFor(candidate(u"doc-late"_qs)).ownerName.isEmpty());
        // The folder names are checked as well as the owner, since both come from the same load.
        QVERIFY(store.state().folderName.isEmpty());
    }
};

// The moc output has to follow the class, because Q_OBJECT is used in a source file and not in a
// header.
KESTRUM_REGISTER_TEST(TestAgentAnswerServices)
#include "tst_agent_answer_services.moc"

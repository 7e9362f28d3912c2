// The preview dialog's state against the stand-in: each kind of file gets
// its viewer; an attempt uses only its own answer; a refused storage address
// is replaced by a fresh one from the service, never by credentials; saving
// never replaces a file; a workspace switch closes the preview.

#include "core/container.h"
#include "core/watched_reply.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/flood_proxy.h"
#include "harness/office_package.h"
#include "harness/recording_listener.h"
#include "harness/recording_url_opener.h"
#include "harness/test_registry.h"
#include "os/fake_standard_dirs.h"
#include "os/preference_store.h"
#include "platforms/desktop/widgets/preview/file_preview_dialog_state.h"
#include "preview_fixtures.h"
#include "routes/demo_files.h"
#include "services/file_mode.h"
#include "services/file_preview/file_preview_cache.h"
#include "standin/object_storage.h"
#include "widgets/commons/toast_helper.h"

#include <QDir>
#include <QPdfDocument>
#include <QImage>
#include <QSignalSpy>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::preview;

namespace {

// The members' order matters: they are destroyed in reverse, so the services in api go before the
// temporary folder that holds their preferences, cache and downloads.
struct PreviewEnv {
    QTemporaryDir root;
    testing::ApiTestEnv api;
    // Borrowed from the platform, which owns the opener; the tests read from it which links left
    // the app.
    testing::RecordingUrlOpener *opener = nullptr;

    // The platform parts and the documents are in place before a test builds its dialog state, so
    // the state finds them from its first open().
    PreviewEnv()
    {
        api.platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
        api.platform().add(std::make_unique<platform::PreferenceStore>(root.path() + QStringLiteral("/prefs.ini")));
        auto recording = std::make_unique<testing::RecordingUrlOpener>();
        // Taken before the move, after which the unique_ptr is empty.
        opener = recording.get();
        api.platform().add(std::move(recording));
        testing::addPreviewDocuments(api.standin());
    }
    // Only names the folder without creating it: a test that needs a file there beforehand has to
    // make the folder itself.
    QString downloads() const { return root.path() + QStringLiteral("/downloads"); }
};

FilePreviewDialogState::Request byDocument(const QString &id, const QString &name)
{
    // Leaves fileUrl empty, so the preview must first ask the service for the document's address
    // and then fetch from the storage.
    FilePreviewDialogState::Request request;
    request.documentId = id;
    request.fileName = name;
    request.addsToChat = true;
    return request;
}

// Whether the download of `name` has landed in the preview cache.
bool cached(core::Container &container, const QString &name)
{
    // Cached files carry something in front of the document's name, so the name is matched as an
    // ending: "*notes.md". It is used as a wildcard pattern, so names with "*", "?" or "[" would
    // not be matched literally.
    const QDir folder(container.get<FilePreviewCache>().cacheFolder());
    return !folder.entryList({QStringLiteral("*") + name}, QDir::Files).isEmpty();
}

// What the web view hands the page's navigation decision.
class FakeNavigation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl url MEMBER url CONSTANT)
    Q_PROPERTY(bool isMainFrame MEMBER isMainFrame CONSTANT)
    Q_PROPERTY(int navigationType MEMBER navigationType CONSTANT)
public:
    FakeNavigation(QUrl address, bool mainFrame, int type)
        : url(std::move(address))
        , isMainFrame(mainFrame)
        , navigationType(type)
    {
    }
    // Invokable, as the properties above are declared, so that the page can read and answer the
    // request through a plain QObject without knowing this type.
    Q_INVOKABLE void accept() { decision = QStringLiteral("accept"); }
    Q_INVOKABLE void reject() { decision = QStringLiteral("reject"); }

    QUrl url;
    bool isMainFrame = true;
    int navigationType = 0;
    // Stays empty when the page answers neither way, so an undecided navigation fails the
    // comparison with either word.
    QString decision;
};

// Two ways a navigation can start, by a click on a link or otherwise; documentPageIsLocked() needs
// both because the same web address is treated differently for each.
constexpr int kLinkClicked = 0;
constexpr int kOther = 5;

// Says that the attempt has ended, not that it went well; the body tells which. Waiting on it
// after a second open() relies on open() marking the state as loading before it returns, or the
// wait would end on the previous file's result.
bool settled(const FilePreviewDialogState &state)
{
    return !state.state().isLoading;
}

} // namespace

// In each test the state is declared after the PreviewEnv whose container it uses, so it is
// destroyed first. Keep that order when adding tests.
class TestFilePreviewDialogState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewerOfEachKind_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        QTest::newRow("pdf") << "doc-pdf" << "Leave policy.pdf" << "pdf";
        QTest::newRow("sheet") << "doc-sheet" << "Budget.xlsx" << "sheet";
        QTest::newRow("csv") << "doc-csv" << "people.csv" << "sheet";
        QTest::newRow("deck") << "doc-deck" << "Quarterly review.pptx" << "deck";
        // Same extension as the deck above but another viewer: for a .pptx the file's contents
        // decide between the two.
        QTest::newRow("outline") << "doc-outline" << "talk.pptx" << "outline";
        QTest::newRow("code") << "doc-code" << "total.cpp" << "text";
        QTest::newRow("markdown") << "doc-md" << "notes.markdown" << "markdown";
        // An executable gets no viewer, yet the body of the test still expects a local copy of it,
        // which is what a later save can use.
        QTest::newRow("blocked") << "doc-exe" << "setup.exe" << "unsupported";
        // The stored bytes are not real audio, so the viewer follows from the file's name and not
        // from what is in it.
        QTest::newRow("audio") << "doc-mp3" << "interview.mp3" << "audio";
        QTest::newRow("video") << "doc-mp4" << "demo.mp4" << "video";
    }
    void viewerOfEachKind()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, body);
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        state.open(byDocument(id, name));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, body);
        QVERIFY(state.state().localFileUrl.isLocalFile());
        QVERIFY(QFileInfo::exists(state.state().localFileUrl.toLocalFile()));
    }

    // The demo's drive: a file of each kind opens in its viewer with its
    // contents, fetched the way the drive opens a file (the document's
    // address from the service, then the storage).
    void demoFileOfEachKindOpens_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        // What this column means depends on the body: a text found in the page, code, Markdown or
        // PDF, part of a sheet's name, the number of slides, an image's width and height, or the
        // four letters of a sound or video file's type.
        QTest::addColumn<QString>("shows");
        QTest::newRow("word") << "doc-kn-demo-01" << "Leave policy 2026.docx" << "page" << "15 days";
        QTest::newRow("workbook") << "doc-kn-demo-02" << "2026 예산안.xlsx" << "sheet" << "예산";
        QTest::newRow("presentation") << "doc-kn-demo-03" << "Product launch deck.pptx" << "deck" << "4";
        QTest::newRow("pdf") << "doc-kn-demo-04" << "Security handbook.pdf" << "pdf" << "Security handbook";
        QTest::newRow("image") << "doc-kn-demo-05" << "Office floor plan.png" << "image" << "640x400";
        QTest::newRow("audio") << "doc-kn-demo-06" << "Welcome chime.wav" << "audio" << "WAVE";
        // The blank at the end belongs to the value: the type in a RIFF header is four bytes long.
        QTest::newRow("video") << "doc-kn-demo-07" << "Launch teaser.avi" << "video" << "AVI ";
        QTest::newRow("code") << "doc-kn-demo-08" << "budget_check.py" << "text" << "def over_budget";
        QTest::newRow("markdown") << "doc-kn-demo-09" << "Onboarding guide.md" << "markdown" << "| Monday |";
        // A CSV file has no sheet names of its own, so the viewer supplies "Sheet1".
        QTest::newRow("csv") << "doc-kn-demo-10" << "팀 연락처.csv" << "sheet" << "Sheet1";
        // A file of the generated drive gets contents of its kind too.
        QTest::newRow("drive file") << "doc-kn-root-01" << "Q3 revenue report.pdf" << "pdf" << "Q3 revenue report";
    }
    void demoFileOfEachKindOpens()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, body);
        QFETCH(QString, shows);
        PreviewEnv env;
        standin::demo_files::addDemoFiles(env.api.standin());
        FilePreviewDialogState state(env.api.container());
        state.open(byDocument(id, name));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, body);
        const QString path = state.state().localFileUrl.toLocalFile();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reading the local copy applies to every kind, so each row also proves that the file can
        // be opened; the bytes themselves matter to sound and video alone.
        const QByteArray bytes = file.readAll();
        if (body == u"page") {
            QVERIFY(state.view().pageHtml.contains(shows));
            // A conversion that fails also ends in a page, one holding this message, so a body of
            // "page" by itself proves little.
            QVERIFY(!state.view().pageHtml.contains(QStringLiteral("Failed to load document")));
            QVERIFY(!state.view().pageHtml.contains(QStringLiteral("**")));
        } else if (body == u"sheet") {
            QVERIFY(state.workbook()->hasSheet());
            // The names are joined so that a part of any of them is enough for a match.
            QVERIFY(state.workbook()->sheetNames().join(u' ').contains(shows));
        } else if (body == u"deck") {
            // Compared as text because the column is text: four slides must read "4".
            QCOMPARE(QString::number(state.deck()->count()), shows);
        } else if (body == u"pdf") {
            // The file is loaded into a separate PDF document, so the check does not lean on the
            // dialog's own viewer.
            QPdfDocument pdf;
            pdf.load(path);
            QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
            QCOMPARE(pdf.pageCount(), 1);
            QVERIFY(pdf.getAllText(0).text().contains(shows));
        } else if (body == u"image") {
            const QImage image(path);
            // An image that could not be read is null and would give "0x0", so this comparison
            // covers decoding as well as size.
            QCOMPARE(QStringLiteral("%1x%2").arg(image.width()).arg(image.height()), shows);
        } else if (body == u"text") {
            QCOMPARE(state.view().codeLanguage, QStringLiteral("python"));
            QVERIFY(state.view().textContent.contains(shows));
        } else if (body == u"markdown") {
            QVERIFY(state.view().markdownContent.contains(shows));
        } else {
            // Sound and video: a RIFF file of its kind whose size is what its header says.
            QVERIFY(bytes.startsWith("RIFF"));
            // Comes before the size is read: four matching bytes at offset 8 mean that the file
            // has at least 12, so reading four bytes at offset 4 stays inside it.
            QCOMPARE(bytes.mid(8, 4), shows.toLatin1());
            // The RIFF size leaves out the first eight bytes, the tag and the size itself: a file
            // of 1000 bytes must say 992.
            QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
        }
    }

    // One state opens three files in turn, so every opening has to clear what the viewer before it
    // held.
    void sheetAndOutlineContent()
    {
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        state.open(byDocument(QStringLiteral("doc-sheet"), QStringLiteral("Budget.xlsx")));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.workbook()->sheetNames(), QStringList({QStringLiteral("Budget"), QStringLiteral("Notes")}));
        QVERIFY(state.workbook()->showTabs());

        state.open(byDocument(QStringLiteral("doc-outline"), QStringLiteral("talk.pptx")));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.workbook()->hasSheet(), false); // the previous file's viewer is gone
        // A reference into the outline's own rows: use it before the next open(), which empties
        // them.
        const QList<OutlineSlide> &slides = state.outline()->rows();
        QCOMPARE(slides.size(), 3);
        QCOMPARE(slides[0].texts, QStringList({QStringLiteral("Partners"), QStringLiteral("AT&amp;T and a < b")}));
        // A slide without text keeps its row with an empty list, so the slides after it keep their
        // places.
        QVERIFY(slides[1].texts.isEmpty());
        QCOMPARE(slides[2].texts, QStringList{QStringLiteral("Questions")});

        state.open(byDocument(QStringLiteral("doc-code"), QStringLiteral("total.cpp")));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.view().codeLanguage, QStringLiteral("cpp"));
        // The numbers are one text with a line for each line of code, so they can stand beside the
        // code as a single column.
        QVERIFY(state.view().lineNumbers.startsWith(QStringLiteral("1\n2\n")));
        QCOMPARE(state.outline()->count(), 0);
    }

    // A failed attempt shows its error: nothing of the file opened before,
    // and "Add to Chat" names the file that failed.
    void failedAttemptNeverShowsThePreviousFile()
    {
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        QSignalSpy added(&state, &FilePreviewDialogState::addToChat);
        state.open(byDocument(QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf")));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, QStringLiteral("pdf"));

        // Armed after the first file has arrived, so only the second download fails. The service
        // still gives the document's address; it is the storage that refuses.
        env.api.standin().faults().failWith("GET", QStringLiteral("/storage/*key"), 500);
        state.open(byDocument(QStringLiteral("doc-sheet"), QStringLiteral("Budget.xlsx")));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, QStringLiteral("error"));
        QCOMPARE(state.state().errorMessage, QStringLiteral("Unable to download the file. Please try again."));
        QVERIFY(state.state().localFileUrl.isEmpty());
        // Both the address and the path must be empty: with the PDF's path left behind, an action
        // on the failed sheet would work on the wrong file.
        QVERIFY(state.localFilePath().isEmpty());
        QCOMPARE(state.state().fileName, QStringLiteral("Budget.xlsx"));

        state.chooseAddToChat();
        // The signal may come after chooseAddToChat() has returned, hence the wait. It must carry
        // the failed document's id, not "doc-pdf".
        QTRY_COMPARE(added.size(), 1);
        QCOMPARE(added.constFirst().constFirst().toString(), QStringLiteral("doc-sheet"));
    }

    // An answer of an earlier attempt arrives late: it is dropped.
    void lateAnswerOfAnEarlierAttemptIsDropped()
    {
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        env.api.standin().faults().delay("GET", QStringLiteral("/storage/*key"), 600);
        state.open(byDocument(QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf")));
        // The second file is opened only when the first download has reached the storage. Opened
        // sooner, the first request might not be sent at all and there would be no late answer to
        // drop.
        QTRY_COMPARE(env.api.standin().requests("GET", QStringLiteral("/storage/*key")).size(), 1);
        state.open(byDocument(QStringLiteral("doc-code"), QStringLiteral("total.cpp")));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, QStringLiteral("text"));
        // The slow first download ends into the cache meanwhile.
        QTRY_VERIFY(cached(env.api.container(), QStringLiteral("Leave policy.pdf")));
        // Lets whatever the finished download set off reach the state; the body is then compared
        // once more, because a stale answer would change it just now.
        testing::drainEvents();
        QCOMPARE(state.state().body, QStringLiteral("text"));
        QCOMPARE(state.state().fileName, QStringLiteral("total.cpp"));
    }

    // An expired storage address: the service signs a fresh one; no request
    // to the storage carries credentials.
    void refusedStorageAddressIsRenewedWithoutCredentials()
    {
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        // The same key that addPreviewDocument() stored the file under, so the address is wrong in
        // its expiry alone.
        const QString key = testing::kPreviewWorkspace + QStringLiteral("/previews/Budget.xlsx");
        // Ends 60 seconds before the storage's own clock, so the refusal does not depend on the
        // time of the machine running the test.
        const QString expired =
            env.api.standin().url(standin::ObjectStorage::signedPath(key, env.api.standin().storage().now() - 60)).toString();
        FilePreviewDialogState::Request request = byDocument(QStringLiteral("doc-sheet"), QStringLiteral("Budget.xlsx"));
        // With both an address and a document id the given address is tried first, and the service
        // is asked once it has been refused.
        request.fileUrl = expired;
        state.open(request);
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, QStringLiteral("sheet"));
        QCOMPARE(env.api.standin().requests("GET", QStringLiteral("/v1/documents/detail/:id")).size(), 1);
        const auto storage = env.api.standin().requests("GET", QStringLiteral("/storage/*key"));
        // The expired address and the fresh one: two requests, which also means that the loop
        // below has something to check.
        QCOMPARE(storage.size(), 2);
        for (const auto &sent : storage)
            QVERIFY(!sent.hasHeader("Authorization"));

        // Without a document to ask about, the refusal is the answer.
        FilePreviewDialogState::Request bare;
        bare.fileName = QStringLiteral("Budget.xlsx");
        // The added parameter makes this a different address from the one opened before, while its
        // expiry is still in the past.
        bare.fileUrl = expired + QStringLiteral("&again=1");
        state.open(bare);
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, QStringLiteral("error"));
        // Still the one request from before: with no document id there is nothing to ask the
        // service about.
        QCOMPARE(env.api.standin().requests("GET", QStringLiteral("/v1/documents/detail/:id")).size(), 1);
    }

    // A refusal whose body is longer than the file is still a refusal: the
    // service is asked for a fresh address, and the file shows.
    void refusalLongerThanTheFileIsRenewed()
    {
        PreviewEnv env;
        env.api.standin().route("GET", QStringLiteral("/files/people.csv"), [](const standin::Request &) {
            return standin::Response::raw("<Error><Code>NoSuchKey</Code><Message>The key does not exist.</Message></Error>",
                                          "application/xml", 404);
        });
        FilePreviewDialogState state(env.api.container());
        FilePreviewDialogState::Request request = byDocument(QStringLiteral("doc-csv"), QStringLiteral("people.csv"));
        request.fileUrl = env.api.standin().url(QStringLiteral("/files/people.csv")).toString();
        // The true size of people.csv: 9 + 7 + 7 bytes. The refusal's body has 79, so code that
        // compared sizes before looking at the 404 would call the file too large instead of
        // renewing the address.
        request.fileSize = 23;
        state.open(request);
        QTRY_VERIFY(settled(state));
        QCOMPARE(env.api.standin().requests("GET", QStringLiteral("/v1/documents/detail/:id")).size(), 1);
        QCOMPARE(state.state().body, QStringLiteral("sheet"));
    }

    // A file larger than it is listed, or than its viewer shows, stops
    // downloading and is offered for download instead: "Download" fetches
    // it straight into the Downloads folder, whole.
    void tooLargeToPreviewIsOfferedForDownload_data()
    {
        QTest::addColumn<qint64>("listed");
        QTest::addColumn<bool>("endless");
        // The file has 8 × 40000 = 320000 bytes, far more than the 67000 it is listed with.
        QTest::newRow("larger than listed") << qint64(67000) << false;
        // A listed size of 0 gives nothing to compare with, so the viewer's own limit has to end
        // this download.
        QTest::newRow("larger than the viewer shows") << qint64(0) << true;
    }
    void tooLargeToPreviewIsOfferedForDownload()
    {
        QFETCH(qint64, listed);
        QFETCH(bool, endless);
        PreviewEnv env;
        const QByteArray notes = QByteArray("# Notes\n").repeated(40000);
        env.api.standin().route("GET", QStringLiteral("/files/notes.md"), [notes, endless](const standin::Request &) {
            if (!endless)
                return standin::Response::raw(notes, "text/markdown");
            standin::StreamOptions unending;
            // The server would never end this stream, so a record of ClientGone further down can
            // only mean that the preview broke it off.
            unending.rounds = standin::StreamOptions::kEndless;
            return standin::Response::streamed({notes}, unending, "text/markdown");
        });
        FilePreviewDialogState state(env.api.container());
        FilePreviewDialogState::Request request;
        request.fileName = QStringLiteral("notes.md");
        request.fileUrl = env.api.standin().url(QStringLiteral("/files/notes.md")).toString();
        request.fileSize = listed;
        state.open(request);
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, QStringLiteral("unsupported"));
        QCOMPARE(state.unsupportedTitle(), QStringLiteral("File Too Large to Preview"));
        QVERIFY(state.view().markdownContent.isEmpty());
        // The part that did come must not stay in the cache, where a later opening could take it
        // for the whole file.
        QVERIFY(!cached(env.api.container(), QStringLiteral("notes.md")));
        if (endless) {
            QTRY_COMPARE(env.api.standin().streams().last().state, standin::StreamRecord::State::ClientGone);
            // A file without an end cannot be saved whole, so this row stops before the part about
            // saving.
            return;
        }
        // Nothing was cached, so this fetches the file again, and this time the preview's limit
        // must not cut it short.
        state.saveToDownloads();
        const QString saved = env.downloads() + QStringLiteral("/notes.md");
        const ToastHelper &toasts = env.api.container().get<ToastHelper>();
        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.messageAt(0), QStringLiteral("Saved to Downloads: notes.md"));
        // A new QFileInfo is made for each try, so the size is read from the disk again and not
        // remembered.
        QTRY_VERIFY(QFileInfo(saved).size() == notes.size());
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), notes);
    }

    // "Download" of a file too large to preview stops once more than the
    // file is listed with (and a margin) came: nothing is kept in the
    // Downloads folder, and the person is told why.
    void saveStopsPastTheListedSize()
    {
        PreviewEnv env;
        constexpr qint64 kListed = 67000;
        testing::FloodProxy storage(env.api.standin().baseUrl(), {.floodPath = QStringLiteral("/files/"),
                                                                  .contentType = "text/markdown",
                                                                  .piece = QByteArray(64 * 1024, '#'),
                                                                  .bodyBytes = 64LL * 1024 * 1024});
        FilePreviewDialogState state(env.api.container());
        FilePreviewDialogState::Request request;
        request.fileName = QStringLiteral("notes.md");
        request.fileUrl = storage.url(QStringLiteral("/files/notes.md")).toString();
        request.fileSize = kListed;
        state.open(request);
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.unsupportedTitle(), QStringLiteral("File Too Large to Preview"));
        // The preview's own download must have stopped before the counter is read, or its last
        // bytes would be counted as the save's.
        QTRY_COMPARE(storage.floodsRunning(), 0);
        const qint64 previewed = storage.floodedBytes();

        const ToastHelper &toasts = env.api.container().get<ToastHelper>();
        state.saveToDownloads();
        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.messageAt(0), S::current().error_download_too_large());
        QTRY_COMPARE(storage.floodsRunning(), 0);
        // The counter runs on over both downloads, so the preview's share is taken off.
        const qint64 saved = storage.floodedBytes() - previewed;
        // The 8 MiB on top of the limit leave room for data already on its way when the download
        // stops; a save that ran to the end would come to 64 MiB.
        QVERIFY2(saved < core::downloadLimitFor(kListed) + 8 * 1024 * 1024, qPrintable(QString::number(saved)));
        // Hidden files are listed too, so a partial download left under a hidden name would also
        // be found. A folder that was never created passes as empty.
        QVERIFY(QDir(env.downloads()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // "Download" of a file too large to preview whose storage address has
    // since moved to another host fails without asking there: nothing of
    // that host lands in the Downloads folder.
    void saveOfAMovedFileFails()
    {
        PreviewEnv env;
        // Plays the other host and counts who connects, so the test can show that nobody did.
        testing::RecordingListener elsewhere;
        const QByteArray moved = elsewhere.address(QStringLiteral("http"), QStringLiteral("/notes.md")).toUtf8();
        // Shared between the handler, which keeps its own copy of the pointer, and the test, which
        // reads the count afterwards.
        auto asked = std::make_shared<int>(0);
        env.api.standin().route("GET", QStringLiteral("/files/notes.md"), [asked, moved](const standin::Request &) {
            // The first request, the preview's, gets 4096 bytes against a listed 1000 and so ends
            // as too large; each later one is sent on to the other host.
            if ((*asked)++ == 0)
                return standin::Response::raw(QByteArray(4096, '#'), "text/markdown");
            return standin::Response::raw("moved", "text/plain", 302).withHeader("Location", moved);
        });
        FilePreviewDialogState state(env.api.container());
        FilePreviewDialogState::Request request;
        request.fileName = QStringLiteral("notes.md");
        request.fileUrl = env.api.standin().url(QStringLiteral("/files/notes.md")).toString();
        request.fileSize = 1000;
        state.open(request);
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.unsupportedTitle(), QStringLiteral("File Too Large to Preview"));

        const ToastHelper &toasts = env.api.container().get<ToastHelper>();
        state.saveToDownloads();
        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.messageAt(0), QStringLiteral("Download failed"));
        // One request for the preview and one for the save: the redirect is neither followed nor
        // answered by another try.
        QCOMPARE(*asked, 2);
        QVERIFY(QDir(env.downloads()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        // A connection opened late would show up only after the pending events have run, so they
        // run before the count.
        testing::drainEvents();
        QCOMPARE(elsewhere.connections(), 0);
    }

    void saveNeverReplacesAFile()
    {
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        // The folder does not exist yet, and opening a file for writing does not create it.
        QDir().mkpath(env.downloads());
        QFile existing(env.downloads() + QStringLiteral("/setup.exe"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
        existing.close();
        // The name holds a folder, but the copies appear directly in Downloads as "setup (2).exe":
        // just the last part of the name is used.
        state.open(byDocument(QStringLiteral("doc-exe"), QStringLiteral("tools/setup.exe")));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, QStringLiteral("unsupported"));
        state.saveToDownloads();
        // The number goes before the extension, so the file keeps its kind. The wait also lets the
        // first save finish before the second one looks for a free name.
        QTRY_VERIFY(QFileInfo::exists(env.downloads() + QStringLiteral("/setup (2).exe")));
        state.saveToDownloads();
        QTRY_VERIFY(QFileInfo::exists(env.downloads() + QStringLiteral("/setup (3).exe")));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("mine"));
        QFile saved(env.downloads() + QStringLiteral("/setup (2).exe"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("MZ not really a program"));
    }

    void linksOnlyOfSafeSchemes_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/a" << true;
        QTest::newRow("http") << "http://example.com" << true;
        QTest::newRow("mailto") << "mailto:team@example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom") << "smb://server/share" << false;
    }
    void linksOnlyOfSafeSchemes()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        // The result tells whether the link was handed on; the count after it makes sure that a
        // refusal really opened nothing. No file has to be open for this.
        QCOMPARE(state.openLink(link), opened);
        QCOMPARE(env.opener->opened.size(), opened ? 1 : 0);
    }

    // A Word document becomes a page beside the cached copy; the page loads
    // once, a clicked web link opens outside, nothing else is followed.
    void documentPageIsLocked()
    {
        PreviewEnv env;
        // Two dots and a capital extension: the kind must come from the last part of the name,
        // whatever its case.
        testing::addPreviewDocument(env.api.standin(), QStringLiteral("doc-docx"), QStringLiteral("Report.Final.DOCX"),
                                    testing::officeDataFile(QStringLiteral("report.docx")));
        FilePreviewDialogState state(env.api.container());
        state.open(byDocument(QStringLiteral("doc-docx"), QStringLiteral("Report.Final.DOCX")));
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().body, QStringLiteral("page"));
        // The page stays covered after the file has settled, until the view reports that the page
        // itself has loaded.
        QVERIFY(state.state().pageCovered);
        const QUrl page = state.state().pageUrl;
        QVERIFY(page.isLocalFile() && QFileInfo::exists(page.toLocalFile()));
        QCOMPARE(testing::fileMode(page.toLocalFile()), 0600); // as private as the cached copy
        QVERIFY(!state.view().pageHtml.isEmpty());
        QVERIFY(!state.view().pageHtml.contains(QStringLiteral("Failed to load document")));

        FakeNavigation first(page, true, kOther);
        state.page()->decideNavigation(&first);
        QCOMPARE(first.decision, QStringLiteral("accept"));
        // The same address a second time is refused, so neither a reload nor a script can start
        // the page over.
        FakeNavigation again(page, true, kOther);
        state.page()->decideNavigation(&again);
        QCOMPARE(again.decision, QStringLiteral("reject"));
        // Rejected inside the view although it is a web link: following it means handing it to the
        // opener, and the document stays where it is.
        FakeNavigation link(QUrl(QStringLiteral("https://example.com/terms")), true, kLinkClicked);
        state.page()->decideNavigation(&link);
        QCOMPARE(link.decision, QStringLiteral("reject"));
        FakeNavigation fileLink(QUrl(QStringLiteral("file:///etc/passwd")), true, kLinkClicked);
        state.page()->decideNavigation(&fileLink);
        QCOMPARE(fileLink.decision, QStringLiteral("reject"));
        // A web address again, but not from a click, so it is refused without being opened outside
        // either.
        FakeNavigation redirect(QUrl(QStringLiteral("https://example.com/elsewhere")), true, kOther);
        state.page()->decideNavigation(&redirect);
        QCOMPARE(redirect.decision, QStringLiteral("reject"));
        // Comparing the whole list shows that the clicked web link was opened once and that the
        // file link and the redirect were not.
        QCOMPARE(env.opener->opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/terms"))});

        // A refused link's report is not the page's; the page's own uncovers it.
        state.page()->loadStatus(3, QString(), QUrl(QStringLiteral("https://example.com/terms")));
        QVERIFY(state.state().pageCovered);
        // Reports are told apart by their address: the one above was for the link and left the
        // cover on, this one is for the page.
        state.page()->loadStatus(2, QString(), state.state().pageUrl);
        QVERIFY(!state.state().pageCovered);
    }

    void addToChatFollowsOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("addsToChat");
        QTest::addColumn<bool>("ragFlag");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("allowed") << true << true << "completed" << true;
        // Each row from here on changes one condition of the allowed row, so each of the three is
        // shown to be enough to hide the button.
        QTest::newRow("failed document") << true << true << "failed" << false;
        QTest::newRow("not for the AI") << true << false << "completed" << false;
        QTest::newRow("no chat") << false << true << "completed" << false;
    }
    void addToChatFollowsOnlyWhenAllowed()
    {
        QFETCH(bool, addsToChat);
        QFETCH(bool, ragFlag);
        QFETCH(QString, status);
        QFETCH(bool, shown);
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        FilePreviewDialogState::Request request = byDocument(QStringLiteral("doc-code"), QStringLiteral("total.cpp"));
        request.addsToChat = addsToChat;
        request.ragFlag = ragFlag;
        request.documentStatus = status;
        state.open(request);
        // Read right after open(), before anything has been downloaded, and again at the end: the
        // button depends on the request and must not flicker with the loading.
        QCOMPARE(state.state().showAddToChat, shown);
        QTRY_VERIFY(settled(state));
        QCOMPARE(state.state().showAddToChat, shown);
    }

    // A workspace switch closes the preview and drops its download.
    void workspaceSwitchClosesThePreview()
    {
        PreviewEnv env;
        FilePreviewDialogState state(env.api.container());
        QSignalSpy closed(&state, &FilePreviewDialogState::closeRequested);
        // Keeps the download under way long enough for the switch to come in the middle of it.
        env.api.standin().faults().delay("GET", QStringLiteral("/storage/*key"), 300);
        state.open(byDocument(QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf")));
        QTRY_COMPARE(env.api.standin().requests("GET", QStringLiteral("/storage/*key")).size(), 1);
        env.api.container().resetScope(core::Scope::Workspace);
        // Not waited for: the close must have been asked for by the time resetScope() returns, and
        // once only.
        QCOMPARE(closed.size(), 1);
        // The download still completes into the cache; the state takes nothing of it.
        QTRY_VERIFY(cached(env.api.container(), QStringLiteral("Leave policy.pdf")));
        testing::drainEvents();
        QVERIFY(state.localFilePath().isEmpty());
        // The body stays at "loading" because the closed preview takes no further answer; "pdf"
        // here would mean that the old workspace's file had still got through.
        QCOMPARE(state.state().body, QStringLiteral("loading"));
    }
};

KESTRUM_REGISTER_TEST(TestFilePreviewDialogState)
#include "tst_file_preview_dialog_state.moc"

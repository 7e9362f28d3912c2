// The canvas list and the open canvas over real HTTP against the stand-in:
// paging and search of the list, its local patches, loading, saving,
// renaming, exporting and adding the open canvas to the knowledge base,
// and that nothing of one canvas or workspace shows in the next.

#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "pages/canvas/canvas_page_provider.h"
#include "os/fake_analytics_sink.h"
#include "services/analytics/analytics_service.h"
#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/office/office_archive.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

// Routes are named by pattern, so ":id" stands for whichever canvas is addressed. One fault or
// count on such a route covers requests for different canvases together, which the counts below
// rely on.
const QString kList = QStringLiteral("/v2/canvas/knowledge/list");
const QString kDetail = QStringLiteral("/v1/canvas/:id");
const QString kExport = QStringLiteral("/v1/canvas/:id/export");
const QString kAddToKnowledge = QStringLiteral("/v2/canvas/:id/add-to-knowledge");
const QString kMembers = QStringLiteral("/v1/documents/share/:id/users");
// Minji may open seven canvases of her own workspace, newest first.
const QStringList kLabsTitles = {"Hiring plan 2026", QStringLiteral("신입 온보딩 체크리스트"), "Weekly sync notes", "Pricing FAQ", "Launch plan one-pager", "Q3 summary for the board",
                                 QStringLiteral("3분기 매출 요약 보고서")};

QStringList titlesOf(const QList<models::CanvasDataResponse> &items)
{
    QStringList titles;
    for (const models::CanvasDataResponse &item : items)
        titles << item.title;
    return titles;
}

// `count` more canvases of Minji's in her workspace, older than the seeded ones.
void addCanvases(standin::Server &standin, int count)
{
    Json &canvases = standin.data()[QStringLiteral("canvas")]["canvases"];
    for (int i = 0; i < count; ++i) {
        const std::string id = "cv-old-" + std::to_string(i);
        // Each later canvas is one minute older: i = 0 gives 00:59, i = 42 gives 00:17. The minute
        // wraps after 60 canvases, so beyond that creation times repeat while the ids stay unique.
        const std::string created = QStringLiteral("2024-03-01T00:%1:00.000Z").arg(59 - i % 60, 2, 10, QLatin1Char('0')).toStdString();
        canvases.push_back(Json{{"id", id}, {"externalCanvasId", "ext-" + id}, {"orgId", "org_01HX40A1KL"},
                                {"title", "Old note " + std::to_string(i)}, {"status", "published"}, {"version", 1},
                                {"ownerId", "usr_01HX3K9M2A"}, {"createdAt", created}, {"deletedAt", nullptr},
                                {"content", "old"}});
    }
}

// Fetches the address with a plain network manager, outside the app's own client, and blocks in a
// local event loop for up to five seconds. A timeout gives an empty array. An HTTP error also
// finishes the reply, so its error body would be returned like a file.
QByteArray download(const QString &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
    // The spy is attached before control returns to the event loop, so the finished signal cannot
    // slip by before the wait begins.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(5000))
        return {};
    // The reply is owned by the local manager and goes with it, so the bytes have to be taken out
    // before returning.
    return reply->readAll();
}

} // namespace

class TestCanvasListState : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    // Looked up on each use, so it belongs to the environment of the running test. The tests count
    // on repeated calls reaching the same provider, since its state has to carry over from one
    // call to the next.
    CanvasListPageProvider &list() { return m_env->container().get<CanvasListPageProvider>(); }
    // Counts from the start of the environment, first pages, further pages and searches alike,
    // because they share one route.
    int listRequests() { return m_env->count("GET", kList); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    // Drops the old environment before the next init. Assigning in init alone would build the new
    // environment while the old one still existed.
    void cleanup() { m_env.reset(); }

    // 50 a page, newest first; a full page without a next page still asks
    // once more, and nothing is asked once no page is left.
    void pages_data()
    {
        QTest::addColumn<int>("total");
        // With 50 the second page adds nothing, with 60 it adds ten. In both cases the first page
        // is full, which is all the provider has to go on when it decides whether to ask again.
        QTest::newRow("exactly one full page") << 50;
        QTest::newRow("a page and ten") << 60;
    }
    void pages()
    {
        QFETCH(int, total);
        // The seeded canvases count towards the total: for 50 the call adds 43, for 60 it adds 53.
        addCanvases(m_env->standin(), total - kLabsTitles.size());
        waitForTask(list().fetchCanvasList());
        QCOMPARE(list().state().canvasItems.size(), 50);
        // The added canvases are dated earlier than the seeded ones, so the seven seeded titles
        // must lead the page in their fixed order.
        QCOMPARE(titlesOf(list().state().canvasItems.mid(0, kLabsTitles.size())), kLabsTitles);
        // This holds for a total of 50 as well, although all 50 items are already loaded: hasMore
        // follows from the full page, not from comparing with totalItems.
        QVERIFY(list().state().hasMore);
        QCOMPARE(list().state().totalItems, total);

        waitForTask(list().loadMore());
        QCOMPARE(m_env->standin().requests("GET", kList).last().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        // The second page is appended to the first rather than replacing it: 50 + 0 or 50 + 10
        // items.
        QCOMPARE(list().state().canvasItems.size(), total);
        QCOMPARE(list().state().currentPage, 2);
        QVERIFY(!list().state().hasMore);
        QVERIFY(!list().state().isLoadingMore);

        // With hasMore false the task still completes, but it sends nothing, so the count stays at
        // the first page plus one further page.
        waitForTask(list().loadMore());
        QCOMPARE(listRequests(), 2);
    }

    // The keyword is kept for further pages; an empty one asks for all and
    // is kept as empty; a failed first page keeps what was shown.
    void searchAndFailure()
    {
        waitForTask(list().search(QStringLiteral("PLAN")));
        // The upper-case keyword finds lower-case "plan" in both titles, so matching ignores case,
        // while the state and the query keep the keyword as typed.
        QCOMPARE(titlesOf(list().state().canvasItems), (QStringList{"Hiring plan 2026", "Launch plan one-pager"}));
        QCOMPARE(list().state().keyword, std::optional<QString>(QStringLiteral("PLAN")));
        QCOMPARE(m_env->last().queryValue(QStringLiteral("keyword")), QStringLiteral("PLAN"));

        waitForTask(list().search(QString()));
        QCOMPARE(list().state().canvasItems.size(), kLabsTitles.size());
        // The parameter is left out altogether instead of being sent empty.
        QVERIFY(!m_env->last().query.hasQueryItem(QStringLiteral("keyword")));
        // The optional must hold an empty string. Comparing with an optional that holds a value
        // would fail if the provider had reset the keyword to no value.
        QCOMPARE(list().state().keyword, std::optional<QString>(QString()));

        m_env->standin().faults().failWith("GET", kList, 503);
        waitForTask(list().refresh());
        // The seven items stay and the error is set beside them, so a caller must look at
        // errorText to notice that the refresh failed.
        QCOMPARE(list().state().canvasItems.size(), kLabsTitles.size());
        QCOMPARE(list().state().errorText(), QStringLiteral("Failed to load canvas list"));
        QVERIFY(!list().state().isLoading);
    }

    // The newest first page is shown whichever answer comes last, and a
    // next page of the listing before it never lands on it.
    void newestListingWins()
    {
        // With the seven seeded canvases this makes 62, more than one page, so loadMore below
        // really has a page to ask for.
        addCanvases(m_env->standin(), 55);
        waitForTask(list().fetchCanvasList());
        m_env->standin().faults().delay("GET", kList, 300, 2);
        // Neither task is awaited yet: the next page of the full list and the search for "plan"
        // are both on their way when the last search starts.
        auto more = list().loadMore();
        auto slowSearch = list().search(QStringLiteral("plan"));
        // One answered request plus the two held back. Waiting until both have arrived makes the
        // delay fall on them and not on the search for "board", which has to overtake them.
        QTRY_COMPARE(listRequests(), 3);
        waitForTask(list().search(QStringLiteral("board")));
        // Overtaken tasks still finish. They are awaited here so that their late answers have been
        // handled before the list is compared.
        waitForTask(std::move(more));
        waitForTask(std::move(slowSearch));
        QCOMPARE(titlesOf(list().state().canvasItems), QStringList{"Q3 summary for the board"});
        QVERIFY(!list().state().isLoading);
        // The next page was discarded, yet its loading flag must be cleared too, or the list would
        // seem to be loading for good.
        QVERIFY(!list().state().isLoadingMore);
    }

    // A listed canvas is found by its id or its external id.
    void localPatches_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("id") << QStringLiteral("cv-203");
        QTest::newRow("external id") << QStringLiteral("ext-cv-203");
    }
    void localPatches()
    {
        QFETCH(QString, id);
        waitForTask(list().fetchCanvasList());
        // Attached after the fetch, so the signals of loading are not counted, only the one from
        // each of the two patches.
        QSignalSpy changed(&list(), &CanvasListPageProvider::stateChanged);
        list().updateCanvasTitle(id, QStringLiteral("출시 계획"));
        list().updateCanvasStatus(id, QStringLiteral("draft"));
        // Index 4 is "Launch plan one-pager", the canvas both row ids lead to. The item is read
        // only before the removal below, which shifts the list.
        const models::CanvasDataResponse &patched = list().state().canvasItems[4];
        QCOMPARE(patched.title, QStringLiteral("출시 계획"));
        QCOMPARE(patched.status, QStringLiteral("draft"));
        QCOMPARE(changed.size(), 2);
        list().removeCanvasItem(id);
        QCOMPARE(list().state().canvasItems.size(), kLabsTitles.size() - 1);
        QCOMPARE(list().state().totalItems, kLabsTitles.size() - 1);
        // An unknown id must not lower the total: it goes from 7 to 6 for the real removal and
        // stays at 6 here.
        list().removeCanvasItem(QStringLiteral("cv-none"));
        QCOMPARE(list().state().totalItems, kLabsTitles.size() - 1);
    }

    // A new canvas is made on the service and listed first.
    void createBlankCanvas()
    {
        const auto created = waitForTask(list().createBlankCanvas());
        QVERIFY(created.data && created.data->externalCanvasId);
        // Reading the list again from the service shows that the canvas was stored there, whatever
        // the provider may have changed locally.
        waitForTask(list().refresh());
        QCOMPARE(list().state().canvasItems.first().externalCanvasId, *created.data->externalCanvasId);
        QCOMPARE(list().state().canvasItems.first().title, QStringLiteral("Untitled"));
    }

    // A switch or a sign-out empties the list; an answer still on its way
    // then changes nothing.
    void nothingOutlivesTheWorkspace()
    {
        // Called before anything is loaded, as in the page test that also switches workspace; the
        // tests without a switch or sign-out do without it.
        m_env->container().get<AppRootState>().initState();
        waitForTask(list().fetchCanvasList());
        m_env->standin().faults().delay("GET", kList, 300);
        auto late = list().fetchCanvasList();
        QTRY_COMPARE(listRequests(), 2);
        m_env->auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        // Compared straight after the switch with no event loop in between, so the reset has to
        // happen within the call itself.
        QCOMPARE(list().state(), CanvasListPageState::getDefault());
        waitForTask(std::move(late));
        // Lets events still queued after the task run first, so that a delayed state change would
        // show in the comparison.
        drainEvents();
        QCOMPARE(list().state(), CanvasListPageState::getDefault());

        // The other workspace has no canvas of its own.
        waitForTask(list().fetchCanvasList());
        QVERIFY(list().state().canvasItems.isEmpty());
        QCOMPARE(list().state().totalItems, 0);
        waitForTask(list().search(QStringLiteral("plan")));
        QVERIFY(list().state().canvasItems.isEmpty());
        // The list is empty already, but the state still carries the keyword "plan" from the
        // search. Comparing the whole state with the default shows that sign-out clears that as
        // well.
        m_env->auth().logout();
        QCOMPARE(list().state(), CanvasListPageState::getDefault());
    }
};

// Drives the provider of the single open canvas. Most tests open a canvas first, act on it or on
// another one, and then tell apart what the service stored, what the held canvas shows and which
// error is reported.
class TestCanvasPageState : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    CanvasPageProvider &page() { return m_env->container().get<CanvasPageProvider>(); }
    QString heldTitle() { return page().state().canvasDetailValue().titleText(); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    void cleanup() { m_env.reset(); }

    // Open A, then B while A's answer is held back: B only, also after A's
    // answer arrives. After a workspace switch nothing is held, and a late
    // answer changes nothing.
    void newestOpenWinsAndSwitchEmpties()
    {
        m_env->container().get<AppRootState>().initState();
        m_env->standin().faults().delay("GET", kDetail, 300);
        auto a = page().fetchCanvasDetail(QStringLiteral("ext-cv-201"));
        // Makes sure the delay is used up by the first open. If the second request came in first,
        // it would be the one held back and the order under test would be reversed.
        QTRY_COMPARE(m_env->count("GET", kDetail), 1);
        waitForTask(page().fetchCanvasDetail(QStringLiteral("ext-cv-203")));
        QCOMPARE(heldTitle(), QStringLiteral("Launch plan one-pager"));
        // The first answer has now arrived too. The title is checked again, since that is the
        // moment at which it could overwrite the newer canvas.
        waitForTask(std::move(a));
        QCOMPARE(heldTitle(), QStringLiteral("Launch plan one-pager"));
        QVERIFY(page().state().canvasDetailValue().descriptionText().isEmpty());
        QVERIFY(page().state().canvasDetail->content->startsWith(u"# Launch plan one-pager"));
        QVERIFY(!page().state().isLoading);

        m_env->standin().faults().delay("GET", kDetail, 300);
        auto late = page().fetchCanvasDetail(QStringLiteral("ext-cv-201"));
        QTRY_COMPARE(m_env->count("GET", kDetail), 3);
        m_env->auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        QCOMPARE(page().state(), CanvasPageState::getDefault());
        waitForTask(std::move(late));
        drainEvents();
        QCOMPARE(page().state(), CanvasPageState::getDefault());
    }

    // While another canvas loads, and after it failed to load, the canvas
    // open before is no longer held: nothing shows it or saves into it.
    void failedOpenHoldsNoCanvas()
    {
        waitForTask(page().fetchCanvasDetail(QStringLiteral("ext-cv-201")));
        QVERIFY(page().state().hasCanvas());
        m_env->standin().faults().delay("GET", kDetail, 200);
        // The checks that follow run before the event loop does, so dropping the old canvas and
        // raising isLoading must both happen inside the call, ahead of the answer.
        auto denied = page().fetchCanvasDetail(QStringLiteral("ext-cv-206"));
        QVERIFY(page().state().isLoading);
        QVERIFY(!page().state().hasCanvas());
        waitForTask(std::move(denied));
        QVERIFY(!page().state().hasCanvas());
        // The refusal is shown as the provider's fixed text, not as an empty page or the canvas
        // opened before.
        QCOMPARE(page().state().errorText(), CanvasPageProvider::kNotAccessible);
        QVERIFY(!page().state().isLoading);

        // Reloading the canvas held keeps it in view meanwhile.
        waitForTask(page().fetchCanvasDetail(QStringLiteral("ext-cv-201")));
        m_env->standin().faults().delay("GET", kDetail, 200);
        // The id equals that of the held canvas, so unlike the open above this one does not clear
        // it while the answer is delayed.
        auto again = page().fetchCanvasDetail(QStringLiteral("ext-cv-201"));
        QVERIFY(page().state().hasCanvas());
        waitForTask(std::move(again));
        QVERIFY(page().state().errorText().isEmpty());
    }

    // Every save makes a version; only a save that is not silent shows it
    // in the canvas held, and only when that canvas is the one saved.
    void saves_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("shown");
        // Whether a save is shown depends on two conditions: same canvas and not silent. Each of
        // the other rows breaks just one of them.
        QTest::newRow("save") << QStringLiteral("ext-cv-201") << false << true;
        QTest::newRow("silent save") << QStringLiteral("ext-cv-201") << true << false;
        QTest::newRow("save of another canvas") << QStringLiteral("ext-cv-203") << false << false;
    }
    void saves()
    {
        QFETCH(QString, saved);
        QFETCH(bool, silent);
        QFETCH(bool, shown);
        waitForTask(page().fetchCanvasDetail(QStringLiteral("ext-cv-201")));
        // A copy, not a reference: the save may change the state, and the old values are needed
        // for the rows where nothing may be shown.
        const models::CanvasDetailData before = *page().state().canvasDetail;
        const QString text = QStringLiteral("# 새 버전\n");
        const auto version = waitForTask(page().saveCanvasContent(text, saved, QStringLiteral("새 제목"), std::nullopt,
                                                                  std::nullopt, silent));
        // The new version is returned in every row, even where the held canvas does not take it
        // over, so the caller learns it either way.
        QCOMPARE(version, std::optional<qint64>(4));
        QVERIFY(!page().state().isLoading);
        const models::CanvasDetailData &held = *page().state().canvasDetail;
        // Content, version and title go together: either all three are the saved ones or all three
        // are as before, never a new text under an old version number.
        QCOMPARE(held.content, shown ? std::optional(text) : before.content);
        QCOMPARE(held.version, shown ? std::optional<qint64>(4) : before.version);
        QCOMPARE(held.title, shown ? std::optional(QStringLiteral("새 제목")) : before.title);

        // Opening the saved canvas again reads it from the service, which shows that the silent
        // save and the save of another canvas were stored as well.
        waitForTask(page().fetchCanvasDetail(saved));
        QCOMPARE(page().state().canvasDetail->content, std::optional(text));
        QCOMPARE(page().state().canvasDetail->version, std::optional<qint64>(4));
    }

    // The held canvas takes a new title only when it is the one renamed; a
    // view-only canvas refuses, in the service's words.
    void renames()
    {
        waitForTask(page().fetchCanvasDetail(QStringLiteral("ext-cv-201")));
        // The call succeeds because the service accepted the rename; only the held title must
        // stay, as it belongs to a different canvas.
        QVERIFY(waitForTask(page().updateCanvasTitle(QStringLiteral("ext-cv-203"), QStringLiteral("Other"))));
        QCOMPARE(heldTitle(), QStringLiteral("3분기 매출 요약 보고서"));
        QVERIFY(waitForTask(page().updateCanvasTitle(QStringLiteral("ext-cv-201"), QStringLiteral("요약"))));
        QCOMPARE(heldTitle(), QStringLiteral("요약"));

        // Shared with her as an editor: hers to rename.
        QVERIFY(waitForTask(page().updateCanvasTitle(QStringLiteral("ext-cv-208"), QStringLiteral("Hiring 2026"))));

        waitForTask(page().fetchCanvasDetail(QStringLiteral("ext-cv-205")));
        // The refused title must not stay in the held canvas. The call gives false, and the old
        // title is still there below.
        QVERIFY(!waitForTask(page().updateCanvasTitle(QStringLiteral("ext-cv-205"), QStringLiteral("Mine"))));
        QCOMPARE(page().state().errorText(), QStringLiteral("You only have view access to this canvas"));
        QCOMPARE(heldTitle(), QStringLiteral("Pricing FAQ"));
        QVERIFY(!page().state().isLoading);
    }

    // An export gives the address of a real file of its format.
    void exportsFiles_data()
    {
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("pdf") << QStringLiteral("ext-cv-202") << QStringLiteral("pdf")
                             << QStringLiteral("Q3 summary for the board") << QStringLiteral("Revenue grew");
        QTest::newRow("docx") << QStringLiteral("ext-cv-202") << QStringLiteral("docx")
                              << QStringLiteral("Q3 summary for the board") << QStringLiteral("Revenue grew");
        // The Korean title is tried as docx only: the pdf checks convert the expected text with
        // toLatin1, which cannot represent Hangul.
        QTest::newRow("docx in Korean") << QStringLiteral("ext-cv-201") << QStringLiteral("docx")
                                        << QStringLiteral("3분기 매출 요약 보고서") << QStringLiteral("신규 고객: 312곳");
    }
    void exportsFiles()
    {
        QFETCH(QString, canvas);
        QFETCH(QString, format);
        QFETCH(QString, title);
        QFETCH(QString, line);
        const auto url = waitForTask(page().exportCanvas(canvas, format));
        QVERIFY(url);
        QVERIFY(page().state().errorText().isEmpty());
        // The address is fetched for real, so an export that returns a well-formed address with
        // nothing behind it fails here.
        const QByteArray bytes = download(*url);
        if (format == QLatin1String("pdf")) {
            QVERIFY(bytes.startsWith("%PDF-1.4\n"));
            QVERIFY(bytes.endsWith("%%EOF\n"));
            // "startxref\n" is ten characters long, so start is the first digit after it, and the
            // number runs to the next line break. In "startxref\n512\n%%EOF\n" it would be 512.
            // The last occurrence is the one that counts in a PDF.
            const qsizetype start = bytes.lastIndexOf("startxref\n") + 10;
            const qsizetype xref = bytes.mid(start, bytes.indexOf('\n', start) - start).toLongLong();
            // The number is a byte offset from the start of the file and must lead exactly to the
            // cross-reference table, here one section of six entries from object 0. An offset
            // wrong by one byte fails.
            QVERIFY(bytes.mid(xref).startsWith("xref\n0 6\n"));
            // Tj draws the string in the parentheses, so the title must be page text, stored
            // uncompressed, and not just document metadata.
            QVERIFY(bytes.contains("(" + title.toLatin1() + ") Tj"));
            QVERIFY(bytes.contains(line.toLatin1()));
        } else {
            office::OfficeArchive archive(bytes);
            // The docx is read back by the app's own converter, which checks the archive and the
            // document in it at once. On failure the start of the HTML is printed.
            const QString html = docx::convertDocxToHtml(archive);
            QVERIFY2(html.contains(title), qPrintable(html.left(400)));
            QVERIFY(html.contains(line));
        }
    }

    void exportFailures_data()
    {
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("status"); // 0: the stand-in's own answer
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // For 404 the provider uses its own wording in place of the message in the body.
        QTest::newRow("not found") << QStringLiteral("ext-none") << QStringLiteral("pdf") << 404
                                   << QByteArray(R"({"statusCode":404,"message":"Not Found"})")
                                   << QStringLiteral("Canvas not found");
        QTest::newRow("format") << QStringLiteral("ext-cv-201") << QStringLiteral("PDF") << 0 << QByteArray()
                                << QStringLiteral("Invalid format. Must be \"pdf\" or \"docx\"");
        // A successful status is not enough: an empty address counts as a failed export.
        QTest::newRow("no address") << QStringLiteral("ext-cv-201") << QStringLiteral("pdf") << 201
                                    << QByteArray(R"({"status":true,"data":{"url":""}})")
                                    << QStringLiteral("Export failed: Invalid response");
        // Without a message in the body a general text is used; the next row shows that a message
        // that is there is passed on unchanged.
        QTest::newRow("error without message") << QStringLiteral("ext-cv-201") << QStringLiteral("docx") << 500
                                               << QByteArray(R"({"statusCode":500})") << QStringLiteral("Export failed");
        QTest::newRow("error with message") << QStringLiteral("ext-cv-201") << QStringLiteral("docx") << 502
                                            << QByteArray(R"({"statusCode":502,"message":"Renderer busy"})")
                                            << QStringLiteral("Renderer busy");
    }
    void exportFailures()
    {
        QFETCH(QString, canvas);
        QFETCH(QString, format);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        if (status)
            m_env->standin().faults().failWith("POST", kExport, status, body);
        QVERIFY(!waitForTask(page().exportCanvas(canvas, format)));
        QCOMPARE(page().state().errorText(), message);
        QVERIFY(!page().state().isLoading);
    }

    // Adding to the knowledge base marks the held canvas when it is this
    // one; an empty conversation is not sent; a refusal has its own text.
    void addsToKnowledge()
    {
        waitForTask(page().fetchCanvasDetail(QStringLiteral("ext-cv-201")));
        QVERIFY(waitForTask(page().addCanvasToKnowledge(QStringLiteral("ext-cv-201"), QStringLiteral("# 요약"),
                                                        QString(), QStringLiteral("fd-plans"), QStringLiteral("요약"))));
        const Json sent = m_env->standin().requests("POST", kAddToKnowledge).last().json();
        // The storage path is made during the call, so it is compared with itself. The whole
        // object is still compared, and an extra field, such as one for the empty conversation,
        // would fail the test.
        QCOMPARE(sent, (Json{{"title", "요약"}, {"storagePath", sent["storagePath"]}, {"folderId", "fd-plans"}}));
        // The canvas is not opened again by the test, so the mark, the document id and the status
        // must have reached the held canvas through the add itself.
        const models::CanvasDetailData &held = *page().state().canvasDetail;
        QVERIFY(held.isAddedToKnowledge());
        QCOMPARE(held.documentIdText(), QStringLiteral("doc-cv-201"));
        QCOMPARE(held.documentStatusText(), QStringLiteral("active"));
        QVERIFY(page().state().errorText().isEmpty());

        // The HTTP status says success but the body says false; the provider must go by the body.
        m_env->standin().faults().failWith("POST", kAddToKnowledge, 201, R"({"status":false})");
        QVERIFY(!waitForTask(page().addCanvasToKnowledge(QStringLiteral("ext-cv-201"), QStringLiteral("x"),
                                                         std::nullopt, std::nullopt, QStringLiteral("T"))));
        QCOMPARE(page().state().errorText(), QStringLiteral("Failed to add to knowledge"));
    }

    // The AI-knowledge build of one item; the members a document is shared
    // with, none when that fails.
    void syncAndSharedMembers()
    {
        QVERIFY(waitForTask(page().syncAIKnowledge(QStringLiteral("kn-1"))));
        // The single id is sent as a list of one.
        QCOMPARE(m_env->last().json(), (Json{{"knowledgeIds", Json::array({"kn-1"})}}));
        QVERIFY(!page().state().isLoading);

        const auto members = waitForTask(page().fetchSharedMembers(QStringLiteral("doc-cv-205")));
        QCOMPARE(members.size(), 2);
        QCOMPARE(members[1].name, std::optional<QString>(QStringLiteral("이소라")));
        m_env->standin().faults().failWith("GET", kMembers, 500);
        QSignalSpy failed(&page(), &CanvasPageProvider::failed);
        QVERIFY(waitForTask(page().fetchSharedMembers(QStringLiteral("doc-cv-205"))).isEmpty());
        // A failed member lookup is silent: no signal, no error text. As no canvas was opened
        // here, the whole state can be compared with the default.
        QCOMPARE(failed.size(), 0);
        QCOMPARE(page().state(), CanvasPageState::getDefault());
    }

    // What each operation reports: a save also when its answer has no
    // data, nothing for a failed one.
    void analyticsEvents()
    {
        // The platform takes ownership of the sink, and the test keeps only a reference, valid as
        // long as the environment lives.
        auto &sink = m_env->platform().add(std::make_unique<platform::FakeAnalyticsSink>());
        m_env->container().get<AnalyticsService>().setConsent(true);
        // Returns the names recorded since the last call and empties the sink, so each check sees
        // only the operations just before it. Calling it twice in a row gives an empty list the
        // second time.
        const auto names = [&sink] {
            QStringList all;
            for (const auto &event : sink.events)
                all << event.name;
            sink.events.clear();
            return all;
        };
        const QString id = QStringLiteral("ext-cv-201");
        const QString title = QStringLiteral("T");
        QVERIFY(waitForTask(page().saveCanvasContent(QStringLiteral("a"), id, title)));
        QCOMPARE(names(), QStringList{"canvas_saved"});

        m_env->standin().faults().failWith("POST", QStringLiteral("/v2/canvas/save"), 201, R"({"status":true})");
        // No version comes back because the answer has no data, yet the save is still reported,
        // and being silent does not suppress the event.
        QCOMPARE(waitForTask(page().saveCanvasContent(QStringLiteral("b"), id, title, std::nullopt, std::nullopt, true)),
                 std::nullopt);
        QCOMPARE(names(), QStringList{"canvas_saved"});

        m_env->standin().faults().failWith("POST", QStringLiteral("/v2/canvas/save"), 500);
        QCOMPARE(waitForTask(page().saveCanvasContent(QStringLiteral("c"), id, title)), std::nullopt);
        QVERIFY(!page().state().errorText().isEmpty());
        QVERIFY(names().isEmpty());

        QVERIFY(waitForTask(page().updateCanvasTitle(id, title)));
        QVERIFY(waitForTask(page().addCanvasToKnowledge(id, QStringLiteral("d"), std::nullopt, std::nullopt, title)));
        // The list provider reports to the same sink, so its event follows those of the page
        // provider in the order of the calls.
        waitForTask(m_env->container().get<CanvasListPageProvider>().createBlankCanvas());
        QCOMPARE(names(), (QStringList{"canvas_renamed", "canvas_added_to_knowledge", "canvas_created"}));
    }
};

KESTRUM_REGISTER_TEST(TestCanvasListState)
KESTRUM_REGISTER_TEST(TestCanvasPageState)
#include "tst_canvas_state.moc"

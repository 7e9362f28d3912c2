// The canvas drop-down and the knowledge picker of the chat, over real HTTP
// against the stand-in: paging of the knowledge tree at the root and in
// folders, what a failure keeps, and answers that arrive too late.
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/home/chat/conversation_canvas_notifier.h"
#include "pages/composer/knowledge_picker_state.h"
#include "pages/home/chat/knowledge_bottom_sheet_notifier.h"
#include "services/apis/canvas/canvas_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kCanvasList = QStringLiteral("/v1/canvas");
const QString kKnowledgeList = QStringLiteral("/v3/knowledge/list");
const QString kSuggestions = QStringLiteral("/v1/knowledge/suggestions");
const QString kTriggerRag = QStringLiteral("/v1/documents/trigger-rag/bulk");
// The seeded tree: 2 folders and 33 files at the root; "fd-plans" holds
// exactly one page (30 files), "fd-brand" four.
constexpr int kRootCount = 35;

QStringList namesOf(const QList<models::KnowledgeDataResponse> &items)
{
    QStringList names;
    for (const models::KnowledgeDataResponse &item : items)
        names << item.originalFilename;
    return names;
}

} // namespace

class TestChatPickers : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    KnowledgeBottomSheetNotifier &picker() { return m_env->container().get<KnowledgeBottomSheetNotifier>(); }
    ConversationCanvasNotifier &canvases() { return m_env->container().get<ConversationCanvasNotifier>(); }
    QList<standin::Request> sent(const char *verb, const QString &path) { return m_env->standin().requests(verb, path); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ApiTestEnv>(); }

    // Which rows of the picker take a tap, and their AI badge: a folder
    // always opens; a file is picked once active or ready, never for the
    // folder it stands in.
    void pickableRows_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("ragFlag");
        QTest::addColumn<QString>("folderId");
        QTest::addColumn<bool>("pickable");
        QTest::addColumn<QString>("badge");
        QTest::newRow("ready file") << "application/pdf" << "active" << true << "" << true << "ready";
        QTest::newRow("active, not for the assistant") << "application/pdf" << "active" << false << "" << true << "";
        QTest::newRow("failed file in a folder") << "application/pdf" << "failed" << false << "fd-brand" << false << "failed";
        QTest::newRow("processing file") << "application/pdf" << "processing" << false << "" << false << "processing";
        QTest::newRow("uploaded file") << "application/pdf" << "uploaded" << false << "" << false << "";
        QTest::newRow("folder") << "folder" << "" << false << "fd-plans" << true << "";
        QTest::newRow("folder without identifier") << "folder" << "" << false << "" << true << "";
    }
    void pickableRows()
    {
        QFETCH(QString, mimeType);
        QFETCH(QString, status);
        QFETCH(bool, ragFlag);
        QFETCH(QString, folderId);
        QFETCH(bool, pickable);
        QFETCH(QString, badge);
        models::KnowledgeDataResponse item;
        item.mimeType = mimeType;
        item.status = status;
        item.ragFlag = ragFlag;
        if (!folderId.isEmpty())
            item.folderId = folderId;
        QCOMPARE(composer::KnowledgePickerState::isPickable(item), pickable);
        QCOMPARE(composer::KnowledgePickerState::aiStatusOf(item), badge);
    }
    void cleanup() { m_env.reset(); }

    void loadsTheCanvasesOfAConversation()
    {
        waitForTask(canvases().fetchCanvasList(QStringLiteral("conv-101")));
        QCOMPARE(canvases().state().canvasList.size(), 2);
        QCOMPARE(canvases().state().canvasList[1].titleText(), QStringLiteral("Q3 summary for the board"));
        QVERIFY(canvases().state().canvasList[1].isDraft());
        QVERIFY(!canvases().state().isLoading);
        QCOMPARE(canvases().state().conversationId, std::optional<QString>("conv-101"));
        const standin::Request request = sent("GET", kCanvasList).last();
        QCOMPARE(request.queryValue(QStringLiteral("conversationId")), QStringLiteral("conv-101"));
        QCOMPARE(request.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(request.queryValue(QStringLiteral("take")), QStringLiteral("20"));

        // No conversation: the list empties and nothing is asked.
        waitForTask(canvases().fetchCanvasList(QString()));
        QVERIFY(canvases().state().canvasList.isEmpty());
        QVERIFY(!canvases().state().isLoading);
        QCOMPARE(sent("GET", kCanvasList).size(), 1);

        // A failure keeps what is shown.
        waitForTask(canvases().fetchCanvasList(QStringLiteral("conv-101")));
        m_env->standin().faults().failWith("GET", kCanvasList, 500, R"({"statusCode":500,"message":"Canvas store down"})");
        waitForTask(canvases().fetchCanvasList(QStringLiteral("conv-104")));
        QCOMPARE(canvases().state().canvasList.size(), 2);
        QVERIFY(canvases().state().errorText().contains(QStringLiteral("Canvas store down")));
        QVERIFY(!canvases().state().isLoading);
    }

    // A canvas saved in a conversation (as an answer's canvas is, once
    // opened) is listed with it afterwards, its size a number as the
    // conversation's list gives it, beside the canvases it had.
    void aCanvasSavedInAConversationIsListedWithIt()
    {
        api::CanvasApi api(m_env->container());
        const QString text = QStringLiteral("# Launch checklist\n\n- Book the venue\n");
        const models::CanvasSaveResponse saved = waitForTask(api.saveCanvasContentV2(
            text, QStringLiteral("conv-104"), std::nullopt, QStringLiteral("cv-answer-1"), QStringLiteral("Launch checklist")));
        QVERIFY(saved.data);
        waitForTask(canvases().fetchCanvasList(QStringLiteral("conv-104")));
        QVERIFY2(canvases().state().errorText().isEmpty(), qPrintable(canvases().state().errorText()));
        QCOMPARE(canvases().state().canvasList.size(), 2);
        const auto &listed = canvases().state().canvasList;
        const auto found = std::find_if(listed.begin(), listed.end(), [](const auto &canvas) {
            return canvas.titleText() == QLatin1String("Launch checklist");
        });
        QVERIFY(found != listed.end());
        QCOMPARE(found->fileSize, std::optional<qint64>(text.toUtf8().size()));
    }

    // The canvases of the conversation asked for last are shown, whichever
    // answer arrives last.
    void newestConversationsCanvasesWin()
    {
        m_env->standin().faults().delay("GET", kCanvasList, 300);
        auto slow = canvases().fetchCanvasList(QStringLiteral("conv-101"));
        waitForTask(canvases().fetchCanvasList(QStringLiteral("conv-104")));
        waitForTask(std::move(slow));
        QCOMPARE(canvases().state().canvasList.size(), 1);
        QCOMPARE(canvases().state().canvasList[0].titleText(), QStringLiteral("Launch plan one-pager"));
        QVERIFY(!canvases().state().isLoading);
    }

    void loadsSuggestions()
    {
        waitForTask(picker().fetchSuggestions());
        QCOMPARE(picker().state().suggestionsDocuments.size(), 3);
        QCOMPARE(namesOf(picker().state().suggestionsFolders), QStringList{"Launch plans (30 files)"});
        standin::Request request = sent("GET", kSuggestions).last();
        QCOMPARE(request.queryValue(QStringLiteral("folderLimit")), QStringLiteral("10"));
        QCOMPARE(request.queryValue(QStringLiteral("documentLimit")), QStringLiteral("10"));
        QVERIFY(request.queryValues(QStringLiteral("keyword")).isEmpty());

        waitForTask(picker().fetchSuggestions(QString::fromUtf8("3분기")));
        QCOMPARE(namesOf(picker().state().suggestionsDocuments), QStringList{QString::fromUtf8("3분기 매출 보고서.pdf")});
        QCOMPARE(sent("GET", kSuggestions).last().queryValue(QStringLiteral("keyword")), QString::fromUtf8("3분기"));

        // A failed request keeps the earlier suggestions in view.
        m_env->standin().faults().failWith("GET", kSuggestions, 503);
        waitForTask(picker().fetchSuggestions());
        QCOMPARE(picker().state().suggestionsDocuments.size(), 1);
        QVERIFY(!picker().state().suggestionsErrorText().isEmpty());
        QVERIFY(!picker().state().isLoadingSuggestions);
    }

    // The root level page by page, newest first, until a short page.
    void pagesThroughTheRoot()
    {
        waitForTask(picker().fetchAllLocations());
        QCOMPARE(picker().state().allLocationsData.size(), 30);
        QVERIFY(picker().state().hasMoreData);
        const standin::Request first = sent("GET", kKnowledgeList).last();
        QCOMPARE(first.queryValue(QStringLiteral("take")), QStringLiteral("30"));
        QCOMPARE(first.queryValue(QStringLiteral("sort")), QStringLiteral("sourceCreatedAt"));
        QCOMPARE(first.queryValue(QStringLiteral("order")), QStringLiteral("desc"));
        QVERIFY(first.queryValues(QStringLiteral("parentFolderId")).isEmpty());
        QCOMPARE(picker().state().allLocationsData.first().originalFilename, QStringLiteral("Meeting notes 28.md"));

        waitForTask(picker().loadMore(false));
        QCOMPARE(picker().state().allLocationsData.size(), kRootCount);
        QCOMPARE(picker().state().currentPage, 2);
        QVERIFY(!picker().state().hasMoreData);
        waitForTask(picker().loadMore(false));
        QCOMPARE(sent("GET", kKnowledgeList).size(), 2);
    }

    // A page of exactly 30 leaves "more" set: the next page comes back empty
    // and clears it. A shorter page clears it at once.
    void folderPaging_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("moreAfterFirst");
        QTest::newRow("one full page") << "fd-plans" << 30 << true;
        QTest::newRow("short page") << "fd-brand" << 4 << false;
    }

    void folderPaging()
    {
        QFETCH(QString, folder);
        QFETCH(int, count);
        QFETCH(bool, moreAfterFirst);
        waitForTask(picker().enterFolder(folder));
        QCOMPARE(picker().state().folderData.size(), count);
        QCOMPARE(picker().state().currentFolderIdText(), folder);
        QCOMPARE(sent("GET", kKnowledgeList).last().queryValue(QStringLiteral("parentFolderId")), folder);
        QCOMPARE(picker().state().hasMoreDataInFolder, moreAfterFirst);

        waitForTask(picker().loadMore(true));
        QCOMPARE(picker().state().folderData.size(), count);
        QVERIFY(!picker().state().hasMoreDataInFolder);
        QCOMPARE(sent("GET", kKnowledgeList).size(), moreAfterFirst ? 2 : 1);
        QCOMPARE(picker().state().currentPageInFolder, moreAfterFirst ? 2 : 1);
    }

    // Going to another folder starts its list again at page 1.
    void leavingAFolderStartsOver()
    {
        waitForTask(picker().enterFolder(QStringLiteral("fd-plans")));
        waitForTask(picker().loadMore(true));
        QCOMPARE(picker().state().currentPageInFolder, 2);
        waitForTask(picker().exitFolder(std::nullopt, QStringLiteral("fd-brand")));
        QCOMPARE(picker().state().currentPageInFolder, 1);
        QCOMPARE(picker().state().folderData.size(), 4);
        QVERIFY(!picker().state().hasMoreDataInFolder);

        picker().clearFolderNavigation();
        QVERIFY(picker().state().folderData.isEmpty());
        QVERIFY(picker().state().hasMoreDataInFolder);
        QCOMPARE(picker().state().currentFolderId, std::nullopt);
    }

    // While a first page loads, loadMore asks nothing; a folder page that
    // arrives after the folder was left is not shown.
    void refusesOverlappingAndLatePages()
    {
        m_env->standin().faults().delay("GET", kKnowledgeList, 300, 2);
        auto root = picker().fetchAllLocations();
        QVERIFY(picker().state().isLoadingAllLocations);
        waitForTask(picker().loadMore(false));
        waitForTask(std::move(root));
        QCOMPARE(sent("GET", kKnowledgeList).size(), 1);

        auto folder = picker().enterFolder(QStringLiteral("fd-plans"));
        picker().clearFolderNavigation();
        waitForTask(std::move(folder));
        QVERIFY(picker().state().folderData.isEmpty());
        QVERIFY(!picker().state().isLoadingAllLocations);
        QCOMPARE(picker().state().allLocationsData.size(), 30);
    }

    // A workspace switch or a sign-out empties the picker; answers still on
    // their way change nothing.
    void resetDropsLateAnswers_data()
    {
        QTest::addColumn<int>("scope");
        QTest::newRow("workspace switched") << int(core::Scope::Workspace);
        QTest::newRow("signed out") << int(core::Scope::User);
    }

    void resetDropsLateAnswers()
    {
        QFETCH(int, scope);
        waitForTask(picker().fetchAllLocations());
        m_env->standin().faults().delay("GET", kSuggestions, 300);
        m_env->standin().faults().delay("GET", kCanvasList, 300);
        auto suggestions = picker().fetchSuggestions();
        auto canvasList = canvases().fetchCanvasList(QStringLiteral("conv-101"));
        m_env->container().resetScope(core::Scope(scope));
        QVERIFY(picker().state() == KnowledgeBottomSheetState::getDefault());
        waitForTask(std::move(suggestions));
        waitForTask(std::move(canvasList));
        QVERIFY(picker().state() == KnowledgeBottomSheetState::getDefault());
        QVERIFY(canvases().state() == ConversationCanvasState::getDefault());
    }

    // The AI processing of picked files: true when the service took it; a
    // refusal is false and changes no state.
    void triggersProcessing()
    {
        waitForTask(picker().fetchAllLocations());
        QVERIFY(waitForTask(picker().triggerRagBulk({QStringLiteral("kn-root-02")})));
        QCOMPARE(sent("POST", kTriggerRag).last().json()["knowledgeIds"], Json::array({"kn-root-02"}));

        const KnowledgeBottomSheetState before = picker().state();
        m_env->standin().faults().failWith("POST", kTriggerRag, 500);
        QVERIFY(!waitForTask(picker().triggerRagBulk({QStringLiteral("kn-root-02")})));
        QVERIFY(picker().state() == before);
    }
};

KESTRUM_REGISTER_TEST(TestChatPickers)
#include "tst_chat_pickers.moc"

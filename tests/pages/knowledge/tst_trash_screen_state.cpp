// The handheld trash's own rules: what its filter sheet makes of the days
// picked on the wheels, when the sheet may apply, and what a list request
// asks for. And the move page's own folder list, which pages on past 30
// folders a level and leaves the other folder lists alone.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "generated/l10n.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/move_files_state.h"
#include "widgets/commons/toast_helper.h"
#include "pages/knowledge/trash_filter_draft.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "pages/knowledge/trash_screen_state.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

// The range and sheet tests work on a bare TrashFilterDraft. The tests that send requests or read
// providers each build their own ApiTestEnv and sign in before creating any state on its
// container.
class TestTrashScreenState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row picks days in order ("s" a From day, "e" a To day, of March
    // 2026) and names the range that results.
    void daysMakeRanges_data()
    {
        // Column names and types have to match the QFETCH calls in daysMakeRanges(), which runs
        // once per row.
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("lastDay");
        QTest::newRow("a start alone is one day") << QStringList{"s10"} << 10 << 10;
        QTest::newRow("then an end widens it") << QStringList{"s10", "e12"} << 10 << 12;
        // The old end, the 12th, falls before the new start, so the range collapses to the 15th
        // alone instead of running backwards.
        QTest::newRow("a start past the end is one day") << QStringList{"s10", "e12", "s15"} << 15 << 15;
        QTest::newRow("a start before the end keeps the end") << QStringList{"s10", "e12", "s8"} << 8 << 12;
        QTest::newRow("an end alone is one day") << QStringList{"e12"} << 12 << 12;
        // The refused pick leaves the earlier range as it was, here the 10th alone.
        QTest::newRow("an end before the start is refused") << QStringList{"s10", "e9"} << 10 << 10;
    }
    void daysMakeRanges()
    {
        QFETCH(QStringList, picks);
        QFETCH(int, firstDay);
        QFETCH(int, lastDay);
        TrashFilterDraft draft;
        for (const QString &pick : picks) {
            // Dropping the first letter leaves the day number, so "s10" gives 10 March 2026.
            const QDate day(2026, 3, pick.mid(1).toInt());
            if (pick.startsWith(u's'))
                draft.pickStart(day);
            else
                draft.pickEnd(day);
        }
        // A range covers whole days: "s10" then "e12" runs from 10 March 00:00:00 to 12 March
        // 23:59:59, local time.
        QCOMPARE(draft.start(), QDateTime(QDate(2026, 3, firstDay), QTime(0, 0, 0)));
        QCOMPARE(draft.end(), QDateTime(QDate(2026, 3, lastDay), QTime(23, 59, 59)));
        // The end wheel starts at the chosen start day, in step with pickEnd() refusing anything
        // earlier.
        QCOMPARE(draft.endWheelMinimum(), QDate(2026, 3, firstDay));
    }

    // A sheet opened on an unfiltered list applies only a choice; one opened
    // on a filtered list may apply the filter taken off again.
    void anEmptyFilterAppliesOnlyToTakeOneOff()
    {
        TrashFilterDraft fresh;
        // An empty type and two invalid dates stand for a list with no filter on it.
        fresh.begin(QString(), QDateTime(), QDateTime());
        QVERIFY(!fresh.canApply());
        // With no start picked, the end wheel falls back to a fixed lower bound.
        QCOMPARE(fresh.endWheelMinimum(), QDate(2000, 1, 1));
        fresh.pickEnd(QDate(2026, 1, 5));
        QVERIFY(fresh.canApply());
        // Clearing the range brings the draft back to what it was opened with, so there is again
        // nothing to apply.
        fresh.clearRange();
        QVERIFY(!fresh.canApply());

        TrashFilterDraft filtered;
        // After clearType() this draft is as empty as the fresh one above, yet it may apply,
        // because the answer also depends on the filter passed to begin().
        filtered.begin(QStringLiteral("pdf"), QDateTime(), QDateTime());
        filtered.clearType();
        QVERIFY(filtered.type().isEmpty());
        QVERIFY(filtered.canApply());
    }

    void typesMapToTheRequest_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("source");
        // Canvas and markdown share the group "md", so only the source type tells the two apart in
        // a request.
        QTest::newRow("canvas") << "canvas" << "md" << "canvas";
        QTest::newRow("markdown upload") << "md" << "md" << "upload";
        // An empty QString in a row means the request field is unset, since the checks read it
        // through value_or(QString()).
        QTest::newRow("pdf") << "pdf" << "pdf" << QString();
        QTest::newRow("none") << QString() << QString() << QString();
    }
    void typesMapToTheRequest()
    {
        QFETCH(QString, type);
        QFETCH(QString, group);
        QFETCH(QString, source);
        // Declared before the trash state so that it is destroyed after it, as the state is built
        // on this container.
        ApiTestEnv env;
        env.signIn(kMinjiToken, kStudioWorkspace, QStringLiteral("Studio"));
        TrashScreenState trash(env.container());
        const QDateTime start(QDate(2026, 1, 10), QTime(0, 0, 0));
        const QDateTime end(QDate(2026, 1, 12), QTime(23, 59, 59));
        trash.applyFilter(type, start, end);
        const TrashQuery query = trash.query();
        QCOMPARE(query.fileTypeGroup.value_or(QString()), group);
        QCOMPARE(query.sourceType.value_or(QString()), source);
        // Local day bounds go out as UTC instants with milliseconds. At UTC+9, 10 January 00:00
        // becomes 2026-01-09T15:00:00.000Z, so the expected text is computed here rather than
        // written out.
        QCOMPARE(query.startDate, std::optional(start.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz'Z'")));
        QCOMPARE(query.endDate, std::optional(end.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz'Z'")));
        QVERIFY(!query.keyword);
        // A list narrowed down to some days cannot be emptied.
        QTRY_COMPARE(env.standin().requests("GET", QStringLiteral("/v1/knowledge/trash")).size(), 1);
        // Waiting for the load to finish means canEmpty() is judged on a settled list, not on one
        // still loading.
        QTRY_VERIFY(!env.container().get<TrashProvider>().state().isLoading);
        QVERIFY(!trash.canEmpty());
    }

    void theMovePageListsEveryFolderOfALevel()
    {
        ApiTestEnv env;
        env.signIn(kMinjiToken, kStudioWorkspace, QStringLiteral("Studio"));
        api::KnowledgeApi api(env.container());
        models::FolderBatchRequest batch;
        batch.rootFolderName = QStringLiteral("Boxes");
        // 34 folders fill one page of 30 and leave 4 for a second. Numbers are padded to two
        // digits, "Box 01" to "Box 34".
        for (int i = 1; i <= 34; ++i)
            batch.folders.append(QStringLiteral("Box %1").arg(i, 2, 10, QChar(u'0')));
        const models::FolderBatchResponse made = waitForTask(api.createFolderBatch(batch));
        // The root folder's id is filed under the empty path. It serves below as the parent whose
        // level is listed.
        const QString boxes = made.pathToId().value(QString());
        QVERIFY(!boxes.isEmpty());

        FolderListNotifier &shared = FolderListNotifier::shared(env.container());
        waitForTask(shared.fetchFolderList(std::nullopt, std::nullopt, FolderListNotifier::kDefaultTake));
        // This is a copy, not a reference, so later changes to the shared notifier cannot alter
        // what it is compared with.
        const auto sharedBefore = shared.state().folders;

        FolderListNotifier &page = FolderListNotifier::movePage(env.container());
        waitForTask(page.fetchFolderList(std::nullopt, boxes, FolderListNotifier::kDefaultTake));
        QCOMPARE(page.state().folders.size(), 30);
        QVERIFY(page.state().hasMoreData);
        // The second page is added to the first, 30 + 4 = 34, and being short it ends the paging.
        waitForTask(page.fetchMoreFolders(std::nullopt, boxes, FolderListNotifier::kDefaultTake));
        QCOMPARE(page.state().folders.size(), 34);
        QVERIFY(!page.state().hasMoreData);
        // Asking again once the level is exhausted must neither repeat folders nor drop any.
        waitForTask(page.fetchMoreFolders(std::nullopt, boxes, FolderListNotifier::kDefaultTake));
        QCOMPARE(page.state().folders.size(), 34);
        // Comparing sizes first keeps the index loop in bounds, because a failed QCOMPARE returns
        // from the test. The loop then checks that ids and their order are unchanged.
        QCOMPARE(shared.state().folders.size(), sharedBefore.size());
        for (qsizetype i = 0; i < sharedBefore.size(); ++i)
            QCOMPARE(shared.state().folders.at(i).id, sharedBefore.at(i).id);
    }

    // A move with nothing to move says so and sends nothing.
    void aMoveOfNothingIsRefused()
    {
        ApiTestEnv env;
        env.signIn(kMinjiToken, kStudioWorkspace, QStringLiteral("Studio"));
        MoveFilesState move(env.container());
        // No files or folders were handed to the state. The toast is checked straight after this
        // call with no waiting, so the refusal has to happen before confirm() returns.
        move.confirm();
        const ToastHelper &toasts = env.container().get<ToastHelper>();
        QCOMPARE(toasts.count(), 1);
        // Comparing with the localized string rather than a literal keeps the check valid in
        // whichever language is current.
        QCOMPARE(toasts.messageAt(0), S::current().error_move_no_items());
        QVERIFY(env.standin().requests("POST", QStringLiteral("/v2/knowledge/folder/move-documents")).isEmpty());
    }
};

// The moc include below is needed because a Q_OBJECT class is defined in this .cpp; without it the
// class's meta-object code would be missing at link time.
KESTRUM_REGISTER_TEST(TestTrashScreenState)
#include "tst_trash_screen_state.moc"

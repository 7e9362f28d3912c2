// The drive's "RAG Progress" section through the real shell: the folder
// panel's badge counts what is processing and queued, the section shows the
// summary and the files of each group, polls while it is shown and stops
// when it is left; the screens as they look in both languages.

#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/knowledge/rag_progress_notifier.h"
#include "pages/knowledge/rag_progress_polling.h"
#include "platforms/desktop/pages/knowledge/rag_progress_view_state.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

class ProgressFixture : public testing::SignedInApp {
public:
    explicit ProgressFixture(const QString &locale)
        : SignedInApp({.size = QSize(1366, 768), .workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace"), .locale = locale})
    {
    }

    RagProgressNotifier &progress() { return container().get<RagProgressNotifier>(); }
    RagProgressPolling &polling() { return container().get<RagProgressPolling>(); }
    ToastHelper &toasts() { return container().get<ToastHelper>(); }
    int requests() { return int(standin().requests("GET", QStringLiteral("/v1/knowledge/rag-progress")).size()); }
    // The count once the loads already under way (the panel's, the floating
    // card's, the view's) have reached the stand-in.
    int settledRequests()
    {
        int seen = -1;
        while (seen != requests()) {
            seen = requests();
            QTest::qWait(200);
        }
        return seen;
    }

    QList<QQuickItem *> visibleNamed(const QString &name)
    {
        QList<QQuickItem *> shown;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                shown.append(item);
        }
        return shown;
    }
    bool openDrive()
    {
        if (!openDestination(QStringLiteral("drive")))
            return false;
        return QTest::qWaitFor([this] {
            QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
            return find(QStringLiteral("desktopSectionRagProgress")) && find(QStringLiteral("desktopKnowledgeFileRow")) && stack
                && !stack->property("busy").toBool();
        }, 10000);
    }
};

} // namespace

class TestDesktopRagProgressView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sectionShowsAndPolls_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void sectionShowsAndPolls()
    {
        QFETCH(QString, locale);
        ProgressFixture f(locale);
        QVERIFY(f.openDrive());

        // The panel asks once for the counts: the badge shows processing + queued.
        QTRY_VERIFY(f.progress().processingCount() + f.progress().inQueueCount() > 0);
        QQuickItem *badge = f.find(QStringLiteral("desktopSectionRagProgressBadge"));
        QVERIFY(badge);
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("desktopSectionRagProgressBadgeText")), "text").toString(), f.progress().badgeText());
        // Files are active: the floating card has the state polled.
        QTRY_VERIFY(f.polling().isPolling());

        QVERIFY(f.click(f.find(QStringLiteral("desktopSectionRagProgress"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopRagProgressView")));
        QTRY_VERIFY(f.polling().isPolling());
        QQuickItem *count = nullptr;
        QTRY_VERIFY((count = f.find(QStringLiteral("ragSectionCount_queued"))));
        QCOMPARE(count->property("text").toInt(), f.progress().inQueueCount());
        QTRY_VERIFY(f.find(QStringLiteral("ragSectionFailed")));
        const int before = f.settledRequests();
        f.clock().advance(RagProgressPolling::kPollMs);
        QTRY_COMPARE(f.requests(), before + 1);

        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("ragSpinner")}));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("rag-progress-") + locale.left(2)).isEmpty());

        // Leaving the section stops the poll (the floating card starts it
        // again only in the next active period).
        QVERIFY(f.click(f.find(QStringLiteral("desktopSectionTrash"))));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopRagProgressView")));
        QVERIFY(!f.polling().isPolling());
    }
    // The header button's text while nothing, some or all is chosen, and
    // frozen while a retry runs.
    void retryLabels_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("retrying");
        QTest::addColumn<QString>("frozen");
        QTest::addColumn<int>("failedCount");
        QTest::addColumn<QString>("label");
        QTest::newRow("nothing chosen: the server's count") << QStringList() << false << QString() << 57 << "Retry all (57)";
        QTest::newRow("two chosen") << QStringList{"a", "b"} << false << QString() << 57 << "Retry selected (2)";
        QTest::newRow("retrying: the frozen label") << QStringList() << true << "Retry all (20)" << 57 << "Retry all (20)";
        QTest::newRow("retrying one file from its card") << QStringList() << true << "Retry all (1)" << 3 << "Retry all (1)";
    }
    void retryLabels()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, retrying);
        QFETCH(QString, frozen);
        QFETCH(int, failedCount);
        QFETCH(QString, label);
        RagProgressViewModel model;
        model.selectedFailedIds = selected;
        model.retrying = retrying;
        if (!frozen.isEmpty())
            model.retryLabel = frozen;
        QCOMPARE(RagProgressViewState::buttonLabel(model, failedCount), label);
    }

    // Failed rows are chosen by a click and by "Select all"; the header
    // button sends the chosen files back into the queue, keeps its label
    // while the retry runs, then says how many went back and clears the
    // choice.
    void failedFilesRetry()
    {
        ProgressFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openDrive());
        QVERIFY(f.click(f.find(QStringLiteral("desktopSectionRagProgress"))));
        QTRY_VERIFY(!f.visibleNamed(QStringLiteral("ragRow_failed")).isEmpty());
        const int failed = int(f.visibleNamed(QStringLiteral("ragRow_failed")).size());
        const int failedBefore = f.progress().failedCount();
        // The failed group comes last: scroll it into view.
        QQuickItem *body = f.find(QStringLiteral("ragProgressBody"));
        QQuickItem *failedSection = f.find(QStringLiteral("ragSectionFailed"));
        QVERIFY(body && failedSection);
        body->setProperty("contentY", failedSection->mapToItem(body->property("contentItem").value<QQuickItem *>(), QPointF()).y() - 16);
        QTRY_COMPARE(f.textOf(QStringLiteral("ragRetryButtonLabel")), QStringLiteral("Retry all (%1)").arg(f.progress().failedCount()));

        // A double click opens the failed file's preview and leaves the choice as it was.
        // (The rows are read once the scrolled list stands still.)
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("ragSpinner")}));
        QQuickItem *first = f.visibleNamed(QStringLiteral("ragRow_failed")).constFirst();
        const QString firstName = first->property("fileName").toString();
        (void)f.window().grabWindow();
        QTest::mouseDClick(&f.window(), Qt::LeftButton, {}, first->mapToScene(QPointF(first->width() / 3, first->height() / 2)).toPoint());
        QTRY_VERIFY(f.find(QStringLiteral("filePreviewTitle")));
        QCOMPARE(f.textOf(QStringLiteral("filePreviewTitle")), firstName);
        QVERIFY(f.click(f.find(QStringLiteral("filePreviewClose"))));
        QTRY_VERIFY(!f.find(QStringLiteral("filePreviewTitle")));
        QCOMPARE(f.textOf(QStringLiteral("ragRetryButtonLabel")), QStringLiteral("Retry all (%1)").arg(failedBefore));

        QVERIFY(f.click(f.visibleNamed(QStringLiteral("ragRow_failed")).constFirst()));
        QTRY_COMPARE(f.textOf(QStringLiteral("ragRetryButtonLabel")), QStringLiteral("Retry selected (1)"));
        QVERIFY(f.visibleNamed(QStringLiteral("ragRow_failed")).constFirst()->property("selected").toBool());

        QVERIFY(f.click(f.find(QStringLiteral("ragSelectAll"))));
        QTRY_COMPARE(f.textOf(QStringLiteral("ragSelectAllLabel")), QStringLiteral("Deselect all"));
        QCOMPARE(f.textOf(QStringLiteral("ragRetryButtonLabel")), QStringLiteral("Retry selected (%1)").arg(failed));
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("ragSpinner")}));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("rag-progress-selected-en")).isEmpty());

        QVERIFY(f.click(f.find(QStringLiteral("ragRetryButton"))));
        const QString path = QStringLiteral("/v1/documents/trigger-rag/bulk");
        QTRY_COMPARE(f.standin().requests("POST", path).size(), 1);
        QCOMPARE(f.standin().requests("POST", path).constFirst().json()["knowledgeIds"].size(), std::size_t(failed));
        QCOMPARE(f.textOf(QStringLiteral("ragRetryButtonLabel")), QStringLiteral("Retry selected (%1)").arg(failed));
        // A second click while the retry runs sends nothing.
        QVERIFY(f.click(f.find(QStringLiteral("ragRetryButton"))));

        QVERIFY(f.clock().advanceUntil([&] { return f.toasts().count() > 0; }));
        QCOMPARE(f.toasts().count(), 1);
        QCOMPARE(f.toasts().messageAt(0), QStringLiteral("%1 file(s) re-queued").arg(failed));
        QCOMPARE(f.standin().requests("POST", path).size(), 1);
        // The loaded failed files are queued now and the choice is gone.
        QTRY_COMPARE(f.progress().failedCount(), failedBefore - failed);
        QTRY_COMPARE(f.textOf(QStringLiteral("ragRetryButtonLabel")), QStringLiteral("Retry all (%1)").arg(failedBefore - failed));
    }

    // A file sent back into the queue moves on by itself while the section
    // is shown: the poll of the app's clock sees it queued, then chunking,
    // then done (gone from every group), without a refresh.
    void retriedFileMovesOnWithThePoll()
    {
        ProgressFixture f(QStringLiteral("en_US"));
        // The stand-in's processing runs on the app's clock.
        f.standin().storage().setNow([&f] { return f.clock().now().toSecsSinceEpoch(); });
        QVERIFY(f.openDrive());
        QVERIFY(f.click(f.find(QStringLiteral("desktopSectionRagProgress"))));
        QTRY_VERIFY(!f.visibleNamed(QStringLiteral("ragRow_failed")).isEmpty());
        QQuickItem *failed = f.visibleNamed(QStringLiteral("ragRow_failed")).constFirst();
        const QString id = failed->property("itemId").toString();
        const auto shownIn = [&f, &id](const QString &section) {
            for (QQuickItem *row : f.visibleNamed(QStringLiteral("ragRow_") + section)) {
                if (row->property("itemId").toString() == id)
                    return true;
            }
            return false;
        };
        QVERIFY(f.click(failed));
        QTRY_COMPARE(f.textOf(QStringLiteral("ragRetryButtonLabel")), QStringLiteral("Retry selected (1)"));
        QVERIFY(f.click(f.find(QStringLiteral("ragRetryButton"))));
        QVERIFY(f.clock().advanceUntil([&] { return f.toasts().count() > 0; }));
        QTRY_VERIFY(shownIn(QStringLiteral("queued")));
        const int refreshes = int(f.standin().requests("GET", QStringLiteral("/v1/knowledge/rag-progress")).size());

        QVERIFY(f.clock().advanceUntil([&] { return shownIn(QStringLiteral("processing")); }, 250));
        QVERIFY(!shownIn(QStringLiteral("queued")));
        QVERIFY(f.clock().advanceUntil([&] { return !shownIn(QStringLiteral("processing")); }, 250));
        QVERIFY(!shownIn(QStringLiteral("queued")) && !shownIn(QStringLiteral("failed")));
        // Not at once: it waited in the queue for some polls.
        QVERIFY(f.standin().requests("GET", QStringLiteral("/v1/knowledge/rag-progress")).size() > refreshes + 1);
    }

    // The floating card over the drive while files are processed or
    // queued: the counts, the files unfolding, the full view from its
    // header (where the card hides), and closing it.
    void floatingStatus()
    {
        ProgressFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openDrive());
        QTRY_VERIFY(f.find(QStringLiteral("desktopRagFloatingStatus")));
        QTRY_COMPARE(f.textOf(QStringLiteral("ragFloatingCounts")),
                     QStringLiteral("%1 Processing · %2 In Queue").arg(f.progress().processingCount()).arg(f.progress().inQueueCount()));
        // The card keeps the processing state polled.
        QTRY_VERIFY(f.polling().isPolling());

        QVERIFY(f.click(f.find(QStringLiteral("ragFloatingExpand"))));
        QTRY_VERIFY(f.find(QStringLiteral("ragFloatingList")));
        QTRY_COMPARE(int(testing::itemsNamed(f.window().contentItem(), QStringLiteral("ragFloatingRow")).size()),
                     int(f.progress().state().processing.size() + f.progress().state().inQueue.size()));
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("ragSpinner")}));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("rag-floating-status-en")).isEmpty());

        // The header opens the full view; the card stays out of its way.
        QQuickItem *header = f.find(QStringLiteral("ragFloatingHeader"));
        QVERIFY(header);
        (void)f.window().grabWindow();
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, header->mapToScene(QPointF(60, header->height() / 2)).toPoint());
        QTRY_VERIFY(f.find(QStringLiteral("desktopRagProgressView")));
        QVERIFY(!f.find(QStringLiteral("desktopRagFloatingStatus")));

        QVERIFY(f.click(f.find(QStringLiteral("desktopAllFilesItem"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopRagFloatingStatus")));
        // Closing keeps the full view closed and the card gone.
        QVERIFY(f.click(f.find(QStringLiteral("ragFloatingClose"))));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopRagFloatingStatus")));
        QVERIFY(!f.find(QStringLiteral("desktopRagProgressView")));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopRagProgressView)
#include "tst_desktop_rag_progress_view.moc"

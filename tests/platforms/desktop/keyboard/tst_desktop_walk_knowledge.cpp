// The knowledge dialogs on the desktop (the duplicate analysis's scope,
// report and approval, the canvas's "Build AI Knowledge"), a connected
// Google Drive's "Manage drives" and an agent's share dialog, each opened
// by the control a person presses; after each press the keyboard's item is
// a named node on screen (desktop_walk.h).

#include "desktop_walk.h"
#include "harness/test_registry.h"
#include "knowledge_walks.h"

using namespace kestrum;
using testing::walk::kAddToKnowledge;
using testing::walk::kAgentShare;
using testing::walk::kAnalyzeFolderReport;
using testing::walk::kAnalyzeReport;
using testing::walk::kAnalyzeScope;
using testing::walk::kManageDrives;

class TestDesktopWalkKnowledge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // `destination` of the sidebar, then `steps`; what the last opens has
    // nothing that only the pointer presses.
    void everyStepLeavesTheKeyboardOnANamedControl_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        const QString agents = QStringLiteral("agents");
        const QString drive = QStringLiteral("drive");
        const QString settings = QStringLiteral("settings");
        const QString canvas = QStringLiteral("canvas");
        QTest::newRow("agent's share tab") << agents << kAgentShare.mid(0, 2);
        QTest::newRow("agent share") << agents << kAgentShare;
        QTest::newRow("agent share: general access")
            << agents << (kAgentShare + QStringList{QStringLiteral("agentGeneralAccessButton")});
        QTest::newRow("agent share: a search") << agents << (kAgentShare + QStringList{QStringLiteral("type:a")});
        QTest::newRow("analyze scope") << drive << kAnalyzeScope;
        QTest::newRow("analyze scope: a folder")
            << drive << (kAnalyzeScope + QStringList{QStringLiteral("analyzeScopeFolderCard")});
        QTest::newRow("analyze report") << drive << kAnalyzeReport;
        QTest::newRow("a folder's report") << drive << kAnalyzeFolderReport;
        QTest::newRow("approve suggestions from the report")
            << drive << (kAnalyzeFolderReport + QStringList{QStringLiteral("reportApproveAllButton")});
        QTest::newRow("duplicate review")
            << drive << (kAnalyzeReport + QStringList{QStringLiteral("reportReviewDuplicatesButton")});
        QTest::newRow("approve suggestions from the review")
            << drive
            << (kAnalyzeReport
                + QStringList{QStringLiteral("reportReviewDuplicatesButton"), QStringLiteral("reviewApproveAllButton")});
        QTest::newRow("connector's menu") << settings << kManageDrives.mid(0, 2);
        QTest::newRow("manage drives") << settings << kManageDrives;
        QTest::newRow("manage drives: confirm")
            << settings
            << (kManageDrives + QStringList{QStringLiteral("driveRow_drv-marketing"), QStringLiteral("manageDrivesConfirm")});
        QTest::newRow("add to knowledge") << canvas << kAddToKnowledge;
        QTest::newRow("add to knowledge: new folder")
            << canvas << (kAddToKnowledge + QStringList{QStringLiteral("addToKnowledgeNewFolder")});
        QTest::newRow("add to knowledge: new folder's location")
            << canvas
            << (kAddToKnowledge
                + QStringList{QStringLiteral("addToKnowledgeNewFolder"), QStringLiteral("desktopFolderLocationField")});
    }
    void everyStepLeavesTheKeyboardOnANamedControl()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        testing::SignedInApp app;
        testing::walk::prepareKnowledgeWalks(app);
        const QStringList faults = testing::walk::walk(app, destination, steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        // The dialog the walk ends on is named on its own node (a modal
        // one: a menu reads as its entries), and takes no press the
        // keyboard cannot give.
        if (QQuickItem *dialog = testing::walk::dialogOf(app.window().activeFocusItem())) {
            if (dialog->parent() && dialog->parent()->property("modal").toBool())
                QVERIFY2(!testing::accessibleNameOf(dialog).trimmed().isEmpty(),
                         qPrintable(testing::walk::describe(dialog) + QStringLiteral(" reads no name")));
            const QStringList unreachable = testing::walk::pointerOnly(app.window());
            QVERIFY2(unreachable.isEmpty(), qPrintable(QStringLiteral("out of Tab's reach: ") + unreachable.join(QStringLiteral(", "))));
        }
    }

    // The duplicate review the report leads to: a screen with nothing only
    // the pointer presses.
    void theDuplicateReviewByKeyboard()
    {
        testing::SignedInApp app;
        testing::walk::prepareKnowledgeWalks(app);
        const QStringList faults = testing::walk::walk(
            app, QStringLiteral("drive"), kAnalyzeReport + QStringList{QStringLiteral("reportReviewDuplicatesButton")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QQuickItem *review = nullptr;
        QTRY_VERIFY((review = testing::walk::target(app.window(), QStringLiteral("desktopDuplicateReviewScreen"))));
        QTRY_VERIFY(testing::walk::target(app.window(), QStringLiteral("reviewClusterList")));
        QVERIFY(testing::waitUntilStill(app.window(), testing::walk::kLooping, 10000));
        const QStringList unreachable = testing::walk::pointerOnlyIn(review);
        QVERIFY2(unreachable.isEmpty(), qPrintable(QStringLiteral("out of Tab's reach: ") + unreachable.join(QStringLiteral(", "))));
    }

    // An agent shared with a member found by the search (which waits for
    // typing to pause): the member's row and its role menu.
    void aMemberAddedAndTheirRoleMenu()
    {
        testing::SignedInApp app;
        QStringList faults = testing::walk::walk(app, QStringLiteral("agents"),
                                                 kAgentShare
                                                     + QStringList{QStringLiteral("agentShareSearchField"),
                                                                   QStringLiteral("type:a")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        app.clock().advance(1000);
        faults = testing::walk::walk(app, QString(),
                                     {QStringLiteral("agentShareResult"), QStringLiteral("agentRoleMenuButton")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QCOMPARE(testing::walk::pointerOnly(app.window()), QStringList());
    }

    // Add to Knowledge from the canvas an answer wrote, opened beside the
    // conversation (the answer comes as the app's clock goes on).
    void addToKnowledgeFromAChatsCanvas()
    {
        testing::SignedInApp app;
        QStringList faults;
        QVERIFY2(testing::walk::answerWithACanvas(app, faults), qPrintable(faults.join(QStringLiteral("\n"))));
        faults = testing::walk::walk(app, QString(),
                                     {QStringLiteral("canvasOpen"), QStringLiteral("canvasAddToKnowledgeButton")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QQuickItem *dialog = testing::walk::dialogOf(app.window().activeFocusItem());
        QVERIFY(dialog);
        QCOMPARE(testing::accessibleNameOf(dialog), QStringLiteral("Add to Knowledge"));
        QCOMPARE(testing::walk::pointerOnly(app.window()), QStringList());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopWalkKnowledge)
#include "tst_desktop_walk_knowledge.moc"

// The knowledge dialogs, a connected Google Drive's "Manage drives" and an
// agent's share dialog on the desktop by the keyboard alone once open: Tab
// goes round every stop inside the dialog, each named and on screen,
// Escape closes it, and its action pressed by Return does what it says
// (dialog_keys.h).

#include "dialog_keys.h"
#include "harness/test_registry.h"
#include "knowledge_walks.h"

using namespace kestrum;
using testing::walk::kAddToKnowledge;
using testing::walk::kAgentShare;
using testing::walk::kAnalyzeFolderReport;
using testing::walk::kAnalyzeReport;
using testing::walk::kAnalyzeScope;
using testing::walk::kManageDrives;

class TestDesktopDialogKeysKnowledge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // `steps` open the dialog from the sidebar's `destination`, `before`
    // is done in it before `action` is pressed by Return ("space:<name>":
    // by Space), which closes it (`after` empty) or shows `after`.
    void tabRoundEscapeAndItsAction_data()
    {
        testing::walk::addDialogColumns();
        const QString drive = QStringLiteral("drive");
        QTest::newRow("agent share") << QStringLiteral("agents") << kAgentShare << QStringList()
                                     << QStringLiteral("agentShareClose") << QString() << true;
        QTest::newRow("analyze scope") << drive << kAnalyzeScope << QStringList() << QStringLiteral("analyzeScopeFolderCard")
                                       << QStringLiteral("analyzeScopeMyDrive") << true;
        QTest::newRow("analyze scope then confirm") << drive << kAnalyzeScope << QStringList()
                                                << QStringLiteral("analyzeScopeConfirmButton")
                                                << QStringLiteral("reportBody") << true;
        QTest::newRow("analyze report") << drive << kAnalyzeReport << QStringList()
                                        << QStringLiteral("reportCloseFooterButton") << QString() << true;
        QTest::newRow("a folder's report") << drive << kAnalyzeFolderReport << QStringList()
                                           << QStringLiteral("space:reportCloseButton") << QString() << true;
        QTest::newRow("approve suggestions")
            << drive << (kAnalyzeFolderReport + QStringList{QStringLiteral("reportApproveAllButton")})
            << QStringList() << QStringLiteral("approveConfirmButton") << QString() << true;
        QTest::newRow("manage drives") << QStringLiteral("settings") << kManageDrives << QStringList()
                                       << QStringLiteral("manageDrivesCancel") << QString() << true;
        QTest::newRow("manage drives then confirm")
            << QStringLiteral("settings")
            << (kManageDrives + QStringList{QStringLiteral("driveRow_drv-marketing"), QStringLiteral("manageDrivesConfirm")})
            << QStringList() << QStringLiteral("confirmManageDrivesCancel") << QStringLiteral("manageDrivesCancel") << true;
        QTest::newRow("add to knowledge") << QStringLiteral("canvas") << kAddToKnowledge << QStringList()
                                          << QStringLiteral("addToKnowledgeCancel") << QString() << true;
        QTest::newRow("add to knowledge, a folder opened") << QStringLiteral("canvas") << kAddToKnowledge << QStringList()
                                                           << QStringLiteral("addToKnowledgeFolderArea")
                                                           << QStringLiteral("addToKnowledgeBack") << true;
        QTest::newRow("add to knowledge's new folder")
            << QStringLiteral("canvas") << (kAddToKnowledge + QStringList{QStringLiteral("addToKnowledgeNewFolder")})
            << QStringList() << QStringLiteral("desktopFolderNameCancel") << QString() << true;
    }
    void tabRoundEscapeAndItsAction()
    {
        testing::walk::runDialogByKeys([](testing::SignedInApp &app) { testing::walk::prepareKnowledgeWalks(app); });
    }
};

KESTRUM_REGISTER_TEST(TestDesktopDialogKeysKnowledge)
#include "tst_desktop_dialog_keys_knowledge.moc"

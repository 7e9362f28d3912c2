// The drive's dialogs on the desktop by the keyboard alone once open: Tab
// goes round every stop inside the dialog, each named and on screen,
// Escape closes it, and its action pressed by Return does what it says
// (dialog_keys.h).

#include "dialog_keys.h"
#include "harness/test_registry.h"

using namespace kestrum;

class TestDesktopDialogKeysDrive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // `steps` open the dialog from the drive, `before` is done in it
    // before `action` is pressed by Return ("space:<name>": by Space), which
    // closes it (`after` empty) or shows `after` ("name" or "name=text").
    void tabRoundEscapeAndItsAction_data()
    {
        testing::walk::addDialogColumns();
        const QString drive = QStringLiteral("drive");
        const QString menu = QStringLiteral("file:desktopKnowledgeFileRowMenuArea");
        const auto entry = [&](const char *action) {
            return QStringList{menu, QStringLiteral("desktopFileContextMenuEntry_") + QLatin1String(action)};
        };
        QTest::newRow("new folder") << drive
                                    << QStringList{QStringLiteral("desktopNewButton"), QStringLiteral("desktopNewAddFolder")}
                                    << QStringList{QStringLiteral("type:Plans")} << QStringLiteral("desktopFolderNameSave")
                                    << QStringLiteral("desktopKnowledgeFileRowKeys=Plans") << true;
        QTest::newRow("rename") << drive << entry("rename") << QStringList() << QStringLiteral("desktopFolderNameCancel")
                                << QString() << true;
        QTest::newRow("move") << drive << entry("move") << QStringList() << QStringLiteral("space:desktopMoveCancel") << QString() << true;
        QTest::newRow("edit tags") << drive << entry("tag") << QStringList() << QStringLiteral("desktopEditTagsCancel")
                                   << QString() << true;
        QTest::newRow("share") << drive << entry("share") << QStringList() << QStringLiteral("space:shareDialogClose") << QString() << true;
        QTest::newRow("delete") << drive << entry("delete") << QStringList() << QStringLiteral("dialogSecondary") << QString() << false;
        QTest::newRow("preview") << drive << QStringList{QStringLiteral("double:file:desktopKnowledgeFileRowArea")}
                                 << QStringList() << QStringLiteral("filePreviewClose") << QString() << true;
        QTest::newRow("new tag") << drive
                                 << QStringList{QStringLiteral("desktopSectionTags"), QStringLiteral("addTagButton")}
                                 << QStringList() << QStringLiteral("space:tagModalCancel") << QString() << true;
    }
    void tabRoundEscapeAndItsAction() { testing::walk::runDialogByKeys(); }
};

KESTRUM_REGISTER_TEST(TestDesktopDialogKeysDrive)
#include "tst_desktop_dialog_keys_drive.moc"

// The canvas's add-to-knowledge dialog and its "Add new folder": the folder
// limit, the drive's create-folder dialog opened for the level browsed, the
// new folder created, listed and selected, and a failed creation; over real
// HTTP against the stand-in.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/canvas/add_to_knowledge_state.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/widgets/folder_name_dialog_state.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/dialog_request.h"
#include "widgets/commons/toast_helper.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kestrum;
using standin::Json;

namespace {

const QString kFolders = QStringLiteral("/v2/knowledge/folder");

// The dialog's state with the create-folder dialog beside it, as the view
// makes them.
struct Dialog {
    explicit Dialog(testing::ApiTestEnv &env)
        : env(env)
        , actions(env.container())
        , state(env.container())
    {
        actions.componentComplete();
        state.setFolderActions(&actions);
        state.componentComplete();
    }
    QStringList names()
    {
        QStringList out;
        for (const AddToKnowledgeFolderRow &row : state.folders()->rows())
            out << row.name;
        return out;
    }
    // A selected row wins. With none, the level browsed counts if it is checked itself, as
    // "Knowledge" is at the top. Empty means that neither is selected.
    QString selectedName()
    {
        for (const AddToKnowledgeFolderRow &row : state.folders()->rows()) {
            if (row.selected)
                return row.name;
        }
        return state.currentChecked() ? state.currentName() : QString();
    }
    // Tells only that no load runs now, not which one has ended, so the waits pair it with
    // folderLoads().
    bool loaded() { return !FolderListNotifier::shared(env.container()).state().isLoading; }
    int folderLoads() { return int(env.standin().requests("GET", kFolders).size()); }
    // Empty when the host has no request on top. The create-folder dialog does not show up here;
    // ask actions.nameDialogOpen() for it.
    QString topDialogTitle()
    {
        DialogHost &dialogs = env.container().get<DialogHost>();
        const auto request = dialogs.request(dialogs.topId());
        return request ? request->title : QString();
    }
    QString lastToast()
    {
        ToastHelper &toasts = env.container().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }

    testing::ApiTestEnv &env;
    // Declared before state and so destroyed after it: state was given a pointer to it in
    // setFolderActions().
    DesktopFolderNameDialogState actions;
    AddToKnowledgeState state;
};

} // namespace

class TestAddToKnowledgeFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // At 200 folders the dialog closes and the limit is told; below, the
    // create-folder dialog opens for the level browsed.
    void folderLimit_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("limited");
        QTest::newRow("199") << 199 << false;
        QTest::newRow("200") << 200 << true;
        QTest::newRow("250") << 250 << true;
    }
    void folderLimit()
    {
        QFETCH(int, total);
        QFETCH(bool, limited);
        testing::ApiTestEnv env;
        // No folder is listed but a total is told, so the limit has to come from meta.total and
        // not from the rows: a total of 200 closes the dialog though its list is empty.
        const Json answer{{"data", Json::array()},
                          {"meta", {{"page", 1}, {"take", 30}, {"total", total}}},
                          {"status", true}};
        // With status 200 this is no failure but a prepared answer: the load succeeds and reads
        // this body.
        env.standin().faults().failWith("GET", kFolders, 200, QByteArray::fromStdString(answer.dump()));
        Dialog dialog(env);
        QSignalSpy closing(&dialog.state, &AddToKnowledgeState::closeRequested);
        // The total comes with this load, so addNewFolder() has to wait for it.
        QTRY_VERIFY(dialog.folderLoads() == 1 && dialog.loaded());
        QCOMPARE(FolderListNotifier::shared(env.container()).state().totalFolders, qint64(total));

        dialog.state.addNewFolder();
        // Checked without waiting: addNewFolder() decides between the limit and the create-folder
        // dialog before it returns.
        QCOMPARE(closing.size(), limited ? 1 : 0);
        QCOMPARE(dialog.actions.nameDialogOpen(), !limited);
        QCOMPARE(dialog.topDialogTitle(), limited ? QStringLiteral("Folder Limit Reached") : QString());
        if (!limited) {
            QVERIFY(dialog.actions.locationAtTop());
            QVERIFY(!dialog.actions.showsPermissions());
        }
    }

    // The folder is created where the create-folder dialog says, the level
    // browsed is loaded again and the new folder is selected when it is
    // listed there; created elsewhere, the selection stays.
    void newFolderIsSelected_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<QString>("selected");
        QTest::newRow("top level") << false << false << "Roadmap drafts";
        QTest::newRow("inside the folder browsed") << true << false << "Roadmap drafts";
        // The other place is the top level, which differs from the level browsed only inside a
        // folder; so elsewhere is set only together with inside. The folder browsed stays
        // selected.
        QTest::newRow("in another place") << true << true << "Launch plans (30 files)";
    }
    void newFolderIsSelected()
    {
        QFETCH(bool, inside);
        QFETCH(bool, elsewhere);
        QFETCH(QString, selected);
        testing::ApiTestEnv env;
        Dialog dialog(env);
        // Watches the folder model through the loads below and fails the test when its signals and
        // its rows disagree.
        QAbstractItemModelTester tester(dialog.state.folders());
        QTRY_VERIFY(dialog.names().contains(QStringLiteral("Launch plans (30 files)")));
        if (inside) {
            dialog.state.openFolder(QStringLiteral("fd-plans"), QStringLiteral("Launch plans (30 files)"));
            QTRY_VERIFY(dialog.folderLoads() == 2 && dialog.loaded());
        }

        dialog.state.addNewFolder();
        QVERIFY(dialog.actions.nameDialogOpen());
        QCOMPARE(dialog.actions.showsPermissions(), inside);
        dialog.actions.nameFieldFocused();
        dialog.actions.setNameText(QStringLiteral("Roadmap drafts"));
        if (elsewhere)
            dialog.actions.chooseLocation(QString());
        // Taken right before saving, since the number differs by row: one load at the top, two
        // after a folder was opened.
        const int loadsBefore = dialog.folderLoads();
        dialog.actions.saveName();
        QVERIFY(dialog.actions.nameSaving());
        // From here nothing waits: the request, the new load, the selection and the toast must be
        // in place by the time the create-folder dialog has closed.
        QTRY_VERIFY(!dialog.actions.nameDialogOpen());

        const Json sent = env.standin().requests("POST", kFolders).constLast().json();
        QCOMPARE(sent.value("name", ""), "Roadmap drafts");
        const bool inFolder = inside && !elsewhere;
        // A missing key and an explicit null both read as null here, so either form passes for a
        // folder at the top level.
        QCOMPARE(sent.value("parentFolderId", Json()), inFolder ? Json("fd-plans") : Json());
        QCOMPARE(sent.value("inheritParent", Json()), inFolder ? Json(false) : Json());
        QCOMPARE(dialog.folderLoads(), loadsBefore + 1);
        // The level loaded again is the one browsed, not the one created in. For "in another
        // place" the folder goes to the top while fd-plans is loaded, so the new name is not
        // listed.
        const QString level = env.standin().requests("GET", kFolders).constLast().queryValue(QStringLiteral("parentFolderId"));
        QCOMPARE(level, inside ? QStringLiteral("fd-plans") : QString());
        QCOMPARE(dialog.names().contains(QStringLiteral("Roadmap drafts")), !elsewhere);
        QCOMPARE(dialog.selectedName(), selected);
        QVERIFY(!dialog.state.showsPlaceholder());
        QCOMPARE(dialog.lastToast(), QStringLiteral("New folder created"));
    }

    // A refused creation: "Failed to create folder", nothing loaded again,
    // the selection as it was.
    void failedCreation()
    {
        testing::ApiTestEnv env;
        Dialog dialog(env);
        QTRY_VERIFY(dialog.folderLoads() == 1 && dialog.loaded());
        // Only POST fails. The folder list could still be loaded, so an unwanted load would be
        // counted below.
        env.standin().faults().failWith("POST", kFolders, 500);
        dialog.state.addNewFolder();
        dialog.actions.setNameText(QStringLiteral("Roadmap drafts"));
        dialog.actions.saveName();
        QTRY_COMPARE(dialog.topDialogTitle(), QStringLiteral("Error"));
        DialogHost &dialogs = env.container().get<DialogHost>();
        QCOMPARE(dialogs.request(dialogs.topId())->message, QStringLiteral("Failed to create folder"));
        QTRY_VERIFY(!dialog.actions.nameDialogOpen());
        // A load queued by the failure gets its chance to run before the count is compared.
        testing::drainEvents();
        QCOMPARE(dialog.folderLoads(), 1);
        QCOMPARE(dialog.selectedName(), QStringLiteral("Knowledge"));
    }
};

// The Q_OBJECT class is defined in this source file, so the moc file has to be included here,
// after the class.
KESTRUM_REGISTER_TEST(TestAddToKnowledgeFolders)
#include "tst_add_to_knowledge_folders.moc"

// The drive's item actions through the real shell against the stand-in:
// a folder created from "New", a file renamed from its menu button, two
// files tagged and then moved from the selection menu, a mix of own and
// shared items deleted; after each step the stand-in's drive holds what the
// list shows. And every dialog of these actions as it looks, in English and
// Korean.

#include "app/theme/app_colors.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "platforms/desktop/pages/knowledge/drive_shell.h"
#include "generated/l10n.h"
#include "os/fake_file_picker.h"
#include "os/platform_services.h"
#include "os/quick_file_picker.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "platforms/desktop/pages/knowledge/upload_panel_notifier.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace kestrum;

namespace {

// Adds to DriveShell the steps that the tests below repeat: finding a visible item by a property
// value, bringing a row of the list on screen and choosing an entry of an open menu. The helpers
// answer null or false when something does not turn up, and fail no test by themselves, so the
// caller has to wrap them in QVERIFY or poll them with QTRY_VERIFY.
class ActionsFixture : public testing::DriveShell {
public:
    // The platform function is moved into the shell's options, so a test can put in a service of
    // its own, such as a file picker. It is empty by default, for tests that need none. The window
    // size is fixed at 1366 x 768; dialogsLookRight hands the same size to requestItemMenu, so the
    // two have to change together.
    explicit ActionsFixture(const QString &locale = QStringLiteral("en_US"), const QString &workspace = testing::kStudioWorkspace,
                            const QString &workspaceName = QStringLiteral("Workspace"),
                            std::function<void(platform::PlatformServices &)> platform = {})
        : DriveShell({.size = QSize(1366, 768), .workspace = workspace, .workspaceName = workspaceName, .locale = locale,
                       .platform = std::move(platform)})
    {
    }


    // Tells apart items that share one object name, such as the options, chips or folder rows of a
    // list. The property is compared as text and the first visible match is taken, so of two
    // folders with the same name the earlier one is returned. An item without the property reads
    // as an empty text and would match an empty value.
    QQuickItem *findWith(const QString &name, const char *property, const QString &value)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            // Delegates can stay in the item tree while hidden. Passing over them matters because
            // the callers click the result or take it as proof that something is shown.
            if (item->isVisible() && item->property(property).toString() == value)
                return item;
        }
        return nullptr;
    }
    // The row shown (scrolled to) of item `id`.
    QQuickItem *shownRow(const QString &id)
    {
        // The list view builds delegates for the rows near its visible part, so a loaded item
        // further down can have no row yet. Its index then comes from the screen state, and the
        // view is moved there.
        if (!row(id)) {
            // An id the state does not hold gives an empty optional. Nothing is scrolled then, the
            // wait below runs out after 3 seconds and the caller gets null.
            const auto index = screen()->getFileIndexById(id);
            if (index)
                QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, *index), Q_ARG(int, 0));
        }
        // The delegate appears while events are processed, not at the moment of the scroll call,
        // so the event loop has to run before the row can be found.
        if (!QTest::qWaitFor([&] { return row(id) != nullptr; }, 3000))
            return nullptr;
        // A row can exist and still lie partly outside the visible part, where a click on its
        // centre would miss it. The window is grabbed afterwards so that a frame is laid out and
        // rendered, and the row's position has settled before a click is aimed at it.
        testing::scrollIntoView(list(), row(id));
        (void)window().grabWindow();
        // Looked up once more, because scrolling may have replaced the delegate that was found
        // before.
        return row(id);
    }
    // The caller must have opened the menu already. An action such as "rename" becomes the object
    // name "desktopFileContextMenuEntry_rename"; false means either that no such entry came within
    // 3 seconds or that the click on it failed.
    bool chooseInMenu(const QString &action)
    {
        const QString name = QStringLiteral("desktopFileContextMenuEntry_") + action;
        if (!QTest::qWaitFor([&] { return find(name) != nullptr; }, 3000))
            return false;
        return click(find(name));
    }

};

// The drive of Studio where no desktop portal runs: the application's own
// chooser takes the place of Qt's drawn file dialog.
struct DriveWithDrawnDialog {
    // Declared before the fixture on purpose. Members are initialised in the order of their
    // declaration, so after the fixture this null would be written last and wipe out a pointer
    // stored while the fixture was being built. The pointer does not own the picker.
    platform::QuickFilePicker *picker = nullptr;
    ActionsFixture f;
    // Both the function given to the fixture and the window provider set in open() hold on to this
    // object's address, so it has to stay where it was built for as long as the app runs.
    explicit DriveWithDrawnDialog(const QString &locale)
        : f(locale, testing::kStudioWorkspace, QStringLiteral("Workspace"), [this](platform::PlatformServices &services) {
            // The services take over the picker and hand back a reference. Its address is kept
            // here, so that the tests can look at the dialog that the picker has open.
            picker = &services.add(std::make_unique<platform::QuickFilePicker>());
        })
    {
    }
    // To be called before a test opens the file dialog. False means that the drive did not open,
    // and the chooser has then been given no window.
    bool open()
    {
        if (!f.openDrive())
            return false;
        // A function is handed over and not the window itself, so the window is fetched when the
        // chooser asks for it.
        picker->dialog().setWindowProvider([this] { return &f.window(); });
        return true;
    }
};


} // namespace

class TestDriveActionsScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createRenameTagMoveDelete()
    {
        // The steps of this test lean on one another. The folder created first is the target of
        // the move; of the four files, the first is renamed and later deleted, the second and
        // third are tagged and moved, and the fourth is deleted with the first. Reordering the
        // steps breaks the later ones.
        ActionsFixture f;
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        DriveItemActions *actions = f.actions();

        // A folder from "New": typed into the focused field, Enter creates it.
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopNewAddFolder")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewAddFolder"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")));
        // Typed keys go to whichever item of the window has the focus. Typing before the field has
        // it would lose the first letters or send them to the list.
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("Shell folder"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Folder Added"));
        QString folderItem;
        for (const auto &item : f.drive()) {
            // The id is not known to the test beforehand, so the new item is picked out by the
            // name just typed.
            if (item.originalFilename == u"Shell folder")
                folderItem = item.id;
        }
        QVERIFY(!folderItem.isEmpty());
        QTRY_VERIFY(screen->getFileIndexById(folderItem));

        // A file renamed from its row's menu button: the extension stays.
        const auto files = f.ownFiles(4);
        // Guards the at() calls below, which reach up to index 3. A failed QCOMPARE leaves the
        // test before they run.
        QCOMPARE(files.size(), 4);
        const auto renamed = files.at(0);
        // The button is searched within the row, since the buttons of the other rows carry the
        // same object name. With nothing found, value(0) gives null where at(0) would stop on an
        // assertion.
        QVERIFY(f.click(testing::itemsNamed(f.shownRow(renamed.id), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
        QVERIFY(f.chooseInMenu(QStringLiteral("rename")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")) && f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        // Selects the name that the field was opened with, so that the typed text replaces it and
        // is not added to it.
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Shell renamed"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.lastToast(), S::current().toastRenameCompleted());
        // Cuts from the last dot on: "report.final.pdf" gives ".pdf", and the expected name is
        // then "Shell renamed.pdf". A name without a dot would give back the whole name, so the
        // file used here needs an extension.
        const QString extension = renamed.originalFilename.mid(renamed.originalFilename.lastIndexOf(u'.'));
        QCOMPARE(f.drive().value(renamed.id).originalFilename, QStringLiteral("Shell renamed") + extension);
        // Reads the list's own copy as well. A rename that was stored but not carried into the
        // shown rows would pass the check above and fail here.
        QCOMPARE(screen->rows()->rows().at(*screen->getFileIndexById(renamed.id)).originalFilename,
                 QStringLiteral("Shell renamed") + extension);

        // Two files tagged from the selection menu.
        const auto a = files.at(1);
        const auto b = files.at(2);
        QVERIFY(f.click(f.shownRow(a.id)));
        QVERIFY(f.click(f.shownRow(b.id), Qt::ControlModifier));
        QCOMPARE(screen->selectedCount(), 2);
        // The right click falls on a row that is already part of the selection and must keep both
        // rows. The menu's header, which counts 2 items, shows that the menu acts on the whole
        // selection and not on this row alone.
        QVERIFY(f.click(f.shownRow(b.id), {}, Qt::RightButton));
        QTRY_COMPARE(actions->menuHeader(), QStringLiteral("2 items selected"));
        QVERIFY(f.chooseInMenu(QStringLiteral("tag")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsField")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsField"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsOption")));
        QString tagName;
        // The macro calls the function anew on each poll, because options may still be coming in
        // after the menu has opened. Besides answering true or false it leaves the chosen name in
        // tagName, which the steps below use.
        QTRY_VERIFY([&] {
            for (QQuickItem *option : testing::itemsNamed(f.window().contentItem(), QStringLiteral("desktopEditTagsOption"))) {
                const QString name = option->property("name").toString();
                bool onBoth = true;
                // One tag of the same name turns onBoth false for good, so it ends up true for an
                // option that file a does not carry yet. Picking such an option makes sure that
                // saving has something to change.
                for (const auto &tag : a.tags)
                    onBoth = onBoth && tag.name != name;
                if (option->isVisible() && onBoth) {
                    tagName = name;
                    return true;
                }
            }
            return false;
        }());
        QVERIFY(f.click(f.findWith(QStringLiteral("desktopEditTagsOption"), "name", tagName)));
        // Saving waits for the chip, which shows that the dialog has taken the option into its
        // choice.
        QTRY_VERIFY(f.findWith(QStringLiteral("desktopEditTagsChip"), "name", tagName));
        QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsSave"))));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Tags updated for 2 files"));
        const auto afterTags = f.drive();
        for (const auto &file : {a, b}) {
            bool tagged = false;
            for (const auto &tag : afterTags.value(file.id).tags)
                tagged = tagged || tag.name == tagName;
            // Names the file that was left out, since the loop runs the same check for both.
            QVERIFY2(tagged, qPrintable(file.originalFilename));
        }

        // The same two moved into the new folder from the selection menu.
        QVERIFY(f.click(f.shownRow(a.id)));
        QVERIFY(f.click(f.shownRow(b.id), Qt::ControlModifier));
        QVERIFY(f.click(f.shownRow(a.id), {}, Qt::RightButton));
        QVERIFY(f.chooseInMenu(QStringLiteral("move")));
        QTRY_VERIFY(f.findWith(QStringLiteral("desktopMoveFolderRow"), "name", QStringLiteral("Shell folder")));
        QQuickItem *into = f.findWith(QStringLiteral("desktopMoveFolderRow"), "name", QStringLiteral("Shell folder"));
        // The new folder may lie below the visible part of the dialog's list, where a click would
        // not reach it.
        testing::scrollIntoView(f.find(QStringLiteral("desktopMoveFolderList")), into);
        QVERIFY(f.click(into));
        // Move is pressed once the dialog accepts the chosen folder as a target and has finished
        // loading. Pressed earlier, the click could find the button not ready.
        QTRY_VERIFY(actions->moveDialog()->moveCanMove() && !actions->moveDialog()->moveLoading());
        QVERIFY(f.click(f.find(QStringLiteral("desktopMoveConfirm"))));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Move completed"));
        // A folder has two ids: the one of its item in the list and the folderId under which its
        // contents are asked for. The optional is dereferenced without a check, which holds
        // because this item was created as a folder.
        const QString folderId = *f.drive().value(folderItem).folderId;
        const auto inFolder = f.drive(folderId);
        QVERIFY(inFolder.contains(a.id) && inFolder.contains(b.id));
        // The list shows the level that the files have left, so both must be gone from it, while
        // the check above finds them inside the folder.
        QVERIFY(!screen->getFileIndexById(a.id) && !screen->getFileIndexById(b.id));

        // Two own files and one shared with Minji: the mixed confirmation.
        QList<models::KnowledgeDataResponse> mix{screen->rows()->rows().at(*screen->getFileIndexById(renamed.id)), files.at(3)};
        for (const auto &item : screen->rows()->rows()) {
            // The size check stops the search after one hit, so the mix ends up as two own files
            // and one item of another owner. canDelete is needed because the shared item must
            // really be removed in the end.
            if (mix.size() < 3 && !item.isFolder() && item.isKnowledgeShared && item.owner.id != testing::kMinjiId && item.canDelete)
                mix.append(item);
        }
        // Fails here, and not at an at(2) further down, when the drive offers no suitable shared
        // item.
        QCOMPARE(mix.size(), 3);
        QVERIFY(f.click(f.shownRow(mix.at(0).id)));
        // Starts at 1, as the plain click above has already selected the item at 0; the Ctrl
        // clicks add the rest.
        for (int i = 1; i < mix.size(); ++i)
            QVERIFY(f.click(f.shownRow(mix.at(i).id), Qt::ControlModifier));
        QVERIFY(f.click(f.shownRow(mix.at(2).id), {}, Qt::RightButton));
        QVERIFY(f.chooseInMenu(QStringLiteral("delete")));
        // Of the three items the message counts the two own ones under "My files", while the toast
        // after the deletion counts all 3. The text is compared with its markup, since the
        // property holds the unrendered string.
        QTRY_VERIFY(f.find(QStringLiteral("dialogMessage"))
                    && f.find(QStringLiteral("dialogMessage"))->property("text").toString().startsWith(u"My files <b>2 item(s)</b>"));
        QVERIFY(f.click(f.find(QStringLiteral("dialogPrimary"))));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("3 items have been removed"));
        const auto afterDelete = f.drive();
        for (const auto &item : mix) {
            QVERIFY(!afterDelete.contains(item.id));
            QVERIFY(!screen->getFileIndexById(item.id));
        }
    }

    // In Kestrum Labs, whose drive answers carry no permission entries, a
    // file of Minji's own goes to the trash from its row's menu.
    // A file moved without a mouse once its menu opened the dialog: Tab
    // reaches the folders, "Add new folder" and Move, each named; Return
    // opens a folder and presses Move.
    void moveByKeyboard()
    {
        ActionsFixture f;
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        QVERIFY(f.click(testing::itemsNamed(f.shownRow(files.at(0).id), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
        QVERIFY(f.chooseInMenu(QStringLiteral("move")));
        // Tab is pressed only after the folders have loaded, so that the order of the focus does
        // not change while the loop walks through it.
        QTRY_VERIFY(f.find(QStringLiteral("desktopMoveFolderRow")) && !f.actions()->moveDialog()->moveLoading());
        // The dialog's item: the one in the window's overlay that holds its buttons.
        QQuickItem *dialog = f.find(QStringLiteral("desktopMoveConfirm"));
        // Climbs from the Move button until the parent is QQuickOverlay, the item in which Qt
        // Quick Controls places its popups. What is left in dialog is then the whole popup,
        // buttons and list included.
        while (dialog->parentItem() && !dialog->parentItem()->inherits("QQuickOverlay"))
            dialog = dialog->parentItem();
        // The focus has to be inside the dialog before the first Tab. Otherwise the walk would
        // begin in the page behind it.
        QTRY_VERIFY(dialog->isAncestorOf(f.window().activeFocusItem()));
        QStringList reached;
        QString entered;
        // The limit of 30 ends the walk when the focus goes round without meeting a folder row;
        // the check after the loop then prints the names that were reached.
        for (int step = 0; step < 30 && entered.isEmpty(); ++step) {
            QTest::keyClick(&f.window(), Qt::Key_Tab);
            QQuickItem *focused = f.window().activeFocusItem();
            // Tab must not lead out of the dialog, so this is checked at each stop and not just at
            // the end.
            QVERIFY(dialog->isAncestorOf(focused));
            // Asks for what assistive technology gets to see of the focused item. An item with no
            // accessible interface, or with an empty name, fails under its object name.
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(focused);
            QVERIFY2(node && !node->text(QAccessible::Name).isEmpty(), qPrintable(focused->objectName()));
            reached << focused->objectName();
            // Return is pressed on the first folder row that the focus meets. Setting entered also
            // ends the loop, so the focus is not moved on from there.
            if (focused->objectName() == QLatin1String("desktopMoveFolderRow")) {
                entered = focused->property("name").toString();
                QTest::keyClick(&f.window(), Qt::Key_Return);
            }
        }
        QVERIFY2(!entered.isEmpty(), qPrintable(reached.join(u',')));
        QTRY_VERIFY(f.actions()->moveDialog()->moveCanMove() && !f.actions()->moveDialog()->moveLoading());
        // Emptied so that the list holds the stops made after the folder was opened. "Add new
        // folder" has to be among these.
        reached.clear();
        // The condition looks at the focus before the next Tab, so the loop stops while Move has
        // the focus, ready for Return. After 30 steps without Move, the comparison below fails.
        for (int step = 0; step < 30 && f.window().activeFocusItem()->objectName() != QLatin1String("desktopMoveConfirm"); ++step) {
            QTest::keyClick(&f.window(), Qt::Key_Tab);
            reached << f.window().activeFocusItem()->objectName();
        }
        QVERIFY2(reached.contains(QStringLiteral("desktopMoveAddFolder")), qPrintable(reached.join(u',')));
        QCOMPARE(f.window().activeFocusItem()->objectName(), QStringLiteral("desktopMoveConfirm"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Move completed"));
    }

    void editTagsKeepsItsTopEdge_data() { kestrum::testing::addLocaleRows(); }
    // The tags dialog keeps its top edge while its menu opens and chips
    // come: the field stays under the pointer, and a tag is picked where
    // the menu showed it.
    void editTagsKeepsItsTopEdge()
    {
        QFETCH(QString, locale);
        ActionsFixture f(locale);
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        QVERIFY(f.click(testing::itemsNamed(f.shownRow(files.at(0).id), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
        QVERIFY(f.chooseInMenu(QStringLiteral("tag")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsField")));
        // The centre of the field is measured once the dialog has stopped moving; a point taken
        // during its opening would differ from the later ones for no other reason.
        QVERIFY(testing::waitUntilStill(f.window()));
        const QPoint field = testing::centreOf(f.find(QStringLiteral("desktopEditTagsField")));
        // Clicks the very point that was measured. The two comparisons below hold the field's
        // centre against it, first with the menu open and then with a chip added.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, field);
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsOption")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(testing::centreOf(f.find(QStringLiteral("desktopEditTagsField"))), field);
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-edit-tags-menu-") + locale).isEmpty());
        QQuickItem *option = f.find(QStringLiteral("desktopEditTagsOption"));
        QVERIFY(option);
        const QString picked = option->property("name").toString();
        // The option is picked at the place where it stands now, with no further search for it.
        // Had the menu moved away, the chip of that name would not come.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, testing::centreOf(option));
        QTRY_VERIFY(f.findWith(QStringLiteral("desktopEditTagsChip"), "name", picked));
        QVERIFY(testing::waitUntilStill(f.window()));
        QCOMPARE(testing::centreOf(f.find(QStringLiteral("desktopEditTagsField"))), field);
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-edit-tags-kept-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsCancel"))));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopEditTagsField")));
    }

    // Escape closes the tags dialog whatever was pressed in it before: a
    // tag picked from its menu, the menu opened and closed by its field, a
    // chip taken off. Nothing is saved.
    void escapeClosesEditTags_data()
    {
        // The column steers the middle part of the test. "toggle" closes the menu by the field and
        // picks nothing; "pick" and "unpick" both pick a tag, and "unpick" goes on to take it off
        // again.
        QTest::addColumn<QString>("before");
        QTest::newRow("a tag picked") << QStringLiteral("pick");
        QTest::newRow("the menu opened and closed") << QStringLiteral("toggle");
        QTest::newRow("a chip taken off") << QStringLiteral("unpick");
    }
    void escapeClosesEditTags()
    {
        QFETCH(QString, before);
        ActionsFixture f;
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        const auto tagsBefore = f.drive().value(files.at(0).id).tags;
        QVERIFY(f.click(testing::itemsNamed(f.shownRow(files.at(0).id), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
        QVERIFY(f.chooseInMenu(QStringLiteral("tag")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsField")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsField"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsOption")));
        QVERIFY(testing::waitUntilStill(f.window()));
        if (before == u"toggle") {
            // The arrow's end of the field, beside the search input.
            QQuickItem *field = f.find(QStringLiteral("desktopEditTagsField"));
            // The point lies 12 in from the field's right edge at half its height: a field 400
            // wide and 40 high gives (388, 20), which is then mapped to the window. A click in the
            // middle would land in the search input.
            QTest::mouseClick(&f.window(), Qt::LeftButton, {},
                              field->mapToScene(QPointF(field->width() - 12, field->height() / 2)).toPoint());
        } else {
            QQuickItem *option = f.find(QStringLiteral("desktopEditTagsOption"));
            const QString picked = option->property("name").toString();
            QVERIFY(f.click(option));
            QTRY_VERIFY(f.findWith(QStringLiteral("desktopEditTagsChip"), "name", picked));
            if (before == u"unpick") {
                QVERIFY(testing::waitUntilStill(f.window()));
                QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsChipRemove"))));
                QTRY_VERIFY(!f.findWith(QStringLiteral("desktopEditTagsChip"), "name", picked));
            }
        }
        // The menu may be destroyed or just hidden when it closes, and both count. It has to be
        // closed before Escape is pressed, so that the key is meant for the dialog and not for the
        // menu.
        QTRY_VERIFY(!f.find(QStringLiteral("desktopEditTagsMenu")) || !f.find(QStringLiteral("desktopEditTagsMenu"))->isVisible());
        QVERIFY(testing::waitUntilStill(f.window()));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("desktopEditTagsField")));
        QCOMPARE(f.drive().value(files.at(0).id).tags, tagsBefore);
    }

    // "Drive" in the side rail, pressed while the drive shows one of its
    // other sections (the trash, the tags), goes back to all files, whose
    // list then takes the keys.
    void driveInTheRailShowsAllFiles_data()
    {
        // The columns hold object names: the entry that is clicked to reach the section, and the
        // content item that shows the section is open.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("page");
        QTest::newRow("trash") << QStringLiteral("desktopSectionTrash") << QStringLiteral("desktopTrashContent");
        QTest::newRow("tags") << QStringLiteral("desktopSectionTags") << QStringLiteral("desktopTagManagementContent");
    }
    void driveInTheRailShowsAllFiles()
    {
        QFETCH(QString, section);
        QFETCH(QString, page);
        ActionsFixture f;
        QVERIFY(f.openDrive());
        QVERIFY(f.click(f.find(section)));
        QTRY_VERIFY(f.find(page));
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("trashSpinner"), QStringLiteral("tagSpinner")}));
        QVERIFY(f.click(QStringLiteral("sidebarItem_drive")));
        QTRY_VERIFY(!f.find(page));
        // The state is checked besides the page's disappearance, because leaving the trash or the
        // tags does not yet say which list has come in its place.
        QTRY_VERIFY(f.screen()->showsFileList() && f.screen()->allFilesSelected());
        // Down needs rows to move through, so the test waits until the loading has ended and the
        // list is filled.
        QTRY_VERIFY(!f.screen()->isLoading() && f.screen()->rows()->count() > 0);
        QVERIFY(testing::waitUntilStill(f.window()));
        // No click goes into the list after the one in the side rail. That Down moves the focused
        // row by exactly one therefore shows that the list got the keyboard by itself.
        const int before = f.screen()->focusedIndex();
        QTest::keyClick(&f.window(), Qt::Key_Down);
        QTRY_COMPARE(f.screen()->focusedIndex(), before + 1);
    }

    void ownFileToTrashInLabs_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void ownFileToTrashInLabs()
    {
        QFETCH(QString, locale);
        ActionsFixture f(locale, testing::kLabsWorkspace, QStringLiteral("Kestrum Labs"));
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        const QString id = files.at(0).id;
        // Makes the last check mean something: the file was in the drive before, so its absence
        // afterwards comes from the deletion.
        QVERIFY(f.drive().contains(id));

        QVERIFY(f.click(testing::itemsNamed(f.shownRow(id), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFileContextMenuEntry_delete")));
        QQuickItem *entry = f.find(QStringLiteral("desktopFileContextMenuEntry_delete"));
        // Read from the entry's model data. A click on a disabled entry would show up later as a
        // dialog that does not come, which says less about the cause.
        QVERIFY(entry->property("modelData").toMap().value(QStringLiteral("enabled")).toBool());
        QVERIFY(testing::waitUntilStill(f.window()));
        // The first two letters of the locale name the language, so "en_US" ends the picture's
        // name in "en".
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-labs-own-file-menu-") + locale.left(2)).isEmpty());
        QVERIFY(f.chooseInMenu(QStringLiteral("delete")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        QVERIFY(f.click(f.find(QStringLiteral("dialogPrimary"))));
        QTRY_VERIFY(!f.screen()->getFileIndexById(id));
        QVERIFY(!f.drive().contains(id));
    }

    // "Upload files" in the New menu opens the file dialog for several
    // files, every supported kind offered first and then kind by kind, in
    // the interface language.
    void uploadDialogTakesSeveralFiles_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void uploadDialogTakesSeveralFiles()
    {
        // Turns a matching warning in the log into a failure of this test. It stands before the
        // fixture so that it covers the start of the app as well.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("as a selected file")));
        QFETCH(QString, locale);
        DriveWithDrawnDialog drive(locale);
        QVERIFY(drive.open());
        ActionsFixture &f = drive.f;
        platform::QuickFilePicker *picker = drive.picker;
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopNewUploadFiles")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewUploadFiles"))));
        // The dialog comes up after the click has been handled. It is polled first and its pointer
        // fetched afterwards, so the properties below are not read through null.
        QTRY_VERIFY(picker->dialog().currentDialog());
        QObject *dialog = picker->dialog().currentDialog();
        QCOMPARE(dialog->property("fileMode").toInt(), 1); // several files
        // Each filter is one string of the form "name (*.a *.b)". The first gathers the supported
        // kinds, and the ones after it stand for one kind each.
        const QStringList filters = dialog->property("nameFilters").toStringList();
        const S &texts = S::current();
        QVERIFY2(filters.value(0).startsWith(texts.file_picker_all_supported_files() + QStringLiteral(" (*.pdf")),
                 qPrintable(filters.value(0)));
        // An image and a sound pattern are looked for in the first filter, to show that it spans
        // several kinds and not documents alone.
        QVERIFY(filters.value(0).contains(QLatin1String("*.png")) && filters.value(0).contains(QLatin1String("*.mp3")));
        QStringList names;
        // Skips the gathering filter and keeps the text before " (": "Images (*.png *.jpg)" gives
        // "Images". What remains is the order of the kinds by name.
        for (const QString &filter : filters.mid(1))
            names << filter.section(QStringLiteral(" ("), 0, 0);
        QCOMPARE(names.value(0), texts.file_type_document());
        // Compares positions, so further kinds may stand between the two. With no image kind in
        // the list, its index is -1 and the check fails.
        QVERIFY(names.indexOf(texts.file_type_image()) > names.indexOf(texts.file_type_spreadsheet()));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-upload-dialog-") + locale.left(2)).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("fileChooserCancel"))));
        // The chooser has to be gone before the test ends, since the fixture takes down the window
        // that it was opened in.
        QTRY_VERIFY(!picker->dialog().currentDialog());
    }

    // A file's Download asks where to save it in a dialog whose buttons say
    // "Save" and "Cancel" in the interface language (the application's own
    // chooser, no desktop portal).
    void downloadDialogSaysSave_data() { kestrum::testing::addLocaleRows(); }
    void downloadDialogSaysSave()
    {
        QFETCH(QString, locale);
        DriveWithDrawnDialog drive(locale);
        QVERIFY(drive.open());
        ActionsFixture &f = drive.f;
        platform::QuickFilePicker *picker = drive.picker;
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        QVERIFY(f.click(f.shownRow(files.first().id), {}, Qt::RightButton));
        QVERIFY(f.chooseInMenu(QStringLiteral("download")));
        QTRY_VERIFY(picker->dialog().currentDialog());
        QObject *dialog = picker->dialog().currentDialog();
        QCOMPARE(dialog->property("fileMode").toInt(), 2); // a save
        QTRY_VERIFY(f.find(QStringLiteral("fileChooserAccept")));
        // The label is compared with the text of the current language, so the same lines serve
        // both locales. Accept must read as the word for saving, because the same chooser also
        // opens files.
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("fileChooserAccept")), "text").toString(), S::current().btn_save());
        QCOMPARE(f.find(QStringLiteral("fileChooserCancel"))->property("text").toString(), S::current().btn_cancel());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-save-dialog-") + locale.left(2)).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("fileChooserCancel"))));
        QTRY_VERIFY(!picker->dialog().currentDialog());
    }

    // The files picked for "Upload files" all go up, each its own upload.
    void uploadTakesEveryPickedFile()
    {
        platform::FakeFilePicker *picker = nullptr;
        // The function given to the fixture writes to the local pointer above through a reference.
        // The pointer is usable once the app's services have been set up.
        ActionsFixture f(QStringLiteral("en_US"), testing::kStudioWorkspace, QStringLiteral("Workspace"),
                         [&picker](platform::PlatformServices &services) {
                             picker = &services.add(std::make_unique<platform::FakeFilePicker>());
                         });
        QVERIFY(f.openDrive());
        // Declared after the fixture, so the folder and its files are removed before the app is
        // torn down. The uploads must have ended by then, which the wait at the end of the test
        // sees to.
        QTemporaryDir dir;
        QStringList paths;
        for (const QString &name : {QStringLiteral("brief.pdf"), QStringLiteral("plan.docx"), QStringLiteral("notes.txt")}) {
            // The file object lives for one pass of the loop, and its destructor closes the file.
            // The text is therefore on disk before the upload reads it.
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("some text\n");
            paths << file.fileName();
        }
        // Set before the menu is used, because the fake picker has no dialog in which files could
        // be chosen later.
        picker->setPickedPaths(paths);
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopNewUploadFiles")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewUploadFiles"))));
        QTRY_COMPARE(picker->fileRequests.size(), 1);
        // All files must come from one request that allows several, not from one request per file.
        QVERIFY(picker->fileRequests.first().multiple);
        QStringList sent;
        QTRY_VERIFY([&] {
            sent.clear();
            for (const auto &request : f.standin().requests("POST", QStringLiteral("/v3/documents/pre-signed-upload")))
                sent << QString::fromStdString(request.json().dump());
            // Looks for the three file names in the bodies joined together, so the check does not
            // depend on how many requests carry them. The size check keeps the search from running
            // on an empty log.
            return sent.size() >= 1 && std::all_of(paths.cbegin(), paths.cend(), [&](const QString &path) {
                return sent.join(u'\n').contains(QFileInfo(path).fileName());
            });
        }());
        // Finished before the app goes (the batches wait on the app's clock).
        QVERIFY(QTest::qWaitFor([&f] {
            // The app counts its delays on a clock that the test moves. Each poll takes it 500
            // further, while the 15000 is the limit in real time.
            f.clock().advance(500);
            return f.container().get<UploadPanelNotifier>().isUploadComplete();
        }, 15000));
        // Lets work that is still queued run while the app exists, and not during its teardown.
        testing::drainEvents();
    }

    // A modal dialog's dim covers the upload panel under it (the rename
    // dialog, the preview), and a toast shown over a dialog stands where
    // it is read without covering the dialog.
    void dialogsCoverTheUploadPanel_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("rename") << QStringLiteral("rename");
        QTest::newRow("preview") << QStringLiteral("preview");
    }
    void dialogsCoverTheUploadPanel()
    {
        QFETCH(QString, dialog);
        ActionsFixture f;
        QVERIFY(f.openDrive());
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Panel notes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes for the panel\n");
        // Closing writes the buffered text to the disk. The upload reads the file by its path,
        // apart from this object.
        file.close();
        // Hands the file over as a drop would, since the file dialog plays no part in this test.
        f.screen()->uploadDroppedFiles({QUrl::fromLocalFile(file.fileName())});
        QTRY_VERIFY(f.find(QStringLiteral("uploadProgressPanel")));
        // A finished upload leaves the panel still, so a change of colour at the measured point
        // can later be put down to the dialog.
        QVERIFY(QTest::qWaitFor([&f] {
            f.clock().advance(500);
            return f.container().get<UploadPanelNotifier>().isUploadComplete();
        }, 15000));
        // The upload's own toast has gone.
        QVERIFY(f.clock().advanceUntil([&f] { return f.container().get<ToastHelper>().count() == 0; }, 500, 20000));
        testing::drainEvents();
        QQuickItem *panel = f.find(QStringLiteral("uploadProgressPanel"));
        // A point of the panel's white, beside its title.
        const QPointF spot = panel->mapToScene(QPointF(panel->width() - 120, 12));
        // Taken before a dialog opens, as the brightness that the dimmed colour is measured
        // against.
        const QColor bright = testing::pixelAt(f.window(), spot);

        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        QString panelName;
        // Both branches leave the object name of the dialog's panel in panelName. The checks that
        // follow are the same for the two dialogs.
        if (dialog == u"rename") {
            QVERIFY(f.click(testing::itemsNamed(f.shownRow(files.at(0).id), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
            QVERIFY(f.chooseInMenu(QStringLiteral("rename")));
            QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")));
            panelName = QStringLiteral("desktopFolderNameDialogPanel");
        } else {
            QVERIFY(f.doubleClick(f.shownRow(files.at(0).id)));
            QTRY_VERIFY(f.find(QStringLiteral("filePreviewDialogPanel")));
            panelName = QStringLiteral("filePreviewDialogPanel");
        }
        // Once the dialog has come in, its dim lies over the panel.
        QObject *popup = f.find(panelName)->parentItem()->parent();
        // The popup object is no item itself; it is reached as the QObject parent of the item that
        // holds the panel. Qt sets "opened" once the entering transition has ended, so the dim is
        // not judged halfway.
        QTRY_VERIFY(popup->property("opened").toBool());
        QColor dimmed;
        // Polls the same point until it is at least 11 steps darker on the scale of 0 to 255. From
        // plain white at 255 a lightness of 244 passes and 245 does not, which leaves room for
        // small differences in rendering.
        const bool covered = QTest::qWaitFor([&] {
            dimmed = testing::pixelAt(f.window(), spot);
            return dimmed.lightness() < bright.lightness() - 10;
        }, 5000);
        QVERIFY2(covered, qPrintable(QStringLiteral("%1 under the dim, %2 without").arg(dimmed.name(), bright.name())));
        // By the item tree too, as any renderer stacks it: the dialog and its
        // dim lie in the window's overlay, the panel in the same window and
        // outside the overlay, on a branch stacked below it.
        QQuickItem *dialogLayer = f.find(panelName);
        // Climbs by the exact class name to the overlay itself, where moveByKeyboard stops one
        // item below it. Null at the end means that the dialog does not lie in an overlay.
        while (dialogLayer && qstrcmp(dialogLayer->metaObject()->className(), "QQuickOverlay") != 0)
            dialogLayer = dialogLayer->parentItem();
        QVERIFY(dialogLayer);
        QCOMPARE(panel->window(), dialogLayer->window());
        QVERIFY(!dialogLayer->isAncestorOf(panel));
        QQuickItem *branch = panel;
        // Stacking is decided between siblings. The climb therefore stops at the ancestor of the
        // panel that shares its parent with the overlay, and that branch is what gets compared.
        while (branch && branch->parentItem() != dialogLayer->parentItem())
            branch = branch->parentItem();
        QVERIFY(branch);
        const QList<QQuickItem *> stacked = dialogLayer->parentItem()->childItems();
        // The higher z lies on top, and with an equal z the later sibling does. With both at z 0,
        // a branch at index 0 and an overlay at index 1 pass.
        QVERIFY(branch->z() < dialogLayer->z()
                || (branch->z() == dialogLayer->z() && stacked.indexOf(branch) < stacked.indexOf(dialogLayer)));

        // The toast is shown through the helper directly, as no action in either dialog is being
        // tested here. Exactly one is expected below, which holds because the upload's toast was
        // waited out before.
        ToastHelper &toasts = f.container().get<ToastHelper>();
        toasts.showSuccess(QStringLiteral("Link copied"));
        QQuickItem *overlay = f.find(QStringLiteral("toastOverlay"));
        QTRY_COMPARE(testing::itemsNamed(overlay, QStringLiteral("toast")).size(), 1);
        testing::drainEvents();
        (void)f.window().grabWindow();
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-dialog-over-panel-") + dialog).isEmpty());
        QQuickItem *box = testing::itemsNamed(overlay, QStringLiteral("toastBox")).value(0);
        QVERIFY(box);
        QQuickItem *shown = f.find(panelName);
        // The toast and the dialog have different parents, so both rectangles are mapped to the
        // scene before they are compared.
        const QRectF toastRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        const QRectF dialogRect = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        // Rectangles that merely share an edge do not count as intersecting, so a toast that sits
        // right against the dialog passes.
        QVERIFY2(!toastRect.intersects(dialogRect), qPrintable(QStringLiteral("toast %1,%2 %3x%4 over the dialog to %5")
                                                                 .arg(toastRect.x()).arg(toastRect.y()).arg(toastRect.width())
                                                                 .arg(toastRect.height()).arg(dialogRect.bottom())));
        // Keeping clear of the dialog must not push the toast off the window: its whole box has to
        // lie within the window's area.
        QVERIFY(QRectF(QPointF(), QSizeF(f.window().size())).contains(toastRect));
    }

    // A file outside the home folder goes up through the application's own
    // chooser: its folder typed into the address field, the file taken by
    // a double click, uploaded into the drive.
    void uploadsAFileFromOutsideTheHome()
    {
        // Declared before the app, so the folder outlives it and the file stays readable until the
        // upload is done.
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        // States what the test depends on. With a temporary folder inside the home folder, the
        // upload would prove nothing about files elsewhere.
        QVERIFY(!outside.path().startsWith(QDir::homePath() + u'/'));
        // The process id makes the name its own: process 4711 writes "Receipt from the stick
        // 4711.txt". The search through the drive at the end then cannot take another run's file
        // for this one.
        const QString name = QStringLiteral("Receipt from the stick %1.txt").arg(QCoreApplication::applicationPid());
        {
            // The inner block closes the file before the app starts, so the chooser and the upload
            // find its full contents.
            QFile file(outside.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a coffee and a cake\n");
        }
        DriveWithDrawnDialog drive(QStringLiteral("en_US"));
        QVERIFY(drive.open());
        ActionsFixture &f = drive.f;
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopNewUploadFiles")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewUploadFiles"))));
        QTRY_VERIFY(f.find(QStringLiteral("fileChooserAddress")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *address = f.find(QStringLiteral("fileChooserAddress"));
        QVERIFY(f.click(address));
        QTRY_VERIFY(address->hasActiveFocus());
        // The address field already holds a path. Selecting it makes the typed one replace it.
        QTest::keySequence(&f.window(), QKeySequence::SelectAll);
        testing::typeText(f.window(), outside.path());
        QTest::keyClick(&f.window(), Qt::Key_Return);
        // The folder is read after Return, so the row is waited for by the file's name. It also
        // shows that the address was understood as a path outside the home folder.
        QTRY_VERIFY(f.findWith(QStringLiteral("fileChooserRow"), "name", name));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.doubleClick(f.findWith(QStringLiteral("fileChooserRow"), "name", name)));
        QTRY_VERIFY(!drive.picker->dialog().currentDialog());
        QVERIFY(QTest::qWaitFor([&f] {
            f.clock().advance(500);
            return f.container().get<UploadPanelNotifier>().isUploadComplete();
        }, 15000));
        // The panel's report that it has finished and the file's place in the drive are two
        // different things. The drive is therefore read anew on each poll until the name turns up.
        QTRY_VERIFY([&] {
            for (const auto &item : f.drive())
                if (item.originalFilename == name)
                    return true;
            return false;
        }());
        testing::drainEvents();
    }

    // The menu's "Share" opens the share dialog of that item, a folder's
    // "Analyze" its duplicate report, and a double click on a file its
    // preview, all in the running shell.
    void shareAndPreviewFromTheList()
    {
        ActionsFixture f;
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        const auto file = files.at(0);
        QVERIFY(f.click(testing::itemsNamed(f.shownRow(file.id), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
        QVERIFY(f.chooseInMenu(QStringLiteral("share")));
        QTRY_VERIFY(f.find(QStringLiteral("shareDialogTitle")));
        QVERIFY(f.find(QStringLiteral("shareDialogTitle"))->property("text").toString().contains(file.originalFilename));
        QVERIFY(f.click(f.find(QStringLiteral("shareDialogClose"))));
        QTRY_VERIFY(!f.find(QStringLiteral("shareDialogTitle")));


        // The row is fetched again, since the list may have been laid out anew while the share
        // dialog was open.
        QQuickItem *row = f.shownRow(file.id);
        QVERIFY(row);
        QTest::mouseDClick(&f.window(), Qt::LeftButton, {}, f.centre(row));
        QTRY_VERIFY(f.find(QStringLiteral("filePreviewTitle")));
        QCOMPARE(f.find(QStringLiteral("filePreviewTitle"))->property("text").toString(), file.originalFilename);
        // The close button is pressed once the dialog has grown into place:
        // a click in a popup waits for it to have opened, and for its
        // target to stand still, as a person sees it.
        QVERIFY(f.click(f.find(QStringLiteral("filePreviewClose"))));
        QTRY_VERIFY(!f.find(QStringLiteral("filePreviewTitle")));

        // A folder's menu offers its duplicate analysis: the report opens for it.
        QString folder;
        for (const auto &item : f.screen()->rows()->rows()) {
            // Takes the first folder in the list's order; the test on folder being empty keeps
            // later ones from replacing it.
            if (item.isFolder() && folder.isEmpty())
                folder = item.id;
        }
        QVERIFY(!folder.isEmpty());
        QVERIFY(f.click(testing::itemsNamed(f.shownRow(folder), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
        QVERIFY(f.chooseInMenu(QStringLiteral("analyze")));
        QQuickItem *report = nullptr;
        // The pointer is assigned inside the polled condition, so it holds the item of the last
        // poll. The loader can be there before the report, hence the second test on its "active"
        // property.
        QTRY_VERIFY((report = f.find(QStringLiteral("analyzeReportLoader"))) && report->property("active").toBool());
        // The report must be about the folder whose menu was used, which is what the scope of type
        // "folder" tells.
        QCOMPARE(report->property("scopeType").toString(), QStringLiteral("folder"));
    }

    // Each dialog and the menus, in both languages at 1366 x 768.
    void dialogsLookRight_data()
    {
        kestrum::testing::addLocaleRows();
    }
    // One run through all the dialogs in a single app. Each has to be closed, and its closing
    // waited for where needed, before the next opens; otherwise a picture would show two of them,
    // or a click would hit the wrong one.
    void dialogsLookRight()
    {
        QFETCH(QString, locale);
        ActionsFixture f(locale);
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        DriveItemActions *actions = f.actions();
        const QString lang = locale.left(2);
        // Takes a picture once nothing moves any more. The name is put together from the step and
        // the language, as in "drive-item-menu-en".
        const auto shot = [&](const QString &what) {
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-%1-%2").arg(what, lang)).isEmpty());
        };
        const auto files = f.ownFiles(2);

        QVERIFY(f.click(testing::itemsNamed(f.shownRow(files.at(0).id), QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFileContextMenuEntry_rename")));
        shot(QStringLiteral("item-menu"));
        QVERIFY(f.chooseInMenu(QStringLiteral("rename")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")) && f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        // An emptied name brings up the field's error text, and that is the state the picture is
        // meant to show.
        QTest::keyClick(&f.window(), Qt::Key_Backspace);
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameError")));
        shot(QStringLiteral("rename"));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!actions->nameDialog()->nameDialogOpen());

        actions->onAddFolder(true);
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderLocationField")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopFolderLocationField"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderLocationEntry")));
        shot(QStringLiteral("create-folder-locations"));
        QString choice;
        // Looks for the first location that can be chosen and is not the top level. Choosing it
        // brings up the permissions part of the dialog, which the next picture has to contain.
        for (const QVariant &entry : actions->nameDialog()->locationEntries()) {
            const QVariantMap map = entry.toMap();
            if (choice.isEmpty() && map.value(QStringLiteral("enabled")).toBool() && !map.value(QStringLiteral("isTop")).toBool())
                choice = map.value(QStringLiteral("name")).toString();
        }
        QVERIFY(f.click(f.findWith(QStringLiteral("desktopFolderLocationEntry"), "name", choice)));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderPermissions")));
        // The click on a location has taken the focus away from the name, so it is brought back
        // before typing.
        QVERIFY(f.click(f.find(QStringLiteral("desktopFolderNameField"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("Plans"));
        shot(QStringLiteral("create-folder"));
        // Cancelled, so that no folder is created and the list stays as the later steps expect it.
        actions->nameDialog()->cancelName();
        QTRY_VERIFY(!f.find(QStringLiteral("desktopFolderNameField")));

        QVERIFY(f.click(f.shownRow(files.at(0).id)));
        QVERIFY(f.click(f.shownRow(files.at(1).id), Qt::ControlModifier));
        QVERIFY(f.click(f.shownRow(files.at(1).id), {}, Qt::RightButton));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFileContextMenuHeader")));
        shot(QStringLiteral("selection-menu"));
        QVERIFY(f.chooseInMenu(QStringLiteral("move")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopMoveFolderRow")) && !actions->moveDialog()->moveLoading());
        shot(QStringLiteral("move"));
        actions->moveDialog()->cancelMove();
        QTRY_VERIFY(!f.find(QStringLiteral("desktopMoveConfirm")));

        // The selection left by the menu is dropped first, so that the two taps leave exactly
        // these two files selected.
        screen->exitSelectionMode();
        screen->onFileTap(files.at(0).id, true);
        screen->onFileTap(files.at(1).id, true);
        // Goes the way of the selection bar here, while createRenameTagMoveDelete reaches the same
        // dialog from the context menu.
        actions->chooseSelectionBarEntry(QStringLiteral("tag"));
        QVERIFY(actions->tagsDialog()->tagsDialogOpen());
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsField")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsField"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsOption")));
        shot(QStringLiteral("edit-tags"));
        actions->tagsDialog()->cancelTags();

        QTRY_VERIFY(!f.find(QStringLiteral("desktopEditTagsField")));
        screen->exitSelectionMode();
        screen->onFileTap(files.at(0).id, true);
        for (const auto &item : screen->rows()->rows()) {
            // Picks one item that belongs to someone else and may be deleted. Together with the
            // own file tapped above, it makes the smallest selection that calls for the mixed
            // message.
            if (!item.isFolder() && item.isKnowledgeShared && item.owner.id != testing::kMinjiId && item.canDelete) {
                screen->onFileTap(item.id, true);
                break;
            }
        }
        QCOMPARE(screen->selectedCount(), 2);
        actions->chooseSelectionBarEntry(QStringLiteral("delete"));
        // Of the two selected items one is shared, so the count must be 1.
        QCOMPARE(actions->mixedSharedCount(), 1);
        QTRY_VERIFY(f.find(QStringLiteral("dialogMessage"))
                    && f.find(QStringLiteral("dialogMessage"))->property("text").toString().contains(u"Shared files"));
        shot(QStringLiteral("mixed-delete"));
        DialogHost &dialogs = f.container().get<DialogHost>();
        // Leaves the dialog by its second button, so nothing is deleted. The file at 0 is needed
        // again by the next step.
        dialogs.secondaryPressed(dialogs.topId());

        f.standin().faults().failWith("DELETE", QStringLiteral("/v1/knowledge"), 400,
                                      R"({"statusCode":400,"message":"error.trash_full"})");
        // Opens the menu through the screen state, with a made-up button rectangle and the
        // window's size as its place, since no pointer is involved in this step.
        screen->requestItemMenu(files.at(0).id, QRectF(400, 300, 28, 28), true, QSizeF(1366, 768));
        actions->chooseMenuEntry(QStringLiteral("delete"));
        QTRY_VERIFY(dialogs.count() == 1);
        shot(QStringLiteral("delete-confirmation"));
        dialogs.primaryPressed(dialogs.topId());
        // The count alone does not tell the two dialogs apart, as it is 1 for the confirmation and
        // 1 again for the error. The title shows that the second one is up.
        QTRY_VERIFY(dialogs.count() == 1 && dialogs.request(dialogs.topId())->title == u"Trash is full");
        shot(QStringLiteral("trash-full"));
        dialogs.barrierPressed(dialogs.topId());

        // The same approach for a folder that would lie too deep: the refusal is set first, then
        // the name is entered and saved through the dialog's state.
        f.standin().faults().failWith("POST", QStringLiteral("/v2/knowledge/folder"), 400,
                                      R"({"statusCode":400,"message":"error.max_folder_depth"})");
        actions->onAddFolder(true);
        actions->nameDialog()->setNameText(QStringLiteral("Deep"));
        actions->nameDialog()->saveName();
        QTRY_VERIFY(dialogs.count() == 1 && dialogs.request(dialogs.topId())->title == u"Maximum folder depth reached");
        shot(QStringLiteral("max-depth"));
        dialogs.primaryPressed(dialogs.topId());
    }

    // The quick search's results are up when the person opens an item's
    // menu beside them and chooses "Edit tags" or "Share": they close as the
    // dialog opens and stay shut while it is up, and keys pressed over the
    // dialog do not search behind it.
    void quickSearchStaysUnderDialogs_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void quickSearchStaysUnderDialogs()
    {
        QFETCH(QString, locale);
        ActionsFixture f(locale);
        QVERIFY(f.openDrive());
        const auto files = f.ownFiles(1);
        QCOMPARE(files.size(), 1);
        // Pairs the menu action with an item whose presence shows that its dialog is open and
        // whose absence shows that it has closed.
        const struct {
            QString action;
            QString dialogPart;
        } steps[] = {{QStringLiteral("tag"), QStringLiteral("desktopEditTagsField")},
                     {QStringLiteral("share"), QStringLiteral("shareDialogTitle")}};
        for (const auto &step : steps) {
            QVERIFY(f.click(f.find(QStringLiteral("desktopKnowledgeSearchField"))));
            // Both rounds run in the same app, so in the second the box still holds "Budget".
            // Without selecting it, the query would become "BudgetBudget".
            QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
            testing::typeText(f.window(), QStringLiteral("Budget"));
            // Typing does not search at once. The delay runs on the app's clock, which has to be
            // moved on before results can come.
            f.clock().advance(400);
            QTRY_VERIFY(f.find(QStringLiteral("desktopSearchDropdownResult")));

            // The row's own menu, opened where the results do not lie.
            QQuickItem *row = f.shownRow(files.at(0).id);
            QVERIFY(row);
            // The results lie over part of the list. A right click on a row beneath them would hit
            // a result and open nothing for this file.
            QVERIFY(!testing::popupRect(f.find(QStringLiteral("desktopSearchDropdownResult"))).contains(f.centre(row)));
            QVERIFY(f.click(row, {}, Qt::RightButton));
            QVERIFY(f.chooseInMenu(step.action));
            QTRY_VERIFY(f.find(step.dialogPart));
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY2(!f.find(QStringLiteral("desktopSearchDropdownResult")), qPrintable(step.action));
            // Keys pressed now are not the search box's.
            QTest::keyClick(&f.window(), Qt::Key_Backspace);
            // Gives a search set off by the Backspace the time it would need. Checking at once
            // would pass even if one were on its way.
            f.clock().advance(400);
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY2(!f.find(QStringLiteral("desktopSearchDropdownResult")), qPrintable(step.action));
            // The query must still be whole. A Backspace that reached the box would have left
            // "Budge".
            QCOMPARE(f.find(QStringLiteral("desktopKnowledgeSearchField"))->property("text").toString(), QStringLiteral("Budget"));
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-search-under-%1-%2").arg(step.action, locale.left(2))).isEmpty());

            // Closes the two dialogs in different ways, by Escape and by the button. The next
            // round needs the dialog gone before it can click the search field.
            if (step.action == u"tag")
                QTest::keyClick(&f.window(), Qt::Key_Escape);
            else
                QVERIFY(f.click(f.find(QStringLiteral("shareDialogClose"))));
            QTRY_VERIFY(!f.find(step.dialogPart));
        }
    }

    // A file chosen among the quick results opens its preview; Escape closes
    // the preview back onto the drive. The results do not come up again over
    // it (nor "No search results found"), and the query stays in the box.
    void quickResultPreviewClosesOntoTheDrive_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void quickResultPreviewClosesOntoTheDrive()
    {
        QFETCH(QString, locale);
        ActionsFixture f(locale);
        QVERIFY(f.openDrive());
        QVERIFY(f.click(f.find(QStringLiteral("desktopKnowledgeSearchField"))));
        testing::typeText(f.window(), QStringLiteral("Budget"));
        f.clock().advance(400);
        QTRY_VERIFY(f.find(QStringLiteral("desktopSearchDropdownResult")));
        QQuickItem *fileResult = nullptr;
        for (QQuickItem *item : testing::itemsNamed(f.window().contentItem(), QStringLiteral("desktopSearchDropdownResult"))) {
            // The result carries its item in the model data. Folders and items whose source is
            // "canvas" are passed over, since the test needs a result that opens in the file
            // preview.
            const auto entry = item->property("modelData").toMap().value(QStringLiteral("item")).value<models::KnowledgeDataResponse>();
            if (item->isVisible() && !entry.isFolder() && entry.sourceType != u"canvas") {
                fileResult = item;
                break;
            }
        }
        QVERIFY(fileResult);
        const QString title = fileResult->property("title").toString();
        QVERIFY(f.click(fileResult));
        QTRY_VERIFY(f.find(QStringLiteral("filePreviewTitle")));
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("filePreviewLoading")}));
        QVERIFY(!f.find(QStringLiteral("desktopSearchDropdownResult")));

        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("filePreviewTitle")));
        QVERIFY(testing::waitUntilStill(f.window()));
        // Moves the clock past the search delay once more, so that a search started when the box
        // gets the focus back would show its results by now.
        f.clock().advance(400);
        QVERIFY(testing::waitUntilStill(f.window()));
        // The empty notice is looked for apart from the results, because a search that finds
        // nothing would pass a check for results alone.
        QVERIFY2(!f.find(QStringLiteral("desktopSearchDropdownEmpty")), qPrintable(title));
        QVERIFY(!f.find(QStringLiteral("desktopSearchDropdownResult")));
        QCOMPARE(f.find(QStringLiteral("desktopKnowledgeSearchField"))->property("text").toString(), QStringLiteral("Budget"));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-quick-result-preview-closed-%1").arg(locale.left(2))).isEmpty());
    }

    // The "New" menu stands on the card of the drive's other menus (a light
    // border, not the plain black frame) and keeps 8 clear of the window's
    // edges.
    void newMenuLooksLikeTheOthers_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void newMenuLooksLikeTheOthers()
    {
        QFETCH(QString, locale);
        ActionsFixture f(locale);
        QVERIFY(f.openDrive());
        QQuickItem *button = f.find(QStringLiteral("desktopNewButton"));
        QVERIFY(button);
        QVERIFY(f.click(button));
        QTRY_VERIFY(f.find(QStringLiteral("desktopNewUploadFolder")));
        QVERIFY(testing::waitUntilStill(f.window()));
        // Any entry of the menu serves to find the rectangle of the popup around it.
        const QRectF menu = testing::popupRect(f.find(QStringLiteral("desktopNewUploadFolder")));
        // In a window 1366 wide, the left edge may lie at 8 or more and the right edge at 1358 or
        // less.
        QVERIFY2(menu.right() <= f.window().width() - 8 && menu.left() >= 8,
                 qPrintable(QStringLiteral("the menu spans %1 to %2").arg(menu.left()).arg(menu.right())));
        // Half a pixel in from the right edge hits the border line itself, and the middle of the
        // height keeps clear of the corners.
        const QColor border = testing::pixelAt(f.window(), QPointF(menu.right() - 0.5, menu.center().y()));
        // Allows for small differences in rendering: around a gray of lightness 230, values from
        // 207 to 253 pass. A black frame, with lightness 0, fails.
        QVERIFY2(qAbs(border.lightness() - AppColors::gray200().lightness()) < 24,
                 qPrintable(border.name()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-new-menu-") + locale.left(2)).isEmpty());
        // The menu is used after its look has been checked, to show that the entries still answer
        // a click.
        QVERIFY(f.click(f.find(QStringLiteral("desktopNewAddFolder"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")));
    }

    // A preview opened by a double click and closed with its button or with
    // Escape leaves nothing in the way: the double click selected nothing,
    // so the header still shows its filters with "New" where it was, and
    // one click there opens its menu.
    void newMenuOpensRightAfterAPreview_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }
    void newMenuOpensRightAfterAPreview()
    {
        QFETCH(bool, escape);
        ActionsFixture f;
        QVERIFY(f.openDrive());
        const QList<models::KnowledgeDataResponse> files = f.ownFiles(1);
        QVERIFY(!files.isEmpty());
        QQuickItem *button = testing::firstVisible(f.window().contentItem(), QStringLiteral("desktopHeaderNewButton"));
        QVERIFY(button);
        // The place is noted before the preview opens. The click at the end goes to this point, so
        // it also fails when the header has changed its layout.
        const QPoint newAt = f.centre(button);
        QVERIFY(f.doubleClick(f.shownRow(files.first().id)));
        QTRY_VERIFY(f.find(QStringLiteral("filePreviewClose")) && f.find(QStringLiteral("filePreviewClose"))->isVisible());
        QVERIFY(testing::waitUntilStill(f.window()));
        if (escape)
            QTest::keyClick(&f.window(), Qt::Key_Escape);
        else
            QVERIFY(f.click(QStringLiteral("filePreviewClose")));
        QTRY_VERIFY(!f.find(QStringLiteral("filePreviewClose")) || !f.find(QStringLiteral("filePreviewClose"))->isVisible());
        QVERIFY(testing::waitUntilStill(f.window()));
        // Moves and clicks at the noted point and does not look the button up again. A search by
        // name would find the button even after it had moved.
        QTest::mouseMove(&f.window(), newAt);
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, newAt);
        QTRY_VERIFY(f.find(QStringLiteral("desktopNewUploadFolder")));
    }

    // A double click opens a file and leaves the selection as it was before
    // it, though its first click reached the row as a click: no selection
    // stays none, another row stays the one selected, and the row itself,
    // selected alone, stays selected (its first click had cleared it).
    void doubleClickLeavesTheSelection_data()
    {
        QTest::addColumn<int>("selectedBefore"); // index into the files, -1: none
        QTest::newRow("none") << -1;
        QTest::newRow("another row") << 1;
        QTest::newRow("the row itself") << 0;
    }
    void doubleClickLeavesTheSelection()
    {
        QFETCH(int, selectedBefore);
        ActionsFixture f;
        QVERIFY(f.openDrive());
        const QList<models::KnowledgeDataResponse> files = f.ownFiles(2);
        QCOMPARE(files.size(), 2);
        // Stays empty for -1 and otherwise holds one id. The same list is compared with the
        // selection while the preview is open and again after it has closed.
        QStringList expected;
        if (selectedBefore >= 0) {
            expected = {files.at(selectedBefore).id};
            QVERIFY(f.click(f.shownRow(expected.first())));
            QCOMPARE(f.screen()->selectedIds(), expected);
        }
        // The file opened is the one at 0, so the value 0 tests the row itself and 1 tests another
        // row.
        QVERIFY(f.doubleClick(f.shownRow(files.first().id)));
        QTRY_VERIFY(f.find(QStringLiteral("filePreviewTitle")) && f.find(QStringLiteral("filePreviewTitle"))->isVisible());
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("filePreviewTitle")), "text").toString(), files.first().originalFilename);
        QCOMPARE(f.screen()->selectedIds(), expected);
        // Selection mode and the list of ids must agree: the mode is on exactly when something is
        // selected.
        QCOMPARE(f.screen()->isSelectionMode(), !expected.isEmpty());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("filePreviewClose")));
        QTRY_VERIFY(!f.find(QStringLiteral("filePreviewClose")) || !f.find(QStringLiteral("filePreviewClose"))->isVisible());
        QCOMPARE(f.screen()->selectedIds(), expected);
        // Compares two truth values: the bar is visible when something was selected and absent
        // when nothing was.
        QCOMPARE(testing::firstVisible(f.window().contentItem(), QStringLiteral("desktopSelectionBar")) != nullptr,
                 !expected.isEmpty());
    }

    // The keyboard belongs to an open preview: Delete and the arrows do not
    // reach the list behind it (Delete would ask to trash its selection),
    // and once Escape has closed it the list takes its keys again.
    void keysGoToTheOpenPreview()
    {
        ActionsFixture f;
        QVERIFY(f.openDrive());
        const QList<models::KnowledgeDataResponse> files = f.ownFiles(2);
        QCOMPARE(files.size(), 2);
        // A click on the header's free space gives the list the keyboard.
        QVERIFY(f.click(f.find(QStringLiteral("desktopKnowledgeTitle"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopKnowledgeContent"))->hasActiveFocus());
        // Gives Delete something to act on. With nothing selected, a key that slipped through to
        // the list could go unnoticed.
        QVERIFY(f.click(f.shownRow(files.at(1).id)));
        QVERIFY(f.doubleClick(f.shownRow(files.at(0).id)));
        QTRY_VERIFY(f.find(QStringLiteral("filePreviewClose")) && f.find(QStringLiteral("filePreviewClose"))->isVisible());
        QVERIFY(testing::waitUntilStill(f.window()));
        const int focused = f.screen()->focusedIndex();
        // The double click moves the focused row to the file it opened, while the selection stays
        // on the other file. The two are therefore checked separately below.
        QCOMPARE(focused, *f.screen()->getFileIndexById(files.at(0).id));
        DialogHost &dialogs = f.container().get<DialogHost>();
        QTest::keyClick(&f.window(), Qt::Key_Delete);
        QTest::keyClick(&f.window(), Qt::Key_Down);
        // Lets the two keys take effect, if they are going to, before the checks that nothing has
        // happened.
        testing::drainEvents();
        // The preview itself is not counted by the dialog host, so a count above 0 would be the
        // question about the trash.
        QCOMPARE(dialogs.count(), 0);
        QCOMPARE(f.screen()->focusedIndex(), focused);
        QCOMPARE(f.screen()->selectedIds(), QStringList{files.at(1).id});

        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("filePreviewClose")) || !f.find(QStringLiteral("filePreviewClose"))->isVisible());
        QTest::keyClick(&f.window(), Qt::Key_Down);
        // The movement starts from the row noted before, so the opened file needs a row below it
        // in the list.
        QTRY_COMPARE(f.screen()->focusedIndex(), focused + 1);
    }
};

// Makes the class known to the test runner. The moc file is included after it because a class with
// Q_OBJECT that is defined in a .cpp file needs its generated code in the same translation unit.
KESTRUM_REGISTER_TEST(TestDriveActionsScreen)
#include "tst_drive_actions_screen.moc"

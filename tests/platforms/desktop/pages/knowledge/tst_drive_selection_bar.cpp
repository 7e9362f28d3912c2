// The drive's selection bar through the real shell against the stand-in: a
// long press on a row starts the selection; the bar's buttons follow what
// the selection allows, with their hints; two files move into a folder from
// the bar by mouse, one is renamed from it by keyboard, and its close button
// leaves the selection. Looked at in English and Korean.

#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "platforms/desktop/pages/knowledge/drive_shell.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

const QString kNoPermission = QStringLiteral("You don't have permission to access this item");

void collect(QQuickItem *root, QList<QQuickItem *> &out)
{
    if (!root)
        return;
    for (QQuickItem *child : root->childItems()) {
        out << child;
        collect(child, out);
    }
}

class BarFixture : public testing::DriveShell {
public:
    explicit BarFixture(const QString &locale)
        : DriveShell({.size = QSize(1366, 768), .workspace = testing::kStudioWorkspace,
                       .workspaceName = QStringLiteral("Workspace"), .locale = locale})
    {
    }

    QQuickItem *shownRow(const QString &id)
    {
        if (!row(id)) {
            if (const auto index = screen()->getFileIndexById(id))
                QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, *index), Q_ARG(int, 0));
        }
        if (!QTest::qWaitFor([&] { return row(id) != nullptr; }, 3000))
            return nullptr;
        testing::scrollIntoView(list(), row(id));
        (void)window().grabWindow();
        return row(id);
    }
    QQuickItem *barButton(const QString &action) { return find(QStringLiteral("desktopSelectionAction_") + action); }
    // The bar's buttons in the order they stand.
    QStringList barActions()
    {
        QList<QQuickItem *> all;
        collect(find(QStringLiteral("desktopSelectionBar")), all);
        QList<QQuickItem *> buttons;
        for (QQuickItem *item : all) {
            if (item->isVisible() && item->objectName().startsWith(u"desktopSelectionAction_"))
                buttons.append(item);
        }
        std::sort(buttons.begin(), buttons.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        QStringList out;
        for (QQuickItem *button : buttons)
            out << button->objectName().mid(int(qstrlen("desktopSelectionAction_")));
        return out;
    }
    // A text shown in the window: a hint, for one.
    bool shows(const QString &text)
    {
        QList<QQuickItem *> all;
        collect(window().contentItem(), all);
        return std::any_of(all.cbegin(), all.cend(), [&](QQuickItem *item) {
            return item->isVisible() && item->opacity() > 0.99 && item->inherits("QQuickText")
                && item->property("text").toString() == text;
        });
    }
    // Presses Tab until `item` has the focus.
    // Shift+Tab when `backwards`, for an item before the focused one.
    bool tabTo(QQuickItem *item, int most = 60, bool backwards = false)
    {
        for (int i = 0; i < most && item && !item->hasActiveFocus(); ++i)
            QTest::keyClick(&window(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        return item && item->hasActiveFocus();
    }
    std::optional<models::KnowledgeDataResponse> ownFolder()
    {
        for (const auto &item : screen()->rows()->rows()) {
            if (item.isFolder() && item.owner.id == testing::kMinjiId && item.folderId)
                return item;
        }
        return std::nullopt;
    }
};

} // namespace

class TestDriveSelectionBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barFollowsTheSelection_data()
    {
        kestrum::testing::addLocaleRows();
    }
    // A long press starts the selection with one own file: every button but
    // "Create subfolder" (no folder) is allowed. A second file turns "Share"
    // and "Rename" off with the permission hint; one own folder adds its
    // analysis and "Create subfolder".
    void barFollowsTheSelection()
    {
        QFETCH(QString, locale);
        BarFixture f(locale);
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        const auto files = f.ownFiles(2);
        QCOMPARE(files.size(), 2);

        // Held still: the selection starts, and the release is no click.
        QQuickItem *first = f.shownRow(files.at(0).id);
        QVERIFY(first);
        const QPoint at = f.centre(first);
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(screen->isSelectionMode());
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, at);
        QCOMPARE(screen->selectedIds(), QStringList{files.at(0).id});
        QVERIFY(f.waitFor(QStringLiteral("desktopSelectionBar")));
        QCOMPARE(f.textOf(QStringLiteral("desktopSelectionCount")), QStringLiteral("1 selected"));
        QTRY_COMPARE(f.barActions(), (QStringList{"buildKnowledge", "move", "share", "tag", "download", "createSubfolder",
                                                  "rename", "delete"}));
        for (const QString &action : {"move", "share", "tag", "download", "rename", "delete"}) {
            QQuickItem *button = f.barButton(action);
            QVERIFY2(button->property("allowed").toBool(), qPrintable(action));
            QCOMPARE(button->property("hint").toString(), button->property("label").toString());
        }
        QVERIFY(!f.barButton(QStringLiteral("createSubfolder"))->property("allowed").toBool());
        QCOMPARE(f.barButton(QStringLiteral("createSubfolder"))->property("hint").toString(), kNoPermission);
        QAccessibleInterface *share = QAccessible::queryAccessibleInterface(f.barButton(QStringLiteral("share")));
        QVERIFY(share);
        QCOMPARE(share->role(), QAccessible::Button);
        QCOMPARE(share->text(QAccessible::Name), QStringLiteral("Share"));

        // A long press while selecting changes nothing.
        QQuickItem *second = f.shownRow(files.at(1).id);
        QQuickItem *secondArea = testing::itemsNamed(second, QStringLiteral("desktopKnowledgeFileRowArea")).value(0);
        QVERIFY(secondArea);
        QSignalSpy held(secondArea, SIGNAL(pressAndHold(QQuickMouseEvent*)));
        QVERIFY(held.isValid());
        const QPoint secondAt = f.centre(second);
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, secondAt);
        QTRY_COMPARE(held.size(), 1);
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, secondAt);
        QCOMPARE(screen->selectedIds(), QStringList{files.at(0).id});

        // Two files: one at a time for share and rename.
        QVERIFY(f.click(second, Qt::ControlModifier));
        QTRY_COMPARE(f.textOf(QStringLiteral("desktopSelectionCount")), QStringLiteral("2 selected"));
        QTRY_VERIFY(!f.barButton(QStringLiteral("share"))->property("allowed").toBool());
        for (const QString &action : {"share", "rename"}) {
            QVERIFY(!f.barButton(action)->property("allowed").toBool());
            QCOMPARE(f.barButton(action)->property("hint").toString(), kNoPermission);
        }
        QVERIFY(f.barButton(QStringLiteral("download"))->property("allowed").toBool());
        // A button the selection does not allow does nothing.
        QVERIFY(f.click(f.barButton(QStringLiteral("rename"))));
        QVERIFY(!f.actions()->nameDialog()->nameDialogOpen());
        QCOMPARE(screen->selectedCount(), 2);
        // Its hint under the pointer.
        QTest::mouseMove(&f.window(), f.centre(f.barButton(QStringLiteral("share"))));
        QTRY_VERIFY(f.shows(kNoPermission));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-selection-bar-two-") + locale.left(2)).isEmpty());

        // One own folder: its analysis stands after "Share"; a subfolder may be made in it.
        const auto folder = f.ownFolder();
        QVERIFY(folder);
        QVERIFY(f.click(f.shownRow(folder->id)));
        QTRY_COMPARE(screen->selectedIds(), QStringList{folder->id});
        QTRY_VERIFY(f.find(QStringLiteral("desktopSelectionAnalyzeFolder")));
        QVERIFY(f.barButton(QStringLiteral("createSubfolder"))->property("allowed").toBool());
        // The bar's row places the new button at its next polish, after the button is made.
        QTRY_VERIFY(f.find(QStringLiteral("desktopSelectionAnalyzeFolder"))->mapToScene(QPointF()).x()
                    > f.barButton(QStringLiteral("share"))->mapToScene(QPointF()).x());
        QTRY_VERIFY(f.find(QStringLiteral("desktopSelectionAnalyzeFolder"))->mapToScene(QPointF()).x()
                    < f.barButton(QStringLiteral("tag"))->mapToScene(QPointF()).x());
        QVERIFY(f.click(f.barButton(QStringLiteral("createSubfolder"))));
        QTRY_VERIFY(f.actions()->nameDialog()->nameDialogOpen());
        QCOMPARE(f.actions()->nameDialog()->locationText(), folder->originalFilename);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-selection-bar-subfolder-") + locale.left(2)).isEmpty());
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.actions()->nameDialog()->nameDialogOpen());
    }

    // Two files moved into a folder from the bar by mouse; one renamed from
    // it by keyboard; the close button, pressed with Space, leaves the
    // selection.
    void barActsOnTheSelection()
    {
        BarFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        DriveItemActions *actions = f.actions();
        const auto files = f.ownFiles(3);
        QCOMPARE(files.size(), 3);
        const auto folder = f.ownFolder();
        QVERIFY(folder);

        QVERIFY(f.click(f.shownRow(files.at(0).id)));
        QVERIFY(f.click(f.shownRow(files.at(1).id), Qt::ControlModifier));
        QTRY_COMPARE(screen->selectedCount(), 2);
        QVERIFY(f.click(f.barButton(QStringLiteral("move"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopMoveFolderRow")));
        QQuickItem *into = nullptr;
        QTRY_VERIFY((into = [&]() -> QQuickItem * {
            for (QQuickItem *row : testing::itemsNamed(f.window().contentItem(), QStringLiteral("desktopMoveFolderRow"))) {
                if (row->isVisible() && row->property("name").toString() == folder->originalFilename)
                    return row;
            }
            return nullptr;
        }()));
        testing::scrollIntoView(f.find(QStringLiteral("desktopMoveFolderList")), into);
        QVERIFY(f.click(into));
        QTRY_VERIFY(actions->moveDialog()->moveCanMove() && !actions->moveDialog()->moveLoading());
        QVERIFY(f.click(f.find(QStringLiteral("desktopMoveConfirm"))));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Move completed"));
        const auto inFolder = f.drive(*folder->folderId);
        QVERIFY(inFolder.contains(files.at(0).id) && inFolder.contains(files.at(1).id));
        QVERIFY(!screen->isSelectionMode());

        // The keyboard: a row selected, Tab to "Rename", Return.
        QVERIFY(f.click(f.shownRow(files.at(2).id)));
        QTRY_VERIFY(f.barButton(QStringLiteral("rename")) && f.barButton(QStringLiteral("rename"))->property("allowed").toBool());
        QVERIFY(f.tabTo(f.barButton(QStringLiteral("rename"))));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")) && f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Renamed from the bar"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.lastToast(), S::current().toastRenameCompleted());
        const QString name = files.at(2).originalFilename;
        QCOMPARE(f.drive().value(files.at(2).id).originalFilename,
                 QStringLiteral("Renamed from the bar") + name.mid(name.lastIndexOf(u'.')));

        // Space on the close button ends the selection (it comes before the
        // bar's actions, which have the keyboard back after the dialog).
        if (!screen->isSelectionMode())
            QVERIFY(f.click(f.shownRow(files.at(2).id)));
        QTRY_VERIFY(f.find(QStringLiteral("desktopSelectionClose")));
        QVERIFY(f.tabTo(f.find(QStringLiteral("desktopSelectionClose")), 60, true));
        QTest::keyClick(&f.window(), Qt::Key_Space);
        QTRY_VERIFY(!screen->isSelectionMode());
        QVERIFY(!f.find(QStringLiteral("desktopSelectionBar")));
    }
};

KESTRUM_REGISTER_TEST(TestDriveSelectionBar)
#include "tst_drive_selection_bar.moc"

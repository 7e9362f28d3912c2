// The folder menus of the drive through the real shell against the stand-in:
// the open folder's menu at the chevron after its name in the header, and
// the selected tree folder's "…" menu, each by mouse and by keyboard. After
// each step the stand-in's drive holds what the screen shows: the folder
// renamed (path, tree), moved, deleted; the tags and share dialogs open for
// the folder, its download starts; and the failures read as they should.

#include "harness/api_test_env.h"
#include "harness/contrast.h"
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
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

class FolderFixture : public testing::DriveShell {
public:
    explicit FolderFixture(const QString &locale = QStringLiteral("en_US"))
        : DriveShell({.size = QSize(1366, 768), .workspace = testing::kStudioWorkspace,
                       .workspaceName = QStringLiteral("Workspace"), .locale = locale})
    {
        picker = &app().platform().add(std::make_unique<platform::FakeFilePicker>());
    }

    platform::FakeFilePicker *picker = nullptr;

    // The drive with its folder tree shown.
    bool openDrive()
    {
        return DriveShell::openDrive()
            && QTest::qWaitFor([this] { return treeFolder(QStringLiteral("My drafts")) != nullptr; }, 10000);
    }
    QQuickItem *treeFolder(const QString &name)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), QStringLiteral("desktopFolderTreeItem"))) {
            if (item->isVisible() && item->property("name").toString() == name)
                return item;
        }
        return nullptr;
    }
    QQuickItem *treeMenuButton(const QString &name)
    {
        QQuickItem *row = treeFolder(name);
        QQuickItem *button = row ? testing::itemsNamed(row, QStringLiteral("desktopFolderTreeMenuButton")).value(0) : nullptr;
        return button && button->isVisible() ? button : nullptr;
    }
    // The stand-in's top-level item of that name, as Minji sees it.
    std::optional<models::KnowledgeDataResponse> driveItem(const QString &name,
                                                           const std::optional<QString> &folder = std::nullopt)
    {
        api::KnowledgeApi api(container());
        models::ListKnowledgeRequest request;
        request.parentFolderId = folder;
        request.take = 500;
        for (const auto &item : testing::run(api.getListKnowledge(request)).data) {
            if (item.originalFilename == name)
                return item;
        }
        return std::nullopt;
    }
    // The actions of the open menu's entries, in their order, and which are enabled.
    QStringList menuActions()
    {
        QStringList out;
        for (const QVariant &entry : actions()->menuEntries())
            out << entry.toMap().value(QStringLiteral("action")).toString();
        return out;
    }
    bool entryEnabled(const QString &action)
    {
        for (const QVariant &entry : actions()->menuEntries()) {
            if (entry.toMap().value(QStringLiteral("action")).toString() == action)
                return entry.toMap().value(QStringLiteral("enabled")).toBool();
        }
        return false;
    }
    bool chooseInMenu(const QString &action)
    {
        const QString name = QStringLiteral("desktopFileContextMenuEntry_") + action;
        if (!QTest::qWaitFor([&] { return find(name) != nullptr; }, 3000))
            return false;
        return click(find(name));
    }
    // Down presses until the keyboard is on `action`, then Return.
    bool chooseByKeys(const QString &action)
    {
        if (!QTest::qWaitFor([&] { return find(QStringLiteral("desktopFileContextMenuEntries")) != nullptr; }, 3000))
            return false;
        const int wanted = int(menuActions().indexOf(action));
        for (int i = 0; i < 12 && actions()->menuFocused() != wanted; ++i)
            QTest::keyClick(&window(), Qt::Key_Down);
        if (actions()->menuFocused() != wanted)
            return false;
        QTest::keyClick(&window(), Qt::Key_Return);
        return true;
    }
    // Tab (or Shift+Tab) until `item` has the keyboard.
    bool tabTo(QQuickItem *item, bool backwards)
    {
        for (int i = 0; i < 60 && item && !item->hasActiveFocus(); ++i) {
            if (backwards)
                QTest::keyClick(&window(), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(&window(), Qt::Key_Tab);
        }
        return item && item->hasActiveFocus();
    }
    // Opens a top-level folder from its row in the list.
    bool openFolderRow(const QString &name)
    {
        QQuickItem *list = find(QStringLiteral("desktopKnowledgeList"));
        int wanted = -1;
        for (int i = 0; i < screen()->rows()->count(); ++i) {
            if (screen()->rows()->rows().at(i).originalFilename == name)
                wanted = i;
        }
        if (wanted < 0)
            return false;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, wanted), Q_ARG(int, 0));
        QQuickItem *row = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            for (QQuickItem *item : testing::itemsNamed(list, QStringLiteral("desktopKnowledgeFileRow"))) {
                if (item->isVisible() && item->property("index").toInt() == wanted)
                    row = item;
            }
            return row != nullptr;
        }, 3000);
        if (!shown)
            return false;
        testing::scrollIntoView(list, row);
        if (!row || !doubleClick(row))
            return false;
        return QTest::qWaitFor([&] {
            return textOf(QStringLiteral("desktopBreadcrumbCurrent")) == name && !screen()->isLoading();
        }, 5000);
    }
    void shot(const QString &name)
    {
        QVERIFY(testing::waitUntilStill(window()));
        QVERIFY(!testing::grabScreenshot(window(), name).isEmpty());
    }
};

const QStringList kHeaderOrder{QStringLiteral("rename"),   QStringLiteral("move"),     QStringLiteral("tag"),
                               QStringLiteral("share"),    QStringLiteral("download"), QStringLiteral("createSubfolder"),
                               QStringLiteral("delete")};

} // namespace

class TestDriveFolderActionsScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The open folder's own menu: renamed by mouse, shared and tagged by
    // keyboard, downloaded, then moved into another folder.
    void headerFolderMenu()
    {
        FolderFixture f;
        QVERIFY(f.openDrive());
        const auto drafts = f.driveItem(QStringLiteral("My drafts"));
        const auto bulk = f.driveItem(QStringLiteral("Bulk import"));
        QVERIFY(drafts && drafts->folderId && bulk && bulk->folderId);
        QVERIFY(f.openFolderRow(QStringLiteral("My drafts")));

        // The name itself opens nothing.
        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbCurrent"))));
        testing::drainEvents();
        QVERIFY(!f.actions()->menuOpen());

        // The chevron after the name opens the folder's menu: no AI build,
        // the create-subfolder entry, every entry Minji's own folder allows.
        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QTRY_VERIFY(f.actions()->menuOpen());
        QCOMPARE(f.menuActions(), kHeaderOrder);
        for (const QString &action : kHeaderOrder)
            QVERIFY2(f.entryEnabled(action), qPrintable(action));
        // Right-aligned with the chevron, below it.
        const QRectF chevron = f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))
                                   ->mapRectToScene(QRectF(0, 0, 24, 24));
        QCOMPARE(f.actions()->menuPosition(), QPointF(chevron.right() - 204, chevron.bottom() + 8));

        QVERIFY(f.chooseInMenu(QStringLiteral("rename")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")) && f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Drafts 2026"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.lastToast(), S::current().toastRenameCompleted());
        QTRY_COMPARE(f.textOf(QStringLiteral("desktopBreadcrumbCurrent")), QStringLiteral("Drafts 2026"));
        QVERIFY(f.driveItem(QStringLiteral("Drafts 2026")));
        QCOMPARE(f.lastToast(), S::current().toastRenameCompleted());
        QTRY_VERIFY(f.treeFolder(QStringLiteral("Drafts 2026")));

        // By keyboard: from the search box back to the chevron, Space opens
        // the menu, the arrows and Return choose "Share".
        QVERIFY(f.click(f.find(QStringLiteral("desktopKnowledgeSearchField"))));
        QVERIFY(f.tabTo(f.find(QStringLiteral("desktopBreadcrumbFolderMenu")), true));
        QTest::keyClick(&f.window(), Qt::Key_Space);
        QTRY_VERIFY(f.actions()->menuOpen());
        QVERIFY(f.chooseByKeys(QStringLiteral("share")));
        QTRY_VERIFY(f.find(QStringLiteral("shareDialogTitle")));
        QVERIFY(f.find(QStringLiteral("shareDialogTitle"))->property("text").toString().contains(u"Drafts 2026"));
        // Opened to the whole workspace: the tree draws it as shared.
        QVERIFY(!f.treeFolder(QStringLiteral("Drafts 2026"))->property("isShared").toBool());
        QTRY_VERIFY(f.find(QStringLiteral("shareGeneralAccessButton")));
        QVERIFY(f.click(f.find(QStringLiteral("shareGeneralAccessButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("shareAccessOrganization")));
        QVERIFY(f.click(f.find(QStringLiteral("shareAccessOrganization"))));
        QTRY_VERIFY(f.treeFolder(QStringLiteral("Drafts 2026"))
                    && f.treeFolder(QStringLiteral("Drafts 2026"))->property("isShared").toBool());
        QVERIFY(f.driveItem(QStringLiteral("Drafts 2026"))->isKnowledgeShared);
        QVERIFY(f.click(f.find(QStringLiteral("shareDialogClose"))));
        QTRY_VERIFY(!f.find(QStringLiteral("shareDialogTitle")));

        // Tags: one added and saved lands on the folder.
        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QVERIFY(f.chooseByKeys(QStringLiteral("tag")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsField")));
        QCOMPARE(f.textOf(QStringLiteral("desktopEditTagsSubtitle")), QStringLiteral("Add or remove tags for this file"));
        QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsField"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsOption")));
        const QString tagName = f.find(QStringLiteral("desktopEditTagsOption"))->property("name").toString();
        QVERIFY(!tagName.isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsOption"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsChip")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopEditTagsSave"))));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Tags updated successfully"));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopEditTagsField")));
        const auto tagged = f.driveItem(QStringLiteral("Drafts 2026"));
        QVERIFY(tagged && std::any_of(tagged->tags.cbegin(), tagged->tags.cend(),
                                      [&](const models::Tag &tag) { return tag.name == tagName; }));

        // Download: the folder goes to the place chosen, the overlay shows.
        QTemporaryDir target;
        f.picker->savePaths << QUrl::fromLocalFile(target.filePath(QStringLiteral("drafts.zip")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("download")));
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/folder/download")).size(), 1);
        QVERIFY(QString::fromStdString(f.standin().requests("POST", QStringLiteral("/v1/knowledge/folder/download"))
                                           .first().json().dump()).contains(*drafts->folderId));
        QTRY_COMPARE(f.picker->saveRequests.size(), 1);
        QTRY_VERIFY(f.find(QStringLiteral("downloadProgressOverlay")));

        // Moved into "Bulk import": the drive is back at the top level.
        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("move")));
        QQuickItem *into = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem *row : testing::itemsNamed(f.window().contentItem(), QStringLiteral("desktopMoveFolderRow"))) {
                if (row->isVisible() && row->property("name").toString() == u"Bulk import")
                    into = row;
            }
            return into != nullptr && !f.actions()->moveDialog()->moveLoading();
        }());
        testing::scrollIntoView(f.find(QStringLiteral("desktopMoveFolderList")), into);
        QVERIFY(f.click(into));
        QTRY_VERIFY(f.actions()->moveDialog()->moveCanMove() && !f.actions()->moveDialog()->moveLoading());
        QVERIFY(f.click(f.find(QStringLiteral("desktopMoveConfirm"))));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Move completed"));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopBreadcrumbCurrent")));
        QCOMPARE(f.textOf(QStringLiteral("desktopKnowledgeTitle")), QStringLiteral("All Files"));
        QVERIFY(!f.driveItem(QStringLiteral("Drafts 2026")));
        QVERIFY(f.driveItem(QStringLiteral("Drafts 2026"), *bulk->folderId));
        QTRY_VERIFY(!f.treeFolder(QStringLiteral("Drafts 2026")));
    }

    // The open folder refused a rename ("Failed to rename folder"), then
    // deleted from its menu: the drive goes back to the top level.
    void headerFolderRenameFailsThenDelete()
    {
        FolderFixture f;
        QVERIFY(f.openDrive());
        QVERIFY(f.openFolderRow(QStringLiteral("Team handoff")));

        f.standin().faults().failWith("PATCH", QStringLiteral("/v1/knowledge/*"), 500);
        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("rename")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")) && f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral(" old"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Failed to rename folder"));
        QCOMPARE(f.textOf(QStringLiteral("desktopBreadcrumbCurrent")), QStringLiteral("Team handoff"));
        f.standin().faults().clear();

        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("delete")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        QVERIFY(f.click(f.find(QStringLiteral("dialogPrimary"))));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopBreadcrumbCurrent")));
        QVERIFY(!f.driveItem(QStringLiteral("Team handoff")));
        QTRY_VERIFY(!f.treeFolder(QStringLiteral("Team handoff")));
    }

    // Deleting one of Minji's folders asks by what the folder itself is: one
    // shared with nobody goes to the trash ("… will be moved to trash"), a
    // shared one warns that its members lose it; from every place that
    // deletes the open folder or a folder of the tree, at the top level and
    // one level down.
    void deleteAsksByTheFolderItself_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("child"); // the top folder's first subfolder instead
        QTest::addColumn<QString>("from"); // "tree", "row" (opened, then its menu) or "treeMenu"
        for (const char *from : {"tree", "row", "treeMenu"}) {
            for (const char *top : {"My drafts", "Team handoff"}) {
                QTest::addRow("%s, %s", top, from) << QString::fromUtf8(top) << false << QString::fromLatin1(from);
                QTest::addRow("in %s, %s", top, from) << QString::fromUtf8(top) << true << QString::fromLatin1(from);
            }
        }
    }
    void deleteAsksByTheFolderItself()
    {
        QFETCH(QString, top);
        QFETCH(bool, child);
        QFETCH(QString, from);
        FolderFixture f;
        QVERIFY(f.openDrive());
        const auto topItem = f.driveItem(top);
        QVERIFY(topItem && topItem->folderId);
        std::optional<models::KnowledgeDataResponse> item = topItem;
        if (child) {
            api::KnowledgeApi api(f.container());
            models::ListKnowledgeRequest request;
            request.parentFolderId = topItem->folderId;
            request.take = 500;
            item.reset();
            for (const auto &inside : testing::run(api.getListKnowledge(request)).data) {
                if (inside.isFolder() && !item && inside.owner.id == testing::kMinjiId)
                    item = inside;
            }
            QVERIFY(item);
        }
        const QString name = item->originalFilename;
        const bool shared = item->isKnowledgeShared;
        if (top == u"My drafts")
            QVERIFY(!shared);

        const auto openByTree = [&](const QString &folder) {
            QVERIFY(f.click(f.treeFolder(folder)));
            QTRY_COMPARE(f.textOf(QStringLiteral("desktopBreadcrumbCurrent")), folder);
            QTRY_VERIFY(!f.screen()->isLoading());
        };
        if (from == u"row") {
            QVERIFY(f.openFolderRow(top));
            if (child)
                QVERIFY(f.openFolderRow(name));
        } else {
            openByTree(top);
            if (child) {
                QTRY_VERIFY(f.treeFolder(name));
                openByTree(name);
            }
        }
        // The tree's "…" shows once the subfolders asked for as the folder
        // opened have come (its spinner stands there until then), which
        // may be after the list has loaded.
        if (from == u"treeMenu")
            QTRY_VERIFY(f.treeMenuButton(name));
        QVERIFY(f.click(from == u"treeMenu" ? f.treeMenuButton(name) : f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("delete")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogMessage")));
        const QString message = f.textOf(QStringLiteral("dialogMessage"));
        QVERIFY2(message.contains(QStringLiteral("shared")) == shared, qPrintable(message));
        if (!shared)
            QVERIFY2(message.startsWith(QStringLiteral("\"%1\"").arg(name)), qPrintable(message));
    }

    // The open folder's share taken away in its share dialog: deleting it
    // from its menu then moves it to the trash, as for any folder shared
    // with nobody, and a share given again warns once more.
    void deleteAsksAfterTheShareChanged()
    {
        FolderFixture f;
        QVERIFY(f.openDrive());
        const QString name = QStringLiteral("Team handoff");
        QVERIFY(f.driveItem(name) && f.driveItem(name)->isKnowledgeShared);
        QVERIFY(f.click(f.treeFolder(name)));
        QTRY_COMPARE(f.textOf(QStringLiteral("desktopBreadcrumbCurrent")), name);
        QTRY_VERIFY(!f.screen()->isLoading());

        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("share")));
        QTRY_VERIFY(f.find(QStringLiteral("sharePermissionOwner")));
        // Each share but Minji's own, taken away.
        const auto shareRoles = [&f] {
            QList<QQuickItem *> out;
            const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (!item->isVisible())
                    return;
                if (item->objectName().startsWith(QStringLiteral("sharePermissionRole_")))
                    out.append(item);
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(f.window().contentItem());
            return out;
        };
        QTRY_VERIFY(!shareRoles().isEmpty());
        while (!shareRoles().isEmpty()) {
            const int before = int(shareRoles().size());
            QVERIFY(f.click(shareRoles().constFirst()));
            QVERIFY(f.waitFor(QStringLiteral("shareRoleDelete")));
            QVERIFY(f.click(f.find(QStringLiteral("shareRoleDelete"))));
            QTRY_COMPARE(int(shareRoles().size()), before - 1);
        }
        QTRY_VERIFY(!f.driveItem(name)->isKnowledgeShared);
        QVERIFY(f.click(f.find(QStringLiteral("shareDialogClose"))));
        QTRY_VERIFY(!f.find(QStringLiteral("shareDialogClose")));

        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("delete")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogMessage")));
        const QString message = f.textOf(QStringLiteral("dialogMessage"));
        QVERIFY2(message.startsWith(QStringLiteral("\"%1\"").arg(name)) && !message.contains(QStringLiteral("shared")),
                 qPrintable(message));
    }

    // The selected tree folder's "…" menu: the AI build first, then the
    // folder's entries; a folder shared as viewer-only with someone refuses
    // a subfolder and the build; a refused delete reads "Failed to delete
    // folder"; rename by keyboard, share, tags and a delete that lands.
    void treeFolderMenu_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void treeFolderMenu()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        FolderFixture f(locale);
        QVERIFY(f.openDrive());
        const S &texts = S::current();

        // Only the selected folder shows its button.
        QVERIFY(!f.treeMenuButton(QStringLiteral("My drafts")));
        QVERIFY(f.click(f.treeFolder(QStringLiteral("My drafts"))));
        QTRY_COMPARE(f.textOf(QStringLiteral("desktopBreadcrumbCurrent")), QStringLiteral("My drafts"));
        QTRY_VERIFY(f.treeMenuButton(QStringLiteral("My drafts")));
        QVERIFY(!f.treeMenuButton(QStringLiteral("Bulk import")));
        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("My drafts"))));
        QTRY_VERIFY(f.actions()->menuOpen());
        QCOMPARE(f.menuActions(), QStringList{QStringLiteral("buildKnowledge")} + kHeaderOrder);
        QVERIFY(f.entryEnabled(QStringLiteral("buildKnowledge")));
        f.shot(QStringLiteral("drive-tree-folder-menu-") + lang);
        QVERIFY(f.chooseInMenu(QStringLiteral("buildKnowledge")));
        QTRY_COMPARE(f.lastToast(), texts.toast_build_knowledge_started());
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/documents/trigger-rag/bulk")).size(), 1);

        // Rename by keyboard: Tab to the button, Return, the arrows.
        QQuickItem *button = f.treeMenuButton(QStringLiteral("My drafts"));
        QVERIFY(f.tabTo(button, false));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.actions()->menuOpen());
        QVERIFY(f.chooseByKeys(QStringLiteral("rename")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")) && f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Sketches"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.lastToast(), texts.toastRenameCompleted());
        QTRY_VERIFY(f.treeFolder(QStringLiteral("Sketches")));
        QVERIFY(!f.treeFolder(QStringLiteral("My drafts")));
        QTRY_COMPARE(f.textOf(QStringLiteral("desktopBreadcrumbCurrent")), QStringLiteral("Sketches"));
        QVERIFY(f.driveItem(QStringLiteral("Sketches")));
        QCOMPARE(f.lastToast(), texts.toastRenameCompleted());

        // Share and tags open for the folder.
        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("Sketches"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("share")));
        QTRY_VERIFY(f.find(QStringLiteral("shareDialogTitle")));
        QVERIFY(f.find(QStringLiteral("shareDialogTitle"))->property("text").toString().contains(u"Sketches"));
        QVERIFY(f.click(f.find(QStringLiteral("shareDialogClose"))));
        QTRY_VERIFY(!f.find(QStringLiteral("shareDialogTitle")));
        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("Sketches"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("tag")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopEditTagsField")));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("desktopEditTagsField")));

        // Minji's own folder shared as viewer-only with her group: no AI
        // build, and its subfolder is refused with the permission notice.
        QVERIFY(f.click(f.treeFolder(QStringLiteral("Team handoff"))));
        QTRY_VERIFY(f.treeMenuButton(QStringLiteral("Team handoff")));
        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("Team handoff"))));
        QTRY_VERIFY(f.actions()->menuOpen());
        QVERIFY(!f.entryEnabled(QStringLiteral("buildKnowledge")));
        QVERIFY(f.entryEnabled(QStringLiteral("createSubfolder")));
        // A screen reader hears the greyed entry as disabled, the others not;
        // the keyboard's place shows with a ring that stands out from white.
        {
            QTRY_VERIFY(f.find(QStringLiteral("desktopFileContextMenuEntry_buildKnowledge")));
            const auto nodeOf = [&](const QString &action) {
                return QAccessible::queryAccessibleInterface(f.find(QStringLiteral("desktopFileContextMenuEntry_") + action));
            };
            QVERIFY(nodeOf(QStringLiteral("buildKnowledge"))->state().disabled);
            QVERIFY(!nodeOf(QStringLiteral("createSubfolder"))->state().disabled);
            QTest::keyClick(&f.window(), Qt::Key_Down);
            QTRY_VERIFY(f.find(QStringLiteral("desktopFileContextMenuEntry_") + QStringLiteral("createSubfolder")));
            QQuickItem *focused = f.window().activeFocusItem();
            QVERIFY(focused && focused->objectName().startsWith(QLatin1String("desktopFileContextMenuEntry_")));
            const auto rings = testing::itemsNamed(focused, QStringLiteral("desktopFileContextMenuFocusRing"));
            QVERIFY(rings.size() == 1);
            QTRY_VERIFY(rings.first()->isVisible());
            QVERIFY(testing::contrast(rings.first()->property("border").value<QObject *>()->property("color").value<QColor>(),
                                      Qt::white) >= 3.0);
        }
        QVERIFY(f.chooseInMenu(QStringLiteral("createSubfolder")));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("You do not have permission to create subfolder"));
        QVERIFY(!f.actions()->nameDialog()->nameDialogOpen());

        // A refused delete, then one that lands.
        f.standin().faults().failWith("DELETE", QStringLiteral("/v1/knowledge"), 500);
        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("Team handoff"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("delete")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        QVERIFY(f.click(f.find(QStringLiteral("dialogPrimary"))));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Failed to delete folder"));
        QVERIFY(f.treeFolder(QStringLiteral("Team handoff")));
        f.standin().faults().clear();

        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("Team handoff"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("delete")));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        QVERIFY(f.click(f.find(QStringLiteral("dialogPrimary"))));
        QTRY_VERIFY(!f.driveItem(QStringLiteral("Team handoff")));
        // The list and the tree follow after a short settle.
        QVERIFY(QTest::qWaitFor([&] {
            f.clock().advance(50);
            return !f.treeFolder(QStringLiteral("Team handoff"));
        }, 5000));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopBreadcrumbCurrent")));
    }

    // A tree folder moved from its menu leaves the tree's top level and
    // lands in the folder chosen.
    void treeFolderMove()
    {
        FolderFixture f;
        QVERIFY(f.openDrive());
        const auto bulk = f.driveItem(QStringLiteral("Bulk import"));
        QVERIFY(bulk && bulk->folderId);
        QVERIFY(f.click(f.treeFolder(QStringLiteral("My drafts"))));
        QTRY_VERIFY(f.treeMenuButton(QStringLiteral("My drafts")));
        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("My drafts"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("move")));
        QQuickItem *into = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem *row : testing::itemsNamed(f.window().contentItem(), QStringLiteral("desktopMoveFolderRow"))) {
                if (row->isVisible() && row->property("name").toString() == u"Bulk import")
                    into = row;
            }
            return into != nullptr && !f.actions()->moveDialog()->moveLoading();
        }());
        testing::scrollIntoView(f.find(QStringLiteral("desktopMoveFolderList")), into);
        QVERIFY(f.click(into));
        QTRY_VERIFY(f.actions()->moveDialog()->moveCanMove() && !f.actions()->moveDialog()->moveLoading());
        QVERIFY(f.click(f.find(QStringLiteral("desktopMoveConfirm"))));
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Move completed"));
        QTRY_VERIFY(!f.treeFolder(QStringLiteral("My drafts")));
        QVERIFY(f.driveItem(QStringLiteral("My drafts"), *bulk->folderId));
        // The moved folder was the open one: the drive is back at the top.
        QTRY_VERIFY(!f.find(QStringLiteral("desktopBreadcrumbCurrent")));
    }

    // A tree folder's download: a save dialog closed without a place says
    // nothing; a transfer that fails once the place was chosen says
    // "Download failed".
    void treeFolderDownloadCancelledOrFailed()
    {
        FolderFixture f;
        QVERIFY(f.openDrive());
        ToastHelper &toasts = f.container().get<ToastHelper>();
        QVERIFY(f.click(f.treeFolder(QStringLiteral("Bulk import"))));
        QTRY_VERIFY(f.treeMenuButton(QStringLiteral("Bulk import")));

        f.picker->savePaths << std::nullopt;
        const int before = toasts.count();
        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("Bulk import"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("download")));
        QTRY_COMPARE(f.picker->saveRequests.size(), 1);
        testing::drainEvents();
        QCOMPARE(toasts.count(), before);

        QTemporaryDir target;
        f.picker->savePaths << QUrl::fromLocalFile(target.filePath(QStringLiteral("bulk.zip")));
        f.standin().faults().failWith("GET", QStringLiteral("/storage/*"), 500);
        QVERIFY(f.click(f.treeMenuButton(QStringLiteral("Bulk import"))));
        QVERIFY(f.chooseInMenu(QStringLiteral("download")));
        QTRY_COMPARE(f.picker->saveRequests.size(), 2);
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Download failed"));
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/folder/download")).size(), 2);
    }

    // A folder opened from a search result's location, below the top level:
    // no list holds its item, so its menu follows the rights of its path
    // entry, and its download still goes out for it.
    void folderFromSearchLocation()
    {
        FolderFixture f;
        QVERIFY(f.openDrive());
        QSet<QString> topLevel;
        {
            api::KnowledgeApi api(f.container());
            models::ListKnowledgeRequest request;
            request.take = 500;
            for (const auto &item : testing::run(api.getListKnowledge(request)).data)
                topLevel.insert(item.folderIdText());
        }
        QQuickItem *location = nullptr;
        QString folderName;
        for (const QString &word : {QStringLiteral("Budget"), QStringLiteral("Storyboard"), QStringLiteral("Contract"),
                                    QStringLiteral("Proposal"), QStringLiteral("Moodboard")}) {
            QVERIFY(f.click(f.find(QStringLiteral("desktopKnowledgeSearchField"))));
            QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
            testing::typeText(f.window(), word);
            QTest::keyClick(&f.window(), Qt::Key_Return);
            QTRY_VERIFY(f.screen()->isSearchResultMode() && !f.screen()->searchIsLoading());
            (void)f.window().grabWindow();
            for (QQuickItem *row : testing::itemsNamed(f.window().contentItem(), QStringLiteral("desktopSearchResultRow"))) {
                const QString folderId = row->property("locationFolderId").toString();
                if (!location && row->isVisible() && row->property("hasLocation").toBool() && !folderId.isEmpty()
                    && !topLevel.contains(folderId)) {
                    location = testing::itemsNamed(row, QStringLiteral("desktopSearchResultLocationArea")).value(0);
                    folderName = row->property("locationFolderName").toString();
                }
            }
            if (location)
                break;
        }
        QVERIFY(location);
        QVERIFY(f.click(location));
        QTRY_COMPARE(f.textOf(QStringLiteral("desktopBreadcrumbCurrent")), folderName);
        // The folder opens under its own name; its place in the drive (it is
        // inside another) comes after, and the crumbs before it move its menu
        // button along.
        QTRY_VERIFY(f.screen()->breadcrumbNames().size() >= 2);
        QTRY_VERIFY(!f.screen()->isLoading());
        QVERIFY(!f.screen()->getCurrentFolderFile());
        const QString folderId = f.screen()->currentFolderIdText();

        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QTRY_VERIFY(f.actions()->menuOpen());
        QVERIFY(!f.menuActions().contains(QStringLiteral("buildKnowledge")));
        QVERIFY(f.entryEnabled(QStringLiteral("download")) && f.entryEnabled(QStringLiteral("share")));
        QTemporaryDir target;
        f.picker->savePaths << QUrl::fromLocalFile(target.filePath(QStringLiteral("folder.zip")));
        QVERIFY(f.chooseInMenu(QStringLiteral("download")));
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/folder/download")).size(), 1);
        QVERIFY(QString::fromStdString(f.standin().requests("POST", QStringLiteral("/v1/knowledge/folder/download"))
                                           .first().json().dump()).contains(folderId));
        QTRY_COMPARE(f.picker->saveRequests.size(), 1);
    }

    // The header's folder menu in both languages at 1366 x 768.
    void headerMenuLooksRight_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void headerMenuLooksRight()
    {
        QFETCH(QString, locale);
        FolderFixture f(locale);
        QVERIFY(f.openDrive());
        QVERIFY(f.openFolderRow(QStringLiteral("Client work")));
        f.shot(QStringLiteral("drive-header-folder-") + locale.left(2));
        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbFolderMenu"))));
        QTRY_VERIFY(f.actions()->menuOpen());
        // Shared with Minji as a viewer: only the download stays open to her.
        QVERIFY(f.entryEnabled(QStringLiteral("download")));
        for (const QString &action : {QStringLiteral("rename"), QStringLiteral("move"), QStringLiteral("share"),
                                      QStringLiteral("createSubfolder")})
            QVERIFY2(!f.entryEnabled(action), qPrintable(action));
        f.shot(QStringLiteral("drive-header-folder-menu-") + locale.left(2));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.actions()->menuOpen());
    }
};

KESTRUM_REGISTER_TEST(TestDriveFolderActionsScreen)
#include "tst_drive_folder_actions_screen.moc"

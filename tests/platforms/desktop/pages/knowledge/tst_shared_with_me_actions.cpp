// The shared-with-me section's filters and its actions on shared items
// against the stand-in, as Minji in the Studio workspace, where Alex shares
// files and folders with her as editor or as viewer. Rename, move, tags and
// new subfolders go through the drive's own dialogs, handed the shared item.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/fake_file_picker.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/pages/knowledge/desktop_shared_with_me_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "widgets/commons/toast_helper.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

class TestSharedWithMeActions : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    // Holds a plain pointer to m_actions once init() has run, so it has to go first; cleanup()
    // sees to that.
    std::unique_ptr<DesktopSharedWithMeState> m_screen;
    std::unique_ptr<DriveItemActions> m_actions;

    // Belongs to m_env, so it and what is taken from it may be used only between init() and
    // cleanup().
    core::Container &container() { return m_env->container(); }
    // Asked of the container on each call instead of being kept, so a test that resets the
    // workspace scope reads the list as it stands afterwards.
    ShareWithMeProvider &list() { return container().get<ShareWithMeProvider>(); }
    DesktopSharedWithMeState &screen() { return *m_screen; }
    DriveItemActions &actions() { return *m_actions; }

    // The first listed entry of this kind on which Minji holds `role`.
    std::optional<models::ShareWithMeItem> entry(const QString &role, bool folder)
    {
        // The item is returned as a copy. It keeps the name, role and tags it had at the time of
        // the call, which lets a test compare them with the list after an action.
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            if (item.permissionType == role && item.knowledge.isFolder() == folder)
                return item;
        }
        return std::nullopt;
    }
    // Looks the row up again by its id, for the state after an action. This too is a copy, and it
    // is empty when the list no longer holds the id.
    std::optional<models::ShareWithMeItem> listed(const QString &id)
    {
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            if (item.knowledge.id == id)
                return item;
        }
        return std::nullopt;
    }
    bool toasted(const QString &message)
    {
        // Looks through all toasts the helper holds, not just the newest, so a message still
        // counts when another one followed it. The text must match exactly.
        const ToastHelper &toasts = container().get<ToastHelper>();
        for (int i = 0; i < toasts.count(); ++i) {
            if (toasts.messageAt(i) == message)
                return true;
        }
        return false;
    }
    standin::Json *stored(const QString &id)
    {
        for (standin::Json &item : m_env->standin().data()[QStringLiteral("knowledge")]["items"]) {
            if (item.value("id", "") == id.toStdString())
                return &item;
        }
        return nullptr;
    }
    standin::Request lastListRequest()
    {
        // With no such request yet, an empty Request is returned, so constLast() is not reached on
        // an empty list.
        const auto all = m_env->standin().requests("GET", QStringLiteral("/v1/knowledge/shared-with-me"));
        return all.isEmpty() ? standin::Request() : all.constLast();
    }
    // init() has already loaded the list, so the bare number says little. Tests note it before an
    // action and compare afterwards.
    int listRequests() { return m_env->count("GET", QStringLiteral("/v1/knowledge/shared-with-me")); }
    // Enters selection mode on this one item. The selection bar's answers (canRenameSelection()
    // and the like) depend on it, while menuFor() is given an id.
    void select(const QString &id) { selection_mixin::enterSelectionMode(list(), id); }
    // Alex makes Minji a viewer of a folder he shares with her for editing;
    // the list is loaded again.
    std::optional<models::ShareWithMeItem> viewerFolder()
    {
        // A folder already shared for viewing is used as it is; the demo data is changed only when
        // there is none.
        if (const auto folder = entry(QStringLiteral("viewer"), true))
            return folder;
        const auto folder = entry(QStringLiteral("editor"), true);
        if (!folder)
            return std::nullopt;
        standin::Json *item = stored(folder->knowledge.id);
        // Lowers every grant except the owner's, whoever it is for, so Minji's own need not be
        // looked up.
        for (standin::Json &grant : (*item)["folder"]["folderPermissions"]) {
            if (grant.value("permissionType", "") != "owner")
                grant["permissionType"] = "viewer";
        }
        // The change was made in the service's data alone; the list goes on showing the editor
        // role until it is loaded again.
        waitForTask(m_screen->loadFirstPage());
        // `folder` is the copy taken before the change and still says "editor", so the row is read
        // anew.
        return listed(folder->knowledge.id);
    }

private Q_SLOTS:
    // The order matters: the sign-in comes before the objects that use the container, and the
    // screen has its item actions before the first page is loaded.
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        m_env->signIn(kMinjiToken, kStudioWorkspace, QStringLiteral("Studio"));
        m_screen = std::make_unique<DesktopSharedWithMeState>(container());
        m_actions = std::make_unique<DriveItemActions>(container());
        m_screen->setItemActions(m_actions.get());
        waitForTask(m_screen->loadFirstPage());
        // A failed check in init() makes QtTest skip the test function, so the tests can count on
        // a list that is not empty.
        QVERIFY(!list().state().sharedItems.isEmpty());
    }
    void cleanup()
    {
        // The screen goes before the actions it points to, and the environment last, because both
        // were built on its container.
        m_screen.reset();
        m_actions.reset();
        m_env.reset();
    }

    // --- What each role is offered

    void theMenuAndTheSelectionBarFollowTheRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("edits");
        QTest::newRow("editor of a file") << "editor" << false << true;
        QTest::newRow("viewer of a file") << "viewer" << false << false;
        QTest::newRow("editor of a folder") << "editor" << true << true;
        QTest::newRow("viewer of a folder") << "viewer" << true << false;
    }
    void theMenuAndTheSelectionBarFollowTheRole()
    {
        QFETCH(QString, role);
        QFETCH(bool, folder);
        QFETCH(bool, edits);
        // Only the viewer's folder may need the demo data changed. The other three rows take the
        // first match in the list, for example entry("viewer", false) for "viewer of a file".
        const auto item = role == u"viewer" && folder ? viewerFolder() : entry(role, folder);
        QVERIFY(item);
        // Makes sure viewerFolder() really delivered a viewer's item; otherwise the checks below
        // would test the wrong role.
        QCOMPARE(item->permissionType, role);
        const QVariantMap menu = screen().menuFor(item->knowledge.id);
        for (const char *ability : {"canRename", "canMove", "canTag", "canShare"})
            QCOMPARE(menu.value(QString::fromLatin1(ability)).toBool(), edits);
        // Downloading does not depend on the role: viewers may do it too.
        QVERIFY(menu.value(QStringLiteral("canDownload")).toBool());

        // The menu above was asked by id. The bar's abilities and tips are about the selection, so
        // the item has to be selected first.
        select(item->knowledge.id);
        QCOMPARE(screen().canRenameSelection(), edits);
        QCOMPARE(screen().canTagSelection(), edits);
        QCOMPARE(screen().canShareSelection(), edits);
        // A file can hold no subfolder, whatever the role. The two subfolder tests below cover
        // folders.
        if (!folder)
            QVERIFY(!screen().canCreateSubfolder());
        const QString refused = QStringLiteral("You don't have permission to access this item");
        QCOMPARE(screen().renameTip(), edits ? QStringLiteral("Rename") : refused);
        QCOMPARE(screen().tagsTip(), edits ? QStringLiteral("Edit tags") : refused);
        // Expected for both roles: the bar's move tip reads as the refusal even for an editor,
        // while the menu's canMove and move() itself follow the role.
        QCOMPARE(screen().moveTip(), refused);
        QCOMPARE(screen().downloadTip(), QStringLiteral("Download"));

        // Nothing opens for what the role does not allow.
        screen().rename(item->knowledge.id);
        // The dialog opens exactly when the role edits. Each one is dismissed before the next is
        // tried, so that no dialog is left open from the step before.
        QCOMPARE(actions().nameDialog()->nameDialogOpen(), edits);
        actions().nameDialog()->dismissName();
        screen().editTags(item->knowledge.id);
        QCOMPARE(actions().tagsDialog()->tagsDialogOpen(), edits);
        actions().tagsDialog()->cancelTags();
        screen().move(item->knowledge.id);
        QCOMPARE(actions().moveDialog()->moveDialogOpen(), edits);
        actions().moveDialog()->dismissMove();
    }

    void twoSelectedItemsTakeNoRenameAndNoSubfolder()
    {
        const auto a = entry(QStringLiteral("editor"), true);
        // Both items are ones she may edit, so the refusals below come from the number selected
        // and not from her role.
        const auto b = entry(QStringLiteral("editor"), false);
        QVERIFY(a && b);
        selection_mixin::selectAll(list(), {a->knowledge.id, b->knowledge.id});
        QVERIFY(!screen().canRenameSelection());
        QVERIFY(!screen().canCreateSubfolder());
        QVERIFY(!screen().canShareSelection());
        // Tagging is the one of these actions that also works on several items at once.
        QVERIFY(screen().canTagSelection());
    }

    // --- Rename

    // An editor renames a shared file: the service holds the new name with
    // the file's own extension, the row changes in place (no reload).
    void anEditorRenamesASharedFile()
    {
        const auto item = entry(QStringLiteral("editor"), false);
        QVERIFY(item);
        const QString original = item->knowledge.originalFilename;
        // From the last dot on, dot included: "plan.pdf" has it at index 4 and gives ".pdf".
        const QString extension = original.mid(original.lastIndexOf(u'.'));
        // Noted before the rename; the equal count at the end shows that the row was changed
        // without loading the list again.
        const int loads = listRequests();
        screen().rename(item->knowledge.id);
        QVERIFY(actions().nameDialog()->nameDialogOpen());
        // The dialog starts with the full name, extension included. The new name is typed without
        // one, and the saved name must carry it again.
        QCOMPARE(actions().nameDialog()->nameText(), original);
        actions().nameDialog()->setNameText(QStringLiteral("Renamed by Minji"));
        // The spy has to exist before saveName(), or a signal sent during that call would be
        // missed.
        QSignalSpy finished(&actions(), &DriveItemActions::handedOverFinished);
        actions().nameDialog()->saveName();
        QTRY_COMPARE(finished.size(), 1);
        // The signal's second argument tells whether the action succeeded; its arrival alone only
        // says that it ended.
        QVERIFY(finished.first().at(1).toBool());
        const QString expected = QStringLiteral("Renamed by Minji") + extension;
        QCOMPARE(QString::fromStdString(stored(item->knowledge.id)->value("originalFilename", "")), expected);
        QCOMPARE(listed(item->knowledge.id)->knowledge.originalFilename, expected);
        QVERIFY(!actions().nameDialog()->nameDialogOpen());
        QVERIFY(toasted(QStringLiteral("Rename completed")));
        QCOMPARE(listRequests(), loads);
    }

    // The service refuses a rename (the role was taken away meanwhile): a
    // failure is told, never "Rename completed", and the row keeps its name.
    void aRefusedRenameIsNoSuccess()
    {
        const auto item = entry(QStringLiteral("viewer"), false);
        QVERIFY(item);
        const QString original = item->knowledge.originalFilename;
        // Calls the actions directly, because screen().rename() opens nothing for a viewer and the
        // request would never reach the service.
        actions().renameHandedOver(item->knowledge);
        actions().nameDialog()->setNameText(QStringLiteral("Not mine to rename"));
        QSignalSpy finished(&actions(), &DriveItemActions::handedOverFinished);
        actions().nameDialog()->saveName();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!finished.first().at(1).toBool());
        QCOMPARE(listed(item->knowledge.id)->knowledge.originalFilename, original);
        QCOMPARE(QString::fromStdString(stored(item->knowledge.id)->value("originalFilename", "")), original);
        QVERIFY(toasted(QStringLiteral("Failed to rename folder")));
        QVERIFY(!toasted(QStringLiteral("Rename completed")));
    }

    // A rename still on its way when the workspace changes: its answer
    // changes nothing of the new workspace's list and tells nothing.
    void aRenameUnderWayWhenTheWorkspaceChangesTouchesNothing()
    {
        const auto item = entry(QStringLiteral("editor"), false);
        QVERIFY(item);
        screen().rename(item->knowledge.id);
        actions().nameDialog()->setNameText(QStringLiteral("Late name"));
        QSignalSpy finished(&actions(), &DriveItemActions::handedOverFinished);
        actions().nameDialog()->saveName();
        // Follows saveName() directly, without the test turning the event loop in between, so the
        // rename is still unanswered when the scope is reset.
        container().resetScope(core::Scope::Workspace);
        QVERIFY(!actions().nameDialog()->nameDialogOpen());
        QVERIFY(list().state().sharedItems.isEmpty());
        // The service renames it and answers; the answer is dropped.
        QTRY_VERIFY(stored(item->knowledge.id)->value("originalFilename", "").starts_with("Late name"));
        // By now the service has renamed the file. Handling the pending events gives the late
        // answer its chance to do harm before the checks that nothing happened.
        drainEvents();
        QCOMPARE(finished.size(), 0);
        QVERIFY(list().state().sharedItems.isEmpty());
        QVERIFY(!toasted(QStringLiteral("Rename completed")));
    }

    // --- Tags

    void anEditorTagsASharedFile()
    {
        const auto item = entry(QStringLiteral("editor"), false);
        QVERIFY(item);
        screen().editTags(item->knowledge.id);
        QVERIFY(actions().tagsDialog()->tagsDialogOpen());
        // The options may arrive only after the dialog has opened, so they are waited for.
        QTRY_VERIFY(!actions().tagsDialog()->tagOptions().isEmpty());
        QString added;
        for (const QVariant &option : actions().tagsDialog()->tagOptions()) {
            const QVariantMap map = option.toMap();
            const QString id = map.value(QStringLiteral("tagId")).toString();
            bool carried = false;
            // Looks for a tag the file does not carry yet. With one it already had, finding it on
            // the row later would prove nothing.
            for (const models::Tag &tag : item->knowledge.tags)
                carried = carried || tag.id == id;
            if (!carried && !id.isEmpty()) {
                added = id;
                break;
            }
        }
        QVERIFY(!added.isEmpty());
        actions().tagsDialog()->addTag(added);
        QSignalSpy finished(&actions(), &DriveItemActions::handedOverFinished);
        actions().tagsDialog()->saveTags();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.first().at(1).toBool());
        // The row is fetched again and shows the tag.
        QTRY_VERIFY([&] {
            // The row kept while its tags are read: a loop over the tags of
            // the returned row itself would read them after it is gone.
            const std::optional<models::ShareWithMeItem> row = listed(item->knowledge.id);
            // The row may be missing for a moment while it is fetched. False makes QTRY_VERIFY ask
            // again until its time is up.
            if (!row)
                return false;
            for (const models::Tag &tag : row->knowledge.tags) {
                if (tag.id == added)
                    return true;
            }
            return false;
        }());
    }

    // --- A new subfolder

    void aSubfolderInAnEditableSharedFolder()
    {
        std::optional<models::ShareWithMeItem> folder;
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            // canCreateSubfolder() answers for the selection, so each item is selected in turn.
            // The loop stops with the found folder still selected, which is what createSubfolder()
            // acts on.
            select(item.knowledge.id);
            if (item.knowledge.isFolder() && screen().canCreateSubfolder()) {
                folder = item;
                break;
            }
        }
        QVERIFY(folder);
        QVERIFY(folder->permissionType != u"viewer");
        const int loads = listRequests();
        screen().createSubfolder();
        QVERIFY(actions().nameDialog()->nameDialogOpen());
        // The new folder's place is fixed to the shared folder, and the dialog shows that folder's
        // name.
        QVERIFY(actions().nameDialog()->locationLocked());
        QCOMPARE(actions().nameDialog()->locationText(), folder->knowledge.originalFilename);
        actions().nameDialog()->setNameText(QStringLiteral("Minji drafts"));
        QSignalSpy finished(&actions(), &DriveItemActions::handedOverFinished);
        actions().nameDialog()->saveName();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.first().at(1).toBool());
        QVERIFY(toasted(QStringLiteral("Folder Added")));
        bool made = false;
        for (const standin::Json &item : m_env->standin().data()[QStringLiteral("knowledge")]["items"]) {
            // Name and parent must both match, so a folder of that name elsewhere does not count.
            // The parent is compared with folderIdText(), not with the item's knowledge id.
            made = made
                || (item.value("originalFilename", "") == "Minji drafts"
                    && item.value("parentId", standin::Json()) == standin::Json(folder->knowledge.folderIdText().toStdString()));
        }
        QVERIFY(made);
        // The first page is loaded again; the selection stays.
        QTRY_VERIFY(listRequests() > loads);
        QCOMPARE(list().state().selectedItems, QStringList{folder->knowledge.id});
    }

    void aViewerFolderTakesNoSubfolder()
    {
        const auto folder = viewerFolder();
        QVERIFY(folder);
        select(folder->knowledge.id);
        QVERIFY(!screen().canCreateSubfolder());
        // Called although the ability is refused: the method must hold the rule itself and not
        // rely on a disabled button.
        screen().createSubfolder();
        QVERIFY(!actions().nameDialog()->nameDialogOpen());
    }

    // --- Move

    void anEditorMovesASharedFile()
    {
        const auto item = entry(QStringLiteral("editor"), false);
        QVERIFY(item);
        screen().move(item->knowledge.id);
        QVERIFY(actions().moveDialog()->moveDialogOpen());
        // Both conditions are needed: an empty list may just not be loaded yet, and rows may be
        // there while loading goes on.
        QTRY_VERIFY(!actions().moveDialog()->moveLoading() && !actions().moveDialog()->moveRows().isEmpty());
        QString target;
        for (const QVariant &row : actions().moveDialog()->moveRows()) {
            const QVariantMap map = row.toMap();
            // Disabled rows cannot be a destination, so the first enabled one is taken.
            if (!map.value(QStringLiteral("isDisabled")).toBool()) {
                target = map.value(QStringLiteral("folderId")).toString();
                break;
            }
        }
        QVERIFY(!target.isEmpty());
        // The folder opened in the dialog is the one confirmMove() moves into, so opening it is
        // how the target is chosen.
        actions().moveDialog()->moveOpenFolder(target);
        QVERIFY(actions().moveDialog()->moveCanMove());
        QSignalSpy finished(&actions(), &DriveItemActions::handedOverFinished);
        actions().moveDialog()->confirmMove();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.first().at(1).toBool());
        // A file's place is kept under "folderId", whereas the subfolder test finds a folder's
        // under "parentId".
        QCOMPARE(stored(item->knowledge.id)->value("folderId", standin::Json()), standin::Json(target.toStdString()));
        QVERIFY(toasted(QStringLiteral("Move completed")));
    }

    // --- Download

    // Downloading the selection ends it once the files are delivered; a
    // failed transfer says "Download failed" and keeps the selection.
    void aBulkDownloadEndsTheSelectionOnlyWhenDelivered_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("delivered") << false;
        QTest::newRow("failed") << true;
    }
    void aBulkDownloadEndsTheSelectionOnlyWhenDelivered()
    {
        QFETCH(bool, fails);
        // Takes the place of the system's save dialog and answers with the path queued below, so
        // it must be in place before the download starts.
        auto &picker = m_env->platform().add(std::make_unique<platform::FakeFilePicker>());
        QTemporaryDir target;
        QVERIFY(target.isValid());
        picker.savePaths << QUrl::fromLocalFile(target.filePath(QStringLiteral("shared.zip")));
        const auto a = entry(QStringLiteral("editor"), false);
        // One item of each role, since a viewer may download as well.
        const auto b = entry(QStringLiteral("viewer"), false);
        QVERIFY(a && b);
        selection_mixin::selectAll(list(), {a->knowledge.id, b->knowledge.id});
        // Fails the transfer of the files themselves; requests outside /storage/ are still
        // answered normally.
        if (fails)
            m_env->standin().faults().failWith("GET", QStringLiteral("/storage/*"), 500);
        QSignalSpy finished(&actions(), &DriveItemActions::handedOverFinished);
        screen().downloadSelected();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(1).toBool(), !fails);
        // Selection mode ends on success and stays on after a failure, so here the expected value
        // is `fails` itself.
        QCOMPARE(list().state().isSelectionMode, fails);
        QCOMPARE(toasted(QStringLiteral("Download failed")), fails);
    }

    // --- Opening an item

    // A double click on a file asks for its preview, unless it is still
    // processing, failed or only temporary; a folder opens in the drive.
    void aDoubleClickOpensWhatTheItemIs_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("previewed");
        QTest::newRow("active") << "active" << true;
        QTest::newRow("in queue") << "in_queue" << true;
        QTest::newRow("processing") << "processing" << false;
        QTest::newRow("failed") << "failed" << false;
        QTest::newRow("temporary") << "temporary" << false;
    }
    void aDoubleClickOpensWhatTheItemIs()
    {
        QFETCH(QString, status);
        QFETCH(bool, previewed);
        std::optional<models::ShareWithMeItem> file;
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            // Canvas items are passed over, so that the status alone decides whether a preview is
            // asked for.
            if (!item.knowledge.isFolder() && item.knowledge.sourceType != u"canvas") {
                file = item;
                break;
            }
        }
        QVERIFY(file);
        // The status is set on the test's own copy and put into the list with updateItem(); the
        // service's data is untouched, and no reload may come in between.
        file->knowledge.status = status;
        list().updateItem(*file);
        QSignalSpy previews(&container().get<preview::FilePreviewLauncher>(),
                            &preview::FilePreviewLauncher::previewRequested);
        screen().doubleTapRow(file->knowledge.id);
        // Checked without waiting, so the request for the preview has to be sent within
        // doubleTapRow().
        QCOMPARE(previews.size(), previewed ? 1 : 0);

        const auto folder = entry(QStringLiteral("editor"), true);
        QVERIFY(folder);
        QSignalSpy folders(&screen(), &DesktopSharedWithMeState::openFolderRequested);
        screen().doubleTapRow(folder->knowledge.id);
        QCOMPARE(folders.size(), 1);
        QCOMPARE(folders.first().at(0).toString(), folder->knowledge.folderIdText());
        // Opening the folder must add no preview: the count stays at 1 for "active" and at 0 for
        // "processing".
        QCOMPARE(previews.size(), previewed ? 1 : 0);
    }

    // --- The filter bar

    void aFilterLoadsTheFirstPageWithIt_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("sent");
        // The chosen type and the extension sent can differ: "canvas" is asked for as "md", while
        // "pdf" goes out unchanged.
        QTest::newRow("canvas") << "canvas" << "md";
        QTest::newRow("pdf") << "pdf" << "pdf";
        QTest::newRow("folder") << "folder" << "folder";
    }
    void aFilterLoadsTheFirstPageWithIt()
    {
        QFETCH(QString, type);
        QFETCH(QString, sent);
        // Blank search text counts as none: the request checked below must carry no keyword.
        screen().setSearchText(QStringLiteral("  "));
        const int loads = listRequests();
        screen().chooseType(type);
        QVERIFY(screen().typeActive());
        QVERIFY(screen().typeLabel() != QStringLiteral("Type"));
        // isLoading may still be false before the request goes out, so the higher count is needed
        // to show that the answer belongs to this filter.
        QTRY_VERIFY(listRequests() > loads && !list().state().isLoading);
        const standin::Request request = lastListRequest();
        QCOMPARE(request.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(request.queryValue(QStringLiteral("fileExtension")), sent);
        QVERIFY(request.queryValue(QStringLiteral("keyword")).isEmpty());
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            // The answered rows must fit the filter too: folders for "folder", otherwise names
            // ending in the extension sent, such as ".md" for "canvas".
            if (type == u"folder")
                QVERIFY(item.knowledge.isFolder());
            else
                QVERIFY(item.knowledge.originalFilename.endsWith(u'.' + sent, Qt::CaseInsensitive));
        }
        // Cleared: the whole list again.
        screen().chooseType(QString());
        QVERIFY(!screen().typeActive());
        QCOMPARE(screen().typeLabel(), QStringLiteral("Type"));
        QTRY_VERIFY(!list().state().isLoading && lastListRequest().queryValue(QStringLiteral("fileExtension")).isEmpty());
    }

    void tagsAndPeriodFilterTheList()
    {
        // The tag is taken from a listed item, so the filter uses one that is really in use.
        QString tagId;
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            if (!item.knowledge.tags.isEmpty()) {
                tagId = item.knowledge.tags.constFirst().id;
                break;
            }
        }
        QVERIFY(!tagId.isEmpty());
        screen().toggleTag(tagId);
        QVERIFY(screen().tagsActive());
        QTRY_VERIFY(!list().state().isLoading && lastListRequest().queryValue(QStringLiteral("tagsIds")) == tagId);
        // The filter's list (the workspace's tags) marks the chosen one.
        waitForTask(container().get<TagListNotifier>().fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake));
        // tagOptions() is built from the workspace's tag list, which is why that list was fetched
        // first.
        bool checked = false;
        for (const QVariant &option : screen().tagOptions()) {
            const QVariantMap map = option.toMap();
            checked = checked || (map.value(QStringLiteral("value")).toString() == tagId && map.value(QStringLiteral("checked")).toBool());
        }
        QVERIFY(checked);
        QVERIFY(screen().tagsLabel().startsWith(QStringLiteral("Tags: ")));
        screen().chooseUpdated(QStringLiteral("last_7_days"));
        QVERIFY(screen().updatedActive());
        QTRY_VERIFY(!lastListRequest().queryValue(QStringLiteral("startDate")).isEmpty());
        // The filters add up: choosing a period must not drop the tag chosen before it.
        QCOMPARE(lastListRequest().queryValue(QStringLiteral("tagsIds")), tagId);
        screen().clearTags();
        screen().chooseUpdated(QString());
        QVERIFY(!screen().tagsActive() && !screen().updatedActive());
        // Waits for a request that carries neither filter, since a request sent between the two
        // clearing calls could still hold the start date.
        QTRY_VERIFY(!list().state().isLoading && lastListRequest().queryValue(QStringLiteral("tagsIds")).isEmpty()
                    && lastListRequest().queryValue(QStringLiteral("startDate")).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestSharedWithMeActions)
#include "tst_shared_with_me_actions.moc"

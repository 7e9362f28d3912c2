// The drive's item actions over real HTTP against the stand-in's drive:
// rename (the extension the list shows is the one sent), create a folder
// and the limit notices, delete (a mix of own and shared items, failed
// documents, a full trash), the move dialog's levels and move, the tag
// change sent as one call, and the item and selection menus.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/knowledge/folder_navigation.h"
#include "harness/wait_for_task.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kActRename = QStringLiteral("/v1/knowledge/:id");
const QString kActDelete = QStringLiteral("/v1/knowledge");
// One path, two uses: the create tests look for the POST that makes a folder here, while
// moveDialogDropsLateLevel() delays the GET here, which fetches a level of the move dialog.
const QString kActCreate = QStringLiteral("/v2/knowledge/folder");
const QString kActMove = QStringLiteral("/v2/knowledge/folder/move-documents");
const QString kActTagsBulk = QStringLiteral("/v1/knowledge/tags/bulk");

} // namespace

class TestDriveItemActions : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    std::unique_ptr<DesktopKnowledgeScreenState> m_screen;
    // Declared last so that it is also destroyed first: it is given a raw pointer to m_screen in
    // init().
    std::unique_ptr<DriveItemActions> m_actions;

    standin::Server &standin() { return m_env->standin(); }
    // Returns an empty string while there is no toast, so QTRY_COMPARE can poll it from before the
    // first one appears.
    QString lastToast()
    {
        ToastHelper &toasts = m_env->container().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }
    DialogHost &dialogs() { return m_env->container().get<DialogHost>(); }
    // With no dialog open there is no request for the top id, and the empty title returned then
    // lets tests poll for a notice to appear or to go away.
    QString topDialogTitle()
    {
        const auto request = dialogs().request(dialogs().topId());
        return request ? request->title : QString();
    }
    // A reference to the live list, which changes on a rename, delete or reload. It needs
    // m_screen->rows() to be set, which init() waits for.
    const QList<models::KnowledgeDataResponse> &rows() { return m_screen->rows()->rows(); }
    // The first listed items matching `pick`.
    QList<models::KnowledgeDataResponse> pick(const std::function<bool(const models::KnowledgeDataResponse &)> &wanted,
                                              int count)
    {
        // Copies are returned, so an item's former name, tags and ids stay usable after the screen
        // has changed or dropped its row. The list can be shorter than `count`, or empty, when too
        // few items match; tests that need an exact number check the size.
        QList<models::KnowledgeDataResponse> out;
        for (const auto &item : rows()) {
            if (out.size() < count && wanted(item))
                out.append(item);
        }
        return out;
    }
    // The dot matters to rename(), which cuts the extension at the last one. Leaving out shared
    // items keeps a delete of these files on the plain "Move to trash?" confirmation rather than
    // the mixed one.
    static bool ownFile(const models::KnowledgeDataResponse &item)
    {
        return !item.isFolder() && item.owner.id == kMinjiId && item.originalFilename.contains(u'.')
            && !item.isKnowledgeShared;
    }
    // The stand-in's drive as Minji sees it: the top level's ids and names.
    QHash<QString, QString> driveTop()
    {
        // Asks the service directly instead of reading the screen's rows, so a change made only on
        // the screen would be noticed. Each call sends a list request of its own, which matters to
        // tests that look at recorded requests.
        api::KnowledgeApi api(m_env->container());
        models::ListKnowledgeRequest request;
        // The whole top level has to fit into this one page, as no further page is fetched;
        // otherwise a missing id would not prove that the item is gone.
        request.take = 500;
        QHash<QString, QString> out;
        for (const auto &item : run(api.getListKnowledge(request)).data)
            out.insert(item.id, item.originalFilename);
        return out;
    }
    // An entry of an item's menu, opened at its menu button; of the open
    // folder's menu; of the selection bar.
    void chooseForItem(const QString &id, const QString &action)
    {
        // The screen raises the menu request and m_actions, linked to it by setScreen(), holds the
        // open menu, so the entry can be chosen on the next line. The `true` stands for an opening
        // at the menu button; menus() passes `false` for one at a bare point.
        m_screen->requestItemMenu(id, QRectF(400, 300, 28, 28), true, QSizeF(1366, 768));
        m_actions->chooseMenuEntry(action);
    }
    void chooseForOpenFolder(const QString &action)
    {
        m_screen->requestCurrentFolderMenu(QRectF(400, 100, 20, 20), QSizeF(1366, 768));
        m_actions->chooseMenuEntry(action);
    }
    void chooseForSelection(const QString &action) { m_actions->chooseSelectionBarEntry(action); }
    void select(const QList<models::KnowledgeDataResponse> &items)
    {
        // With `true` the tap adds to the selection instead of replacing it: two files tapped one
        // after the other are later counted as "2 item(s)".
        for (const auto &item : items)
            m_screen->onFileTap(item.id, true);
    }

private Q_SLOTS:
    void init()
    {
        // Starts signed out, because the next line signs in with a particular token and workspace
        // rather than a default. The clock is the real one.
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.signedIn = false, .fakeClock = false, .now = {}});
        m_env->signIn(kMinjiToken, kStudioWorkspace);
        // Beyond the defaults only the id is filled in; it is the same id that ownFile() compares
        // an item's owner with.
        models::UserResponse minji = models::UserResponse::getDefault();
        minji.id = kMinjiId;
        m_env->auth().saveUserInfo(minji);
        m_screen = std::make_unique<DesktopKnowledgeScreenState>(m_env->container());
        // The QML engine would normally call this once an element's properties are set. The
        // objects are made in C++ here, so the test has to do it, and the list load is awaited
        // right after.
        m_screen->componentComplete();
        // The null check on rows() comes before count(), as the list may not exist yet while
        // polling. The tests pick their items straight from this first load, so they need it
        // finished and well filled.
        QTRY_VERIFY(!m_screen->isLoading() && m_screen->rows() && m_screen->rows()->count() > 10);
        m_actions = std::make_unique<DriveItemActions>(m_env->container());
        // The screen is set before componentComplete(), the order in which QML would assign
        // properties and then complete the element.
        m_actions->setScreen(m_screen.get());
        m_actions->componentComplete();
    }
    void cleanup()
    {
        // Reverse order of creation: the actions point at the screen, and both were built on the
        // environment's container, so the environment goes last.
        m_actions.reset();
        m_screen.reset();
        m_env.reset();
    }

    // A file keeps the extension the list shows, and that is the name the
    // service gets; a folder gets the name as typed.
    void rename_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("typed");
        QTest::newRow("file, extension added") << false << QStringLiteral("Quarterly summary");
        // The empty text is a marker, not a name to type: the extension is known only once
        // rename() has picked a file, so the name is put together there.
        QTest::newRow("file, extension typed in capitals") << false << QString();
        QTest::newRow("folder") << true << QStringLiteral("Archive 2026");
    }
    void rename()
    {
        QFETCH(bool, folder);
        QFETCH(QString, typed);
        const auto items = pick([&](const auto &item) {
            return folder ? item.isFolder() && item.owner.id == kMinjiId : ownFile(item);
        }, 1);
        QVERIFY(!items.isEmpty());
        const auto item = items.constFirst();
        // From the last dot on, dot included: "plan.v2.pdf" gives ".pdf". A folder has no
        // extension, even with a dot in its name.
        const QString extension = folder ? QString() : item.originalFilename.mid(item.originalFilename.lastIndexOf(u'.'));
        // For a ".pdf" file the marker row becomes "Notes.PDF", which has the right extension in
        // another case.
        if (typed.isEmpty())
            typed = QStringLiteral("Notes") + extension.toUpper();
        // The expected name. For a ".pdf" file "Quarterly summary" becomes "Quarterly
        // summary.pdf", while "Notes.PDF" already ends in the extension when case is ignored and
        // stays as typed, not "Notes.PDF.pdf".
        const QString stored = folder || typed.endsWith(extension, Qt::CaseInsensitive) ? typed : typed + extension;

        chooseForItem(item.id, QStringLiteral("rename"));
        QVERIFY(m_actions->nameDialog()->nameDialogOpen());
        QCOMPARE(m_actions->nameDialog()->nameText(), item.originalFilename);
        QVERIFY(!m_actions->nameDialog()->nameCanSave()); // the current name
        m_actions->nameDialog()->nameFieldFocused();
        m_actions->nameDialog()->setNameText(typed);
        QVERIFY(m_actions->nameDialog()->nameCanSave());
        // Cleared just before saving, so that the count of one below covers this save alone.
        standin().clearRequests();
        m_actions->nameDialog()->saveName();
        // Checked without waiting: the saving state has to be on as soon as saveName() returns,
        // before the answer can arrive.
        QVERIFY(m_actions->nameDialog()->nameSaving());
        QTRY_COMPARE(lastToast(), QStringLiteral("Rename completed"));
        const auto sent = standin().requests("PATCH", QStringLiteral("/v1/knowledge/") + item.id);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(sent.constFirst().json()["name"].get<std::string>()), stored);
        QVERIFY(!m_actions->nameDialog()->nameDialogOpen());
        QCOMPARE(lastToast(), QStringLiteral("Rename completed"));
        // Shown without a reload, as the stand-in holds it.
        QCOMPARE(rows().at(*m_screen->getFileIndexById(item.id)).originalFilename, stored);
        QCOMPARE(driveTop().value(item.id), stored);
    }

    // An empty name is refused; the message waits for the field's first
    // focus; a name of blanks only may be saved, as typed; a refused rename
    // says so and changes nothing.
    void nameRules()
    {
        const auto item = pick(ownFile, 1).constFirst();
        chooseForItem(item.id, QStringLiteral("rename"));
        m_actions->nameDialog()->setNameText(QString());
        // The name cannot be saved, yet no message is shown, since the field has not had focus.
        // The same empty text gives the message further down, after nameFieldFocused().
        QCOMPARE(m_actions->nameDialog()->nameError(), QString());
        QVERIFY(!m_actions->nameDialog()->nameCanSave());
        m_actions->nameDialog()->nameFieldFocused();
        m_actions->nameDialog()->setNameText(QStringLiteral("   "));
        QCOMPARE(m_actions->nameDialog()->nameError(), QString());
        QVERIFY(m_actions->nameDialog()->nameCanSave());
        m_actions->nameDialog()->setNameText(QString());
        QCOMPARE(m_actions->nameDialog()->nameError(), QStringLiteral("Folder name is required"));
        // Called although the name is refused: saveName() has to check for itself and must not
        // enter the saving state.
        m_actions->nameDialog()->saveName();
        QVERIFY(!m_actions->nameDialog()->nameSaving());
        m_actions->nameDialog()->setNameText(QStringLiteral("a|b"));
        QVERIFY(m_actions->nameDialog()->nameError().startsWith(QStringLiteral("Folder names can't include")));

        m_actions->nameDialog()->setNameText(QStringLiteral("Refused"));
        // The wildcard covers whichever item was picked. It is set this late because the earlier
        // steps are expected to send no rename.
        standin().faults().failWith("PATCH", QStringLiteral("/v1/knowledge/*"), 403);
        m_actions->nameDialog()->saveName();
        QTRY_COMPARE(lastToast(), QStringLiteral("Failed to rename folder"));
        // The list still has the former name, so the new one is not left showing after a refusal.
        QCOMPARE(rows().at(*m_screen->getFileIndexById(item.id)).originalFilename, item.originalFilename);
    }

    // At the top level and into a chosen folder (its access inherited): the
    // request as chosen, the list reloaded silently.
    void createFolder_data()
    {
        QTest::addColumn<bool>("intoFolder");
        QTest::newRow("top level") << false;
        QTest::newRow("into a folder") << true;
    }
    void createFolder()
    {
        QFETCH(bool, intoFolder);
        // With `true` the dialog starts at the top level and the location can be changed;
        // depthGate() passes `false`, which takes the open folder and locks it.
        m_actions->onAddFolder(true);
        QVERIFY(m_actions->nameDialog()->nameDialogOpen());
        QVERIFY(!m_actions->nameDialog()->nameCanSave());
        QCOMPARE(m_actions->nameDialog()->locationText(), QStringLiteral("All knowledges"));
        QString parent;
        if (intoFolder) {
            const QVariantList entries = m_actions->nameDialog()->locationEntries();
            for (const QVariant &entry : entries) {
                const QVariantMap map = entry.toMap();
                // Takes the first entry that can be chosen and is not the top level itself, since
                // the top level would give no parent to send.
                if (parent.isEmpty() && map.value(QStringLiteral("enabled")).toBool() && !map.value(QStringLiteral("isTop")).toBool())
                    parent = map.value(QStringLiteral("folderId")).toString();
            }
            QVERIFY(!parent.isEmpty());
            m_actions->nameDialog()->chooseLocation(parent);
            // Permissions come into play once a parent is chosen, and inheriting them is the
            // preset: the test never switches it on, yet expects it in the request.
            QVERIFY(m_actions->nameDialog()->showsPermissions());
            QVERIFY(m_actions->nameDialog()->inheritParent());
        }
        m_actions->nameDialog()->setNameText(QStringLiteral("Contracts"));
        standin().clearRequests();
        m_actions->nameDialog()->saveName();
        QTRY_COMPARE(lastToast(), QStringLiteral("Folder Added"));
        const auto sent = standin().requests("POST", kActCreate).constFirst().json();
        QCOMPARE(QString::fromStdString(sent["name"].get<std::string>()), QStringLiteral("Contracts"));
        // At the top level the key may be missing or null, and both count as no parent. contains()
        // is asked first so that a missing key is not read.
        QCOMPARE(sent.contains("parentFolderId") && sent["parentFolderId"].is_string(), intoFolder);
        if (intoFolder) {
            QCOMPARE(QString::fromStdString(sent["parentFolderId"].get<std::string>()), parent);
            QVERIFY(sent["inheritParent"].get<bool>());
        }
        QCOMPARE(lastToast(), QStringLiteral("Folder Added"));
        // Has to come before driveTop(), whose own list request could otherwise be taken for the
        // screen's reload.
        QTRY_VERIFY(!standin().requests("GET", QStringLiteral("/v3/knowledge/list")).isEmpty());
        // Checked for the top level alone, because driveTop() does not list what lies inside
        // folders. The macro calls it again on each try until the folder shows up.
        if (!intoFolder)
            QTRY_VERIFY(driveTop().values().contains(QStringLiteral("Contracts")));
    }

    // The service's refusals become the limit notices; anything else a toast.
    void createFolderRefused_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("toast");
        QTest::newRow("depth") << QByteArray("error.max_folder_depth") << QStringLiteral("Maximum folder depth reached") << QString();
        QTest::newRow("count") << QByteArray("error.folder_limit") << QStringLiteral("Folder limit reached") << QString();
        QTest::newRow("other") << QByteArray("error.something_else") << QString() << QStringLiteral("Failed to create folder");
    }
    void createFolderRefused()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, notice);
        QFETCH(QString, toast);
        // The three pieces join into one JSON body, for the "count" row
        // {"statusCode":400,"message":"error.folder_limit"}. All rows share the status 400, so the
        // message alone decides between notice and toast.
        standin().faults().failWith("POST", kActCreate, 400,
                                    QByteArray(R"({"statusCode":400,"message":")") + code + QByteArray(R"("})"));
        m_actions->onAddFolder(true);
        m_actions->nameDialog()->setNameText(QStringLiteral("One more"));
        // Counted with the name dialog already open, so a notice added by mistake in the "other"
        // row would show as a difference.
        const int before = dialogs().count();
        m_actions->nameDialog()->saveName();
        if (notice.isEmpty()) {
            QTRY_COMPARE(lastToast(), toast);
            QCOMPARE(dialogs().count(), before);
            return;
        }
        QTRY_COMPARE(topDialogTitle(), notice);
        QVERIFY(!m_actions->nameDialog()->nameDialogOpen());
        const auto request = *dialogs().request(dialogs().topId());
        QVERIFY(!request.iconPath.isEmpty());
        // A limit notice only informs, so it has a single button, and pressing that one has to
        // close it.
        QVERIFY(!request.twoActions);
        dialogs().primaryPressed(dialogs().topId());
        // Compares with the notice's title rather than with an empty one, so the check does not
        // depend on what, if anything, lies beneath.
        QTRY_VERIFY(topDialogTitle() != notice);
    }

    // Ten folders deep, a new folder in the open one is refused before the
    // dialog opens; at nine the dialog opens.
    void depthGate_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nine") << 9 << false;
        QTest::newRow("ten") << 10 << true;
    }
    void depthGate()
    {
        QFETCH(int, depth);
        QFETCH(bool, refused);
        FolderBreadcrumb path;
        for (int i = 0; i < depth; ++i)
            path.append(FolderBreadcrumbFolder{QStringLiteral("f%1").arg(i), QStringLiteral("Level %1").arg(i), {}, {}, {}, {}});
        path.last().id = QStringLiteral("deep");
        m_env->container().get<FolderNavigationNotifier>().setPath(path);
        m_actions->onAddFolder(false);
        // Checked at once, without polling: the depth is known from the path, so the decision
        // needs no answer from the service.
        QCOMPARE(m_actions->nameDialog()->nameDialogOpen(), !refused);
        if (refused) {
            QTRY_COMPARE(topDialogTitle(), QStringLiteral("Maximum folder depth reached"));
        } else {
            // Levels are counted from 0, so at depth 9 the open folder is "Level 8". The location
            // is locked because the folder is made in the open one.
            QCOMPARE(m_actions->nameDialog()->locationText(), QStringLiteral("Level %1").arg(depth - 1));
            QVERIFY(m_actions->nameDialog()->locationLocked());
        }
    }

    // Own files and an item shared with Minji that is not hers: the mixed
    // confirmation, folders first then documents, and the stand-in's drive
    // has the own items in its trash and the shared one only out of her list.
    void mixedDelete()
    {
        const auto own = pick(ownFile, 2);
        // Shared with Minji, owned by someone else, and removable by her; canDelete is part of the
        // condition because the selection as a whole has to pass canBulkDelete().
        const auto shared = pick([](const auto &item) {
            return !item.isFolder() && item.isKnowledgeShared && item.owner.id != kMinjiId && item.canDelete;
        }, 1);
        QVERIFY(own.size() == 2 && shared.size() == 1);
        select(own + shared);
        QVERIFY(m_actions->canBulkDelete());
        chooseForSelection(QStringLiteral("delete"));
        // The title tells the mixed case from a selection of own items, which gets "Move to
        // trash?" instead.
        QCOMPARE(topDialogTitle(), QStringLiteral("Proceed with selected items?"));
        QCOMPARE(m_actions->mixedOwnCount(), 2);
        QCOMPARE(m_actions->mixedSharedCount(), 1);
        QCOMPARE(m_actions->mixedOwnLine(), QStringLiteral("My files <b>2 item(s)</b>"));
        standin().clearRequests();
        dialogs().primaryPressed(dialogs().topId());
        // One toast for both kinds: 2 own and 1 shared make 3, so it can only match when both
        // parts are counted together.
        QTRY_COMPARE(lastToast(), QStringLiteral("3 items have been removed"));
        // Read once after the toast and used for all three items.
        const QHash<QString, QString> drive = driveTop();
        for (const auto &item : own + shared) {
            QVERIFY(!m_screen->getFileIndexById(item.id));
            QVERIFY(!drive.contains(item.id));
        }
        QVERIFY(!m_screen->isSelectionMode());
        // The shared item is still there for its owner.
        bool kept = false;
        for (const standin::Json &item : standin().data()[QStringLiteral("knowledge")]["items"])
            kept = kept || item.value("id", "") == shared.constFirst().id.toStdString();
        QVERIFY(kept);
    }

    // The open folder deleted: back at the top level, reloaded without it.
    void deleteOpenFolder()
    {
        // Items with a status are left out as well as shared ones, so the folder is an ordinary
        // own one that can be opened.
        const auto folders = pick([](const auto &item) {
            return item.isFolder() && item.owner.id == kMinjiId && !item.isKnowledgeShared && item.status.isEmpty();
        }, 1);
        QCOMPARE(folders.size(), 1);
        m_screen->onFileDoubleTap(folders.constFirst().id);
        // A folder has two ids: its row is found by `id`, while the open folder is known by
        // `folderId`. Waiting for both conditions makes sure the folder is really open before its
        // menu is used.
        QTRY_VERIFY(!m_screen->isLoading() && m_screen->currentFolderIdText() == *folders.constFirst().folderId);
        chooseForOpenFolder(QStringLiteral("delete"));
        QCOMPARE(topDialogTitle(), QStringLiteral("Move to trash?"));
        dialogs().primaryPressed(dialogs().topId());
        QTRY_VERIFY(m_screen->allFilesSelected());
        // The count has to be above zero, or the check that the folder is gone would also pass on
        // a list that is still empty.
        QTRY_VERIFY(!m_screen->isLoading() && m_screen->rows()->count() > 0);
        QVERIFY(!m_screen->getFileIndexById(folders.constFirst().id));
        QVERIFY(!driveTop().contains(folders.constFirst().id));
    }

    // Documents the service did not delete stay listed; only the others go,
    // and the toast says how many failed.
    void deleteWithFailedDocuments()
    {
        const auto own = pick(ownFile, 3);
        QCOMPARE(own.size(), 3);
        select(own);
        // Gives {"data":{"documentFailedIds":["..."]},"status":true} with the middle file's
        // documentId. Failures are named by document id while rows are looked up by item id, so
        // the delete has to match one to the other.
        const QByteArray body = QByteArray(R"({"data":{"documentFailedIds":[")") + own.at(1).documentId.toUtf8()
            + QByteArray(R"("]},"status":true})");
        // The status is 200 on purpose: the call succeeds as a whole and the failure shows only in
        // the body.
        standin().faults().failWith("DELETE", kActDelete, 200, body);
        chooseForSelection(QStringLiteral("delete"));
        QCOMPARE(topDialogTitle(), QStringLiteral("Move to trash?"));
        dialogs().primaryPressed(dialogs().topId());
        QTRY_COMPARE(lastToast(), QStringLiteral("1 item(s) could not be deleted"));
        // The failed file sits between two deleted ones, so removing by position or dropping the
        // whole selection would be noticed.
        QVERIFY(!m_screen->getFileIndexById(own.at(0).id));
        QVERIFY(m_screen->getFileIndexById(own.at(1).id));
        QVERIFY(!m_screen->getFileIndexById(own.at(2).id));
    }

    // A full trash: the notice; "Go to Trash" opens the trash section, a
    // click outside leaves everything as it was.
    void trashFull_data()
    {
        QTest::addColumn<bool>("goToTrash");
        QTest::newRow("go to trash") << true;
        QTest::newRow("outside") << false;
    }
    void trashFull()
    {
        QFETCH(bool, goToTrash);
        const auto own = pick(ownFile, 1).constFirst();
        standin().faults().failWith("DELETE", kActDelete, 400, R"({"statusCode":400,"message":"error.trash_full"})");
        chooseForItem(own.id, QStringLiteral("delete"));
        dialogs().primaryPressed(dialogs().topId());
        QTRY_COMPARE(topDialogTitle(), QStringLiteral("Trash is full"));
        // The id is kept because both ways of closing act on this one notice.
        const int id = dialogs().topId();
        if (goToTrash)
            dialogs().primaryPressed(id);
        else
            dialogs().barrierPressed(id);
        QTRY_COMPARE(dialogs().count(), 0);
        // Lets work that is still queued run first, so a late switch of section cannot slip past
        // the check for "all".
        drainEvents();
        QCOMPARE(m_screen->section(), goToTrash ? QStringLiteral("trash") : QStringLiteral("all"));
        if (!goToTrash)
            QVERIFY(m_screen->getFileIndexById(own.id));
    }

    // The answer of a level the person has already left is not shown.
    void moveDialogDropsLateLevel()
    {
        const auto own = pick(ownFile, 1).constFirst();
        chooseForItem(own.id, QStringLiteral("move"));
        QVERIFY(m_actions->moveDialog()->moveDialogOpen());
        QVERIFY(m_actions->moveDialog()->moveRootIsCurrent());
        QTRY_VERIFY(!m_actions->moveDialog()->moveLoading() && !m_actions->moveDialog()->moveRows().isEmpty());
        // The file already lies at the top level, so it cannot be moved there.
        QVERIFY(!m_actions->moveDialog()->moveCanMove());
        // Kept to compare with at the end: if the late answer were taken, the rows would be the
        // folder's instead.
        const QVariantList root = m_actions->moveDialog()->moveRows();
        QString open;
        for (const QVariant &row : root) {
            if (open.isEmpty() && !row.toMap().value(QStringLiteral("isDisabled")).toBool())
                open = row.toMap().value(QStringLiteral("folderId")).toString();
        }
        QVERIFY(!open.isEmpty());
        // Set after the top level has loaded, so that first load is not slowed; the wait is 400
        // ms.
        standin().faults().delay("GET", kActCreate, 400);
        // The folder opened, its level on its way (slow), then back to the top.
        m_actions->moveDialog()->update(
            [&](KnowledgeMoveModel &next) { next.crumbs.append(KnowledgeMoveCrumb{open, QStringLiteral("slow")}); });
        // The crumb is added and the level loaded by hand, instead of through moveOpenFolder(), so
        // that the test holds the task and can wait for it. A QCoro task starts running when
        // called, so this load is under way before the next line.
        QCoro::Task<void> slow = m_actions->moveDialog()->loadLevel(open);
        // -1 stands for the top level, which lies before the first crumb.
        m_actions->moveDialog()->moveToCrumb(-1);
        QVERIFY(!m_actions->moveDialog()->moveCanMove());
        // The top level's answer first, the folder's afterwards.
        waitForTask(std::move(slow));
        QTRY_VERIFY(!m_actions->moveDialog()->moveLoading());
        drainEvents();
        // By now the slow task has ended as well, so its answer has had its chance to overwrite
        // the rows.
        QCOMPARE(m_actions->moveDialog()->moveRows(), root);
        QVERIFY(m_actions->moveDialog()->moveAtRoot());
    }

    // Two files moved into a folder: one request, gone from the list, there
    // in the stand-in's folder.
    void moveSelection()
    {
        const auto own = pick(ownFile, 2);
        select(own);
        chooseForSelection(QStringLiteral("move"));
        QCOMPARE(m_actions->moveDialog()->moveTitle(), QStringLiteral("Move 2 item(s) to"));
        QTRY_VERIFY(!m_actions->moveDialog()->moveLoading() && !m_actions->moveDialog()->moveRows().isEmpty());
        QString target;
        for (const QVariant &row : m_actions->moveDialog()->moveRows()) {
            if (target.isEmpty() && !row.toMap().value(QStringLiteral("isDisabled")).toBool())
                target = row.toMap().value(QStringLiteral("folderId")).toString();
        }
        // The move goes to the level that is open, so the target is opened, not just marked, and
        // has to finish loading before the confirmation.
        m_actions->moveDialog()->moveOpenFolder(target);
        QTRY_VERIFY(!m_actions->moveDialog()->moveLoading());
        m_actions->moveDialog()->confirmMove();
        QTRY_COMPARE(lastToast(), QStringLiteral("Move completed"));
        QCOMPARE(standin().requests("POST", kActMove).size(), 1);
        QCOMPARE(lastToast(), QStringLiteral("Move completed"));
        QVERIFY(!m_actions->moveDialog()->moveDialogOpen());
        for (const auto &item : own)
            QVERIFY(!m_screen->getFileIndexById(item.id));
        api::KnowledgeApi api(m_env->container());
        models::ListKnowledgeRequest request;
        // The folderId taken from the dialog's row serves as the parent here. Reading the folder's
        // content proves that the files arrived, not merely that they left the list.
        request.parentFolderId = target;
        request.take = 500;
        QStringList inside;
        for (const auto &item : run(api.getListKnowledge(request)).data)
            inside.append(item.id);
        for (const auto &item : own)
            QVERIFY(inside.contains(item.id));
    }

    // Two files' tags: a tag of one of them removed and a new one added go
    // out in one call for both files; the list shows the result.
    void tagsSentAsOneCall()
    {
        const auto tagged = pick([](const auto &item) { return ownFile(item) && !item.tags.isEmpty(); }, 1);
        QCOMPARE(tagged.size(), 1);
        // Excludes the file already picked, as the first match could be the same one and the
        // selection would then hold a single file.
        const auto other = pick([&](const auto &item) { return ownFile(item) && item.id != tagged.at(0).id; }, 1);
        const auto files = tagged + other;
        QCOMPARE(files.size(), 2);
        select(files);
        chooseForSelection(QStringLiteral("tag"));
        QVERIFY(m_actions->tagsDialog()->tagsDialogOpen());
        QCOMPARE(m_actions->tagsDialog()->tagsSubtitle(), QStringLiteral("Add or remove tags for 2 files"));
        QTRY_VERIFY(!m_actions->tagsDialog()->tagOptions().isEmpty());
        // Taken from the tagged file; the other one may or may not have it, and the request names
        // both files either way.
        const QString removed = files.at(0).tags.constFirst().id;
        QString added;
        for (const QVariant &option : m_actions->tagsDialog()->tagOptions()) {
            // An unselected option, so that adding it is a real change and has to appear in the
            // request.
            if (added.isEmpty() && !option.toMap().value(QStringLiteral("selected")).toBool())
                added = option.toMap().value(QStringLiteral("tagId")).toString();
        }
        QVERIFY(!added.isEmpty());
        m_actions->tagsDialog()->removeTag(removed);
        m_actions->tagsDialog()->addTag(added);
        standin().clearRequests();
        m_actions->tagsDialog()->saveTags();
        QTRY_COMPARE(lastToast(), QStringLiteral("Tags updated for 2 files"));
        const auto calls = standin().requests("POST", kActTagsBulk);
        QCOMPARE(calls.size(), 1);
        const auto sent = calls.constFirst().json();
        QCOMPARE(sent["knowledgeIds"].size(), size_t(2));
        // Compares whole arrays, so a tag sent beyond the one changed would fail the test too.
        QCOMPARE(sent["addTagsIds"], standin::Json::array({added.toStdString()}));
        QCOMPARE(sent["removeTagsIds"], standin::Json::array({removed.toStdString()}));
        QCOMPARE(lastToast(), QStringLiteral("Tags updated for 2 files"));
        for (const auto &file : files) {
            QStringList ids;
            // Both rows are read from the screen without a reload by the test, and both must show
            // the outcome, whichever file had the removed tag before.
            for (const auto &tag : rows().at(*m_screen->getFileIndexById(file.id)).tags)
                ids.append(tag.id);
            QVERIFY(ids.contains(added));
            QVERIFY(!ids.contains(removed));
        }
    }

    // Adding and taking off the same tag sends nothing.
    void tagsUnchangedSendNothing()
    {
        const auto file = pick(ownFile, 1).constFirst();
        chooseForItem(file.id, QStringLiteral("tag"));
        QTRY_VERIFY(!m_actions->tagsDialog()->tagOptions().isEmpty());
        QString tag;
        for (const QVariant &option : m_actions->tagsDialog()->tagOptions()) {
            if (tag.isEmpty() && !option.toMap().value(QStringLiteral("selected")).toBool())
                tag = option.toMap().value(QStringLiteral("tagId")).toString();
        }
        // The tag was not selected before, so adding and removing it leads back to the starting
        // state, and saving has no difference to send.
        m_actions->tagsDialog()->addTag(tag);
        m_actions->tagsDialog()->removeTag(tag);
        standin().clearRequests();
        m_actions->tagsDialog()->saveTags();
        QVERIFY(!m_actions->tagsDialog()->tagsDialogOpen());
        // That no request was sent cannot be polled for, so pending events are run first and the
        // record is read afterwards.
        drainEvents();
        QVERIFY(standin().requests("POST", kActTagsBulk).isEmpty());
    }

    // A row's menu and a selection's; a choice closes the menu and acts.
    void menus()
    {
        const auto own = pick(ownFile, 2);
        // The button is placed at the bottom edge: 740 + 28 = 768, the height of the view. The
        // menu has no room below it and must open higher, hence the check for a y under 740.
        m_screen->requestItemMenu(own.at(0).id, QRectF(1300, 740, 28, 28), true, QSizeF(1366, 768));
        QVERIFY(m_actions->menuOpen());
        QStringList labels;
        for (const QVariant &entry : m_actions->menuEntries())
            labels.append(entry.toMap().value(QStringLiteral("label")).toString());
        // The first label is skipped and left unchecked; the remaining ones have to match in text
        // and order.
        QCOMPARE(labels.mid(1), (QStringList{"Change name", "Move to", "Edit tags", "Share", "Download", "Delete"}));
        QVERIFY(m_actions->menuPosition().y() < 740);
        m_actions->chooseMenuEntry(QStringLiteral("rename"));
        QVERIFY(!m_actions->menuOpen());
        QVERIFY(m_actions->nameDialog()->nameDialogOpen());
        // Closes the name dialog before the selection part starts.
        m_actions->nameDialog()->cancelName();

        select(own);
        // A rectangle without size and `false` mean a menu at a point. There is enough room around
        // (400, 300), so the menu appears exactly there. Opened on one of the selected items, it
        // applies to both.
        m_screen->requestItemMenu(own.at(1).id, QRectF(400, 300, 0, 0), false, QSizeF(1366, 768));
        QCOMPARE(m_actions->menuHeader(), QStringLiteral("2 items selected"));
        QCOMPARE(m_actions->menuPosition(), QPointF(400, 300));
        m_actions->chooseMenuEntry(QStringLiteral("rename")); // disabled: stays open
        QVERIFY(m_actions->menuOpen());
        m_actions->chooseMenuEntry(QStringLiteral("move"));
        QVERIFY(m_actions->moveDialog()->moveDialogOpen());
        QCOMPARE(m_actions->moveDialog()->moveTitle(), QStringLiteral("Move 2 item(s) to"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so moc's result for it has to be included at the end
// of this same file, after the class is defined.
KESTRUM_REGISTER_TEST(TestDriveItemActions)
#include "tst_drive_item_actions.moc"

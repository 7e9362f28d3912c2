// Uploads into the drive against the stand-in: a dropped folder of 30 files
// with one blocked kind goes up through the folder dialog into its new
// folder tree, the blocked file is refused in its row, the panel finishes
// with errors and the other 29 are built automatically; the folder tree is
// made in one call and each file lands in its folder; the rules a folder's
// files follow; the panel's counts; batches finishing close together lead
// to one build request; a finished row's location tip; and moving to
// another place of the main frame puts the panel away.

#include "core/clock.h"
#include "generated/locale_controller.h"
#include "harness/handheld_settings.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/download_notifier.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/upload_folder_dialog_state.h"
#include "platforms/desktop/pages/knowledge/upload_panel_notifier.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The tests match recorded requests by method and exact path. Checks that expect zero requests
// hold only while these strings equal the paths the app posts to: a changed route would let them
// pass without testing anything.
const QString kFolderBatch = QStringLiteral("/v2/knowledge/folder/batch");
const QString kInit = QStringLiteral("/v3/documents/pre-signed-upload");
const QString kRagBulk = QStringLiteral("/v1/documents/trigger-rag/bulk");

// Writes `name` (with its folders) under `root` holding `bytes`.
QString writeFile(const QString &root, const QString &name, const QByteArray &bytes = QByteArrayLiteral("some text\n"))
{
    // The root need not exist yet: mkpath creates the whole chain, root included, and also
    // succeeds when the folders are already there. A name such as "q1/march/x.txt" therefore needs
    // no preparation by the caller.
    const QString path = QDir(root).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QVERIFY returns from a void function and cannot be used in a helper that returns a value.
    // qFatal ends the whole run instead, since no test could go on meaningfully without its files.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The destructor closes and flushes the file on return, so its bytes are on disk before a
    // caller starts an upload.
    file.write(bytes);
    return path;
}

// Takes a list of plain strings as well as a list of objects with a "path". An object without that
// key gives an empty string, which then shows up in the comparison instead of being dropped. The
// order is kept, because the tests compare it.
QStringList stringsOf(const standin::Json &list)
{
    QStringList out;
    for (const standin::Json &each : list)
        out.append(QString::fromStdString(each.is_string() ? each.get<std::string>() : each.value("path", "")));
    return out;
}

using testing::lastToast;

} // namespace

class TestDesktopUploads : public QObject {
    Q_OBJECT

    // A drive screen over the stand-in, started as its view would start it.
    struct StateEnv {
        explicit StateEnv(bool fakeClock = false)
            : env(ApiTestEnv::Options{.fakeClock = fakeClock})
            , screen(env.container())
        {
            // No QML engine creates the screen here, so the call an engine makes once an object's
            // properties are set is made by hand.
            screen.componentComplete();
        }
        core::Container &container() { return env.container(); }
        KnowledgeProvider &knowledge() { return KnowledgeProvider::fileList(env.container()); }
        UploadPanelNotifier &panel() { return env.container().get<UploadPanelNotifier>(); }
        // Uploads a folder, answering the folder dialog with "Upload".
        void uploadFolder(const QString &path, bool fromFolderPanel = false)
        {
            // The task is started but not yet waited for: it ends only after the dialog is
            // answered, and the answer comes from this same function. A refused folder shows a
            // toast and no dialog, so the wait below accepts either one.
            auto running = screen.uploadFolderAt(path, fromFolderPanel);
            QTRY_VERIFY(screen.uploadFolderDialog()->shown() || lastToast(container()).size());
            if (screen.uploadFolderDialog()->shown())
                screen.uploadFolderDialog()->upload();
            waitForTask(std::move(running));
        }
        // Members are built in this order and destroyed in reverse. The screen takes the
        // environment's container, so env has to stay declared before it.
        ApiTestEnv env;
        DesktopKnowledgeScreenState screen;
    };

private Q_SLOTS:
    // The screen test: the whole app, a dropped folder of 30 files.
    void droppedFolderWithABlockedFile_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void droppedFolderWithABlockedFile()
    {
        // Runs once per row added by the _data function; the first two letters of the locale also
        // go into the screenshot names, so rows do not overwrite each other as long as those
        // letters differ.
        QFETCH(QString, locale);
        SignedInApp app({.size = QSize(1366, 768), .workspace = kStudioWorkspace,
                         .workspaceName = QStringLiteral("Workspace"), .locale = locale});
        // Several items can carry the same object name, for instance one per list row, so this
        // returns the first visible one. It returns null while there is none, which lets
        // QTRY_VERIFY poll it until the item appears.
        auto find = [&](const QString &name) -> QQuickItem * {
            for (QQuickItem *item : itemsNamed(app.window().contentItem(), name)) {
                if (item->isVisible())
                    return item;
            }
            return nullptr;
        };
        // An item that is not there reads as an empty string, so a polled comparison simply fails
        // and is tried again instead of touching a null pointer.
        auto textOf = [&](const QString &name) {
            QQuickItem *item = find(name);
            return item ? item->property("text").toString() : QString();
        };
        QVERIFY(app.openDestination(QStringLiteral("drive")));
        QTRY_VERIFY(find(QStringLiteral("desktopKnowledgeContent")));
        auto *screen = find(QStringLiteral("desktopKnowledgeContent"))->findChild<DesktopKnowledgeScreenState *>();
        QVERIFY(screen);
        // Switched on before the upload starts, because the end of this test expects the finished
        // files to be built without a further step.
        app.container().get<AutoBuildKnowledgeNotifier>().setEnabled(true);

        QTemporaryDir dir;
        const QString root = QDir(dir.path()).filePath(QStringLiteral("Quarterly reports"));
        // Files 1 to 10 go into the root, 11 to 20 into q1 and 21 to 29 into q1/march. The number
        // is padded to two digits, so 7 gives report_07.txt. With setup.exe below that makes 30
        // files.
        for (int i = 1; i <= 29; ++i) {
            const QString folder = i <= 10 ? QString() : i <= 20 ? QStringLiteral("q1/") : QStringLiteral("q1/march/");
            writeFile(root, folder + QStringLiteral("report_%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        }
        writeFile(root, QStringLiteral("q1/setup.exe"));

        // What the content's drop area hands over.
        screen->uploadDroppedFiles({QUrl::fromLocalFile(root)});
        QTRY_VERIFY(find(QStringLiteral("uploadFolderUpload")));
        QCOMPARE(textOf(QStringLiteral("uploadFolderName")), QStringLiteral("Quarterly reports"));
        QVERIFY(!find(QStringLiteral("uploadFolderInherit"))); // the top level: no permission to choose
        // The click further down goes to a position computed from the button's geometry, and the
        // picture should show a settled dialog, so movement has to end first.
        QVERIFY(waitUntilStill(app.window()));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-folder-dialog-") + locale.left(2)).isEmpty());
        QTest::mouseClick(&app.window(), Qt::LeftButton, {}, centreOf(find(QStringLiteral("uploadFolderUpload"))));

        QTRY_VERIFY(find(QStringLiteral("uploadProgressPanel")));
        QCOMPARE(textOf(QStringLiteral("uploadTimeLeft")), UploadProgressManager::formatTimeLeft(0)); // "Estimating..."
        QVERIFY(waitUntilStill(app.window()));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-panel-running-") + locale.left(2)).isEmpty());
        // The app runs on a fake clock: confirmations wait for a quiet spell of it.
        QTRY_VERIFY_WITH_TIMEOUT((app.clock().advance(100), textOf(QStringLiteral("uploadTitle")) == QStringLiteral("Finished with errors")), 20000);
        // 29 and 1 add up to the 30 files of the folder: the refused file counts as failed and is
        // not left out of the totals.
        QCOMPARE(textOf(QStringLiteral("uploadCompletedText")), QStringLiteral("29 uploaded"));
        QCOMPARE(textOf(QStringLiteral("uploadFailedText")), QStringLiteral("1 failed"));
        // The refused row, scrolled into view.
        QAbstractItemModel *rows = static_cast<QAbstractItemModel *>(app.container().get<UploadPanelNotifier>().rows());
        // Stays -1 when no row has failed, which the check after the loop catches. The loop would
        // keep the last failed row, but the count above has already shown that there is just one.
        int refusedRow = -1;
        for (int i = 0; i < rows->rowCount(); ++i) {
            if (rows->index(i, 0).data(UploadRows::IsFailedRole).toBool())
                refusedRow = i;
        }
        QVERIFY(refusedRow >= 0);
        // A ListView creates items only for rows in or near its visible part, so the error text of
        // a row further down could not be found as an item before scrolling. The method is called
        // by name because the C++ class of ListView is not public; the grab afterwards makes the
        // window render the new position.
        QMetaObject::invokeMethod(find(QStringLiteral("uploadFileList")), "positionViewAtIndex", Q_ARG(int, refusedRow),
                                  Q_ARG(int, 1 /* ListView.Center */));
        (void)app.window().grabWindow();
        // Hidden error items are skipped. Comparing the whole list, not just searching it, also
        // shows that no other row on display carries an error.
        QStringList errors;
        for (QQuickItem *item : itemsNamed(find(QStringLiteral("uploadFileList")), QStringLiteral("uploadFileError"))) {
            if (item->isVisible())
                errors.append(item->property("text").toString());
        }
        QCOMPARE(errors, QStringList{QStringLiteral("File type not allowed: setup.exe")});
        QCOMPARE(lastToast(app.container()), QStringLiteral("29 uploaded · 1 failed"));

        // The tree in one call, the blocked file never announced.
        const auto batches = app.standin().requests("POST", kFolderBatch);
        // The picked folder itself is not among the paths: they are relative to it, and a parent
        // comes before its child. The files lying directly in the root add no path.
        QCOMPARE(batches.size(), 1);
        QCOMPARE(stringsOf(batches.first().json()["folders"]), (QStringList{QStringLiteral("q1"), QStringLiteral("q1/march")}));
        // Files are counted across all the announcing requests, not the requests themselves, so
        // the check does not depend on how the files are split into calls.
        int announced = 0;
        for (const auto &request : app.standin().requests("POST", kInit)) {
            const standin::Json body = request.json();
            for (const auto &file : body["files"]) {
                QVERIFY(file.value("filename", "") != "setup.exe");
                ++announced;
            }
        }
        QCOMPARE(announced, 29);

        // The duplicate check of the batch may still turn its spinner.
        QVERIFY(waitUntilStill(app.window(), {QStringLiteral("uploadCheckSpinner")}));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-panel-") + locale.left(2)).isEmpty());

        // A finished row's mark tells where its file went once the pointer rests on it.
        (void)app.window().grabWindow();
        // isVisible stays true for a row the list has created but clips away, so a mark qualifies
        // only if its centre lies inside the list's area in scene coordinates. Otherwise the
        // pointer would be moved to a place where no mark can be hovered.
        QQuickItem *fileList = find(QStringLiteral("uploadFileList"));
        const QRectF listArea = fileList->mapRectToScene(QRectF(0, 0, fileList->width(), fileList->height()));
        QQuickItem *mark = nullptr;
        for (QQuickItem *item : itemsNamed(fileList, QStringLiteral("uploadGoToLocation"))) {
            if (item->isVisible() && listArea.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))))
                mark = item;
        }
        QVERIFY(mark);
        QQuickItem *markRow = mark;
        // The mark sits somewhere inside its row's item. The walk goes up the parents until it
        // meets the row, or ends at null if no parent has that name.
        while (markRow && markRow->objectName() != u"uploadFileRow")
            markRow = markRow->parentItem();
        QVERIFY(markRow);
        // The row is found again in the model by its id, because the order in which the items were
        // collected says nothing about the position in the model.
        const int markId = markRow->property("rowId").toInt();
        int markAt = -1;
        for (int i = 0; i < rows->rowCount(); ++i) {
            if (rows->index(i, 0).data(UploadRows::RowIdRole).toInt() == markId)
                markAt = i;
        }
        // Before any hover the label is the general one. If the id had not been found, markAt
        // would be -1, the index invalid and the text empty, so this comparison covers that case
        // too.
        QCOMPARE(rows->index(markAt, 0).data(UploadRows::LocationLabelRole).toString(), QStringLiteral("Go to location"));
        // The pointer is first put 30 pixels above the mark, so the second move really enters it
        // from outside and triggers the hover.
        QTest::mouseMove(&app.window(), centreOf(mark) - QPoint(0, 30));
        QTest::mouseMove(&app.window(), centreOf(mark));
        QTRY_VERIFY(rows->index(markAt, 0).data(UploadRows::LocationLabelRole).toString().startsWith(QStringLiteral("Quarterly reports")));
        // The model's text has to reach the row on screen as well: the first check reads the
        // model, this one the property of the row's item.
        QCOMPARE(markRow->property("locationLabel").toString(), rows->index(markAt, 0).data(UploadRows::LocationLabelRole).toString());
        QVERIFY(waitUntilStill(app.window(), {QStringLiteral("uploadCheckSpinner")}));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-panel-location-") + locale.left(2)).isEmpty());
        QTest::mouseMove(&app.window(), QPoint(10, 10));

        // After the batch the rest is built, in one request.
        QVERIFY(app.clock().advanceUntil([&] { return app.standin().requests("POST", kRagBulk).size() == 1; }, 100));
        // Another 5 seconds of fake time pass and waiting events are delivered, so a second build
        // request, had the files been split, would have had time to show up before the count is
        // taken again.
        app.clock().advance(5000);
        drainEvents();
        QCOMPARE(app.standin().requests("POST", kRagBulk).size(), 1);
        QCOMPARE(app.standin().requests("POST", kRagBulk).first().json()["knowledgeIds"].size(), size_t(29));
        app.container().get<LocaleController>().setLocale(QStringLiteral("en_US"));
    }

    // a/b/c.txt and a/d.txt: the paths a and a/b in this order; each file in
    // its folder. The system's own files and links are left out.
    void folderTreeInOneCall()
    {
        StateEnv s;
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).filePath(QStringLiteral("Pack"));
        // These three are the files expected to go up. The system files below lie beside d.txt in
        // the same folder, so leaving them out has to happen file by file and not by skipping a
        // folder.
        const QString c = writeFile(root, QStringLiteral("a/b/c.txt"));
        const QString d = writeFile(root, QStringLiteral("a/d.txt"));
        const QString top = writeFile(root, QStringLiteral("top.md"));
        writeFile(root, QStringLiteral("a/.DS_Store"));
        writeFile(root, QStringLiteral("a/~$draft.docx"));
        writeFile(dir.path(), QStringLiteral("outside/secret.txt"));
        // The linked folder lies next to the root, not in it. secret.txt could thus be reached
        // only by following the link, and would then appear among the announced names.
        QVERIFY(QFile::link(QDir(dir.path()).filePath(QStringLiteral("outside")), QDir(root).filePath(QStringLiteral("linked"))));
        QVERIFY(QFile::link(top, QDir(root).filePath(QStringLiteral("top-link.md"))));

        s.uploadFolder(root);
        const auto batches = s.env.standin().requests("POST", kFolderBatch);
        QCOMPARE(batches.size(), 1);
        const standin::Json batch = batches.first().json();
        QCOMPARE(stringsOf(batch["folders"]), (QStringList{QStringLiteral("a"), QStringLiteral("a/b")}));
        QCOMPARE(batch.value("rootFolderName", ""), std::string("Pack"));
        // A key that is absent and one that is null both count as not sent. The value is looked at
        // only after contains has confirmed the key.
        QVERIFY(!batch.contains("inheritParent") || batch["inheritParent"].is_null());

        QTRY_VERIFY(s.panel().isUploadComplete());
        // Keyed by file name alone, which works because the names in this tree are all different.
        // A missing or null folder id is stored as an empty string.
        QHash<QString, QString> folderOf; // file name -> folder id announced with it
        for (const auto &request : s.env.standin().requests("POST", kInit)) {
            const standin::Json body = request.json();
            for (const auto &file : body["files"])
                folderOf.insert(QString::fromStdString(file.value("filename", "")),
                                QString::fromStdString(file.value("folderId", standin::Json("")).is_string()
                                                           ? file["folderId"].get<std::string>() : std::string()));
        }
        // Three entries are c.txt, d.txt and top.md. A system file or the link top-link.md would
        // make it more.
        QCOMPARE(folderOf.size(), 3);
        QVERIFY(!folderOf.contains(QStringLiteral("secret.txt")));
        QVERIFY(!folderOf.value(QStringLiteral("c.txt")).isEmpty());
        QVERIFY(folderOf.value(QStringLiteral("c.txt")) != folderOf.value(QStringLiteral("d.txt")));
        QVERIFY(folderOf.value(QStringLiteral("top.md")) != folderOf.value(QStringLiteral("d.txt")));
        Q_UNUSED(c);
        Q_UNUSED(d);
    }

    // A finished row's mark tells where its file went, looked up once when
    // the pointer first comes to it; a lookup that fails keeps "Go to
    // location" and the next visit asks again.
    void locationLabelOnHover()
    {
        StateEnv s;
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).filePath(QStringLiteral("Pack"));
        writeFile(root, QStringLiteral("a/b/deep.txt"));
        writeFile(root, QStringLiteral("top.md"));
        s.uploadFolder(root);
        QTRY_VERIFY(s.panel().isUploadComplete());
        auto *rows = static_cast<QAbstractItemModel *>(s.panel().rows());
        // Stays attached for the rest of the test and checks the model's signals and indexes while
        // the labels change, so a badly announced change fails the test even when the final text
        // is right.
        QAbstractItemModelTester tester(rows);
        const auto rowOf = [rows](const QString &name) {
            for (int at = 0; at < rows->rowCount(); ++at) {
                if (rows->index(at, 0).data(UploadRows::DisplayNameRole).toString() == name)
                    return at;
            }
            return -1;
        };
        const auto labelOf = [rows](int at) { return rows->index(at, 0).data(UploadRows::LocationLabelRole).toString(); };
        const auto idOf = [rows](int at) { return rows->index(at, 0).data(UploadRows::RowIdRole).toInt(); };
        const int deep = rowOf(QStringLiteral("deep.txt"));
        const int top = rowOf(QStringLiteral("top.md"));
        QVERIFY(deep >= 0 && top >= 0);
        QCOMPARE(labelOf(deep), QStringLiteral("Go to location"));

        const QString details = QStringLiteral("/v1/documents/detail/:id");
        // Makes the first lookup fail with status 500. The later visit expects a real answer on
        // the same route, so the test relies on this fault being used up by one request.
        s.env.standin().faults().failWith("GET", details, 500);
        s.panel().ensureLocationLabel(idOf(deep));
        QTRY_COMPARE(s.env.count("GET", details), 1);
        drainEvents();
        QCOMPARE(labelOf(deep), QStringLiteral("Go to location"));

        // The stand-in counts the failed lookup before the panel has read
        // its answer: until then a visit asks nothing.
        QTRY_VERIFY((s.panel().ensureLocationLabel(idOf(deep)), s.env.count("GET", details) == 2));
        s.panel().ensureLocationLabel(idOf(deep)); // one lookup while one runs
        // The label is the path of folders from the dropped one downwards, without the file name:
        // a/b/deep.txt in Pack reads "Pack > a > b", and top.md, directly in Pack, just "Pack".
        QTRY_COMPARE(labelOf(deep), QStringLiteral("Pack > a > b"));
        s.panel().ensureLocationLabel(idOf(top));
        QTRY_COMPARE(labelOf(top), QStringLiteral("Pack"));
        s.panel().ensureLocationLabel(idOf(deep)); // known: not asked again
        drainEvents();
        // Three requests in all: the failed one and the successful one for deep.txt, and one for
        // top.md. The repeated calls while a lookup ran and after the label was known added none.
        QCOMPARE(s.env.count("GET", details), 3);
    }

    // Two folders dropped together, and a sign-out while the first one's
    // dialog is open: the second one is not asked about any more.
    void droppedFoldersStopAtSignOut()
    {
        StateEnv s;
        QTemporaryDir dir;
        const QString first = QDir(dir.path()).filePath(QStringLiteral("A"));
        const QString second = QDir(dir.path()).filePath(QStringLiteral("B"));
        writeFile(first, QStringLiteral("a.txt"));
        writeFile(second, QStringLiteral("b.txt"));
        s.screen.uploadDroppedFiles({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
        QTRY_VERIFY(s.screen.uploadFolderDialog()->shown());
        QCOMPARE(s.screen.uploadFolderDialog()->folderName(), QStringLiteral("A"));
        // Resetting the workspace scope stands for the sign-out. The dialog of the first folder is
        // still open and is answered afterwards, so the answer arrives in a session that has
        // ended.
        s.container().resetScope(core::Scope::Workspace);
        s.screen.uploadFolderDialog()->upload();
        drainEvents();
        // Neither folder goes on: no dialog opens for B, and the late "Upload" for A creates no
        // folder tree.
        QVERIFY(!s.screen.uploadFolderDialog()->shown());
        QCOMPARE(s.env.standin().requests("POST", kFolderBatch).size(), 0);
    }

    void folderRules_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("toast");
        QTest::newRow("only the system's files") << QStringList{".DS_Store", "Thumbs.db", "._a.txt", "~$b.docx"}
                                                 << QStringLiteral("No files found in the selected folder");
        QStringList many;
        // Counts from 0 to 100, which gives 101 names, one more than the limit quoted in the
        // toast.
        for (int i = 0; i < 101; ++i)
            many << QStringLiteral("f%1.txt").arg(i);
        QTest::newRow("101 files") << many << QStringLiteral("You can upload up to 100 files at a time");
    }
    void folderRules()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, toast);
        StateEnv s;
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).filePath(QStringLiteral("F"));
        for (const QString &name : names)
            writeFile(root, name);
        // Waited for directly, without answering a dialog. That works because these folders are
        // refused before the dialog opens; uploadFolder of StateEnv would be needed otherwise.
        waitForTask(s.screen.uploadFolderAt(root, false));
        QCOMPARE(lastToast(s.container()), toast);
        QVERIFY(!s.screen.uploadFolderDialog()->shown());
        QCOMPARE(s.env.standin().requests("POST", kFolderBatch).size(), 0);
        QVERIFY(!s.panel().shown());
    }

    // An empty file of a folder is refused in its row; the others go.
    void emptyFileOfAFolderIsRefused()
    {
        StateEnv s;
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).filePath(QStringLiteral("F"));
        writeFile(root, QStringLiteral("full.txt"));
        // An explicit empty array replaces the helper's default text, giving a file of zero bytes
        // with an otherwise accepted ending.
        writeFile(root, QStringLiteral("empty.txt"), QByteArray());
        s.uploadFolder(root);
        QTRY_VERIFY(s.panel().isUploadComplete());
        QCOMPARE(s.panel().title(), QStringLiteral("Finished with errors"));
        QCOMPARE(s.panel().completedText(), QStringLiteral("1 uploaded"));
        QCOMPARE(s.panel().failedText(), QStringLiteral("1 failed"));
        QCOMPARE(lastToast(s.container()), QStringLiteral("1 uploaded · 1 failed"));
    }

    void panelCounts_data()
    {
        QTest::addColumn<QList<int>>("statuses"); // UploadStatus per row
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("ring");
        const int progress = int(UploadStatus::progress);
        const int done = int(UploadStatus::done);
        const int failed = int(UploadStatus::failed);
        const int rejected = int(UploadStatus::rejected);
        // The failed file counts as done but not as completed: 2 of 3 are settled, 1 of them
        // successfully, and 1 is still going. The ring shows 2/3, rounded to 67%; the running
        // file's own 0.4 is not part of it, or it would read 80%.
        QTest::newRow("running") << QList<int>{done, failed, progress} << QStringLiteral("Uploading 1 item")
                                 << QStringLiteral("2 of 3 done · 1 completed") << QStringLiteral("67%");
        QTest::newRow("complete") << QList<int>{done, done, done} << QStringLiteral("Upload complete")
                                  << QStringLiteral("3 items uploaded") << QString();
        QTest::newRow("one complete") << QList<int>{done} << QStringLiteral("Upload complete")
                                      << QStringLiteral("1 item uploaded") << QString();
        // All three are settled here, so the ring now shows the share that succeeded, again 2 of
        // 3. A rejected file weighs the same as a failed one.
        QTest::newRow("errors") << QList<int>{done, done, rejected} << QStringLiteral("Finished with errors") << QString()
                                << QStringLiteral("67%");
    }
    void panelCounts()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, ring);
        StateEnv s;
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < statuses.size(); ++i)
            files << writeFile(dir.path(), QStringLiteral("f%1.txt").arg(i));
        // The outcomes are set straight on the provider, with no transfer involved, so each row of
        // data gives an exact mix of statuses. The file path identifies a row, which is why the
        // names have to differ.
        s.knowledge().initializeUploadItems(files, files);
        for (int i = 0; i < statuses.size(); ++i) {
            switch (UploadStatus(statuses[i])) {
            case UploadStatus::done:
                s.knowledge().markFileComplete(files[i]);
                break;
            case UploadStatus::failed:
                s.knowledge().markFileFailed(files[i], QStringLiteral("Upload failed"));
                break;
            case UploadStatus::rejected:
                s.knowledge().markFileRejected(files[i], QStringLiteral("File type not allowed: x"));
                break;
            case UploadStatus::progress:
                s.knowledge().updateFileProgress(files[i], 0.4);
                break;
            }
        }
        QCOMPARE(s.panel().title(), title);
        QCOMPARE(s.panel().subtitle(), subtitle);
        QCOMPARE(s.panel().ringText(), ring);
        QAbstractItemModelTester tester(static_cast<QAbstractItemModel *>(s.panel().rows()));
        QCOMPARE(static_cast<QAbstractItemModel *>(s.panel().rows())->rowCount(), statuses.size());
    }

    // Two batches finishing within 3 s: one build request for both; a later
    // batch asks only for its own file. The clock is the test's, so a slow
    // machine does not part the first two.
    void closeBatchesBuildOnce()
    {
        // The only StateEnv here with a fake clock: time moves by the calls below, so the waits
        // can be measured to within a few milliseconds.
        StateEnv s(true);
        FakeClock &clock = s.env.clock();
        s.container().get<AutoBuildKnowledgeNotifier>().setEnabled(true);
        QTemporaryDir dir;
        // The count goes on from batch to batch, so the number passed in is the total so far: 1, 2
        // and then 3.
        const auto uploaded = [&s](int count) { return s.knowledge().state().completedCount == count; };
        // The duplicate check of the last batch, which holds its build, is done.
        const auto checked = [&s] {
            return s.container().get<UploadDuplicateCheckNotifier>().state().status != UploadCheckStatus::checking;
        };
        s.screen.startFileUpload({writeFile(dir.path(), QStringLiteral("a.txt"))}, true);
        // Small steps of 5 keep the time noted next close to the real moment of completion. With
        // coarse steps the error could use up the 100 ms margin the later check works with.
        QVERIFY(clock.advanceUntil([&] { return uploaded(1); }, 5));
        const qint64 firstDone = clock.monotonicMs();
        s.screen.startFileUpload({writeFile(dir.path(), QStringLiteral("b.txt"))}, true);
        QVERIFY(clock.advanceUntil([&] { return uploaded(2); }, 5));
        const qint64 secondDone = clock.monotonicMs();
        // Guards the test's own premise: if the second batch came after the first one's wait had
        // run out, two requests would be correct and the checks below would mean nothing.
        QVERIFY2(secondDone - firstDone < 2000, "the second upload took the whole wait");
        QVERIFY(clock.advanceUntil(checked, 5));
        QVERIFY2(clock.monotonicMs() - secondDone < 2900, "the check took the whole wait");
        // Goes to 2900 ms after the second completion. With completions at 200 and 400 and the
        // check over at 450, it advances 2850 to reach 3300: more than 3 s after the first, yet
        // still no request, so the second batch restarted the wait. The check before this line
        // keeps the step positive.
        clock.advance(secondDone + 2900 - clock.monotonicMs());
        QCOMPARE(s.env.standin().requests("POST", kRagBulk).size(), 0);
        QVERIFY(clock.advanceUntil([&] { return s.env.standin().requests("POST", kRagBulk).size() == 1; }, 5));
        QCOMPARE(s.env.standin().requests("POST", kRagBulk).first().json()["knowledgeIds"].size(), size_t(2));
        QCOMPARE(s.screen.autoBuiltKnowledgeIds().size(), 2);
        s.screen.startFileUpload({writeFile(dir.path(), QStringLiteral("c.txt"))}, true);
        QVERIFY(clock.advanceUntil([&] { return uploaded(3) && checked(); }, 10));
        // Coarser steps will do here, because only the number of requests matters and no moment is
        // measured.
        QVERIFY(clock.advanceUntil([&] { return s.env.standin().requests("POST", kRagBulk).size() == 2; }, 100));
        QCOMPARE(s.env.standin().requests("POST", kRagBulk).last().json()["knowledgeIds"].size(), size_t(1));
    }

    // The folder dialog's answers: nothing after Cancel, never "inherit" at
    // the top level, "inherit" by default inside a folder.
    void folderDialogAnswers_data()
    {
        QTest::addColumn<bool>("toTopLevel");
        QTest::addColumn<int>("choice"); // -1: keep the default, 0: private, 1: inherit
        QTest::addColumn<bool>("cancel");
        // An empty optional means cancelled, which has to stay distinct from false, the answer
        // "upload without inheriting".
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("cancelled") << false << -1 << true << std::optional<bool>();
        // The choice 1 calls chooseInherit(true) although the dialog shows no permissions, and the
        // answer must still be false: the top level wins over a stored choice.
        QTest::newRow("top level") << true << 1 << false << std::optional<bool>(false);
        QTest::newRow("inside, default") << false << -1 << false << std::optional<bool>(true);
        QTest::newRow("inside, private") << false << 0 << false << std::optional<bool>(false);
    }
    void folderDialogAnswers()
    {
        QFETCH(bool, toTopLevel);
        QFETCH(int, choice);
        QFETCH(bool, cancel);
        QFETCH(std::optional<bool>, answer);
        UploadFolderDialogState dialog;
        // The returned task stays open until upload or cancel is called, so the dialog can be
        // examined and operated in between. It is waited for only after that.
        auto asking = dialog.ask(QStringLiteral("Pack"), toTopLevel);
        QVERIFY(dialog.shown());
        QCOMPARE(dialog.showsPermissions(), !toTopLevel);
        if (choice >= 0)
            dialog.chooseInherit(choice == 1);
        if (cancel)
            dialog.cancel();
        else
            dialog.upload();
        QCOMPARE(waitForTask(std::move(asking)), answer);
        QVERIFY(!dialog.shown());
    }

    // Closing while files go asks first; "Cancel uploads" stops them all,
    // drops their rows and puts the panel away.
    void closeAsksThenCancels()
    {
        StateEnv s;
        QTemporaryDir dir;
        // Each storage request is held for 5 seconds, so both files are still on their way while
        // the dialog is opened twice and answered.
        s.env.standin().faults().delay("PUT", QStringLiteral("/storage/*key"), 5000, standin::FaultSwitches::kAlways);
        s.screen.startFileUpload({writeFile(dir.path(), QStringLiteral("a.txt")), writeFile(dir.path(), QStringLiteral("b.txt"))}, true);
        QTRY_COMPARE(s.env.standin().requests("PUT", QStringLiteral("/storage/*key")).size(), 2);
        DialogHost &dialogs = s.container().get<DialogHost>();
        s.panel().close();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.request(dialogs.topId())->title, QStringLiteral("Cancel uploads?"));
        dialogs.primaryPressed(dialogs.topId()); // "Keep uploading"
        QCOMPARE(dialogs.count(), 0);
        QVERIFY(s.panel().shown());
        s.panel().close();
        // The second close opened a new dialog, so the id on top is asked for again and not reused
        // from the first.
        dialogs.secondaryPressed(dialogs.topId()); // "Cancel uploads"
        QTRY_VERIFY(!s.panel().shown());
        QCOMPARE(s.knowledge().state().uploadItems.size(), 0);
        // Both files are given up in one abort call, which is sent in the background and so has to
        // be waited for. The two checks after it make sure that a cancelled file is neither
        // confirmed nor counted as failed.
        QTRY_COMPARE(s.env.standin().requests("POST", QStringLiteral("/v3/documents/pre-signed-upload/abort/batch")).size(), 1);
        drainEvents();
        QCOMPARE(s.env.standin().requests("POST", QStringLiteral("/v3/documents/pre-signed-upload/confirm/batch")).size(), 0);
        QCOMPARE(s.knowledge().state().failedCount, 0);
    }

    // Picked files follow the batch rules: 101 files start nothing.
    void tooManyPickedFiles()
    {
        StateEnv s;
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 101; ++i)
            files << writeFile(dir.path(), QStringLiteral("f%1.txt").arg(i));
        // This variant returns a task, so the test can wait for the refusal itself. A plain check
        // right after a start in the background could pass merely because nothing had happened
        // yet.
        waitForTask(s.screen.startFileUploadTask(files, true));
        QCOMPARE(lastToast(s.container()), QStringLiteral("You can upload up to 100 files at a time"));
        QVERIFY(!s.panel().shown());
    }

    // Another place of the main frame, or the download panel, puts the
    // panel away; the upload goes on. A batch shown afresh counts only its
    // own files, whatever the batch put away still reports.
    void otherPlacesHideThePanel()
    {
        StateEnv s;
        QTemporaryDir dir;
        s.screen.startFileUpload({writeFile(dir.path(), QStringLiteral("a.txt"))}, true);
        QTRY_VERIFY(s.panel().shown());
        // The two panels exclude each other in both directions: showing the downloads hides the
        // uploads at once, and the next upload further down hides the downloads.
        s.container().get<DownloadNotifier>().showOverlay();
        QVERIFY(!s.panel().shown());
        s.screen.startFileUpload({writeFile(dir.path(), QStringLiteral("b.txt"))}, true);
        QTRY_VERIFY(s.panel().shown());
        QVERIFY(!s.container().get<DownloadNotifier>().overlayShown());
        s.container().get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Chat);
        QVERIFY(!s.panel().shown());
        QTRY_COMPARE(s.knowledge().state().completedCount, 1);
        // Both files stored, the hidden batch's too.
        QTRY_VERIFY([&] {
            const standin::Json documents = s.env.standin().data()[QStringLiteral("upload")].value("documents", standin::Json::object());
            int confirmed = 0;
            for (const auto &document : documents)
                confirmed += document.value("state", "") == "confirmed";
            return confirmed == 2;
        }());
        // Reports of the first batch that are still waiting are delivered now, before the counts
        // are read again. They must stay at 1 of 1 and not become 2.
        drainEvents();
        QCOMPARE(s.knowledge().state().completedCount, 1);
        QCOMPARE(s.knowledge().state().totalFiles, 1);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc code has to be included at the end,
// after the full class definition.
KESTRUM_REGISTER_TEST(TestDesktopUploads)
#include "tst_desktop_uploads.moc"

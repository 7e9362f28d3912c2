// The knowledge feature's own state through both layouts' drives, on the
// real shell over the stand-in's Studio drive: the folder a person opens and
// the items they select are the feature's (FolderNavigationNotifier,
// SelectionModeNotifier), which uploads, analyses and bulk actions read,
// whichever layout shows them; and what follows a delete, a rename and an AI
// build of listed items (KnowledgeItemActions), whichever layout asked;
// and what follows an upload batch (UploadFlow): its duplicate check and the
// automatic build of what the check lets go, whichever layout uploaded.

#include "generated/l10n.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "routes/drive_data.h"
#include "harness/test_registry.h"
#include "app/storage/cache_auth.h"
#include "app/storage/cache_preferences.h"
#include "os/fake_analytics_sink.h"
#include "os/fake_file_picker.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/date_range_filters.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/rag_eligibility.h"
#include "pages/knowledge/layout_drive.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/selection_mode.h"
#include "services/analytics/analytics_service.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kMove = QStringLiteral("/v2/knowledge/folder/move-documents");

class Drive : public LayoutDrive {
public:
    using LayoutDrive::LayoutDrive;
    // Uploads `path` from the layout's upload menu and waits until its row is done.
    bool uploadFile(platform::FakeFilePicker &picker, const QString &path)
    {
        picker.setPickedPaths({path});
        if (!waitUntilStill(window()))
            return false;
        if (phone()) {
            if (!click(QStringLiteral("knowledgeUploadButton")) || !waitFor(QStringLiteral("knowledgeUploadEntry_file"))
                || !click(QStringLiteral("knowledgeUploadEntry_file")))
                return false;
        } else if (!click(QStringLiteral("desktopHeaderUploadFiles"))
                   && (!click(QStringLiteral("desktopHeaderNewButton")) || !waitFor(QStringLiteral("desktopNewUploadFiles"))
                       || !click(QStringLiteral("desktopNewUploadFiles")))) {
            return false;
        }
        const KnowledgeProvider &knowledge = KnowledgeProvider::fileList(container());
        return clock().advanceUntil([&] {
            const auto &rows = knowledge.state().uploadItems;
            return rows.size() == 1 && rows.first().status == UploadStatus::done && rows.first().knowledgeId;
        });
    }
    // The knowledge ids the automatic build was asked for.
    QStringList built()
    {
        QStringList out;
        for (const auto &request : standin().requests("POST", QStringLiteral("/v1/documents/trigger-rag/bulk"))) {
            const auto body = request.json();
            for (const auto &id : body["knowledgeIds"])
                out.append(QString::fromStdString(id.get<std::string>()));
        }
        return out;
    }
    // Opens the folder as a person does: a tap, or a double click.
    bool openFolder(const QString &id)
    {
        if (!QTest::qWaitFor([&] { return rowOf(id) != nullptr; }, 10000))
            return false;
        return phone() ? click(rowOf(id)) : doubleClick(rowOf(id));
    }
    // Selects two rows: a long press and a tap, or a click and a Control click.
    bool selectTwo(const QString &first, const QString &second)
    {
        if (!QTest::qWaitFor([&] { return rowOf(first) && rowOf(second); }, 10000) || !waitUntilStill(window()))
            return false;
        SelectionModeNotifier &selection = container().get<SelectionModeNotifier>();
        if (phone()) {
            if (!holdRow(first) || !waitUntilStill(window()) || !click(rowOf(second)))
                return false;
        } else if (!click(rowOf(first)) || !click(rowOf(second), Qt::ControlModifier)) {
            return false;
        }
        return QTest::qWaitFor([&selection] { return selection.state().selectedIds.size() == 2; }, 5000);
    }
    // The entry `action` of the row's menu: the phone's action sheet, the
    // desktop's menu from the row's menu button.
    bool chooseForRow(const QString &id, const QString &action)
    {
        const auto loaded = [this] { return phone() ? !screen()->listLoading() : desk() && !desk()->isLoading(); };
        // A long folder makes only the rows near its view: the desktop's
        // list is moved to the row, which is brought whole into view.
        if (!phone() && QTest::qWaitFor(loaded, 10000) && !rowOf(id)) {
            if (const auto index = desk()->getFileIndexById(id))
                QMetaObject::invokeMethod(find(QStringLiteral("desktopKnowledgeList")), "positionViewAtIndex",
                                          Q_ARG(int, *index), Q_ARG(int, 0));
        }
        if (!QTest::qWaitFor([&] { return loaded() && rowOf(id) != nullptr; }, 10000) || !waitUntilStill(window())) {
            qWarning("no row %s shown (loaded: %d)", qPrintable(id), int(loaded()));
            return false;
        }
        const QString button = phone() ? QStringLiteral("knowledgeItemMore")
                                       : QStringLiteral("desktopKnowledgeFileRowMenuButton");
        if (!phone()) {
            scrollIntoView(find(QStringLiteral("desktopKnowledgeList")), rowOf(id));
            if (!waitUntilStill(window()))
                return false;
            // The floating processing status stands over the list's bottom
            // right corner, where a low row's menu button may be: such a row
            // is brought to the list's top.
            QQuickItem *status = find(QStringLiteral("desktopRagFloatingStatus"));
            QQuickItem *more = itemsNamed(rowOf(id), button).value(0);
            const auto index = desk()->getFileIndexById(id);
            if (status && more && index
                && status->mapRectToScene(QRectF(0, 0, status->width(), status->height()))
                       .contains(more->mapToScene(QPointF(more->width() / 2, more->height() / 2)))) {
                QMetaObject::invokeMethod(find(QStringLiteral("desktopKnowledgeList")), "positionViewAtIndex",
                                          Q_ARG(int, *index), Q_ARG(int, 0));
                if (!QTest::qWaitFor([&] { return rowOf(id) != nullptr; }, 5000) || !waitUntilStill(window()))
                    return false;
            }
        }
        if (!click(itemsNamed(rowOf(id), button).value(0))) {
            qWarning("the row's menu button takes no click");
            return false;
        }
        const QString entry = (phone() ? QStringLiteral("knowledgeFileSheetEntry_")
                                       : QStringLiteral("desktopFileContextMenuEntry_"))
            + action;
        // Under a heavy load the desktop's menu may not open from the first
        // click (cause not found yet); the click is given once more, as a
        // person would, and said in the log.
        if (!waitFor(entry) && !phone()) {
            qWarning("no menu entry %s after the first click: clicking again", qPrintable(entry));
            if (!waitUntilStill(window()) || !click(itemsNamed(rowOf(id), button).value(0)))
                return false;
        }
        if (!waitFor(entry)) {
            qWarning("no menu entry %s", qPrintable(entry));
            return false;
        }
        return waitUntilStill(window()) && click(entry);
    }
    bool chooseForSelection(const QString &action)
    {
        const QString button = (phone() ? QStringLiteral("knowledgeSelectionAction_")
                                        : QStringLiteral("desktopSelectionAction_"))
            + action;
        return waitFor(button) && waitUntilStill(window()) && click(button);
    }
    // The name the row of `id` shows ("" without a row).
    QString nameShown(const QString &id)
    {
        QQuickItem *item = rowOf(id);
        return item ? item->property(phone() ? "fullName" : "name").toString() : QString();
    }
    // Minji's own files that the list shows, at most `count`.
    QList<models::KnowledgeDataResponse> ownFiles(const QList<models::KnowledgeDataResponse> &list, int count)
    {
        QList<models::KnowledgeDataResponse> out;
        for (const auto &item : list) {
            if (out.size() < count && !item.isFolder() && item.owner.id == kMinjiId
                && (out.isEmpty() || item.isKnowledgeShared == out.constFirst().isKnowledgeShared)
                && item.originalFilename.contains(u'.') && rowOf(item.id))
                out.append(item);
        }
        return out;
    }
    // The open-group count asked of the duplicate analysis.
    int clusterCountRequests()
    {
        int out = 0;
        for (const standin::Request &request : standin().requests()) {
            if (request.method == "GET" && request.path.endsWith(u"/knowledge/analyze/clusters")
                && request.query.queryItemValue(QStringLiteral("take")) == u"1")
                ++out;
        }
        return out;
    }
    // The layout's move chooser, shown for one item: its folder rows, and
    // the one entered by a tap or a click.
    QList<QQuickItem *> moveFolders()
    {
        QList<QQuickItem *> out;
        const QString name = phone() ? QStringLiteral("moveFilesFolder") : QStringLiteral("desktopMoveFolderRow");
        for (QQuickItem *item : itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->isEnabled() && item->property("opacity").toReal() > 0.9)
                out.append(item);
        }
        return out;
    }
    bool confirmMove()
    {
        const QString button = phone() ? QStringLiteral("moveFilesConfirm") : QStringLiteral("desktopMoveConfirm");
        return waitFor(button) && waitUntilStill(window()) && click(button);
    }
    bool endSelection()
    {
        return waitUntilStill(window())
            && click(phone() ? QStringLiteral("knowledgeSelectionClose") : QStringLiteral("desktopSelectionClose"));
    }
    // Types `text` into the search box and asks for all its results.
    bool searchAll(const QString &text)
    {
        const QString field = phone() ? QStringLiteral("knowledgeSearchField") : QStringLiteral("desktopKnowledgeSearchField");
        if (!click(field) || !QTest::qWaitFor([&] { return find(field)->hasActiveFocus(); }, 5000))
            return false;
        typeText(window(), text);
        if (phone()) {
            if (!waitFor(QStringLiteral("knowledgeSeeAllResults")) || !click(QStringLiteral("knowledgeSeeAllResults")))
                return false;
        } else {
            // The quick search goes out after a pause of typing.
            clock().advance(400);
            if (!waitFor(QStringLiteral("desktopSearchSeeAll")))
                return false;
            QTest::keyClick(&window(), Qt::Key_Return);
        }
        return QTest::qWaitFor([this] { return phone() ? screen()->showAllResults() && !screen()->listLoading()
                                                       : desk()->isSearchResultMode() && !desk()->searchIsLoading(); },
                               10000)
            && waitUntilStill(window());
    }
    // Chooses the updated period `value`: the filter sheet's period, or the
    // header's updated filter.
    bool choosePeriod(const QString &value)
    {
        if (!phone()) {
            const auto option = [&]() -> QQuickItem * {
                for (QQuickItem *item : itemsNamed(window().contentItem(), QStringLiteral("filterOption"))) {
                    if (item->isVisible() && item->property("value").toString() == value)
                        return item;
                }
                return nullptr;
            };
            return click(QStringLiteral("desktopUpdatedFilter")) && QTest::qWaitFor([&] { return option(); }, 5000)
                && waitUntilStill(window()) && click(option());
        }
        const QString dropdown = QStringLiteral("knowledgeFilterDropdown_period");
        return click(QStringLiteral("knowledgeFilterButton")) && waitFor(QStringLiteral("knowledgeFilterApply"))
            && waitUntilStill(window()) && click(dropdown)
            && QTest::qWaitFor([&] { return find(dropdown)->property("checked").toBool(); }, 5000)
            && waitUntilStill(window()) && click(QStringLiteral("knowledgeFilterOption_") + value)
            && click(QStringLiteral("knowledgeFilterApply"));
    }
    // Sorts by name, A to Z: the sort sheet's first order, or the name
    // column's header.
    bool sortByName()
    {
        if (!phone())
            return click(QStringLiteral("desktopSortName"));
        return waitUntilStill(window()) && click(QStringLiteral("knowledgeSortButton"))
            && waitFor(QStringLiteral("knowledgeSortOption")) && waitUntilStill(window())
            && click(QStringLiteral("knowledgeSortOption"));
    }
    // Presses on `from`, moves in steps to `to` and lets go there.
    void drag(QQuickItem *from, QQuickItem *to)
    {
        (void)window().grabWindow();
        const auto centre = [](QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        const QPoint start = centre(from);
        const QPoint end = centre(to);
        QTest::mousePress(&window(), Qt::LeftButton, {}, start);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(&window(), start + (end - start) * i / steps);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, end);
    }
    // The desktop's folder tree entry named `name`.
    QQuickItem *treeFolder(const QString &name)
    {
        for (QQuickItem *item : itemsNamed(window().contentItem(), QStringLiteral("desktopFolderTreeItem"))) {
            if (item->isVisible() && item->property("name").toString() == name)
                return item;
        }
        return nullptr;
    }
    // Types `text` into the search box and waits for its quick results.
    bool typeSearch(const QString &text)
    {
        const QString field = phone() ? QStringLiteral("knowledgeSearchField") : QStringLiteral("desktopKnowledgeSearchField");
        if (!click(field) || !QTest::qWaitFor([&] { return find(field)->hasActiveFocus(); }, 5000))
            return false;
        typeText(window(), text);
        // The desktop's quick search goes out after a pause of typing.
        if (!phone())
            clock().advance(400);
        return waitFor(phone() ? QStringLiteral("knowledgeQuickResult") : QStringLiteral("desktopSearchDropdownResult"))
            && waitUntilStill(window());
    }
    // The first quick result of a file (its name has an extension).
    QQuickItem *quickFileResult()
    {
        const QString name = phone() ? QStringLiteral("knowledgeQuickResult") : QStringLiteral("desktopSearchDropdownResult");
        for (QQuickItem *item : itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->property("title").toString().contains(u'.'))
                return item;
        }
        return nullptr;
    }
    // The search the service was asked for last.
    std::optional<standin::Request> lastSearch()
    {
        const auto sent = standin().requests("GET", QStringLiteral("/v1/knowledge/search"));
        return sent.isEmpty() ? std::nullopt : std::optional(sent.constLast());
    }
};

} // namespace

class TestKnowledgeFaces : public QObject {
    Q_OBJECT
    // A delete confirmed, of one file from its menu or of two selected: the
    // rows go after the settle, the selection ends, the toast tells the
    // mode's success (shared files are deleted for everyone), and the
    // open-group count is read again once.
    void deleteFlow(Drive &f, int count)
    {
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(f.container());
        const auto files = f.ownFiles(knowledge.state().fileData, count);
        QCOMPARE(files.size(), count);
        if (count == 1) {
            QVERIFY(f.chooseForRow(files.at(0).id, QStringLiteral("delete")));
        } else {
            QVERIFY(f.selectTwo(files.at(0).id, files.at(1).id));
            QVERIFY(f.chooseForSelection(QStringLiteral("delete")));
        }
        QVERIFY(f.waitFor(QStringLiteral("dialogPrimary")));
        QVERIFY(waitUntilStill(f.window()));
        f.standin().clearRequests();
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QVERIFY(f.clock().advanceUntil([&] {
            return std::none_of(files.cbegin(), files.cend(), [&](const auto &item) { return f.rowOf(item.id); });
        }));
        const DeleteMode mode = files.at(0).isKnowledgeShared ? DeleteMode::deleteShared : DeleteMode::moveToTrash;
        QTRY_VERIFY(f.lastToasts().contains(DeleteConfig::forMode(mode, count).successMessage));
        QCOMPARE(f.standin().requests("DELETE", QStringLiteral("/v1/knowledge")).size(), 1);
        QVERIFY(!f.container().get<SelectionModeNotifier>().state().isSelectionMode);
        for (const auto &item : files)
            QVERIFY(!f.drive().contains(item.id));
        QTRY_VERIFY(f.clusterCountRequests() >= 1);
        drainEvents();
        QCOMPARE(f.clusterCountRequests(), 1);
    }

private Q_SLOTS:
    // An upload with the automatic build on: the batch's check runs, and
    // what it finds clear is built once; the upload view closed while the
    // check still runs changes nothing (the build does not read the view's
    // rows).
    void uploadBuild_data()
    {
        QTest::addColumn<DeviceType>("device");
        QTest::addColumn<bool>("closeWhileChecking");
        for (const DeviceType device : {DeviceType::Mobile, DeviceType::Desktop}) {
            const char *name = device == DeviceType::Mobile ? "phone" : "desktop";
            QTest::addRow("%s, view kept", name) << device << false;
            QTest::addRow("%s, view closed while checking", name) << device << true;
        }
    }
    void uploadBuild()
    {
        QFETCH(DeviceType, device);
        QFETCH(bool, closeWhileChecking);
        Drive f(device);
        auto &picker = f.app().platform().add(std::make_unique<platform::FakeFilePicker>());
        QVERIFY(f.openDrive());
        QVERIFY(QCoro::waitFor(
            f.container().get<CachePreferences>().saveData(CachePreferences::kAutoBuildKnowledgeKey, true)));
        f.container().get<AutoBuildKnowledgeNotifier>().setEnabled(true);
        QTRY_VERIFY(f.container().get<AutoBuildKnowledgeNotifier>().enabled());
        // The check answers only once the clock has gone on.
        f.standin().data()[QStringLiteral("analyze")]["pollsUntilDone"] = 6;
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Orchard survey.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("pear orchard survey rows soil drainage frost pockets");
        file.close();
        QVERIFY(f.uploadFile(picker, path));
        const QString knowledgeId = *KnowledgeProvider::fileList(f.container()).state().uploadItems.first().knowledgeId;
        UploadDuplicateCheckNotifier &check = f.container().get<UploadDuplicateCheckNotifier>();
        QCOMPARE(check.state().status, UploadCheckStatus::checking);
        if (closeWhileChecking) {
            QVERIFY(f.click(f.phone() ? QStringLiteral("uploadProgressClose") : QStringLiteral("uploadClose")));
            QTRY_VERIFY(!f.find(f.phone() ? QStringLiteral("uploadProgressTitle") : QStringLiteral("uploadProgressPanel"))
                        || !f.find(f.phone() ? QStringLiteral("uploadProgressTitle") : QStringLiteral("uploadProgressPanel"))->isVisible());
            QCOMPARE(check.state().status, UploadCheckStatus::checking);
        }
        QVERIFY(f.clock().advanceUntil([&] { return !f.built().isEmpty(); }, 100));
        QCOMPARE(f.built(), QStringList{knowledgeId});
        // Once: nothing more follows.
        f.clock().advance(5000);
        drainEvents();
        QCOMPARE(f.built(), QStringList{knowledgeId});
    }

    void folderAndSelection_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::newRow("desktop") << DeviceType::Desktop;
        QTest::newRow("phone") << DeviceType::Mobile;
    }
    // A folder opened and two of its files selected: the feature stands
    // in the folder, by id and name, and holds the two files with the
    // documents a bulk action sends; ending the selection ends it there.
    void folderAndSelection()
    {
        QFETCH(DeviceType, deviceType);
        Drive f(deviceType);
        QVERIFY(f.openDrive());
        // The first folder the list shows that holds two files or more.
        models::KnowledgeDataResponse folder;
        QHash<QString, models::KnowledgeDataResponse> inside;
        for (const auto &item : KnowledgeProvider::fileList(f.container()).state().fileData) {
            if (folder.folderId || !item.isFolder() || !item.status.isEmpty() || !f.rowOf(item.id))
                continue;
            const auto listed = f.drive(item.folderId);
            if (std::count_if(listed.cbegin(), listed.cend(), [](const auto &entry) { return !entry.isFolder(); }) >= 2) {
                folder = item;
                inside = listed;
            }
        }
        QVERIFY(folder.folderId);

        FolderNavigationNotifier &navigation = f.container().get<FolderNavigationNotifier>();
        QVERIFY(f.openFolder(folder.id));
        QTRY_COMPARE(navigation.state().currentFolderId(), folder.folderId);
        QTRY_COMPARE(navigation.currentFolderNameText(), folder.originalFilename);

        // The first two files the folder's list shows.
        QStringList files;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                files.clear();
                const QList<models::KnowledgeDataResponse> &shown =
                    KnowledgeProvider::fileList(f.container()).state().fileDataInFolder;
                for (const auto &item : shown) {
                    if (!item.isFolder() && files.size() < 2 && f.rowOf(item.id))
                        files.append(item.id);
                }
                return files.size() == 2;
            }(),
            10000);
        QVERIFY(f.selectTwo(files.at(0), files.at(1)));
        const SelectionModeState &selected = f.container().get<SelectionModeNotifier>().state();
        QVERIFY(selected.isSelectionMode);
        QCOMPARE(selected.selectedIds, files);
        QCOMPARE(selected.selectedItemFiles,
                 (QStringList{inside.value(files.at(0)).documentId, inside.value(files.at(1)).documentId}));
        QVERIFY(selected.selectedItemFolders.isEmpty());

        QVERIFY(f.endSelection());
        QTRY_VERIFY(!f.container().get<SelectionModeNotifier>().state().isSelectionMode);
        QVERIFY(f.container().get<SelectionModeNotifier>().state().selectedIds.isEmpty());
        QCOMPARE(navigation.state().currentFolderId(), folder.folderId);
    }

    // What the person may do with a selection comes from their own entries:
    // a file of theirs shared with someone else as a viewer stays theirs to
    // act on, a file shared with them as a viewer limits the selection.
    void selectionRights_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        // The desktop read any "viewer" entry, whoever it named.
        QTest::newRow("desktop") << DeviceType::Desktop;
        QTest::newRow("phone") << DeviceType::Mobile;
    }
    void selectionRights()
    {
        QFETCH(DeviceType, deviceType);
        Drive f(deviceType);
        QVERIFY(f.openDrive());
        const QString me = f.container().get<CacheAuth>().userInfo().idText();
        const QString workspace = f.container().get<CacheAuth>().xOrgId();
        QVERIFY(!me.isEmpty());
        const auto viewerEntry = [](const models::KnowledgeDataResponse &item, const auto &names) {
            return item.document
                && std::any_of(item.document->documentPermissions.cbegin(), item.document->documentPermissions.cend(),
                               [&](const auto &entry) { return entry.permissionType == u"viewer" && names(entry); });
        };
        // Someone else by name; the person, or the whole workspace they are in.
        const auto other = [&](const auto &entry) { return entry.entityType == u"user" && entry.entityId != me; };
        const auto mine = [&](const auto &entry) {
            return (entry.entityType == u"user" && entry.entityId == me)
                || (entry.entityType == u"organization" && entry.entityId == workspace);
        };
        QString ownShared;
        QString sharedWithMe;
        for (const auto &item : KnowledgeProvider::fileList(f.container()).state().fileData) {
            if (item.isFolder() || !f.rowOf(item.id))
                continue;
            const bool owned = item.owner.id == me || item.ownerId == me;
            if (owned && ownShared.isEmpty() && viewerEntry(item, other))
                ownShared = item.id;
            if (!owned && sharedWithMe.isEmpty() && viewerEntry(item, mine))
                sharedWithMe = item.id;
        }
        QVERIFY(!ownShared.isEmpty());
        QVERIFY(!sharedWithMe.isEmpty());
        QVERIFY(f.selectTwo(ownShared, sharedWithMe));
        const SelectionModeState &selected = f.container().get<SelectionModeNotifier>().state();
        QCOMPARE(selected.selectedIds, (QStringList{ownShared, sharedWithMe}));
        QCOMPARE(selected.viewerOrEditorItems, QStringList{sharedWithMe});
        QVERIFY(f.endSelection());
        QTRY_VERIFY(!f.container().get<SelectionModeNotifier>().state().isSelectionMode);
    }

    // A file moved into a folder from its menu, through either layout's
    // chooser: one request naming the folder, the app's loading cover on
    // while it runs, the row gone from the list and the selection ended.
    void moveIntoAFolder_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::newRow("desktop") << DeviceType::Desktop;
        // The phone moved without the loading cover.
        QTest::newRow("phone") << DeviceType::Mobile;
    }
    void moveIntoAFolder()
    {
        QFETCH(DeviceType, deviceType);
        Drive f(deviceType);
        QVERIFY(f.openDrive());
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(f.container());
        const auto files = f.ownFiles(knowledge.state().fileData, 1);
        QCOMPARE(files.size(), 1);
        QVERIFY(f.chooseForRow(files.at(0).id, QStringLiteral("move")));
        QTRY_VERIFY(!f.moveFolders().isEmpty());
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(f.click(f.moveFolders().constFirst()));
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(!grabScreenshot(f.window(), f.phone() ? QStringLiteral("move-into-folder-handheld-en")
                                                      : QStringLiteral("move-into-folder-desktop-en"))
                     .isEmpty());
        bool covered = false;
        HomeProvider &home = f.container().get<HomeProvider>();
        QObject::connect(&home, &HomeProvider::stateChanged, &home, [&] {
            covered = covered || home.state().isGlobalLoading;
        });
        f.standin().clearRequests();
        QVERIFY(f.confirmMove());
        QTRY_VERIFY(f.lastToasts().contains(S::current().toast_move_completed()));
        const auto sent = f.standin().requests("POST", kMove);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.constFirst().json()["targetFolderId"].is_string());
        QVERIFY(covered);
        QTRY_VERIFY(!f.rowOf(files.at(0).id));
        QVERIFY(!f.container().get<SelectionModeNotifier>().state().isSelectionMode);
        QVERIFY(!home.state().isGlobalLoading);
    }

    // What follows an item action, the same through both faces; each face
    // words the outcome its own way.
    void itemActions_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("action");
        for (const auto &[device, name] : {std::pair{DeviceType::Desktop, "desktop"}, std::pair{DeviceType::Mobile, "phone"}}) {
            for (const char *action : {"delete one", "delete two", "rename in a folder", "build"})
                QTest::addRow("%s, %s", name, action) << device << QString::fromLatin1(action);
        }
    }
    void itemActions()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, action);
        Drive f(deviceType);
        // Minji's files wait for a build that failed before, so one may be asked for.
        if (action == u"build") {
            for (standin::Json &item : standin::drive::items(f.standin())) {
                if (item.value("ownerId", "") == kMinjiId.toStdString() && item.value("mimeType", "") != "folder")
                    item["status"] = "failed";
            }
        }
        QVERIFY(f.openDrive());
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(f.container());
        if (action.startsWith(u"delete")) {
            deleteFlow(f, action == u"delete one" ? 1 : 2);
            return;
        }
        if (action == u"build") {
            // A file of Minji's the AI build takes: sent as asked; the row
            // shows it queued.
            std::optional<models::KnowledgeDataResponse> file;
            for (const auto &item : f.ownFiles(knowledge.state().fileData, 50)) {
                if (!file && rag_eligibility::canBuildKnowledge(item, true) && item.status != u"processing")
                    file = item;
            }
            QVERIFY(file);
            f.standin().clearRequests();
            QVERIFY(f.chooseForRow(file->id, f.phone() ? QStringLiteral("build") : QStringLiteral("buildKnowledge")));
            QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/documents/trigger-rag/bulk")).size(), 1);
            const auto sent = f.standin().requests("POST", QStringLiteral("/v1/documents/trigger-rag/bulk")).constFirst();
            QCOMPARE(sent.json()["knowledgeIds"], standin::Json::array({file->id.toStdString()}));
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (const auto &item : knowledge.state().fileData) {
                        if (item.id == file->id)
                            return item.status == u"in_queue";
                    }
                    return false;
                }(),
                10000);
            if (!f.phone())
                QVERIFY(f.lastToasts().contains(S::current().toast_build_knowledge_started()));
            return;
        }

        // A file of a folder renamed from its menu: the row shows the new
        // name as soon as the service took it, without waiting for a reload.
        std::optional<models::KnowledgeDataResponse> file;
        QString folderRow;
        std::optional<QString> folder;
        for (const auto &item : knowledge.state().fileData) {
            if (file || !item.isFolder() || !item.status.isEmpty())
                continue;
            for (const auto &inside : f.drive(item.folderId)) {
                if (!file && !inside.isFolder() && inside.owner.id == kMinjiId && inside.originalFilename.contains(u'.')) {
                    file = inside;
                    folderRow = item.id;
                    folder = item.folderId;
                }
            }
        }
        QVERIFY(file);
        if (f.phone())
            QVERIFY(f.scrollUntil([&] { return f.rowOf(folderRow) != nullptr; }));
        QVERIFY(f.openFolder(folderRow));
        QTRY_COMPARE(f.container().get<FolderNavigationNotifier>().state().currentFolderId(), folder);
        QVERIFY(f.chooseForRow(file->id, QStringLiteral("rename")));
        const QString field = f.phone() ? QStringLiteral("addFolderField") : QStringLiteral("desktopFolderNameField");
        QTRY_VERIFY(f.find(field) && f.find(field)->hasActiveFocus());
        QVERIFY(waitUntilStill(f.window()));
        // The phone selects the name before the extension; the desktop the whole name.
        if (!f.phone())
            QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        typeText(f.window(), QStringLiteral("Renamed notes"));
        const QString renamed = QStringLiteral("Renamed notes")
            + file->originalFilename.mid(file->originalFilename.lastIndexOf(u'.'));
        // A list read again answers late.
        f.standin().faults().delay("GET", QStringLiteral("/v3/knowledge/list"), 15000, standin::FaultSwitches::kAlways);
        f.standin().clearRequests();
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.lastToasts().contains(S::current().toastRenameCompleted()));
        const auto sent = f.standin().requests("PATCH", QStringLiteral("/v1/knowledge/") + file->id);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(sent.constFirst().json()["name"].get<std::string>()), renamed);
        QTRY_COMPARE_WITH_TIMEOUT(f.nameShown(file->id), renamed, 5000);
        QVERIFY(!f.container().get<SelectionModeNotifier>().state().isSelectionMode);
        f.standin().faults().clear();
    }

    // The loads of the lists, the same through both faces.
    void listLoads_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("flow");
        for (const auto &[device, name] : {std::pair{DeviceType::Desktop, "desktop"}, std::pair{DeviceType::Mobile, "phone"}}) {
            for (const char *flow : {"list narrowed to a period", "results sorted keep their period",
                                     "results narrowed, then left"})
                QTest::addRow("%s, %s", name, flow) << device << QString::fromLatin1(flow);
        }
    }
    void listLoads()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, flow);
        Drive f(deviceType);
        QVERIFY(f.openDrive());
        const QString period = QStringLiteral("last_7_days");
        // The days a period covers count back from the app's clock.
        const auto range = date_range_filters::getDateRangeFromPeriod(period, f.clock().now());
        QVERIFY(range);
        if (flow == u"list narrowed to a period") {
            f.standin().clearRequests();
            QVERIFY(f.choosePeriod(period));
            QTRY_VERIFY(!f.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).isEmpty());
            const standin::Request sent = f.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).constLast();
            QCOMPARE(sent.queryValue(QStringLiteral("startDate")), range->start);
            QCOMPARE(sent.queryValue(QStringLiteral("endDate")), range->end);
            return;
        }
        // All results, narrowed to the period, then sorted by name: the new
        // order is asked for with the period still applied.
        QVERIFY(f.searchAll(QStringLiteral("a")));
        f.standin().clearRequests();
        QVERIFY(f.choosePeriod(period));
        QTRY_VERIFY(f.lastSearch() && !f.lastSearch()->queryValue(QStringLiteral("startDate")).isEmpty());
        QCOMPARE(f.lastSearch()->queryValue(QStringLiteral("startDate")), range->start);
        QTRY_VERIFY(f.phone() ? !f.screen()->listLoading() && !f.find(QStringLiteral("knowledgeFilterApply"))
                              : !f.desk()->searchIsLoading());
        QVERIFY(waitUntilStill(f.window()));
        if (flow == u"results narrowed, then left") {
            // The period stays with the results: the search box cleared,
            // the list comes back without it, and a search after starts
            // unfiltered.
            QCOMPARE(f.lastSearch()->queryValue(QStringLiteral("keyword")), QStringLiteral("a"));
            f.standin().clearRequests();
            QVERIFY(f.click(f.phone() ? QStringLiteral("knowledgeSearchClear") : QStringLiteral("desktopKnowledgeSearchClear")));
            QTRY_VERIFY(f.phone() ? !f.screen()->showAllResults() : !f.desk()->isSearchResultMode());
            QTRY_VERIFY(!f.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).isEmpty());
            const standin::Request listed = f.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).constLast();
            QVERIFY(listed.queryValue(QStringLiteral("startDate")).isEmpty());
            QVERIFY(listed.queryValue(QStringLiteral("keyword")).isEmpty());
            QVERIFY(!f.lastSearch());
            QVERIFY(f.container().get<KnowledgeFilterProvider>().search() == KnowledgeFilter());
            QVERIFY(f.container().get<KnowledgeFilterProvider>().list().updated != period);
            QTRY_VERIFY(f.phone() ? !f.screen()->listLoading() : !f.desk()->isLoading());
            QVERIFY(waitUntilStill(f.window()));
            QVERIFY(f.searchAll(QStringLiteral("b")));
            QTRY_VERIFY(f.lastSearch());
            QCOMPARE(f.lastSearch()->queryValue(QStringLiteral("keyword")), QStringLiteral("b"));
            QVERIFY(f.lastSearch()->queryValue(QStringLiteral("startDate")).isEmpty());
            return;
        }
        f.standin().clearRequests();
        QVERIFY(f.sortByName());
        QTRY_VERIFY(f.lastSearch());
        const standin::Request sorted = *f.lastSearch();
        QCOMPARE(sorted.queryValue(QStringLiteral("keyword")), QStringLiteral("a"));
        QCOMPARE(sorted.queryValue(QStringLiteral("order")), QStringLiteral("asc"));
        QCOMPARE(sorted.queryValue(QStringLiteral("startDate")), range->start);
        QCOMPARE(sorted.queryValue(QStringLiteral("endDate")), range->end);
    }

    // Moves and openings the faces leave to the feature: a move counted
    // once it went (and, after a drop on the desktop, the folder list the
    // move dialog reads is read again), a folder's path from the service,
    // a file of the quick results previewed.
    void movesAndOpenings_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("flow");
        // The desktop's drop sent its move past the folder list: the move
        // was not counted, and the folder list kept the item where it was.
        QTest::newRow("desktop, file dropped on a folder") << DeviceType::Desktop << QStringLiteral("drop");
        QTest::newRow("phone, file moved from the move page") << DeviceType::Mobile << QStringLiteral("move page");
        QTest::newRow("desktop, subfolder's path") << DeviceType::Desktop << QStringLiteral("path");
        QTest::newRow("desktop, quick result previewed") << DeviceType::Desktop << QStringLiteral("preview");
        QTest::newRow("phone, quick result previewed") << DeviceType::Mobile << QStringLiteral("preview");
    }
    void movesAndOpenings()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, flow);
        Drive f(deviceType);
        auto &sink = f.app().platform().add(std::make_unique<platform::FakeAnalyticsSink>());
        f.container().get<AnalyticsService>().setConsent(true);
        QVERIFY(f.openDrive());
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(f.container());

        if (flow == u"preview") {
            auto &launcher = f.container().get<preview::FilePreviewLauncher>();
            QSignalSpy previews(&launcher, &preview::FilePreviewLauncher::previewRequested);
            QVERIFY(f.typeSearch(QStringLiteral("Budget")));
            QQuickItem *result = f.quickFileResult();
            QVERIFY(result);
            const QString title = result->property("title").toString();
            QVERIFY(f.click(result));
            QTRY_COMPARE(previews.size(), 1);
            const QVariantMap request = previews.constFirst().constFirst().toMap();
            QCOMPARE(request.value(QStringLiteral("fileName")).toString(), title);
            QVERIFY(!request.value(QStringLiteral("documentId")).toString().isEmpty());
            return;
        }

        if (flow == u"path") {
            // A folder of the top level holding a folder: both opened, the
            // path shows them, as the service gave it for the second.
            models::KnowledgeDataResponse outer;
            models::KnowledgeDataResponse inner;
            for (const auto &item : knowledge.state().fileData) {
                if (outer.folderId || !item.isFolder() || !item.status.isEmpty() || !f.rowOf(item.id))
                    continue;
                for (const auto &inside : f.drive(item.folderId)) {
                    if (!outer.folderId && inside.isFolder() && inside.status.isEmpty()) {
                        outer = item;
                        inner = inside;
                    }
                }
            }
            QVERIFY(outer.folderId && inner.folderId);
            QVERIFY(f.openFolder(outer.id));
            QTRY_COMPARE(f.desk()->currentFolderIdText(), *outer.folderId);
            QTRY_VERIFY(!f.desk()->isLoading());
            const QString asked = QStringLiteral("/v1/knowledge/folder/:id/breadcrumb");
            // The outer folder's own path is asked for beside its list and may
            // reach the stand-in after the list is in: wait for it first.
            QTRY_COMPARE(f.standin().requests("GET", asked).size(), qsizetype(1));
            f.standin().clearRequests();
            QVERIFY(f.openFolder(inner.id));
            QTRY_COMPARE(f.desk()->currentFolderIdText(), *inner.folderId);
            QTRY_COMPARE(f.standin().requests("GET", asked).size(), qsizetype(1));
            QCOMPARE(f.standin().requests("GET", asked).constFirst().path,
                     QStringLiteral("/v1/knowledge/folder/") + *inner.folderId + QStringLiteral("/breadcrumb"));
            QTRY_COMPARE(f.desk()->breadcrumbNames(), (QStringList{outer.originalFilename, inner.originalFilename}));
            QCOMPARE(f.container().get<FolderNavigationNotifier>().state().currentFolderId(), inner.folderId);
            return;
        }

        const auto files = f.ownFiles(knowledge.state().fileData, 1);
        QCOMPARE(files.size(), 1);
        f.standin().clearRequests();
        if (flow == u"drop") {
            QTRY_VERIFY(f.treeFolder(QStringLiteral("My drafts")));
            QVERIFY(waitUntilStill(f.window()));
            QSignalSpy finished(f.desk(), &DesktopKnowledgeScreenState::moveFinished);
            f.drag(f.rowOf(files.at(0).id), f.treeFolder(QStringLiteral("My drafts")));
            QTRY_COMPARE(finished.size(), 1);
            QVERIFY(finished.constFirst().constFirst().toBool());
            QVERIFY(f.lastToasts().contains(QStringLiteral("Move completed")));
        } else {
            QVERIFY(f.chooseForRow(files.at(0).id, QStringLiteral("move")));
            QTRY_VERIFY(!f.moveFolders().isEmpty());
            QVERIFY(waitUntilStill(f.window()));
            QVERIFY(f.click(f.moveFolders().constFirst()));
            QVERIFY(f.confirmMove());
            QTRY_VERIFY(f.lastToasts().contains(S::current().toast_move_completed()));
        }
        QCOMPARE(f.standin().requests("POST", kMove).size(), qsizetype(1));
        QTRY_VERIFY(!f.rowOf(files.at(0).id));
        QVERIFY(!f.container().get<SelectionModeNotifier>().state().isSelectionMode);
        const auto moved = std::find_if(sink.events.cbegin(), sink.events.cend(), [](const auto &event) {
            return event.name == QLatin1String("knowledge_file_moved");
        });
        QVERIFY(moved != sink.events.cend());
        QVERIFY(moved->params);
        QCOMPARE(moved->params->at("file_count").get<int>(), 1);
        if (flow == u"drop") {
            const auto folderLists = [&f] {
                int out = 0;
                for (const auto &request : f.standin().requests("GET", QStringLiteral("/v2/knowledge/folder"))) {
                    if (request.queryValue(QStringLiteral("take")) == u"100")
                        ++out;
                }
                return out;
            };
            QTRY_COMPARE(folderLists(), 1);
        }
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeFaces)
#include "tst_knowledge_faces.moc"

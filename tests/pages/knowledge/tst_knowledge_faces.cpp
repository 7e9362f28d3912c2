// The knowledge feature's own state through both layouts' drives, on the
// real shell over the stand-in's Studio drive: the folder a person opens and
// the items they select are the feature's (FolderNavigationNotifier,
// SelectionModeNotifier), which uploads, analyses and bulk actions read,
// whichever layout shows them.

#include "harness/quick_items.h"
#include "harness/test_registry.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_tab.h"
#include "pages/knowledge/selection_mode.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

class Drive : public KnowledgeTab {
public:
    explicit Drive(DeviceType device)
        : KnowledgeTab({}, kStudioWorkspace, QStringLiteral("Studio"), device)
    {
    }
    bool phone() { return container().deviceType() == DeviceType::Mobile; }
    DesktopKnowledgeScreenState *desk()
    {
        QQuickItem *content = find(QStringLiteral("desktopKnowledgeContent"));
        return content ? content->findChild<DesktopKnowledgeScreenState *>() : nullptr;
    }
    bool openDrive()
    {
        if (phone())
            return open() && waitUntilStill(window());
        return openDestination(QStringLiteral("drive"), QStringLiteral("desktopKnowledgeContent"))
            && QTest::qWaitFor([this] { return desk() && !desk()->isLoading() && desk()->rows()->count() > 0; }, 10000)
            && waitUntilStill(window());
    }
    // The row of the item `id` in the layout's list, once made.
    QQuickItem *rowOf(const QString &id)
    {
        if (phone())
            return row(id);
        for (QQuickItem *item : itemsNamed(window().contentItem(), QStringLiteral("desktopKnowledgeFileRow"))) {
            if (item->isVisible() && item->property("itemId").toString() == id)
                return item;
        }
        return nullptr;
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
    bool endSelection()
    {
        return waitUntilStill(window())
            && click(phone() ? QStringLiteral("knowledgeSelectionClose") : QStringLiteral("desktopSelectionClose"));
    }
};

} // namespace

class TestKnowledgeFaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
};

KESTRUM_REGISTER_TEST(TestKnowledgeFaces)
#include "tst_knowledge_faces.moc"

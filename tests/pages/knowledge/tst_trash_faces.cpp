// The workspace's trash through both layouts' faces, on the real shell over
// the stand-in's Studio drive: the same three files trashed, two of them
// selected and restored, the third deleted for good from its row's menu.

#include "harness/quick_items.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_tab.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/trash_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Minji in her Studio workspace in `device`'s layout, its trash holding only
// what the test puts there.
class Trash : public KnowledgeTab {
public:
    explicit Trash(DeviceType device)
        : KnowledgeTab({}, kStudioWorkspace, QStringLiteral("Studio"), device)
    {
        standin::Json &items = standin().data()[QStringLiteral("trash")]["items"];
        const std::string studio = kStudioWorkspace.toStdString();
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&studio](const standin::Json &item) { return item.value("orgId", "") == studio; }),
                    items.end());
    }
    bool phone() { return container().deviceType() == DeviceType::Mobile; }

    QStringList trashThreeFiles() { return trashOwnFiles(container(), 3); }
    // The layout's trash, opened as a person opens it, its rows in.
    bool openTrash()
    {
        if (phone()) {
            if (!open() || !click(QStringLiteral("knowledgeMenuButton"))
                || !waitFor(QStringLiteral("knowledgeMenuEntry_trash")) || !waitUntilStill(window())
                || !click(QStringLiteral("knowledgeMenuEntry_trash")) || !waitFor(QStringLiteral("trashPage")))
                return false;
        } else {
            container().get<DesktopNavigationProvider>().navigateToDrive();
            if (!waitFor(QStringLiteral("desktopSectionTrash")) || !waitUntilStill(window())
                || !click(QStringLiteral("desktopSectionTrash")) || !waitFor(QStringLiteral("desktopTrashContent")))
                return false;
        }
        return QTest::qWaitFor([this] { return rowCount() == 3; }, 10000)
            && waitUntilStill(window(), {QStringLiteral("trashSpinner")});
    }
    QList<QQuickItem *> shownRows()
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : itemsNamed(window().contentItem(), phone() ? QStringLiteral("trashItemRow")
                                                                           : QStringLiteral("trashRow"))) {
            if (item->isVisible())
                out.append(item);
        }
        return out;
    }
    int rowCount() { return int(shownRows().size()); }
    // Selects the first two rows as the layout does: a long press and a
    // tap, or a click and a Control click.
    bool selectTwo()
    {
        const QList<QQuickItem *> rows = shownRows();
        TrashProvider &trash = container().get<TrashProvider>();
        if (rows.size() < 2)
            return false;
        if (phone()) {
            (void)window().grabWindow();
            const QPoint at = rows.at(0)->mapToScene(QPointF(rows.at(0)->width() / 3, rows.at(0)->height() / 2)).toPoint();
            QTest::mousePress(&window(), Qt::LeftButton, {}, at);
            const bool held = QTest::qWaitFor([&trash] { return trash.state().isSelectionMode; }, 5000);
            QTest::mouseRelease(&window(), Qt::LeftButton, {}, at);
            if (!held || !waitUntilStill(window()) || !click(rows.at(1)))
                return false;
        } else {
            if (!click(rows.at(0)) || !QTest::qWaitFor([&trash] { return trash.state().isSelectionMode; }, 5000)
                || !waitUntilStill(window()) || !click(rows.at(1), Qt::ControlModifier))
                return false;
        }
        return QTest::qWaitFor([&trash] { return trash.state().selectedItems.size() == 2; }, 5000)
            && waitUntilStill(window());
    }
    bool confirm()
    {
        return waitFor(QStringLiteral("dialogPrimary")) && waitUntilStill(window())
            && click(QStringLiteral("dialogPrimary"));
    }
    bool inDrive(const QString &name)
    {
        for (const standin::Json &item : standin().data()[QStringLiteral("knowledge")]["items"]) {
            if (item.value("orgId", "") == kStudioWorkspace.toStdString()
                && item.value("originalFilename", "") == name.toStdString())
                return true;
        }
        return false;
    }
};

} // namespace

class TestTrashFaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void restoreAndDelete_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::newRow("desktop") << DeviceType::Desktop;
        QTest::newRow("phone") << DeviceType::Mobile;
    }
    // Two selected files go back to the drive: the selection ends, the list
    // is loaded again, the duplicate review counts its groups anew and the
    // overlay is gone. The third is deleted for good from its menu.
    void restoreAndDelete()
    {
        QFETCH(DeviceType, deviceType);
        Trash f(deviceType);
        const QStringList names = f.trashThreeFiles();
        QCOMPARE(names.size(), 3);
        QVERIFY(f.openTrash());
        TrashProvider &trash = f.container().get<TrashProvider>();

        QVERIFY(f.selectTwo());
        const QStringList chosen = trash.state().selectedItems;
        QStringList restored;
        for (const QString &id : chosen)
            restored.append(trash.itemOf(id)->originalFilenameText());
        f.standin().clearRequests();
        QVERIFY(f.click(f.phone() ? QStringLiteral("trashSelection_restore") : QStringLiteral("trashSelectionRestore")));
        QVERIFY(f.confirm());
        QTRY_VERIFY_WITH_TIMEOUT(f.rowCount() == 1, 10000);
        QTRY_VERIFY(!trash.state().isSelectionMode);
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/knowledge/restore")).size(), 1);
        for (const QString &name : restored)
            QVERIFY(f.inDrive(name));
        QVERIFY(!f.standin().requests("GET", QStringLiteral("/v1/knowledge/analyze/clusters")).isEmpty());
        QTRY_VERIFY(!f.container().get<HomeProvider>().state().isGlobalLoading);
        QVERIFY(f.container().get<ToastHelper>().count() > 0);

        QVERIFY(waitUntilStill(f.window()));
        QQuickItem *last = f.shownRows().value(0);
        QVERIFY(last);
        QVERIFY(f.click(itemsNamed(last, f.phone() ? QStringLiteral("trashRowMore") : QStringLiteral("trashRowMenuButton"))
                            .value(0)));
        const QString remove = f.phone() ? QStringLiteral("trashAction_delete") : QStringLiteral("trashMenuDelete");
        QVERIFY(f.waitFor(remove));
        QVERIFY(waitUntilStill(f.window()));
        QVERIFY(f.click(remove));
        QVERIFY(f.confirm());
        QTRY_VERIFY_WITH_TIMEOUT(f.find(f.phone() ? QStringLiteral("trashEmptyTitle") : QStringLiteral("trashEmptyState")),
                                 10000);
        QCOMPARE(f.standin().requests("DELETE", QStringLiteral("/v1/knowledge/forever")).size(), 1);
        QVERIFY(trash.state().accumulatedTrashItems.isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestTrashFaces)
#include "tst_trash_faces.moc"

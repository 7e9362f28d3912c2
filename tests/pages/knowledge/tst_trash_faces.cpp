// The workspace's trash through both layouts' faces, on the real shell over
// the stand-in's Studio drive: the same three files trashed, two of them
// selected and restored, the third deleted for good from its row's menu;
// and a scroll to the list's end while a search waits for typing to pause.

#include "harness/quick_items.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_tab.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/trash_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QQuickItem>
#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>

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
    // One own file trashed and `count - 1` copies of its entry beside it,
    // named "beta-001.txt" on; the entries' ids in list order.
    QStringList trashMany(int count)
    {
        if (trashOwnFiles(container(), 1).size() != 1)
            return {};
        standin::Json &items = standin().data()[QStringLiteral("trash")]["items"];
        const std::string studio = kStudioWorkspace.toStdString();
        const auto own = std::find_if(items.begin(), items.end(),
                                      [&studio](const standin::Json &item) { return item.value("orgId", "") == studio; });
        if (own == items.end())
            return {};
        const standin::Json original = *own;
        QStringList ids{QString::fromStdString(original.value("id", ""))};
        for (int i = 1; i < count; ++i) {
            standin::Json copy = original;
            const QString id = QStringLiteral("kn_trash_copy_%1").arg(i, 3, 10, QChar(u'0'));
            copy["id"] = id.toStdString();
            copy["originalFilename"] = QStringLiteral("beta-%1.txt").arg(i, 3, 10, QChar(u'0')).toStdString();
            items.push_back(copy);
            ids.append(id);
        }
        return ids;
    }
    QStringList loadedIds()
    {
        QStringList ids;
        for (const models::TrashItem &item : container().get<TrashProvider>().state().accumulatedTrashItems)
            ids.append(item.idText());
        return ids;
    }
    // The layout's trash, opened as a person opens it; `beforeOpening` runs
    // just before the click that opens it.
    bool showTrash(const std::function<void()> &beforeOpening = {})
    {
        if (phone()) {
            if (!open() || !click(QStringLiteral("knowledgeMenuButton"))
                || !waitFor(QStringLiteral("knowledgeMenuEntry_trash")) || !waitUntilStill(window()))
                return false;
            if (beforeOpening)
                beforeOpening();
            return click(QStringLiteral("knowledgeMenuEntry_trash")) && waitFor(QStringLiteral("trashPage"));
        }
        container().get<DesktopNavigationProvider>().navigateToDrive();
        if (!waitFor(QStringLiteral("desktopSectionTrash")) || !waitUntilStill(window()))
            return false;
        if (beforeOpening)
            beforeOpening();
        return click(QStringLiteral("desktopSectionTrash")) && waitFor(QStringLiteral("desktopTrashContent"));
    }
    // Types into the layout's search field (the phone's behind its search
    // button).
    bool typeSearch(const QString &text)
    {
        if (phone() && (!click(QStringLiteral("trashSearch")) || !waitFor(QStringLiteral("trashSearchField"))
                        || !waitUntilStill(window())))
            return false;
        if (!click(QStringLiteral("trashSearchField")))
            return false;
        QQuickItem *field = find(QStringLiteral("trashSearchField"));
        if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 5000))
            return false;
        typeText(window(), text);
        return QTest::qWaitFor([field, text] { return field->property("text").toString() == text; }, 5000);
    }
    // Turns the mouse wheel over the list until `done` holds.
    bool scrollUntil(const std::function<bool()> &done, int turns = 60)
    {
        QQuickItem *list = find(QStringLiteral("trashList"));
        if (!list)
            return false;
        for (int i = 0; i < turns && !done(); ++i) {
            (void)window().grabWindow();
            const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
            QWheelEvent wheel(at, window().mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // Notches apart in time, as a hand turns the wheel.
            m_wheelTime += 500;
            wheel.setTimestamp(m_wheelTime);
            QCoreApplication::sendEvent(&window(), &wheel);
            (void)QTest::qWaitFor([list] { return !list->property("moving").toBool(); }, 2000);
        }
        return done();
    }
    quint64 m_wheelTime = 0;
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

    void scrollDuringSearchPause_data() { restoreAndDelete_data(); }
    // A search typed but not yet run (typing has not paused long enough):
    // a scroll to the list's end appends the next page of the list shown,
    // not a page of the words typed. (The desktop loads every page at once;
    // a failed second page leaves it a page to ask for.) Once the pause is
    // over the search runs.
    void scrollDuringSearchPause()
    {
        QFETCH(DeviceType, deviceType);
        Trash f(deviceType);
        const QStringList all = f.trashMany(120);
        QCOMPARE(all.size(), 120);
        const QString list = QStringLiteral("/v1/knowledge/trash");
        QVERIFY(f.showTrash([&f, &list] {
            if (f.phone())
                return;
            f.standin().faults().delay("GET", list, 0);
            f.standin().faults().failWith("GET", list, 500);
        }));
        TrashProvider &trash = f.container().get<TrashProvider>();
        QTRY_VERIFY_WITH_TIMEOUT(!f.loadedIds().isEmpty() && !trash.state().isLoading
                                     && !trash.state().isLoadingMore && f.standin().faults().pending() == 0,
                                 10000);
        const qsizetype page = f.loadedIds().size();
        QCOMPARE(f.loadedIds(), all.mid(0, page));
        QVERIFY(trash.hasMoreData());
        QVERIFY(waitUntilStill(f.window(), {QStringLiteral("trashSpinner")}));

        QVERIFY(f.typeSearch(QStringLiteral("beta")));
        f.standin().clearRequests();
        // Scrolled until the next page is asked for; the request reaches
        // the stand-in in its own time.
        QVERIFY(f.scrollUntil([&] { return trash.state().isLoadingMore || !f.standin().requests("GET", list).isEmpty(); }));
        QTRY_VERIFY_WITH_TIMEOUT(!f.standin().requests("GET", list).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!trash.state().isLoadingMore && !trash.state().isLoading, 10000);
        const auto asked = f.standin().requests("GET", list);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.constFirst().queryValue(QStringLiteral("keyword")), QString());
        QCOMPARE(asked.constFirst().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(f.loadedIds(), all.mid(0, 2 * page));

        f.clock().advance(1000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.standin().requests("GET", list).isEmpty()
                                     && f.standin().requests("GET", list).constLast().queryValue(QStringLiteral("keyword"))
                                         == QStringLiteral("beta"),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!trash.state().isLoading && !f.loadedIds().contains(all.constFirst()), 10000);
    }
};

KESTRUM_REGISTER_TEST(TestTrashFaces)
#include "tst_trash_faces.moc"

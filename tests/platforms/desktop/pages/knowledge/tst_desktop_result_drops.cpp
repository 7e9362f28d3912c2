// Rows of the drive's search results dragged onto a folder of the tree,
// through the real shell against the stand-in: the move goes out, and the
// moved rows leave the results as they leave the drive's list.

#include "drive_shell.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "platforms/desktop/pages/knowledge/desktop_search_result_rows.h"
#include "routes/demo_files.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

class ResultDropFixture : public testing::DriveShell {
public:
    explicit ResultDropFixture(const QString &locale)
        : DriveShell({.size = QSize(1366, 768), .locale = locale})
    {
        // Labs' "Team library" folder with its files.
        standin::demo_files::addDemoFiles(standin());
    }

    QQuickItem *findWith(const QString &name, const char *property, const QString &value)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->property(property).toString() == value)
                return item;
        }
        return nullptr;
    }
    QQuickItem *result(const QString &id) { return findWith(QStringLiteral("desktopSearchResultRow"), "itemId", id); }
    QStringList resultIds()
    {
        QStringList ids;
        for (const auto &row : screen()->searchRows()->rows())
            ids.append(row.hit.id);
        return ids;
    }
    // Types `text` into the search box and asks for all its results.
    bool search(const QString &text)
    {
        if (!click(find(QStringLiteral("desktopKnowledgeSearchField"))))
            return false;
        testing::typeText(window(), text);
        clock().advance(400);
        QTest::keyClick(&window(), Qt::Key_Return);
        return QTest::qWaitFor([this] {
            return screen()->isSearchResultMode() && !screen()->searchIsLoading() && screen()->searchRows()->count() > 0
                && find(QStringLiteral("desktopSearchResultRow"));
        }, 10000);
    }
    // Presses on `from`, moves in steps to `to` and lets go there.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(&window(), from + (to - from) * i / steps);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, to);
    }
};

} // namespace

class TestDesktopResultDrops : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One result dragged alone, and a selection of two dragged by one of
    // them: the rows go from the results without a new search, and the
    // stand-in's drive holds them in the folder.
    void dropFromResults_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one result, en") << "en_US" << QStringList{"Meeting notes 27.md"};
        QTest::newRow("a selection of two, ko") << "ko_KR" << QStringList{"Meeting notes 27.md", "Meeting notes 28.md"};
    }
    void dropFromResults()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, names);
        ResultDropFixture f(locale);
        QVERIFY(f.openDrive());
        QVERIFY(f.search(QStringLiteral("notes")));
        DesktopKnowledgeScreenState *screen = f.screen();

        QStringList moved;
        for (const auto &row : screen->searchRows()->rows()) {
            if (names.contains(row.hit.originalFilename))
                moved.append(row.hit.id);
        }
        QCOMPARE(moved.size(), names.size());
        for (const QString &id : moved) {
            testing::scrollIntoView(f.find(QStringLiteral("desktopSearchResultList")), f.result(id));
            QTRY_VERIFY(f.result(id));
            if (moved.size() > 1)
                QVERIFY(f.click(f.result(id), Qt::ControlModifier));
        }
        if (moved.size() > 1)
            QTRY_COMPARE(screen->selectedIds().size(), moved.size());

        QQuickItem *library = f.findWith(QStringLiteral("desktopFolderTreeItem"), "name", QStringLiteral("Team library"));
        QVERIFY(library);
        const QString libraryId = library->property("folderId").toString();
        QSignalSpy finished(screen, &DesktopKnowledgeScreenState::moveFinished);
        f.standin().clearRequests();
        f.drag(f.centre(f.result(moved.constLast())), f.centre(library));
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(f.lastToast()));
        QCOMPARE(f.lastToast(), QStringLiteral("Move completed"));
        QVERIFY(screen->isSearchResultMode());
        for (const QString &id : moved) {
            QVERIFY2(!f.resultIds().contains(id), qPrintable(id));
            QTRY_VERIFY(!f.result(id));
        }
        QVERIFY(!screen->isSelectionMode());
        // No new search brought them back or took them away.
        QCOMPARE(f.standin().requests("GET", QStringLiteral("/v1/knowledge/search")).size(), 0);
        const auto inLibrary = f.drive(libraryId);
        for (const QString &id : moved)
            QVERIFY2(inLibrary.contains(id), qPrintable(id));

        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("desktopKnowledgeListSpinner")}));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-result-dropped-") + locale.left(2)).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopResultDrops)
#include "tst_desktop_result_drops.moc"

// The drive's dialogs, menus and sheets on the desktop, each opened by the
// control a person presses; after each press the keyboard's item is a named
// node on screen (desktop_walk.h).

#include "desktop_walk.h"
#include "harness/test_registry.h"

using namespace kestrum;

class TestDesktopWalkDrive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // `steps` from the drive's root; the walk ends on what the last opens.
    void everyStepLeavesTheKeyboardOnANamedControl_data()
    {
        QTest::addColumn<QStringList>("steps");
        const QString menu = QStringLiteral("file:desktopKnowledgeFileRowMenuArea");
        const auto entry = [&](const char *action) {
            return QStringList{menu, QStringLiteral("desktopFileContextMenuEntry_") + QLatin1String(action)};
        };
        QTest::newRow("new menu") << QStringList{QStringLiteral("desktopNewButton")};
        QTest::newRow("new folder") << QStringList{QStringLiteral("desktopNewButton"), QStringLiteral("desktopNewAddFolder")};
        QTest::newRow("upload files chooser")
            << QStringList{QStringLiteral("desktopNewButton"), QStringLiteral("desktopNewUploadFiles")};
        QTest::newRow("upload folder")
            << QStringList{QStringLiteral("desktopNewButton"), QStringLiteral("desktopNewUploadFolder")};
        QTest::newRow("row menu") << QStringList{menu};
        QTest::newRow("row menu by right click") << QStringList{QStringLiteral("right:file:desktopKnowledgeFileRowArea")};
        QTest::newRow("rename") << entry("rename");
        QTest::newRow("move") << entry("move");
        QTest::newRow("edit tags") << entry("tag");
        QTest::newRow("share") << entry("share");
        QTest::newRow("delete") << entry("delete");
        QTest::newRow("preview") << QStringList{QStringLiteral("double:file:desktopKnowledgeFileRowArea")};
        QTest::newRow("selection delete") << QStringList{QStringLiteral("file:desktopKnowledgeFileRowArea"),
                                                         QStringLiteral("desktopSelectionAction_delete")};
        QTest::newRow("trash row menu")
            << QStringList{QStringLiteral("desktopSectionTrash"), QStringLiteral("trashRowMenuButton")};
        QTest::newRow("tag row menu") << QStringList{QStringLiteral("desktopSectionTags"), QStringLiteral("tagRowMenuButton")};
        QTest::newRow("new tag") << QStringList{QStringLiteral("desktopSectionTags"), QStringLiteral("addTagButton")};
        // (Nothing is shared with Minji in the stand-in's drive: no row menu there.)
        QTest::newRow("shared with me") << QStringList{QStringLiteral("desktopSectionShared")};
    }
    void everyStepLeavesTheKeyboardOnANamedControl()
    {
        QFETCH(QStringList, steps);
        testing::SignedInApp app;
        const QStringList faults = testing::walk::walk(app, QStringLiteral("drive"), steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // The arrows from a row's more button: Up from the first row's stays
    // on it (there is no row above), where it went to a row far down the
    // list that no reader names and no ring shows; Down goes to the next
    // row, as from the row itself.
    void arrowsFromTheFirstRowsMoreButton()
    {
        testing::SignedInApp app;
        QQuickWindow &window = app.window();
        QVERIFY(app.openDestination(QStringLiteral("drive"), QStringLiteral("desktopKnowledgeContent")));
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = [&]() -> QQuickItem * {
            for (QQuickItem *row : testing::itemsNamed(window.contentItem(), QStringLiteral("desktopKnowledgeFileRow"))) {
                if (testing::walk::shown(row) && row->property("index").toInt() == 0)
                    return row;
            }
            return nullptr;
        }()) != nullptr);
        QQuickItem *more = testing::firstVisible(first, QStringLiteral("desktopKnowledgeFileRowMenuArea"));
        QVERIFY(more);
        QVERIFY(testing::tabTo(window, more, 80));
        const qreal top = first->mapToScene(QPointF(0, 0)).y();

        QTest::keyClick(&window, Qt::Key_Up);
        QVERIFY(testing::waitUntilStill(window, testing::walk::kLooping));
        QVERIFY2(testing::walk::focusFault(window).isEmpty(), qPrintable(testing::walk::focusFault(window)));
        QQuickItem *focused = window.activeFocusItem();
        QVERIFY2(focused->mapToScene(QPointF(0, 0)).y() < top + first->height(),
                 qPrintable(testing::walk::describe(focused) + QStringLiteral(" lies below the first row")));
        QCOMPARE(focused, more);

        QTest::keyClick(&window, Qt::Key_Down);
        QVERIFY(testing::waitUntilStill(window, testing::walk::kLooping));
        QVERIFY2(testing::walk::focusFault(window).isEmpty(), qPrintable(testing::walk::focusFault(window)));
        QCOMPARE(window.activeFocusItem()->objectName(), QStringLiteral("desktopKnowledgeFileRowKeys"));
        QQuickItem *second = window.activeFocusItem()->parentItem();
        QCOMPARE(second->property("index").toInt(), 1);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopWalkDrive)
#include "tst_desktop_walk_drive.moc"

// The chat's, the composer's, the agents' and the canvas's dialogs and
// menus on the desktop, each opened by the control a person presses; after
// each press the keyboard's item is a named node on screen (desktop_walk.h).

#include "accessibility/answered_chat.h"
#include "desktop_walk.h"
#include "harness/test_registry.h"

using namespace kestrum;

// Qt Test runs the function without the suffix once for each row of its _data twin, so a new
// dialog or menu is covered by adding a row, with no change to the test body.
class TestDesktopWalkWork : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first row, so the screen reader is already active when each row builds
    // its app.
    void initTestCase() { testing::activateScreenReader(); }

    // `destination` of the sidebar (none: the home), then `steps`.
    void everyStepLeavesTheKeyboardOnANamedControl_data()
    {
        // The column names and types must match the QFETCH lines of the test body, which look them
        // up by name at run time.
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        const QString home;
        const QString chat = QStringLiteral("chat");
        const QString agents = QStringLiteral("agents");
        const QString canvas = QStringLiteral("canvas");
        QTest::newRow("model menu") << home << QStringList{QStringLiteral("modelSelector")};
        QTest::newRow("plus menu") << home << QStringList{QStringLiteral("plusButton")};
        QTest::newRow("template menu") << home << QStringList{QStringLiteral("templateButton")};
        QTest::newRow("agent menu") << home << QStringList{QStringLiteral("agentSelector")};
        // Steps go in the order given: the second control belongs to the menu that the first one
        // opens, so the two can't be swapped.
        QTest::newRow("drive picker") << home << QStringList{QStringLiteral("plusButton"), QStringLiteral("plusSelectFromDrive")};
        QTest::newRow("new chat") << home << QStringList{QStringLiteral("sidebarNewChat")};
        // The conversation rows begin with a "hover:" step on the list item, ahead of the press on
        // its more button; keep that order in new rows.
        QTest::newRow("conversation menu") << chat << QStringList{QStringLiteral("hover:conversationItem"), QStringLiteral("conversationMoreButton")};
        QTest::newRow("rename conversation")
            << chat << QStringList{QStringLiteral("hover:conversationItem"), QStringLiteral("conversationMoreButton"), QStringLiteral("conversationRename")};
        QTest::newRow("delete conversation")
            << chat << QStringList{QStringLiteral("hover:conversationItem"), QStringLiteral("conversationMoreButton"), QStringLiteral("conversationDelete")};
        QTest::newRow("agent detail") << agents << QStringList{QStringLiteral("agentCardTap")};
        QTest::newRow("new agent") << agents << QStringList{QStringLiteral("agentNewButton")};
        QTest::newRow("agent's members") << agents << QStringList{QStringLiteral("agentMembersIcon")};
        QTest::newRow("edit agent") << agents << QStringList{QStringLiteral("agentEditIcon")};
        QTest::newRow("delete agent") << agents << QStringList{QStringLiteral("agentDeleteIcon")};
        QTest::newRow("agent sort") << agents << QStringList{QStringLiteral("agentSortButton")};
        QTest::newRow("agent status filter") << agents << QStringList{QStringLiteral("agentStatusFilter")};
        QTest::newRow("canvas") << canvas << QStringList{QStringLiteral("canvasListItemArea")};
        // Each row starts from a new app, so it repeats the whole way: open the canvas from the
        // list, then its menu, then the entry.
        QTest::newRow("canvas menu")
            << canvas << QStringList{QStringLiteral("canvasListItemArea"), QStringLiteral("canvasMoreButton")};
        QTest::newRow("rename canvas") << canvas
                                       << QStringList{QStringLiteral("canvasListItemArea"), QStringLiteral("canvasMoreButton"),
                                                      QStringLiteral("canvasMenuRename")};
        QTest::newRow("delete canvas") << canvas
                                       << QStringList{QStringLiteral("canvasListItemArea"), QStringLiteral("canvasMoreButton"),
                                                      QStringLiteral("canvasMenuDelete")};
    }
    void everyStepLeavesTheKeyboardOnANamedControl()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        // Built inside the test body, so a menu or dialog left open by one row is gone before the
        // next.
        testing::SignedInApp app;
        // Seeded before the walk, as the rows for "chat" need a conversation item to hover over.
        testing::seedAnsweredConversation(app);
        // The walk gives its findings back as texts and an empty list is a pass; joining them by
        // line shows all returned faults in one failure message.
        const QStringList faults = testing::walk::walk(app, destination, steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopWalkWork)
#include "tst_desktop_walk_work.moc"

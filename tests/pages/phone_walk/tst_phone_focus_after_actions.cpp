// Where the phone's keyboard goes after what a person does: a page pushed
// (through the route navigator or a tab's own stack) takes it on its first
// stop once it has come in, and a member's role changed in the role menu
// gives it back to that member's role button. A few sheets the walk set
// right are pictured too.

#include "harness/accessible_tree.h"
#include "harness/quick_items.h"
#include "harness/test_registry.h"
#include "walk_rows.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using namespace kestrum;
using testing::walkRow;

class TestPhoneFocusAfterActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // Each push a person makes: the page holds the keyboard on a named
    // stop on screen, not the page it covers, nor the page's own item.
    void pushedPagesTakeTheKeyboard_data()
    {
        testing::walkColumns();
        // Through the route navigator.
        walkRow("canvas list", 0, {QStringLiteral("chatMenuButton"), QStringLiteral("drawerCanvasShortcut")}, "canvasListPage");
        walkRow("terms of use", 4, {QStringLiteral("profileTerms")}, "webviewPage");
        walkRow("privacy policy", 4, {QStringLiteral("profilePrivacy")}, "webviewPage");
        // Through a tab's own stack of pages.
        walkRow("trash", 1, {QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_trash")}, "trashPage");
        walkRow("group page", 2, {QStringLiteral("settingMenuItem_groups"), QStringLiteral("groupItemOpen")},
                "groupDetailPage");
        walkRow("agent page", 3, {QStringLiteral("agentCard")}, "agentDetailPage");
        // The settings' own pages, sliding in over the menu (the way back
        // in the header takes the keyboard).
        for (const char *page : {"general", "members", "aiConnectors", "groups", "tags", "auditLog", "statsUsage"}) {
            QTest::newRow(qPrintable(QStringLiteral("settings page ") + QString::fromLatin1(page)))
                << 2 << QStringList{QStringLiteral("settingMenuItem_") + QString::fromLatin1(page)} << QStringLiteral("settingScreen");
        }
        walkRow("agent form", 3, {QStringLiteral("agentCreateButton")}, "agentFormPage");
        walkRow("a canvas", 0,
                {QStringLiteral("chatMenuButton"), QStringLiteral("drawerCanvasShortcut"), QStringLiteral("canvasItem")},
                "canvasPage");
    }
    void pushedPagesTakeTheKeyboard() { testing::walkTheRow(); }

    // A member's role changed from the role menu by the keyboard: once the
    // change is made and the list has shown the row again, the keyboard is
    // on that member's role button (named by the new role and the member),
    // on screen, where it fell to an item that reads nothing.
    void aRoleChangeGivesTheKeyboardBackToTheRoleButton()
    {
        const QString sora = QStringLiteral("usr_01HX3KB0ZC");
        testing::PhoneWalk app;
        QQuickWindow &window = app.window();
        QString why;
        QVERIFY(app.chooseTab(2));
        QVERIFY2(app.step(QStringLiteral("settingMenuItem_members"), &why), qPrintable(why));
        QVERIFY(app.waitFor(QStringLiteral("memberRow_") + sora));
        QVERIFY(app.settle());
        const auto picker = [&] {
            return testing::firstVisible(app.find(QStringLiteral("memberRow_") + sora), QStringLiteral("memberRowRolePicker"));
        };
        QVERIFY(picker());
        const QString current = picker()->property("text").toString();
        const QString wanted = current == QStringLiteral("Admin") ? QStringLiteral("Member") : QStringLiteral("Admin");
        QVERIFY(testing::tabTo(window, picker(), 80));
        QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *option = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((option = app.find(QStringLiteral("memberRoleOption_") + wanted)) != nullptr, 10000);
        QVERIFY(app.settle());
        for (int i = 0; i < 4 && !option->hasActiveFocus(); ++i)
            QTest::keyClick(&window, current == QStringLiteral("Admin") ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(option->hasActiveFocus());
        const QString role = QStringLiteral("/v1/organization/role");
        const qsizetype before = app.standin().requests("PUT", role).size();
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(app.standin().requests("PUT", role).size(), before + 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(picker() && picker()->property("text").toString() == wanted, 10000);
        QVERIFY(app.settle());
        QTRY_VERIFY2_WITH_TIMEOUT(picker() && picker()->hasActiveFocus(), qPrintable(QDebug::toString(window.activeFocusItem())),
                                  10000);
        QVERIFY2(app.focusFault().isEmpty(), qPrintable(app.focusFault()));
        QCOMPARE(testing::accessibleNameOf(window.activeFocusItem()), wanted);
        QCOMPARE(QAccessible::queryAccessibleInterface(window.activeFocusItem())->text(QAccessible::Description),
                 QString::fromUtf8("이소라"));
    }
};

class TestPhoneFixedSheetPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // A few of the sheets and menus the walk set right, in English and
    // Korean, pictured with the keyboard where it lands as they open.
    void fixedSheetsPictured_data()
    {
        QTest::addColumn<QString>("locale");
        testing::walkColumns();
        for (const char *locale : {"en_US", "ko_KR"}) {
            const QString tag = QString::fromLatin1(locale).left(2);
            const auto add = [&](const char *name, int tab, const QStringList &steps, const char *shown) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(name), tag)))
                    << QString::fromLatin1(locale) << tab << steps << QString::fromLatin1(shown);
            };
            add("member menu", 2, {QStringLiteral("settingMenuItem_members"), QStringLiteral("memberRowMore")}, "memberRowRemove");
            add("audit log dates", 2,
                {QStringLiteral("settingMenuItem_auditLog"), QStringLiteral("auditLogMenuItem_activityLogs"),
                 QStringLiteral("auditLogDateButton")},
                "auditLogDatePreviousMonth");
            add("canvas menu", 0,
                {QStringLiteral("chatMenuButton"), QStringLiteral("drawerCanvasShortcut"), QStringLiteral("canvasItem"),
                 QStringLiteral("canvasMoreButton")},
                "canvasMenu_download");
            add("settings page", 2, {QStringLiteral("settingMenuItem_groups")}, "settingScreen");
            add("canvas refine answer", 0,
                {QStringLiteral("chatMenuButton"), QStringLiteral("drawerCanvasShortcut"), QStringLiteral("canvasItem"),
                 QStringLiteral("canvasBlockList"), QStringLiteral("key:End"), QStringLiteral("key:Shift+Home"),
                 QStringLiteral("key:Escape"), QStringLiteral("toolbarRefine"), QStringLiteral("refineTool_improve_writing")},
                "refineReplace");
        }
    }
    void fixedSheetsPictured()
    {
        QFETCH(QString, locale);
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        testing::PhoneWalk app({.locale = locale});
        const QString shot = QStringLiteral("phone_walk_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString fault = app.walk(tab, steps, shown, nullptr, shot);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

KESTRUM_REGISTER_TEST(TestPhoneFocusAfterActions)
KESTRUM_REGISTER_TEST(TestPhoneFixedSheetPictures)
#include "tst_phone_focus_after_actions.moc"

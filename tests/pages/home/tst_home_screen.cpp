// The handheld home screen: signed in on a phone, a person lands on its tabs
// and moves between them by tapping the bar.

#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// The bar's tab at `index`, in the order of the tabs.
QQuickItem *tabAt(testing::SignedInApp &app, int index)
{
    const auto tabs = testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
    return index < tabs.size() ? tabs.at(index) : nullptr;
}

} // namespace

class TestHomeScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabsShowTheirPagesAndKeepThem()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QCOMPARE(testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab")).size(), 5);

        QVERIFY(app.click(tabAt(app, 1)));
        QVERIFY(app.waitFor(QStringLiteral("knowledgeScreen")));
        QQuickItem *knowledge = app.find(QStringLiteral("knowledgeScreen"));
        QVERIFY(!app.find(QStringLiteral("chatPage"))); // hidden, not shown beside it

        QVERIFY(app.click(tabAt(app, 0)));
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(app.click(tabAt(app, 1)));
        QVERIFY(app.waitFor(QStringLiteral("knowledgeScreen")));
        QCOMPARE(app.find(QStringLiteral("knowledgeScreen")), knowledge); // the same page, kept

        // The keyboard moves along the bar and chooses a tab.
        tabAt(app, 1)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&app.window(), Qt::Key_Right);
        QTest::keyClick(&app.window(), Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("settingScreen")));
    }
};

KESTRUM_REGISTER_TEST(TestHomeScreen)
#include "tst_home_screen.moc"

// "Log out" in the phone's workspace switcher, through the real shell at
// 390 x 844: the question stands over the open sheet; a no, a tap beside
// the question or Escape leave the sheet, the session and the keyboard as
// they were, and only a yes signs out.

#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// The workspace switcher that shows, found from its header: a popup's item
// belongs to the popup.
QObject *shownSheet(testing::SignedInApp &app)
{
    for (QQuickItem *item = app.find(QStringLiteral("workspaceSheetHeader")); item; item = item->parentItem()) {
        if (item->parent() && item->parent()->objectName() == QLatin1String("workspaceBottomSheet"))
            return item->parent();
    }
    return nullptr;
}

// The phone's home with the workspace switcher risen and still; the sheet.
QObject *openSheet(testing::SignedInApp &app)
{
    if (!app.waitFor(QStringLiteral("chatWorkspaceButton"))
        || !QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000))
        return nullptr;
    testing::waitUntilStill(app.window());
    testing::tapByTouch(app.window(), testing::centreOf(app.find(QStringLiteral("chatWorkspaceButton"))));
    if (!app.waitFor(QStringLiteral("workspaceSheetLogOut")) || !testing::waitUntilStill(app.window()))
        return nullptr;
    return shownSheet(app);
}

// Asks to log out by a tap, or by the keyboard: Tab walks the sheet down to
// "Log out", Space presses it. The question has the keyboard on "Log out".
bool ask(testing::SignedInApp &app, bool byKeys)
{
    QQuickItem *logOut = app.find(QStringLiteral("workspaceSheetLogOut"));
    if (!logOut)
        return false;
    if (byKeys) {
        for (int i = 0; i < 20 && !logOut->hasActiveFocus(); ++i)
            QTest::keyClick(&app.window(), Qt::Key_Tab);
        if (!logOut->hasActiveFocus())
            return false;
        QTest::keyClick(&app.window(), Qt::Key_Space);
    } else {
        testing::tapByTouch(app.window(), testing::centreOf(logOut));
    }
    if (!app.waitFor(QStringLiteral("logoutConfirmDialog")))
        return false;
    return QTest::qWaitFor(
        [&] {
            QQuickItem *focused = app.window().activeFocusItem();
            return focused && focused->objectName() == QLatin1String("settingDialogPrimary");
        },
        5000);
}

} // namespace

class TestWorkspaceSheetSignOut : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel, by touch") << false << "cancel";
        QTest::newRow("a tap beside it") << false << "outside";
        QTest::newRow("cancel, by keys") << true << "cancel";
        QTest::newRow("escape") << true << "escape";
    }
    void noLeavesEverythingAsItWas()
    {
        QFETCH(bool, byKeys);
        QFETCH(QString, how);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QObject *sheet = openSheet(app);
        QVERIFY(sheet);
        QQuickItem *logOut = app.find(QStringLiteral("workspaceSheetLogOut"));
        const QPointF logOutAt = logOut->mapToScene(QPointF(0, 0));
        QVERIFY(ask(app, byKeys));
        // The sheet stays open under the question.
        QVERIFY(sheet->property("opened").toBool());
        QVERIFY(app.find(QStringLiteral("workspaceSheetHeader")));
        QVERIFY(testing::waitUntilStill(app.window()));

        if (how == QLatin1String("cancel") && byKeys) {
            QTest::keyClick(&app.window(), Qt::Key_Tab);
            QCOMPARE(app.window().activeFocusItem()->objectName(), QStringLiteral("settingDialogSecondary"));
            QTest::keyClick(&app.window(), Qt::Key_Space);
        } else if (how == QLatin1String("cancel")) {
            testing::tapByTouch(app.window(), testing::centreOf(app.find(QStringLiteral("settingDialogSecondary"))));
        } else if (how == QLatin1String("outside")) {
            // Above the question, where the sheet's barrier lies too.
            testing::tapByTouch(app.window(), QPoint(195, 40));
        } else {
            QTest::keyClick(&app.window(), Qt::Key_Escape);
        }
        QTRY_VERIFY(!app.find(QStringLiteral("logoutConfirmDialog")));
        testing::drainEvents();
        QVERIFY(testing::waitUntilStill(app.window()));
        QCOMPARE(shownSheet(app), sheet);
        QVERIFY(sheet->property("opened").toBool());
        QCOMPARE(logOut->mapToScene(QPointF(0, 0)), logOutAt);
        QVERIFY(app.container().get<CacheAuth>().isLogged());
        QCOMPARE(app.container().get<AppRoute>().currentRoute(), AppRoute::kHome);
        // The keyboard is back on what asked.
        if (byKeys)
            QTRY_VERIFY(logOut->hasActiveFocus());

        // And the sheet still answers: asked again, a yes signs out.
        QVERIFY(ask(app, byKeys));
        if (byKeys)
            QTest::keyClick(&app.window(), Qt::Key_Return);
        else
            testing::tapByTouch(app.window(), testing::centreOf(app.find(QStringLiteral("settingDialogPrimary"))));
        QVERIFY(app.waitFor(QStringLiteral("signInScreen")));
        QVERIFY(!app.container().get<CacheAuth>().isLogged());
        QTRY_VERIFY(!app.find(QStringLiteral("workspaceSheetHeader")));
        QVERIFY(!app.find(QStringLiteral("logoutConfirmDialog")));
    }

    // The question over the sheet, looked at in both languages.
    void looks_data()
    {
        testing::addLocaleRows();
    }
    void looks()
    {
        QFETCH(QString, locale);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale});
        QVERIFY(openSheet(app));
        QVERIFY(ask(app, false));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("workspace-sheet-logout-handheld-") + locale.left(2))
                     .isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestWorkspaceSheetSignOut)

#include "tst_workspace_sheet_sign_out.moc"

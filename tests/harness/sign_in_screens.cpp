/*
 * Drives signing out and signing in through the visible screens, with mouse and keyboard events
 * sent to the app's window. Each stage waits for its screen before it acts and gives up with false
 * at the first one that does not come, so a later step can rely on the earlier ones. Sign-in runs
 * from address to code and then splits: a known account picks a workspace, a new one confirms an
 * age.
 */
#include "harness/sign_in_screens.h"

#include "harness/quick_items.h"
#include "harness/signed_in_app.h"

#include <QQuickItem>
#include <QTest>

namespace kestrum::testing {

namespace {

// The screen `name` shows and has come in: what a person presses there
// stands still (the logo and the clip loop for ever).
bool entered(SignedInApp &app, const QString &name)
{
    return app.waitFor(name) && QTest::qWaitFor([&app] { return app.app().navigatorSettled(); }, 10000)
        && waitUntilStill(app.window(), {QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")});
}

} // namespace

bool signOutFromThePopup(SignedInApp &app)
{
    QQuickItem *header = app.find(QStringLiteral("sidebarWorkspaceHeader"));
    if (!header)
        return false;
    // The pointer first goes elsewhere in the window, so the second move enters the header even if
    // the pointer already rested there. The popup is awaited after these moves alone, with no
    // click on the header.
    QTest::mouseMove(&app.window(), QPoint(600, 400));
    QTest::mouseMove(&app.window(), centreOf(header));
    // Stillness is awaited between showing and clicking because a click aims at a position, which
    // an item still sliding in would have left.
    if (!app.waitFor(QStringLiteral("popupLogOut")) || !waitUntilStill(app.window())
        || !app.click(QStringLiteral("popupLogOut")))
        return false;
    if (!app.waitFor(QStringLiteral("dialogPrimary")) || !waitUntilStill(app.window())
        || !app.click(QStringLiteral("dialogPrimary")))
        return false;
    return app.waitFor(QStringLiteral("signInDesktopScreen"));
}

bool signInOnTheScreens(SignedInApp &app, const QString &email, const QString &workspace)
{
    // In these returns the comma operator logs the stage that failed and then yields false.
    if (!entered(app, QStringLiteral("signInDesktopScreen")))
        return qWarning() << "no sign-in screen", false;
    QQuickItem *field = app.find(QStringLiteral("emailField"));
    if (!field || !app.click(field->findChild<QQuickItem *>(QStringLiteral("textFieldInput"))))
        return qWarning() << "no field", false;
    typeText(app.window(), email);
    QTest::keyClick(&app.window(), Qt::Key_Return);
    if (!entered(app, QStringLiteral("signInOTPDesktopScreen")) || !app.click(QStringLiteral("otpDigit0")))
        return qWarning() << "no code screen", false;
    // Just the first digit box is clicked; the six digits are typed to the window, so the screen
    // itself has to carry the focus from box to box.
    typeText(app.window(), QStringLiteral("246810"));
    if (!app.click(QStringLiteral("otpContinueButton")))
        return qWarning() << "no continue button", false;
    const auto shown = [&app](const QString &name) {
        QQuickItem *item = app.find(name);
        return item && item->isVisible();
    };
    if (!QTest::qWaitFor([&] { return shown(QStringLiteral("desktopJoinWorkspaceScreen")) || shown(QStringLiteral("confirmAgePanel")); }, 10000))
        return qWarning() << "no workspaces and no age confirmation", false;
    if (shown(QStringLiteral("confirmAgePanel"))) {
        // A new account: the age is confirmed, and its own workspace opens.
        if (!waitUntilStill(app.window(), {QStringLiteral("signInAnimation"), QStringLiteral("signInVideoBox")})
            || !app.click(QStringLiteral("confirmAgeRow")) || !app.click(QStringLiteral("confirmAgeButton")))
            return qWarning() << "no age confirmation", false;
        return app.waitFor(QStringLiteral("sidebarWorkspaceHeader"))
            && QTest::qWaitFor([&app] { return app.app().navigatorSettled(); }, 10000);
    }
    QQuickItem *row = nullptr;
    // The rows share one object name, so the text tells them apart. The loop does not stop at a
    // match: with two visible rows of the same name, the last one is taken.
    const bool listed = QTest::qWaitFor([&] {
        for (QQuickItem *tap : itemsNamed(app.window().contentItem(), QStringLiteral("desktopWorkspaceRowTap"))) {
            if (tap->isVisible() && tap->property("text").toString() == workspace)
                row = tap;
        }
        return row != nullptr;
    }, 10000);
    // The warning prints `listed` to tell two failures apart: false means the row never appeared,
    // true means it did but the screen did not come to rest.
    if (!listed || !entered(app, QStringLiteral("desktopJoinWorkspaceScreen")))
        return qWarning() << "not listed" << listed, false;
    if (!app.click(row))
        return qWarning() << "no click on the row", false;
    return app.waitFor(QStringLiteral("sidebarWorkspaceHeader"))
        && QTest::qWaitFor([&app] { return app.app().navigatorSettled(); }, 10000);
}

} // namespace kestrum::testing

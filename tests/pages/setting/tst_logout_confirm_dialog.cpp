// The log-out question the workspace switcher shows: it tells its caller
// true for "Log out", false for "Cancel" and nothing when dismissed, and
// does nothing itself.

#include "generated/locale_controller.h"
#include "harness/locale_scope.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// The root gathers the dialog's answers so the test can read them from C++. A null result is
// stored as "none", which keeps a dismissal apart from no answer yet: Escape gives ["none"], while
// an open dialog leaves the list empty.
const QByteArray kLogoutScene = R"(
import QtQuick
import Kestrum

Item {
    id: root
    property var answers: []
    LogoutConfirmDialog {
        id: dialog
        onFinished: result => root.answers = root.answers.concat([result === null ? "none" : String(result)])
    }
    function ask() { dialog.open(); }
}
)";

} // namespace

// Both tests load the same scene with the mobile device type and open the dialog through the
// root's ask().
class TestLogoutConfirmDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::newRow("log out") << "settingDialogPrimary" << "true";
        QTest::newRow("cancel") << "settingDialogSecondary" << "false";
        // An empty name stands for no button: answers() then presses Escape instead of clicking.
        QTest::newRow("escape") << "" << "none";
    }
    void answers()
    {
        QFETCH(QString, how);
        testing::Scene scene({.deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kLogoutScene);
        QVERIFY(root);
        QMetaObject::invokeMethod(root, "ask");
        QTRY_VERIFY(scene.findShown(QStringLiteral("logoutConfirmDialog")));
        // The dialog holds the focus: its first button answers to Return.
        QTRY_VERIFY(scene.window().activeFocusItem()
                    && scene.window().activeFocusItem()->objectName() == QLatin1String("settingDialogPrimary"));
        if (how.isEmpty()) {
            QTest::keyClick(&scene.window(), Qt::Key_Escape);
        } else {
            QQuickItem *button = scene.findShown(how);
            QVERIFY(button);
            // Grabbing renders a frame first, so the button is laid out before its centre is
            // mapped to a click position.
            scene.window().grabWindow();
            QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, button->mapToScene(button->boundingRect().center()).toPoint());
        }
        QFETCH(QString, answer);
        // The whole list is compared, so a wrong answer fails, and so does a second one that has
        // already arrived.
        QTRY_COMPARE(root->property("answers").toStringList(), QStringList{answer});
    }

    // Looked at on the phone in both languages.
    void looks_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void looks()
    {
        QFETCH(QString, locale);
        testing::Scene scene({.deviceType = DeviceType::Mobile});
        // Set before the scene loads, so the dialog is built in this language from the start.
        scene.container().get<LocaleController>().setLocale(locale);
        QQuickItem *root = scene.load(kLogoutScene);
        QVERIFY(root);
        QMetaObject::invokeMethod(root, "ask");
        QTRY_VERIFY(scene.findShown(QStringLiteral("logoutConfirmDialog")));
        // A grab taken while the dialog still moves would show a half-opened state.
        testing::waitUntilStill(scene.window());
        QVERIFY(!testing::grabScreenshot(scene.window(), QStringLiteral("settings-logout-handheld-") + locale.left(2)).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestLogoutConfirmDialog)
#include "tst_logout_confirm_dialog.moc"

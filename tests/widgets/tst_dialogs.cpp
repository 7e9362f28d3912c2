// The app-wide dialogs: who closes them, with which result, and what the
// barrier does; the legacy dialog helper's barrier.

#include "app/state/legacy_dialog_helper_impl.h"
#include "app/utils/app_version.h"
#include "harness/accessible_tree.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/recording_url_opener.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "widgets/commons/dialog_host.h"

#include <QCoro/QCoroTask>
#include <QQmlProperty>
#include <QTest>

using namespace kestrum;

namespace {

// As large as the 800 by 600 scenes that load it, so the layer fills the window and a click at
// (10, 10) lands on the layer.
const QByteArray kLayer = "import QtQuick\nimport Kestrum\nDialogLayer { width: 800; height: 600 }";

// Searches depth first and returns the first visible match below root; root itself is not
// considered. isVisible() is also false for items inside a hidden parent, so null means absent or
// hidden. Opacity plays no part: a card that is still fading in is found already.
QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// QVERIFY returns from this helper only. A failed click marks the test as failed, but the calling
// test runs on to its next line.
void click(QQuickWindow &window, QQuickItem *item)
{
    QVERIFY(testing::clickItem(window, item));
}

using testing::RecordingUrlOpener;

} // namespace

// The tests reach the dialogs in two ways: by calling DialogHost with a dialog's id, as a view
// would, or by clicks and keys on a loaded DialogLayer that shows the same host's dialogs. Each
// test takes the host from the container of its own Scene, so it starts with no open dialogs.
class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The three ways out of a confirmation must stay distinct for the caller: an invalid QVariant
    // for a dismissal, false for a refusal, and the callback's own value for a confirmation.
    void confirmationResults_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("barrier gives null") << u"barrier"_qs << QVariant();
        QTest::newRow("default cancel gives false") << u"secondary"_qs << QVariant(false);
        QTest::newRow("confirm gives what the callback closes with") << u"primary"_qs << QVariant(u"done"_qs);
    }
    void confirmationResults()
    {
        QFETCH(QString, press);
        testing::Scene window({.size = QSize(480, 320)});
        DialogHost &host = window.container().get<DialogHost>();
        int confirmed = 0;
        // The dialog is already in the host when the call returns, before anyone waits for the
        // task. That is why its id can be read and its buttons pressed right below.
        auto task = host.showConfirmation(u"Leave?"_qs, u"You will lose access."_qs, u"Leave"_qs, u"Stay"_qs,
                                          [&](int id) {
                                              ++confirmed;
                                              // The primary button does not close a confirmation
                                              // by itself. The callback gets the id and has to
                                              // close it, and what it passes becomes the task's
                                              // result.
                                              host.close(id, u"done"_qs);
                                          });
        QCOMPARE(host.count(), 1);
        const int id = host.topId();
        const DialogRequest request = *host.request(id);
        QVERIFY(request.twoActions);
        QCOMPARE(request.secondaryLabel, u"Stay"_qs);
        if (press == u"barrier")
            host.barrierPressed(id);
        else if (press == u"secondary")
            host.secondaryPressed(id);
        else
            host.primaryPressed(id);
        // The dialog leaves the host during the press, not later when the task is waited for.
        QCOMPARE(host.count(), 0);
        // QTEST compares with the "result" column of the current row. The task is moved because
        // the wait takes it over.
        QTEST(testing::waitForTask(std::move(task)), "result");
        // The callback belongs to the primary action alone; barrier and cancel must end the dialog
        // without running it.
        QCOMPARE(confirmed, press == u"primary" ? 1 : 0);
    }

    void generalDialogStaysOpenUntilACallbackClosesIt()
    {
        testing::Scene window({.size = QSize(480, 320)});
        DialogHost &host = window.container().get<DialogHost>();
        int primaries = 0;
        // Two actions are asked for but no label is given for the second, so the host fills in
        // "Action 2".
        const int two = host.showAppDialog(u"T"_qs, u"M"_qs, u"Go"_qs, std::nullopt, true, [&](int) { ++primaries; });
        QCOMPARE(host.request(two)->secondaryLabel, u"Action 2"_qs);
        host.primaryPressed(two);
        host.secondaryPressed(two); // no callback: nothing happens
        QCOMPARE(primaries, 1);
        QCOMPARE(host.count(), 1);
        // With twoActions false the second label is dropped and the single action uses the common
        // button.
        const int one = host.showAppDialog(u"T"_qs, u"M"_qs, u"Go"_qs, u"Never shown"_qs, false, {});
        QVERIFY(host.request(one)->primaryIsCommonButton);
        QCOMPARE(host.request(one)->secondaryLabel, QString());
        host.secondaryPressed(one);
        // Both dialogs are still open: the first had a callback that only counted, and the second
        // has no secondary action to press.
        QCOMPARE(host.count(), 2);
    }

    void errorDialogCompletesWhenClosed()
    {
        testing::Scene window({.size = QSize(480, 320)});
        DialogHost &host = window.container().get<DialogHost>();
        // Unlike a general dialog, this one needs no callback: its OK button closes it, and that
        // completes the task.
        auto task = host.showError(u"Something failed"_qs, u"Error"_qs);
        const int id = host.topId();
        QCOMPARE(host.request(id)->primaryLabel, u"OK"_qs);
        QVERIFY(host.request(id)->dismissible);
        host.primaryPressed(id);
        QCOMPARE(host.count(), 0);
        testing::waitForTask(std::move(task));
    }

    void confirmDialogDefaults()
    {
        testing::Scene window({.size = QSize(480, 320)});
        DialogHost &host = window.container().get<DialogHost>();
        // Only the two texts are given, so the label, colours and sizes checked below are the
        // defaults.
        const int id = host.showConfirmDialog(u"Done"_qs, u"Title"_qs);
        const DialogRequest request = *host.request(id);
        QCOMPARE(request.primaryLabel, u"Confirm"_qs);
        QCOMPARE(request.primaryColor, QColor::fromRgba(0xFF252B37));
        // 128 of 255 is about half, so the page stays visible behind the dialog.
        QCOMPARE(request.barrierColor.alpha(), 128);
        QCOMPARE(request.width, 320.0);
        QCOMPARE(request.buttonHeight, 38.0);
        // Its button closes it even without a callback.
        host.primaryPressed(id);
        QCOMPARE(host.count(), 0);
        // A callback runs after the dialog has gone.
        int openWhenConfirmed = -1;
        const int second = host.showConfirmDialog(u"Done"_qs, u"Title"_qs, u"Got it"_qs, QColor(Qt::red),
                                                  [&] { openWhenConfirmed = host.count(); });
        QCOMPARE(host.request(second)->primaryColor, QColor(Qt::red));
        host.primaryPressed(second);
        // Zero means the host had already removed the dialog when it ran the callback. This is the
        // reverse of showConfirmation(), where the dialog is still open and the callback closes
        // it.
        QCOMPARE(openWhenConfirmed, 0);
    }

    void deleteConfirmation()
    {
        testing::Scene window({.size = QSize(800, 600)});
        QQuickItem *layer = window.load(kLayer);
        QVERIFY2(layer, qPrintable(window.errors()));
        DialogHost &host = window.container().get<DialogHost>();
        int confirmed = 0, cancelled = 0;
        // The first callback belongs to the delete button, the second to cancel. Either button
        // closes the dialog on its own.
        const int id = host.showDeleteConfirmation(u"Delete file?"_qs, u"This cannot be undone."_qs, u"Delete"_qs,
                                                   [&] { ++confirmed; }, [&] { ++cancelled; });
        QCOMPARE(host.request(id)->primaryColor, QColor::fromRgba(0xFFD92D20));
        QCOMPARE(host.request(id)->secondaryLabel, u"Cancel"_qs);
        QTRY_VERIFY(findNamed(layer, u"dialogCard"_qs));
        // The card fades in: the picture is taken once it is fully shown.
        QTRY_COMPARE(findNamed(layer, u"dialogCard"_qs)->opacity(), 1.0);
        testing::grabScreenshot(window.window(), u"dialog-delete-desktop"_qs);
        // A click outside leaves it open and calls nothing; so does Escape.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(&window.window(), Qt::Key_Escape);
        QCOMPARE(host.count(), 1);
        // The counters only go up, so a sum of zero proves that neither callback ran.
        QCOMPARE(confirmed + cancelled, 0);
        // Cancel is the way out that the barrier and Escape do not offer here: it runs its
        // callback once and closes the dialog.
        click(window.window(), findNamed(layer, u"dialogSecondary"_qs));
        QCOMPARE(cancelled, 1);
        QCOMPARE(host.count(), 0);
    }

    // A confirmation without a message (the log-out question) has no empty
    // line between its title and its actions.
    void confirmationWithoutMessageHasNoGap()
    {
        testing::Scene window({.size = QSize(800, 600)});
        QQuickItem *layer = window.load(kLayer);
        QVERIFY2(layer, qPrintable(window.errors()));
        DialogHost &host = window.container().get<DialogHost>();
        auto task = host.showConfirmation(u"Are you sure you want to log out?"_qs, QString(), u"Log out"_qs,
                                          u"Cancel"_qs, [&host](int id) { host.close(id, true); });
        // Once the title is visible the dialog has been built, so the missing message below is not
        // just a message that has yet to appear.
        QTRY_VERIFY(findNamed(layer, u"dialogTitle"_qs));
        QVERIFY(!findNamed(layer, u"dialogMessage"_qs));
        QQuickItem *title = findNamed(layer, u"dialogTitle"_qs);
        QQuickItem *primary = findNamed(layer, u"dialogPrimary"_qs);
        // Measures from the bottom of the title to the top of the button. With a title at y 20 and
        // 30 high, a button at y 70 leaves a gap of 20. It must equal actionsGap exactly, as a
        // hidden message that still took up space would add to it. Retried because the layout may
        // settle later than the title appears.
        QTRY_COMPARE(primary->y() - (title->y() + title->height()), host.request(host.topId())->actionsGap);
        // Ends the confirmation, so the task is not left waiting when the test returns.
        host.barrierPressed(host.topId());
    }

    void deleteConfirmationWithAMessageView()
    {
        testing::Scene window({.size = QSize(800, 600)});
        QQuickItem *layer = window.load(kLayer);
        QVERIFY2(layer, qPrintable(window.errors()));
        QQmlComponent view(&window.engine());
        view.setData("import QtQuick\nText { objectName: \"customMessage\"; text: \"<b>3</b> members\" }", QUrl());
        DialogHost &host = window.container().get<DialogHost>();
        // Both a plain message and a view are passed, and the view wins. The empty callbacks and
        // std::nullopt keep the defaults of the arguments before it.
        host.showDeleteConfirmation(u"Remove members?"_qs, u"plain"_qs, u"Remove"_qs, {}, {}, std::nullopt, &view);
        // The view stands where the message text would be.
        QTRY_VERIFY(findNamed(layer, u"customMessage"_qs));
        QVERIFY(!findNamed(layer, u"dialogMessage"_qs));
        // The view must get room in the card; with a height of zero it would exist but show
        // nothing.
        QVERIFY(findNamed(layer, u"dialogMessageView"_qs)->height() > 0);
    }

    // Dialogs with texts (and one with a message view) opened and closed
    // through the layer on either layout, by a press, by Escape and from
    // code, in both languages: the engine then goes without touching
    // anything of them again (checked by hand under valgrind).
    void closedDialogsLeaveTheEngineClean_data()
    {
        QTest::addColumn<bool>("handheld");
        QTest::newRow("desktop") << false;
        QTest::newRow("handheld") << true;
    }
    void closedDialogsLeaveTheEngineClean()
    {
        QFETCH(bool, handheld);
        // Held by pointer so that the test can destroy the scene, engine included, at a chosen
        // point instead of at the end of the function.
        auto window = std::make_unique<testing::Scene>(testing::Scene::Options{
            .deviceType = handheld ? DeviceType::Mobile : DeviceType::Desktop});
        QQuickItem *layer = window->load(handheld ? "import QtQuick\nimport Kestrum\nDialogLayer { width: 390; height: 844 }"
                                                  : kLayer);
        QVERIFY2(layer, qPrintable(window->errors()));
        DialogHost &host = window->container().get<DialogHost>();
        // The second round opens dialogs in a layer that has already shown and removed some.
        for (int round = 0; round < 2; ++round) {
            host.showDeleteConfirmation(u"Delete file?"_qs, u"This cannot be undone."_qs, u"Delete"_qs, {}, {});
            QTRY_VERIFY(findNamed(layer, u"dialogCard"_qs));
            QTRY_COMPARE(findNamed(layer, u"dialogCard"_qs)->opacity(), 1.0);
            click(window->window(), findNamed(layer, u"dialogPrimary"_qs));
            QCOMPARE(host.count(), 0);
            // The host forgets a dialog at once, but its card may stay visible a little longer.
            // Waiting for it to go keeps the next searches from finding the old card.
            QTRY_VERIFY(!findNamed(layer, u"dialogCard"_qs));
            auto task = host.showConfirmation(u"Leave?"_qs, u"You will lose access."_qs, u"Leave"_qs, u"Stay"_qs,
                                              [&host](int id) { host.close(id, true); });
            QTRY_VERIFY(findNamed(layer, u"dialogSecondary"_qs));
            QTest::keyClick(&window->window(), Qt::Key_Escape);
            // Escape dismisses the confirmation, so the callback that would close it with true
            // does not run and the result is null.
            QCOMPARE(testing::waitForTask(std::move(task)), QVariant());
            host.showConfirmDialog(u"Saved"_qs, u"Done"_qs);
            QTRY_VERIFY(findNamed(layer, u"dialogPrimary"_qs));
            click(window->window(), findNamed(layer, u"dialogPrimary"_qs));
            QTRY_VERIFY(!findNamed(layer, u"dialogCard"_qs));
        }
        {
            // The language changes while the layer stays loaded, so the dialogs from here on are
            // made with Korean texts in the same engine.
            window->container().get<LocaleController>().setLocale(u"ko_KR"_qs);
            // Lives in this inner block, so the component is destroyed before the engine it was
            // created with, which goes at window.reset().
            QQmlComponent view(&window->engine());
            view.setData("import QtQuick\nText { objectName: \"customMessage\"; text: \"<b>3</b> members\" }", QUrl());
            host.showDeleteConfirmation(u"Remove members?"_qs, u"plain"_qs, u"Remove"_qs, {}, {}, std::nullopt, &view);
            QTRY_VERIFY(findNamed(layer, u"customMessage"_qs));
            click(window->window(), findNamed(layer, u"dialogPrimary"_qs));
            QTRY_VERIFY(!findNamed(layer, u"dialogCard"_qs));
            // Opened and closed with no event processing in between, so the layer sees the dialog
            // vanish before it had time to settle.
            host.showDeleteConfirmation(u"Remove members?"_qs, u"plain"_qs, u"Remove"_qs, {}, {}, std::nullopt, &view);
            host.close(host.topId());
            // Neither the barrier nor Escape closes this dialog, and its callback is empty, so it
            // has to be closed from code.
            host.showForceUpdate({});
            QTRY_VERIFY(findNamed(layer, u"dialogCommonPrimary"_qs));
            host.close(host.topId());
            // Gives deletions that are still queued the chance to run while the engine exists.
            testing::drainEvents();
        }
        // Collects what the closed dialogs left in the JavaScript heap first, then destroys the
        // scene. layer and host point into that scene and must not be used after the reset.
        window->engine().collectGarbage();
        window.reset();
    }

    void versionCheckOpensTheUpdateDialogOnce()
    {
        testing::Scene window({.size = QSize(800, 600)});
        QQuickItem *layer = window.load(kLayer);
        QVERIFY2(layer, qPrintable(window.errors()));
        platform::PlatformServices services;
        // The container of services owns the opener; the reference is kept to read what was
        // opened.
        auto &opener = services.add(std::make_unique<RecordingUrlOpener>());
        window.container().setPlatform(&services);
        // The environment is copied, changed in one field and set again as a whole. Platform and
        // environment are both in place before AppVersion is fetched and used.
        Env profile = window.container().env();
        profile.webBaseUrl = u"https://app.example.test"_qs;
        window.container().setEnv(profile);

        DialogHost &host = window.container().get<DialogHost>();
        AppVersion &version = window.container().get<AppVersion>();
        version.showDialogForDetail();
        // Asking again while the update dialog is open must not stack a second one on top.
        version.showDialogForDetail();
        QCOMPARE(host.count(), 1);
        QTRY_VERIFY(findNamed(layer, u"dialogCommonPrimary"_qs));
        QCOMPARE(host.request(host.topId())->title, u"Update Required"_qs);
        click(window.window(), findNamed(layer, u"dialogCommonPrimary"_qs));
        // The button opens the web address from the environment, once: the list would hold two
        // entries if the second call had added a further handler.
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(u"https://app.example.test"_qs)});
        // Pressing update leaves the dialog up, so the app stays blocked while the page opens
        // elsewhere.
        QCOMPARE(host.count(), 1);
    }

    void layerTakesKeyboardAndClicks()
    {
        testing::Scene window({.size = QSize(800, 600)});
        QQuickItem *layer = window.load(kLayer);
        QVERIFY2(layer, qPrintable(window.errors()));
        DialogHost &host = window.container().get<DialogHost>();
        auto task = host.showConfirmation(u"Leave?"_qs, u"You will lose access."_qs, u"Leave"_qs, u"Stay"_qs,
                                          [&](int id) { host.close(id, true); });
        QTRY_VERIFY(findNamed(layer, u"dialogPrimary"_qs));
        QQuickItem *primary = findNamed(layer, u"dialogPrimary"_qs);
        QCOMPARE(primary->height(), 36.0);
        // The primary action takes the focus by itself, with no click before it. The Tab below
        // counts from there.
        QTRY_VERIFY(primary->hasActiveFocus());
        // Tab to the secondary action, Return presses it: the default cancel.
        QTest::keyClick(&window.window(), Qt::Key_Tab);
        QVERIFY(findNamed(layer, u"dialogSecondary"_qs)->hasActiveFocus());
        QTest::keyClick(&window.window(), Qt::Key_Return);
        QCOMPARE(testing::waitForTask(std::move(task)), QVariant(false));

        // Escape is a tap on the barrier: a dismissible dialog closes with null.
        auto second = host.showConfirmation(u"Leave?"_qs, u"M"_qs, u"Leave"_qs, u"Stay"_qs, [](int) {});
        QTRY_VERIFY(findNamed(layer, u"dialogPrimary"_qs));
        // Keys go to the item with the focus, so Escape is sent only after the new dialog has it.
        QTRY_VERIFY(findNamed(layer, u"dialogPrimary"_qs)->hasActiveFocus());
        QTest::keyClick(&window.window(), Qt::Key_Escape);
        QCOMPARE(testing::waitForTask(std::move(second)), QVariant());
    }

    // A dialog reads its title as its name, or its message where it has no
    // title; the host names the newest one, over which the keyboard is.
    void dialogsReadTheirTitleOrElseTheirMessage()
    {
        testing::Scene window({.size = QSize(800, 600)});
        QQuickItem *layer = window.load(kLayer);
        QVERIFY2(layer, qPrintable(window.errors()));
        DialogHost &host = window.container().get<DialogHost>();
        // With no dialog open the name is empty, not a leftover; the last line checks the same
        // after both have closed.
        QCOMPARE(host.topName(), QString());
        auto titled = host.showConfirmation(u"Leave?"_qs, u"You will lose access."_qs, u"Leave"_qs, u"Stay"_qs,
                                            [&](int id) { host.close(id, true); });
        QTRY_VERIFY(findNamed(layer, u"dialog"_qs));
        QCOMPARE(testing::accessibleNameOf(findNamed(layer, u"dialog"_qs)), u"Leave?"_qs);
        QCOMPARE(host.topName(), u"Leave?"_qs);
        auto untitled = host.showConfirmation(QString(), u"Nothing was saved."_qs, u"OK"_qs, u"Stay"_qs,
                                              [&](int id) { host.close(id, true); });
        // The first dialog stays open beneath the second, so the layer holds two.
        QTRY_COMPARE(testing::itemsNamed(layer, u"dialog"_qs).size(), 2);
        // The newest dialog comes last in the layer's item order, hence constLast().
        QCOMPARE(testing::accessibleNameOf(testing::itemsNamed(layer, u"dialog"_qs).constLast()), u"Nothing was saved."_qs);
        QCOMPARE(host.topName(), u"Nothing was saved."_qs);
        // Escape reaches the newest dialog only. The titled one stays, and its title becomes the
        // host's top name again.
        QTest::keyClick(&window.window(), Qt::Key_Escape);
        QCOMPARE(testing::waitForTask(std::move(untitled)), QVariant());
        QTRY_COMPARE(host.topName(), u"Leave?"_qs);
        // Closed from code without a value, which gives the task the same null result as a
        // dismissal.
        host.close(host.topId());
        QCOMPARE(testing::waitForTask(std::move(titled)), QVariant());
        QCOMPARE(host.topName(), QString());
    }

    void forceUpdateCannotBeDismissed()
    {
        testing::Scene window({.size = QSize(800, 600)});
        QQuickItem *layer = window.load(kLayer);
        QVERIFY2(layer, qPrintable(window.errors()));
        DialogHost &host = window.container().get<DialogHost>();
        int updates = 0;
        const int id = host.showForceUpdate([&] { ++updates; });
        const DialogRequest request = *host.request(id);
        QCOMPARE(request.title, u"Update Required"_qs);
        QCOMPARE(request.primaryLabel, u"Update"_qs);
        QVERIFY(request.primaryIsCommonButton);
        // The barrier is pressed through the host and Escape through the window, so the refusal
        // holds on both paths; the count is checked after both.
        host.barrierPressed(id);
        QTRY_VERIFY(findNamed(layer, u"dialogCommonPrimary"_qs));
        QTest::keyClick(&window.window(), Qt::Key_Escape);
        QCOMPARE(host.count(), 1);
        QCOMPARE(findNamed(layer, u"dialogCommonPrimary"_qs)->height(), 46.0);
        click(window.window(), findNamed(layer, u"dialogCommonPrimary"_qs));
        QCOMPARE(updates, 1);
        // The callback has run, yet the dialog is still there: only code that calls close() with
        // its id removes it.
        QCOMPARE(host.count(), 1);

        window.container().get<LocaleController>().setLocale(u"ko_KR"_qs);
        // Texts are chosen when a dialog is made, so a new one is opened after the switch to read
        // the Korean title. The first one is still open underneath.
        const int korean = host.showForceUpdate({});
        QCOMPARE(host.request(korean)->title, u"업데이트 필요"_qs);
    }

    void legacyHelperPutsTheDarkBarrierBehindItsDialog()
    {
        testing::Scene window({.size = QSize(400, 300)});
        // The popup sets its result property before it closes, since that property is where the
        // value 7 comes from. It leaves closePolicy at the Qt default, so the value checked below
        // is the helper's doing. It covers x 150 to 250 and y 100 to 180.
        QQuickItem *root = window.load(R"(
import QtQuick
import QtQuick.Controls
Item {
    width: 400; height: 300
    property alias dialog: dialog
    Popup {
        id: dialog
        property var result
        x: 150; y: 100; width: 100; height: 80
        Button { objectName: "done"; text: "Done"; onClicked: { dialog.result = 7; dialog.close() } }
    }
}
)");
        QVERIFY2(root, qPrintable(window.errors()));
        // Popup is not a QQuickItem, so the alias is read as a plain QObject and checked through
        // its properties.
        auto *dialog = root->property("dialog").value<QObject *>();
        LegacyDialogHelperImpl helper(window.container());
        // Starts as a text so that neither a null result nor a callback that never ran can pass
        // for the expected 7.
        QVariant received = u"none"_qs;
        QVERIFY(helper.show(dialog, [&](const QVariant &result) { received = result; }));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // 0 is Popup.NoAutoClose: neither a press outside nor Escape closes the popup, leaving
        // that to its own button.
        QCOMPARE(dialog->property("closePolicy").toInt(), 0);
        // The barrier: black at 70 % over the window outside the dialog.
        const QColor outside = window.window().grabWindow().pixelColor(10, 10);
        // White is 255 and 30 % of it shows through: 255 × 0.3 = 76.5. The tolerance of 1 allows
        // for rounding either way.
        QVERIFY2(qAbs(outside.red() - 76) <= 1, qPrintable(outside.name())); // white under black at 70 %
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, QPoint(10, 10));
        // The click at (10, 10) hit the barrier, which takes it without closing the dialog.
        QVERIFY(dialog->property("opened").toBool());
        auto *done = root->findChild<QQuickItem *>(u"done"_qs);
        QVERIFY(done);
        click(window.window(), done);
        // The button stores 7 and closes the popup; the helper then hands the value to the
        // callback. Retried because closing may finish only after the click returns.
        QTRY_COMPARE(received, QVariant(7));
    }
};

KESTRUM_REGISTER_TEST(TestDialogs)
#include "tst_dialogs.moc"

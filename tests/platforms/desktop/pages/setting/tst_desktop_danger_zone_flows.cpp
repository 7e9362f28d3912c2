// The general page and its danger zone through the real shell: rename,
// change the logo, hand the workspace over and leave it; a member leaving;
// an owner deleting; each ends on the workspace choice. The zone and every
// dialog on the way as they look in both languages.

#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "os/fake_image_picker.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>

using namespace kestrum;

namespace {

// Builds on the signed-in shell with what the flows share: a scripted image picker, the way to the
// general page, screenshots named by language, and the check that a flow has ended. Each test
// function makes its own fixture for every locale row, and checks such as size() == 1 on the sent
// requests rely on that fresh start.
class ShellFixture : public testing::SignedInApp {
public:
    // By default the shell opens in the workspace the person owns; a test of a plain member passes
    // another workspace and its name. Just the first two letters of the locale are kept, so
    // "en-US" would give "en" in the screenshot names.
    ShellFixture(const QString &locale, const QString &workspace = testing::kLabsWorkspace,
                 const QString &workspaceName = QStringLiteral("Kestrum Labs"))
        : SignedInApp({.workspace = workspace, .workspaceName = workspaceName, .locale = locale})
        , m_locale(locale.left(2))
    {
        // The platform takes ownership of the picker. The raw pointer kept here only lets a test
        // script the next choice, and must not be deleted or used after the app is gone.
        picker = &app().platform().add(std::make_unique<platform::FakeImagePicker>());
    }

    // Returns false if the page does not open or the workspace list is still loading after 10
    // seconds. Waiting for the list keeps a late answer from changing the page in the middle of a
    // test.
    bool openGeneralPage()
    {
        if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopDangerZone")))
            return false;
        // The page reloads the person's workspaces when it opens.
        return QTest::qWaitFor([this] { return !container().get<WorkspaceListModel>().isLoading(); }, 10000);
    }
    // Fails both when the window does not come to rest and when no picture results. The language
    // is part of the name, so the locale rows do not overwrite each other: "zone" under "en"
    // becomes "desktop-danger-zone-en".
    bool grab(const QString &what)
    {
        if (!testing::waitUntilStill(window()))
            return false;
        return !testing::grabScreenshot(window(), QStringLiteral("desktop-danger-%1-%2").arg(what, m_locale)).isEmpty();
    }
    bool landedOnWorkspaceChoice()
    {
        // Finding the screen is not enough, as the navigator may still be moving to it; both must
        // hold at the same moment within 10 seconds.
        return QTest::qWaitFor([this] { return find(QStringLiteral("desktopJoinWorkspaceScreen")) && app().navigatorSettled(); }, 10000);
    }

    platform::FakeImagePicker *picker = nullptr;

private:
    QString m_locale;
};

// Shared by the _data functions, so that every flow runs once per locale row and fetches its
// "locale" column.
void addLocales()
{
    kestrum::testing::addLocaleRows();
}

// The popup item that shows `item`: its ancestor lying in the overlay.
QQuickItem *popupItemOf(QQuickItem *item)
{
    // The overlay is recognised by class name, which needs no private Qt header. Null comes back
    // as null; an item with no overlay above it yields its topmost ancestor, not null.
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item;
}

bool holdsKeyboard(QQuickWindow &window, const QQuickItem *popup)
{
    const QQuickItem *focused = window.activeFocusItem();
    // The popup itself is compared separately because isAncestorOf() is false for an item and
    // itself, and a dialog may hold the focus on its own node. With no focused item or no popup
    // the answer is false.
    return focused && popup && (focused == popup || popup->isAncestorOf(focused));
}

QString nameOf(QQuickItem *item)
{
    // Reads the name assistive technology would get. A null item and an item without an accessible
    // interface both give an empty string, so callers can test for emptiness alone. The interface
    // belongs to Qt's cache and is not deleted here.
    QAccessibleInterface *node = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return node ? node->text(QAccessible::Name) : QString();
}

} // namespace

class TestDesktopDangerZoneFlows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ownerRenamesChangesLogoHandsOverAndLeaves_data() { addLocales(); }
    // One long session in a single shell: the rename, the logo, the cancelled deletion and the
    // hand-over build on each other, so a step that leaves a dialog open or the focus elsewhere
    // breaks the ones after it.
    void ownerRenamesChangesLogoHandsOverAndLeaves()
    {
        QFETCH(QString, locale);
        ShellFixture f(locale);
        QVERIFY(f.openGeneralPage());

        // Rename.
        QVERIFY(f.click(QStringLiteral("generalNameChange")));
        QVERIFY(f.waitFor(QStringLiteral("generalNameField")));
        // The field opens with the current name in it; selecting and erasing it first makes the
        // typed text replace the name instead of joining it.
        QTest::keySequence(&f.window(), QKeySequence::SelectAll);
        QTest::keyClick(&f.window(), Qt::Key_Backspace);
        testing::typeText(f.window(), QStringLiteral("Orbit Studio"));
        QVERIFY(f.click(QStringLiteral("generalNameSave")));
        QTRY_COMPARE(f.textOf(QStringLiteral("generalWorkspaceName")), QStringLiteral("Orbit Studio"));

        // Change the logo.
        QTemporaryDir dir;
        // The directory and the picture in it vanish when dir goes out of scope, so dir has to
        // stay alive while the page reads the file.
        const QString picture = dir.filePath(QStringLiteral("logo.png"));
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(QColor(0x33, 0x66, 0x99));
        QVERIFY(image.save(picture));
        // Has to come before the click, since the picker answers with the paths it holds when the
        // page asks.
        f.picker->setPickedPaths({picture});
        QVERIFY(f.click(QStringLiteral("generalImageButton")));
        // The remove button shows up once a logo is set, so it marks the end of the upload; the
        // cached workspace is read only after that.
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("generalRemoveLogoButton")), 10000);
        const QString logo = f.container().get<CacheAuth>().originalWorkspace().logo.value_or(QString());
        QVERIFY(!logo.isEmpty() && !logo.contains(QLatin1String("null")));
        // Kept as a storage path, read from the storage: the page's picture
        // and the sidebar header's show it, not the initial.
        QVERIFY(!logo.startsWith(QLatin1String("http")));
        const QString address = f.container().env().storageBaseUrl + u'/' + logo;
        // Each pair names a picture's holder and the initial's item inside it. The sidebar's
        // second name is empty because its initial is looked up in the whole window after the
        // loop.
        const QList<std::pair<QString, QString>> shown{
            {QStringLiteral("generalWorkspaceAvatar"), QStringLiteral("workspaceInitialBox")},
            {QStringLiteral("sidebarWorkspaceLogo"), QString()}};
        for (const auto &[holder, initialName] : shown) {
            const auto holders = testing::itemsNamed(f.window().contentItem(), holder);
            QVERIFY2(holders.size() == 1, qPrintable(holder));
            const auto pictures = testing::itemsNamed(holders.first(), QStringLiteral("networkPicture"));
            QVERIFY2(pictures.size() == 1, qPrintable(holder));
            // The picture's source carries the storage address percent-encoded inside it, with "/"
            // as "%2F" and ":" as "%3A", so the plain address would not be found there.
            QVERIFY2(pictures.first()->property("source").toString().contains(QString::fromLatin1(QUrl::toPercentEncoding(address))),
                     qPrintable(holder + u' ' + pictures.first()->property("source").toString()));
            QTRY_COMPARE_WITH_TIMEOUT(pictures.first()->property("status").toInt(), 1 /* Image.Ready */, 10000);
            QVERIFY(pictures.first()->isVisible());
            if (!initialName.isEmpty()) {
                const auto initials = testing::itemsNamed(holders.first(), initialName);
                // On the page the initial's item stays in place and is only hidden, whereas the
                // sidebar's must no longer be found at all.
                QVERIFY(initials.size() == 1 && !initials.first()->isVisible());
            }
        }
        QTRY_VERIFY(!f.find(QStringLiteral("sidebarWorkspaceInitialBox")));

        QCOMPARE(f.textOf(QStringLiteral("dangerZoneButtonLabel")), QStringLiteral("Leave or delete workspace"));
        QVERIFY(f.grab(QStringLiteral("zone")));

        // The choice, then the e-mail confirmation of a deletion, cancelled.
        QVERIFY(f.click(QStringLiteral("dangerZoneButton")));
        QVERIFY(f.waitFor(QStringLiteral("deleteOrLeaveNext")));
        QTRY_COMPARE(f.textOf(QStringLiteral("deleteOrLeaveMemberCount")), QStringLiteral("5 members"));
        QVERIFY(f.grab(QStringLiteral("choice")));
        // No action has been picked yet and the choice starts on deletion, so "Next" leads to the
        // e-mail confirmation.
        QVERIFY(f.click(QStringLiteral("deleteOrLeaveNext")));
        QVERIFY(f.waitFor(QStringLiteral("deleteEmailField")));
        testing::typeText(f.window(), testing::kMinjiEmail.left(8));
        // The ghost text completes what was typed: after the first 8 characters it shows the
        // address from the ninth on.
        QTRY_COMPARE(f.textOf(QStringLiteral("deleteEmailGhost")), testing::kMinjiEmail.mid(8));
        QVERIFY(f.grab(QStringLiteral("delete-confirm")));
        QVERIFY(f.click(QStringLiteral("deleteWorkspaceCancel")));
        QTRY_VERIFY(!f.find(QStringLiteral("deleteEmailField")));
        // Cancelling the confirmation closes that step alone; the choice is still open and the
        // flow goes on from it.
        QVERIFY(f.find(QStringLiteral("deleteOrLeaveNext")));

        // Leave, handing the workspace to Sora.
        QVERIFY(f.click(QStringLiteral("dangerActionMenu")));
        QVERIFY(f.waitFor(QStringLiteral("dangerActionMenu_leave")));
        QVERIFY(f.grab(QStringLiteral("choice-menu")));
        QVERIFY(f.click(QStringLiteral("dangerActionMenu_leave")));
        QTRY_COMPARE(f.textOf(QStringLiteral("dangerActionMenuLabel")), QStringLiteral("Leave"));
        QVERIFY(f.click(QStringLiteral("deleteOrLeaveNext")));
        // Candidates are numbered from 0, so this is the second one offered; the owner line
        // checked below proves who was picked.
        QVERIFY(f.waitFor(QStringLiteral("ownerCandidate_1")));
        QVERIFY(f.click(QStringLiteral("ownerCandidate_1")));
        QVERIFY(f.grab(QStringLiteral("change-owner")));
        QVERIFY(f.click(QStringLiteral("changeOwnerConfirm")));
        QTRY_COMPARE(f.textOf(QStringLiteral("deleteOrLeaveOwnerLine")),
                     QStringLiteral("Owner: sora.lee@kestrum-labs.example"));
        QVERIFY(f.grab(QStringLiteral("choice-owner")));
        // The same button as before, but with a new owner chosen it now sends the hand-over and
        // the leave instead of opening the candidate step.
        QVERIFY(f.click(QStringLiteral("deleteOrLeaveNext")));

        // Either name will do for the notice; the second is waited for only after the first wait
        // has failed.
        QVERIFY(f.waitFor(QStringLiteral("workspaceNoticeDialog")) || f.waitFor(QStringLiteral("workspaceDialogPrimary")));
        QTRY_COMPARE(f.textOf(QStringLiteral("workspaceDialogTitle")), QStringLiteral("You have left the workspace"));
        QVERIFY(f.grab(QStringLiteral("left")));
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/organization/change-owner")).size(), 1);
        QCOMPARE(f.standin().requests("DELETE", QStringLiteral("/v1/organization/leave")).size(), 1);
        // The workspace choice comes after the notice is acknowledged, not straight after the
        // requests.
        QVERIFY(f.click(QStringLiteral("workspaceDialogPrimary")));
        QVERIFY(f.landedOnWorkspaceChoice());
    }

    void memberLeaves_data() { addLocales(); }
    void memberLeaves()
    {
        QFETCH(QString, locale);
        // The Korean name is data, not a translated text, so the question must quote it unchanged
        // in both languages.
        ShellFixture f(locale, testing::kStudioWorkspace, QStringLiteral("하늘 디자인 스튜디오"));
        QVERIFY(f.openGeneralPage());
        QTRY_COMPARE(f.textOf(QStringLiteral("dangerZoneButtonLabel")), QStringLiteral("Leave workspace"));
        QVERIFY(f.click(QStringLiteral("dangerZoneButton")));
        QVERIFY(f.waitFor(QStringLiteral("workspaceDialogSecondary")));
        QCOMPARE(f.textOf(QStringLiteral("workspaceDialogTitle")),
                 QStringLiteral("Are you sure you want to leave the '하늘 디자인 스튜디오'?"));
        QVERIFY(f.grab(QStringLiteral("leave-question")));
        QVERIFY(f.click(QStringLiteral("workspaceDialogPrimary")));
        // The question and the notice share the object name of their primary button. Waiting for
        // the new title makes sure the next click acknowledges the notice and does not land on the
        // question again.
        QTRY_COMPARE(f.textOf(QStringLiteral("workspaceDialogTitle")), QStringLiteral("You have left the workspace"));
        const auto sent = f.standin().requests("DELETE", QStringLiteral("/v1/organization/leave"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
        QVERIFY(f.click(QStringLiteral("workspaceDialogPrimary")));
        QVERIFY(f.landedOnWorkspaceChoice());
    }

    void ownerDeletes_data() { addLocales(); }
    void ownerDeletes()
    {
        QFETCH(QString, locale);
        ShellFixture f(locale);
        QVERIFY(f.openGeneralPage());
        // The person's own workspace as the service will soon see it: alone.
        auto &auth = f.container().get<CacheAuth>();
        // A changed copy goes into the cache and from there to the page's provider. With an owner
        // and a total of 1 the zone offers deletion directly, without the choice dialog. This
        // follows the page's own reload, which has finished by now and cannot put the old total
        // back.
        models::OrgInviteResponse alone = auth.originalWorkspace();
        alone.totalMember = 1;
        auth.saveOriginalWorkspace(alone, false);
        f.container().get<GeneralSettingProvider>().syncWorkspaceFromCache();
        QTRY_COMPARE(f.textOf(QStringLiteral("dangerZoneButtonLabel")), QStringLiteral("Delete workspace"));
        QVERIFY(f.click(QStringLiteral("dangerZoneButton")));
        QVERIFY(f.waitFor(QStringLiteral("deleteEmailField")));
        testing::typeText(f.window(), testing::kMinjiEmail);
        // The button turns active only when the typed address matches; a click before that would
        // not send the deletion.
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("deleteWorkspaceConfirm")), "active").toBool());
        QVERIFY(f.click(QStringLiteral("deleteWorkspaceConfirm")));
        QTRY_COMPARE(f.textOf(QStringLiteral("workspaceDialogTitle")), QStringLiteral("Your workspace is deleted"));
        QVERIFY(f.grab(QStringLiteral("deleted")));
        QCOMPARE(f.standin().requests("DELETE", QStringLiteral("/v1/organization")).size(), 1);
        QVERIFY(f.click(QStringLiteral("workspaceDialogPrimary")));
        QVERIFY(f.landedOnWorkspaceChoice());
    }
    // Without a mouse: the dialog takes the keyboard as it opens, Tab walks
    // its named controls, the action chooser is a menu of the arrows and
    // Return, and Escape closes the menu, then the dialog.
    void deleteOrLeaveByKeyboard_data() { addLocales(); }
    // The mouse is used only to open the dialog; everything after that goes through key events.
    void deleteOrLeaveByKeyboard()
    {
        QFETCH(QString, locale);
        ShellFixture f(locale);
        QVERIFY(f.openGeneralPage());
        QVERIFY(f.click(QStringLiteral("dangerZoneButton")));
        QVERIFY(f.waitFor(QStringLiteral("deleteOrLeaveNext")));
        QQuickItem *dialog = popupItemOf(f.find(QStringLiteral("deleteOrLeaveNext")));
        QTRY_VERIFY(holdsKeyboard(f.window(), dialog));
        // The dialog's own node, the one that holds the keyboard, is named.
        QVERIFY(nameOf(dialog).startsWith(QLatin1String("Permanently delete your entire workspace?")));

        QStringList reached;
        // Stops at Cancel, or after 8 presses, so a dialog whose Cancel cannot be reached fails
        // the check below instead of looping on.
        for (int step = 0; step < 8 && !reached.contains(QStringLiteral("deleteOrLeaveCancel")); ++step) {
            QTest::keyClick(&f.window(), Qt::Key_Tab);
            QQuickItem *focused = f.window().activeFocusItem();
            // Tab must not carry the focus out of the dialog. This also fails on a missing focus
            // item, which the lines below would otherwise dereference.
            QVERIFY(holdsKeyboard(f.window(), dialog));
            QVERIFY2(!nameOf(focused).isEmpty(), qPrintable(focused->objectName()));
            reached << focused->objectName();
        }
        // Checks that each control can be reached, not the order in which Tab visits them.
        for (const char *control : {"dangerActionMenu", "deleteOrLeaveNext", "deleteOrLeaveCancel"})
            QVERIFY2(reached.contains(QLatin1String(control)), qPrintable(reached.join(u',')));

        // The focus rests on Cancel here, so this depends on Tab wrapping round to the chooser,
        // which the check above has shown to be a Tab stop.
        while (f.window().activeFocusItem()->objectName() != QLatin1String("dangerActionMenu"))
            QTest::keyClick(&f.window(), Qt::Key_Tab);
        QTest::keyClick(&f.window(), Qt::Key_Return);
        // The menu opens with the focus on its first entry, so one Down reaches "leave".
        QTRY_COMPARE(f.window().activeFocusItem()->objectName(), QStringLiteral("dangerActionMenu_delete"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.window().activeFocusItem())->role(), QAccessible::MenuItem);
        QTest::keyClick(&f.window(), Qt::Key_Down);
        QTRY_COMPARE(f.window().activeFocusItem()->objectName(), QStringLiteral("dangerActionMenu_leave"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.textOf(QStringLiteral("dangerActionMenuLabel")), QStringLiteral("Leave"));
        // Picking an entry must hand the focus back to the chooser; the next Return opens the menu
        // again only from there.
        QTRY_COMPARE(f.window().activeFocusItem()->objectName(), QStringLiteral("dangerActionMenu"));
        // Escape closes the menu alone, then the dialog.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.find(QStringLiteral("dangerActionMenu_delete")));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_COMPARE(f.window().activeFocusItem()->objectName(), QStringLiteral("dangerActionMenu"));
        // The first Escape was used up by the menu, so the dialog has to be still open.
        QVERIFY(f.find(QStringLiteral("deleteOrLeaveNext")));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("deleteOrLeaveNext")));
        // Picking "Leave" in the menu only sets the choice; without "Next" no leave request may
        // have gone out.
        QVERIFY(f.standin().requests("DELETE", QStringLiteral("/v1/organization/leave")).isEmpty());
    }
};

// Makes the class known to the harness's test registry. The include after it brings in the moc
// code that a Q_OBJECT class declared in a .cpp file needs.
KESTRUM_REGISTER_TEST(TestDesktopDangerZoneFlows)
#include "tst_desktop_danger_zone_flows.moc"

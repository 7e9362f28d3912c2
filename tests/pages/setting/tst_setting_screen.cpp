// The handheld settings tab through the real shell on a phone over the
// stand-in: the menu and its pages, renaming the workspace, inviting, a
// new role, the Google Drive connect flow, and the danger zone's leave that
// the stand-in refuses to hand over. Every page, sheet and step looked at
// in both languages.

#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "widgets/handheld/handheld_touch.h"
#include "widgets/commons/toast_helper.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/fetching_browser.h"
#include "harness/slack_return.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "os/fake_image_picker.h"
#include "os/fake_standard_dirs.h"
#include "os/linux_shared_content_intake.h"
#include "os/loopback_google_sign_in.h"
#include "pages/setting/ai_connectors/ai_connectors_tab_state.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "pages/setting/ai_connectors/connector_flow/connector_flow_state.h"
#include "pages/setting/general/general_tab_state.h"
#include "pages/setting/members/add_members_dialog_state.h"
#include "pages/setting/members/member_row_model.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "pages/setting/setting_screen_state.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPointingDevice>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>

using namespace kestrum;
using namespace kestrum::platform;
using standin::Json;

namespace settings_screen {

const QString kPhoneListMembers = QStringLiteral("/v1/organization/list-member");
const QString kPhoneSendInvite = QStringLiteral("/v1/otp/send-invite");
const QString kPhoneUpdateRole = QStringLiteral("/v1/organization/role");
// An owner's leave takes two calls, this hand-over and then the leave below, so the tests count
// both to see how far a leave got.
const QString kPhoneChangeOwner = QStringLiteral("/v1/organization/change-owner");
const QString kPhoneLeave = QStringLiteral("/v1/organization/leave");

// The app's own folders, made before the app: the picked-image copies of
// an upload live in its cache, which an app starting in a test beside
// this one would otherwise clear under the upload.
struct OwnFolders {
    // Deleted with everything in it when the fixture goes, so a run leaves no picked-image copies
    // behind.
    QTemporaryDir folders;
};

// The order of the bases matters: bases are built left to right and destroyed in reverse, so the
// folder exists before SignedInApp starts the app and goes after the app is gone. Most helpers
// answer with a bool so that a test can wrap them in QVERIFY and stop at the step that failed.
class PhoneSettings : private OwnFolders, public testing::SignedInApp {
public:
    // Without a browser argument just the folders are replaced. With one, the constructor also
    // installs the fetching browser, the loopback Google sign-in and a link intake on the given
    // socket, and writes the browser's address to the caller's pointer. The services own that
    // browser, so the pointer may be used while the fixture lives and no longer.
    explicit PhoneSettings(const QString &locale, testing::FetchingBrowser **browser = nullptr, const QString &socket = {},
                           const QString &workspace = testing::kLabsWorkspace,
                           const QString &workspaceName = QStringLiteral("Kestrum Labs"))
        : SignedInApp({.deviceType = DeviceType::Mobile, .workspace = workspace, .workspaceName = workspaceName, .locale = locale,
                       .platform = [browser, socket, root = folders.path()](PlatformServices &services) {
              services.add<StandardDirs>(std::make_unique<FakeStandardDirs>(root));
              if (!browser)
                  return;
              // The raw pointer has to be taken before the unique_ptr is moved into the services,
              // since the moved-from pointer is null afterwards.
              auto fetching = std::make_unique<testing::FetchingBrowser>();
              *browser = fetching.get();
              services.add<UrlOpener>(std::move(fetching));
              services.add<GoogleSignIn>(std::make_unique<LoopbackGoogleSignIn>());
              // Claimed with no links of its own, this intake holds the socket for the running
              // app. A second intake built on the same path then finds it taken and forwards its
              // link here, which is how the Slack tests bring an answer back.
              auto intake = std::make_unique<LinuxSharedContentIntake>(socket, QStringList(), QStringLiteral("/"));
              intake->claim();
              services.add<SharedContentIntake>(std::move(intake));
          }})
        , m_lang(locale.left(2))
    {
    }

    // The settings tab, as a person reaches it: the bar's third tab.
    bool openSettings()
    {
        // The home screen can be found while the navigator is still moving, so a settled navigator
        // is awaited as well, for up to ten seconds, before the bar is touched.
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        // The size is checked before at(2) is evaluated, so the index is in range. A bar with
        // another number of tabs makes the helper return false instead of tapping the wrong one.
        return tabs.size() == 5 && tap(tabs.at(2)) && waitFor(QStringLiteral("settingMenuItem_general"));
    }
    // A page of the menu, once it slid in.
    bool openPage(const QString &page, const QString &shown)
    {
        // The steps stop at the first that fails. Waiting until the window is still matters
        // because a tap aims at the item's centre at that moment, and a page still sliding in
        // would move its items away from it.
        return tap(find(QStringLiteral("settingMenuItem_") + page)) && waitFor(shown) && testing::waitUntilStill(window());
    }
    // A finger's tap at the item's centre, once the page scrolled it into view.
    bool tapInView(QQuickItem *item)
    {
        // Scrolling applies inside a connector flow, whose body may be longer than the phone.
        // Where no such body is found, the helper is a plain tap after a wait.
        if (QQuickItem *page = find(QStringLiteral("connectorFlowBody")))
            testing::scrollIntoView(page, item);
        // The scroll moves the item, so its centre is read after the window has come to rest.
        return testing::waitUntilStill(window()) && tap(item);
    }
    // A finger's tap at the item's centre.
    bool tap(QQuickItem *item)
    {
        // Null is accepted, so the result of a find can be passed straight in and a missing item
        // turns into a failed check instead of a crash.
        if (!item || !item->isVisible())
            return false;
        // The picture is thrown away. Grabbing renders the window, which brings pending layout up
        // to date before the centre is computed.
        window().grabWindow();
        const QPoint at = testing::centreOf(item);
        // True means that the touch was sent, not that the item reacted to it. Callers therefore
        // wait for the effect they expect in a separate step.
        testing::tapByTouch(window(), at);
        return true;
    }
    bool clickWhenShown(const QString &name)
    {
        return waitFor(name) && click(name);
    }
    // The texts of the toasts on show, oldest first.
    QStringList toasts()
    {
        QStringList texts;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), QStringLiteral("toastMessage"))) {
            // isVisible also takes the item's parents into account, so a toast inside a hidden
            // container is left out.
            if (item->isVisible())
                texts.append(item->property("text").toString());
        }
        return texts;
    }
    void look(const QString &what)
    {
        // The named spinners keep turning for as long as they are shown. They are handed to the
        // wait so that a screen with a running spinner can still count as still and be
        // photographed.
        testing::waitUntilStill(window(), {QStringLiteral("connectorFlowSpinner"), QStringLiteral("leaveCandidatesLoading"),
                                           QStringLiteral("driveDisconnectingSpinner")});
        // With "menu" in English the picture is named settings-menu-handheld-en. A failed QVERIFY
        // here marks the test as failed but returns from this helper alone, so the calling test
        // goes on to its next line.
        QVERIFY(!testing::grabScreenshot(window(), QStringLiteral("settings-%1-handheld-%2").arg(what, m_lang)).isEmpty());
    }
    void typeInto(const QString &field, const QString &text)
    {
        QQuickItem *item = find(field);
        QVERIFY(item);
        // The keys below are sent to the window and land in whichever item holds the focus, so the
        // field must have it first.
        item->forceActiveFocus();
        // Selecting everything and deleting it makes the call replace the field's text. The rename
        // test relies on this: its second call would otherwise leave "   Orbit Studio" after the
        // three blanks of the first.
        QTest::keySequence(&window(), QKeySequence::SelectAll);
        QTest::keyClick(&window(), Qt::Key_Backspace);
        testing::typeText(window(), text);
    }

private:
    // The first two letters of the locale, "en" for "en_US". It ends the screenshot names, so runs
    // in different languages don't overwrite each other's pictures.
    QString m_lang;
};

// Shared by the tests that run once per language. Qt Test pairs a slot with the one of the same
// name plus "_data", so each of them needs its own small function that calls this one.
void addLocales()
{
    kestrum::testing::addLocaleRows();
}

} // namespace settings_screen

using namespace settings_screen;

// Qt Test runs the private slots one after another, once for each row of their data. m_dir
// outlives them all and holds the intake sockets, whose file names carry the locale and a prefix
// of their own per test, so no two runs share a socket.
class TestSettingScreen : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // The table tests start no app that would load a language, yet they compare English messages
    // and read S::current(), so the strings are loaded up front.
    void initTestCase() { S::load(QStringLiteral("en_US")); }

    // An empty error column stands for a valid name. The rows sit on both sides of the limit: 100
    // letters pass and 101 do not.
    void nameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("blanks") << QStringLiteral("   ") << QStringLiteral("Name cannot be empty");
        QTest::newRow("101") << QString(101, QLatin1Char('a')) << QStringLiteral("Name cannot exceed 100 characters");
        QTest::newRow("100") << QString(100, QLatin1Char('a')) << QString();
        // This is 101 characters as typed and still valid, so the blank at the end does not count
        // towards the limit of 100.
        QTest::newRow("100 and a blank") << QString(100, QLatin1Char('a')) + QLatin1Char(' ') << QString();
    }
    void nameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        // No error comes back as nullopt, which value_or turns into the empty string that the
        // valid rows hold.
        QCOMPARE(GeneralTabState::validateName(typed).value_or(QString()), error);
    }

    // Who may be removed, and whose role may change, as a row offers it.
    void rowOffers_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("self");
        QTest::addColumn<bool>("manage");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("picker");
        // Being allowed to manage is not enough for the owner's row: it offers neither removal nor
        // another role.
        QTest::newRow("owner's row") << "owner" << false << true << false << false;
        // An admin's own row shows the role picker but cannot be removed. For a plain member's own
        // row, the next case, both are missing even with the right to manage.
        QTest::newRow("own row as admin") << "admin" << true << true << false << true;
        QTest::newRow("own row as member") << "member" << true << true << false << false;
        QTest::newRow("another member") << "member" << false << true << true << true;
        // Without the right to manage, nothing is offered, whatever role the row has.
        QTest::newRow("viewer may not manage") << "admin" << false << false << false << false;
    }
    void rowOffers()
    {
        QFETCH(QString, role);
        QFETCH(bool, self);
        QFETCH(bool, manage);
        models::MembersResponse member;
        member.id = QStringLiteral("usr_row");
        member.name = QStringLiteral("Row");
        member.userRole = role;
        // The row's id is "usr_row". For the self cases the same id is passed as the viewer's, for
        // the others "usr_me", and that difference is what makes a row the viewer's own.
        const MemberRowView row = member_row::make(member, member_row::inputsFor(member, {self ? *member.id : QString("usr_me"), manage}));
        QTEST(row.removable, "removable");
        QTEST(row.showsRolePicker, "picker");
        // This checks one direction: a menu that holds the remove entry must belong to a removable
        // row. A removable row without the entry would pass.
        QVERIFY(!row.menuItems.contains(S::current().member_row_remove()) || row.removable);
    }

    void menuNamesItsPages()
    {
        QCOMPARE(setting_pages::screenName(QStringLiteral("members")), QStringLiteral("Settings_members"));
        QCOMPARE(setting_pages::managementPages(),
                 (QStringList{"groups", "tags", "auditLog", "statsUsage"}));
        // The management pages are hidden for the exact text "member" and for nothing else tried
        // here. An unknown role and a capitalised "Member" both show them, so the comparison minds
        // the case.
        QVERIFY(setting_pages::showsManagement(std::nullopt));
        QVERIFY(setting_pages::showsManagement(QStringLiteral("Member")));
        QVERIFY(!setting_pages::showsManagement(QStringLiteral("member")));
    }

    // The must-hold run: rename, invite two people in one request, a new
    // role, and Google Drive connected through its flow; each page, sheet
    // and step looked at.
    void renameInviteRoleAndConnectDrive_data() { addLocales(); }
    // One long run through three pages of the same app. Each part goes back to the menu and waits
    // until the page it left is gone, because the next page is opened by tapping a menu item.
    void renameInviteRoleAndConnectDrive()
    {
        QFETCH(QString, locale);
        testing::FetchingBrowser *browser = nullptr;
        // The address of the local pointer is passed in, and the fixture has filled it by the time
        // its constructor returns. The pointer is first used much later, when Google has to
        // answer.
        PhoneSettings f(locale, &browser, m_dir.filePath(QStringLiteral("intake-") + locale));
        QVERIFY(f.openSettings());
        QVERIFY(f.find(QStringLiteral("settingAdminSection")));
        f.look(QStringLiteral("menu"));

        // Rename.
        QVERIFY(f.openPage(QStringLiteral("general"), QStringLiteral("generalTabContent")));
        f.look(QStringLiteral("general"));
        QVERIFY(f.tap(f.find(QStringLiteral("generalNameChange"))));
        QVERIFY(f.waitFor(QStringLiteral("generalNameField")));
        f.typeInto(QStringLiteral("generalNameField"), QStringLiteral("   "));
        // The message differs between the two languages, so here it is enough that there is one.
        // Its English wording is checked in nameRules.
        QTRY_VERIFY(!f.textOf(QStringLiteral("generalNameError")).isEmpty());
        f.look(QStringLiteral("general-name-error"));
        f.typeInto(QStringLiteral("generalNameField"), QStringLiteral("Orbit Studio"));
        QVERIFY(f.click(QStringLiteral("generalNameSave")));
        QTRY_COMPARE(f.textOf(QStringLiteral("generalWorkspaceName")), QStringLiteral("Orbit Studio"));
        // The page and the cached workspace are separate holders of the name. Once the page shows
        // the new one, the cache must have it too.
        QCOMPARE(f.container().get<CacheAuth>().originalWorkspace().name, QStringLiteral("Orbit Studio"));
        QVERIFY(f.click(QStringLiteral("generalImageButton")));
        QVERIFY(f.waitFor(QStringLiteral("workspaceImage_capture")));
        f.look(QStringLiteral("image-sheet"));
        // Escape has to close the image sheet alone. The step after it taps the title row of the
        // page, which must still be there.
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("workspaceImage_capture")));

        // Back to the menu, then the members.
        QVERIFY(f.tap(f.find(QStringLiteral("settingTitleRow"))));
        QVERIFY(f.waitFor(QStringLiteral("settingMenuItem_members")));
        // The menu can be found before the old page has finished leaving, so its disappearance is
        // awaited before the next tap.
        QTRY_VERIFY(!f.find(QStringLiteral("generalTabContent")));
        QVERIFY(f.openPage(QStringLiteral("members"), QStringLiteral("memberRow_usr_01HX3KB0ZC")));
        f.look(QStringLiteral("members"));

        // A new role for Sora.
        const qsizetype rolesBefore = f.standin().requests("PUT", kPhoneUpdateRole).size();
        QQuickItem *soraRow = f.find(QStringLiteral("memberRow_usr_01HX3KB0ZC"));
        QVERIFY(soraRow);
        // Each row carries a picker of the same name, so the search starts at this member's row.
        // value(0) gives null for an empty list, which the check below turns into a failure.
        QQuickItem *picker = testing::itemsNamed(soraRow, QStringLiteral("memberRowRolePicker")).value(0);
        QVERIFY(picker && picker->isVisible());
        const QString current = picker->property("text").toString();
        QVERIFY(f.click(picker));
        // The opposite of the role shown is chosen, so the choice is a real change and causes a
        // request: a member becomes an admin, an admin or any other role becomes a member.
        const QString other = current == S::current().user_role_admin() ? S::current().user_role_member()
                                                                         : S::current().user_role_admin();
        // The options are named by their label in the interface language, which is why the label
        // text completes the item's name.
        QVERIFY(f.clickWhenShown(QStringLiteral("memberRoleOption_") + other));
        QTRY_COMPARE(f.standin().requests("PUT", kPhoneUpdateRole).size(), rolesBefore + 1);
        QTRY_VERIFY(f.find(QStringLiteral("memberRow_usr_01HX3KB0ZC")));

        // Invite two addresses in one request.
        QVERIFY(f.tap(f.find(QStringLiteral("membersInviteButton"))));
        QVERIFY(f.waitFor(QStringLiteral("addMembersField")));
        const QStringList invitees{QStringLiteral("new.one@orbit.example"), QStringLiteral("new.two@orbit.example")};
        for (const QString &address : invitees) {
            f.typeInto(QStringLiteral("addMembersField"), address);
            // The address is verified after a pause in typing. Moving the app's clock by that
            // pause starts the check at once, without a real wait.
            f.clock().advance(AddMembersDialogState::kVerifyDelayMs);
            QTRY_VERIFY(f.find(QStringLiteral("addMembersAdd"))->isEnabled());
            QVERIFY(f.click(QStringLiteral("addMembersAdd")));
            // Somebody not yet in the workspace has no user id to show, so the row is named by the
            // address instead.
            QTRY_VERIFY(f.find(QStringLiteral("memberRow_") + address));
        }
        f.look(QStringLiteral("invite-sheet"));
        // Each address shows whole.
        for (const QString &address : invitees) {
            // "truncated" is the Text item's own flag and becomes true when the text was cut to
            // fit. The invited row is searched for a visible address, as hidden variants would
            // prove nothing.
            QQuickItem *email = testing::firstVisible(f.find(QStringLiteral("memberRow_") + address), QStringLiteral("memberRowEmail"));
            QVERIFY(email && !email->property("truncated").toBool());
        }
        // Counted just before sending, so the check afterwards sees what this confirmation sent
        // and nothing earlier.
        const qsizetype invitesBefore = f.standin().requests("POST", kPhoneSendInvite).size();
        QVERIFY(f.click(QStringLiteral("addMembersSend")));
        QVERIFY(f.waitFor(QStringLiteral("sendInvitationsDialog")));
        f.look(QStringLiteral("invite-confirm"));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QTRY_VERIFY(!f.find(QStringLiteral("addMembersField")));
        const auto sent = f.standin().requests("POST", kPhoneSendInvite);
        QCOMPARE(sent.size(), invitesBefore + 1);
        // One more request holding two invitations shows that the addresses were sent together,
        // not one call each. The size_t cast gives QCOMPARE the same type on both sides.
        QCOMPARE(sent.constLast().json()["invites"].size(), std::size_t(2));

        // Google Drive, connected through its flow.
        QVERIFY(f.tap(f.find(QStringLiteral("settingTitleRow"))));
        QVERIFY(f.waitFor(QStringLiteral("settingMenuItem_aiConnectors")));
        QTRY_VERIFY(!f.find(QStringLiteral("membersTabContent")));
        QVERIFY(f.openPage(QStringLiteral("aiConnectors"), QStringLiteral("connectorCard_google_drive")));
        // The card may be found while the list is still being loaded. Waiting for the loading mark
        // to go keeps the picture and the tap on the finished list.
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        f.look(QStringLiteral("connectors"));
        QVERIFY(f.tap(f.find(QStringLiteral("connectorCard_google_drive"))));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_intro")));
        f.look(QStringLiteral("drive-intro"));
        QVERIFY(f.click(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_preparation")));
        f.look(QStringLiteral("drive-preparation"));
        // Copy and Copy all confirm in the phone's words: by touch, then by keys.
        const auto copies = testing::itemsNamed(f.window().contentItem(), QStringLiteral("connectorFlowCopy"));
        QCOMPARE(copies.size(), 2);
        QVERIFY(f.tapInView(copies.at(0)));
        QTRY_VERIFY(f.toasts().contains(S::current().connector_step_config_toast_copied()));
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        // The first confirmation is still on show and has the same words as the second, so looking
        // for the text would prove nothing. The count tells them apart: with one toast shown, the
        // new one makes two and sits at index 1.
        const int shown = f.container().get<ToastHelper>().count();
        // Emptied so that the text found further down must come from the second button and not
        // from the first.
        QGuiApplication::clipboard()->clear();
        // The focus is given as the Tab key would give it, and Return then presses the button,
        // which covers the way without a finger.
        copies.at(1)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.container().get<ToastHelper>().count(), shown + 1);
        QCOMPARE(f.container().get<ToastHelper>().messageAt(shown), S::current().connector_step_config_toast_copied());
        // A line break in the copied text shows that the second button took several lines at once.
        QVERIFY(QGuiApplication::clipboard()->text().contains(QLatin1Char('\n')));
        f.look(QStringLiteral("drive-copied"));
        // The confirmations go after their time.
        f.clock().advance(2 * ToastHelper::kLifetimeMs);
        QTRY_VERIFY(f.toasts().isEmpty());
        // Switched on before the click that starts the Google sign-in, so that the address it
        // opens gets its answer and the flow can go on to the drives.
        browser->answers = true;
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmConnection")));
        QVERIFY(f.waitFor(QStringLiteral("driveRow_drv-engineering")));
        // The drive rows sit between the sections' divider and a closing one.
        QQuickItem *divider = f.find(QStringLiteral("connectorFlowDrivesDivider"));
        QQuickItem *closing = f.find(QStringLiteral("connectorFlowDrivesClosingDivider"));
        QVERIFY(divider && closing);
        // y() counts from an item's parent, so comparing the three positions supposes that the row
        // and both dividers lie in the same column.
        QQuickItem *firstDrive = f.find(QStringLiteral("driveRow_drv-engineering"));
        // Once the column has laid the rows out.
        QTRY_VERIFY(divider->y() < firstDrive->y() && firstDrive->y() < closing->y());
        QCOMPARE(f.find(QStringLiteral("connectorFlowCancelButton"))->property("text").toString(),
                 S::current().connector_step_select_drives_button_cancel());
        f.look(QStringLiteral("drive-drives"));
        QVERIFY(f.click(QStringLiteral("driveRow_drv-engineering")));
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmDrives")));
        QVERIFY(f.waitFor(QStringLiteral("connectorSuccessGotIt")));
        f.look(QStringLiteral("drive-success"));
        // The braces build a list, so the body must hold ["drv-engineering"], a list with one
        // drive, and not the bare text.
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/connector/sync-drive-delegate")).last().json()["driveIds"],
                 (Json{"drv-engineering"}));
        QVERIFY(f.click(QStringLiteral("connectorSuccessGotIt")));
        QVERIFY(f.waitFor(QStringLiteral("connectorRow_google_drive")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorFlowPageContent")));
        // The notice names the connector through displayName, the same function the expected text
        // is built with, so the check holds in both languages.
        QTRY_VERIFY(f.toasts().contains(S::current().toast_connector_connected_success(
            connectors::connector_type::displayName(connectors::ConnectorType::googleDrive))));
        f.look(QStringLiteral("connectors-connected"));
    }

    // Each back key leaves a settings page as it leaves a pushed page: the
    // audit log's sub-page first, then the page itself.
    void backKeysGoBack_data()
    {
        // Key and modifiers travel as plain ints, a type the data table takes without
        // registration, and are cast back where the key is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Back") << int(Qt::Key_Back) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    }
    void backKeysGoBack()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        PhoneSettings f(QStringLiteral("en_US"));
        QVERIFY(f.openSettings());
        // The menu's title is kept as it was shown, so that each return can be compared with it
        // whatever the wording is.
        const QString manage = f.textOf(QStringLiteral("settingTitle"));
        // The key goes to the window and not to a chosen item, so the shell's own handling decides
        // what going back means at that moment.
        const auto back = [&] { QTest::keyClick(&f.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
        QVERIFY(f.openPage(QStringLiteral("members"), QStringLiteral("membersTabContent")));
        back();
        QTRY_VERIFY(!f.find(QStringLiteral("membersTabContent")));
        QCOMPARE(f.textOf(QStringLiteral("settingTitle")), manage);

        QVERIFY(f.openPage(QStringLiteral("auditLog"), QStringLiteral("auditLogMenuItem_overview")));
        QVERIFY(f.tap(f.find(QStringLiteral("auditLogMenuItem_overview"))));
        QTRY_COMPARE(f.textOf(QStringLiteral("settingTitle")), S::current().audit_log_page_overview_title());
        back();
        // The first back key must stop at the audit log's own menu. Landing on the settings menu
        // here would mean that it had left two levels at once.
        QTRY_COMPARE(f.textOf(QStringLiteral("settingTitle")), S::current().setting_audit_log());
        QVERIFY(f.find(QStringLiteral("auditLogMenu")));
        back();
        QTRY_VERIFY(!f.find(QStringLiteral("auditLogContent")));
        QCOMPARE(f.textOf(QStringLiteral("settingTitle")), manage);
        // On the menu a back key changes nothing.
        back();
        // There is no change to wait for, so the pending events are worked off first. An unwanted
        // step back would have shown by the time of the check.
        testing::drainEvents();
        QVERIFY(f.find(QStringLiteral("settingMenuItem_general")));
    }

    // The owner's leave: the stand-in refuses the hand-over, so no leave is
    // sent and the page says why.
    void refusedHandOverSendsNoLeave_data() { addLocales(); }
    // The confirmation sends the hand-over first, and the leave may follow only once that
    // succeeded. With the hand-over failing, the workspace must stay as it is in the cache and on
    // the service.
    void refusedHandOverSendsNoLeave()
    {
        QFETCH(QString, locale);
        PhoneSettings f(locale);
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("general"), QStringLiteral("dangerLeave")));
        f.look(QStringLiteral("danger-zone"));
        // Set before the sheet is opened. It concerns the hand-over call alone, so the list of
        // candidates still loads.
        f.standin().faults().failWith("POST", kPhoneChangeOwner, 500);
        QVERIFY(f.tap(f.find(QStringLiteral("dangerLeave"))));
        QVERIFY(f.waitFor(QStringLiteral("memberSelector")));
        // The sheet can be there before its candidates are, so the test waits until the confirm
        // button may be pressed.
        QTRY_VERIFY(f.find(QStringLiteral("leaveWorkspaceConfirm"))->isEnabled());
        f.look(QStringLiteral("leave-sheet"));
        QVERIFY(f.click(QStringLiteral("memberSelector")));
        QVERIFY(f.waitFor(QStringLiteral("memberSelectorItem")));
        f.look(QStringLiteral("owner-menu"));
        QVERIFY(f.click(QStringLiteral("memberSelectorItem")));
        QTRY_VERIFY(!f.find(QStringLiteral("memberSelectorItem")));
        QVERIFY(f.click(QStringLiteral("leaveWorkspaceConfirm")));
        QVERIFY(f.waitFor(QStringLiteral("finalLeaveConfirmationDialog")));
        f.look(QStringLiteral("leave-final"));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QTRY_COMPARE(f.standin().requests("POST", kPhoneChangeOwner).size(), 1);
        // The button of the page being usable again marks the end of the refused attempt. Checking
        // for a leave before that point could pass merely because it was too early.
        QTRY_VERIFY(f.find(QStringLiteral("dangerLeave")) && f.find(QStringLiteral("dangerLeave"))->isEnabled());
        QCOMPARE(f.standin().requests("DELETE", kPhoneLeave).size(), 0);
        QVERIFY(!f.find(QStringLiteral("confirmLeaveDialog")));
        QCOMPARE(f.container().get<CacheAuth>().originalWorkspace().id, testing::kLabsWorkspace);
        f.look(QStringLiteral("leave-refused"));
    }

    // A member leaves after one question, and lands on the workspace choice.
    void memberLeaves()
    {
        PhoneSettings f(QStringLiteral("en_US"), nullptr, {}, testing::kStudioWorkspace, QStringLiteral("하늘 디자인 스튜디오"));
        // The role the service gives the person there.
        models::OrgInviteResponse workspace = f.container().get<CacheAuth>().originalWorkspace();
        workspace.userRole = QStringLiteral("member");
        // The role is written to the cache and then pulled into the settings provider, which holds
        // its own state. Both happen before the tab opens, so the menu is built for a member from
        // the start.
        f.container().get<CacheAuth>().saveOriginalWorkspace(workspace, false);
        f.container().get<GeneralSettingProvider>().syncWorkspaceFromCache();
        QVERIFY(f.openSettings());
        QVERIFY(!f.find(QStringLiteral("settingAdminSection")));
        QVERIFY(f.openPage(QStringLiteral("general"), QStringLiteral("dangerLeaveWorkspace")));
        QVERIFY(!f.find(QStringLiteral("generalNameChange")));
        // A member's leave has its own button, dangerLeaveWorkspace. The owner's is dangerLeave
        // and leads to the choice of a successor.
        QVERIFY(f.click(QStringLiteral("dangerLeaveWorkspace")));
        QVERIFY(f.waitFor(QStringLiteral("leaveWorkspaceDialog")));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.waitFor(QStringLiteral("confirmLeaveDialog")));
        const auto sent = f.standin().requests("DELETE", kPhoneLeave);
        QCOMPARE(sent.size(), 1);
        // The leave request names the workspace in a header, so this is what proves that the right
        // one was left. Headers are compared as bytes, hence toUtf8.
        QCOMPARE(sent.constFirst().header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
        f.look(QStringLiteral("left"));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("joinWorkspaceScreen")), 10000);
    }

    // A member opens Slack's menu: its channels may be chosen and saved,
    // its disconnection is grey and cannot be chosen; Gmail's connection
    // that the member made and that failed is removed from its own menu.
    void memberChoosesSlackChannelsAndRemovesOwnFailure_data() { addLocales(); }
    void memberChoosesSlackChannelsAndRemovesOwnFailure()
    {
        QFETCH(QString, locale);
        PhoneSettings f(locale);
        Json &connector = f.standin().data()[QStringLiteral("connector")];
        for (Json &row : connector["byWorkspace"][testing::kLabsWorkspace.toStdString()]) {
            // value with a default gives an empty text for a row without a name, where plain
            // access could fail.
            if (row.value("name", "") == "gmail")
                row["status"] = "error";
        }
        models::OrgInviteResponse workspace = f.container().get<CacheAuth>().originalWorkspace();
        workspace.userRole = QStringLiteral("member");
        f.container().get<CacheAuth>().saveOriginalWorkspace(workspace, false);
        f.container().get<GeneralSettingProvider>().syncWorkspaceFromCache();
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("aiConnectors"), QStringLiteral("connectorRow_slack")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        // The entries of the menus depend on the role the connectors provider has, and that may
        // arrive after the list, so it is awaited before a menu is opened.
        QTRY_VERIFY(f.container().get<connectors::AIConnectorsProvider>().isMemberRole());

        QVERIFY(f.click(QStringLiteral("connectorSettings_slack")));
        QVERIFY(f.waitFor(QStringLiteral("connectorMenu_channels")));
        QVERIFY(f.find(QStringLiteral("connectorMenu_channels"))->isEnabled());
        QQuickItem *disconnect = f.find(QStringLiteral("connectorMenu_disconnect"));
        QVERIFY(disconnect && !disconnect->isEnabled());
        f.look(QStringLiteral("connector-menu-member"));
        // A tap on the grey entry does nothing.
        QVERIFY(f.tap(disconnect));
        // Nothing is expected to appear, so the events are worked off before the check that no
        // dialog did.
        testing::drainEvents();
        QVERIFY(!f.find(QStringLiteral("connectorDisconnectDialog")));
        // The menu is not opened again here, so this step also shows that the tap on the grey
        // entry left it open.
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorMenu_channels")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_channels")));
        // The channel list opens from its field.
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowChannelField")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowChannel_C02PRODUCT")));
        QTRY_COMPARE(f.textOf(QStringLiteral("connectorFlowChannelFieldText")), QStringLiteral("#product"));
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmChannels")));
        QVERIFY(f.waitFor(QStringLiteral("connectorSuccessGotIt")));
        // The service gets the channel's id, while the field above shows its name: "C02PRODUCT"
        // against "#product".
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/connector/slack/sync-settings")).last().json()["channels"],
                 (Json{"C02PRODUCT"}));
        QVERIFY(f.click(QStringLiteral("connectorSuccessGotIt")));
        QVERIFY(f.waitFor(QStringLiteral("connectorRow_gmail")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        // Channels changed, nothing newly connected: no such notice.
        QVERIFY(!f.toasts().contains(S::current().toast_connector_connected_success(connectors::connector_type::displayName(connectors::ConnectorType::slack))));

        QVERIFY(f.clickWhenShown(QStringLiteral("connectorSettings_gmail")));
        QVERIFY(f.waitFor(QStringLiteral("connectorMenu_disconnect")));
        // The entry keeps its item name for a failed connection but reads as a removal, so the
        // label has to be checked and not the name alone.
        QCOMPARE(f.find(QStringLiteral("connectorMenu_disconnect"))->property("text").toString(),
                 S::current().connector_menu_remove_connection());
        f.look(QStringLiteral("connector-menu-member-failed"));
        QVERIFY(f.click(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.waitFor(QStringLiteral("connectorDisconnectDialog")));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.waitFor(QStringLiteral("connectorNoticeDialog")));
        // The path ends in the id of this one connection, so the count proves that Gmail's was
        // removed. Slack's row must still be there afterwards.
        QCOMPARE(f.standin().requests("DELETE", QStringLiteral("/v1/connector/disconnect/cn-gmail-labs")).size(), 1);
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorRow_gmail")));
        QVERIFY(f.find(QStringLiteral("connectorRow_slack")));
    }

    // Slack, disconnected and connected again: its page opens in the
    // browser and the answer comes back through the app's own link, on to
    // the channels.
    void slackReturnsThroughItsLink_data() { addLocales(); }
    void slackReturnsThroughItsLink()
    {
        QFETCH(QString, locale);
        testing::FetchingBrowser *browser = nullptr;
        // Kept in a variable because the second intake further down has to be built on exactly the
        // same path to find the app.
        const QString socket = m_dir.filePath(QStringLiteral("intake-slack-") + locale);
        PhoneSettings f(locale, &browser, socket);
        // The answer is to come back through the app's link, so the browser must not give one
        // itself. It still records the addresses it was asked to open.
        browser->answers = false;
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("aiConnectors"), QStringLiteral("connectorRow_slack")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        QVERIFY(f.click(QStringLiteral("connectorSettings_slack")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.waitFor(QStringLiteral("connectorDisconnectDialog")));
        f.look(QStringLiteral("disconnect-question"));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.waitFor(QStringLiteral("connectorNoticeDialog")));
        f.look(QStringLiteral("disconnected"));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorCard_slack")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_intro")));
        QVERIFY(f.click(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_slackWaiting")));
        // The Slack page is opened a moment after the waiting step is shown. The clock is moved
        // over that delay, and the browser must then have been asked once.
        f.clock().advance(connectors::ConnectorFlowState::kSlackStartDelayMs);
        QTRY_COMPARE(browser->opened.size(), 1);
        f.look(QStringLiteral("slack-waiting"));

        // The return link is built from the address the app opened, so it belongs to this very
        // attempt and not to a fixed sample.
        const QString back = testing::slackReturnAddress(browser->opened.first());
        QVERIFY(back.startsWith(QStringLiteral("kestrum://")));
        // Stands for a second start of the app, which the system makes when a link is opened. The
        // link is its argument.
        LinuxSharedContentIntake launch(socket, {back}, QStringLiteral("/"));
        // Forwarded means that the socket was already held and the link was passed on. Another
        // role would mean that it never reached the app under test.
        QCOMPARE(launch.claim(), LinuxSharedContentIntake::Role::Forwarded);
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_channels")));
        QTRY_COMPARE(f.textOf(QStringLiteral("connectorFlowTeamName")), QStringLiteral("Kestrum Labs"));
        // The channel list opens from its field.
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowChannelField")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowChannel_C01GENERAL")));
        QTRY_COMPARE(f.textOf(QStringLiteral("connectorFlowChannelFieldText")), QStringLiteral("#general"));
        // The "/invite" line's Copy confirms with the phone's own words.
        QGuiApplication::clipboard()->clear();
        QVERIFY(f.tapInView(f.find(QStringLiteral("connectorFlowCopyInvite"))));
        // The text arrives in a clipboard that was emptied just before the tap, so an earlier copy
        // cannot satisfy this.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("/invite @VarnholdAI"));
        QTRY_VERIFY(f.toasts().contains(S::current().toast_copied_to_clipboard()));
        f.look(QStringLiteral("slack-channels"));
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmChannels")));
        QVERIFY(f.waitFor(QStringLiteral("connectorSuccessGotIt")));
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/connector/slack/sync-settings")).last().json()["channels"],
                 (Json{"C01GENERAL"}));
        QVERIFY(f.click(QStringLiteral("connectorSuccessGotIt")));
        QVERIFY(f.waitFor(QStringLiteral("connectorRow_slack")));
    }

    // The connect flow's dialogs: a drive set the service refuses shows the
    // error dialog, whose Back returns to the drives; a Slack workspace
    // already connected elsewhere is told, and Confirm ends the flow.
    void connectFlowDialogs_data() { addLocales(); }
    void connectFlowDialogs()
    {
        QFETCH(QString, locale);
        testing::FetchingBrowser *browser = nullptr;
        const QString socket = m_dir.filePath(QStringLiteral("intake-dialogs-") + locale);
        PhoneSettings f(locale, &browser, socket);
        Json &connector = f.standin().data()[QStringLiteral("connector")];
        connector["driveSyncError"] = "drive_sync_unavailable";
        connector["slackExchangeError"] = "integration_slack.connected";
        Json &rows = connector["byWorkspace"][testing::kLabsWorkspace.toStdString()];
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            if (it->value("name", "") == "slack") {
                // Erasing makes the iterator invalid, so the loop must end here. With its row
                // gone, Slack is offered as a card that can be connected.
                rows.erase(it);
                break;
            }
        }
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("aiConnectors"), QStringLiteral("connectorCard_slack")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        // Counted after the first load has finished, so that any higher number later comes from
        // closing the flow.
        const qsizetype listsBefore = f.standin().requests("GET", QStringLiteral("/v1/connector/list")).size();

        QVERIFY(f.tap(f.find(QStringLiteral("connectorCard_google_drive"))));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowStart")));
        browser->answers = true;
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowConfirmConnection")));
        QVERIFY(f.clickWhenShown(QStringLiteral("driveRow_drv-engineering")));
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmDrives")));
        QVERIFY(f.waitFor(QStringLiteral("connectorErrorDialog")));
        QVERIFY(!f.textOf(QStringLiteral("connectorErrorTitle")).isEmpty());
        f.look(QStringLiteral("drive-error"));
        // Back closes the error alone: the flow is still open at its drives step and the person
        // may try again or cancel.
        QVERIFY(f.click(QStringLiteral("connectorErrorBack")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorErrorDialog")));
        QVERIFY(f.find(QStringLiteral("connectorFlowStep_drives")));
        QVERIFY(f.click(QStringLiteral("connectorFlowCancel")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorFlowPageContent")));
        // Closed without a connection: the list is loaded again all the same.
        QTRY_VERIFY(f.standin().requests("GET", QStringLiteral("/v1/connector/list")).size() > listsBefore);

        // Closing the flow loaded the list once more, and the Slack card is tapped after that load
        // is over.
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        browser->answers = false;
        // The Google sign-in has used the same browser, so the number of opened addresses is taken
        // as a starting point instead of expecting one in total.
        const qsizetype openedBefore = browser->opened.size();
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorCard_slack")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_slackWaiting")));
        f.clock().advance(connectors::ConnectorFlowState::kSlackStartDelayMs);
        QTRY_COMPARE(browser->opened.size(), openedBefore + 1);
        // The last opened address is Slack's, as the wait above has just seen it added.
        LinuxSharedContentIntake launch(socket, {testing::slackReturnAddress(browser->opened.last())}, QStringLiteral("/"));
        QCOMPARE(launch.claim(), LinuxSharedContentIntake::Role::Forwarded);
        QVERIFY(f.waitFor(QStringLiteral("slackAlreadyConnectedDialog")));
        f.look(QStringLiteral("slack-already-connected"));
        QVERIFY(f.click(QStringLiteral("slackAlreadyConnectedConfirm")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorFlowPageContent")));
        QVERIFY(f.find(QStringLiteral("connectorCard_slack")));
    }

    // The owner changes the image from a photo, removes it, then deletes
    // the workspace once alone in it, typing the account's address.
    void ownerChangesImageAndDeletes_data() { addLocales(); }
    void ownerChangesImageAndDeletes()
    {
        QFETCH(QString, locale);
        PhoneSettings f(locale);
        // The services own the picker, and the pointer is borrowed to choose its answer later. It
        // is added before any page that could ask for an image is opened.
        auto *picker = &f.app().platform().add(std::make_unique<platform::FakeImagePicker>());
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("general"), QStringLiteral("generalImageButton")));
        QVERIFY(!f.find(QStringLiteral("generalRemoveImage")));

        // Lives until the end of the test, so the picked file is still there while the app copies
        // and uploads it.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("logo.png"));
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(QColor(0x33, 0x66, 0x99));
        QVERIFY(image.save(picture));
        picker->setPickedPaths({picture});
        QVERIFY(f.tap(f.find(QStringLiteral("generalImageButton"))));
        QVERIFY(f.waitFor(QStringLiteral("workspaceImage_pick")));
        QVERIFY(f.tap(f.find(QStringLiteral("workspaceImage_pick"))));
        QTRY_VERIFY(!f.find(QStringLiteral("workspaceImage_pick")));
        // The remove button appears once the workspace has an image, so it marks the end of the
        // upload. That runs over the network, hence the longer limit.
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("generalRemoveImage")), 10000);
        const QString logo = f.container().get<CacheAuth>().originalWorkspace().logo.value_or(QString());
        // A removed image is kept in the cache as the text "null", as the removal below shows, so
        // a logo that is merely not empty is not enough.
        QVERIFY(!logo.isEmpty() && !logo.contains(QLatin1String("null")));
        // The service keeps the image by its storage path; the page and the
        // header read it from the storage, and the initial gives way.
        QVERIFY(!logo.startsWith(QLatin1String("http")));
        const QString address = f.container().env().storageBaseUrl + u'/' + logo;
        // The image is shown twice, on the page and in the header, and both have to change from
        // the initial to the picture.
        for (const QString &avatar : {QStringLiteral("generalWorkspaceAvatar"), QStringLiteral("settingWorkspaceAvatar")}) {
            const auto avatars = testing::itemsNamed(f.window().contentItem(), avatar);
            QVERIFY2(avatars.size() == 1, qPrintable(avatar));
            const auto pictures = testing::itemsNamed(avatars.first(), QStringLiteral("networkPicture"));
            QVERIFY2(pictures.size() == 1, qPrintable(avatar));
            // The picture's source carries the address percent-encoded inside a longer one, so the
            // encoded form is searched for and not compared as a whole. The message shows the real
            // source when it fails.
            QVERIFY2(pictures.first()->property("source").toString().contains(QString::fromLatin1(QUrl::toPercentEncoding(address))),
                     qPrintable(avatar + u' ' + pictures.first()->property("source").toString()));
            QTRY_COMPARE_WITH_TIMEOUT(pictures.first()->property("status").toInt(), 1 /* Image.Ready */, 10000);
            const auto initials = testing::itemsNamed(avatars.first(), QStringLiteral("workspaceInitialBox"));
            // The box with the initial still exists and is just hidden, so its visibility is
            // checked and not its absence.
            QVERIFY(initials.size() == 1 && !initials.first()->isVisible());
        }
        QVERIFY(!f.standin().requests("GET", QStringLiteral("/storage/*key")).isEmpty());
        f.look(QStringLiteral("general-image"));

        QVERIFY(f.click(QStringLiteral("generalRemoveImage")));
        QVERIFY(f.waitFor(QStringLiteral("deleteWorkspaceImageDialog")));
        f.look(QStringLiteral("image-remove-question"));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QTRY_COMPARE(f.container().get<CacheAuth>().originalWorkspace().logo, QStringLiteral("null"));
        QTRY_VERIFY(!f.find(QStringLiteral("generalRemoveImage")));

        // Alone in the workspace, as the service will soon see it.
        auto &auth = f.container().get<CacheAuth>();
        models::OrgInviteResponse alone = auth.originalWorkspace();
        // The delete button is offered to an owner who is the sole member. Changing the count in
        // the cached workspace stands for the others having gone.
        alone.totalMember = 1;
        auth.saveOriginalWorkspace(alone, false);
        f.container().get<GeneralSettingProvider>().syncWorkspaceFromCache();
        QVERIFY(f.clickWhenShown(QStringLiteral("dangerDeleteWorkspace")));
        QVERIFY(f.waitFor(QStringLiteral("deleteEmailField")));
        QTRY_VERIFY(f.find(QStringLiteral("deleteEmailField"))->hasActiveFocus());
        // The first eight characters are typed, and the field shows the rest of the address as a
        // faint completion. The two parts must add up to the whole address.
        testing::typeText(f.window(), testing::kMinjiEmail.left(8));
        QTRY_COMPARE(f.textOf(QStringLiteral("deleteEmailGhost")), testing::kMinjiEmail.mid(8));
        // The completion counts for nothing until it is typed: an address that is merely suggested
        // must not allow the deletion.
        QVERIFY(!f.find(QStringLiteral("deleteWorkspaceConfirm"))->isEnabled());
        f.look(QStringLiteral("delete-sheet"));
        // The two blanks at the end show that surrounding space does not spoil the match.
        testing::typeText(f.window(), testing::kMinjiEmail.mid(8) + QStringLiteral("  "));
        QTRY_VERIFY(f.find(QStringLiteral("deleteWorkspaceConfirm"))->isEnabled());
        QVERIFY(f.click(QStringLiteral("deleteWorkspaceConfirm")));
        QVERIFY(f.waitFor(QStringLiteral("workspaceDeletedDialog")));
        f.look(QStringLiteral("deleted"));
        QCOMPARE(f.standin().requests("DELETE", QStringLiteral("/v1/organization")).size(), 1);
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("joinWorkspaceScreen")), 10000);
    }

    // The owner's leave sheet whose candidates fail to load: it says so,
    // offers no leave, and nothing is sent.
    void failedCandidatesOfferNoLeave()
    {
        PhoneSettings f(QStringLiteral("en_US"));
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("general"), QStringLiteral("dangerLeave")));
        // Set after the page has opened and before the sheet asks for its candidates, so the
        // failure hits that request.
        f.standin().faults().failWith("GET", kPhoneListMembers, 500);
        QVERIFY(f.tap(f.find(QStringLiteral("dangerLeave"))));
        QVERIFY(f.waitFor(QStringLiteral("leaveSheetProblem")));
        QCOMPARE(f.textOf(QStringLiteral("leaveSheetProblem")), S::current().setting_leave_error_candidates());
        QVERIFY(!f.find(QStringLiteral("memberSelector")));
        QVERIFY(!f.find(QStringLiteral("leaveWorkspaceConfirm"))->isEnabled());
        f.look(QStringLiteral("leave-sheet-failed"));
        // The button is disabled, so either the click helper refuses it or the click goes through
        // without effect. Both are accepted, as long as no final question appears.
        QVERIFY(!f.click(QStringLiteral("leaveWorkspaceConfirm")) || !f.find(QStringLiteral("finalLeaveConfirmationDialog")));
        QVERIFY(!f.find(QStringLiteral("finalLeaveConfirmationDialog")));
        QCOMPARE(f.standin().requests("POST", kPhoneChangeOwner).size(), 0);
        QCOMPARE(f.standin().requests("DELETE", kPhoneLeave).size(), 0);
    }

    // An owner whose workspace holds nobody to hand over to (only pending
    // invitations besides the owner) is told so and offered no leave.
    void ownerWithoutSuccessorCannotLeave()
    {
        PhoneSettings f(QStringLiteral("en_US"));
        for (Json &workspace : f.standin().data()[QStringLiteral("organization")]["workspaces"]) {
            // Workspaces other than the one signed in to are left as they are.
            if (workspace.value("id", "") != testing::kLabsWorkspace.toStdString())
                continue;
            // The owners are gathered in a new list that then replaces the members. Changing the
            // list while walking through it would disturb the loop.
            Json owners = Json::array();
            for (const Json &member : workspace["members"]) {
                if (member.value("role", "") == "owner")
                    owners.push_back(member);
            }
            workspace["members"] = owners;
        }
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("general"), QStringLiteral("dangerLeave")));
        QVERIFY(f.tap(f.find(QStringLiteral("dangerLeave"))));
        QVERIFY(f.waitFor(QStringLiteral("leaveSheetProblem")));
        // The load succeeded with nobody in it, so the sheet gives another message than for
        // candidates that could not be loaded.
        QCOMPARE(f.textOf(QStringLiteral("leaveSheetProblem")), S::current().setting_leave_no_candidates());
        QVERIFY(!f.find(QStringLiteral("memberSelector")));
        QVERIFY(!f.find(QStringLiteral("leaveWorkspaceConfirm"))->isEnabled());
        f.look(QStringLiteral("leave-sheet-no-successor"));
        QCOMPARE(f.standin().requests("DELETE", kPhoneLeave).size(), 0);
    }

    // A member change the service refuses is told and the row stays as it
    // was; a removal asks first and takes the member off the list; the
    // owner's own row offers no removal.
    void memberChangesAreTold()
    {
        PhoneSettings f(QStringLiteral("en_US"));
        // Signed in as the workspace's owner, whose row the list holds.
        models::UserResponse minji = f.container().get<CacheAuth>().userOrDefault();
        // A row counts as one's own by its id, so the signed-in user gets the owner's id before
        // the list is opened.
        minji.id = testing::kMinjiId;
        f.container().get<CacheAuth>().saveAuthWithNewUserResponse(minji);
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("members"), QStringLiteral("memberRow_") + testing::kSoraId));
        // Looks the row up afresh on each call. The list may build its rows anew after a change,
        // and an item kept from before could be gone by then. A missing row gives null.
        const auto partOf = [&f](const QString &row, const QString &part) {
            QQuickItem *item = f.find(QStringLiteral("memberRow_") + row);
            return item ? testing::itemsNamed(item, part).value(0) : nullptr;
        };
        QQuickItem *ownName = partOf(testing::kMinjiId, QStringLiteral("memberRowName"));
        QVERIFY(ownName);
        QVERIFY(ownName->property("text").toString().endsWith(S::current().member_row_you_indicator()));
        QQuickItem *ownMore = partOf(testing::kMinjiId, QStringLiteral("memberRowMore"));
        // The button exists in the owner's own row too but stays hidden, so nothing there leads to
        // a removal.
        QVERIFY(ownMore && !ownMore->isVisible());

        QQuickItem *ai = partOf(testing::kSoraId, QStringLiteral("memberRowAi"));
        QVERIFY(ai);
        // The value is read first because the check afterwards is that it is unchanged, whichever
        // way the switch stood.
        const bool before = ai->property("value").toBool();
        f.standin().faults().failWith("PUT", QStringLiteral("/v1/organization/using-ai"), 500);
        QVERIFY(f.click(ai));
        QTRY_VERIFY(f.toasts().contains(S::current().setting_members_toast_change_failed()));
        // The row is found again once the refusal has been told, and its switch must be back at
        // the value the service still has.
        QTRY_VERIFY(partOf(testing::kSoraId, QStringLiteral("memberRowAi")));
        QCOMPARE(partOf(testing::kSoraId, QStringLiteral("memberRowAi"))->property("value").toBool(), before);
        f.look(QStringLiteral("members-change-refused"));

        QVERIFY(f.click(partOf(testing::kSoraId, QStringLiteral("memberRowMore"))));
        QVERIFY(f.clickWhenShown(QStringLiteral("memberRowRemove")));
        QVERIFY(f.waitFor(QStringLiteral("dialogPrimary")));
        f.look(QStringLiteral("member-remove-question"));
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(f.standin().requests("DELETE", QStringLiteral("/v2/organization/remove-member")).size(), 1);
        QTRY_VERIFY(!f.find(QStringLiteral("memberRow_") + testing::kSoraId));
        QTRY_VERIFY(f.toasts().contains(S::current().setting_members_toast_member_removed()));
    }

    // Google Drive connected: its drives changed from the row's menu, then
    // disconnected from its notice; a refused disconnection tells why and
    // leaves the notice for another try.
    void driveManagedThenDisconnected_data() { addLocales(); }
    void driveManagedThenDisconnected()
    {
        QFETCH(QString, locale);
        PhoneSettings f(locale);
        Json &connector = f.standin().data()[QStringLiteral("connector")];
        const std::string labs = testing::kLabsWorkspace.toStdString();
        for (Json &row : connector["byWorkspace"][labs]) {
            if (row.value("name", "") != "google_drive")
                continue;
            // These fields make the row a working connection, so the page shows it with a settings
            // menu and not as a card to connect.
            row["isConnected"] = true;
            row["isLoggedIn"] = true;
            row["status"] = "active";
        }
        // One drive is already synced, so the page must open with engineering ticked and marketing
        // not.
        connector["syncedDrives"][labs] = Json{"drv-engineering"};

        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("aiConnectors"), QStringLiteral("connectorRow_google_drive")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        QVERIFY(f.click(QStringLiteral("connectorSettings_google_drive")));
        QVERIFY(f.waitFor(QStringLiteral("connectorMenu_drives")));
        f.look(QStringLiteral("connector-menu"));
        QVERIFY(f.click(QStringLiteral("connectorMenu_drives")));
        QVERIFY(f.waitFor(QStringLiteral("driveRow_drv-marketing")));
        QVERIFY(f.find(QStringLiteral("driveRow_drv-engineering"))->property("checked").toBool());
        QVERIFY(!f.find(QStringLiteral("driveRow_drv-marketing"))->property("checked").toBool());
        QVERIFY(f.find(QStringLiteral("manageDrivesConfirm"))->isEnabled());
        f.look(QStringLiteral("manage-drives"));
        QVERIFY(f.click(QStringLiteral("driveRow_drv-marketing")));
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("driveRow_drv-marketing")), "checked").toBool());
        QVERIFY(f.click(QStringLiteral("manageDrivesConfirm")));
        QVERIFY(f.waitFor(QStringLiteral("confirmManageDrivesDialog")));
        f.look(QStringLiteral("manage-drives-confirm"));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QTRY_VERIFY(!f.find(QStringLiteral("manageDrivesConfirm")));
        const auto synced = f.standin().requests("POST", QStringLiteral("/v1/connector/sync-drive-delegate"));
        QCOMPARE(synced.size(), 1);
        // The whole new selection is sent and not just the drive that was added: engineering from
        // before and marketing from now. The extra parentheses keep the macro from splitting the
        // list at its comma.
        QCOMPARE(synced.constFirst().json()["driveIds"], (Json{"drv-engineering", "drv-marketing"}));
        QTRY_VERIFY(f.toasts().contains(S::current().toast_drives_updated_success()));

        // Disconnected, after a first try the service refuses.
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorSettings_google_drive")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.waitFor(QStringLiteral("connectorDisconnectDialog")));
        QCOMPARE(f.textOf(QStringLiteral("settingDialogMessage")), S::current().connector_dialog_disconnect_google_message());
        f.look(QStringLiteral("drive-disconnect-question"));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.waitFor(QStringLiteral("driveDisconnectNotice")));
        f.look(QStringLiteral("drive-disconnect-notice"));
        const QString disconnect = QStringLiteral("/v1/connector/disconnect/cn-drive-labs-old");
        f.standin().faults().failWith("DELETE", disconnect, 500);
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.waitFor(QStringLiteral("driveDisconnectingDialog")));
        QTRY_COMPARE(f.standin().requests("DELETE", disconnect).size(), 1);
        // Once the call has failed there is nothing left to cancel, and the greyed button shows
        // that the dialog has taken in the failure.
        QTRY_VERIFY(!f.find(QStringLiteral("driveDisconnectingCancel"))->isEnabled());
        // The message is built with an empty reason and trimmed, which leaves its fixed opening.
        // Any toast containing that matches, whatever reason the service gave.
        const QString failedPrefix = S::current().error_disconnect_api_failed(QString()).trimmed();
        QTRY_VERIFY(!f.toasts().filter(failedPrefix).isEmpty());
        f.look(QStringLiteral("drive-disconnect-failed"));
        // The failed dialog closes by itself after this time on the app's clock. The notice below
        // it must remain, as the second try starts from there.
        f.clock().advance(connectors::AIConnectorsTabState::kDriveFailureMs);
        QTRY_VERIFY(!f.find(QStringLiteral("driveDisconnectingDialog")));
        QVERIFY(f.find(QStringLiteral("driveDisconnectNotice")));
        QVERIFY(f.find(QStringLiteral("connectorRow_google_drive")));

        // The second try, under its progress dialog.
        f.standin().faults().delay("DELETE", disconnect, 1500);
        QVERIFY(f.clickWhenShown(QStringLiteral("settingDialogPrimary")));
        // The answer is held back for 1500 ms, which leaves time to see and photograph the dialog
        // while the call is running.
        QVERIFY(f.waitFor(QStringLiteral("driveDisconnectingDialog")));
        f.look(QStringLiteral("drive-disconnecting"));
        QTRY_VERIFY(!f.find(QStringLiteral("driveDisconnectNotice")));
        QVERIFY(!f.find(QStringLiteral("driveDisconnectingDialog")));
        // The count covers both tries: the refused one and the one that worked.
        QCOMPARE(f.standin().requests("DELETE", disconnect).size(), 2);
        QTRY_VERIFY(!f.find(QStringLiteral("connectorRow_google_drive")));
        // A connector that is no longer connected moves from the rows back to the cards, where it
        // can be connected again.
        QVERIFY(f.find(QStringLiteral("connectorCard_google_drive")));
    }

    // The phone's connector screens tell their failures, and show the
    // channel step's defaults, in the interface language: the drives that
    // cannot be loaded (and load on "Tap to retry"), a drive set the service
    // refuses, Slack channels whose workspace cannot be read. The channel
    // step ends with its third instruction over a plain Cancel.
    void connectorTextsFollowTheLanguage_data() { addLocales(); }
    void connectorTextsFollowTheLanguage()
    {
        QFETCH(QString, locale);
        PhoneSettings f(locale);
        // Taken after the fixture is built, because the fixture sets the language. The expected
        // texts then follow the row's locale.
        const S &s = S::current();
        Json &connector = f.standin().data()[QStringLiteral("connector")];
        for (Json &row : connector["byWorkspace"][testing::kLabsWorkspace.toStdString()]) {
            if (row.value("name", "") == "google_drive") {
                row["isConnected"] = true;
                row["isLoggedIn"] = true;
                row["status"] = "active";
            } else if (row.value("name", "") == "slack") {
                // Without a team name the channel step has to fall back on its own label, which is
                // checked further down.
                row["teamName"] = nullptr;
            }
        }
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("aiConnectors"), QStringLiteral("connectorRow_google_drive")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));

        // Set once the list is on show, so the page opens and only the drives inside it fail to
        // load.
        f.standin().faults().failWith("GET", QStringLiteral("/v1/connector/list-drives"), 500);
        QVERIFY(f.tap(f.find(QStringLiteral("connectorSettings_google_drive"))));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorMenu_drives")));
        QVERIFY(f.waitFor(QStringLiteral("manageDrivesError")));
        QCOMPARE(f.textOf(QStringLiteral("manageDrivesError")), s.connector_error_failed_to_load_drives());
        QVERIFY(f.find(QStringLiteral("manageDrivesErrorIcon"))->isVisible());
        f.look(QStringLiteral("manage-drives-failed"));
        QVERIFY(f.tap(f.find(QStringLiteral("manageDrivesRetry"))));
        QVERIFY(f.waitFor(QStringLiteral("driveRow_drv-marketing")));
        QVERIFY(!f.find(QStringLiteral("manageDrivesError")));
        QVERIFY(f.tap(f.find(QStringLiteral("driveRow_drv-marketing"))));
        f.standin().faults().failWith("POST", QStringLiteral("/v1/connector/sync-drive-delegate"), 500);
        QVERIFY(f.tap(f.find(QStringLiteral("manageDrivesConfirm"))));
        QVERIFY(f.waitFor(QStringLiteral("confirmManageDrivesDialog")));
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        const QString refused = s.error_sync_drives_failed(QString()).trimmed();
        QTRY_VERIFY(!f.toasts().filter(refused).isEmpty());
        // After a refusal the page stays open with its confirm button, so the choice is not lost.
        // It is then left through Cancel.
        QVERIFY(f.find(QStringLiteral("manageDrivesConfirm")));
        QVERIFY(f.tap(f.find(QStringLiteral("manageDrivesCancel"))));
        QTRY_VERIFY(!f.find(QStringLiteral("manageDrivesPage")));

        // Slack's channels, while the connector list cannot be read.
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        QVERIFY(f.tap(f.find(QStringLiteral("connectorSettings_slack"))));
        QVERIFY(f.waitFor(QStringLiteral("connectorMenu_channels")));
        // The list must load first, since the menu is opened from its row. The fault comes
        // afterwards and hits the read that the channel step makes.
        f.standin().faults().failWith("GET", QStringLiteral("/v1/connector/list"), 500);
        QVERIFY(f.click(QStringLiteral("connectorMenu_channels")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_channels")));
        const QString unread = s.error_load_channels_failed(QString()).trimmed();
        QTRY_VERIFY(!f.toasts().filter(unread).isEmpty());
        QCOMPARE(f.textOf(QStringLiteral("connectorFlowTeamName")), s.label_slack_workspace());
        QCOMPARE(f.textOf(QStringLiteral("connectorFlowChannelFieldText")),
                 s.connector_step_select_channels_dropdown_placeholder());
        QQuickItem *third = f.find(QStringLiteral("connectorFlowChannelsPermissions"));
        QVERIFY(third && third->isVisible());
        QCOMPARE(third->property("title").toString(), s.connector_step_select_channels_step3_title());
        QCOMPARE(third->property("text").toString(), s.connector_step_select_channels_step3_desc());
        QQuickItem *cancel = f.find(QStringLiteral("connectorFlowCancelButton"));
        QVERIFY(cancel && cancel->isVisible());
        QCOMPARE(cancel->property("text").toString(), s.connector_step_intro_button_cancel());
        // An alpha of 0 is a fully transparent fill, which is what makes this Cancel a plain one.
        QCOMPARE(cancel->property("fillColor").value<QColor>().alpha(), 0);
        f.look(QStringLiteral("slack-channels-unread"));
        // Closing the flow loads the connector list again, so the faults are lifted before Cancel
        // is tapped.
        f.standin().faults().clear();
        QVERIFY(f.tap(cancel));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorFlowPageContent")));
    }

    // Cancelling the progress dialog closes only it: the notice stays and
    // the abandoned call's answer shows nothing.
    void driveDisconnectCancelled()
    {
        PhoneSettings f(QStringLiteral("en_US"));
        Json &connector = f.standin().data()[QStringLiteral("connector")];
        for (Json &row : connector["byWorkspace"][testing::kLabsWorkspace.toStdString()]) {
            if (row.value("name", "") != "google_drive")
                continue;
            row["isConnected"] = true;
            row["isLoggedIn"] = true;
            row["status"] = "active";
        }
        QVERIFY(f.openSettings());
        QVERIFY(f.openPage(QStringLiteral("aiConnectors"), QStringLiteral("connectorRow_google_drive")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorsLoading")));
        QVERIFY(f.click(QStringLiteral("connectorSettings_google_drive")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.clickWhenShown(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.waitFor(QStringLiteral("driveDisconnectNotice")));
        const QString disconnect = QStringLiteral("/v1/connector/disconnect/cn-drive-labs-old");
        // The answer is held back for 400 ms, so the call is still running when Cancel is pressed.
        // With an immediate answer the dialog might be gone before the click.
        f.standin().faults().delay("DELETE", disconnect, 400);
        QVERIFY(f.click(QStringLiteral("settingDialogPrimary")));
        QVERIFY(f.clickWhenShown(QStringLiteral("driveDisconnectingCancel")));
        QTRY_VERIFY(!f.find(QStringLiteral("driveDisconnectingDialog")));
        QVERIFY(f.find(QStringLiteral("driveDisconnectNotice")));
        // The call went through meanwhile: the list follows, nothing is told.
        QTRY_VERIFY(!f.find(QStringLiteral("connectorRow_google_drive")));
        // Cancelling does not call the request back: it reached the service once and took effect,
        // which is why the row went although the dialog had been closed.
        QCOMPARE(f.standin().requests("DELETE", disconnect).size(), 1);
        QVERIFY(f.toasts().isEmpty());
        QVERIFY(f.find(QStringLiteral("driveDisconnectNotice")));
        // The notice has to be closed by hand, since the abandoned answer no longer does that as
        // it does for a finished disconnection.
        QVERIFY(f.click(QStringLiteral("settingDialogSecondary")));
        QTRY_VERIFY(!f.find(QStringLiteral("driveDisconnectNotice")));
    }

    // A failed first page says so and offers Retry, which loads it.
    void failedMembersOfferRetry()
    {
        PhoneSettings f(QStringLiteral("en_US"));
        QVERIFY(f.openSettings());
        // Set after the tab is open and before the members page is, so the page's first load is
        // the one that fails.
        f.standin().faults().failWith("GET", kPhoneListMembers, 500);
        QVERIFY(f.openPage(QStringLiteral("members"), QStringLiteral("membersRetry")));
        // A list that could not be loaded must not look like a workspace without members.
        QVERIFY(!f.find(QStringLiteral("membersEmpty")));
        f.look(QStringLiteral("members-error"));
        // The fault is lifted before the tap, so that the retry gets a real answer.
        f.standin().faults().clear();
        QVERIFY(f.tap(f.find(QStringLiteral("membersRetry"))));
        QVERIFY(f.waitFor(QStringLiteral("memberRow_usr_01HX3KB0ZC")));
        QVERIFY(!f.find(QStringLiteral("membersRetry")));
    }
};

// Makes the class known to the test runner. The moc file included after it holds the meta-object
// code that Q_OBJECT needs for a class declared in a source file.
KESTRUM_REGISTER_TEST(TestSettingScreen)
#include "tst_setting_screen.moc"

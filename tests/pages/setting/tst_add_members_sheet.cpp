// The phone's invite sheet through the real shell (390 x 844) over the
// stand-in: an address already listed, in any letter case, is said so
// under the field and is not listed twice, by the Add button or by the
// keyboard's done key; removing the entry that made it so checks the typed
// address again a moment later, on the test's clock; the Add button shows
// its plus. Looked at in English and Korean.

#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/setting/members/add_members_dialog_state.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kInviteVerify = QStringLiteral("/v1/organization/verify-email");

class InviteSheet : public testing::SignedInApp {
public:
    explicit InviteSheet(const QString &locale)
        : SignedInApp({.deviceType = DeviceType::Mobile, .locale = locale})
    {
    }

    bool tap(QQuickItem *item)
    {
        if (!item || !item->isVisible() || !testing::waitUntilStill(window()))
            return false;
        testing::tapByTouch(window(), testing::centreOf(item));
        return true;
    }
    // The settings tab's members page, and its invite sheet.
    bool openSheet()
    {
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        if (tabs.size() != 5 || !tap(tabs.at(2)) || !waitFor(QStringLiteral("settingMenuItem_members")))
            return false;
        if (!tap(find(QStringLiteral("settingMenuItem_members"))) || !waitFor(QStringLiteral("membersInviteButton")))
            return false;
        if (!tap(find(QStringLiteral("membersInviteButton"))) || !waitFor(QStringLiteral("addMembersField")))
            return false;
        return QTest::qWaitFor([this] { return find(QStringLiteral("addMembersField"))->hasActiveFocus(); }, 5000)
               && testing::waitUntilStill(window());
    }
    // Types `text` into the emptied field, key by key.
    void typeAddress(const QString &text)
    {
        QQuickItem *field = find(QStringLiteral("addMembersField"));
        field->forceActiveFocus();
        QTest::keySequence(&window(), QKeySequence::SelectAll);
        QTest::keyClick(&window(), Qt::Key_Backspace);
        testing::typeText(window(), text);
    }
    // The remove controls of the sheet's list, one per entry.
    QList<QQuickItem *> removeControls()
    {
        QList<QQuickItem *> shown;
        if (QQuickItem *list = find(QStringLiteral("addMembersList"))) {
            for (QQuickItem *item : testing::itemsNamed(list, QStringLiteral("memberRowRemoveEntry")))
                if (item->isVisible())
                    shown << item;
        }
        return shown;
    }
    int listed() { return int(removeControls().size()); }
    int verifications() { return int(standin().requests("POST", kInviteVerify).size()); }
    bool addEnabled() { return find(QStringLiteral("addMembersAdd")) && find(QStringLiteral("addMembersAdd"))->isEnabled(); }
};

} // namespace

class TestAddMembersSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aListedAddressIsToldAndCheckedAgainOnceItGoes_data() { testing::addLocaleRows(); }
    void aListedAddressIsToldAndCheckedAgainOnceItGoes()
    {
        QFETCH(QString, locale);
        InviteSheet f(locale);
        QVERIFY(f.openSheet());
        QVERIFY(f.find(QStringLiteral("addMembersAddIcon")));

        // Checked a second after the last key, then added with the button.
        f.typeAddress(QStringLiteral("pat.lee@orbit.example"));
        f.clock().advance(AddMembersDialogState::kVerifyDelayMs);
        QTRY_VERIFY(f.addEnabled());
        QVERIFY(f.tap(f.find(QStringLiteral("addMembersAdd"))));
        QTRY_COMPARE(f.listed(), 1);

        // The same address in other letters: told at once, never checked,
        // and neither the button nor the done key lists it again.
        const int checked = f.verifications();
        f.typeAddress(QStringLiteral("PAT.lee@orbit.example"));
        QTRY_COMPARE(f.textOf(QStringLiteral("addMembersError")), AddMembersDialogState::listedMessage());
        QVERIFY(!f.addEnabled());
        f.clock().advance(AddMembersDialogState::kVerifyDelayMs);
        QTest::keyClick(&f.window(), Qt::Key_Return);
        testing::drainEvents();
        QCOMPARE(f.listed(), 1);
        QCOMPARE(f.verifications(), checked);
        QCOMPARE(f.textOf(QStringLiteral("addMembersError")), AddMembersDialogState::listedMessage());
        QVERIFY(f.textOf(QStringLiteral("addMembersSend")).contains(QLatin1Char('1')));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("settings-invite-listed-handheld-") + locale.left(2)).isEmpty());

        // The entry goes: the message goes, and the typed address is checked
        // again 300 ms later, not before.
        QQuickItem *remove = f.removeControls().value(0);
        QVERIFY(f.tap(remove));
        QTRY_COMPARE(f.listed(), 0);
        QTRY_VERIFY(f.find(QStringLiteral("addMembersError"))->opacity() < 1);
        f.clock().advance(AddMembersDialogState::kRecheckDelayMs - 1);
        testing::drainEvents();
        QCOMPARE(f.verifications(), checked);
        f.clock().advance(1);
        QTRY_COMPARE(f.verifications(), checked + 1);
        QCOMPARE(f.standin().requests("POST", kInviteVerify).constLast().json()["email"],
                 standin::Json("PAT.lee@orbit.example"));
        QTRY_VERIFY(f.addEnabled());
        QVERIFY(f.tap(f.find(QStringLiteral("addMembersField"))));
        QTRY_VERIFY(f.find(QStringLiteral("addMembersField"))->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.listed(), 1);
    }
};

KESTRUM_REGISTER_TEST(TestAddMembersSheet)
#include "tst_add_members_sheet.moc"

// The account page of both layouts through the real shell: a new name
// saved, and a name the service refuses, from either layout, so that an
// outcome one layout forgets to tell fails here.

#include "app/storage/cache_auth.h"
#include "harness/handheld_settings.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/setting/setting_page_type.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace profile_page {

// The fault and the request checks share this path, so the refusal set up is for the very request
// that is then counted.
const QString kPageUser = QStringLiteral("/v1/user");

// Lets one test body drive either layout: openAccount() takes the layout's own route, and the
// small name getters give the object names that click, waitFor and find look up. A part added for
// one layout needs its counterpart in the other.
class AccountOnEither : public testing::SignedInApp {
public:
    AccountOnEither(DeviceType type, const QString &locale)
        : SignedInApp({.deviceType = type, .locale = locale})
        , m_handheld(type == DeviceType::Mobile)
    {
    }

    // The account page, as a person reaches it.
    bool openAccount()
    {
        // The home screen can exist while the navigator is still moving, so both are waited for
        // before the tabs are looked up and tapped.
        if (m_handheld) {
            if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
                return false;
            // The account is the fifth tab. The count is tested before at(4), so a tab bar of
            // another length gives false instead of an index out of range.
            const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
            return tabs.size() == 5 && testing::tapItem(window(), tabs.at(4)) && waitFor(QStringLiteral("profileScreen"));
        }
        if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopDangerZone")))
            return false;
        // The menu item's object name ends in the number of the enum value, so this click follows
        // SettingPageType if its values are reordered.
        return click(QStringLiteral("settingMenuItem_%1").arg(int(SettingPageType::MyAccount)))
               && waitFor(QStringLiteral("myAccountDeleteAccount"));
    }
    // The page's own name for one of its parts.
    QString part(const QString &handheld, const QString &desktop) const { return m_handheld ? handheld : desktop; }
    QString change() const { return part(QStringLiteral("profileChangeName"), QStringLiteral("myAccountNameChange")); }
    QString field() const { return part(QStringLiteral("profileNameField"), QStringLiteral("myAccountNameField")); }
    QString save() const { return part(QStringLiteral("profileSaveName"), QStringLiteral("myAccountNameSave")); }
    QString error() const { return part(QStringLiteral("profileNameFieldError"), QStringLiteral("myAccountNameError")); }
    QString name() const { return part(QStringLiteral("profileName"), QStringLiteral("myAccountName")); }
    QString storedName()
    {
        // Reads the stored sign-in and not the page. No user and a user without a name both give
        // an empty string.
        const auto user = container().get<CacheAuth>().user();
        return user ? user->name.value_or(QString()) : QString();
    }

private:
    // Comes from the same type the base is given, so the object names match the layout that runs.
    bool m_handheld;
};

} // namespace profile_page

class TestProfilePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savesAName_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("locale");
        QTest::newRow("desktop") << DeviceType::Desktop << false << "en_US";
        QTest::newRow("handheld") << DeviceType::Mobile << false << "en_US";
        QTest::newRow("desktop, refused") << DeviceType::Desktop << true << "en_US";
        QTest::newRow("handheld, refused") << DeviceType::Mobile << true << "en_US";
        QTest::newRow("handheld, refused, ko") << DeviceType::Mobile << true << "ko_KR";
    }
    // The name goes trimmed; the editor closes once the service took it and
    // shows the new name. A name the service refuses keeps the editor open
    // with the reason under the field, the field keeps the keys, and the
    // stored name stays.
    void savesAName()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, refused);
        QFETCH(QString, locale);
        profile_page::AccountOnEither f(deviceType, locale);
        QVERIFY(f.openAccount());
        // Taken before any key is typed, so the refused rows compare with whatever name the
        // sign-in brought.
        const QString before = f.storedName();
        if (refused)
            f.standin().faults().failWith("PUT", profile_page::kPageUser, 500, R"({"statusCode":500,"message":"Something broke"})");
        QVERIFY(f.click(f.change()));
        QVERIFY(f.waitFor(f.field()));
        // The keys below go to the window, which passes them to the focused item; typed before the
        // field has focus, they would miss it.
        QTRY_VERIFY(f.find(f.field())->hasActiveFocus());
        // The field may already hold a name; without clearing it, the typed text would join the
        // old name.
        QTest::keySequence(&f.window(), QKeySequence::SelectAll);
        QTest::keyClick(&f.window(), Qt::Key_Backspace);
        // The blank at each end is there to be trimmed: the request below must carry "Alex Morgan"
        // without them.
        testing::typeText(f.window(), QStringLiteral(" Alex Morgan "));
        QVERIFY(f.click(f.save()));
        QTRY_COMPARE(f.standin().requests("PUT", profile_page::kPageUser).size(), 1);
        QCOMPARE(f.standin().requests("PUT", profile_page::kPageUser).constFirst().json()["name"], "Alex Morgan");
        if (refused) {
            // The page tells its own translated sentence, not the "Something broke" in the
            // service's answer.
            const QString told = locale == QLatin1String("ko_KR") ? QStringLiteral("이름을 변경하지 못했습니다. 다시 시도해 주세요.")
                                                                  : QStringLiteral("Failed to update name. Please try again.");
            QTRY_COMPARE(f.textOf(f.error()), told);
            QVERIFY(f.find(f.field()));
            QTRY_VERIFY(f.find(f.field())->hasActiveFocus());
            QCOMPARE(f.storedName(), before);
            if (deviceType == DeviceType::Mobile) {
                // A picture taken during an animation would differ from run to run.
                QVERIFY(testing::waitUntilStill(f.window()));
                // The first two letters of the locale, "en" or "ko", keep the two handheld
                // pictures under separate names.
                QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("profile-name-refused-handheld-") + locale.left(2)).isEmpty());
            }
            // What follows expects a closed editor, which a refusal must not give.
            return;
        }
        QTRY_VERIFY(!f.find(f.field()));
        QTRY_COMPARE(f.textOf(f.name()), QStringLiteral("Alex Morgan"));
        // Compared without waiting: once the page shows the new name, it must already be stored.
        QCOMPARE(f.storedName(), QStringLiteral("Alex Morgan"));
    }
};

KESTRUM_REGISTER_TEST(TestProfilePage)
#include "tst_profile_page.moc"

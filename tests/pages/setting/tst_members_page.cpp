// The members page of both layouts through the real shell: the same changes
// made from each layout's rows, so that what one layout forgets to do after
// a change fails here.

#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/handheld_settings.h"
#include "harness/quick_items.h"
#include "harness/recording_listener.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/setting/members/members_provider.h"
#include "pages/setting/setting_page_type.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace members_page {

const QString kPageCountMembers = QStringLiteral("/v1/organization/count-member");
const QString kPageRemoveMember = QStringLiteral("/v2/organization/remove-member");
const QString kPageUpdateRole = QStringLiteral("/v1/organization/role");

// Signed in as Daniel, an admin of the workspace, in either layout.
class MembersOnEither : public testing::SignedInApp {
public:
    explicit MembersOnEither(DeviceType type)
        : SignedInApp({.deviceType = type, .locale = QStringLiteral("en_US"), .userId = testing::kDanielId})
        , m_handheld(type == DeviceType::Mobile)
    {
        CacheAuth &auth = container().get<CacheAuth>();
        models::OrgInviteResponse workspace = auth.originalWorkspace();
        workspace.userRole = QStringLiteral("admin");
        auth.saveOriginalWorkspace(workspace, false);
    }

    // The members page, as a person reaches it, once its rows show.
    bool openMembers()
    {
        if (m_handheld) {
            if (!testing::openHandheldSettingsPage(*this, QStringLiteral("members")))
                return false;
        } else {
            if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")))
                return false;
            click(QStringLiteral("settingMenuItem_%1").arg(int(SettingPageType::Members)));
        }
        return waitFor(QStringLiteral("memberRow_") + testing::kSoraId) && testing::waitUntilStill(window());
    }
    // The row's Remove, as its layout offers it.
    bool chooseRemove(const QString &id)
    {
        if (m_handheld)
            return click(part(id, QStringLiteral("memberRowMore"))) && waitFor(QStringLiteral("memberRowRemove"))
                   && click(QStringLiteral("memberRowRemove"));
        return chooseInDesktopMenu(id, QStringLiteral("Remove"));
    }
    // A role of the row's menu, by its label.
    bool chooseRole(const QString &id, const QString &label)
    {
        if (m_handheld)
            return click(part(id, QStringLiteral("memberRowRolePicker"))) && waitFor(QStringLiteral("memberRoleOption_") + label)
                   && click(QStringLiteral("memberRoleOption_") + label);
        return chooseInDesktopMenu(id, label);
    }
    bool listed(const QString &id)
    {
        for (const models::MembersResponse &row : container().get<MembersProvider>().state().members) {
            if (row.id == id)
                return true;
        }
        return false;
    }
    QStringList toasts() { return testing::toastsOnShow(window()); }

private:
    QQuickItem *part(const QString &id, const QString &name)
    {
        QQuickItem *row = find(QStringLiteral("memberRow_") + id);
        return row ? testing::firstVisible(row, name) : nullptr;
    }
    bool chooseInDesktopMenu(const QString &id, const QString &label)
    {
        if (!click(QStringLiteral("memberRowRole_") + id) || !waitFor(QStringLiteral("memberRowRoleItem_0")))
            return false;
        for (int index = 0; QQuickItem *item = find(QStringLiteral("memberRowRoleItem_%1").arg(index)); ++index) {
            if (item->property("text").toString() == label)
                return click(item);
        }
        return false;
    }

    bool m_handheld;
};

} // namespace members_page

class TestMembersPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changesFromEitherLayout_data()
    {
        testing::addLayoutRows();
    }
    // An admin removes a member after the question: the row goes, the
    // removal is told and the counts follow. Then they lower their own
    // role to member after its question: the change is told, the workspace
    // remembers the new role, and the page stops offering invitations.
    void changesFromEitherLayout()
    {
        QFETCH(DeviceType, deviceType);
        members_page::MembersOnEither f(deviceType);
        QVERIFY(f.openMembers());
        QVERIFY(f.find(QStringLiteral("membersInviteButton")));

        const qsizetype countsBefore = f.standin().requests("GET", members_page::kPageCountMembers).size();
        QVERIFY(f.chooseRemove(testing::kSoraId));
        QVERIFY(f.waitFor(QStringLiteral("dialogPrimary")));
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(f.standin().requests("DELETE", members_page::kPageRemoveMember).size(), 1);
        QTRY_VERIFY(!f.listed(testing::kSoraId));
        QTRY_VERIFY(!f.find(QStringLiteral("memberRow_") + testing::kSoraId));
        QTRY_VERIFY(f.toasts().contains(QStringLiteral("The member has been removed")));
        QTRY_VERIFY(f.standin().requests("GET", members_page::kPageCountMembers).size() > countsBefore);
        QTRY_COMPARE(f.container().get<MembersProvider>().state().allCount, 2);

        QTRY_VERIFY(f.find(QStringLiteral("memberRow_") + testing::kDanielId));
        QVERIFY(f.chooseRole(testing::kDanielId, QStringLiteral("Member")));
        QVERIFY(f.waitFor(QStringLiteral("dialogPrimary")));
        QCOMPARE(f.standin().requests("PUT", members_page::kPageUpdateRole).size(), 0);
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(f.standin().requests("PUT", members_page::kPageUpdateRole).size(), 1);
        const auto sent = f.standin().requests("PUT", members_page::kPageUpdateRole).constFirst().json();
        QCOMPARE(sent["roleId"], "role_member");
        QCOMPARE(sent["userId"], testing::kDanielId.toStdString());
        QTRY_VERIFY(f.toasts().contains(QStringLiteral("Role has been updated")));
        QTRY_COMPARE(f.container().get<CacheAuth>().originalWorkspace().userRole, QStringLiteral("member"));
        QTRY_VERIFY(!f.find(QStringLiteral("membersInviteButton")));
        QTRY_COMPARE(f.container().get<MembersProvider>().state().adminCount, 1);
    }

    // A record picture the picture rule refuses (another host, by http or
    // by https) is never asked for and leaves the initial in its place: on
    // the members rows of both layouts, and on the desktop settings' own
    // avatar.
    void refusedPicturesShowTheInitial_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("scheme");
        for (const char *face : {"phone member row", "desktop member row", "settings avatar"}) {
            for (const char *scheme : {"http", "https"})
                QTest::addRow("%s, %s on another host", face, scheme) << QString::fromLatin1(face) << QString::fromLatin1(scheme);
        }
    }
    void refusedPicturesShowTheInitial()
    {
        QFETCH(QString, face);
        QFETCH(QString, scheme);
        testing::RecordingListener elsewhere;
        const QString picture = elsewhere.address(scheme, QStringLiteral("/face.png"));
        members_page::MembersOnEither f(face == u"phone member row" ? DeviceType::Mobile : DeviceType::Desktop);
        for (standin::Json &user : f.standin().data()[QStringLiteral("sign_in")]["users"])
            user["avatar"] = picture.toStdString();

        QQuickItem *initial = nullptr;
        if (face == u"settings avatar") {
            // The stored sign-in's person gets the picture the service now
            // gives them.
            QVERIFY(f.openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")));
            CacheAuth &auth = f.container().get<CacheAuth>();
            models::UserResponse self = auth.userOrDefault();
            self.avatar = picture;
            auth.saveAuthWithNewUserResponse(self);
            const QObject *screen = f.find(QStringLiteral("desktopSettingsContent"))
                                        ->findChild<QObject *>(QStringLiteral("desktopSettingScreenState"));
            QVERIFY(screen);
            QTRY_COMPARE(screen->property("userAvatar").toString(), picture);
            QTRY_VERIFY(f.find(QStringLiteral("settingUserInitial")));
            initial = f.find(QStringLiteral("settingUserInitial"));
        } else {
            QVERIFY(f.openMembers());
            const models::MembersResponse *sora = nullptr;
            for (const models::MembersResponse &row : f.container().get<MembersProvider>().state().members) {
                if (row.id == testing::kSoraId)
                    sora = &row;
            }
            QVERIFY(sora);
            QCOMPARE(sora->avatarText(), picture);
            QQuickItem *row = f.find(QStringLiteral("memberRow_") + testing::kSoraId);
            QVERIFY(row);
            QTRY_VERIFY((initial = testing::firstVisible(row, QStringLiteral("memberRowInitial"))));
        }
        QVERIFY(!initial->property("text").toString().isEmpty());
        // Grabbed in English (https) and in Korean (http).
        const bool korean = scheme == u"http";
        if (korean)
            f.setLocale(QStringLiteral("ko_KR"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(initial->isVisible());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("refused-picture-") + face.replace(u' ', u'-')
                                                         + (korean ? QStringLiteral("-ko") : QStringLiteral("-en")))
                     .isEmpty());
        QCOMPARE(elsewhere.connections(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestMembersPage)
#include "tst_members_page.moc"

// The groups and tags pages of both layouts through the real shell: a group
// deleted from its options after the question, a deletion the service
// refuses, a list that fails to load, a member taken off on a group's page,
// and a tag deleted from its options, each from either layout, so that an
// outcome one layout forgets to tell fails here.

#include "harness/event_loop.h"
#include "harness/handheld_settings.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/setting/setting_page_type.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace groups_page {

const QString kPageGroups = QStringLiteral("/v1/permissions/groups");
const QString kPageGroup = QStringLiteral("/v1/permissions/groups/:id");
const QString kEngineering = QStringLiteral("grp_01");
const QString kPageGroupMembers = QStringLiteral("/v1/permissions/groups/:id/members");
const QString kDaniel = QStringLiteral("usr_01HX3KA7QF"); // Engineering's one member
const QString kPageTag = QStringLiteral("/v1/knowledge/tags/:id");
const QString kRoadmapTag = QStringLiteral("tag_l1");

class GroupsOnEither : public testing::SignedInApp {
public:
    explicit GroupsOnEither(DeviceType type)
        : SignedInApp({.deviceType = type, .locale = QStringLiteral("en_US")})
        , m_handheld(type == DeviceType::Mobile)
    {
    }

    // The groups page, as a person reaches it.
    bool openGroups()
    {
        if (!m_handheld) {
            if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")))
                return false;
            return click(QStringLiteral("settingMenuItem_%1").arg(int(SettingPageType::Groups)))
                   && waitFor(QStringLiteral("desktopGroupsContent"));
        }
        return testing::openHandheldSettingsPage(*this, QStringLiteral("groups")) && waitFor(QStringLiteral("groupsContent"));
    }
    QQuickItem *row(const QString &groupId)
    {
        return find((m_handheld ? QStringLiteral("groupItem_") : QStringLiteral("groupRow_")) + groupId);
    }
    // The group's Delete, from its options.
    bool chooseDelete(const QString &groupId)
    {
        if (!testing::waitUntilStill(window()))
            return false;
        if (m_handheld)
            return click(testing::firstVisible(row(groupId), QStringLiteral("groupItemOptions")))
                   && waitFor(QStringLiteral("groupOptionsSheetContent")) && testing::waitUntilStill(window())
                   && click(QStringLiteral("groupOptionDelete"));
        return click(QStringLiteral("groupRowOptions_") + groupId) && waitFor(QStringLiteral("groupOptionsRemove"))
               && click(QStringLiteral("groupOptionsRemove"));
    }
    // The group's own page: the handheld's detail page, the desktop's
    // member list in place of the table.
    bool openGroup(const QString &groupId)
    {
        if (!testing::waitUntilStill(window()))
            return false;
        if (m_handheld)
            return click(testing::firstVisible(row(groupId), QStringLiteral("groupItemOpen")))
                   && waitFor(QStringLiteral("groupDetailPage"));
        return doubleClick(row(groupId)) && waitFor(QStringLiteral("groupMembersTitle"));
    }
    // The tags page: on the phone as a person reaches it; the desktop's
    // settings list no entry for it, only a request for the page opens it.
    bool openTags()
    {
        if (!m_handheld) {
            if (!openDestination(QStringLiteral("settings"), QStringLiteral("desktopSettingsContent")))
                return false;
            container().get<DesktopNavigationProvider>().navigateToSettings(SettingPageType::Tags);
            return waitFor(QStringLiteral("tagsContent"));
        }
        return testing::openHandheldSettingsPage(*this, QStringLiteral("tags")) && waitFor(QStringLiteral("tagsContent"));
    }
    // The tag's Delete, from its options: the phone's sheet, the desktop's
    // menu.
    bool chooseTagDelete(const QString &tagId)
    {
        if (!testing::waitUntilStill(window()) || !click(QStringLiteral("tagRow_") + tagId))
            return false;
        if (m_handheld)
            return waitFor(QStringLiteral("tagOptionsSheetContent")) && testing::waitUntilStill(window())
                   && click(QStringLiteral("tagOptionDelete"));
        return waitFor(QStringLiteral("tagOptionsDelete")) && click(QStringLiteral("tagOptionsDelete"));
    }
    QQuickItem *memberRow(const QString &memberId)
    {
        return find((m_handheld ? QStringLiteral("groupDetailMember_") : QStringLiteral("groupMemberRow_")) + memberId);
    }
    // The member's removal, from its row.
    bool chooseRemove(const QString &memberId)
    {
        if (!testing::waitUntilStill(window()))
            return false;
        if (m_handheld)
            return click(testing::firstVisible(memberRow(memberId), QStringLiteral("groupDetailRemove")));
        return click(QStringLiteral("groupMemberMore_") + memberId) && waitFor(QStringLiteral("groupMemberMenuRemove"))
               && click(QStringLiteral("groupMemberMenuRemove"));
    }
    QString removedText() const
    {
        return m_handheld ? QStringLiteral("Member removed successfully") : QStringLiteral("1 member removed successfully");
    }
    QString lastToast() { return testing::lastToast(container()); }
    bool lastToastIsError() { return testing::lastToastIsError(container()); }
    bool handheld() const { return m_handheld; }

private:
    bool m_handheld;
};

} // namespace groups_page

class TestGroupsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deletesAGroup_data()
    {
        testing::addLayoutRows("refused");
    }
    // Confirmed, the group goes and its deletion is told; refused by the
    // service, the group stays and the refusal is told.
    void deletesAGroup()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, refused);
        groups_page::GroupsOnEither f(deviceType);
        QVERIFY(f.openGroups());
        QTRY_VERIFY(f.row(groups_page::kEngineering));
        if (refused)
            f.standin().faults().failWith("DELETE", groups_page::kPageGroup, 500, R"({"statusCode":500,"message":"Something broke"})");
        QVERIFY(f.chooseDelete(groups_page::kEngineering));
        QTRY_COMPARE(f.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Delete this group?"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(f.standin().requests("DELETE", groups_page::kPageGroup).size(), 1);
        if (refused) {
            QTRY_VERIFY(f.lastToastIsError());
            QCOMPARE(f.lastToast(), QStringLiteral("Something went wrong. Please try again."));
            QVERIFY(f.row(groups_page::kEngineering));
            return;
        }
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Group deleted successfully"));
        QVERIFY(!f.lastToastIsError());
        QTRY_VERIFY(!f.row(groups_page::kEngineering));
    }

    void takesAMemberOff_data()
    {
        testing::addLayoutRows("refused");
    }
    // On a group's page a member is taken off after the question, that
    // member alone is sent, and the removal is told. Refused by the
    // service, the member stays on the page: the phone says so, the
    // desktop puts the row back without a word.
    void takesAMemberOff()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, refused);
        groups_page::GroupsOnEither f(deviceType);
        QVERIFY(f.openGroups());
        QTRY_VERIFY(f.row(groups_page::kEngineering));
        QVERIFY(f.openGroup(groups_page::kEngineering));
        QTRY_VERIFY(f.memberRow(groups_page::kDaniel));
        QVERIFY(f.chooseRemove(groups_page::kDaniel));
        QTRY_COMPARE(f.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Remove this member?"));
        if (refused)
            f.standin().faults().failWith("PUT", groups_page::kPageGroupMembers, 500,
                                          R"({"statusCode":500,"message":"Something broke"})");
        const int toldBefore = f.container().get<ToastHelper>().count();
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(f.standin().requests("PUT", groups_page::kPageGroupMembers).size(), 1);
        QCOMPARE(f.standin().requests("PUT", groups_page::kPageGroupMembers).constFirst().json()["removeMemberIds"],
                 standin::Json::parse(R"(["usr_01HX3KA7QF"])"));
        if (refused && f.handheld()) {
            QTRY_VERIFY(f.lastToastIsError());
            QCOMPARE(f.lastToast(), QStringLiteral("Something went wrong. Please try again."));
            QVERIFY(f.memberRow(groups_page::kDaniel));
            return;
        }
        if (refused) {
            QTRY_VERIFY(f.memberRow(groups_page::kDaniel));
            testing::drainEvents();
            QCOMPARE(f.container().get<ToastHelper>().count(), toldBefore);
            return;
        }
        QTRY_COMPARE(f.lastToast(), f.removedText());
        QVERIFY(!f.lastToastIsError());
        QTRY_VERIFY(!f.memberRow(groups_page::kDaniel));
    }

    void deletesATag_data()
    {
        testing::addLayoutRows("refused");
    }
    // A tag's Delete asks first; confirmed, the tag goes and that is told;
    // refused by the service, the tag stays and the refusal is told.
    void deletesATag()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, refused);
        groups_page::GroupsOnEither f(deviceType);
        QVERIFY(f.openTags());
        QTRY_VERIFY(f.find(QStringLiteral("tagRow_") + groups_page::kRoadmapTag));
        QVERIFY(f.chooseTagDelete(groups_page::kRoadmapTag));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        QCOMPARE(f.standin().requests("DELETE", groups_page::kPageTag).size(), 0);
        if (refused)
            f.standin().faults().failWith("DELETE", groups_page::kPageTag, 500, R"({"statusCode":500,"message":"Something broke"})");
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(f.standin().requests("DELETE", groups_page::kPageTag).size(), 1);
        if (refused) {
            QTRY_VERIFY(f.lastToastIsError());
            QCOMPARE(f.lastToast(), QStringLiteral("Something went wrong. Please try again."));
            QVERIFY(f.find(QStringLiteral("tagRow_") + groups_page::kRoadmapTag));
            return;
        }
        QTRY_COMPARE(f.lastToast(), QStringLiteral("Tag deleted successfully"));
        QVERIFY(!f.lastToastIsError());
        QTRY_VERIFY(!f.find(QStringLiteral("tagRow_") + groups_page::kRoadmapTag));
    }

    void aFailedLoadIsTold_data() { testing::addLayoutRows(); }
    // A list that fails to load says so, over the empty page.
    void aFailedLoadIsTold()
    {
        QFETCH(DeviceType, deviceType);
        groups_page::GroupsOnEither f(deviceType);
        f.standin().faults().failWith("GET", groups_page::kPageGroups, 500, R"({"statusCode":500,"message":"Something broke"})",
                                      standin::FaultSwitches::kAlways);
        QVERIFY(f.openGroups());
        QTRY_VERIFY(f.lastToastIsError());
        QCOMPARE(f.lastToast(), QStringLiteral("Something went wrong. Please try again."));
        QVERIFY(!f.row(groups_page::kEngineering));
        f.standin().faults().clear();
    }
};

KESTRUM_REGISTER_TEST(TestGroupsPage)
#include "tst_groups_page.moc"

// The danger zone of both layouts: the e-mail confirmation, who may take a
// workspace over, and through the real shell a member leaving the workspace
// after one question from each layout's general page, so that what one
// layout forgets to do with the outcome fails here.

#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/handheld_settings.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "pages/setting/general/danger_zone_state.h"
#include "pages/setting/general/owner_candidate_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace danger_zone_page {

// Two of the tests call the danger zone's helpers and its candidate model directly, with no
// window. The leave test instead builds ZoneOnEither, which signs in, lowers the cached role to
// member and then drives the real page by object names that differ between the layouts. Each data
// row builds its own fixture, so a fault planted for one row is not set on another row's fixture.
// Within the leave test the order matters: open the page, plant the fault, answer the question,
// and only then look at the outcome.
const QString kZoneLeave = QStringLiteral("/v1/organization/leave");

// An empty id or status leaves that field unset instead of storing an empty string, so a member
// without an id can be described. One default OtpResponse is enough to mark a member as invited.
models::MembersResponse memberOf(const QString &id, const QString &role, bool invited = false,
                                 const QString &status = QString())
{
    models::MembersResponse member;
    if (!id.isEmpty())
        member.id = id;
    member.name = id;
    member.userRole = role;
    if (invited)
        member.otps = QList<models::OtpResponse>{models::OtpResponse()};
    if (!status.isEmpty())
        member.membershipStatus = status;
    return member;
}

// Signed in as Minji, a member of the design studio, in either layout.
class ZoneOnEither : public testing::SignedInApp {
public:
    explicit ZoneOnEither(DeviceType type)
        : SignedInApp({.deviceType = type, .workspace = testing::kStudioWorkspace,
                       .workspaceName = QStringLiteral("하늘 디자인 스튜디오"), .locale = QStringLiteral("en_US")})
        , m_handheld(type == DeviceType::Mobile)
    {
        // Only the role changes: the cached workspace is copied, edited and saved back, keeping
        // its id and name. The provider holds its own copy, so it is synced before any page is
        // opened from it; otherwise the page could still go by the earlier role.
        CacheAuth &auth = container().get<CacheAuth>();
        models::OrgInviteResponse workspace = auth.originalWorkspace();
        workspace.userRole = QStringLiteral("member");
        auth.saveOriginalWorkspace(workspace, false);
        container().get<GeneralSettingProvider>().syncWorkspaceFromCache();
    }

    // The general page, as a person reaches it, with its leave button.
    bool openGeneral()
    {
        if (!m_handheld)
            return openDestination(QStringLiteral("settings"), QStringLiteral("desktopDangerZone"));
        return testing::openHandheldSettingsPage(*this, QStringLiteral("general")) && waitFor(leaveButton())
               && testing::waitUntilStill(window());
    }
    QString leaveButton() const { return m_handheld ? QStringLiteral("dangerLeaveWorkspace") : QStringLiteral("dangerZoneButton"); }
    // The main button of the question or notice on show.
    QString primary() const { return m_handheld ? QStringLiteral("settingDialogPrimary") : QStringLiteral("workspaceDialogPrimary"); }
    // On desktop the primary button has the same name in the question and in the notice, so the
    // question is recognised by its secondary button. The handheld dialogs have names of their
    // own.
    bool questionShown() { return find(m_handheld ? QStringLiteral("leaveWorkspaceDialog") : QStringLiteral("workspaceDialogSecondary")); }
    bool noticeShown()
    {
        // The desktop notice is told apart by its English title, which relies on the en_US locale
        // set in the constructor.
        return m_handheld ? find(QStringLiteral("confirmLeaveDialog")) != nullptr
                          : textOf(QStringLiteral("workspaceDialogTitle")) == QStringLiteral("You have left the workspace");
    }
    bool landedOnWorkspaceChoice()
    {
        const QString screen = m_handheld ? QStringLiteral("joinWorkspaceScreen") : QStringLiteral("desktopJoinWorkspaceScreen");
        // The screen must be present and the navigator settled at the same moment, within ten
        // seconds.
        return QTest::qWaitFor([this, screen] { return find(screen) && app().navigatorSettled(); }, 10000);
    }
    QStringList toasts() { return testing::toastsOnShow(window()); }

private:
    bool m_handheld;
};

} // namespace danger_zone_page

class TestDangerZone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emailConfirmation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("ghost");
        QTest::newRow("same") << "minji@labs.example" << "minji@labs.example" << true << "";
        QTest::newRow("blanks around") << "  minji@labs.example " << "minji@labs.example" << true << "";
        // Surrounding blanks are forgiven but letter case is not.
        QTest::newRow("other case") << "Minji@labs.example" << "minji@labs.example" << false << "";
        // The six characters typed are a prefix of the address, so the ghost text is the remaining
        // "labs.example".
        QTest::newRow("half typed") << "minji@" << "minji@labs.example" << false << "labs.example";
        QTest::newRow("nothing typed") << "" << "minji@labs.example" << false << "minji@labs.example";
        QTest::newRow("longer") << "minji@labs.example.org" << "minji@labs.example" << false << "";
        // Without an address nothing confirms a deletion.
        QTest::newRow("no address") << "" << "" << false << "";
    }
    void emailConfirmation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, email);
        QFETCH(bool, matches);
        QFETCH(QString, ghost);
        QCOMPARE(danger_zone::emailMatches(typed, email), matches);
        if (!matches && !typed.isEmpty() && typed.size() < email.size() && typed == email.left(typed.size()))
            QCOMPARE(danger_zone::remainingPlaceholder(typed, email), ghost);
        if (typed.size() >= email.size())
            QVERIFY(danger_zone::remainingPlaceholder(typed, email).isEmpty());
    }

    // Only joined members other than the person and other than an owner
    // may take a workspace over, in the order listed.
    void ownerCandidates()
    {
        // Five of the seven drop out: the person, an owner despite the blanks and capital in the
        // role, one with an invitation code, one whose status is pending, and one without an id.
        // "b" stays ahead of "a", which shows that the result is not sorted.
        const QList<models::MembersResponse> members{
            danger_zone_page::memberOf(QStringLiteral("me"), QStringLiteral("admin")),
            danger_zone_page::memberOf(QStringLiteral("boss"), QStringLiteral(" Owner ")),
            danger_zone_page::memberOf(QStringLiteral("invited"), QStringLiteral("member"), true),
            danger_zone_page::memberOf(QStringLiteral("pending"), QStringLiteral("member"), false, QStringLiteral("PENDING")),
            danger_zone_page::memberOf(QString(), QStringLiteral("member")),
            danger_zone_page::memberOf(QStringLiteral("b"), QStringLiteral("member")),
            danger_zone_page::memberOf(QStringLiteral("a"), QStringLiteral("admin")),
        };
        const QList<models::MembersResponse> kept = OwnerCandidateListModel::eligible(members, QStringLiteral("me"));
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0).id.value_or(QString()), QStringLiteral("b"));
        QCOMPARE(kept.at(1).id.value_or(QString()), QStringLiteral("a"));
        QCOMPARE(OwnerCandidateListModel::roleText(QStringLiteral("admin")), QStringLiteral("Admin"));
        QVERIFY(OwnerCandidateListModel::roleText(std::nullopt).isEmpty());

        OwnerCandidateListModel model;
        // Attached before the first change, so the tester also checks the signals sent while the
        // model is filled.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCandidates(kept, QStringLiteral("b"));
        // The pick moves from "b" in row 0 to "a" in row 1, and the old row must lose its mark.
        model.setPicked(QStringLiteral("a"));
        QCOMPARE(model.data(model.index(0), OwnerCandidateListModel::PickedRole).toBool(), false);
        QCOMPARE(model.data(model.index(1), OwnerCandidateListModel::PickedRole).toBool(), true);
    }

    void memberLeavesFromEitherLayout_data()
    {
        testing::addLayoutRows("refused");
    }
    // The leave names the workspace shown and ends with its notice, then
    // the workspace choice; a leave the service refuses is told, shows no
    // notice, and leaves the page as it was for another try.
    void memberLeavesFromEitherLayout()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, refused);
        danger_zone_page::ZoneOnEither f(deviceType);
        QVERIFY(f.openGeneral());
        // The fault has to be in place before the question is confirmed, since that click sends
        // the request.
        if (refused)
            f.standin().faults().failWith("DELETE", danger_zone_page::kZoneLeave, 500);
        QVERIFY(f.click(f.leaveButton()));
        QTRY_VERIFY(f.questionShown());
        QVERIFY(f.click(f.primary()));
        // Waiting for exactly one request also makes the constFirst() below valid on a non-empty
        // list.
        QTRY_COMPARE(f.standin().requests("DELETE", danger_zone_page::kZoneLeave).size(), 1);
        const auto sent = f.standin().requests("DELETE", danger_zone_page::kZoneLeave).constFirst();
        QCOMPARE(sent.header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
        QCOMPARE(sent.json()["email"], testing::kMinjiEmail.toStdString());
        if (refused) {
            // The toast is awaited first, so the missing notice is checked after the refusal has
            // been handled and not while the answer is still on its way.
            QTRY_VERIFY(!f.toasts().isEmpty());
            QVERIFY(!f.noticeShown());
            QTRY_VERIFY(f.find(f.leaveButton()) && f.find(f.leaveButton())->isEnabled());
            QCOMPARE(f.container().get<CacheAuth>().originalWorkspace().id, testing::kStudioWorkspace);
            return;
        }
        // The same primary() name now has to mean the notice's button, so the click waits until
        // the notice has replaced the question.
        QTRY_VERIFY(f.noticeShown());
        QVERIFY(f.click(f.primary()));
        QVERIFY(f.landedOnWorkspaceChoice());
    }
};

KESTRUM_REGISTER_TEST(TestDangerZone)
#include "tst_danger_zone.moc"

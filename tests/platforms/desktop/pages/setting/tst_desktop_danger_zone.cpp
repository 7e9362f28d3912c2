// The danger zone of the desktop general page: the action by role, leaving
// and deleting over HTTP against the stand-in with a failure at every step,
// and the flows through the real shell to the workspace choice.

#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "os/fake_image_picker.h"
#include "platforms/desktop/pages/setting/general/desktop_danger_zone_state.h"
#include "pages/setting/general/owner_candidate_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "services/apis/members/members_api.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <qcorotask.h>

using namespace kestrum;

namespace {

const QString kLeavePath = QStringLiteral("/v1/organization/leave");
const QString kChangeOwnerPath = QStringLiteral("/v1/organization/change-owner");
const QString kDeletePath = QStringLiteral("/v1/organization");
const QString kMembersPath = QStringLiteral("/v1/organization/list-member");
const QString kSoraEmail = QStringLiteral("sora.lee@kestrum-labs.example");

QCoro::Task<void> listMembersInto(api::MembersApi *members, QString workspaceId, QStringList *out, bool *done)
{
    models::PageRequest page;
    page.page = 1;
    page.take = 50;
    try {
        const models::ListMembersResponse answer = co_await members->listMembersOf(workspaceId, page);
        for (const models::MembersResponse &member : answer.data) {
            if (!member.isInvitee())
                *out << member.id.value_or(QString()) + QLatin1Char(':') + member.userRole.value_or(QString());
        }
    } catch (...) {
        *out << QStringLiteral("refused");
    }
    *done = true;
}

// The danger zone's state over the stand-in, signed in as Minji, showing
// one of her workspaces with the role and member total given.
class ZoneEnv {
public:
    ZoneEnv(const QString &workspaceId, const QString &role, std::optional<qint64> total)
    {
        auto &auth = env.container().get<CacheAuth>();
        // The stand-in knows Minji by her own address.
        auth.saveAuth(testing::signInRecord(testing::kMinjiToken, testing::kMinjiEmail));
        models::OrgInviteResponse workspace = auth.originalWorkspace();
        workspace.id = workspaceId;
        workspace.name = workspaceId == testing::kLabsWorkspace ? QStringLiteral("Kestrum Labs") : QStringLiteral("Studio");
        workspace.userRole = role;
        workspace.totalMember = total;
        auth.saveOriginalWorkspace(workspace, false);
        env.container().get<GeneralSettingProvider>().updateWorkspace(workspace);
        zone = std::make_unique<DesktopDangerZoneState>(env.container());
    }

    standin::Server &standin() { return env.standin(); }
    // "userId:role" of every joined member as the service now sees them,
    // or "refused" when Minji may no longer look.
    QStringList membersOf(const QString &workspaceId)
    {
        api::MembersApi members(env.container());
        QStringList out;
        bool done = false;
        QCoro::Task<void> listing = listMembersInto(&members, workspaceId, &out, &done);
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            out << QStringLiteral("no answer");
        return out;
    }

    testing::ApiTestEnv env;
    std::unique_ptr<DesktopDangerZoneState> zone;
};

} // namespace

class TestDesktopDangerZone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void actionByRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QVariant>("total");
        QTest::addColumn<QString>("label");
        QTest::newRow("member") << "member" << QVariant(3) << "Leave workspace";
        QTest::newRow("admin alone") << "admin" << QVariant(1) << "Leave workspace";
        QTest::newRow("unknown role") << "guest" << QVariant(1) << "Leave workspace";
        QTest::newRow("no role") << "" << QVariant() << "Leave workspace";
        QTest::newRow("only member") << "owner" << QVariant(1) << "Delete workspace";
        // Roles are read trimmed and in any letter case.
        QTest::newRow("owner in other case") << " Owner " << QVariant(1) << "Delete workspace";
        QTest::newRow("shared") << "OWNER" << QVariant(3) << "Leave or delete workspace";
        QTest::newRow("no total") << "owner" << QVariant() << "Leave or delete workspace";
        QTest::newRow("total 0") << "owner" << QVariant(0) << "Leave or delete workspace";
    }
    void actionByRole()
    {
        QFETCH(QString, role);
        QFETCH(QVariant, total);
        QFETCH(QString, label);
        const std::optional<qint64> count = total.isValid() ? std::optional<qint64>(total.toLongLong()) : std::nullopt;
        const std::optional<QString> roleText = role.isEmpty() ? std::nullopt : std::optional<QString>(role);
        QCOMPARE(danger_zone::actionLabel(danger_zone::flowFor(roleText, count)), label);
    }

    // A member leaves after the question; the request carries the shown
    // workspace's identifier and the account e-mail, and the notice follows.
    void memberLeaves()
    {
        ZoneEnv z(testing::kStudioWorkspace, QStringLiteral("member"), 2);
        DesktopDangerZoneState &zone = *z.zone;
        QCOMPARE(zone.actionLabel(), QStringLiteral("Leave workspace"));
        zone.act();
        QVERIFY(zone.leaveQuestionOpen());
        QCOMPARE(zone.leaveQuestionTitle(), QStringLiteral("Are you sure you want to leave the 'Studio'?"));
        // Dismissing the question sends nothing.
        zone.answerLeaveQuestion(false);
        QVERIFY(!zone.leaveQuestionOpen());
        testing::drainEvents();
        QVERIFY(z.standin().requests("DELETE", kLeavePath).isEmpty());

        zone.act();
        zone.answerLeaveQuestion(true);
        QTRY_VERIFY(zone.noticeOpen());
        QCOMPARE(zone.noticeTitle(), QStringLiteral("You have left the workspace"));
        const auto sent = z.standin().requests("DELETE", kLeavePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
        QCOMPARE(sent.constFirst().json()["email"], testing::kMinjiEmail.toStdString());
        QVERIFY(zone.errorText().isEmpty());
        QCOMPARE(z.membersOf(testing::kStudioWorkspace), QStringList{QStringLiteral("refused")});
        // The stored sign-in was never pointed at another workspace.
        QCOMPARE(z.env.container().get<CacheAuth>().xOrgId(), testing::kStudioWorkspace);
    }

    // The owner of a shared workspace hands it over, then leaves: the
    // members are asked for with the workspace's own identifier, only
    // joined members other than owners are offered, "Confirm" waits for
    // them, and the hand-over goes before the leave.
    void ownerHandsOverAndLeaves()
    {
        ZoneEnv z(testing::kLabsWorkspace, QStringLiteral("owner"), 3);
        DesktopDangerZoneState &zone = *z.zone;
        // Another workspace is current in the stored sign-in: the members
        // request still names the shown one, and the stored one stays.
        auto &auth = z.env.container().get<CacheAuth>();
        models::OrgInviteResponse other = auth.originalWorkspace();
        other.id = testing::kStudioWorkspace;
        auth.saveOriginalWorkspace(other, false);

        QCOMPARE(zone.actionLabel(), QStringLiteral("Leave or delete workspace"));
        zone.act();
        QVERIFY(zone.deleteOrLeaveOpen());
        QCOMPARE(zone.mainButtonLabel(), QStringLiteral("Next"));
        // Three members and two invitations.
        QTRY_COMPARE(zone.memberCountText(), QStringLiteral("5 members"));
        QCOMPARE(z.standin().requests("GET", kMembersPath).constLast().header("X-Org-Id"),
                 testing::kLabsWorkspace.toUtf8());
        QVERIFY(zone.canLeave());
        QVERIFY(!zone.canChangeOwner());

        zone.chooseAction(QStringLiteral("leave"));
        QCOMPARE(zone.menuLabel(), QStringLiteral("Leave"));
        zone.next();
        QVERIFY(zone.changeOwnerStep());
        QVERIFY(zone.loadingCandidates());
        QVERIFY(!zone.canConfirmOwner());
        QTRY_VERIFY(!zone.loadingCandidates());
        QCOMPARE(zone.candidates()->count(), 2);
        QCOMPARE(zone.candidates()->data(zone.candidates()->index(0), OwnerCandidateListModel::IdRole).toString(),
                 testing::kDanielId);
        QVERIFY(zone.canConfirmOwner());
        zone.pickCandidate(testing::kSoraId);
        zone.confirmOwner();
        QVERIFY(!zone.changeOwnerStep());
        QCOMPARE(zone.ownerLine(), QStringLiteral("Owner: ") + kSoraEmail);
        QCOMPARE(zone.mainButtonLabel(), QStringLiteral("Confirm and Leave"));
        QVERIFY(zone.canChangeOwner());

        // Choosing "Delete" again forgets the owner.
        zone.chooseAction(QStringLiteral("delete"));
        QVERIFY(zone.ownerLine().isEmpty());
        QCOMPARE(zone.mainButtonLabel(), QStringLiteral("Next"));
        zone.chooseAction(QStringLiteral("leave"));
        zone.next();
        QTRY_VERIFY(zone.canConfirmOwner());
        zone.pickCandidate(testing::kSoraId);
        zone.confirmOwner();

        zone.next();
        QVERIFY(!zone.deleteOrLeaveOpen());
        QTRY_VERIFY(zone.noticeOpen());
        const auto handOver = z.standin().requests("POST", kChangeOwnerPath);
        QCOMPARE(handOver.size(), 1);
        QCOMPARE(handOver.constFirst().json()["userId"], testing::kSoraId.toStdString());
        QCOMPARE(handOver.constFirst().header("X-Org-Id"), testing::kLabsWorkspace.toUtf8());
        QCOMPARE(z.standin().requests("DELETE", kLeavePath).size(), 1);
        // The hand-over went first.
        QStringList order;
        for (const auto &request : z.standin().requests()) {
            if (request.path == kChangeOwnerPath || request.path == kLeavePath)
                order << request.path;
        }
        QCOMPARE(order, (QStringList{kChangeOwnerPath, kLeavePath}));
        QCOMPARE(auth.xOrgId(), testing::kStudioWorkspace);
    }

    // An owner alone in the workspace confirms the deletion by typing the
    // account e-mail; other letter case does not do.
    void ownerDeletes()
    {
        ZoneEnv z(testing::kLabsWorkspace, QStringLiteral("owner"), 1);
        DesktopDangerZoneState &zone = *z.zone;
        QCOMPARE(zone.actionLabel(), QStringLiteral("Delete workspace"));
        zone.act();
        QVERIFY(zone.deleteConfirmOpen());
        QCOMPARE(zone.deleteCardMembers(), QStringLiteral("1 members"));
        zone.setTypedEmail(testing::kMinjiEmail.left(6));
        QCOMPARE(zone.ghostText(), testing::kMinjiEmail.mid(6));
        QVERIFY(zone.showsClear());
        zone.setTypedEmail(testing::kMinjiEmail.toUpper());
        zone.confirmDelete();
        QVERIFY(zone.deleteConfirmOpen());
        zone.setTypedEmail(QStringLiteral(" ") + testing::kMinjiEmail + QStringLiteral(" "));
        QVERIFY(zone.emailMatches());
        zone.confirmDelete();
        QVERIFY(!zone.deleteConfirmOpen());
        QTRY_VERIFY(zone.noticeOpen());
        QCOMPARE(zone.noticeTitle(), QStringLiteral("Your workspace is deleted"));
        const auto sent = z.standin().requests("DELETE", kDeletePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().header("X-Org-Id"), testing::kLabsWorkspace.toUtf8());
    }

    // A failure at any step of leaving or deleting leaves the workspace as
    // it was and says so; a failed hand-over stops the leave.
    void failures_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("membersAfter");
        const QStringList labs{testing::kMinjiId + QStringLiteral(":owner"), testing::kDanielId + QStringLiteral(":admin"),
                               testing::kSoraId + QStringLiteral(":member")};
        QTest::newRow("member's leave") << "member" << QByteArray("DELETE") << kLeavePath << QStringList();
        QTest::newRow("owner's candidates") << "handOver" << QByteArray("GET") << kMembersPath << labs;
        QTest::newRow("hand-over") << "handOver" << QByteArray("POST") << kChangeOwnerPath << labs;
        QTest::newRow("delete") << "delete" << QByteArray("DELETE") << kDeletePath << labs;
        QTest::newRow("delete from the choice") << "choiceDelete" << QByteArray("DELETE") << kDeletePath << labs;
        // The hand-over went through and stays; the person is still in the
        // workspace and is told so.
        QTest::newRow("leave after the hand-over")
            << "handOver" << QByteArray("DELETE") << kLeavePath
            << QStringList{testing::kMinjiId + QStringLiteral(":admin"), testing::kDanielId + QStringLiteral(":owner"),
                           testing::kSoraId + QStringLiteral(":member")};
    }
    void failures()
    {
        QFETCH(QString, flow);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QStringList, membersAfter);
        const bool member = flow == QLatin1String("member");
        ZoneEnv z(member ? testing::kStudioWorkspace : testing::kLabsWorkspace,
                  member ? QStringLiteral("member") : QStringLiteral("owner"), flow == QLatin1String("delete") ? 1 : 3);
        DesktopDangerZoneState &zone = *z.zone;
        const QStringList before = z.membersOf(member ? testing::kStudioWorkspace : testing::kLabsWorkspace);
        zone.act();
        if (flow == QLatin1String("handOver") || flow == QLatin1String("choiceDelete"))
            QTRY_COMPARE(zone.memberCountText(), QStringLiteral("5 members"));
        z.standin().faults().failWith(method, path, 500, R"({"statusCode":500,"message":"Something broke"})");

        if (member) {
            zone.answerLeaveQuestion(true);
        } else if (flow == QLatin1String("delete")) {
            zone.setTypedEmail(testing::kMinjiEmail);
            zone.confirmDelete();
        } else if (flow == QLatin1String("choiceDelete")) {
            zone.next();
            QVERIFY(zone.deleteConfirmOpen());
            zone.setTypedEmail(testing::kMinjiEmail);
            zone.confirmDelete();
        } else {
            zone.chooseAction(QStringLiteral("leave"));
            zone.next();
            QTRY_VERIFY(!zone.loadingCandidates());
            if (method == "GET") {
                // The list failed: no one to confirm, nothing sent.
                QVERIFY(!zone.canConfirmOwner());
                zone.confirmOwner();
                QVERIFY(zone.changeOwnerStep());
            } else {
                zone.confirmOwner();
                zone.next();
            }
        }
        QTRY_VERIFY(!zone.errorText().isEmpty());
        QVERIFY(zone.errorText().contains(QStringLiteral("Something broke")));
        QVERIFY(!zone.busy());
        QVERIFY(!zone.noticeOpen());
        // Nothing after the failed step went out.
        if (path != kLeavePath)
            QVERIFY(z.standin().requests("DELETE", kLeavePath).isEmpty());
        if (flow == QLatin1String("choiceDelete"))
            QVERIFY(zone.deleteOrLeaveOpen());
        const QStringList after = z.membersOf(member ? testing::kStudioWorkspace : testing::kLabsWorkspace);
        const bool handedOver = flow == QLatin1String("handOver") && path == kLeavePath;
        if (!handedOver)
            QCOMPARE(after, before);
        if (!membersAfter.isEmpty())
            QCOMPARE(after, membersAfter);
    }

    // The workspace of a shown workspace record with only the person and
    // an invitation: "Leave" is not offered and no one may take it over.
    void noOneToTakeOver()
    {
        ZoneEnv z(testing::kLabsWorkspace, QStringLiteral("owner"), 3);
        DesktopDangerZoneState &zone = *z.zone;
        zone.act();
        QTRY_COMPARE(zone.memberCountText(), QStringLiteral("5 members"));
        // Only owners and invitations come back.
        z.standin().faults().failWith("GET", kMembersPath, 200,
                                      R"({"data":[{"id":"x","userRole":"OWNER"},)"
                                      R"({"id":"y","userRole":"member","otps":[{"id":"o"}]}],"meta":{}})");
        zone.chooseAction(QStringLiteral("leave"));
        zone.next();
        QTRY_VERIFY(zone.noCandidates());
        QVERIFY(!zone.canConfirmOwner());
        zone.confirmOwner();
        QVERIFY(zone.changeOwnerStep());
        zone.backToMain();
        zone.next();
        testing::drainEvents();
        QVERIFY(z.standin().requests("POST", kChangeOwnerPath).isEmpty());
        QVERIFY(z.standin().requests("DELETE", kLeavePath).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopDangerZone)
#include "tst_desktop_danger_zone.moc"

// The desktop "My account" page and the account deletion flow as states
// over the stand-in: the name rules, each change telling its own outcome,
// the review with its hand-overs, and a failure at every step of the
// deletion stopping it before anything is withdrawn.

#include "app/state/app_root_state.h"
#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/sign_in_fixtures.h"
#include "harness/test_registry.h"
#include "os/fake_image_picker.h"
#include "pages/profile/common/workspace_action_list_model.h"
#include "pages/profile/providers/delete_account_provider.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/setting/general/owner_candidate_list_model.h"
#include "platforms/desktop/pages/setting/my_account/desktop_my_account_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

const QString kAlexToken = QStringLiteral("standin-access-alex");
const QString kAlexEmail = QStringLiteral("alex.morgan@studio-haneul.example");
const QString kAlexId = QStringLiteral("usr_01HX3KC5RM");
const QString kNorthwind = QStringLiteral("org_01HX40C2PQ");
const QString kWorkspaces = QStringLiteral("/v1/organization/list");
const QString kMembers = QStringLiteral("/v1/organization/list-member");
const QString kCount = QStringLiteral("/v1/organization/count-member");
const QString kChangeOwners = QStringLiteral("/v1/organization/change-owner/multi");
const QString kWithdraw = QStringLiteral("/v1/auth/withdraw");
const QString kUser = QStringLiteral("/v1/user");
const QByteArray kBroke = R"({"statusCode":500,"message":"Something broke"})";

// Signed in as Alex, who owns the studio (shared with Minji) and Northwind
// (his alone), or as another seeded person.
struct AccountEnv {
    explicit AccountEnv(const QString &token = kAlexToken, const QString &email = kAlexEmail)
    {
        env.container().get<AppRootState>().initState();
        env.auth().saveAuth(testing::signInRecord(token, email));
        env.auth().saveOriginalWorkspace(testing::workspaceRecord(testing::kStudioWorkspace, QStringLiteral("Studio")),
                                         false);
        flow = std::make_unique<DeleteAccountProvider>(env.container());
    }

    ProfileProvider &profile() { return env.container().get<ProfileProvider>(); }
    standin::Server &standin() { return env.standin(); }
    QString rowText(WorkspaceActionListModel *rows, int row, int role)
    {
        return rows->data(rows->index(row), role).toString();
    }
    // "userId:role" of the members of a workspace, read straight from the
    // stand-in's data.
    QStringList membersOf(const QString &workspaceId)
    {
        QStringList out;
        for (const auto &workspace : standin().data()[QStringLiteral("organization")]["workspaces"]) {
            if (workspace.value("id", "") != workspaceId.toStdString())
                continue;
            for (const auto &member : workspace["members"])
                out << QString::fromStdString(member.value("userId", "") + ":" + member.value("role", ""));
        }
        return out;
    }

    testing::ApiTestEnv env;
    std::unique_ptr<DeleteAccountProvider> flow;
};

} // namespace

class TestDesktopMyAccount : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The name as typed: trimmed, 1 to 100 characters.
    void nameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("name") << "Alex" << "";
        QTest::newRow("blanks only") << "   " << "Name cannot be empty";
        QTest::newRow("100 after trimming") << "  " + QString(100, QLatin1Char('a')) + " " << "";
        QTest::newRow("101") << QString(101, QLatin1Char('a')) << "Name cannot exceed 100 characters";
    }
    void nameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        AccountEnv a;
        DesktopMyAccountProvider page(a.env.container());
        QCOMPARE(page.fieldMaxLength(), 101);
        page.startEdit();
        QCOMPARE(page.nameText(), QStringLiteral("민아 Park"));
        page.setNameText(typed);
        QCOMPARE(page.nameError(), error);
        QCOMPARE(page.saveEdit(), error.isEmpty());
        testing::drainEvents();
        if (!error.isEmpty()) {
            QVERIFY(page.editing());
            QCOMPARE(a.env.count("PUT", kUser), 0);
        } else {
            QTRY_VERIFY(!page.editing());
            QCOMPARE(a.standin().requests("PUT", kUser).constFirst().json()["name"], typed.trimmed().toStdString());
        }
        // Cancel brings back the stored name and clears the error.
        page.startEdit();
        page.setNameText(QString());
        page.cancelEdit();
        QVERIFY(page.nameError().isEmpty());
        QCOMPARE(page.nameText(), page.userName());
    }

    // A name the service refused: the message under the field, the field
    // wants the focus back, editing goes on and the stored name stays.
    void nameRefused()
    {
        AccountEnv a;
        DesktopMyAccountProvider page(a.env.container());
        QSignalSpy focus(&page, &DesktopMyAccountProvider::nameFocusWanted);
        a.standin().faults().failWith("PUT", kUser, 500, kBroke);
        page.startEdit();
        page.setNameText(QStringLiteral("Alex Morgan"));
        QVERIFY(page.saveEdit());
        QTRY_COMPARE(page.nameError(), QStringLiteral("Failed to update name. Please try again."));
        QCOMPARE(focus.size(), 1);
        QVERIFY(page.editing());
        QCOMPARE(page.userName(), QStringLiteral("민아 Park"));
    }

    // A candidate to take a workspace over: the name, else the e-mail
    // address, else "Member"; the role's label, "Member" for an empty or
    // unknown role.
    void candidateTexts_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QVariant>("email");
        QTest::addColumn<QVariant>("role");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("roleLabel");
        const QString mail = QStringLiteral("sora@kestrum-labs.example");
        QTest::newRow("named admin") << QVariant(QStringLiteral("Sora")) << QVariant(mail) << QVariant(QStringLiteral("admin"))
                                     << QStringLiteral("Sora") << QStringLiteral("Admin");
        QTest::newRow("no name") << QVariant() << QVariant(mail) << QVariant(QStringLiteral("member")) << mail
                                 << QStringLiteral("Member");
        QTest::newRow("blank name") << QVariant(QString()) << QVariant(mail) << QVariant(QStringLiteral(" Admin "))
                                    << mail << QStringLiteral("Admin");
        QTest::newRow("neither") << QVariant() << QVariant() << QVariant() << QStringLiteral("Member")
                                 << QStringLiteral("Member");
        QTest::newRow("unknown role") << QVariant(QStringLiteral("Sora")) << QVariant() << QVariant(QStringLiteral("guest"))
                                      << QStringLiteral("Sora") << QStringLiteral("Member");
    }
    void candidateTexts()
    {
        QFETCH(QVariant, name);
        QFETCH(QVariant, email);
        QFETCH(QVariant, role);
        QFETCH(QString, shownName);
        QFETCH(QString, roleLabel);
        const auto optional = [](const QVariant &value) {
            return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
        };
        models::MembersResponse member;
        member.id = QStringLiteral("user-sora");
        member.name = optional(name);
        member.email = optional(email);
        member.userRole = optional(role);
        OwnerCandidateListModel candidates;
        candidates.setCandidates({member}, QString());
        const QModelIndex row = candidates.index(0, 0);
        QCOMPARE(candidates.data(row, OwnerCandidateListModel::ShownNameRole).toString(), shownName);
        QCOMPARE(candidates.data(row, OwnerCandidateListModel::RoleLabelRole).toString(), roleLabel);
    }

    // A picture text that is blank or holds "null" in any case is none.
    void avatarAbsent_data()
    {
        QTest::addColumn<QVariant>("avatar");
        QTest::addColumn<bool>("absent");
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("null") << QVariant(QStringLiteral(" NULL ")) << true;
        QTest::newRow("blanks") << QVariant(QStringLiteral("   ")) << true;
        QTest::newRow("null inside") << QVariant(QStringLiteral("avatar_user/null/me.png")) << true;
        QTest::newRow("picture") << QVariant(QStringLiteral(" avatar_user/3/me.png ")) << false;
    }
    void avatarAbsent()
    {
        QFETCH(QVariant, avatar);
        QFETCH(bool, absent);
        AccountEnv a;
        models::UserResponse user = *a.env.auth().user();
        user.avatar = avatar.isValid() ? std::optional<QString>(avatar.toString()) : std::nullopt;
        user.name = QString();
        a.env.auth().saveAuthWithNewUserResponse(user);
        DesktopMyAccountProvider page(a.env.container());
        QCOMPARE(page.avatarAbsent(), absent);
        QCOMPARE(page.imageButtonLabel(), absent ? QStringLiteral("Upload") : QStringLiteral("Change"));
        QCOMPARE(page.avatar(), absent ? QString() : QStringLiteral("avatar_user/3/me.png"));
        QCOMPARE(page.initial(), QStringLiteral("U"));
    }

    // The picture's changes say what really happened: an upload the
    // storage refused shows the error dialog, a removal the service
    // refused an error toast with the picture kept.
    void pictureOutcomes()
    {
        AccountEnv a;
        auto &picker = a.env.platform().add(std::make_unique<platform::FakeImagePicker>());
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("me.png"));
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(QColor(0x44, 0x22, 0x88));
        QVERIFY(image.save(picture));
        DesktopMyAccountProvider page(a.env.container());
        DialogHost &dialogs = a.env.container().get<DialogHost>();
        ToastHelper &toasts = a.env.container().get<ToastHelper>();

        picker.setPickedPaths({picture});
        a.standin().faults().failWith("PUT", QStringLiteral("/storage/*key"), 403);
        page.uploadImage();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.request(dialogs.topId())->title, QStringLiteral("Error"));
        QCOMPARE(dialogs.request(dialogs.topId())->message, QStringLiteral("Failed to upload image. Please try again."));
        QVERIFY(page.avatarAbsent());
        dialogs.close(dialogs.topId());

        picker.setPickedPaths({picture});
        page.uploadImage();
        QTRY_VERIFY(!page.avatarAbsent());
        QCOMPARE(toasts.messageAt(toasts.count() - 1), QStringLiteral("Image uploaded successfully"));
        QCOMPARE(dialogs.count(), 0);

        const QString avatar = page.avatar();
        a.standin().faults().failWith("PUT", kUser, 500, kBroke);
        page.confirmDeleteAvatar();
        QCOMPARE(dialogs.count(), 1);
        dialogs.primaryPressed(dialogs.topId());
        QTRY_COMPARE(toasts.messageAt(toasts.count() - 1), QStringLiteral("Failed to remove image. Please try again."));
        QCOMPARE(page.avatar(), avatar);

        page.confirmDeleteAvatar();
        dialogs.primaryPressed(dialogs.topId());
        QTRY_VERIFY(page.avatarAbsent());
        QCOMPARE(toasts.messageAt(toasts.count() - 1), QStringLiteral("Image removed successfully"));
    }

    // Alex hands the studio to Minji and lets Northwind go with his
    // account: the review lists both, "Leave" needs a new owner, "Change
    // Owner" picks again without a second hand-over, the final step shows
    // the owner and wants his exact e-mail; the hand-over goes first, then
    // the withdrawal, and he is signed out.
    void handsOneOverAndDeletesTheOther()
    {
        AccountEnv a;
        DeleteAccountProvider &flow = *a.flow;
        WorkspaceActionListModel *rows = flow.reviewRows();
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        flow.start();
        QVERIFY(flow.busy());
        QTRY_VERIFY(flow.reviewOpen());
        QCOMPARE(rows->count(), 2);
        QCOMPARE(a.rowText(rows, 0, WorkspaceActionListModel::IdRole), testing::kStudioWorkspace);
        QCOMPARE(a.rowText(rows, 0, WorkspaceActionListModel::MemberTextRole), QStringLiteral("2 members"));
        QCOMPARE(a.rowText(rows, 1, WorkspaceActionListModel::MemberTextRole), QStringLiteral("1 member"));
        QCOMPARE(a.rowText(rows, 0, WorkspaceActionListModel::ActionLabelRole), QStringLiteral("Delete"));
        QVERIFY(rows->data(rows->index(0), WorkspaceActionListModel::CanLeaveRole).toBool());
        QVERIFY(!rows->data(rows->index(0), WorkspaceActionListModel::CanChangeOwnerRole).toBool());
        QVERIFY(!rows->data(rows->index(1), WorkspaceActionListModel::CanLeaveRole).toBool());
        QVERIFY(flow.canGoNext());

        // Leave: someone must take it over first.
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("leave"));
        QVERIFY(flow.changeOwnerOpen());
        QVERIFY(!flow.canGoNext());
        QCOMPARE(flow.changeOwnerText(), QStringLiteral("Select a new owner for \"하늘 디자인 스튜디오\"."));
        QTRY_VERIFY(!flow.loadingMembers());
        QCOMPARE(a.standin().requests("GET", kMembers).constLast().header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
        QCOMPARE(flow.candidates()->count(), 1);
        QVERIFY(!flow.canConfirmOwner());
        flow.pickCandidate(testing::kMinjiId);
        flow.confirmOwner();
        QVERIFY(!flow.changeOwnerOpen());
        QCOMPARE(a.rowText(rows, 0, WorkspaceActionListModel::OwnerLineRole),
                 QStringLiteral("Owner : ") + testing::kMinjiEmail);
        QCOMPARE(a.rowText(rows, 0, WorkspaceActionListModel::ActionLabelRole), QStringLiteral("Leave"));
        QVERIFY(rows->data(rows->index(0), WorkspaceActionListModel::CanChangeOwnerRole).toBool());
        QVERIFY(flow.canGoNext());

        // "Leave" again does nothing; "Change Owner" opens with Minji chosen.
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("leave"));
        QVERIFY(!flow.changeOwnerOpen());
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("changeOwner"));
        QVERIFY(flow.changeOwnerOpen());
        QVERIFY(flow.canConfirmOwner());
        QTRY_VERIFY(!flow.loadingMembers());
        QVERIFY(flow.candidates()->data(flow.candidates()->index(0), OwnerCandidateListModel::PickedRole).toBool());
        flow.confirmOwner();
        QCOMPARE(a.profile().state().pendingOwnerChanges,
                 (QList<api::OwnerChange>{{testing::kStudioWorkspace, testing::kMinjiId}}));

        flow.next();
        QVERIFY(!flow.reviewOpen());
        QTRY_VERIFY(flow.finalOpen());
        QCOMPARE(a.env.count("GET", kWorkspaces), 2);
        WorkspaceActionListModel *last = flow.finalRows();
        QCOMPARE(last->count(), 2);
        QCOMPARE(a.rowText(last, 0, WorkspaceActionListModel::OwnerLineRole),
                 QStringLiteral("Owner : ") + testing::kMinjiEmail);
        QVERIFY(a.rowText(last, 1, WorkspaceActionListModel::OwnerLineRole).isEmpty());
        QTRY_VERIFY(!flow.countsLoading());
        QVERIFY(!flow.countsFailed());
        const auto counts = a.standin().requests("GET", kCount);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts.at(0).header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
        QCOMPARE(counts.at(1).header("X-Org-Id"), kNorthwind.toUtf8());
        QCOMPARE(a.env.auth().xOrgId(), testing::kStudioWorkspace);

        flow.setTypedEmail(kAlexEmail.toUpper());
        QVERIFY(!flow.emailMatches());
        flow.confirmDelete();
        QVERIFY(flow.finalOpen());
        flow.setTypedEmail(QStringLiteral(" ") + kAlexEmail + QStringLiteral(" "));
        QVERIFY(flow.emailMatches());
        flow.confirmDelete();
        QVERIFY(!flow.finalOpen());
        QTRY_VERIFY(!a.env.auth().isLogged());

        QStringList order;
        for (const auto &request : a.standin().requests()) {
            if (request.path == kChangeOwners || request.path == kWithdraw)
                order << request.path;
        }
        QCOMPARE(order, (QStringList{kChangeOwners, kWithdraw}));
        QCOMPARE(a.standin().requests("POST", kChangeOwners).constFirst().json()["changes"],
                 json::Json::array({{{"userId", testing::kMinjiId.toStdString()},
                                     {"orgId", testing::kStudioWorkspace.toStdString()}}}));
        QCOMPARE(a.membersOf(testing::kStudioWorkspace), QStringList{testing::kMinjiId + QStringLiteral(":owner")});
        QVERIFY(a.membersOf(kNorthwind).isEmpty());
        QCOMPARE(a.env.auth().user(), std::nullopt);
        QCOMPARE(a.env.container().get<DialogHost>().count(), 1);
    }

    // "Leave" without a new owner holds "Next"; "Delete" frees it and drops
    // the owner chosen before with its hand-over.
    void leaveNeedsAnOwner()
    {
        AccountEnv a;
        DeleteAccountProvider &flow = *a.flow;
        flow.start();
        QTRY_VERIFY(flow.reviewOpen());
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("leave"));
        flow.cancelChangeOwner();
        QCOMPARE(a.rowText(flow.reviewRows(), 0, WorkspaceActionListModel::ActionLabelRole), QStringLiteral("Leave"));
        QVERIFY(!flow.canGoNext());
        flow.next();
        testing::drainEvents();
        QVERIFY(flow.reviewOpen());
        QCOMPARE(a.env.count("GET", kWorkspaces), 1);

        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("changeOwner")); // not offered yet
        QVERIFY(!flow.changeOwnerOpen());
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("delete"));
        QVERIFY(flow.canGoNext());
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("leave"));
        QTRY_VERIFY(!flow.loadingMembers());
        flow.pickCandidate(testing::kMinjiId);
        flow.confirmOwner();
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("delete"));
        QVERIFY(a.rowText(flow.reviewRows(), 0, WorkspaceActionListModel::OwnerLineRole).isEmpty());
        QVERIFY(a.profile().state().pendingOwnerChanges.isEmpty());
        QCOMPARE(a.profile().getNewOwner(testing::kStudioWorkspace), std::nullopt);

        // Cancelling the review keeps nothing open; the next start begins
        // with no choices.
        flow.cancelReview();
        QVERIFY(!flow.reviewOpen());
        flow.start();
        QTRY_VERIFY(flow.reviewOpen());
        QCOMPARE(a.rowText(flow.reviewRows(), 0, WorkspaceActionListModel::ActionLabelRole), QStringLiteral("Delete"));
    }

    // Someone who owns no shared workspace goes straight to the final step;
    // with nothing to hand over only the withdrawal is sent.
    void nothingToReview()
    {
        AccountEnv a(QStringLiteral("standin-access-sora"), QStringLiteral("sora.lee@kestrum-labs.example"));
        DeleteAccountProvider &flow = *a.flow;
        flow.start();
        QTRY_VERIFY(flow.finalOpen());
        QVERIFY(!flow.reviewOpen());
        QCOMPARE(flow.finalRows()->count(), 0);
        flow.setTypedEmail(QStringLiteral("sora.lee@kestrum-labs.example"));
        flow.confirmDelete();
        QTRY_VERIFY(!a.env.auth().isLogged());
        QCOMPARE(a.env.count("POST", kChangeOwners), 0);
        QCOMPARE(a.env.count("POST", kWithdraw), 1);
    }

    // A failure at any step stops the flow where it is and says so;
    // nothing after it is sent and the person stays signed in.
    void stopsAtEveryFailure_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("owned workspaces at the start") << "start" << QByteArray("GET") << kWorkspaces;
        QTest::newRow("members to take over") << "members" << QByteArray("GET") << kMembers;
        QTest::newRow("owned workspaces at the final step") << "next" << QByteArray("GET") << kWorkspaces;
        QTest::newRow("member counts") << "counts" << QByteArray("GET") << kCount;
        QTest::newRow("hand-over") << "confirm" << QByteArray("POST") << kChangeOwners;
        QTest::newRow("withdrawal") << "confirm" << QByteArray("POST") << kWithdraw;
    }
    void stopsAtEveryFailure()
    {
        QFETCH(QString, step);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        AccountEnv a;
        DeleteAccountProvider &flow = *a.flow;
        ToastHelper &toasts = a.env.container().get<ToastHelper>();
        auto failNow = [&] { a.standin().faults().failWith(method, path, 500, kBroke); };

        if (step == QLatin1String("start"))
            failNow();
        flow.start();
        if (step == QLatin1String("start")) {
            QTRY_VERIFY(!flow.busy());
            QVERIFY(!flow.reviewOpen());
            QVERIFY(!flow.finalOpen()); // never taken for "owns nothing"
            QCOMPARE(flow.errorText(), toasts.messageAt(toasts.count() - 1));
            QVERIFY(!flow.errorText().isEmpty());
        } else {
            QTRY_VERIFY(flow.reviewOpen());
            if (step == QLatin1String("members"))
                failNow();
            flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("leave"));
            QTRY_VERIFY(!flow.loadingMembers());
            if (step == QLatin1String("members")) {
                QVERIFY(flow.membersFailed());
                QVERIFY(!flow.noCandidates());
                QVERIFY(!flow.canConfirmOwner());
                flow.confirmOwner();
                QVERIFY(flow.changeOwnerOpen());
                QVERIFY(a.profile().state().pendingOwnerChanges.isEmpty());
            } else {
                flow.pickCandidate(testing::kMinjiId);
                flow.confirmOwner();
                if (step == QLatin1String("next") || step == QLatin1String("counts"))
                    failNow();
                flow.next();
                if (step == QLatin1String("next")) {
                    QTRY_VERIFY(!flow.busy());
                    QVERIFY(!flow.finalOpen());
                    QVERIFY(!flow.errorText().isEmpty());
                } else {
                    QTRY_VERIFY(flow.finalOpen());
                    QTRY_VERIFY(!flow.countsLoading());
                    QCOMPARE(flow.countsFailed(), step == QLatin1String("counts"));
                    if (step == QLatin1String("confirm"))
                        failNow();
                    flow.setTypedEmail(kAlexEmail);
                    flow.confirmDelete();
                    QTRY_VERIFY(!flow.busy());
                }
            }
        }
        testing::drainEvents();
        if (path == kCount) {
            // Only the figures are missing: the deletion may still go.
            QTRY_VERIFY(!a.env.auth().isLogged());
            return;
        }
        QVERIFY(a.env.auth().isLogged());
        if (path != kWithdraw)
            QCOMPARE(a.env.count("POST", kWithdraw), 0);
        if (step == QLatin1String("confirm")) {
            QVERIFY(flow.errorText().contains(path == kWithdraw ? QStringLiteral("Failed to delete account")
                                                                 : QStringLiteral("could not be handed over")));
            QCOMPARE(toasts.messageAt(toasts.count() - 1), flow.errorText());
        }
        // Alex still owns both workspaces unless the hand-over itself went.
        if (path != kWithdraw)
            QVERIFY(a.membersOf(testing::kStudioWorkspace).contains(kAlexId + QStringLiteral(":owner")));
        QVERIFY(!a.membersOf(kNorthwind).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopMyAccount)
#include "tst_desktop_my_account.moc"

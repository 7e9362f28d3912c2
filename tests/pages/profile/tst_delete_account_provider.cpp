// The account deletion flow of both layouts as a state over the stand-in:
// the review with its hand-overs, who may take a workspace over, and a
// failure at every step of the deletion stopping it before anything is
// withdrawn.

#include "harness/account_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/setting/general/owner_candidate_list_model.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace delete_account {

// Kept in lower case: the e-mail check below types it in capitals and expects a refusal.
const QString kAlexEmail = QStringLiteral("alex.morgan@studio-haneul.example");
const QString kAlexId = QStringLiteral("usr_01HX3KC5RM");
// The second workspace Alex owns, with him as its one member; it takes row 1 of the review, after
// the studio.
const QString kNorthwind = QStringLiteral("org_01HX40C2PQ");
const QString kWorkspaces = QStringLiteral("/v1/organization/list");
const QString kMembers = QStringLiteral("/v1/organization/list-member");
const QString kCount = QStringLiteral("/v1/organization/count-member");
const QString kChangeOwners = QStringLiteral("/v1/organization/change-owner/multi");
const QString kWithdraw = QStringLiteral("/v1/auth/withdraw");
// The body sent with each forced status 500.
const QByteArray kBroke = R"({"statusCode":500,"message":"Something broke"})";

} // namespace delete_account

// The tests that run the flow each build an AccountEnv of their own, so a withdrawal or a
// hand-over in one leaves nothing behind for the next.
class TestDeleteAccountProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A candidate to take a workspace over: the name, else the e-mail
    // address, else "Member"; the role's label, "Member" for an empty or
    // unknown role.
    void candidateTexts_data()
    {
        // QVariant columns keep a missing value apart from an empty one: QVariant() becomes no
        // value at all, while QVariant(QString()) is valid and becomes an empty string. Both must
        // fall back in the same way.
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
        // Two cases in one row: the empty name gives way to the address, and the role " Admin " is
        // still read as admin despite its spaces and capital.
        QTest::newRow("blank name") << QVariant(QString()) << QVariant(mail) << QVariant(QStringLiteral(" Admin "))
                                    << mail << QStringLiteral("Admin");
        QTest::newRow("neither") << QVariant() << QVariant() << QVariant() << QStringLiteral("Member")
                                 << QStringLiteral("Member");
        // The e-mail address is missing here, which must not matter as long as there is a name.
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
        // Tests isValid() and not isNull(), because a QVariant holding a null QString is still
        // valid and has to reach the model as an empty string.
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

    // Alex hands the studio to Minji and lets Northwind go with his
    // account: the review lists both, "Leave" needs a new owner, "Change
    // Owner" picks again without a second hand-over, the final step shows
    // the owner and wants his exact e-mail; the hand-over goes first, then
    // the withdrawal, and he is signed out.
    void handsOneOverAndDeletesTheOther()
    {
        testing::AccountEnv a;
        DeleteAccountProvider &flow = *a.flow;
        WorkspaceActionListModel *rows = flow.reviewRows();
        // Watches the review rows through the whole test and fails it when a change to them breaks
        // the rules of Qt's item models, such as a wrong signal for an insertion or a reset.
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        flow.start();
        // start() marks the flow busy before it returns; the review opens only later, once the
        // event loop has delivered the list of workspaces, hence the QTRY on the next line.
        QVERIFY(flow.busy());
        QTRY_VERIFY(flow.reviewOpen());
        QCOMPARE(rows->count(), 2);
        QCOMPARE(a.rowText(rows, 0, WorkspaceActionListModel::IdRole), testing::kStudioWorkspace);
        QCOMPARE(a.rowText(rows, 0, WorkspaceActionListModel::MemberTextRole), QStringLiteral("2 members"));
        QCOMPARE(a.rowText(rows, 1, WorkspaceActionListModel::MemberTextRole), QStringLiteral("1 member"));
        // "Delete" is the action a row starts with, which is why "Next" is free before anything
        // has been chosen.
        QCOMPARE(a.rowText(rows, 0, WorkspaceActionListModel::ActionLabelRole), QStringLiteral("Delete"));
        // Leaving takes someone else to hand over to: the studio with 2 members offers it,
        // Northwind with 1 does not. Changing the owner is not offered until one has been chosen.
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
        // The members must be asked for in the workspace being left, which the request names in
        // its X-Org-Id header.
        QCOMPARE(a.standin().requests("GET", delete_account::kMembers).constLast().header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
        // Of the studio's 2 members only Minji is offered, since Alex cannot hand it over to
        // himself.
        QCOMPARE(flow.candidates()->count(), 1);
        // Nobody is chosen beforehand, even with a single candidate; confirming needs an explicit
        // pick.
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
        // Checked before the members have loaded again: the choice confirmed earlier is enough to
        // allow confirming.
        QVERIFY(flow.canConfirmOwner());
        QTRY_VERIFY(!flow.loadingMembers());
        QVERIFY(flow.candidates()->data(flow.candidates()->index(0), OwnerCandidateListModel::PickedRole).toBool());
        flow.confirmOwner();
        // Confirming Minji a second time replaces the hand-over instead of adding another, so one
        // entry is left after two calls of confirmOwner().
        QCOMPARE(a.profile().state().pendingOwnerChanges,
                 (QList<api::OwnerChange>{{testing::kStudioWorkspace, testing::kMinjiId}}));

        flow.next();
        QVERIFY(!flow.reviewOpen());
        QTRY_VERIFY(flow.finalOpen());
        // The list is read once by start() and again by next(), so the final step shows a fresh
        // list; the owner chosen in between has to survive that second read.
        QCOMPARE(a.env.count("GET", delete_account::kWorkspaces), 2);
        WorkspaceActionListModel *last = flow.finalRows();
        QCOMPARE(last->count(), 2);
        QCOMPARE(a.rowText(last, 0, WorkspaceActionListModel::OwnerLineRole),
                 QStringLiteral("Owner : ") + testing::kMinjiEmail);
        // Northwind is deleted and not handed over, so it has no owner to show.
        QVERIFY(a.rowText(last, 1, WorkspaceActionListModel::OwnerLineRole).isEmpty());
        QTRY_VERIFY(!flow.countsLoading());
        QVERIFY(!flow.countsFailed());
        // One count per workspace, in the order of the rows, each naming its workspace in its own
        // header.
        const auto counts = a.standin().requests("GET", delete_account::kCount);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts.at(0).header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
        QCOMPARE(counts.at(1).header("X-Org-Id"), delete_account::kNorthwind.toUtf8());
        // The counts ask about two workspaces without switching the one the session is in.
        QCOMPARE(a.env.auth().xOrgId(), testing::kStudioWorkspace);

        // Capitals matter: the address in upper case does not match, and confirmDelete() then
        // leaves the final step open.
        flow.setTypedEmail(delete_account::kAlexEmail.toUpper());
        QVERIFY(!flow.emailMatches());
        flow.confirmDelete();
        QVERIFY(flow.finalOpen());
        // Spaces around the address are ignored, so " alex.morgan@studio-haneul.example " matches.
        flow.setTypedEmail(QStringLiteral(" ") + delete_account::kAlexEmail + QStringLiteral(" "));
        QVERIFY(flow.emailMatches());
        flow.confirmDelete();
        QVERIFY(!flow.finalOpen());
        QTRY_VERIFY(!a.env.auth().isLogged());

        // The log of requests also holds the reads made on the way, so only the two calls that
        // change something are kept, in the order they arrived.
        QStringList order;
        for (const auto &request : a.standin().requests()) {
            if (request.path == delete_account::kChangeOwners || request.path == delete_account::kWithdraw)
                order << request.path;
        }
        QCOMPARE(order, (QStringList{delete_account::kChangeOwners, delete_account::kWithdraw}));
        // The hand-overs travel as a list in one request, one pair of userId and orgId for each
        // workspace; here there is a single pair.
        QCOMPARE(a.standin().requests("POST", delete_account::kChangeOwners).constFirst().json()["changes"],
                 json::Json::array({{{"userId", testing::kMinjiId.toStdString()},
                                     {"orgId", testing::kStudioWorkspace.toStdString()}}}));
        // Minji is now the studio's owner and sole member, while Northwind has no members left.
        QCOMPARE(a.membersOf(testing::kStudioWorkspace), QStringList{testing::kMinjiId + QStringLiteral(":owner")});
        QVERIFY(a.membersOf(delete_account::kNorthwind).isEmpty());
        QCOMPARE(a.env.auth().user(), std::nullopt);
        // Exactly one dialog is left on the host when the flow has ended.
        QCOMPARE(a.env.container().get<DialogHost>().count(), 1);
    }

    // "Leave" without a new owner holds "Next"; "Delete" frees it and drops
    // the owner chosen before with its hand-over.
    void leaveNeedsAnOwner()
    {
        // Goes through the choices in turn: leave without an owner, delete, leave with an owner,
        // then delete again.
        testing::AccountEnv a;
        DeleteAccountProvider &flow = *a.flow;
        flow.start();
        QTRY_VERIFY(flow.reviewOpen());
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("leave"));
        // Cancelling the choice of an owner does not undo "Leave". The row keeps that action with
        // no owner, which is the state that has to hold "Next".
        flow.cancelChangeOwner();
        QCOMPARE(a.rowText(flow.reviewRows(), 0, WorkspaceActionListModel::ActionLabelRole), QStringLiteral("Leave"));
        QVERIFY(!flow.canGoNext());
        flow.next();
        // Gives a request sent by mistake the chance to arrive; without it the count of 1 below
        // could pass too early.
        testing::drainEvents();
        QVERIFY(flow.reviewOpen());
        QCOMPARE(a.env.count("GET", delete_account::kWorkspaces), 1);

        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("changeOwner")); // not offered yet
        QVERIFY(!flow.changeOwnerOpen());
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("delete"));
        QVERIFY(flow.canGoNext());
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("leave"));
        QTRY_VERIFY(!flow.loadingMembers());
        flow.pickCandidate(testing::kMinjiId);
        flow.confirmOwner();
        // Going back to "Delete" has to clear the owner in each place that keeps it: the row's
        // text, the pending hand-overs and the new owner looked up by workspace. A leftover
        // hand-over would be sent along with the deletion.
        flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("delete"));
        QVERIFY(a.rowText(flow.reviewRows(), 0, WorkspaceActionListModel::OwnerLineRole).isEmpty());
        QVERIFY(a.profile().state().pendingOwnerChanges.isEmpty());
        QCOMPARE(a.profile().getNewOwner(testing::kStudioWorkspace), std::nullopt);

        // Cancelling the review keeps nothing open; the next start begins
        // with no choices.
        flow.cancelReview();
        QVERIFY(!flow.reviewOpen());
        // Starting again on the same flow shows "Delete" once more, so what was chosen before the
        // cancel is not carried over.
        flow.start();
        QTRY_VERIFY(flow.reviewOpen());
        QCOMPARE(a.rowText(flow.reviewRows(), 0, WorkspaceActionListModel::ActionLabelRole), QStringLiteral("Delete"));
    }

    // Someone who owns no shared workspace goes straight to the final step;
    // with nothing to hand over only the withdrawal is sent.
    void nothingToReview()
    {
        // Signs in as Sora instead of Alex, by the access token and e-mail address given here.
        testing::AccountEnv a(QStringLiteral("standin-access-sora"), QStringLiteral("sora.lee@kestrum-labs.example"));
        DeleteAccountProvider &flow = *a.flow;
        flow.start();
        QTRY_VERIFY(flow.finalOpen());
        QVERIFY(!flow.reviewOpen());
        QCOMPARE(flow.finalRows()->count(), 0);
        flow.setTypedEmail(QStringLiteral("sora.lee@kestrum-labs.example"));
        flow.confirmDelete();
        QTRY_VERIFY(!a.env.auth().isLogged());
        // With no hand-over pending the request is left out altogether, not sent with an empty
        // list.
        QCOMPARE(a.env.count("POST", delete_account::kChangeOwners), 0);
        QCOMPARE(a.env.count("POST", delete_account::kWithdraw), 1);
    }

    // A failure at any step stops the flow where it is and says so;
    // nothing after it is sent and the person stays signed in.
    void stopsAtEveryFailure_data()
    {
        // "step" says when the fault is set and "path" which request it hits. Both are needed: the
        // workspace list is read at "start" and at "next", and "confirm" covers the hand-over as
        // well as the withdrawal.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("owned workspaces at the start") << "start" << QByteArray("GET") << delete_account::kWorkspaces;
        QTest::newRow("members to take over") << "members" << QByteArray("GET") << delete_account::kMembers;
        QTest::newRow("owned workspaces at the final step") << "next" << QByteArray("GET") << delete_account::kWorkspaces;
        QTest::newRow("member counts") << "counts" << QByteArray("GET") << delete_account::kCount;
        QTest::newRow("hand-over") << "confirm" << QByteArray("POST") << delete_account::kChangeOwners;
        QTest::newRow("withdrawal") << "confirm" << QByteArray("POST") << delete_account::kWithdraw;
    }

    void stopsAtEveryFailure()
    {
        QFETCH(QString, step);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        testing::AccountEnv a;
        DeleteAccountProvider &flow = *a.flow;
        ToastHelper &toasts = a.env.container().get<ToastHelper>();
        // Called just before the step under test, so that earlier requests to the same path
        // succeed. In the "next" row, for instance, the list answers start() normally and fails
        // only when next() reads it again.
        auto failNow = [&] { a.standin().faults().failWith(method, path, 500, delete_account::kBroke); };

        // Has to come before start(), which asks for the list at once; the other steps set their
        // fault further down.
        if (step == QLatin1String("start"))
            failNow();
        flow.start();
        if (step == QLatin1String("start")) {
            QTRY_VERIFY(!flow.busy());
            QVERIFY(!flow.reviewOpen());
            QVERIFY(!flow.finalOpen()); // never taken for "owns nothing"
            // The error is told twice with the same words, in the flow's own text and in the
            // latest toast.
            QCOMPARE(flow.errorText(), toasts.messageAt(toasts.count() - 1));
            QVERIFY(!flow.errorText().isEmpty());
        } else {
            QTRY_VERIFY(flow.reviewOpen());
            if (step == QLatin1String("members"))
                failNow();
            // The steps after "start" share this path up to their own fault: leave the studio,
            // choose Minji, go on, confirm. Each one therefore fails with a real hand-over
            // pending.
            flow.chooseAction(testing::kStudioWorkspace, QStringLiteral("leave"));
            QTRY_VERIFY(!flow.loadingMembers());
            if (step == QLatin1String("members")) {
                QVERIFY(flow.membersFailed());
                // A failed load must not read as "nobody to hand over to", although the list is
                // empty in both cases.
                QVERIFY(!flow.noCandidates());
                QVERIFY(!flow.canConfirmOwner());
                // Confirming without a candidate does nothing: the choice stays open and no
                // hand-over is noted.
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
                    // Expects a failure in the "counts" row and none in the two "confirm" rows,
                    // whose fault is not set until after the counts have arrived.
                    QCOMPARE(flow.countsFailed(), step == QLatin1String("counts"));
                    if (step == QLatin1String("confirm"))
                        failNow();
                    flow.setTypedEmail(delete_account::kAlexEmail);
                    flow.confirmDelete();
                    QTRY_VERIFY(!flow.busy());
                }
            }
        }
        // Lets requests still under way finish before the checks below count what was sent.
        testing::drainEvents();
        // The one failure that does not stop the flow. This row ends signed out, so it has to
        // return before the checks that expect Alex to be signed in still.
        if (path == delete_account::kCount) {
            // Only the figures are missing: the deletion may still go.
            QTRY_VERIFY(!a.env.auth().isLogged());
            return;
        }
        QVERIFY(a.env.auth().isLogged());
        // The withdrawal's own row is left out, because there the request was sent and refused; in
        // the other rows it must not go out at all.
        if (path != delete_account::kWithdraw)
            QCOMPARE(a.env.count("POST", delete_account::kWithdraw), 0);
        if (step == QLatin1String("confirm")) {
            // Both "confirm" rows end in an error, so the wording has to tell which of the two
            // requests failed.
            QVERIFY(flow.errorText().contains(path == delete_account::kWithdraw ? QStringLiteral("Failed to delete account")
                                                                 : QStringLiteral("could not be handed over")));
            QCOMPARE(toasts.messageAt(toasts.count() - 1), flow.errorText());
        }
        // Alex still owns both workspaces unless the hand-over itself went.
        if (path != delete_account::kWithdraw)
            QVERIFY(a.membersOf(testing::kStudioWorkspace).contains(delete_account::kAlexId + QStringLiteral(":owner")));
        // Holds for the withdrawal's row too: the studio has already been handed over by then, but
        // Northwind goes only with a withdrawal that succeeds.
        QVERIFY(!a.membersOf(delete_account::kNorthwind).isEmpty());
    }
};

// The include after it brings in the moc output that a class with Q_OBJECT declared in a .cpp file
// needs, so it has to stay below the class.
KESTRUM_REGISTER_TEST(TestDeleteAccountProvider)
#include "tst_delete_account_provider.moc"

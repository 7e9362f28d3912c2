/*
 * Runs ProfileProvider against a test service and compares three things after its calls: the
 * requests that went out, the provider's state and the stored sign-in. Each test builds its own
 * Profile, so requests, faults and remembered counts start afresh. Faults are set by method and
 * path before the call they are meant for. Provider calls return tasks; a test either waits for
 * one at once or holds it while something else happens, to see what a late answer does. Waiting
 * for a held task also makes sure its answer had its chance to change the state before the state
 * is checked again.
 */
#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "os/fake_analytics_sink.h"
#include "pages/profile/providers/profile_provider.h"
#include "services/analytics/analytics_service.h"
#include "standin/fault_switches.h"
#include "widgets/commons/dialog_host.h"

#include <QColor>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kDetail = QStringLiteral("/v1/organization");
const QString kUser = QStringLiteral("/v1/user");
const QString kPreSigned = QStringLiteral("/v1/utils/pre-signed-upload");
// A route pattern, because the key of an upload is not known to the test beforehand.
const QString kStorage = QStringLiteral("/storage/*key");
const QString kWorkspaces = QStringLiteral("/v1/organization/list");
const QString kCount = QStringLiteral("/v1/organization/count-member");
const QString kMembers = QStringLiteral("/v1/organization/list-member");
const QString kChangeOwners = QStringLiteral("/v1/organization/change-owner/multi");
const QString kWithdraw = QStringLiteral("/v1/auth/withdraw");
// The error checks look for this message inside the provider's error text.
const QByteArray kBroke = R"({"statusCode":500,"message":"Something broke"})";

// Signed in as Minji in her own workspace, with the app's workspace-switch
// hook installed and a sink that records analytics.
struct Profile {
    // Declared first because members are initialised in this order and both the sink and the
    // provider are taken from it; it is also destroyed last.
    ApiTestEnv env;
    // Not owned here: the platform received the unique_ptr, and this pointer is only for reading
    // what was recorded.
    platform::FakeAnalyticsSink *sink = nullptr;
    ProfileProvider &provider;

    // The fake sink is added before anything is taken from the container, so the services created
    // there find it. The cast holds because the object added is the fake made on the same line.
    Profile()
        : sink(&static_cast<platform::FakeAnalyticsSink &>(
              env.platform().add<platform::AnalyticsSink>(std::make_unique<platform::FakeAnalyticsSink>())))
        , provider(env.container().get<ProfileProvider>())
    {
        env.container().get<AppRootState>().initState();
        // handleLogout and deleteAccount read recorded events, so consent is given before any test
        // acts.
        env.container().get<AnalyticsService>().setConsent(true);
    }

    QString detailId() const
    {
        const auto &detail = provider.state().organizationDetail;
        return detail ? detail->idText() : QStringLiteral("<none>");
    }
    QByteArray lastDetailOrgId()
    {
        const auto sent = env.standin().requests("GET", kDetail);
        return sent.isEmpty() ? QByteArray("<none>") : sent.constLast().header("X-Org-Id");
    }
};

} // namespace

class TestProfileProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The detail of the current workspace: the loading flag around the
    // request, the answer stored; a failure keeps the detail held before
    // and says why; an answer without a detail keeps it too.
    void workspaceDetail_data()
    {
        // "stored" is the result the task must give, not a sign that the detail changed: the "no
        // detail" row expects true although the earlier detail stays.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("error");
        QTest::newRow("refused")
            << 403 << QByteArray(R"({"statusCode":403,"message":"Not a member of this workspace"})") << false
            << QStringLiteral("Not a member of this workspace");
        QTest::newRow("no detail") << 200 << QByteArray(R"({"data":null,"status":true})") << true << QString();
    }
    void workspaceDetail()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, stored);
        QFETCH(QString, error);
        Profile profile;
        // Nothing has been fetched yet, so the name must come from the stored sign-in.
        QCOMPARE(profile.provider.userName(), QStringLiteral("민아 Park"));

        // A QCoro task runs from the call up to its first suspension, so the loading flag can be
        // read before anything is waited for.
        auto task = profile.provider.fetchOrganizationDetail();
        QVERIFY(profile.provider.isLoadingOrganization());
        QVERIFY(waitForTask(std::move(task)));
        QVERIFY(!profile.provider.isLoadingOrganization());
        QCOMPARE(profile.lastDetailOrgId(), kLabsWorkspace.toUtf8());
        QCOMPARE(profile.detailId(), kLabsWorkspace);
        QCOMPARE(profile.provider.state().organizationDetail->nameText(), QStringLiteral("Kestrum Labs"));
        QCOMPARE(profile.provider.storageUsed(), QVariant(qint64(734003200)));
        QCOMPARE(profile.provider.organizationError(), QString());

        // Created after the first load, so it counts only what the second one emits.
        QSignalSpy failed(&profile.provider, &core::NotifierBase::failed);
        // failWith sets any answer, not just errors: the "no detail" row uses it with status 200
        // to return a null detail.
        profile.env.standin().faults().failWith("GET", kDetail, status, body);
        QCOMPARE(waitForTask(profile.provider.fetchOrganizationDetail()), stored);
        QVERIFY(!profile.provider.isLoadingOrganization());
        QCOMPARE(profile.provider.organizationError(), error);
        QCOMPARE(profile.detailId(), kLabsWorkspace); // the previous detail stays
        QCOMPARE(failed.size(), 0); // kept in the state, not toasted
    }

    // The detail belongs to its workspace: a switch forgets it, an answer
    // for the previous workspace that arrives after the switch changes
    // nothing, and the next load asks for the new workspace.
    void aSwitchDropsThePreviousWorkspacesDetail()
    {
        Profile profile;
        QVERIFY(waitForTask(profile.provider.fetchOrganizationDetail()));
        profile.env.standin().faults().delay("GET", kDetail, 300);
        auto late = profile.provider.fetchOrganizationDetail();
        // Waits until the second request has reached the service. Otherwise the switch could come
        // before the request was sent, and no answer for the old workspace would be under way.
        QTRY_COMPARE(profile.env.standin().requests("GET", kDetail).size(), 2);

        profile.env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        // No event loop runs between the switch and this check, so the detail and the loading flag
        // must be reset within the saving call itself.
        QCOMPARE(profile.provider.state().organizationDetail, std::nullopt);
        QVERIFY(!profile.provider.isLoadingOrganization());
        // The outdated load still finishes, but with false. Only after it has ended does the next
        // check prove that its answer was not stored.
        QVERIFY(!waitForTask(std::move(late)));
        QCOMPARE(profile.provider.state().organizationDetail, std::nullopt);
        QCOMPARE(profile.provider.userName(), QStringLiteral("민아 Park")); // still the same person

        QVERIFY(waitForTask(profile.provider.fetchOrganizationDetail()));
        QCOMPARE(profile.lastDetailOrgId(), kStudioWorkspace.toUtf8());
        QCOMPARE(profile.detailId(), kStudioWorkspace);
    }

    // Signing out: the event, the analytics user forgotten, the stored
    // sign-in and workspace gone, and nothing of the person left here; a
    // detail still on its way is dropped.
    void handleLogout()
    {
        Profile profile;
        QVERIFY(waitForTask(profile.provider.fetchOrganizationDetail()));
        profile.env.standin().faults().delay("GET", kDetail, 300);
        auto late = profile.provider.fetchOrganizationDetail();
        // As with a workspace switch, the request must be under way before the sign-out for its
        // answer to count as late.
        QTRY_COMPARE(profile.env.standin().requests("GET", kDetail).size(), 2);

        profile.provider.handleLogout();
        // The whole state is compared with the default, so a field left behind by the sign-out
        // fails here whichever it is.
        QCOMPARE(profile.provider.state(), ProfileUIModel::getDefault());
        QVERIFY(!profile.env.auth().isLogged());
        QCOMPARE(profile.env.auth().xOrgId(), QString());
        QCOMPARE(profile.env.auth().user(), std::nullopt);
        QCOMPARE(profile.sink->events.size(), 1);
        QCOMPARE(profile.sink->events.first().name, QStringLiteral("auth_sign_out"));
        // One empty entry means the analytics user was cleared exactly once; an empty list would
        // mean it was never cleared.
        QCOMPARE(profile.sink->userIds, QList<std::optional<QString>>{std::nullopt});

        // The delayed answer is let through after the sign-out, and the state must still be the
        // default afterwards.
        QVERIFY(!waitForTask(std::move(late)));
        QCOMPARE(profile.provider.state(), ProfileUIModel::getDefault());
    }

    // A new name goes to the service alone and, once taken, into the
    // stored sign-in and the state; a refusal or an answer without a user
    // keeps the name and gives false.
    void editProfile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("error");
        // Status 0 sets no fault, so the test service gives its own answer to the change.
        QTest::newRow("saved") << 0 << QByteArray() << true << QString();
        QTest::newRow("refused") << 500 << kBroke << false << QStringLiteral("Something broke");
        // This answer carries a name but no id. It does not count as a user, so the edit gives
        // false, yet there is no error text because the service reported none.
        QTest::newRow("no identifier") << 200 << QByteArray(R"({"data":{"name":"Minji"}})") << false << QString();
    }
    void editProfile()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, saved);
        QFETCH(QString, error);
        Profile profile;
        if (status)
            profile.env.standin().faults().failWith("PUT", kUser, status, body);
        auto task = profile.provider.editProfile(QStringLiteral("Minji Kim"));
        QVERIFY(profile.provider.state().isLoading);
        QCOMPARE(waitForTask(std::move(task)), saved);
        QVERIFY(!profile.provider.state().isLoading);
        // contains() is true for an empty string, so on the rows without an error this line proves
        // nothing; the next line requires the text to be empty exactly there.
        QVERIFY(profile.provider.state().errorTextFromServer.contains(error));
        QCOMPARE(profile.provider.state().errorTextFromServer.isEmpty(), error.isEmpty());
        const auto sent = profile.env.standin().requests("PUT", kUser);
        QCOMPARE(sent.size(), 1);
        // Comparing the whole body shows that the name travels alone; another profile field sent
        // along would fail.
        QCOMPARE(sent.constFirst().json(), json::Json({{"name", "Minji Kim"}}));
        // The edit carries "user-1" in this header, while the detail request carries the workspace
        // id.
        QCOMPARE(sent.constFirst().header("X-Org-Id"), QByteArray("user-1"));
        const QString expected = saved ? QStringLiteral("Minji Kim") : QStringLiteral("민아 Park");
        // The name is held in two places, the provider and the stored sign-in. Both must move
        // together on success and both stay on refusal.
        QCOMPARE(profile.provider.userName(), expected);
        QCOMPARE(profile.env.auth().user()->name.value_or(QString()), expected);
    }

    // A picture goes through a pre-signed address, then its storage path
    // to the profile; each step that fails ends the upload with false, the
    // previous picture kept and the failure's text in the state.
    void uploadImageUser_data()
    {
        // Method and path choose the step that fails. The order of the steps is the POST for an
        // address, the PUT of the bytes, then the PUT of the profile. An empty method means none
        // fails.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("uploaded") << QByteArray() << QString() << QString();
        QTest::newRow("no address") << QByteArray("POST") << kPreSigned << QStringLiteral("Something broke");
        // The text expected here is not the one in the answer's body: a storage refusal is told as
        // "Upload failed".
        QTest::newRow("bytes refused") << QByteArray("PUT") << kStorage << QStringLiteral("Upload failed");
        QTest::newRow("profile refused") << QByteArray("PUT") << kUser << QStringLiteral("Something broke");
    }
    void uploadImageUser()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, error);
        Profile profile;
        QTemporaryDir dir;
        // The file's name matters: it must come back as "filename" in the request and as the end
        // of the stored path.
        const QString picture = dir.filePath(QStringLiteral("me.png"));
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(QColor(0x22, 0x88, 0x44));
        QVERIFY(image.save(picture));
        if (!method.isEmpty())
            profile.env.standin().faults().failWith(method, path, path == kStorage ? 403 : 500, kBroke);

        const bool uploaded = waitForTask(profile.provider.uploadImageUser(picture));
        // An empty expected error doubles as the mark of the one row that succeeds.
        QCOMPARE(uploaded, error.isEmpty());
        QVERIFY(!profile.provider.state().isLoading);
        QVERIFY(profile.provider.state().errorTextFromServer.contains(error));
        const auto asked = profile.env.standin().requests("POST", kPreSigned);
        // Holds for each row, even the one where this step fails: the address is asked for once
        // and not retried.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.constFirst().json()["dataSource"], "avatar_user");
        QCOMPARE(asked.constFirst().json()["filename"], "me.png");
        const QString avatar = profile.env.auth().user()->avatar.value_or(QString());
        QCOMPARE(profile.provider.userAvatar(), avatar);
        if (uploaded) {
            // Only the two ends of the path are fixed. The part between them is chosen during the
            // upload, so the test does not name it.
            QVERIFY(avatar.startsWith(QLatin1String("avatar_user/")) && avatar.endsWith(QLatin1String("/me.png")));
            QCOMPARE(profile.env.standin().requests("PUT", kUser).constFirst().json(), json::Json({{"avatar", avatar.toStdString()}}));
        } else {
            // The signed-in person starts without a picture, so keeping the previous one means an
            // empty path here.
            QVERIFY(avatar.isEmpty());
        }
        // Bytes the storage refused are not followed by a profile change.
        if (path == kStorage)
            QVERIFY(profile.env.standin().requests("PUT", kUser).isEmpty());
    }

    // Removing the picture: the service first; only when it took the
    // removal is the picture gone here and in the stored sign-in.
    void clearProfileImage_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("removed") << false;
        QTest::newRow("refused") << true;
    }
    void clearProfileImage()
    {
        QFETCH(bool, refused);
        Profile profile;
        // A copy of the stored user, changed and saved back, so that its other fields stay as they
        // were.
        models::UserResponse user = *profile.env.auth().user();
        user.avatar = QStringLiteral("avatar_user/7/me.png");
        profile.env.auth().saveAuthWithNewUserResponse(user);
        // The picture is put into the provider as well as the stored sign-in, so both checks below
        // start from a picture that can be lost.
        profile.provider.setAvatar(user.avatar);
        if (refused)
            profile.env.standin().faults().failWith("PUT", kUser, 500, kBroke);

        QCOMPARE(waitForTask(profile.provider.clearProfileImage()), !refused);
        // Removal is sent as an empty string; leaving the field out or sending null would not
        // match.
        QCOMPARE(profile.env.standin().requests("PUT", kUser).constFirst().json(), json::Json({{"avatar", ""}}));
        const QString kept = refused ? QStringLiteral("avatar_user/7/me.png") : QString();
        QCOMPARE(profile.provider.userAvatar(), kept);
        QCOMPARE(profile.env.auth().user()->avatar.value_or(QString()), kept);
        // Works in both directions: the text must be there after a refusal and must not be there
        // after a removal.
        QCOMPARE(profile.provider.state().errorTextFromServer.contains(QStringLiteral("Something broke")), refused);
        QVERIFY(!profile.provider.state().isLoading);
    }

    // Owned means the role "owner" in any case, in the service's order; a
    // list that could not be loaded is none, never an empty list.
    void ownedWorkspaces()
    {
        Profile profile;
        auto owned = waitForTask(profile.provider.fetchOwnedWorkspaces());
        QVERIFY(owned);
        QCOMPARE(owned->size(), 1);
        QCOMPARE(owned->constFirst().id.value_or(QString()), kLabsWorkspace);

        // Four roles to sort: "OWNER" and " Owner " count, "admin" and a missing role do not,
        // which leaves a and d. The blanks around the last one show that the role is trimmed as
        // well as compared without case.
        profile.env.standin().faults().failWith("GET", kWorkspaces, 200,
                                                R"({"data":[{"id":"a","userRole":"OWNER"},{"id":"b","userRole":"admin"},)"
                                                R"({"id":"c"},{"id":"d","userRole":" Owner "}]})");
        owned = waitForTask(profile.provider.fetchOwnedWorkspaces());
        QVERIFY(owned);
        QStringList ids;
        for (const auto &workspace : *owned)
            ids << workspace.id.value_or(QString());
        QCOMPARE(ids, (QStringList{QStringLiteral("a"), QStringLiteral("d")}));

        profile.env.standin().faults().failWith("GET", kWorkspaces, 500, kBroke);
        // nullopt lets a caller tell a failed load from a person who owns nothing, which matters
        // when deciding whether hand-overs are needed.
        QCOMPARE(waitForTask(profile.provider.fetchOwnedWorkspaces()), std::nullopt);
    }

    // Counts and member lists of another workspace name it on their own
    // request: the current workspace never changes, in memory or stored,
    // and no switch is told. A count is remembered; a failure is not.
    void membersOfAnotherWorkspace()
    {
        Profile profile;
        // Watches from before the first call, so a switch that was made and then undone would
        // still be counted.
        QSignalSpy switched(&profile.env.auth(), &CacheAuth::originalWorkspaceChanged);
        QCOMPARE(waitForTask(profile.provider.countMembersForOrg(kStudioWorkspace)), std::optional<qint64>(2));
        QCOMPARE(profile.env.standin().requests("GET", kCount).constLast().header("X-Org-Id"), kStudioWorkspace.toUtf8());
        QCOMPARE(waitForTask(profile.provider.countMembersForOrg(kStudioWorkspace)), std::optional<qint64>(2));
        // Two calls, one request: the second 2 came from memory.
        QCOMPARE(profile.env.count("GET", kCount), 1);

        profile.env.standin().faults().failWith("GET", kCount, 500, kBroke);
        QCOMPARE(waitForTask(profile.provider.countMembersForOrg(kLabsWorkspace)), std::nullopt);
        // The same workspace is asked again after the failure. One failWith covers one request, so
        // this call reaches the service's own answer of 3.
        QCOMPARE(waitForTask(profile.provider.countMembersForOrg(kLabsWorkspace)), std::optional<qint64>(3));
        // One request for the studio, one that failed and one that succeeded for the labs
        // workspace. A remembered failure would leave this at 2.
        QCOMPARE(profile.env.count("GET", kCount), 3);

        const auto members = waitForTask(profile.provider.fetchMembersForWorkspace(kStudioWorkspace));
        QVERIFY(members);
        const auto listed = profile.env.standin().requests("GET", kMembers).constLast();
        QCOMPARE(listed.header("X-Org-Id"), kStudioWorkspace.toUtf8());
        // The list is asked for as the first page of 50 entries.
        QCOMPARE(listed.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(listed.queryValue(QStringLiteral("take")), QStringLiteral("50"));
        profile.env.standin().faults().failWith("GET", kMembers, 500, kBroke);
        // The same workspace was listed successfully just above, so nullopt shows that a member
        // list, unlike a count, is not served from an earlier answer.
        QCOMPARE(waitForTask(profile.provider.fetchMembersForWorkspace(kStudioWorkspace)), std::nullopt);

        QCOMPARE(profile.env.auth().xOrgId(), kLabsWorkspace);
        QCOMPARE(switched.size(), 0);
    }

    // The flow's choices: a chosen owner per workspace (a key may hold
    // none) and at most the hand-overs asked for; all sent in one request
    // named after the first workspace, nothing sent for none.
    void ownersAndHandOvers()
    {
        Profile profile;
        models::MembersResponse sora;
        sora.id = kSoraId;
        profile.provider.setNewOwner(QStringLiteral("a"), sora);
        profile.provider.setNewOwner(QStringLiteral("b"), std::nullopt);
        // A key without an owner differs from no key at all. getNewOwner gives nullopt for both,
        // so only contains() on the map can tell them apart.
        QVERIFY(profile.provider.state().newOwnerByWorkspaceId.contains(QStringLiteral("b")));
        QCOMPARE(profile.provider.getNewOwner(QStringLiteral("b")), std::nullopt);
        QCOMPARE(profile.provider.getNewOwner(QStringLiteral("a"))->id, std::optional<QString>(kSoraId));
        profile.provider.removeNewOwner(QStringLiteral("a"));
        QCOMPARE(profile.provider.getNewOwner(QStringLiteral("a")), std::nullopt);

        // An empty list is a success without a request, since there is no first workspace to name
        // in the header.
        QVERIFY(waitForTask(profile.provider.changeOwnerMulti({})));
        QCOMPARE(profile.env.count("POST", kChangeOwners), 0);

        profile.provider.addPendingOwnerChange({QStringLiteral("org-a"), kSoraId});
        profile.provider.addPendingOwnerChange({QStringLiteral("org-b"), kDanielId});
        profile.provider.addPendingOwnerChange({QStringLiteral("org-c"), kDanielId});
        profile.provider.removePendingOwnerChange(QStringLiteral("org-c"));
        // A copy and not a reference, so it still holds the two changes when the state is compared
        // with it after the failed request.
        const QList<api::OwnerChange> changes = profile.provider.state().pendingOwnerChanges;
        QCOMPARE(changes.size(), 2);
        // An answer with no data beyond the status is enough for success.
        profile.env.standin().faults().failWith("POST", kChangeOwners, 200, R"({"status":true})");
        QVERIFY(waitForTask(profile.provider.changeOwnerMulti(changes)));
        const auto sent = profile.env.standin().requests("POST", kChangeOwners);
        QCOMPARE(sent.size(), 1);
        // The one request covers org-a and org-b, but its header can name only one workspace, the
        // first in the list.
        QCOMPARE(sent.constFirst().header("X-Org-Id"), QByteArray("org-a"));
        QCOMPARE(sent.constFirst().json()["changes"].size(), 2u);
        QCOMPARE(sent.constFirst().json()["changes"][1]["userId"], kDanielId.toStdString());

        profile.env.standin().faults().failWith("POST", kChangeOwners, 500, kBroke);
        QVERIFY(!waitForTask(profile.provider.changeOwnerMulti(changes)));
        // The pending changes outlast both the successful request and the failed one. Sending does
        // not empty the list; clearDeleteAccountData() does.
        QCOMPARE(profile.provider.state().pendingOwnerChanges, changes);

        profile.provider.clearDeleteAccountData();
        QVERIFY(profile.provider.state().pendingOwnerChanges.isEmpty());
        QVERIFY(profile.provider.state().newOwnerByWorkspaceId.isEmpty());
    }

    // A withdrawal the service took signs the person out here at once and
    // shows the account-deleted notice; a refused one keeps everything.
    void deleteAccount_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("withdrawn") << false;
        QTest::newRow("refused") << true;
    }
    void deleteAccount()
    {
        QFETCH(bool, refused);
        Profile profile;
        // Sora owns no shared workspace, so the service lets her go.
        profile.env.signIn(QStringLiteral("standin-access-sora"), kLabsWorkspace);
        // Leaves a choice in the state, so that the later comparison with the default shows the
        // choice was cleared too.
        profile.provider.setNewOwner(QStringLiteral("a"), std::nullopt);
        if (refused)
            profile.env.standin().faults().failWith("POST", kWithdraw, 500, kBroke);
        DialogHost &dialogs = profile.env.container().get<DialogHost>();

        QCOMPARE(waitForTask(profile.provider.deleteAccount()), !refused);
        const auto sent = profile.env.standin().requests("POST", kWithdraw);
        QCOMPARE(sent.size(), 1);
        // The withdrawal concerns the person, so it names no workspace although one is current.
        QVERIFY(sent.constFirst().header("X-Org-Id").isEmpty());
        QVERIFY(!profile.provider.state().isLoading);
        if (refused) {
            QVERIFY(profile.env.auth().isLogged());
            QCOMPARE(profile.env.auth().xOrgId(), kLabsWorkspace);
            QVERIFY(profile.provider.state().errorTextFromServer.contains(QStringLiteral("Something broke")));
            // The notice belongs to a withdrawal that took place; a refusal is told in the state
            // alone.
            QCOMPARE(dialogs.count(), 0);
            return;
        }
        QVERIFY(!profile.env.auth().isLogged());
        // With no token left, only the scheme and its trailing blank remain.
        QCOMPARE(profile.env.auth().getBearerToken(), QStringLiteral("Bearer "));
        QCOMPARE(profile.env.auth().user(), std::nullopt);
        QCOMPARE(profile.env.auth().xOrgId(), QString());
        QCOMPARE(profile.provider.state(), ProfileUIModel::getDefault());
        // Only the first event is checked here, so others may follow it; handleLogout is stricter
        // and allows just one.
        QCOMPARE(profile.sink->events.first().name, QStringLiteral("user_account_deleted"));
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.request(dialogs.topId())->title, QStringLiteral("Your account is deleted"));
    }

    // Each usage figure fills its own slice: its flag while loading, its
    // data once answered; a failure keeps the data held before, says why
    // in its own error text and leaves every other slice alone.
    void usageSlices_data()
    {
        // The slice name picks the branch in the lambdas below, and the path is where the fault is
        // set and the header read. Two rows share the breakdown path, so only the slice name
        // separates them.
        QTest::addColumn<QString>("slice");
        QTest::addColumn<QString>("path");
        QTest::newRow("summary") << "summary" << "/v1/billing/credits/summary/stats";
        QTest::newRow("by member") << "byUser" << "/v1/billing/credits/usage/by-user";
        QTest::newRow("by model") << "byModel" << "/v1/billing/credits/summary/breakdown";
        QTest::newRow("by activity") << "byActivity" << "/v1/billing/credits/summary/breakdown";
        QTest::newRow("daily") << "daily" << "/v1/billing/credits/summary";
        QTest::newRow("usage records") << "records" << "/v1/billing/credits/usage";
        QTest::newRow("allocation") << "allocation" << "/v1/billing/subscriptions/current";
    }
    void usageSlices()
    {
        QFETCH(QString, slice);
        QFETCH(QString, path);
        Profile profile;
        ProfileProvider &p = profile.provider;
        const models::UsageFilterParams none;
        // Starts a new load at each call; the test needs one that succeeds and one that fails.
        // "allocation" has no branch of its own and reaches the last return, as would a misspelt
        // slice name, so new rows need a matching branch here and in data().
        const auto load = [&]() -> QCoro::Task<bool> {
            if (slice == QLatin1String("summary"))
                return p.fetchBillingStats(QStringLiteral("last7days"), std::nullopt, std::nullopt, none);
            if (slice == QLatin1String("byUser"))
                return p.fetchUsageByUser(QStringLiteral("last7days"), std::nullopt, std::nullopt);
            if (slice == QLatin1String("byModel"))
                return p.fetchBreakdownCredit(QStringLiteral("last7days"), std::nullopt, std::nullopt);
            if (slice == QLatin1String("byActivity"))
                return p.fetchBreakdownCreditByActivity(QStringLiteral("last7days"), std::nullopt, std::nullopt);
            if (slice == QLatin1String("daily"))
                return p.fetchDailyCreditUsage(7, QStringLiteral("last7days"), std::nullopt, std::nullopt, none);
            if (slice == QLatin1String("records"))
                return p.fetchRecentActivity(1, QStringLiteral("last7days"), std::nullopt, std::nullopt, none);
            return p.fetchCurrentSubscription();
        };
        // Data, loading flag and error text of the slice.
        const auto data = [&]() -> bool {
            const ProfileUIModel &m = p.state();
            if (slice == QLatin1String("summary"))
                return m.billingStats.has_value();
            if (slice == QLatin1String("byUser"))
                return m.usageByUser.has_value();
            if (slice == QLatin1String("byModel"))
                return m.breakdownCredit.has_value();
            if (slice == QLatin1String("byActivity"))
                return m.breakdownCreditByActivity.has_value();
            // Daily usage is a list and not an optional, so having data means having at least one
            // row.
            if (slice == QLatin1String("daily"))
                return !m.dailyUsage.isEmpty();
            if (slice == QLatin1String("records"))
                return m.recentActivity.has_value();
            return m.currentSubscription.has_value();
        };
        // Joins the flags of all seven slices. False therefore proves that none is still loading,
        // while true only says that at least one is.
        const auto loading = [&]() -> bool {
            const ProfileUIModel &m = p.state();
            return m.isLoadingBillingStats || m.isLoadingUsageByUser || m.isLoadingBreakdown
                || m.isLoadingBreakdownByActivity || m.isLoadingDailyUsage || m.isLoadingRecentActivity
                || m.isLoadingSubscription;
        };
        // Gathers the error texts of all slices and drops the empty ones. A size of 1 after a
        // failure means that no other slice was given an error.
        const auto errors = [&]() -> QStringList {
            const ProfileUIModel &m = p.state();
            QStringList all{m.billingStatsError, m.usageByUserError, m.breakdownError, m.breakdownByActivityError,
                            m.dailyUsageError, m.recentActivityError, m.subscriptionError};
            all.removeAll(QString());
            return all;
        };

        auto first = load();
        QVERIFY(loading());
        QVERIFY(waitForTask(std::move(first)));
        QVERIFY(!loading());
        QVERIFY(data());
        QVERIFY(errors().isEmpty());
        QCOMPARE(profile.env.standin().requests("GET", path).constLast().header("X-Org-Id"), kLabsWorkspace.toUtf8());

        profile.env.standin().faults().failWith("GET", path, 500, kBroke);
        QVERIFY(!waitForTask(load()));
        QVERIFY(!loading());
        // The failed load was the second one, so the data seen here is what the first one stored.
        QVERIFY(data());
        QCOMPARE(errors().size(), 1);
        QVERIFY(errors().constFirst().contains(QStringLiteral("Something broke")));
    }

    // Of two loads of one slice, only the later one's answer is kept,
    // whichever comes first.
    void laterUsageLoadWins()
    {
        Profile profile;
        const QString path = QStringLiteral("/v1/billing/credits/usage");
        // The delay holds back the older load, so that the later one can finish while it is still
        // open.
        profile.env.standin().faults().delay("GET", path, 400);
        const models::UsageFilterParams none;
        auto older = profile.provider.fetchRecentActivity(1, QStringLiteral("last30days"), std::nullopt, std::nullopt, none);
        // The older request must have arrived before the second load starts; this fixes which of
        // the two is the later one.
        QTRY_COMPARE(profile.env.count("GET", path), 1);
        QVERIFY(waitForTask(profile.provider.fetchRecentActivity(3, QStringLiteral("last30days"), std::nullopt,
                                                                std::nullopt, none)));
        // Copied before the older task is waited for, to be compared with the state after that
        // task has ended.
        const auto kept = profile.provider.state().recentActivity;
        // An overtaken load gives false even though its request did not fail.
        QVERIFY(!waitForTask(std::move(older)));
        QCOMPARE(profile.provider.state().recentActivity, kept);
        QCOMPARE(profile.env.standin().requests("GET", path).constLast().queryValue(QStringLiteral("page")),
                 QStringLiteral("3"));
        // Checked after both loads have ended, so the overtaken one must not leave the flag on
        // either.
        QVERIFY(!profile.provider.state().isLoadingRecentActivity);
    }

    // The daily rows ask for the period's days, at most 400, and say when
    // the period was longer; the time range of a summary is kept even when
    // its load fails.
    void dailyLimitAndTimeRange_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("1") << 1 << "1" << false;
        // 400 and 401 lie on the two sides of the limit: both ask for 400 rows, but only 401
        // counts as truncated.
        QTest::newRow("400") << 400 << "400" << false;
        QTest::newRow("401") << 401 << "400" << true;
    }
    void dailyLimitAndTimeRange()
    {
        QFETCH(int, days);
        QFETCH(QString, limit);
        QFETCH(bool, truncated);
        Profile profile;
        const models::UsageFilterParams none;
        // The dates span 401 days, both ends included (365 + 31 + 5), in each row. The limit
        // follows the day count passed in and not the dates: with 1 it stays 1.
        QVERIFY(waitForTask(profile.provider.fetchDailyCreditUsage(days, QStringLiteral("custom"), QStringLiteral("2025-01-01"),
                                                                   QStringLiteral("2026-02-05"), none)));
        // The latest request is the one just made; its path has no "/stats" ending, which is what
        // separates daily rows from the summary below.
        const auto sent = profile.env.standin().requests("GET", QStringLiteral("/v1/billing/credits/summary")).constLast();
        QCOMPARE(sent.queryValue(QStringLiteral("limit")), limit);
        QCOMPARE(sent.queryValue(QStringLiteral("periodType")), QStringLiteral("daily"));
        QCOMPARE(profile.provider.state().isDailyUsageTruncated, truncated);

        profile.env.standin().faults().failWith("GET", QStringLiteral("/v1/billing/credits/summary/stats"), 500, kBroke);
        QVERIFY(!waitForTask(profile.provider.fetchBillingStats(QStringLiteral("last30days"), std::nullopt, std::nullopt, none)));
        // The load failed, yet the range passed to it is in the state, so the range that was
        // chosen is not lost with the answer.
        QCOMPARE(profile.provider.state().selectedTimeRange, QStringLiteral("last30days"));
    }
};

KESTRUM_REGISTER_TEST(TestProfileProvider)
#include "tst_profile_provider.moc"

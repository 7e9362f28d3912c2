/*
 * Holds the signed-in person's name and picture, the workspace detail and the choices made while
 * deleting an account, and runs the requests that change them. The profile operations share a
 * pattern: startOperation marks loading and clears the old error, a guarded wait brings the
 * answer, and failOperation records a failure. Changes to the name or picture are stored in
 * CacheAuth before they show in the state, because the state is rebuilt from that cache on a
 * reset. Methods that fetch for the deletion flow return an empty optional on failure, so callers
 * can tell it from an empty list or a zero. Member counts are kept outside the state and have to
 * be cleared with it.
 */
#include "pages/profile/providers/profile_provider.h"

#include "app/routes/app_route.h"
#include "app/state/app_root_state.h"
#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "services/analytics/analytics_service.h"
#include "widgets/commons/dialog_host.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProfile, "kestrum.profile")

namespace kestrum {

ProfileProvider::ProfileProvider(core::Container &container)
    : core::Notifier<ProfileUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_organizationApi(container)
    , m_profileApi(container)
    , m_membersApi(container)
    , m_preSignedUpload(container)
    , m_upload(container)
{
    // Runs after the members are set up, since initialState() reads the cached user through
    // m_container.
    setState(initialState());
}

// Without a cached user the defaults stand; a user without a name or picture gives empty strings.
ProfileUIModel ProfileProvider::initialState() const
{
    ProfileUIModel model = ProfileUIModel::getDefault();
    if (const auto user = m_container.get<CacheAuth>().user()) {
        model.userName = user->name.value_or(QString());
        model.userAvatar = user->avatar.value_or(QString());
    }
    return model;
}

void ProfileProvider::resetState()
{
    // The counts are not part of ProfileUIModel, so replacing the state would leave them behind.
    // Chosen owners and pending hand-overs are part of it and go with the old state.
    m_memberCountByWorkspaceId.clear();
    setState(initialState());
}

void ProfileProvider::startOperation()
{
    // The last error is cleared at the start, so a text found after the operation belongs to that
    // operation.
    update([](ProfileUIModel &model) {
        model.isLoading = true;
        model.errorTextFromServer.clear();
    });
}

void ProfileProvider::failOperation(const QString &text)
{
    update([&text](ProfileUIModel &model) {
        model.isLoading = false;
        model.errorTextFromServer = text;
    });
}

// Read from the cache on each call, so it follows a sign-in or sign-out; empty when nobody is
// signed in.
QString ProfileProvider::userId() const
{
    const auto user = m_container.get<CacheAuth>().user();
    return user ? user->id.value_or(QString()) : QString();
}

// Saves the user and then waits until the cache has settled. False means the wait did not
// complete, and callers then leave the name or picture in their state as it was. The user is taken
// by value because a coroutine keeps its own copy of such a parameter across the wait, while a
// reference could dangle.
QCoro::Task<bool> ProfileProvider::storeUser(models::UserResponse user)
{
    CacheAuth &auth = m_container.get<CacheAuth>();
    auth.saveAuthWithNewUserResponse(user);
    const bool saved = co_await guarded(auth.settled());
    co_return saved;
}

QCoro::Task<bool> ProfileProvider::editProfile(QString name)
{
    startOperation();
    core::FailureHandler onFailure = [this](const QString &message) { failOperation(message); };
    // The empty optional stands for the picture, which this request does not set; uploadImageUser
    // does the same with the name.
    QCoro::Task<models::UserResponse> request = m_profileApi.updateProfile(userId(), name, std::nullopt);
    const auto answer = co_await guarded(std::move(request), onFailure);
    if (!answer)
        co_return false;
    // Loading ends before the id is checked, so it is over on the refused path too.
    update([](ProfileUIModel &model) { model.isLoading = false; });
    // An answer without an id is not stored, since it would replace the cached user with one that
    // cannot be identified.
    if (answer->id.value_or(QString()).isEmpty())
        co_return false;
    const bool stored = co_await storeUser(*answer);
    if (!stored)
        co_return false;
    // The service's spelling of the name wins; the name that was sent is used only when the answer
    // has none.
    const QString shown = answer->name.value_or(name);
    update([&shown](ProfileUIModel &model) { model.userName = shown; });
    co_return true;
}

// Works in three steps that build on each other: ask for an upload address, send the file there,
// then write the returned storage path into the profile. A failure at any step ends the method, so
// the profile never points to a picture whose upload failed.
QCoro::Task<bool> ProfileProvider::uploadImageUser(QString localPath)
{
    startOperation();
    core::FailureHandler onFailure = [this](const QString &message) { failOperation(message); };
    models::PreSignedUploadRequest request;
    // Only the last part of the path is sent: /tmp/me.png becomes me.png.
    request.filename = QFileInfo(localPath).fileName();
    request.dataSource = QStringLiteral("avatar_user");
    const auto address = co_await guarded(m_preSignedUpload.getPreSignedUpload(request), onFailure);
    if (!address)
        co_return false;
    const std::optional<models::UtilsPreSignedUploadData> &data = address->data;
    const QString uploadUrl = data ? data->preSignedUrl.value_or(QString()) : QString();
    const QString storagePath = data ? data->path.value_or(QString()) : QString();
    // Bytes the storage did not take (or could not be sent) end the upload.
    core::FailureHandler uploadFailed = [this](const QString &) { failOperation(QStringLiteral("Upload failed")); };
    // There are two ways to fail: no result, reported through the handler, and a result of false,
    // handled below. Both show the same text.
    const auto sent = co_await guarded(m_upload.uploadFilePreSignedUrl(localPath, uploadUrl), uploadFailed);
    if (!sent)
        co_return false;
    if (!*sent) {
        failOperation(QStringLiteral("Upload failed"));
        co_return false;
    }
    QCoro::Task<models::UserResponse> profileUpdate = m_profileApi.updateProfile(userId(), std::nullopt, storagePath);
    const auto answer = co_await guarded(std::move(profileUpdate), onFailure);
    if (!answer)
        co_return false;
    update([](ProfileUIModel &model) { model.isLoading = false; });
    if (answer->id.value_or(QString()).isEmpty())
        co_return false;
    const bool stored = co_await storeUser(*answer);
    if (!stored)
        co_return false;
    // The picture address in the answer is preferred; the storage path just written stands in when
    // it is missing.
    const QString shown = answer->avatar.value_or(storagePath);
    update([&shown](ProfileUIModel &model) { model.userAvatar = shown; });
    co_return true;
}

// An empty string is sent as the picture to clear it, unlike the empty optional that editProfile
// passes to leave it out.
QCoro::Task<bool> ProfileProvider::clearProfileImage()
{
    startOperation();
    core::FailureHandler onFailure = [this](const QString &message) {
        qCWarning(lcProfile) << "removing the profile image failed:" << message;
        failOperation(message);
    };
    // The service first: a picture it still has must not look removed here.
    QCoro::Task<models::UserResponse> request = m_profileApi.updateProfile(userId(), std::nullopt, QString());
    const auto answer = co_await guarded(std::move(request), onFailure);
    if (!answer)
        co_return false;
    // The answer only confirms the removal. The cached user is copied, its picture emptied and the
    // copy stored, so its other fields stay as they were. With no cached user, only the state is
    // cleared.
    if (auto user = m_container.get<CacheAuth>().user()) {
        user->avatar = QString();
        const bool stored = co_await storeUser(*user);
        if (!stored)
            co_return false;
    }
    update([](ProfileUIModel &model) {
        model.userAvatar.clear();
        model.isLoading = false;
    });
    co_return true;
}

// Sets the picture without a request; an empty optional clears it. Loading ends as well.
void ProfileProvider::setAvatar(const std::optional<QString> &avatar)
{
    update([&avatar](ProfileUIModel &model) {
        model.userAvatar = avatar.value_or(QString());
        model.isLoading = false;
    });
}

// Withdraws the account, then shows the notice and signs out, in that order. On failure it returns
// false before any of that, so the person stays signed in and the caller can report it.
QCoro::Task<bool> ProfileProvider::deleteAccount()
{
    startOperation();
    core::FailureHandler onFailure = [this](const QString &message) { failOperation(message); };
    // Once sent, the outcome holds whatever was reset meanwhile.
    const bool withdrawn = co_await guarded(core::acrossResets, m_profileApi.deleteAccount(), onFailure);
    if (!withdrawn)
        co_return false;
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("user_account_deleted"));
    update([](ProfileUIModel &model) { model.isLoading = false; });
    // The notice lives in the app-wide dialog layer: the screen that asked
    // goes with the sign-out below.
    core::Container &container = m_container;
    // The dialog's callback can run long after this coroutine has ended, so it must not use this
    // object or a local value. Capturing the reference by reference binds the container itself,
    // not the local name.
    const S &s = S::current();
    DialogHost &dialogs = m_container.get<DialogHost>();
    dialogs.showAppDialog(s.profile_dialog_account_deleted_title(), s.profile_dialog_account_deleted_subtitle(),
                          s.profile_btn_confirm(), std::nullopt, false,
                          [&container](int id) {
                              // The dialog is closed before the move to the sign-in page, so it
                              // does not stay on top of it.
                              container.get<DialogHost>().close(id, true);
                              container.get<AppRoute>().navigateWithFade(AppRoute::kSignIn);
                          },
                          {}, false);
    // The account is gone: nothing of it stays on this device.
    CacheAuth &auth = m_container.get<CacheAuth>();
    auth.logout();
    // Asked after the logout: when a workspace hook is there, the app-wide state is told that the
    // workspace has changed.
    if (auth.hasWorkspaceHook())
        m_container.get<AppRootState>().onWorkspaceChanged();
    co_return true;
}

QCoro::Task<std::optional<QList<models::OrgInviteResponse>>> ProfileProvider::fetchOwnedWorkspaces()
{
    // Lives in the coroutine frame, so the handler can write to it during the wait. It stays empty
    // when the wait ends without a reported failure, and then nothing is logged.
    std::optional<QString> failure;
    core::FailureHandler onFailure = [&failure](const QString &message) { failure = message; };
    const auto answer = co_await guarded(m_organizationApi.listWorkspaces(), onFailure);
    if (!answer) {
        if (failure)
            qCWarning(lcProfile) << "the owned workspaces could not be loaded:" << *failure;
        co_return std::nullopt;
    }
    QList<models::OrgInviteResponse> owned;
    for (const models::OrgInviteResponse &workspace : answer->data) {
        // Spaces around the role and its case are ignored: " Owner " matches, "co-owner" and a
        // missing role do not.
        if (workspace.userRole.value_or(QString()).trimmed().compare(QLatin1String("owner"), Qt::CaseInsensitive) == 0)
            owned.append(workspace);
    }
    // An empty list here means the person owns nothing; a failure has already returned an empty
    // optional above.
    co_return owned;
}

QCoro::Task<std::optional<qint64>> ProfileProvider::countMembersForOrg(QString workspaceId)
{
    // A count already known is returned without a request, so opening the final step again asks
    // only for workspaces not counted yet.
    if (const auto known = m_memberCountByWorkspaceId.constFind(workspaceId); known != m_memberCountByWorkspaceId.cend())
        co_return *known;
    core::FailureHandler onFailure = [](const QString &message) {
        qCWarning(lcProfile) << "a member count failed:" << message;
    };
    const auto answer = co_await guarded(m_membersApi.countMembersOf(workspaceId), onFailure);
    // A failure is not remembered, so the next call asks again.
    if (!answer)
        co_return std::nullopt;
    const qint64 count = answer->countOf(models::RoleName::allMembers);
    m_memberCountByWorkspaceId.insert(workspaceId, count);
    co_return count;
}

// Asks for the first page, with kMembersTake entries at most, and returns what that page holds.
QCoro::Task<std::optional<QList<models::MembersResponse>>> ProfileProvider::fetchMembersForWorkspace(QString workspaceId)
{
    models::PageRequest page;
    page.page = 1;
    page.take = kMembersTake;
    core::FailureHandler onFailure = [](const QString &message) {
        qCWarning(lcProfile) << "the members of a workspace could not be loaded:" << message;
    };
    const auto answer = co_await guarded(m_membersApi.listMembersOf(workspaceId, page), onFailure);
    if (!answer)
        co_return std::nullopt;
    co_return answer->data;
}

void ProfileProvider::addPendingOwnerChange(const api::OwnerChange &change)
{
    // Appends without looking for an earlier entry; confirmOwner in DeleteAccountProvider calls
    // removePendingOwnerChange first to keep one for each workspace.
    update([&change](ProfileUIModel &model) { model.pendingOwnerChanges.append(change); });
}

void ProfileProvider::removePendingOwnerChange(const QString &workspaceId)
{
    update([&workspaceId](ProfileUIModel &model) {
        model.pendingOwnerChanges.removeIf(
            [&workspaceId](const api::OwnerChange &change) { return change.orgId == workspaceId; });
    });
}

std::optional<models::MembersResponse> ProfileProvider::getNewOwner(const QString &workspaceId) const
{
    // The map's values are optionals themselves, so an unknown workspace and one stored without a
    // member both read as empty.
    return state().newOwnerByWorkspaceId.value(workspaceId, std::nullopt);
}

void ProfileProvider::setNewOwner(const QString &workspaceId, const std::optional<models::MembersResponse> &member)
{
    // Inserting replaces the owner chosen before for the same workspace.
    update([&](ProfileUIModel &model) { model.newOwnerByWorkspaceId.insert(workspaceId, member); });
}

void ProfileProvider::removeNewOwner(const QString &workspaceId)
{
    update([&workspaceId](ProfileUIModel &model) { model.newOwnerByWorkspaceId.remove(workspaceId); });
}

QCoro::Task<bool> ProfileProvider::changeOwnerMulti(QList<api::OwnerChange> changes)
{
    // Nothing to hand over counts as success and sends no request.
    if (changes.isEmpty())
        co_return true;
    core::FailureHandler onFailure = [](const QString &message) {
        qCWarning(lcProfile) << "Error changing owners:" << message;
    };
    const bool sent = co_await guarded(m_profileApi.changeOwnerMulti(std::move(changes)), onFailure);
    co_return sent;
}

// Called at the start of each deletion flow, so choices from an abandoned run do not carry over.
// The name, picture and workspace detail are untouched.
void ProfileProvider::clearDeleteAccountData()
{
    update([](ProfileUIModel &model) {
        model.newOwnerByWorkspaceId.clear();
        model.pendingOwnerChanges.clear();
    });
}

QVariant ProfileProvider::storageUsed() const
{
    const auto &detail = state().organizationDetail;
    // Before the first detail arrives this is an invalid QVariant, which QML sees as undefined and
    // not as 0.
    return detail ? detail->storageUsedValue() : QVariant();
}

QCoro::Task<bool> ProfileProvider::fetchOrganizationDetail()
{
    update([](ProfileUIModel &model) {
        model.isLoadingOrganization = true;
        model.organizationError.clear();
    });
    // The detail already held stays while the request runs and after a failure.
    const auto answer = co_await guarded(m_organization, m_organizationApi.getOrganizationDetail(),
                                         [this](const QString &message) {
        update([&message](ProfileUIModel &model) {
            model.isLoadingOrganization = false;
            model.organizationError = message;
        });
    });
    if (!answer)
        co_return false;
    update([&answer](ProfileUIModel &model) {
        // An answer without data keeps the detail already held, while loading still ends.
        if (answer->data)
            model.organizationDetail = answer->data;
        model.isLoadingOrganization = false;
    });
    co_return true;
}

void ProfileProvider::startFetchOrganizationDetail()
{
    // The result is ignored because the outcome is already in the state: the new detail or
    // organizationError.
    run(fetchOrganizationDetail(), [](bool) {});
}

void ProfileProvider::handleLogout()
{
    auto &analytics = m_container.get<AnalyticsService>();
    // The event is logged before the analytics user id is cleared and before the logout.
    analytics.logEvent(QStringLiteral("auth_sign_out"));
    analytics.setUserId(std::nullopt);
    // Resets every piece of the person's state, this one included.
    m_container.get<CacheAuth>().logout();
    // The initial state is built after the logout, so it reads the cache as the logout left it.
    setState(initialState());
}

} // namespace kestrum

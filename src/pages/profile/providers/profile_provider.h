#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "pages/profile/providers/profile_ui_model.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"
#include "services/apis/profile/profile_api.h"
#include "services/apis/upload/api_pre_signed_upload.h"
#include "services/apis/upload/api_upload_pre_signed_url.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The signed-in person's profile and the current workspace's detail, shared
// by both layouts. The workspace rows, the switchers and the storage
// figures reload the detail through `fetchOrganizationDetail`; the sign-out
// entries end the session through `handleLogout`. The account pages change
// the name and the picture here, and the account deletion flow keeps its
// chosen owners and hand-overs here and withdraws the account.
//
// Every operation tells its own outcome: true only when the service took
// it. A removed picture is removed on the service first and only then
// here; a failed load gives none rather than an empty list, so that a
// failure never reads as "owns nothing" or "no members". The requests about
// another workspace than the current one (member counts and lists) name
// that workspace themselves; the current workspace is never swapped.
//
// Workspace state: the detail belongs to one workspace, so a switch or a
// sign-out puts the state back to its start (name and avatar read again
// from the stored sign-in) and drops an answer still on its way for the
// previous workspace.
// The QML tools cannot follow a template base: they are shown the
// non-template one, which holds every signal QML reaches.
#ifdef Q_MOC_RUN
class ProfileProvider : public kestrum::core::NotifierBase {
#else
class ProfileProvider : public core::Notifier<ProfileUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(ProfileProvider)
    Q_PROPERTY(QString userName READ userName NOTIFY stateChanged)
    Q_PROPERTY(QString userAvatar READ userAvatar NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingOrganization READ isLoadingOrganization NOTIFY stateChanged)
    Q_PROPERTY(QString organizationError READ organizationError NOTIFY stateChanged)
    // The bytes the current workspace's files take; undefined until known.
    Q_PROPERTY(QVariant storageUsed READ storageUsed NOTIFY stateChanged)
public:
    explicit ProfileProvider(core::Container &container);

    QString userName() const { return state().userName; }
    QString userAvatar() const { return state().userAvatar; }
    bool isLoadingOrganization() const { return state().isLoadingOrganization; }
    QString organizationError() const { return state().organizationError; }
    QVariant storageUsed() const;

    // Loads the current workspace's detail. True when the answer was
    // stored (an answer without a detail keeps the previous one); false on
    // failure, whose text is kept in `organizationError`, or when the
    // answer came too late for this state. Never throws.
    QCoro::Task<bool> fetchOrganizationDetail();
    Q_INVOKABLE void startFetchOrganizationDetail();

    // The name and the picture. `name`: trimmed by the caller. Each sets
    // `isLoading` while it runs and leaves a failure's text in
    // `errorTextFromServer`; the stored sign-in takes the service's user.
    QCoro::Task<bool> editProfile(QString name);
    // `localPath`: the picked picture. Bytes refused: "Upload failed".
    QCoro::Task<bool> uploadImageUser(QString localPath);
    // Removes the picture on the service, then here and in the stored
    // sign-in; a failure keeps the picture.
    QCoro::Task<bool> clearProfileImage();
    void setAvatar(const std::optional<QString> &avatar);

    // Withdraws the account. On success the person is signed out here at
    // once (the token leaves the secret store, every state is reset) and
    // the account-deleted notice is shown, whose button leads to sign-in.
    QCoro::Task<bool> deleteAccount();

    // The workspaces the person owns (role "owner" in any case), in the
    // service's order; none when the list could not be loaded.
    QCoro::Task<std::optional<QList<models::OrgInviteResponse>>> fetchOwnedWorkspaces();
    // All members of `workspaceId`, remembered once known; none on failure
    // (not remembered).
    QCoro::Task<std::optional<qint64>> countMembersForOrg(QString workspaceId);
    // The first 50 members of `workspaceId`; none on failure.
    QCoro::Task<std::optional<QList<models::MembersResponse>>> fetchMembersForWorkspace(QString workspaceId);

    void addPendingOwnerChange(const api::OwnerChange &change);
    void removePendingOwnerChange(const QString &workspaceId);
    std::optional<models::MembersResponse> getNewOwner(const QString &workspaceId) const;
    void setNewOwner(const QString &workspaceId, const std::optional<models::MembersResponse> &member);
    void removeNewOwner(const QString &workspaceId);
    // Sends every hand-over in one request; nothing to send is a success.
    QCoro::Task<bool> changeOwnerMulti(QList<api::OwnerChange> changes);
    void clearDeleteAccountData();

    static constexpr int kMembersTake = 50;

    // The usage screens' figures, each into its own slice: its loading flag
    // while the request runs, then its data, or its error text with the
    // previous data kept. True when the slice was stored. Of two loads of
    // one slice only the later one's answer is stored.
    QCoro::Task<bool> fetchBillingStats(QString timeRange, std::optional<QString> startDate,
                                        std::optional<QString> endDate, models::UsageFilterParams filter);
    QCoro::Task<bool> fetchUsageByUser(QString timeRange, std::optional<QString> startDate,
                                       std::optional<QString> endDate);
    QCoro::Task<bool> fetchBreakdownCredit(QString timeRange, std::optional<QString> startDate,
                                           std::optional<QString> endDate);
    QCoro::Task<bool> fetchBreakdownCreditByActivity(QString timeRange, std::optional<QString> startDate,
                                                     std::optional<QString> endDate);
    // `days`: the period's length; more than one request brings is asked
    // as the most and marked truncated.
    QCoro::Task<bool> fetchDailyCreditUsage(int days, QString timeRange, std::optional<QString> startDate,
                                            std::optional<QString> endDate, models::UsageFilterParams filter);
    QCoro::Task<bool> fetchRecentActivity(int page, QString timeRange, std::optional<QString> startDate,
                                          std::optional<QString> endDate, models::UsageFilterParams filter);
    QCoro::Task<bool> fetchCurrentSubscription();

    // Signs the person out on this device: logs "auth_sign_out", forgets
    // the analytics user, clears the stored sign-in and current workspace,
    // and puts this state back to its start. The caller then leaves for the
    // sign-in screen.
    Q_INVOKABLE void handleLogout();

protected:
    void resetState() override;

private:
    // The start: name and avatar of the stored sign-in, all else empty.
    ProfileUIModel initialState() const;
    void startOperation();
    void failOperation(const QString &text);
    // The stored user's identifier, sent with the profile updates.
    QString userId() const;
    // Stores the service's user in the stored sign-in and waits for it.
    QCoro::Task<bool> storeUser(models::UserResponse user);

    core::Container &m_container;
    api::OrganizationApi m_organizationApi;
    api::ProfileApi m_profileApi;
    api::MembersApi m_membersApi;
    api::ApiPreSignedUpload m_preSignedUpload;
    api::ApiUploadPreSignedUrl m_upload;
    core::Lane m_organization;
    core::Lane m_subscription;
    core::Lane m_billingStats;
    core::Lane m_breakdown;
    core::Lane m_breakdownByActivity;
    core::Lane m_usageByUser;
    core::Lane m_recentActivity;
    core::Lane m_dailyUsage;
    // Member counts once known, per workspace; forgotten at a reset.
    QHash<QString, qint64> m_memberCountByWorkspaceId;
};

} // namespace kestrum

#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/profile/providers/profile_ui_model.h"
#include "services/apis/organization/organization_api.h"

#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// The signed-in person's profile and the current workspace's detail, shared
// by both layouts. The workspace rows, the switchers and the storage
// figures reload the detail through `fetchOrganizationDetail`; the sign-out
// entries end the session through `handleLogout`.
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

    core::Container &m_container;
    api::OrganizationApi m_organizationApi;
    core::Lane m_organization;
};

} // namespace kestrum

#pragma once

#include "models/remote/member_response/members_response.h"
#include "models/remote/workspace_response/organization_detail_response.h"
#include "services/apis/profile/profile_api.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace kestrum {

// The signed-in person's profile as the screens show it, and the detail of
// the current workspace with its own loading flag and error text.
struct ProfileUIModel {
    // The text of the last failed profile or account operation.
    QString errorTextFromServer;
    // A profile or account operation runs.
    bool isLoading = false;
    QString userName;
    // The avatar reference as the service gives it; empty: no avatar.
    QString userAvatar;

    // The account deletion flow: the new owner chosen per owned workspace
    // (a key without a member: none chosen) and the hand-overs still to be
    // sent, at most one per workspace.
    QMap<QString, std::optional<models::MembersResponse>> newOwnerByWorkspaceId;
    QList<api::OwnerChange> pendingOwnerChanges;

    // The current workspace in detail; none until loaded. A failed load
    // keeps the previous one.
    std::optional<models::OrganizationDetail> organizationDetail;
    bool isLoadingOrganization = false;
    QString organizationError;

    // Everything empty; the name and avatar are the caller's to fill from
    // the stored sign-in.
    static ProfileUIModel getDefault() { return {}; }
    bool operator==(const ProfileUIModel &) const = default;
};

} // namespace kestrum

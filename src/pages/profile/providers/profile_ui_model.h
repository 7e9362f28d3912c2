#pragma once

#include "models/remote/workspace_response/organization_detail_response.h"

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

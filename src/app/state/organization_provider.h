#pragma once

#include "core/container.h"
#include "services/apis/organization/organization_api.h"

#include <QObject>

namespace kestrum {

// The organisation actions used from flows outside any screen (leaving a
// workspace, handing one over). Each forwards to its own organisation API
// and passes the API's failures on to the caller.
class OrganizationProvider : public QObject {
    Q_OBJECT
public:
    explicit OrganizationProvider(core::Container &container);

    // The user with `email` leaves `workspaceId`.
    QCoro::Task<void> leaveWorkspace(QString email, QString workspaceId);
    // Makes `userId` the owner of `workspaceId`.
    QCoro::Task<void> changeOwner(QString workspaceId, QString userId);

private:
    api::OrganizationApi m_api;
};

} // namespace kestrum

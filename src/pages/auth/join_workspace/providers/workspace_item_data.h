#pragma once

#include "models/remote/auth_response/org_invite_response.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The display record of one workspace row: what a row shows of a workspace
// entry, with texts never absent.
struct WorkspaceItemData {
    Q_GADGET
    QML_VALUE_TYPE(workspaceItemData)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString memberCount MEMBER memberCount)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString userRole MEMBER userRole)
    Q_PROPERTY(QString orgId READ orgIdText)
public:
    QString name;
    QString memberCount; // "1 member", "3 members"; empty without a count
    QString logo; // image address; may be empty
    QString userRole; // "owner", "admin", "member" or empty
    std::optional<QString> orgId; // as the entry has it: may be absent

    // Empty texts for an absent name, logo or role; an absent identifier stays absent.
    static WorkspaceItemData fromOrgInvite(const models::OrgInviteResponse &entry);

    QString orgIdText() const { return orgId.value_or(QString()); }
    bool operator==(const WorkspaceItemData &) const = default;
};

} // namespace kestrum

#pragma once

// Who has access to knowledge items: per item, the workspace-wide grant and
// the users, groups and workspace that hold a permission. Text keys are kept
// as their text whatever JSON value they hold.

#include "core/json_record_fwd.h"
#include "models/remote/knowledge_response/access_share_group_member.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// The grant to the whole workspace.
struct OrganizationPermission {
    QString id;
    QString permissionType;
    QString organizationId;
    std::optional<QString> organizationName;
    std::optional<QString> organizationLogo;
    KESTRUM_JSON_RECORD(OrganizationPermission)
};

// One user, group or the workspace with access.
struct PermissionDetail {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString permissionType MEMBER permissionType)
    Q_PROPERTY(QString entityType MEMBER entityType)
    Q_PROPERTY(QString entityId MEMBER entityId)
    Q_PROPERTY(QString entityName MEMBER entityName)
    Q_PROPERTY(QString entityEmail MEMBER entityEmail)
    Q_PROPERTY(QString entityAvatar READ entityAvatarText)
    Q_PROPERTY(bool isOrganization READ isOrganization)
    Q_PROPERTY(int memberCount READ memberCount)

public:
    QString id;
    QString permissionType; // "viewer", "editor" or "owner"
    QString entityType; // "user", "group" or "organization"
    QString entityId;
    QString entityName;
    QString entityEmail;
    std::optional<QString> entityAvatar;
    std::optional<QString> grantedAt; // date texts as sent
    std::optional<QString> expiresAt;
    QList<list_access_share::GroupMember> members; // of a group; empty unless sent as an array
    KESTRUM_JSON_RECORD(PermissionDetail)

    // Access for the whole workspace ("organization" in any letter case).
    bool isOrganization() const { return entityType.compare(u"organization", Qt::CaseInsensitive) == 0; }

    QString entityAvatarText() const { return entityAvatar.value_or(QString()); }
    int memberCount() const { return int(members.size()); }
};

// Who has access to one knowledge item.
struct KnowledgePermissionData {
    QString knowledgeId;
    QString knowledgeType;
    QString name;
    bool permission = false; // true only for JSON true
    std::optional<OrganizationPermission> organizationPermission; // present: the whole workspace has access
    QList<PermissionDetail> permissions; // elements that are not objects are left out
    KESTRUM_JSON_RECORD(KnowledgePermissionData)
};

// "data" is required, and every element must be an object.
struct ListAccessShareResponse {
    QList<KnowledgePermissionData> data;
    KESTRUM_JSON_RECORD(ListAccessShareResponse)
};

ListAccessShareResponse listAccessShareResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

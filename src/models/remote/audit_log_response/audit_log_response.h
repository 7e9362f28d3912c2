#pragma once

// The workspace's audit log: one event per entry, paged.

#include "core/json_record_fwd.h"
#include "models/remote/paged_response.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// The acting user of an event.
struct AuditUser {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString avatar READ avatarText)

public:
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> avatar; // picture address
    KESTRUM_JSON_RECORD(AuditUser)

    QString idText() const { return id.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString avatarText() const { return avatar.value_or(QString()); }
};

// The workspace of an event.
struct AuditOrganization {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString logo READ logoText)

public:
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> logo;
    KESTRUM_JSON_RECORD(AuditOrganization)

    QString idText() const { return id.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString logoText() const { return logo.value_or(QString()); }
};

// One audit event. "action" ("AUTH_LOGIN", "DOCUMENT_DOWNLOAD", ...) and
// "resourceType" ("user", "document", ...) are the service's texts, carried
// unchanged, also when this client does not know them.
struct AuditLogItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString userId READ userIdText)
    Q_PROPERTY(QString action READ actionText)
    Q_PROPERTY(QString resourceType READ resourceTypeText)
    Q_PROPERTY(QString createdAt READ createdAtText)
    Q_PROPERTY(QString memo READ memoText)
    Q_PROPERTY(bool hasUser READ hasUser)
    Q_PROPERTY(kestrum::models::AuditUser user READ userValue)
    Q_PROPERTY(bool hasOrganization READ hasOrganization)
    Q_PROPERTY(kestrum::models::AuditOrganization organization READ organizationValue)

public:
    std::optional<QString> id;
    std::optional<QString> userId;
    std::optional<QString> action;
    std::optional<QString> resourceType;
    std::optional<QString> createdAt; // ISO 8601 date-time text as sent
    std::optional<QString> memo; // free text of the event
    std::optional<AuditUser> user;
    std::optional<AuditOrganization> organization;
    KESTRUM_JSON_RECORD(AuditLogItem)

    QString idText() const { return id.value_or(QString()); }
    QString userIdText() const { return userId.value_or(QString()); }
    QString actionText() const { return action.value_or(QString()); }
    QString resourceTypeText() const { return resourceType.value_or(QString()); }
    QString createdAtText() const { return createdAt.value_or(QString()); }
    QString memoText() const { return memo.value_or(QString()); }
    bool hasUser() const { return user.has_value(); }
    AuditUser userValue() const { return user.value_or(AuditUser()); }
    bool hasOrganization() const { return organization.has_value(); }
    AuditOrganization organizationValue() const { return organization.value_or(AuditOrganization()); }
};

using AuditLogResponse = PagedResponse<AuditLogItem>;
extern template struct PagedResponse<AuditLogItem>;

AuditLogResponse auditLogResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

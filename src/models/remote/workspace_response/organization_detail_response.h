/*
 * Holds the decoded workspace with its memberships and gives QML a read-only part of it. The
 * response wraps the workspace, which owns a list of OrgUser, each with an optional account.
 * UserDetail and OrganizationDetail are gadgets whose getters turn missing texts into empty ones;
 * OrgUser has no properties, so C++ code has to carry its values to a view.
 */
#pragma once

// The current workspace in detail, with its memberships.

#include "core/held_json.h"
#include "core/json_record_fwd.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// A member's account as the workspace detail lists it. The service also sends
// the account's password hash; it is not read, so it is never held, shown,
// logged, stored or written back.
struct UserDetail {
    // Four members are properties; QML cannot see the others, such as status or lastLoginAt.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString email READ emailText)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString avatar READ avatarText)

public:
    std::optional<QString> id;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> avatar;
    std::optional<QString> language;
    std::optional<bool> isTemporary;
    std::optional<QString> status;
    std::optional<QString> emailVerifiedAt;
    std::optional<QString> lastLoginAt;
    // Keeps three states, true, false and not sent; no getter here folds the last into false, as
    // UserResponse::isAiAllowed() does.
    std::optional<bool> aiAllowed;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> deletedAt;
    KESTRUM_JSON_RECORD(UserDetail)

    QString idText() const { return id.value_or(QString()); }
    QString emailText() const { return email.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString avatarText() const { return avatar.value_or(QString()); }
};

// One membership of the workspace.
struct OrgUser {
    std::optional<QString> id;
    std::optional<QString> userId;
    std::optional<QString> orgId;
    std::optional<QString> status;
    std::optional<QString> joinedAt;
    std::optional<QString> createdAt;
    std::optional<QString> deletedAt;
    std::optional<QString> invitedBy;
    // A membership may come without its account, so test this before reading a name or address;
    // userId is held apart from it and can be present alone.
    std::optional<UserDetail> user;
    KESTRUM_JSON_RECORD(OrgUser)
};

struct OrganizationDetail {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString logo READ logoText)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString description READ descriptionText)
    Q_PROPERTY(QString domain READ domainText)
    Q_PROPERTY(QString slug READ slugText)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QVariant storageUsed READ storageUsedValue)
    Q_PROPERTY(QString userRole READ userRoleText)
    Q_PROPERTY(bool canUpdateOrg READ canUpdate)

public:
    std::optional<QString> id;
    std::optional<QString> logo;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> domain;
    std::optional<QString> slug;
    json::HeldJson settings; // held as sent, any JSON value; null when absent
    std::optional<QString> status;
    std::optional<qint64> storageUsed; // bytes taken by the workspace's files
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    // A plain list has no unset state, unlike the optionals around it. It is not a property
    // either, so QML cannot reach the memberships through this gadget.
    QList<OrgUser> users;
    std::optional<QString> userRole;
    std::optional<bool> canUpdateOrg;
    KESTRUM_JSON_RECORD(OrganizationDetail)

    QString idText() const { return id.value_or(QString()); }
    QString logoText() const { return logo.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString descriptionText() const { return description.value_or(QString()); }
    QString domainText() const { return domain.value_or(QString()); }
    QString slugText() const { return slug.value_or(QString()); }
    QString statusText() const { return status.value_or(QString()); }
    // The condition tests presence, not size: 0 bytes gives a QVariant holding 0, while an unset
    // size gives an invalid one, which QML sees as undefined. value_or(0) would merge the two.
    QVariant storageUsedValue() const { return storageUsed ? QVariant(*storageUsed) : QVariant(); }
    QString userRoleText() const { return userRole.value_or(QString()); }
    // A missing permission counts as none, so an answer without canUpdateOrg shows the workspace
    // as not editable.
    bool canUpdate() const { return canUpdateOrg.value_or(false); }
};

// data and status are set independently, so a present status does not prove that there is a
// workspace to read.
struct OrganizationDetailResponse {
    std::optional<OrganizationDetail> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(OrganizationDetailResponse)
};

OrganizationDetailResponse organizationDetailResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

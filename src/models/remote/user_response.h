#pragma once

// The signed-in user as the sign-in answers carry it and the sign-in store
// keeps it, with the workspaces the user belongs to and is invited to.

#include "core/json_record_fwd.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// The user's role data in one workspace.
struct UserRoleData {
    std::optional<bool> usingAi;
    KESTRUM_JSON_RECORD(UserRoleData)
};

// A workspace as listed inside a user.
struct UserOrgRoleResponse {
    std::optional<QString> id;
    std::optional<QString> logo;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> domain;
    std::optional<QString> slug;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> deletedAt;
    std::optional<QString> createdBy;
    QList<UserRoleData> userRoles;
    KESTRUM_JSON_RECORD(UserOrgRoleResponse)
};

struct UserResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString email READ emailText)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QString emailVerifiedAt READ emailVerifiedAtText)
    Q_PROPERTY(QString lastLoginAt READ lastLoginAtText)
    Q_PROPERTY(QString language READ languageText)
    Q_PROPERTY(QString avatar READ avatarText)
    Q_PROPERTY(bool aiAllowed READ isAiAllowed)

public:
    std::optional<QString> id;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> status;
    std::optional<QString> emailVerifiedAt; // time stamp as sent
    std::optional<QString> lastLoginAt; // time stamp as sent
    std::optional<QString> language;
    std::optional<QString> avatar; // image address
    std::optional<bool> aiAllowed;
    QList<UserOrgRoleResponse> orgs;
    QList<UserOrgRoleResponse> orgsInvite;
    KESTRUM_JSON_RECORD(UserResponse)

    // Email, name and status empty, no workspaces, everything else unset.
    static UserResponse getDefault();

    QString idText() const { return id.value_or(QString()); }
    QString emailText() const { return email.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString statusText() const { return status.value_or(QString()); }
    QString emailVerifiedAtText() const { return emailVerifiedAt.value_or(QString()); }
    QString lastLoginAtText() const { return lastLoginAt.value_or(QString()); }
    QString languageText() const { return language.value_or(QString()); }
    QString avatarText() const { return avatar.value_or(QString()); }
    bool isAiAllowed() const { return aiAllowed.value_or(false); }
};

// The JSON text of a user, as the sign-in store keeps the cached user.
QString userResponseToJson(const UserResponse &user);

} // namespace kestrum::models

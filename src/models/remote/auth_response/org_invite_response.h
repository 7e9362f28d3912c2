#pragma once

// One workspace as the signed-in user sees it: inside the sign-in result and
// the workspace lists, and stored by the sign-in store as the current workspace.

#include "core/json_record_fwd.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct OrgInviteResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString logo READ logoText)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString description READ descriptionText)
    Q_PROPERTY(QString domain READ domainText)
    Q_PROPERTY(QString slug READ slugText)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QString createdAt READ createdAtText)
    Q_PROPERTY(QString updatedAt READ updatedAtText)
    Q_PROPERTY(QString userRole READ userRoleText)
    Q_PROPERTY(bool canUpdateOrg READ canUpdate)
    Q_PROPERTY(QVariant totalMember READ totalMemberValue)
    Q_PROPERTY(QString memberCount READ memberCount)
    Q_PROPERTY(QString avatarText READ avatarText)

public:
    std::optional<QString> id; // sent as the workspace header of every call
    std::optional<QString> logo; // logo image address; may be empty
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> domain;
    std::optional<QString> slug;
    std::optional<QString> status;
    std::optional<QString> createdAt; // date-time text as sent
    std::optional<QString> updatedAt;
    std::optional<QString> deletedAt;
    std::optional<QString> createdBy;
    std::optional<QString> userRole; // "owner", "admin" or "member"
    std::optional<bool> canUpdateOrg;
    std::optional<qint64> totalMember;
    KESTRUM_JSON_RECORD(OrgInviteResponse)

    // No current workspace: id, logo, name, description, domain and slug
    // empty, everything else unset.
    static OrgInviteResponse getDefault();

    // "1 member", otherwise the number and " members" (also "0 members") in
    // the interface language ("멤버 3명"); the empty text when the service
    // sent no count.
    QString memberCount() const;
    // The first character of the name in upper case; empty without a name.
    QString avatarText() const;

    QString idText() const { return id.value_or(QString()); }
    QString logoText() const { return logo.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    QString descriptionText() const { return description.value_or(QString()); }
    QString domainText() const { return domain.value_or(QString()); }
    QString slugText() const { return slug.value_or(QString()); }
    QString statusText() const { return status.value_or(QString()); }
    QString createdAtText() const { return createdAt.value_or(QString()); }
    QString updatedAtText() const { return updatedAt.value_or(QString()); }
    QString userRoleText() const { return userRole.value_or(QString()); }
    bool canUpdate() const { return canUpdateOrg.value_or(false); }
    QVariant totalMemberValue() const { return totalMember ? QVariant(*totalMember) : QVariant(); }
};

// The stored current workspace: text written by orgInviteResponseToJson. Text
// that is not a JSON object fails with DecodeError.
OrgInviteResponse orgInviteResponseFromJson(const json::BodyText &text);
QString orgInviteResponseToJson(const OrgInviteResponse &workspace);

} // namespace kestrum::models

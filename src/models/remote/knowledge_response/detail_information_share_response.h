#pragma once

// The share settings of one knowledge item: its general access, share link
// and owner, and who it is shared with.

#include "core/json_record_fwd.h"

#include <QList>

#include <optional>

namespace kestrum::models {

struct ShareOwner {
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar;
    KESTRUM_JSON_RECORD(ShareOwner)
};

// One grant.
struct SharedWithEntity {
    QString entityType;
    QString entityId;
    QString permissionType;
    QString grantedAt; // date text as sent
    KESTRUM_JSON_RECORD(SharedWithEntity)
};

// Two forms: when the service sends a "message", the record holds only that
// message; otherwise the share settings. Written with only the keys that
// hold a value.
struct ShareInformationData {
    std::optional<QString> shareToken;
    std::optional<QString> shareUrl; // the share link to copy
    std::optional<QString> accessLevel;
    std::optional<QString> permissionType;
    std::optional<bool> isActive;
    std::optional<QString> sharedAt; // date texts as sent
    std::optional<QString> expiresAt;
    std::optional<ShareOwner> owner;
    std::optional<QList<SharedWithEntity>> sharedWith; // none when not sent
    std::optional<QString> message;
    KESTRUM_JSON_RECORD(ShareInformationData)

    // The item has a share link: both the token and the address are present.
    bool hasShareLink() const { return shareToken.has_value() && shareUrl.has_value(); }
};

// "data" is required.
struct ShareInformationResponse {
    bool status = false;
    ShareInformationData data;
    KESTRUM_JSON_RECORD(ShareInformationResponse)
};

ShareInformationResponse shareInformationResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

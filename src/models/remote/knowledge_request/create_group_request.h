#pragma once

// The requests of the member-group calls. The list requests travel as query
// parameters, the others as JSON bodies. A description or search text is
// sent only when it is not empty.

#include "core/json_record_fwd.h"

#include <QStringList>

#include <optional>

namespace kestrum::models::group_knowledge {

struct ListGroupRequest {
    qint64 page = 1; // from 1
    qint64 take = 10;
    std::optional<QString> keyword;
    KESTRUM_JSON_RECORD(ListGroupRequest)
};

struct ListGroupMemberRequest {
    qint64 page = 1; // from 1
    qint64 take = 30;
    std::optional<QString> search;
    KESTRUM_JSON_RECORD(ListGroupMemberRequest)
};

struct CreateGroupRequest {
    QString name;
    std::optional<QString> description;
    QStringList memberIds; // user identifiers; always sent, possibly empty
    KESTRUM_JSON_RECORD(CreateGroupRequest)
};

struct UpdateGroupRequest {
    QString name;
    std::optional<QString> description; // sent when set, also empty (it then clears)
    KESTRUM_JSON_RECORD(UpdateGroupRequest)
};

// Both lists are always sent, each possibly empty.
struct UpdateMembersGroupRequest {
    QStringList addMemberIds;
    QStringList removeMemberIds;
    KESTRUM_JSON_RECORD(UpdateMembersGroupRequest)
};

} // namespace kestrum::models::group_knowledge

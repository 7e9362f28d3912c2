#pragma once

// The answers of creating, changing and deleting member groups. Success is
// judged by `status` (create, update, member change) or by the data's
// `success` (delete); an answer without an object under "data" fails to decode.

#include "core/held_json.h"
#include "core/json_record_fwd.h"

namespace kestrum::models::group_knowledge {

// The group as the create, update and member-change answers return it.
struct CreatedGroupData {
    QString id;
    QString orgId;
    QString name;
    QString description;
    json::HeldJson metadata; // kept as sent; null when absent
    QString createdAt;
    QString updatedAt;
    QString createdBy;
    KESTRUM_JSON_RECORD(CreatedGroupData)
};
using UpdatedGroupData = CreatedGroupData;
using UpdatedMembersGroupData = CreatedGroupData;

struct CreateGroupResponse {
    CreatedGroupData data; // required
    bool status = false;
    KESTRUM_JSON_RECORD(CreateGroupResponse)
};
using UpdateGroupResponse = CreateGroupResponse;
using UpdateMembersGroupResponse = CreateGroupResponse;

struct DeleteGroupData {
    bool success = false;
    KESTRUM_JSON_RECORD(DeleteGroupData)
};

struct DeleteGroupResponse {
    DeleteGroupData data; // required
    bool status = false;
    KESTRUM_JSON_RECORD(DeleteGroupResponse)
};

CreateGroupResponse createGroupResponseFromJson(const json::BodyText &body);
UpdateGroupResponse updateGroupResponseFromJson(const json::BodyText &body);
UpdateMembersGroupResponse updateMembersGroupResponseFromJson(const json::BodyText &body);
DeleteGroupResponse deleteGroupResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models::group_knowledge

/*
 * Describes the answer that lists the members of a shared canvas, each with optional details.
 */
#pragma once

#include "core/json_record_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// A member a canvas document is shared with.
struct CanvasSharedMember {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> avatar;
    KESTRUM_JSON_RECORD(CanvasSharedMember)
};

struct CanvasSharedMemberResponse {
    // A plain list, so the record itself cannot tell an absent list from an empty one.
    QList<CanvasSharedMember> data;
    // Optional: a status that was not given stays distinct from false.
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(CanvasSharedMemberResponse)
};

CanvasSharedMemberResponse canvasSharedMemberResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

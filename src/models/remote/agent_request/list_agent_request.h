#pragma once

#include "core/json_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// The query of the paged agent list. Only ever written.
struct ListAgentRequest {
    qint64 page = 1;
    qint64 take = 16;
    std::optional<QString> keyword; // written only when not empty
    std::optional<QString> status; // "active" or "inactive"; written only when set

    json::Json toJson() const;
    bool operator==(const ListAgentRequest &) const = default;
};

} // namespace kestrum::models

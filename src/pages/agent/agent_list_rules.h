#pragma once

// How the handheld agent list narrows and orders the agents loaded so far
// (on the device: the service sees only the keyword and the page), the
// model badge of a card, the letter tiles of agents without a picture and
// the settings summary that an agent's detail shows in both layouts.

#include "models/remote/agent_response/agent_data_response.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace kestrum::agent {

enum class AgentStatusFilter { all, active, inactive };
enum class AgentRoleFilter { all, owner, member };
enum class AgentSortOption { recentlyUpdated, recentlyCreated, nameAZ, nameZA };

struct AgentListFilters {
    AgentStatusFilter status = AgentStatusFilter::all;
    AgentRoleFilter role = AgentRoleFilter::all;
    AgentSortOption sort = AgentSortOption::recentlyUpdated;
    // Any of the three differs from its default.
    bool isNonDefault() const { return *this != AgentListFilters{}; }
    bool operator==(const AgentListFilters &) const = default;
};

// The status is "active" or "inactive" exactly (any other text only shows
// under all); the role is told by the creator, not by `myRole`; time
// stamps are compared as text, so an empty one comes last in the newest
// first orders.
QList<models::AgentDataResponse> visibleAgents(QList<models::AgentDataResponse> agents,
                                               const QString &currentUserId, const AgentListFilters &filters);

// The label of a card's model badge and the colour of its dot: the model
// table's name and its provider's colour, else the identifier itself on grey.
struct AgentModelBadge {
    QString label;
    QColor dot;
};
AgentModelBadge modelBadge(const QString &modelId);

// The letter of an agent's tile: the name's first character upper-cased,
// "?" for an empty name.
QString agentInitial(const QString &name);
// The initials of the form's avatar: the first letters of the first two
// words of the trimmed name ("?" when empty); blanks in a row count as one.
QString formInitials(const QString &name);
bool isSvgAvatar(const QString &avatar);

// The read-only summary of one agent (the detail's header and settings
// tab): texts, the model's name (the default model's for an unknown one),
// the guardrail digest, the tools in their fixed order, memory, and what
// the person may do with it.
QVariantMap agentSummary(const models::AgentDataResponse &agent);

} // namespace kestrum::agent

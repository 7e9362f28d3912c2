#pragma once

// What the group dialogs share: the search of the workspace's members as
// typed (no delay, the first 30 matches, an older answer never replacing a
// newer one) and the rows they show of a member.

#include "models/remote/member_response/members_response.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace kestrum::group_member_search {

inline constexpr int kTake = 30;

// The avatar letter: the name's first letter in upper case, "U" without one.
QString initialOf(const QString &name);
// A search result or a chosen member: key, memberId, name, email, initial, avatar.
QVariantMap resultRow(const models::MembersResponse &member);
// The members of an answer whose id `taken` does not hold, in their order.
template <typename Taken>
QList<models::MembersResponse> offered(const QList<models::MembersResponse> &answer, Taken &&taken)
{
    QList<models::MembersResponse> found;
    for (const models::MembersResponse &member : answer) {
        if (!taken(member.id.value_or(QString())))
            found.append(member);
    }
    return found;
}

} // namespace kestrum::group_member_search

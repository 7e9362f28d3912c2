/*
 * Declares the record for a group member, readable from QML through its gadget properties, and the
 * paged answer that carries such records. The page type is compiled once, in the source file, and
 * other users link to it.
 */
#pragma once

#include "core/json_record_fwd.h"
#include "models/remote/paged_response.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kestrum::models::group_knowledge {

// One member of one group.
struct MemberDetail {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(QString joinDate MEMBER joinDate)

public:
    QString id; // the member's user identifier
    QString name;
    QString email;
    QString avatar;
    QString role;
    QString joinDate; // date text as sent
    KESTRUM_JSON_RECORD(MemberDetail)
};

using ListMemberResponse = PagedResponse<MemberDetail>;

ListMemberResponse listMemberResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models::group_knowledge

namespace kestrum::models {
// Stops each includer from instantiating the page type itself.
extern template struct PagedResponse<group_knowledge::MemberDetail>;
}

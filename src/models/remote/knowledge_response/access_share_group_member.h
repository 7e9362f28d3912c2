#pragma once

// The member entry of a group that has access to a knowledge item, as the
// access list of the sharing answers carries it. Declared in the sharing
// module's own scope, apart from the group module's membership record of the
// same name.

#include "core/json_record_fwd.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models::list_access_share {

// Every key is kept as text whatever JSON value it holds ("userId": 12 gives "12").
struct GroupMember {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString avatar READ avatarText)

public:
    QString userId;
    QString name;
    QString email;
    std::optional<QString> avatar;
    KESTRUM_JSON_RECORD(GroupMember)

    QString avatarText() const { return avatar.value_or(QString()); }
};

} // namespace kestrum::models::list_access_share

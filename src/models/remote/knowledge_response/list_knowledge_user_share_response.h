#pragma once

// The users and member groups that can be picked for sharing, as the share
// search finds them. The answer lists both in one array of entities told
// apart by their "type"; the group record is declared in this module's own
// scope, apart from the member group record of the same name.

#include "core/json_record_fwd.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

namespace list_knowledge_user_share {

// A group that can be shared with. Written with "type": "group".
struct GroupData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString avatar READ avatarText)
    Q_PROPERTY(qint64 memberCount MEMBER memberCount)
    Q_PROPERTY(bool isShared MEMBER isShared)

public:
    QString id;
    QString name;
    std::optional<QString> avatar;
    qint64 memberCount = 0;
    bool isShared = false; // the item is already shared with this group
    KESTRUM_JSON_RECORD(GroupData)

    QString avatarText() const { return avatar.value_or(QString()); }
};

} // namespace list_knowledge_user_share

// A user that can be shared with. Written with "type": "user".
struct MemberData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString avatar READ avatarText)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(bool isShared MEMBER isShared)

public:
    QString id;
    QString name;
    std::optional<QString> avatar;
    QString email;
    bool isShared = false;
    KESTRUM_JSON_RECORD(MemberData)

    QString avatarText() const { return avatar.value_or(QString()); }
};

struct ShareSearchData {
    QList<list_knowledge_user_share::GroupData> groups;
    QList<MemberData> members;
    KESTRUM_JSON_RECORD(ShareSearchData)
};

// "data" holds "entities": "group" entities become groups, "user" entities
// and entities without a type become members, any other type is left out.
struct ListUserShareKnowledgeResponse {
    ShareSearchData data;
    std::optional<bool> status; // none when not sent
    KESTRUM_JSON_RECORD(ListUserShareKnowledgeResponse)
};

ListUserShareKnowledgeResponse listUserShareKnowledgeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

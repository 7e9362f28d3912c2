#pragma once

// The items other people have shared with the user: each is a knowledge
// entry with a few sharing keys, and the user's permission on it.

#include "core/json_record_fwd.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/paged_response.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// Who shared an item. Only made from a shared item's owner.
struct SharerInfo {
    QString userId;
    QString name;
    QString email;
    std::optional<QString> avatar;

    // "userId", "name", "email", and "avatar" only when set.
    json::Json toJson() const;
    bool operator==(const SharerInfo &) const = default;
};

struct ShareWithMeItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(kestrum::models::KnowledgeDataResponse knowledge MEMBER knowledge)
    Q_PROPERTY(QString sharedAt READ sharedAtText)
    Q_PROPERTY(bool canDelete MEMBER canDelete)
    Q_PROPERTY(bool isKnowledgeShared MEMBER isKnowledgeShared)
    Q_PROPERTY(QString permissionType MEMBER permissionType)
    Q_PROPERTY(QString sharedByName READ sharedByName)
    Q_PROPERTY(QString sharedByAvatar READ sharedByAvatar)

public:
    KnowledgeDataResponse knowledge; // the whole item object
    std::optional<QString> sharedAt; // date text as sent
    bool canDelete = true; // this item's own flag; true when not sent
    bool isKnowledgeShared = false;
    // The user's permission word: of a folder, the first grant that is not
    // inherited (else the first grant); of a document, its first grant;
    // "viewer" when there is none.
    QString permissionType = QStringLiteral("viewer");
    KESTRUM_JSON_RECORD(ShareWithMeItem)

    // The knowledge item's owner.
    SharerInfo sharedBy() const;

    QString sharedAtText() const { return sharedAt.value_or(QString()); }
    QString sharedByName() const { return knowledge.owner.name; }
    QString sharedByAvatar() const { return knowledge.owner.avatarText(); }
};

using ShareWithMeResponse = PagedResponse<ShareWithMeItem>;
extern template struct PagedResponse<ShareWithMeItem>;

ShareWithMeResponse shareWithMeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

#pragma once

// One canvas in the paged canvas list, the list itself and its query.

#include "core/json.h"
#include "core/json_record_fwd.h"
#include "models/remote/canvas_response/canvas_owner.h"
#include "models/remote/chat_response/knowledge_status.h"
#include "models/remote/paged_response.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct CanvasDataResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString externalCanvasId MEMBER externalCanvasId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description READ descriptionText)
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QString fileSize MEMBER fileSize)
    Q_PROPERTY(QString mimeType MEMBER mimeType)
    Q_PROPERTY(qint64 version MEMBER version)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool addedToKnowledge MEMBER addedToKnowledge)
    Q_PROPERTY(QString conversationId READ conversationIdText)
    Q_PROPERTY(QString createdAt READ createdAtText)
    Q_PROPERTY(QString updatedAt READ updatedAtText)
    Q_PROPERTY(bool hasOwner READ hasOwner)
    Q_PROPERTY(kestrum::models::CanvasOwner owner READ ownerValue)
    Q_PROPERTY(QString knowledgeStatus READ knowledgeStatusText)

public:
    QString id;
    QString externalCanvasId;
    QString orgId;
    QString title;
    std::optional<QString> description;
    QString summary;
    QString storagePath;
    QString fileHash;
    QString fileSize = QStringLiteral("0"); // a JSON string, not a number
    QString mimeType;
    qint64 version = 0;
    QString status;
    std::optional<QString> documentId;
    bool addedToKnowledge = false;
    std::optional<QString> conversationId;
    std::optional<QString> canvasConversationId;
    QString createdBy;
    QString ownerId;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> deletedAt;
    json::Json metadata; // kept as sent; null when absent
    std::optional<CanvasOwner> owner;
    QList<CanvasDocumentPermission> documentPermissions;
    std::optional<QString> knowledgeStatus;
    KESTRUM_JSON_RECORD(CanvasDataResponse)

    // processing or temporary in any letter case; none otherwise.
    std::optional<KnowledgeStatus> knowledgeStatusEnum() const { return knowledge_status::fromString(knowledgeStatus); }

    QString descriptionText() const { return description.value_or(QString()); }
    QString conversationIdText() const { return conversationId.value_or(QString()); }
    QString createdAtText() const { return createdAt.value_or(QString()); }
    QString updatedAtText() const { return updatedAt.value_or(QString()); }
    bool hasOwner() const { return owner.has_value(); }
    CanvasOwner ownerValue() const { return owner.value_or(CanvasOwner()); }
    QString knowledgeStatusText() const { return knowledgeStatus.value_or(QString()); }
};

using ListCanvasResponse = PagedResponse<CanvasDataResponse>;
extern template struct PagedResponse<CanvasDataResponse>;

ListCanvasResponse listCanvasResponseFromJson(const json::BodyText &body);

// The query of the paged canvas list; "keyword" only when not empty.
struct ListCanvasKnowledgeRequest {
    qint64 page = 1;
    qint64 take = 50;
    QString order = QStringLiteral("desc");
    QString sort = QStringLiteral("createdAt");
    std::optional<QString> keyword;
    KESTRUM_JSON_RECORD(ListCanvasKnowledgeRequest)
};

} // namespace kestrum::models

#pragma once

// One canvas in full, as the canvas editor opens it.

#include "core/json_record_fwd.h"
#include "models/remote/canvas_response/canvas_owner.h"
#include "models/remote/optional_variant.h"
#include "models/domain/document_status.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// Every field may hold no value.
struct CanvasDetailData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString externalCanvasId READ externalCanvasIdText)
    Q_PROPERTY(QString title READ titleText)
    Q_PROPERTY(QString description READ descriptionText)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QVariant version READ versionValue)
    Q_PROPERTY(QString documentId READ documentIdText)
    Q_PROPERTY(bool addedToKnowledge READ isAddedToKnowledge)
    Q_PROPERTY(QString conversationId READ conversationIdText)
    Q_PROPERTY(QString createdAt READ createdAtText)
    Q_PROPERTY(QString updatedAt READ updatedAtText)
    Q_PROPERTY(QString documentStatus READ documentStatusText)
    Q_PROPERTY(bool hasOwner READ hasOwner)
    Q_PROPERTY(kestrum::models::CanvasOwner owner READ ownerValue)

public:
    std::optional<QString> id; // record identifier
    std::optional<QString> externalCanvasId; // names the canvas in the canvas calls
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> content; // the canvas text in the service's mark-up
    std::optional<QString> status;
    std::optional<qint64> version; // returned by saves
    std::optional<QString> documentId; // knowledge document made from the canvas
    std::optional<QString> knowledgeId;
    std::optional<bool> addedToKnowledge;
    std::optional<QString> conversationId; // the conversation the canvas came from
    std::optional<QString> canvasConversationId;
    std::optional<QString> fileSize;
    std::optional<QString> fileHash;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<CanvasOwner> createdBy;
    std::optional<CanvasOwner> owner;
    std::optional<CanvasOwner> updatedBy;
    std::optional<QString> ragAt;
    std::optional<QString> ragCompletedAt;
    std::optional<QString> documentStatus; // processing state of the knowledge document
    QList<CanvasDocumentPermission> documentPermissions;
    std::optional<QString> preSignedUrl; // where the current content can be fetched: never log it
    KESTRUM_JSON_RECORD(CanvasDetailData)

    // None without a document status; otherwise DocumentStatus of the text.
    std::optional<DocumentStatus> documentStatusEnum() const;

    QString idText() const { return id.value_or(QString()); }
    QString externalCanvasIdText() const { return externalCanvasId.value_or(QString()); }
    QString titleText() const { return title.value_or(QString()); }
    QString descriptionText() const { return description.value_or(QString()); }
    QString statusText() const { return status.value_or(QString()); }
    QVariant versionValue() const { return optionalVariant(version); }
    QString documentIdText() const { return documentId.value_or(QString()); }
    bool isAddedToKnowledge() const { return addedToKnowledge.value_or(false); }
    QString conversationIdText() const { return conversationId.value_or(QString()); }
    QString createdAtText() const { return createdAt.value_or(QString()); }
    QString updatedAtText() const { return updatedAt.value_or(QString()); }
    QString documentStatusText() const { return documentStatus.value_or(QString()); }
    bool hasOwner() const { return owner.has_value(); }
    CanvasOwner ownerValue() const { return owner.value_or(CanvasOwner()); }
};

struct CanvasDetailResponse {
    bool status = false;
    std::optional<CanvasDetailData> data;
    KESTRUM_JSON_RECORD(CanvasDetailResponse)
};

CanvasDetailResponse canvasDetailResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

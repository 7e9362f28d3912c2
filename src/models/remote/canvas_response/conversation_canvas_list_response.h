/*
 * Carries one page of a conversation's canvases from the service to QML. Each item keeps its
 * fields as optionals for the decoder, and read-only accessors turn them into plain values for the
 * QML properties. The page type is an instantiation of the shared paged response.
 */
#pragma once

// The canvases of one conversation (the canvas menu of a conversation).

#include "core/json_record_fwd.h"
#include "models/remote/canvas_response/canvas_owner.h"
#include "models/remote/optional_variant.h"
#include "models/remote/paged_response.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct ConversationCanvasItem {
    // Q_GADGET leaves the access level at private, which is why `public:` has to come before the
    // data members.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString externalCanvasId READ externalCanvasIdText)
    Q_PROPERTY(QString title READ titleText)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(bool isDraft READ isDraft)
    Q_PROPERTY(QVariant version READ versionValue)
    Q_PROPERTY(bool addedToKnowledge MEMBER addedToKnowledge)
    Q_PROPERTY(QString createdAt READ createdAtText)
    Q_PROPERTY(QString updatedAt READ updatedAtText)
    Q_PROPERTY(bool hasOwner READ hasOwner)
    Q_PROPERTY(kestrum::models::CanvasOwner owner READ ownerValue)

public:
    std::optional<QString> id;
    std::optional<QString> externalCanvasId;
    std::optional<QString> title;
    std::optional<QString> description;
    // No status compares unequal to "draft", so isDraft() is then false.
    std::optional<QString> status; // "draft" for a draft
    std::optional<qint64> version;
    // Not an optional, so QML can bind the member directly. An item that was never told otherwise
    // counts as not added.
    bool addedToKnowledge = false;
    std::optional<QString> documentId;
    std::optional<QString> conversationId;
    std::optional<qint64> fileSize; // a number here, unlike the canvas list
    std::optional<QString> fileHash;
    std::optional<QString> mimeType;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> createdBy;
    std::optional<QString> ownerId;
    // Separate from `ownerId` and `createdByUser`: hasOwner() looks at this member alone, so an
    // item with only an `ownerId` has no owner for QML.
    std::optional<CanvasOwner> owner;
    std::optional<CanvasOwner> createdByUser;
    KESTRUM_JSON_RECORD(ConversationCanvasItem)

    // Exactly "draft" ("Draft" is not).
    bool isDraft() const { return status == QStringLiteral("draft"); }

    // The text accessors merge "no value" and "empty text" into one result. C++ code that needs
    // the difference must read the optional itself.
    QString idText() const { return id.value_or(QString()); }
    QString externalCanvasIdText() const { return externalCanvasId.value_or(QString()); }
    QString titleText() const { return title.value_or(QString()); }
    QString statusText() const { return status.value_or(QString()); }
    // A QVariant because a plain number could not express that there is no version.
    QVariant versionValue() const { return optionalVariant(version); }
    QString createdAtText() const { return createdAt.value_or(QString()); }
    QString updatedAtText() const { return updatedAt.value_or(QString()); }
    bool hasOwner() const { return owner.has_value(); }
    // Gives a default-built person when there is no owner, so check hasOwner() before showing the
    // result.
    CanvasOwner ownerValue() const { return owner.value_or(CanvasOwner()); }
};

using ConversationCanvasListResponse = PagedResponse<ConversationCanvasItem>;
// Keeps each including file from instantiating the page type itself. The matching explicit
// instantiation must exist in exactly one source file.
extern template struct PagedResponse<ConversationCanvasItem>;

ConversationCanvasListResponse conversationCanvasListResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

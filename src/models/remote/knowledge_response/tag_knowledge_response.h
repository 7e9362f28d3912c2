#pragma once

// Tags: named, coloured labels of a workspace that users put on knowledge
// items. The tag list, and the answers of creating, changing and deleting a
// tag and of changing the tags of several items at once.

#include "core/json_record_fwd.h"
#include "models/remote/paged_response.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// One tag of the workspace.
struct TagData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString colorCode MEMBER colorCode)
    Q_PROPERTY(QVariant countItems READ countItemsValue)
    Q_PROPERTY(QString createdAt READ createdAtText)

public:
    QString id;
    QString name;
    QString colorCode; // six hexadecimal digits, optionally after "#"
    std::optional<qint64> countItems; // knowledge items carrying the tag; none when not sent
    std::optional<QString> createdAt; // date text as sent
    KESTRUM_JSON_RECORD(TagData)

    QVariant countItemsValue() const { return countItems ? QVariant(*countItems) : QVariant(); }
    QString createdAtText() const { return createdAt.value_or(QString()); }
};

using ListTagsResponse = PagedResponse<TagData>;
extern template struct PagedResponse<TagData>;

// The creation answer carries no tag: the list is loaded again to show it.
struct AddTagData {
    bool success = false;
    KESTRUM_JSON_RECORD(AddTagData)
};

struct AddTagResponse {
    AddTagData data; // required
    bool status = false;
    KESTRUM_JSON_RECORD(AddTagResponse)
};

// The changed tag as stored.
struct UpdatedTagData {
    QString id;
    QString orgId;
    QString name;
    QString colorCode;
    qint64 countItems = 0;
    QString createdAt; // date text as sent
    QString updatedAt; // date text as sent
    std::optional<QString> deletedAt; // date text as sent
    KESTRUM_JSON_RECORD(UpdatedTagData)
};

// The deleted tag as stored: the same shape as the changed tag.
struct DeletedTagData : UpdatedTagData {
    KESTRUM_JSON_RECORD(DeletedTagData)
};

struct UpdateTagResponse {
    UpdatedTagData data; // required
    bool status = false;
    KESTRUM_JSON_RECORD(UpdateTagResponse)
};

struct DeleteTagResponse {
    DeletedTagData data; // required
    bool status = false;
    KESTRUM_JSON_RECORD(DeleteTagResponse)
};

struct AddTagToFileData {
    bool success = false;
    KESTRUM_JSON_RECORD(AddTagToFileData)
};

// The answer of a bulk tag change. Without "data" the outcome is the
// answer's own "status".
struct AddTagToFileResponse {
    AddTagToFileData data;
    bool status = false;
    KESTRUM_JSON_RECORD(AddTagToFileResponse)
};

ListTagsResponse listTagsResponseFromJson(const json::BodyText &body);
AddTagResponse addTagResponseFromJson(const json::BodyText &body);
UpdateTagResponse updateTagResponseFromJson(const json::BodyText &body);
DeleteTagResponse deleteTagResponseFromJson(const json::BodyText &body);
AddTagToFileResponse addTagToFileResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

#pragma once

// The records of the knowledge upload protocol: announcing files, the
// answer for each file (refused, one PUT, or parts), renewed part
// addresses, stored parts, and the outcome of finished documents.

#include "core/json_date_time.h"
#include "core/json_record.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace kestrum::upload {

// One file announced to the service. Written only.
struct UploadFileInfo {
    QString filename; // the last path segment
    QString mimeType;
    qint64 fileSize = 0;
    std::optional<QString> folderId; // absent or "root": the knowledge base's root

    // "folderId" is left out for the root.
    json::Json toJson() const;
    bool operator==(const UploadFileInfo &) const = default;
};

// The address of one part of a multipart upload, numbered from 1.
struct V3Part {
    int partNumber = 0;
    QString preSignedUrl;
    KESTRUM_JSON_RECORD(V3Part)
};

// A file the service refused.
struct V3Rejected {
    QString filename;
    QString reason;
    QString status; // "rejected"
    KESTRUM_JSON_RECORD(V3Rejected)
};

// A file sent whole with one PUT, then confirmed.
struct V3Single {
    QString filename;
    QString docId;
    QString preSignedUrl;
    std::optional<QString> knowledgeId;
    QString orgId;
    QString path;
    std::optional<bool> ragFlag; // the confirmation's flag is the one that counts
    QString status;
    QString mode; // "single"
    KESTRUM_JSON_RECORD(V3Single)
};

// A file sent in parts, then completed.
struct V3Multipart {
    QString filename;
    QString docId;
    std::optional<QString> knowledgeId;
    bool ragFlag = false;
    qint64 partSize = 0;
    int partCount = 0;
    json::DateTime expiresAt; // when the part addresses stop working
    QList<V3Part> parts;
    QString orgId;
    QString key;
    QString uploadId;
    QString status;
    QString mode;
    KESTRUM_JSON_RECORD(V3Multipart)
};

// One item of the announce answer: the kind follows "status" ("rejected")
// and then "mode" ("single", anything else is multipart).
using V3InitItem = std::variant<V3Rejected, V3Single, V3Multipart>;

V3InitItem v3InitItemFromJson(const json::Json &object, const json::Path &at = json::Path());
// The file name every kind carries.
QString filenameOf(const V3InitItem &item);
// The document of an accepted item; empty for a refused one.
QString docIdOf(const V3InitItem &item);
// The items under "data" of the announce answer, in answer order.
QList<V3InitItem> v3InitResponseFromJson(const json::BodyText &body);

// One stored part as the completion gets it: the ETag exactly as the
// storage sent it, quotes included.
struct PartETag {
    int partNumber = 0;
    QString etag;
    KESTRUM_JSON_RECORD(PartETag)
};

// A finished document.
struct UploadResult {
    qint64 fileSize = 0;
    bool ragFlag = false;
    bool operator==(const UploadResult &) const = default;
};

// The answer of a batch confirmation.
struct BatchConfirmResult {
    QHash<QString, UploadResult> confirmed; // by document
    QHash<QString, QString> skipped;        // document to the service's reason
};

// Reads "confirmed" and "skipped" under "data", or at the top when "data"
// is absent or null.
BatchConfirmResult batchConfirmResultFromJson(const json::BodyText &body);

// Renewed part addresses.
struct RefreshPartsResult {
    QList<V3Part> parts;
    json::DateTime expiresAt;
    KESTRUM_JSON_RECORD(RefreshPartsResult)
};

RefreshPartsResult refreshPartsResultFromJson(const json::BodyText &body);

// The answer of a completion. Its status already says the file is stored,
// so a body that lacks the size or the flag gives 0 and false rather than
// a failure (which would make the caller abort a stored file).
UploadResult completeResultFromJson(const QByteArray &body);

} // namespace kestrum::upload

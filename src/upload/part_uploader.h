#pragma once

#include "services/apis/cancel_token.h"
#include "upload/upload_storage_client.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>

class QIODevice;

namespace kestrum::upload {

// The two requests that carry file bytes to the object storage. Neither
// sends the service's authorisation or workspace header.

// A whole file: a PUT with "Content-Length" and the file's MIME type
// ("application/octet-stream" when it has none). Any 2xx succeeds.
QCoro::Task<void> putObjectToS3(std::unique_ptr<QIODevice> body, api::CancelToken token, QString mimeType,
                                UploadStorageClient::SendProgress progress, UploadStorageClient &storage,
                                QUrl url);

// One part of a multipart upload: the same PUT with an empty content type.
// Returns the answer's ETag exactly as received (quotes included); an answer
// without one throws UploadStateError.
QCoro::Task<QString> putPartToS3(std::unique_ptr<QIODevice> body, api::CancelToken token,
                                 UploadStorageClient::SendProgress progress, UploadStorageClient &storage,
                                 QUrl url);

// The message of a part answer without an ETag.
QString missingEtagMessage();

} // namespace kestrum::upload

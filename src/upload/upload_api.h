#pragma once

#include "services/apis/app_api_endpoint.h"
#include "upload/upload_records.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace kestrum::core {
class Container;
}
namespace kestrum::api {
class Api;
struct ApiResponse;
} // namespace kestrum::api

namespace kestrum::upload {

// The service side of knowledge uploads: announce files, renew part
// addresses, complete multipart uploads, confirm single uploads in batches
// and abort uploads. Every call is a POST with the bearer token and the
// current workspace and a JSON body.
//
// Failures are not mapped to the service's error record and a 401 does not
// sign out: a status outside 200..299 throws NetworkFailure (BadResponse,
// with status and body), transport failures throw NetworkFailure, an answer
// that lacks what the call reads throws ResponseFormatError. No call takes a
// cancellation token: cancelling an upload stops its storage transfers only.
class UploadApi {
public:
    explicit UploadApi(core::Container &container);
    ~UploadApi();
    UploadApi(const UploadApi &) = delete;
    UploadApi &operator=(const UploadApi &) = delete;

    // At most 50 files per call (the upload service slices). An empty batch
    // identifier is left out.
    QCoro::Task<QList<V3InitItem>> init(QList<UploadFileInfo> files, QString uploadBatchId);
    QCoro::Task<RefreshPartsResult> refreshParts(QString docId, QList<int> partNumbers);
    QCoro::Task<UploadResult> complete(QString docId, QList<PartETag> parts);
    QCoro::Task<BatchConfirmResult> confirmBatch(QStringList docIds);
    // The answers of the two aborts are not read.
    QCoro::Task<void> abort(QString docId);
    QCoro::Task<void> abortBatch(QStringList docIds);

private:
    QCoro::Task<api::ApiResponse> post(QString url, json::Json body);

    std::unique_ptr<api::Api> m_api;
    api::AppApiEndpoint m_endpoint;
};

} // namespace kestrum::upload

/*
 * Builds the JSON bodies of the upload calls, sends them and decodes the answers into records. The
 * calls all go through post, which throws on an unsuccessful status, so the code after its
 * co_await handles successful answers only. Parameters are taken by value because a coroutine can
 * outlive the caller's arguments.
 */
#include "upload/upload_api.h"

#include "services/apis/api.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/network_failure.h"
#include "upload/upload_log.h"

#include <QUrl>

namespace kestrum::upload {

namespace {
// Starting from array() makes an empty list go out as [] and not as null.
json::Json textList(const QStringList &texts)
{
    json::Json list = json::Json::array();
    for (const QString &text : texts)
        list.push_back(json::toStd(text));
    return list;
}
} // namespace

UploadApi::UploadApi(core::Container &container)
    : m_api(std::make_unique<api::Api>(container))
    , m_endpoint(container)
{
}

// Defined here because the header only declares api::Api, and the unique_ptr needs the whole type
// to delete it.
UploadApi::~UploadApi() = default;

QCoro::Task<api::ApiResponse> UploadApi::post(QString url, json::Json body)
{
    // Taken before url is moved into the request. The warning logs this path alone, which leaves
    // the query out of the log.
    const QString path = QUrl(url).path();
    auto sending = m_api->send(
        api::ApiRequest::post(std::move(url)).headers(api::ApiHeaders::standard()).body(std::move(body)));
    api::ApiResponse response = co_await std::move(sending);
    if (!response.isSuccess()) {
        qCWarning(lcUpload) << "POST" << path << "answered" << response.status();
        throw api::NetworkFailure::badResponse(response.status(), response.body);
    }
    co_return response;
}

QCoro::Task<QList<V3InitItem>> UploadApi::init(QList<UploadFileInfo> files, QString uploadBatchId)
{
    json::Json list = json::Json::array();
    for (const UploadFileInfo &file : files)
        list.push_back(file.toJson());
    json::Json body = json::Json::object();
    body["files"] = std::move(list);
    if (!uploadBatchId.isEmpty())
        body["uploadBatchId"] = json::toStd(uploadBatchId);
    auto call = post(m_endpoint.v3UploadInit(), std::move(body));
    const api::ApiResponse response = co_await std::move(call);
    co_return api::Api::decodeSuccess(response, v3InitResponseFromJson);
}

QCoro::Task<RefreshPartsResult> UploadApi::refreshParts(QString docId, QList<int> partNumbers)
{
    json::Json numbers = json::Json::array();
    for (int number : partNumbers)
        numbers.push_back(number);
    json::Json body{{"docId", json::toStd(docId)}, {"partNumbers", std::move(numbers)}};
    auto call = post(m_endpoint.v3UploadRefreshParts(), std::move(body));
    const api::ApiResponse response = co_await std::move(call);
    co_return api::Api::decodeSuccess(response, refreshPartsResultFromJson);
}

QCoro::Task<UploadResult> UploadApi::complete(QString docId, QList<PartETag> parts)
{
    json::Json list = json::Json::array();
    for (const PartETag &part : parts)
        list.push_back(part.toJson());
    json::Json body{{"docId", json::toStd(docId)}, {"parts", std::move(list)}};
    auto call = post(m_endpoint.v3UploadComplete(), std::move(body));
    const api::ApiResponse response = co_await std::move(call);
    // Unlike the other decoders, this one accepts a body it cannot read and returns default
    // values, so a successful completion is not turned into a failure by its answer.
    co_return completeResultFromJson(response.body);
}

QCoro::Task<BatchConfirmResult> UploadApi::confirmBatch(QStringList docIds)
{
    json::Json body{{"docIds", textList(docIds)}};
    auto call = post(m_endpoint.v3UploadConfirmBatch(), std::move(body));
    const api::ApiResponse response = co_await std::move(call);
    co_return api::Api::decodeSuccess(response, batchConfirmResultFromJson);
}

QCoro::Task<void> UploadApi::abort(QString docId)
{
    json::Json body{{"docId", json::toStd(docId)}};
    auto call = post(m_endpoint.v3UploadAbort(), std::move(body));
    // The answer is dropped, but awaiting it still lets a failed status throw to the caller.
    co_await std::move(call);
}

QCoro::Task<void> UploadApi::abortBatch(QStringList docIds)
{
    json::Json body{{"docIds", textList(docIds)}};
    auto call = post(m_endpoint.v3UploadAbortBatch(), std::move(body));
    co_await std::move(call);
}

} // namespace kestrum::upload

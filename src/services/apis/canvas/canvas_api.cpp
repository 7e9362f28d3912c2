/*
 * Reads, saves, exports and shares canvases, and uploads their text to the storage. Most methods
 * build one request and await the shared `call` with the function that parses the answer. Saving
 * text takes three steps that depend on each other: ask for an upload address, put the text there,
 * then tell the service the storage path. The upload bypasses `call` and uses a network manager of
 * its own, reporting most failures as a result value that the content methods turn into an
 * exception.
 */
#include "services/apis/canvas/canvas_api.h"

#include "core/json.h"
#include "core/logging.h"
#include "services/apis/app_api_endpoint.h"

#include "core/container.h"
#include "services/apis/request_cancelled.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace kestrum::api {

namespace {

const QByteArray kMarkdown = QByteArrayLiteral("text/markdown");

// Gives requests that have nothing to say a body of "{}".
json::Json emptyObject()
{
    return json::Json::object();
}

} // namespace

// The second manager serves only the storage uploads, which go to a pre-signed address and not to
// one from the endpoint table.
CanvasApi::CanvasApi(core::Container &container)
    : Api(container)
    , m_storage(std::make_unique<QNetworkAccessManager>())
{
}

CanvasApi::~CanvasApi() = default;

QCoro::Task<models::ListCanvasResponse> CanvasApi::getListCanvasKnowledge(models::ListCanvasKnowledgeRequest request)
{
    ApiRequest get = ApiRequest::get(endpoint().canvasKnowledgeList()).query(request.toJson());
    co_return co_await call(std::move(get), &models::listCanvasResponseFromJson);
}

QCoro::Task<models::CanvasDetailResponse> CanvasApi::getCanvasDetail(QString canvasId)
{
    co_return co_await call(ApiRequest::get(endpoint().canvasDetail(canvasId)), &models::canvasDetailResponseFromJson);
}

// Asks for the first page only, so a conversation with more than kConversationCanvasTake canvases
// is returned in part.
QCoro::Task<models::ConversationCanvasListResponse> CanvasApi::getCanvasListByConversationId(QString conversationId)
{
    json::Json query = json::Json::object();
    query["conversationId"] = conversationId.toStdString();
    query["page"] = 1;
    query["take"] = kConversationCanvasTake;
    ApiRequest request = ApiRequest::get(endpoint().canvasList()).query(std::move(query));
    co_return co_await call(std::move(request), &models::conversationCanvasListResponseFromJson);
}

QCoro::Task<models::CanvasLatestResponse> CanvasApi::getLatestCanvas()
{
    co_return co_await call(ApiRequest::get(endpoint().canvasLatest()), &models::canvasLatestResponseFromJson);
}

// Posts to the same address as `saveCanvasV2`; the body carries no "id" here, while a save names
// its canvas.
QCoro::Task<models::CanvasSaveResponse> CanvasApi::createCanvas()
{
    ApiRequest request = ApiRequest::post(endpoint().canvasSaveV2()).body(emptyObject());
    co_return co_await call(std::move(request), &models::canvasSaveResponseFromJson);
}

// "externalCanvasId" is sent in both cases, as null when there is no canvas yet. The "mimeType"
// names the same type as the Content-Type header in `uploadToS3`, so change the two together.
QCoro::Task<models::CanvasUploadUrlResponse> CanvasApi::getUploadUrl(std::optional<QString> canvasId, QString title)
{
    json::Json body = json::Json::object();
    body["title"] = json::toStd(title);
    body["mimeType"] = "text/markdown";
    if (canvasId)
        body["externalCanvasId"] = json::toStd(*canvasId);
    else
        body["externalCanvasId"] = nullptr;
    ApiRequest request = ApiRequest::post(endpoint().canvasUploadUrl()).body(std::move(body));
    co_return co_await call(std::move(request), &models::canvasUploadUrlResponseFromJson);
}

// A timeout, a transport failure or a refusing status comes back as a result with success false;
// only cancellation is thrown.
QCoro::Task<CanvasUploadResult> CanvasApi::uploadToS3(QString content, QString preSignedUrl)
{
    // The address is the credential: neither it nor Qt's error text (which
    // quotes it) reaches the log or the result; only the status or the
    // phase that failed does.
    QNetworkRequest request(QUrl(std::move(preSignedUrl)));
    // With both cookie attributes set to manual, Qt neither adds stored cookies to this request
    // nor keeps those of the answer. The next attribute keeps the answer out of the cache.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader(QByteArrayLiteral("Content-Type"), kMarkdown);
    // Taken before the wait, because this object may be destroyed while the coroutine is
    // suspended. The copy lives in the coroutine, so it can be tested afterwards without touching
    // a member.
    const std::weak_ptr<int> life = m_life;
    core::WatchedReply watched(m_storage->put(request, content.toUtf8()), timeouts().replyLimits(),
                               container().clock());
    co_await watched.finished();
    if (life.expired() || watched.end() == core::WatchedReply::End::Cancelled)
        throw RequestCancelled();
    if (watched.end() == core::WatchedReply::End::TimedOut) {
        // A timeout without a recorded phase is treated as one while receiving.
        const NetworkFailure failure(timeoutKind(watched.timedOutIn().value_or(core::WatchedReply::Phase::Receiving)));
        qCWarning(lcNet) << "canvas text upload timed out:" << failure.message();
        co_return CanvasUploadResult{false, QStringLiteral("Failed to upload to S3: ") + failure.message()};
    }
    QNetworkReply *reply = watched.reply();
    const QVariant status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
    // No status means no HTTP answer arrived, so the failure is described from the reply's error
    // code, or as an unknown network error when the reply is gone. An answer such as 403 has a
    // status and goes on to the check below.
    if (!status.isValid()) {
        const NetworkFailure failure = transportFailure(reply ? reply->error() : QNetworkReply::UnknownNetworkError);
        qCWarning(lcNet) << "canvas text upload failed:" << failure.detail();
        co_return CanvasUploadResult{false, QStringLiteral("Failed to upload to S3: ") + failure.message()};
    }
    // 200 and 204 count as stored. 300 and above fail, with the number in the text: 403 gives
    // "Failed to upload to S3: 403".
    if (status.toInt() <= 299)
        co_return CanvasUploadResult{true, std::nullopt};
    qCWarning(lcNet) << "canvas text upload: the storage answered" << status.toInt();
    co_return CanvasUploadResult{false, QStringLiteral("Failed to upload to S3: %1").arg(status.toInt())};
}

QCoro::Task<models::CanvasSaveResponse> CanvasApi::saveCanvasV2(std::optional<QString> conversationId,
                                                                std::optional<QString> description, QString canvasId,
                                                                QString storagePath, QString title)
{
    json::Json body = json::Json::object();
    body["id"] = json::toStd(canvasId);
    body["title"] = json::toStd(title);
    body["storagePath"] = json::toStd(storagePath);
    // The optional fields are left out when not set, unlike the null that `getUploadUrl` sends.
    if (description)
        body["description"] = json::toStd(*description);
    if (conversationId)
        body["conversationId"] = json::toStd(*conversationId);
    ApiRequest request = ApiRequest::post(endpoint().canvasSaveV2()).body(std::move(body));
    co_return co_await call(std::move(request), &models::canvasSaveResponseFromJson);
}

// Runs the first two steps for both content methods and returns the storage path that the last
// step needs. `fallback` is the error text for a failure that brings none of its own.
QCoro::Task<QString> CanvasApi::uploadContent(QString canvasId, QString title, QString content, QString fallback)
{
    std::optional<QString> id(canvasId);
    const models::CanvasUploadUrlResponse address = co_await getUploadUrl(id, title);
    // Tested before the upload, since all three are dereferenced below. A value that is present
    // but empty passes this test.
    if (!address.data || !address.data->preSignedUrl || !address.data->storagePath)
        throw CanvasCallError(QStringLiteral("Failed to get upload URL: missing presigned URL or storage path"));
    const QString storagePath = *address.data->storagePath;
    const CanvasUploadResult upload = co_await uploadToS3(content, *address.data->preSignedUrl);
    // An empty storage path also ends here, even after a successful upload, because the service
    // could not be told where the text lies. The result then has no error text, so `fallback` is
    // thrown; after a 403 the upload's own text is.
    if (!upload.success || storagePath.isEmpty())
        throw CanvasCallError(upload.error.value_or(fallback));
    co_return storagePath;
}

// The save is sent only once the upload has succeeded. An exception from `uploadContent` leaves
// this method before that, so no request points to text that was not stored.
QCoro::Task<models::CanvasSaveResponse> CanvasApi::saveCanvasContentV2(QString content,
                                                                       std::optional<QString> conversationId,
                                                                       std::optional<QString> description,
                                                                       QString canvasId, QString title)
{
    const QString fallback = QStringLiteral("Failed to save canvas content");
    const QString storagePath = co_await uploadContent(canvasId, title, content, fallback);
    co_return co_await saveCanvasV2(conversationId, description, canvasId, storagePath, title);
}

QCoro::Task<void> CanvasApi::updateCanvasTitle(QString canvasId, QString title)
{
    json::Json body = json::Json::object();
    body["title"] = json::toStd(title);
    co_await callWithoutResult(ApiRequest::patch(endpoint().canvasDetail(canvasId)).body(std::move(body)));
}

// Sends an empty JSON object along with the DELETE.
QCoro::Task<void> CanvasApi::deleteCanvas(QString canvasId)
{
    co_await callWithoutResult(ApiRequest::del(endpoint().canvasDetail(canvasId)).body(emptyObject()));
}

QCoro::Task<models::CanvasExportResponse> CanvasApi::exportCanvas(QString canvasId, QString format)
{
    // Checked before a request is built, and case counts: "pdf" passes, "PDF" throws. As this is a
    // coroutine, the exception reaches the caller when it awaits the task.
    if (format != QLatin1String("pdf") && format != QLatin1String("docx"))
        throw CanvasCallError(QStringLiteral("Invalid format. Must be \"pdf\" or \"docx\""));
    json::Json body = json::Json::object();
    body["format"] = json::toStd(format);
    // Put together here from the version 1 base, with the same encoding as the endpoint's
    // `segment`: canvas "a/b" gives "/canvas/a%2Fb/export" after the base.
    const QString address = endpoint().baseUrl() + QStringLiteral("/canvas/")
                            + QString::fromLatin1(QUrl::toPercentEncoding(canvasId)) + QStringLiteral("/export");
    ApiRequest request = ApiRequest::post(address).body(std::move(body));
    co_return co_await call(std::move(request), &models::canvasExportResponseFromJson);
}

QCoro::Task<models::CanvasAddToKnowledgeResponse> CanvasApi::addCanvasToKnowledgeV2(
    QString canvasId, models::CanvasAddToKnowledgeV2Request request)
{
    ApiRequest post = ApiRequest::post(endpoint().canvasAddToKnowledgeV2(canvasId)).body(request.toJson());
    co_return co_await call(std::move(post), &models::canvasAddToKnowledgeResponseFromJson);
}

// Follows the same order as `saveCanvasContentV2`, but the last step files the stored text under
// knowledge. An unset conversation or folder is handed on unset, and `toJson` of the request
// decides how it is written.
QCoro::Task<models::CanvasAddToKnowledgeResponse> CanvasApi::addCanvasToKnowledgeContentV2(
    QString canvasId, QString content, std::optional<QString> conversationId, std::optional<QString> folderId,
    QString title)
{
    const QString fallback = QStringLiteral("Failed to add canvas to knowledge");
    const QString storagePath = co_await uploadContent(canvasId, title, content, fallback);
    models::CanvasAddToKnowledgeV2Request request;
    request.title = title;
    request.storagePath = storagePath;
    request.conversationId = conversationId;
    request.folderId = folderId;
    co_return co_await addCanvasToKnowledgeV2(canvasId, request);
}

QCoro::Task<models::CanvasSharedMemberResponse> CanvasApi::getCanvasSharedMembers(QString documentId)
{
    json::Json query = json::Json::object();
    query["take"] = kSharedMembersTake;
    query["page"] = 1;
    // Sent as the string "true" and not as a JSON boolean. Only the first page is read, so at most
    // kSharedMembersTake members are asked for.
    query["isShared"] = "true";
    ApiRequest request = ApiRequest::get(endpoint().documentShareUsers(documentId)).query(std::move(query));
    co_return co_await call(std::move(request), &models::canvasSharedMemberResponseFromJson);
}

} // namespace kestrum::api

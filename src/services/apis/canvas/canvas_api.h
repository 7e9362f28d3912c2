#pragma once

#include "models/remote/canvas_response/canvas_add_to_knowledge_response.h"
#include "models/remote/canvas_response/canvas_data_response.h"
#include "models/remote/canvas_response/canvas_detail_response.h"
#include "models/remote/canvas_response/canvas_export_response.h"
#include "models/remote/canvas_response/canvas_latest_response.h"
#include "models/remote/canvas_response/canvas_save_response.h"
#include "models/remote/canvas_response/canvas_shared_member_response.h"
#include "models/remote/canvas_response/canvas_upload_url_response.h"
#include "models/remote/canvas_response/conversation_canvas_list_response.h"
#include "services/apis/api.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace kestrum::api {

// A canvas call that failed on the client's side of the service: a bad
// export format, an upload address missing from the answer, an upload the
// storage refused. Its text is for people and never holds an address.
class CanvasCallError : public std::runtime_error {
public:
    explicit CanvasCallError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
};

// How an upload of canvas text to the storage went. `error` never holds the
// address (it is pre-signed): only the status or the kind of failure.
struct CanvasUploadResult {
    bool success = false;
    std::optional<QString> error;
};

// Canvases. Every method sends "Authorization" and "X-Org-Id" of the
// current workspace, except the upload to the storage, which sends neither.
// Canvas identifiers are the canvases' external identifiers.
class CanvasApi : public Api {
public:
    explicit CanvasApi(core::Container &container);
    ~CanvasApi() override;

    static constexpr qint64 kConversationCanvasTake = 20;
    static constexpr qint64 kSharedMembersTake = 50;

    // One page of the workspace's canvases.
    QCoro::Task<models::ListCanvasResponse> getListCanvasKnowledge(models::ListCanvasKnowledgeRequest request);
    // One canvas in full.
    QCoro::Task<models::CanvasDetailResponse> getCanvasDetail(QString canvasId);
    // The first 20 canvases made in a conversation.
    QCoro::Task<models::ConversationCanvasListResponse> getCanvasListByConversationId(QString conversationId);
    // The workspace's latest canvas, for the home screen.
    QCoro::Task<models::CanvasLatestResponse> getLatestCanvas();
    // A new empty canvas.
    QCoro::Task<models::CanvasSaveResponse> createCanvas();

    // Saves canvas text: an upload address, the text to the storage, then
    // the save itself. A missing address or a refused upload throws
    // CanvasCallError; the service's refusals CommonErrorResponse.
    QCoro::Task<models::CanvasSaveResponse> saveCanvasContentV2(QString content, std::optional<QString> conversationId,
                                                                std::optional<QString> description, QString canvasId,
                                                                QString title);
    // Where to upload a canvas's text to; "externalCanvasId" is always sent
    // (null without one).
    QCoro::Task<models::CanvasUploadUrlResponse> getUploadUrl(std::optional<QString> canvasId, QString title);
    // PUTs the text as UTF-8 "text/markdown" to a pre-signed address, with
    // no service header. Never throws, except when cancelled.
    QCoro::Task<CanvasUploadResult> uploadToS3(QString content, QString preSignedUrl);
    // Records a save of text already uploaded to `storagePath`.
    QCoro::Task<models::CanvasSaveResponse> saveCanvasV2(std::optional<QString> conversationId,
                                                         std::optional<QString> description, QString canvasId,
                                                         QString storagePath, QString title);

    QCoro::Task<void> updateCanvasTitle(QString canvasId, QString title);
    QCoro::Task<void> deleteCanvas(QString canvasId);
    // Asks the service for a PDF ("pdf") or Word ("docx") file of the canvas.
    // Any other format throws CanvasCallError before a request goes out.
    QCoro::Task<models::CanvasExportResponse> exportCanvas(QString canvasId, QString format);

    // Uploads the text as for a save, then adds the canvas to the knowledge
    // base (in `folderId`, or the root).
    QCoro::Task<models::CanvasAddToKnowledgeResponse> addCanvasToKnowledgeContentV2(
        QString canvasId, QString content, std::optional<QString> conversationId, std::optional<QString> folderId,
        QString title);
    QCoro::Task<models::CanvasAddToKnowledgeResponse> addCanvasToKnowledgeV2(
        QString canvasId, models::CanvasAddToKnowledgeV2Request request);

    // The first 50 members the canvas's document is shared with.
    QCoro::Task<models::CanvasSharedMemberResponse> getCanvasSharedMembers(QString documentId);

private:
    // The upload steps that save and add-to-knowledge share: gives the
    // storage path of the uploaded text, or throws CanvasCallError with the
    // upload's failure, else `fallback`.
    QCoro::Task<QString> uploadContent(QString canvasId, QString title, QString content, QString fallback);

    // The storage's own client: none of the service's headers, cookies or
    // sign-out rule. Its replies end as cancelled when this object goes.
    std::unique_ptr<QNetworkAccessManager> m_storage;
    // Expires with this object: a storage wait that ends after it touches
    // nothing of it.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace kestrum::api

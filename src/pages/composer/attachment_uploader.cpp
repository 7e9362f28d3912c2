#include "pages/composer/attachment_uploader.h"

#include "services/apis/upload/api_pre_signed_upload.h"
#include "services/apis/upload/api_upload_pre_signed_url.h"

#include <QUrl>

#include <stdexcept>

namespace kestrum::composer {

ChatAttachmentUploader::ChatAttachmentUploader(core::Container &container)
    : m_container(container)
{
}

QCoro::Task<StoredAttachment> ChatAttachmentUploader::upload(QString localPath, QString name)
{
    api::ApiPreSignedUpload addresses(m_container);
    // A named request: this compiler destroys a braced temporary inside a
    // co_await expression twice.
    models::PreSignedUploadRequest request{name, QStringLiteral("chat_ask")};
    const models::GetPreSignedUploadResponse answer = co_await addresses.getPreSignedUpload(std::move(request));
    if (!answer.data || !answer.data->preSignedUrl || !answer.data->path)
        throw std::runtime_error("The service gave no upload address.");
    api::ApiUploadPreSignedUrl storage(m_container);
    if (!co_await storage.uploadFilePreSignedUrl(localPath, *answer.data->preSignedUrl))
        throw std::runtime_error("The storage did not take the file.");
    // The address without its signature: the signature is a credential.
    const QUrl url = QUrl(*answer.data->preSignedUrl).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    co_return StoredAttachment{*answer.data->path, url.toString()};
}

} // namespace kestrum::composer

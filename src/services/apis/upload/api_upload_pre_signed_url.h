#pragma once

#include "services/apis/api.h"

namespace kestrum::api {

// Sends a small file (an image, an attachment) whole to an upload address
// handed out by ApiPreSignedUpload. The address is the only credential: no
// authorisation or workspace header goes out, and the storage's answers
// never sign anyone out.
class ApiUploadPreSignedUrl : public Api {
public:
    using Api::Api;

    // True when the storage took the file (any 2xx). A file that cannot be
    // read throws std::runtime_error; a transport failure NetworkFailure.
    QCoro::Task<bool> uploadFilePreSignedUrl(QString localPath, QString preSignedUrl);

    // The content type sent for a path: by the text after its last ".",
    // lower-cased (jpg/jpeg, png, gif, webp), else "application/octet-stream".
    static QByteArray contentTypeFor(const QString &path);
};

} // namespace kestrum::api

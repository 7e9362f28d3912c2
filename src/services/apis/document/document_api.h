#pragma once

#include "models/remote/document/document_response.h"
#include "services/apis/api.h"

#include <QStringList>

namespace kestrum::api {

// Knowledge documents by identifier (file names, storage keys and status of
// the sources of an answer), and the preview data of a web link.
class DocumentApi : public Api {
public:
    using Api::Api;

    // The documents of the current workspace with these identifiers, asked
    // for in one "docIds" value joined with ",".
    QCoro::Task<models::DocumentResponse> listDocumentsByIds(QStringList documentIds);

    // Title, description and image of the web page at `address`, read by the
    // service's web application. No service header goes out and the sign-out
    // rule does not apply: an error status throws NetworkFailure (BadResponse),
    // never CommonErrorResponse.
    QCoro::Task<models::LinkPreviewResponse> getLinkPreview(QString address);
};

} // namespace kestrum::api

#pragma once

#include "models/remote/pre_signed_upload/pre_signed_upload_response.h"
#include "services/apis/api.h"

namespace kestrum::api {

// Hands out one upload address for a small file: a chat attachment
// ("chat_ask"), a workspace logo ("logo_org"), a profile image
// ("avatar_user") or an agent avatar ("avatar_agent"). The ordinary method:
// the 401 rule applies and an error status throws CommonErrorResponse.
class ApiPreSignedUpload : public Api {
public:
    using Api::Api;

    QCoro::Task<models::GetPreSignedUploadResponse> getPreSignedUpload(models::PreSignedUploadRequest request);
};

} // namespace kestrum::api

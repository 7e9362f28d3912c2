#pragma once

#include "services/apis/api.h"
#include "services/apis/chat/byte_chunk_stream.h"

namespace kestrum::api {

// An API whose answers may be read while they arrive. A streamed request
// follows the same headers and the same 401 rule as every other request;
// it has the connect and send limits of the object (or of the request) and,
// in place of a receive limit, the idle limit of streams (kStreamIdleLimit,
// on the container's clock); its cancel token stops it before or after the
// answer began.
class StreamingApi : public Api {
public:
    using Api::Api;

protected:
    // Sends `request` and returns once the answer's head is in; the body is
    // left to read. Throws RequestCancelled or NetworkFailure when no answer
    // began.
    QCoro::Task<StreamedResponse> sendStreamed(ApiRequest request);
};

} // namespace kestrum::api

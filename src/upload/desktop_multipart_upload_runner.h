#pragma once

#include "upload/multipart_upload_runner.h"

namespace kestrum::upload {

// The runner of the desktop upload service. It behaves exactly like the
// handheld one; it exists so that the desktop can tune it on its own.
class DesktopMultipartUploadRunner final : public MultipartUploadRunner {
public:
    using MultipartUploadRunner::MultipartUploadRunner;
};

} // namespace kestrum::upload

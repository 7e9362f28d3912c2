#pragma once

#include "upload/upload_service.h"

#include <memory>

namespace kestrum::core {
class Container;
}

namespace kestrum::upload {

// Builds the handheld upload service: the upload calls on a client of their
// own, a storage client with time limits of 120 s and no service headers,
// the multipart runner over both, and 3 files in transfer at once.
class UploadServiceFactory {
public:
    static constexpr int kFileConcurrency = 3;
    static std::unique_ptr<UploadService> create(core::Container &container);
};

// The same for the desktop, with its own runner and 6 files at once.
class DesktopUploadServiceFactory {
public:
    static constexpr int kFileConcurrency = 6;
    static std::unique_ptr<UploadService> create(core::Container &container);
};

// The factory the container's device type asks for: the desktop one on a
// desktop, the handheld one otherwise.
std::unique_ptr<UploadService> createUploadServiceForDevice(core::Container &container);

} // namespace kestrum::upload

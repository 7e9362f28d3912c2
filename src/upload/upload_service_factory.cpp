/*
 * Wires an upload service together from a container. Both factories go through build and differ
 * only in the runner type and the number of files in transfer; createUploadServiceForDevice picks
 * between them.
 */
#include "upload/upload_service_factory.h"

#include "core/container.h"
#include "upload/desktop_multipart_upload_runner.h"
#include "upload/upload_storage_client.h"
#include "upload/upload_api.h"

namespace kestrum::upload {

namespace {
template <class Runner>
std::unique_ptr<UploadService> build(core::Container &container, int fileConcurrency)
{
    auto api = std::make_shared<UploadApi>(container);
    auto storage = std::make_shared<UploadStorageClient>(std::chrono::seconds(120));
    // The runner gets plain references to the API and the storage client, so both must outlive it.
    // The service is handed shared ownership of all three for that.
    auto runner = std::make_shared<Runner>(*api, *storage, container.clock());
    return std::make_unique<UploadService>(api, runner, storage, fileConcurrency, container.clock());
}
} // namespace

std::unique_ptr<UploadService> UploadServiceFactory::create(core::Container &container)
{
    return build<MultipartUploadRunner>(container, kFileConcurrency);
}

std::unique_ptr<UploadService> DesktopUploadServiceFactory::create(core::Container &container)
{
    return build<DesktopMultipartUploadRunner>(container, kFileConcurrency);
}

std::unique_ptr<UploadService> createUploadServiceForDevice(core::Container &container)
{
    if (container.isDesktop())
        return DesktopUploadServiceFactory::create(container);
    return UploadServiceFactory::create(container);
}

} // namespace kestrum::upload

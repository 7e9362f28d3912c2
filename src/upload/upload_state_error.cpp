/*
 * Rethrows a stored exception so that the first matching handler picks its text.
 */
#include "upload/upload_state_error.h"

#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"

namespace kestrum::upload {

QString failureText(const std::exception_ptr &failure)
{
    // Rethrowing a null pointer is undefined behaviour.
    if (!failure)
        return {};
    try {
        std::rethrow_exception(failure);
    } catch (const UploadStateError &error) {
        // This handler must precede the std::exception one, which would also match and lose the
        // prefix.
        return QStringLiteral("Bad state: ") + error.message();
    } catch (const api::NetworkFailure &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

} // namespace kestrum::upload

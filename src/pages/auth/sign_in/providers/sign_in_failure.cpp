/*
 * Sorts any exception of a sign-in request into one of five kinds and supplies the text for it.
 * attempt() catches the exception and passes it to of(), which rethrows it to match its type and
 * fills in the kind, the log detail and, for a service error record, the message. The screens then
 * work with a plain value instead of an exception.
 */
#include "pages/auth/sign_in/providers/sign_in_failure.h"

#include "core/cancelled.h"
#include "core/json.h"
#include "generated/l10n.h"
#include "services/apis/common_error_response.h"
#include "services/apis/network_failure.h"

namespace kestrum {

SignInFailure SignInFailure::of(const std::exception_ptr &error)
{
    SignInFailure failure;
    try {
        // Rethrowing is how the stored exception's type is recovered. The first matching handler
        // wins, so the specific types stand before std::exception.
        std::rethrow_exception(error);
    } catch (const core::Cancelled &) {
        failure.kind = Kind::Cancelled;
    } catch (const api::CommonErrorResponse &rejection) {
        failure.kind = rejection.httpStatus >= 500 ? Kind::Server : Kind::Rejected;
        failure.serviceMessage = rejection.message;
        failure.detail = QStringLiteral("service error, status %1").arg(rejection.httpStatus);
    } catch (const api::NetworkFailure &network) {
        // A timeout is tested first; then a bad response with status 404 gives Rejected, one with
        // 503 gives Server, and the rest give Network. A rejection found here has no
        // serviceMessage.
        failure.kind = network.isTimeout() ? Kind::Timeout
            : network.kind() == api::NetworkFailure::Kind::BadResponse && network.statusCode() < 500
            ? Kind::Rejected
            : network.kind() == api::NetworkFailure::Kind::BadResponse ? Kind::Server
                                                                       : Kind::Network;
        failure.detail = network.detail().isEmpty() ? QString::fromUtf8(network.what()) : network.detail();
    } catch (const json::DecodeError &unreadable) {
        failure.kind = Kind::Server;
        failure.detail = QString::fromUtf8(unreadable.what());
    } catch (const std::exception &other) {
        failure.kind = Kind::Network;
        failure.detail = QString::fromUtf8(other.what());
    } catch (...) {
        failure.kind = Kind::Network;
        failure.detail = QStringLiteral("unknown failure");
    }
    return failure;
}

QString SignInFailure::causeText() const
{
    switch (kind) {
    case Kind::Timeout:
        return S::current().auth_error_timeout();
    case Kind::Server:
        return S::current().auth_error_server();
    case Kind::Network:
    case Kind::Rejected:
    case Kind::Cancelled:
        break;
    }
    // Rejected and Cancelled also end at the network text, so callers must check the kind before
    // showing it.
    return S::current().auth_error_network();
}

} // namespace kestrum

#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <optional>
#include <variant>

namespace kestrum {

// Why a sign-in request failed, as the sign-in screens tell it.
struct SignInFailure {
    enum class Kind {
        Rejected, // the service answered with its error record (4xx): a wrong code, an unknown address, ...
        Server, // the service failed (5xx) or sent an answer that cannot be read
        Network, // no connection, connection lost
        Timeout, // the service did not answer in time
        Cancelled, // the request was cancelled: not a failure to show
    };
    Kind kind = Kind::Network;
    // The service's own message of a rejection.
    std::optional<QString> serviceMessage;
    // The failure for the log; never an address or a token.
    QString detail;

    static SignInFailure of(const std::exception_ptr &error);

    // The text for people of a failure other than a rejection (network,
    // time-out, server), in the interface language.
    QString causeText() const;
};

// A request's answer or its failure; the awaiting state decides what to show.
template <class T>
using Attempt = std::variant<T, SignInFailure>;

// Awaits `task`, turning its exception into a SignInFailure.
template <class T>
QCoro::Task<Attempt<T>> attempt(QCoro::Task<T> task)
{
    std::exception_ptr error;
    try {
        co_return Attempt<T>(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    co_return Attempt<T>(SignInFailure::of(error));
}

} // namespace kestrum

#pragma once

#include "core/json_fwd.h"
#include "core/watched_reply.h"
#include "services/apis/api_request.h"
#include "services/apis/app_api_endpoint.h"
#include "services/apis/api_response.h"
#include "services/apis/api_timeouts.h"
#include "services/apis/common_error_response.h"
#include "services/apis/network_failure.h"
#include "services/apis/response_format_error.h"

#include <QCoroTask>
#include <QNetworkReply>
#include <QString>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QNetworkAccessManager;

namespace kestrum::core {
class Container;
}

namespace kestrum::api {

// The base of every API class: the one road from the program to the service.
// Each API object owns its own HTTP client for its whole life; nothing is
// shared between API objects and nothing is kept between calls.
//
// A request ends in one of these ways:
//   - an answer (any status), returned by send() and wrapE();
//   - NetworkFailure: connect, send or receive time-out, no connection, a
//     certificate that does not verify, an answer larger than
//     kMaxAnswerBytes (read no further than that), a redirect to another
//     origin (scheme, host and port; never followed, so neither the token
//     nor the workspace nor a body goes anywhere but to the request's own
//     origin);
//   - RequestCancelled: cancelled through its token, by cancelAll(), or
//     because the API object or its container went while it ran.
// On top of wrapE the ordinary method (call, callWithoutResult) throws
// CommonErrorResponse for a status above 299 and ResponseFormatError for a
// success answer it cannot read.
//
// The token and the workspace a request carries come from the signed-in
// session (api::Session, bound in the container by the app shell).
//
// The 401 rule (wrapE): an answer with status 401 ends the session (the app
// shell's session: while the current route is neither "/sign-in" nor
// "/sign-in-otp" it signs the user out, clearing the stored sign-in and the
// current workspace, and leaves "/sign-in" as the only route); the answer
// is then handled like any other. Only a request that carried the access
// token still stored when its answer arrives can end the session: a late
// 401 for a token that has since been replaced (the user signed in again
// meanwhile), or for a request sent without a token, leaves the sign-in
// alone.
class Api {
public:
    // The most bytes one answer's body may have. The largest pages the
    // client asks for (200 rows of an audit log, a conversation's page of
    // answers with their stored events) are well under 1 MB; this leaves
    // room for sixteen times that and keeps a runaway answer from taking
    // the memory.
    static constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;

    explicit Api(core::Container &container);
    virtual ~Api();
    Api(const Api &) = delete;
    Api &operator=(const Api &) = delete;

    // The current workspace's identifier, or "" when there is none.
    QString orgId() const;

    // The time limits of every request of this object (a request may still
    // set its own). Default: connect 15 s, send 30 s, receive 30 s.
    const ApiTimeouts &timeouts() const { return m_timeouts; }
    void setTimeouts(const ApiTimeouts &timeouts) { m_timeouts = timeouts; }

    // Aborts every running request of this object; each awaiting caller
    // gets RequestCancelled.
    void cancelAll();
    // How many requests of this object are running.
    int runningRequests() const { return int(m_pending.size()); }

    // Runs one request and returns its answer, whatever the status. No 401
    // rule.
    QCoro::Task<ApiResponse> send(ApiRequest request);
    // send() with the 401 rule applied to the answer.
    QCoro::Task<ApiResponse> wrapE(ApiRequest request);

    // The error of an answer with a status above 299: the body's
    // "statusCode" and "message"; for a body that is not such an object
    // (an HTML gateway page, nothing at all) the status line's code and no
    // message.
    static CommonErrorResponse errorOf(const ApiResponse &response);

    // Whether a reply's error only reports its error status (the service
    // did answer), rather than a failed transport.
    static bool isStatusError(QNetworkReply::NetworkError error);
    // The failure a reply's transport error becomes.
    static NetworkFailure transportFailure(QNetworkReply::NetworkError error);
    // The time-out a request fails with when its limit ran out in `phase`.
    static NetworkFailure::Kind timeoutKind(core::WatchedReply::Phase phase);
    // Whether a reply of startRequest was ended because its answer sent it
    // to another origin.
    static bool redirectRefused(const QNetworkReply *reply);

    // Reads a success answer with `decoder` (a record's top-level decoder);
    // a body it cannot read (empty, not JSON, another shape) throws
    // ResponseFormatError.
    template <class Decoder>
    static auto decodeSuccess(const ApiResponse &response, Decoder decoder)
        -> std::invoke_result_t<Decoder, const json::BodyText &>
    {
        try {
            return decoder(json::BodyText(response.body));
        } catch (const json::DecodeError &error) {
            throw unreadable(error);
        }
    }

protected:
    // The ordinary method: wrapE, CommonErrorResponse for a status above
    // 299, then the success body decoded by `decoder`.
    template <class Decoder>
    QCoro::Task<std::invoke_result_t<Decoder, const json::BodyText &>> call(ApiRequest request, Decoder decoder)
    {
        const ApiResponse response = co_await callChecked(std::move(request));
        co_return decodeSuccess(response, decoder);
    }
    // The ordinary method without a result. A success answer may be empty or
    // a JSON object; anything else throws ResponseFormatError.
    QCoro::Task<void> callWithoutResult(ApiRequest request);
    // wrapE, then CommonErrorResponse for a status above 299; a success
    // answer is returned for the method to read.
    QCoro::Task<ApiResponse> callChecked(ApiRequest request);

    core::Container &container() const { return m_container; }
    // The addresses of the container's profile.
    AppApiEndpoint endpoint() const { return AppApiEndpoint(m_container); }

    // For answers read while they arrive (streamed answers): starts
    // `request` with the same address, header and cookie rules as send()
    // and hands over the running reply, which stays a child of this
    // object's HTTP client (destroying the API object destroys it). No
    // time-out and no cancel token is attached: the caller watches both.
    // `sentAuthorization`, when given, receives the "Authorization" value
    // that went out (empty when none did), for checkUnauthorized.
    QNetworkReply *startRequest(const ApiRequest &request, QByteArray *sentAuthorization = nullptr);
    // The 401 rule of wrapE, for an answer read outside it. With
    // `sentAuthorization` (from startRequest) the rule applies only while
    // that token is still the stored one; without it, whatever was sent.
    void checkUnauthorized(int statusCode, const QByteArray &verb, const QString &url,
                           std::optional<QByteArray> sentAuthorization = std::nullopt);
private:
    struct Pending;
    // An answer with the "Authorization" value its request carried.
    struct Exchange {
        ApiResponse response;
        QByteArray sentAuthorization;
    };

    // send(), keeping what the 401 rule needs.
    QCoro::Task<Exchange> exchange(ApiRequest request);

    // The error to throw for a success body that does not decode (logged).
    static ResponseFormatError unreadable(const json::DecodeError &error);

    // The answer of a reply that has ended, or what the request throws.
    static ApiResponse finish(const core::WatchedReply &watched, const QByteArray &verb, const QString &path,
                              const std::optional<CancelToken> &token, QByteArray body);
    void forget(const Pending *pending);
    // The signed-in session, as the headers and the 401 rule need it.
    QByteArray bearerToken() const;
    QString workspaceId() const;
    void applyUnauthorizedRule(const QByteArray &verb, const QString &url);

    core::Container &m_container;
    std::unique_ptr<QNetworkAccessManager> m_client;
    ApiTimeouts m_timeouts;
    std::vector<std::shared_ptr<Pending>> m_pending;
};

} // namespace kestrum::api

#pragma once

#include "core/json_fwd.h"
#include "core/optional_json.h"
#include "services/apis/api_headers.h"
#include "services/apis/api_timeouts.h"
#include "services/apis/cancel_token.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrum::api {

// One request to the service: verb, address, headers, query and body.
//   ApiRequest::get(endpoint().listMembers()).query(parameters)
//   ApiRequest::post(endpoint().cancelInvite()).body({{"email", email}})
// A GET sends its parameters as the query (json::queryString: repeated keys
// for lists, the bare key for null); the other verbs send a JSON body with
// "Content-Type: application/json". A request without body sends none.
class ApiRequest {
public:
    static ApiRequest get(QString url);
    static ApiRequest post(QString url);
    static ApiRequest put(QString url);
    static ApiRequest patch(QString url);
    static ApiRequest del(QString url);

    ApiRequest &headers(ApiHeaders headers);
    // Query parameters: a JSON object. An empty object adds no query.
    ApiRequest &query(json::Json parameters);
    // A JSON body (an empty object is sent as "{}").
    ApiRequest &body(json::Json body);
    // A body sent as it is, with its content type.
    ApiRequest &rawBody(QByteArray bytes, QByteArray contentType);
    ApiRequest &cancelWith(CancelToken token);
    // Changes the time limits of this request only.
    ApiRequest &timeouts(ApiTimeouts timeouts);

    const QByteArray &verb() const { return m_verb; }
    const QString &url() const { return m_url; }
    const ApiHeaders &headerRule() const { return m_headers; }
    const json::OptionalJson &queryParameters() const { return m_query; }
    const std::optional<QByteArray> &bodyBytes() const { return m_body; }
    const QByteArray &contentType() const { return m_contentType; }
    const std::optional<CancelToken> &cancelToken() const { return m_cancel; }
    const std::optional<ApiTimeouts> &timeoutOverride() const { return m_timeouts; }

private:
    ApiRequest(QByteArray verb, QString url);

    QByteArray m_verb;
    QString m_url;
    ApiHeaders m_headers = ApiHeaders::standard();
    json::OptionalJson m_query;
    std::optional<QByteArray> m_body;
    QByteArray m_contentType;
    std::optional<CancelToken> m_cancel;
    std::optional<ApiTimeouts> m_timeouts;
};

} // namespace kestrum::api

/*
 * Builds a request in steps: a factory fixes verb and address, then each setter stores its part
 * and returns the same object for chaining. Nothing is sent or validated here, and calling a
 * setter again replaces its earlier value.
 */
#include "services/apis/api_request.h"

#include "core/json.h"

namespace kestrum::api {

ApiRequest::ApiRequest(QByteArray verb, QString url)
    : m_verb(std::move(verb))
    , m_url(std::move(url))
{
}

ApiRequest ApiRequest::get(QString url)
{
    return ApiRequest(QByteArrayLiteral("GET"), std::move(url));
}

ApiRequest ApiRequest::post(QString url)
{
    return ApiRequest(QByteArrayLiteral("POST"), std::move(url));
}

ApiRequest ApiRequest::put(QString url)
{
    return ApiRequest(QByteArrayLiteral("PUT"), std::move(url));
}

ApiRequest ApiRequest::patch(QString url)
{
    return ApiRequest(QByteArrayLiteral("PATCH"), std::move(url));
}

ApiRequest ApiRequest::del(QString url)
{
    return ApiRequest(QByteArrayLiteral("DELETE"), std::move(url));
}

ApiRequest &ApiRequest::headers(ApiHeaders headers)
{
    // Replaces the whole rule, including extra headers added to the previous one.
    m_headers = std::move(headers);
    return *this;
}

ApiRequest &ApiRequest::query(json::Json parameters)
{
    m_query = std::move(parameters);
    return *this;
}

ApiRequest &ApiRequest::body(json::Json body)
{
    // Serialized at once, so even an empty object leaves bytes in the optional and stays distinct
    // from a request without a body.
    m_body = json::dump(body);
    m_contentType = QByteArrayLiteral("application/json");
    return *this;
}

ApiRequest &ApiRequest::rawBody(QByteArray bytes, QByteArray contentType)
{
    // Bytes and content type change together, so whichever of body() and rawBody() runs last
    // decides both.
    m_body = std::move(bytes);
    m_contentType = std::move(contentType);
    return *this;
}

ApiRequest &ApiRequest::cancelWith(CancelToken token)
{
    m_cancel = std::move(token);
    return *this;
}

ApiRequest &ApiRequest::timeouts(ApiTimeouts timeouts)
{
    m_timeouts = timeouts;
    return *this;
}

} // namespace kestrum::api

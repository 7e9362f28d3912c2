/*
 * Runs the calls of the duplicate analysis and turns their answers into typed results or
 * exceptions. Each call sends through wrapE, which applies the 401 rule but hands error statuses
 * back, so they can be reported here in this API's own exception types. A success status alone is
 * not enough: the expected field must be there and the body must decode. Starting a run and
 * reading its state report the status and the service's message, while the cluster calls throw
 * fixed texts. Network failures and cancellation pass through unchanged.
 */
#include "services/apis/analyze/analyze_api.h"

#include "core/json_record.h"
#include "models/remote/analyze/analyze_json.h"
#include "services/apis/analyze/analyze_error_body.h"

namespace kestrum::api {

namespace {

QString analyzeBase(const AppApiEndpoint &endpoint)
{
    return endpoint.baseUrl() + QStringLiteral("/knowledge/analyze");
}

// The answer's object, or none when the body is no JSON object.
std::optional<json::Document> objectOf(const QByteArray &body)
{
    try {
        return json::parseObjectDocument(json::BodyText(body));
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
}

// Decodes `R` from a success answer; none when the body does not read.
template <class R>
std::optional<R> decoded(const QByteArray &body)
{
    const std::optional<json::Document> document = objectOf(body);
    if (!document)
        return std::nullopt;
    try {
        return R::fromJson(document->root());
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
}

// Whether the payload (inside its envelope) holds `key` of the given kind.
bool payloadHas(const QByteArray &body, std::string_view key, bool (json::Value::*kind)() const)
{
    const std::optional<json::Document> document = objectOf(body);
    if (!document)
        return false;
    const json::Value payload = models::unwrapAnalyzeEnvelope(document->root());
    const std::optional<json::Value> value = json::find(payload, key);
    return value && ((*value).*kind)();
}

} // namespace

// m_what is built by text(), which reads the other three members, so it must stay declared after
// them. It is stored because what() hands out a pointer that has to stay valid as long as the
// exception. For "analyze this folder", 403 and "No access" it holds "Unable to analyze this
// folder (HTTP 403): No access".
AnalyzeApiException::AnalyzeApiException(QString action, int statusCode, std::optional<QString> serverMessage)
    : action(std::move(action))
    , statusCode(statusCode)
    , serverMessage(std::move(serverMessage))
    , m_what(text().toStdString())
{
}

QString AnalyzeApiException::text() const
{
    QString out = QStringLiteral("Unable to ") + action + QStringLiteral(" (HTTP ") + QString::number(statusCode)
                  + QStringLiteral(")");
    if (serverMessage)
        out += QStringLiteral(": ") + *serverMessage;
    return out;
}

const char *AnalyzeApiException::what() const noexcept
{
    return m_what.c_str();
}

std::optional<QString> AnalyzeApiException::messageOf(const QByteArray &body)
{
    return analyzeErrorMessage(body);
}

AnalyzeActionError::AnalyzeActionError(QString text)
    : text(std::move(text))
    , m_what(this->text.toStdString())
{
}

QCoro::Task<QString> AnalyzeApi::startAnalyze(models::AnalyzeScope scope)
{
    json::Json body = json::Json::object();
    body["scope"] = scope.toJson();
    ApiRequest request = ApiRequest::post(analyzeBase(endpoint()));
    request.body(std::move(body));
    const ApiResponse response = co_await wrapE(std::move(request));
    const QString action = QStringLiteral("analyze this folder");
    if (!response.isSuccess())
        throw AnalyzeApiException(action, response.status(), AnalyzeApiException::messageOf(response.body));
    const std::optional<models::AnalyzeStartResponse> answer = decoded<models::AnalyzeStartResponse>(response.body);
    // An answer without an identifier fails even with a success status, so the exception can name
    // HTTP 200.
    if (!answer || answer->analysisId.isEmpty())
        throw AnalyzeApiException(action, response.status(), AnalyzeApiException::messageOf(response.body));
    co_return answer->analysisId;
}

QCoro::Task<models::AnalyzeStatusResponse> AnalyzeApi::getAnalyzeStatus(QString analysisId)
{
    const QString address = analyzeBase(endpoint()) + u'/' + AppApiEndpoint::segment(analysisId);
    const ApiResponse response = co_await wrapE(ApiRequest::get(address));
    const QString action = QStringLiteral("read the analysis status");
    // Asking for a text keeps the envelope's own "status": true from passing as the state of the
    // run.
    if (!response.isSuccess() || !payloadHas(response.body, "status", &json::Value::is_string))
        throw AnalyzeApiException(action, response.status(), AnalyzeApiException::messageOf(response.body));
    const std::optional<models::AnalyzeStatusResponse> answer = decoded<models::AnalyzeStatusResponse>(response.body);
    if (!answer)
        throw AnalyzeApiException(action, response.status(), AnalyzeApiException::messageOf(response.body));
    co_return *answer;
}

QCoro::Task<models::ClusterListResponse> AnalyzeApi::listClusters(models::ClusterStatus status, int take,
                                                                  std::optional<models::ClusterKind> kind, int page)
{
    json::Json query = json::Json::object();
    query["status"] = models::analyze::wireText(status).toStdString();
    if (kind)
        query["kind"] = models::analyze::wireText(*kind).toStdString();
    // Zero means not given for both `page` and `take`: the parameter is left out of the query.
    // With page 0 and take 20 only "take" is sent, as the text "20".
    if (page != 0)
        query["page"] = std::to_string(page);
    if (take != 0)
        query["take"] = std::to_string(take);
    ApiRequest request = ApiRequest::get(analyzeBase(endpoint()) + QStringLiteral("/clusters"));
    request.query(std::move(query));
    const ApiResponse response = co_await wrapE(std::move(request));
    // Stays empty for an error status, for a missing "data" list and for a list that does not
    // decode, so one throw below covers all three.
    std::optional<models::ClusterListResponse> answer;
    if (response.isSuccess() && payloadHas(response.body, "data", &json::Value::is_array))
        answer = decoded<models::ClusterListResponse>(response.body);
    if (!answer)
        throw AnalyzeActionError(QStringLiteral("Failed to load duplicate groups"));
    co_return std::move(*answer);
}

QCoro::Task<models::ResolveClusterResponse> AnalyzeApi::resolveCluster(QString clusterId,
                                                                      models::ResolveClusterPayload payload)
{
    const QString address = analyzeBase(endpoint()) + QStringLiteral("/clusters/") + AppApiEndpoint::segment(clusterId)
                            + QStringLiteral("/resolve");
    ApiRequest request = ApiRequest::post(address);
    request.body(payload.toJson());
    const ApiResponse response = co_await wrapE(std::move(request));
    // Must come before the general failure below, which would otherwise hide the conflict. The
    // code is searched for in the raw bytes, so it is found wherever the error body carries it. A
    // success answer containing the same text is not a conflict.
    if (!response.isSuccess() && response.body.contains(ClusterConflictError::kCode))
        throw ClusterConflictError();
    std::optional<models::ResolveClusterResponse> answer;
    if (response.isSuccess() && payloadHas(response.body, "status", &json::Value::is_string))
        answer = decoded<models::ResolveClusterResponse>(response.body);
    if (!answer)
        throw AnalyzeActionError(QStringLiteral("Failed to resolve this group"));
    co_return *answer;
}

QCoro::Task<models::BulkResolveResponse> AnalyzeApi::bulkResolve(QString analysisId, QList<models::ClusterKind> kinds)
{
    json::Json body = json::Json::object();
    body["mode"] = "approve_suggestions";
    // An empty list sends no "kinds" at all, which leaves the approval unrestricted, instead of an
    // empty array.
    if (!kinds.isEmpty()) {
        json::Json names = json::Json::array();
        for (const models::ClusterKind kind : kinds)
            names.push_back(models::analyze::wireText(kind).toStdString());
        body["kinds"] = std::move(names);
    }
    const QString address
        = analyzeBase(endpoint()) + u'/' + AppApiEndpoint::segment(analysisId) + QStringLiteral("/resolve");
    ApiRequest request = ApiRequest::post(address);
    request.body(std::move(body));
    const ApiResponse response = co_await wrapE(std::move(request));
    std::optional<models::BulkResolveResponse> answer;
    // Only the type is checked, so a run with nothing left to approve, answering 0, still
    // succeeds.
    if (response.isSuccess() && payloadHas(response.body, "resolvedClusters", &json::Value::is_number))
        answer = decoded<models::BulkResolveResponse>(response.body);
    if (!answer)
        throw AnalyzeActionError(QStringLiteral("Failed to approve suggestions"));
    co_return *answer;
}

} // namespace kestrum::api

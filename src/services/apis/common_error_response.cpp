#include "services/apis/common_error_response.h"

#include "core/json.h"
#include "core/json_kinds.h"

namespace kestrum::api {

CommonErrorResponse::CommonErrorResponse(std::optional<qint64> statusCode, std::optional<QString> message,
                                         int httpStatus)
    : statusCode(statusCode)
    , message(std::move(message))
    , httpStatus(httpStatus)
{
}

CommonErrorResponse CommonErrorResponse::fromJson(const json::Json &object)
{
    const json::Path root;
    if (!object.is_object())
        json::failKind(root, "object", object);
    CommonErrorResponse out;
    if (const json::Json *value = json::find(object, "statusCode"); value && !value->is_null())
        out.statusCode = json::Kind<qint64>::read(*value, json::Path(root, "statusCode"));
    if (const json::Json *value = json::find(object, "message"); value && !value->is_null())
        out.message = json::Kind<QString>::read(*value, json::Path(root, "message"));
    return out;
}

json::Json CommonErrorResponse::toJson() const
{
    json::Json out = json::Json::object();
    out["statusCode"] = statusCode ? json::Json(*statusCode) : json::Json();
    out["message"] = message ? json::Json(message->toStdString()) : json::Json();
    return out;
}

QString CommonErrorResponse::toString() const
{
    const QString code = statusCode ? QString::number(*statusCode) : QStringLiteral("null");
    const QString text = message ? *message : QStringLiteral("null");
    return QStringLiteral("CommonErrorResponse{statusCode: ") + code + QStringLiteral(", message: ") + text
        + QLatin1Char('}');
}

QString CommonErrorResponse::shownText() const
{
    if (message && !message->trimmed().isEmpty())
        return *message;
    return toString();
}

const char *CommonErrorResponse::what() const noexcept
{
    try {
        m_what = toString().toStdString();
        return m_what.c_str();
    } catch (...) {
        return "CommonErrorResponse";
    }
}

CommonErrorResponse commonErrorResponseFromJson(const json::BodyText &body)
{
    return CommonErrorResponse::fromJson(json::parse(body.bytes()));
}

} // namespace kestrum::api

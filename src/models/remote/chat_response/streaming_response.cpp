/*
 * Gives streamed events their JSON form, resolves their type text to an enum value and builds the
 * event that reports a failure.
 */
#include "models/remote/chat_response/streaming_response.h"

#include "core/json_record.h"

namespace kestrum::models {

StreamingResponseType toStreamingResponseType(const QString &type)
{
    return json::fromWireText<StreamingResponseType>(type.toStdString());
}

KESTRUM_JSON_FIELDS(StreamingResponse,
    field("type", &Self::type),
    field("content", &Self::content),
    field("timestamp", &Self::timestamp))

StreamingResponse StreamingResponse::error(const QString &message, const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    // Milliseconds become microseconds: 00:00:01.500 is 1500, which gives 1500000. A full day
    // exceeds 32 bits, hence the qint64 factor.
    const qint64 microsecondOfDay = local.time().msecsSinceStartOfDay() * qint64(1000);
    json::Json content = json::Json::object();
    content["error"] = message.toStdString();
    return {QStringLiteral("error"), std::move(content),
            json::DateTime::local(local.date(), microsecondOfDay).toIsoString()};
}

} // namespace kestrum::models

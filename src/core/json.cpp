#include "core/json.h"

namespace kestrum::json {

Json parse(const QByteArray &body)
{
    try {
        return Json::parse(body.constBegin(), body.constEnd());
    } catch (const nlohmann::json::exception &error) {
        throw DecodeError(std::string("malformed JSON: ") + error.what());
    }
}

Json parse(const QString &body)
{
    return parse(body.toUtf8());
}

QByteArray dump(const Json &value)
{
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace kestrum::json

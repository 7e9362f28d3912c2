#include "routes/route_helpers.h"

#include <QDateTime>

namespace kestrum::standin::helpers {

std::string nowIso()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

Json *findById(Json &items, const std::string &id)
{
    for (Json &item : items) {
        if (item.is_object() && item.value("id", "") == id)
            return &item;
    }
    return nullptr;
}

std::string textOf(const Json &body, const char *key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace kestrum::standin::helpers

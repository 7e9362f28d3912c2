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

Json withOrigin(Json value, const std::string &origin)
{
    static const std::string placeholder = "{{origin}}";
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + origin.size()))
            text.replace(at, placeholder.size(), origin);
        return text;
    }
    if (value.is_structured()) {
        for (Json &child : value)
            child = withOrigin(std::move(child), origin);
    }
    return value;
}

} // namespace kestrum::standin::helpers

/*
 * Finds a header by name, ignoring case; the first match wins and a missing name gives a null
 * QByteArray.
 */
#include "services/apis/api_response.h"

namespace kestrum::api {

QByteArray ApiResponse::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace kestrum::api

#include "paging.h"

#include <algorithm>

namespace kestrum::standin::paging {

qint64 number(const Request &request, const QString &key, qint64 fallback)
{
    bool ok = false;
    const qint64 value = request.queryValue(key).toLongLong(&ok);
    return ok ? value : fallback;
}

Json slice(const Json &rows, qint64 page, qint64 take)
{
    Json out = Json::array();
    const qint64 total = qint64(rows.size());
    for (qint64 i = std::max<qint64>(0, (page - 1) * take); i < std::min(total, page * take); ++i)
        out.push_back(rows[size_t(i)]);
    return out;
}

Json meta(qint64 page, qint64 take, qint64 total)
{
    return Json{{"page", page},
                {"take", take},
                {"total", total},
                {"prev", page > 1 ? Json(page - 1) : Json()},
                {"next", page * take < total ? Json(page + 1) : Json()}};
}

} // namespace kestrum::standin::paging

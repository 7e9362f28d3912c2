/*
 * Gives handlers their view of a received request. Header lookups scan the list in the order sent,
 * query lookups return decoded values, and the body is parsed anew on each json() call.
 */
#include "standin/request.h"

namespace kestrum::standin {

QByteArray Request::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // An absent header and one sent without a value both come back empty; hasHeader() tells them
    // apart.
    return {};
}

bool Request::hasHeader(QByteArrayView name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<QByteArray> Request::headerValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

QString Request::queryValue(const QString &key) const
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QStringList Request::queryValues(const QString &key) const
{
    return query.allQueryItemValues(key, QUrl::FullyDecoded);
}

Json Request::json() const
{
    try {
        return Json::parse(body.constData(), body.constData() + body.size());
    } catch (const Json::parse_error &error) {
        // An empty body ends up here too. Server::answer() turns the exception into a 400.
        throw BadRequest(std::string("The body is not JSON: ") + error.what());
    }
}

} // namespace kestrum::standin

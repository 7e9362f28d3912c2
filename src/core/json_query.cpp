/*
 * Turns a JSON object into percent-encoded query text, one item per member or array element, and
 * can put it on a URL. For example {"ids":["a",null],"q":"x y"} gives ids=a&ids&q=x%20y.
 */
#include "core/json_query.h"

#include "core/json_kinds.h"

namespace kestrum::json {

namespace {

void appendItem(QByteArray &out, const QByteArray &key, const Json &value)
{
    // The bare empty key is nothing at all: no item, no separator.
    if (key.isEmpty() && value.is_null())
        return;
    if (!out.isEmpty())
        out += '&';
    out += key;
    if (value.is_null())
        return;
    out += '=';
    out += QUrl::toPercentEncoding(textFormOf(value));
}

} // namespace

QString queryString(const Json &parameters)
{
    if (!parameters.is_object())
        failKind(Path(), "object of query parameters", parameters);
    QByteArray out;
    for (const auto &[name, value] : parameters.get_ref<const Json::object_t &>()) {
        const QByteArray key = QUrl::toPercentEncoding(toQString(name));
        // Only one level is spread: an array inside the array becomes compact JSON, so [[1,2]]
        // gives key=%5B1%2C2%5D.
        if (value.is_array()) {
            for (const Json &element : value)
                appendItem(out, key, element);
        } else {
            appendItem(out, key, value);
        }
    }
    return QString::fromLatin1(out);
}

QUrl withQuery(QUrl url, const Json &parameters)
{
    const QString query = queryString(parameters);
    // A null QString removes the query together with its "?"; an empty but non-null one would
    // leave the "?" behind.
    if (query.isEmpty())
        url.setQuery(QString());
    else
        url.setQuery(query, QUrl::StrictMode);
    return url;
}

} // namespace kestrum::json

#pragma once

// Query parameters of a GET request, built from a request record's toJson():
//   text            key=text
//   number          key=12 (a real as 12.5)
//   boolean         key=true / key=false
//   null            key            (the bare key, no "="; nothing for the empty key)
//   array           the key once per element: ids=a&ids=b (an empty array writes nothing)
//   object          key=<compact JSON>
// Keys keep the object's order. Keys and values are percent-encoded (every
// character but letters, digits and "-._~"), so "+", "&" and "=" inside a
// value survive the trip.

#include "core/json.h"

#include <QString>
#include <QUrl>

namespace kestrum::json {

// "page=1&take=10&keyword=a%2Bb"; the empty text for an empty object.
// Throws DecodeError when `parameters` is not an object.
QString queryString(const Json &parameters);

// `url` with its query replaced by the encoded parameters (none when empty).
QUrl withQuery(QUrl url, const Json &parameters);

} // namespace kestrum::json

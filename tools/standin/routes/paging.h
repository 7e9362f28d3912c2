#pragma once

// Paging helpers of the stand-in's list answers.

#include "standin/request.h"

namespace kestrum::standin::paging {

// A whole-number query parameter, `fallback` when absent or not a number.
qint64 number(const Request &request, const QString &key, qint64 fallback);

// One page of `rows` (page from 1).
Json slice(const Json &rows, qint64 page, qint64 take);

// The "meta" object of a paged answer: page, take, total, prev and next
// (null where there is no such page).
Json meta(qint64 page, qint64 take, qint64 total);

} // namespace kestrum::standin::paging

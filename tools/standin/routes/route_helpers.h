#pragma once

// Small helpers the route files share.

#include "standin/request.h"

#include <string>

namespace kestrum::standin::helpers {

// The current time as the service writes it (UTC, milliseconds).
std::string nowIso();

// The object of `items` whose "id" is `id`, or nullptr.
Json *findById(Json &items, const std::string &id);

// The text under `key`, empty when absent or not a text.
std::string textOf(const Json &body, const char *key);

// `value` with "{{origin}}" in every text replaced by `origin` (the
// server's own address), so that fixture addresses reach this server on
// whatever port it listens.
Json withOrigin(Json value, const std::string &origin);

} // namespace kestrum::standin::helpers

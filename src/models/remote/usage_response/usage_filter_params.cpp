/*
 * Turns the filter's lists into JSON query keys, leaving out the empty ones.
 */
#include "models/remote/usage_response/usage_filter_params.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

void appendList(json::Json &query, const char *key, const QStringList &values)
{
    // Without this return an empty list would still add its key, with an empty array.
    if (values.isEmpty())
        return;
    json::Json array = json::Json::array();
    for (const QString &value : values)
        array.push_back(json::toStd(value));
    query[key] = std::move(array);
}

} // namespace

void UsageFilterParams::appendTo(json::Json &query) const
{
    appendList(query, "model", model);
    appendList(query, "userId", userId);
    appendList(query, "activityType", activityType);
}

json::Json UsageFilterParams::toQueryParameters() const
{
    // Starting as an object keeps the result {} rather than null when no list has elements.
    json::Json query = json::Json::object();
    appendTo(query);
    return query;
}

} // namespace kestrum::models

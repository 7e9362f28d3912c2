/*
 * Builds the query of the credit breakdown from its own fields and then lets the usage filter add
 * its keys to the same object.
 */
#include "models/remote/usage_response/breakdown_credit_request.h"

#include "core/json_record.h"

namespace kestrum::models {

json::Json BreakdownCreditRequest::toJson() const
{
    using namespace json;
    // Built once, on the first call, and shared by later ones.
    static const auto table = std::tuple{field("timeRange", &BreakdownCreditRequest::timeRange),
                                         field("dimension", &BreakdownCreditRequest::dimension),
                                         field("startDate", &BreakdownCreditRequest::startDate, omitUnset),
                                         field("endDate", &BreakdownCreditRequest::endDate, omitUnset)};
    Json query = encodeFields(*this, table);
    filter.appendTo(query);
    return query;
}

} // namespace kestrum::models

/*
 * Decodes the subscription answer through nested field tables, from the outer status and data down
 * to the plan features. The credit figures use the textForm rule and stay texts, while the storage
 * size is a number. The period bounds are kept as texts too, with no date parsing here.
 */
#include "models/remote/usage_response/subscription_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(PlanFeatures,
    field("cloudStorage", &Self::cloudStorage))

KESTRUM_JSON_FIELDS(SubscriptionData,
    field("creditsAllocation", &Self::creditsAllocation, textForm),
    field("creditsUsed", &Self::creditsUsed, textForm),
    field("currentPeriodStart", &Self::currentPeriodStart),
    field("currentPeriodEnd", &Self::currentPeriodEnd),
    field("planFeatures", &Self::planFeatures))

KESTRUM_JSON_FIELDS(SubscriptionResponse,
    field("data", &Self::data),
    field("status", &Self::status))

SubscriptionResponse subscriptionResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SubscriptionResponse>(body);
}

} // namespace kestrum::models

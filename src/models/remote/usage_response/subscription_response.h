#pragma once

// The part of the workspace's current subscription that the usage screens
// read: the credits granted and used in the current period, the period, and
// the plan's storage size.

#include "core/json_record_fwd.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct PlanFeatures {
    double cloudStorage = 0; // gigabytes of 1073741824 bytes
    KESTRUM_JSON_RECORD(PlanFeatures)
};

struct SubscriptionData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString creditsAllocation READ creditsAllocationText)
    Q_PROPERTY(QString creditsUsed READ creditsUsedText)
    Q_PROPERTY(QString currentPeriodStart READ currentPeriodStartText)
    Q_PROPERTY(QString currentPeriodEnd READ currentPeriodEndText)
    Q_PROPERTY(double cloudStorage READ cloudStorage)

public:
    // The credit figures as the service wrote them, whatever JSON value they
    // came as (1000 gives "1000", 1000.5 gives "1000.5").
    std::optional<QString> creditsAllocation;
    std::optional<QString> creditsUsed;
    std::optional<QString> currentPeriodStart; // ISO 8601 date-time text as sent
    std::optional<QString> currentPeriodEnd;
    std::optional<PlanFeatures> planFeatures;
    KESTRUM_JSON_RECORD(SubscriptionData)

    QString creditsAllocationText() const { return creditsAllocation.value_or(QString()); }
    QString creditsUsedText() const { return creditsUsed.value_or(QString()); }
    QString currentPeriodStartText() const { return currentPeriodStart.value_or(QString()); }
    QString currentPeriodEndText() const { return currentPeriodEnd.value_or(QString()); }
    // Gigabytes of the plan; 0 without plan features.
    double cloudStorage() const { return planFeatures ? planFeatures->cloudStorage : 0.0; }
};

struct SubscriptionResponse {
    std::optional<SubscriptionData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(SubscriptionResponse)
};

SubscriptionResponse subscriptionResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

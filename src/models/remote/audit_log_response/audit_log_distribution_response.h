#pragma once

// How all audit events of the workspace spread over resource types and,
// within each, over actions.

#include "core/json_record_fwd.h"
#include "models/remote/optional_variant.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct ActionDistribution {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString action READ actionText)
    Q_PROPERTY(QVariant count READ countValue)
    Q_PROPERTY(QVariant percentage READ percentageValue)

public:
    std::optional<QString> action;
    std::optional<qint64> count;
    std::optional<double> percentage;
    KESTRUM_JSON_RECORD(ActionDistribution)

    QString actionText() const { return action.value_or(QString()); }
    QVariant countValue() const { return optionalVariant(count); }
    QVariant percentageValue() const { return optionalVariant(percentage); }
};

struct ResourceDistribution {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString resourceType READ resourceTypeText)
    Q_PROPERTY(QVariant total READ totalValue)
    Q_PROPERTY(QVariant percentage READ percentageValue)
    Q_PROPERTY(QList<kestrum::models::ActionDistribution> actions MEMBER actions)

public:
    std::optional<QString> resourceType;
    std::optional<qint64> total; // the number of events of this resource type
    std::optional<double> percentage; // computed by the service
    QList<ActionDistribution> actions;
    KESTRUM_JSON_RECORD(ResourceDistribution)

    QString resourceTypeText() const { return resourceType.value_or(QString()); }
    QVariant totalValue() const { return optionalVariant(total); }
    QVariant percentageValue() const { return optionalVariant(percentage); }
};

struct AuditLogDistributionResponse {
    QList<ResourceDistribution> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(AuditLogDistributionResponse)
};

AuditLogDistributionResponse auditLogDistributionResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models

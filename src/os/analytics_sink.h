#pragma once

#include "core/json.h"
#include "os/platform_service.h"

#include <QString>

#include <optional>

namespace kestrum::platform {

// Where analytics events and crash reports go. Unavailable until a sink is
// registered; nothing ever leaves the machine. The base drops everything.
// Callers hand over names and parameters already cleaned; a sink may throw,
// and its callers catch.
class AnalyticsSink : public PlatformService {
public:
    QString name() const override { return QStringLiteral("analytics"); }
    bool isAvailable() const override { return false; }

    // Collection on or off; a sink keeps nothing while it is off.
    virtual void setCollectionEnabled(bool enabled) { m_collectionEnabled = enabled; }
    bool isCollectionEnabled() const { return m_collectionEnabled; }

    // One event. `params` is a JSON object of numbers and texts, or absent.
    virtual void logEvent(const QString &eventName, const std::optional<json::Json> &params)
    {
        Q_UNUSED(eventName);
        Q_UNUSED(params);
    }

    // The user the following events belong to; absent clears it.
    virtual void setUserId(const std::optional<QString> &userId) { m_userId = userId; }
    const std::optional<QString> &userId() const { return m_userId; }

private:
    bool m_collectionEnabled = false;
    std::optional<QString> m_userId;
};

} // namespace kestrum::platform

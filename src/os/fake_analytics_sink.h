#pragma once

#include "os/analytics_sink.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::platform {

// Test double: keeps every call it receives, whatever the collection switch
// says, so tests see exactly what reached the sink. Can be made to fail.
class FakeAnalyticsSink : public AnalyticsSink {
public:
    struct Event {
        QString name;
        std::optional<json::Json> params;
    };

    bool isAvailable() const override { return true; }

    void setCollectionEnabled(bool enabled) override;
    void logEvent(const QString &eventName, const std::optional<json::Json> &params) override;
    void setUserId(const std::optional<QString> &userId) override;

    QList<Event> events;
    QList<bool> collectionSwitches;
    QList<std::optional<QString>> userIds;
    // When set, every call throws this message (after being recorded).
    std::optional<QString> failure;

private:
    void failIfAsked() const;
};

} // namespace kestrum::platform

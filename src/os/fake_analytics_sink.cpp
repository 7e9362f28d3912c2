/*
 * Records each call before the optional throw, so a failing call still shows up in the lists. The
 * switch and the user id also reach the base first, whose getters report them even then.
 */
#include "os/fake_analytics_sink.h"

#include <stdexcept>

namespace kestrum::platform {

void FakeAnalyticsSink::failIfAsked() const
{
    if (failure)
        throw std::runtime_error(failure->toStdString());
}

void FakeAnalyticsSink::setCollectionEnabled(bool enabled)
{
    collectionSwitches << enabled;
    AnalyticsSink::setCollectionEnabled(enabled);
    failIfAsked();
}

void FakeAnalyticsSink::logEvent(const QString &eventName, const std::optional<json::Json> &params)
{
    events << Event{eventName, params};
    failIfAsked();
}

void FakeAnalyticsSink::setUserId(const std::optional<QString> &userId)
{
    userIds << userId;
    AnalyticsSink::setUserId(userId);
    failIfAsked();
}

} // namespace kestrum::platform

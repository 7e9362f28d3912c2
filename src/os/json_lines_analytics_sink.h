#pragma once

#include "os/analytics_sink.h"

#include <functional>

class QDateTime;

namespace kestrum::platform {

// The analytics sink of the desktop: each event becomes one JSON line in a
// private file ("analytics/events.jsonl" under the app's data folder,
// folder 0700, file 0600). Nothing is sent anywhere; while collection is off
// nothing is written.
//
// A line: {"time":"<ISO 8601 UTC>","event":"<name>","params":{...},"userId":"<id>"}
// ("params" and "userId" only when present).
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    // `folder` empty: the app's data folder of the standard directories.
    explicit JsonLinesAnalyticsSink(QString folder = {});

    bool isAvailable() const override { return true; }

    void logEvent(const QString &eventName, const std::optional<json::Json> &params) override;

    QString folder() const;
    QString filePath() const;
    // Where the time of an event comes from (tests).
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    QString m_folder;
    std::function<QDateTime()> m_now;
};

} // namespace kestrum::platform

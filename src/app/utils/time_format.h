#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace kestrum {

namespace core {
class Clock;
}

// How long ago `date` was, in fixed English: "Just now", "5 minutes ago",
// "Yesterday", "3 weeks ago", "13 months ago"; "" without a date. Elapsed
// time is counted in whole units cut toward zero; future dates are "Just now".
QString formatRelativeTime(const std::optional<QDateTime> &date, const QDateTime &now);
QString formatRelativeTime(const std::optional<QDateTime> &date, const core::Clock &clock);

// A playback position or length: minutes and seconds below one hour
// ("01:05"), hours, minutes and seconds from one hour up ("1:02:05").
// Negative durations are shown as zero.
QString formatPlaybackDuration(std::chrono::milliseconds duration);

} // namespace kestrum

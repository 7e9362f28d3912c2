#pragma once

// The chart's bars and legend as QML hands them from the page's state to the
// painted chart.

#include "pages/stats_usage/daily_series.h"

#include <QObject>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

struct UsageChartData {
    Q_GADGET
    QML_ANONYMOUS
public:
    std::shared_ptr<const stats_usage::DailySeriesResult> result;

    bool operator==(const UsageChartData &other) const { return result == other.result; }
};

} // namespace kestrum

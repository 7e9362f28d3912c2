#pragma once

// The numbers of the usage screens, shared by both layouts: how a credit
// figure the service sends as text is read, and how credits and counts are
// written.

#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::stats_usage {

// A credit figure sent as text ("1000", "1000.5", "-3", "1,000",
// "1,234,567.25"), blanks around it allowed. A comma only separates groups
// of three digits before the decimal point, so "1,000" is a thousand; any
// other text, and a figure that is not finite, is no number.
std::optional<double> parseCreditFigure(QStringView text);

// Credits in a short form: "12.50", "1.5K", "2.5M". The unit is chosen
// after rounding, so 999,999 reads "1.0M" and 999.999 reads "1.0K".
QString compactCredits(double value);

// A label of the chart's credit axis: "11K", "3M", "12", "0.6". The unit is
// chosen after rounding, like compactCredits.
QString axisLabel(double value);

// A whole count with a comma before every group of three digits: "1,234,567".
QString groupedCount(qint64 value);

} // namespace kestrum::stats_usage

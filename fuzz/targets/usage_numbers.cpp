#include "fuzz_targets.h"

#include "pages/stats_usage/usage_numbers.h"

#include <cmath>

namespace kestrum::fuzz {

// Credit figures sent as text: a figure read is finite; without its
// thousands separators it reads the same; and a figure written short never
// shows a unit it has outgrown ("1000.0K").
void usageNumbers(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const std::optional<double> value = stats_usage::parseCreditFigure(text);
    if (value) {
        check(std::isfinite(*value), "a credit figure is not finite");
        QString plain = text;
        plain.remove(u',');
        check(stats_usage::parseCreditFigure(plain) == value, "the separators changed the figure");
        // Millions are the largest unit: a billion is "1000.0M".
        if (std::fabs(*value) < 9.0e8) {
            const QString shown = stats_usage::compactCredits(*value);
            check(!shown.startsWith(QStringLiteral("1000.")), "a short figure outgrew its unit: " + shown.toStdString());
            const QString label = stats_usage::axisLabel(*value);
            check(!label.startsWith(QStringLiteral("1000")), "an axis label outgrew its unit: " + label.toStdString());
        }
    }
}

} // namespace kestrum::fuzz

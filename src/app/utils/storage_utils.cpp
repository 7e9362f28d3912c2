/*
 * Derives the texts, colour and bar fraction of a storage display. One percentage, limited to 0 to
 * 100, drives the percentage text, the colour and the progress. The size texts come from
 * formatBytes and formatLimitGB, which pick a unit and leave the number to formatSize.
 */
#include "app/utils/storage_utils.h"

#include <algorithm>
#include <cmath>

namespace kestrum {

namespace {

constexpr double kMiB = 1048576.0;
constexpr double kGiB = 1073741824.0;
constexpr double kTiB = 1099511627776.0;

} // namespace

StorageDisplayInfo StorageUtils::formatStorageDisplay(qint64 usedBytes, double limitGB)
{
    StorageDisplayInfo info;
    double percentage = 0;
    // A limit of zero or less skips the division and leaves 0.
    if (limitGB > 0)
        percentage = std::min(double(usedBytes) / (limitGB * kGiB) * 100, 100.0);
    // A negative byte count ends here as 0.
    if (!std::isfinite(percentage) || percentage < 0)
        percentage = 0;
    info.percentage = percentage;
    // Also covers 0, so empty storage reads "< 1%".
    if (percentage < 1)
        info.percentageText = QStringLiteral("< 1%");
    else if (percentage >= 100)
        info.percentageText = QStringLiteral("100%");
    else if (percentage >= 10)
        info.percentageText = QString::number(std::llround(percentage)) + u'%';
    else
        info.percentageText = QString::number(percentage, 'f', 1) + u'%';
    info.usedText = formatBytes(usedBytes);
    info.limitText = formatLimitGB(limitGB);
    // Uses the unrounded percentage: 89.6 reads "90%" but still gets the medium colour.
    if (percentage >= 90)
        info.color = QColor::fromRgba(kHighColor);
    else if (percentage > 50)
        info.color = QColor::fromRgba(kMediumColor);
    else
        info.color = QColor::fromRgba(kLowColor);
    info.progress = std::clamp(percentage / 100, 0.0, 1.0);
    return info;
}

QString StorageUtils::formatBytes(qint64 bytes)
{
    const double value = double(bytes);
    if (value < kGiB)
        return formatSize(value / kMiB, QStringLiteral("MB"));
    if (value >= kTiB)
        return formatSize(value / kTiB, QStringLiteral("TB"));
    return formatSize(value / kGiB, QStringLiteral("GB"));
}

QString StorageUtils::formatLimitGB(double limitGB)
{
    // 1536 gives "1.5 TB"; 0.5 falls through to "512 MB".
    if (limitGB >= 1024)
        return formatSize(limitGB / 1024, QStringLiteral("TB"));
    if (limitGB >= 1)
        return formatSize(limitGB, QStringLiteral("GB"));
    return formatSize(limitGB * 1024, QStringLiteral("MB"));
}

QString StorageUtils::formatSize(double value, const QString &unit)
{
    QString number = QString::number(value, 'f', 1);
    // Checked after rounding, so 0.96 becomes "1.0" and then "1".
    if (number.endsWith(QLatin1String(".0")))
        number.chop(2);
    return number + u' ' + unit;
}

} // namespace kestrum

/*
 * Supplies colours from the theme and sizes for the waiting indicators. Both size functions ask
 * the device type on each call and apply the width and height units only off the desktop.
 */
#include "widgets/commons/loader_looks.h"

#include "app/device_type_detector.h"
#include "app/theme/app_colors.h"

namespace kestrum {

QColor Loaders::overlayColor()
{
    return AppColors::barrier();
}

QSizeF Loaders::overlayAnimationSize(qreal wUnit, qreal hUnit)
{
    if (DeviceTypeDetector::instance().isDesktop())
        return QSizeF(125, 120);
    // Each axis has its own unit, so the proportions may change: units of 1.2 and 1.5 give 108 by
    // 120.
    return QSizeF(90 * wUnit, 80 * hUnit);
}

QColor Loaders::spinnerColor()
{
    return AppColors::blue600();
}

QSizeF Loaders::spinnerBox(qreal size, qreal wUnit, qreal hUnit)
{
    if (DeviceTypeDetector::instance().isDesktop())
        return QSizeF(size, size);
    return QSizeF(size * wUnit, size * hUnit);
}

QColor Loaders::spinnerColorOr(const QVariant &color)
{
    // A spinner given no colour passes undefined.
    const QColor given = color.canConvert<QColor>() ? color.value<QColor>() : QColor();
    // A value that converts but names no colour, such as a misspelt string, yields an invalid
    // QColor and also falls back.
    return given.isValid() ? given : spinnerColor();
}

QColor Loaders::shimmerBase()
{
    return AppColors::gray200();
}

QColor Loaders::shimmerHighlight()
{
    return AppColors::gray50();
}

QColor Loaders::imageShimmerBase()
{
    return AppColors::gray300();
}

QColor Loaders::imageShimmerHighlight()
{
    return AppColors::white();
}

} // namespace kestrum

/*
 * Pure size and place calculations for the desktop settings pages: each result depends only on the
 * arguments.
 */
#include "platforms/desktop/pages/setting/desktop_setting_looks.h"

#include <algorithm>

namespace kestrum {

QVariantMap DesktopSettingLooks::memberRowSizes(const MemberRowView &row)
{
    return {{QStringLiteral("roleWidth"), row.showsGroups ? 235 : 100},
            {QStringLiteral("menuWidth"), row.cancelOnlyMenu ? 200 : 240},
            {QStringLiteral("menuShift"), row.cancelOnlyMenu ? 100 : 0}};
}

int DesktopSettingLooks::memberDropdownHeight(bool searching, int results)
{
    if (searching)
        return 160;
    if (results == 0)
        return 80;
    // One result gives 60, raised to 80; three give 180; five give 300, cut to 240.
    return std::clamp(results * 60, 80, 240);
}

QRectF DesktopSettingLooks::tagMenuPlacement(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                             qreal windowHeight)
{
    Q_UNUSED(windowWidth);
    const qreal below = windowHeight - (y + height);
    // Opens above only when less than 120 is left below and the space above is larger. In a window
    // 800 high, a row at y 700 of height 40 leaves 60, so top is 700 - 120 - 35 = 545.
    const bool above = below < 120 && y > below;
    const qreal left = x + width - 200;
    const qreal top = above ? y - 120 - 35 : y + height;
    return QRectF(left, top, kTagMenuWidth, above ? 1 : 0);
}

} // namespace kestrum

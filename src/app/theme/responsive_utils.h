#pragma once

#include "app/theme/app_text_style.h"

namespace kestrum {

// Text one size step up off the handheld layout.
class ResponsiveUtils {
public:
    // On a handheld the style comes back unchanged. Elsewhere a style that
    // matches a row of the fixed table (size, weight, family "Pretendard")
    // becomes that row's constant itself, so its colour and other settings
    // are dropped; any other style comes back unchanged.
    static AppTextStyle convertTextResponsive(const AppTextStyle &style);
    // The table lookup alone, whatever the device type.
    static AppTextStyle convertForDesktop(const AppTextStyle &style);
    // Equal font sizes, weights and families.
    static bool isSameStyle(const AppTextStyle &a, const AppTextStyle &b);
};

} // namespace kestrum

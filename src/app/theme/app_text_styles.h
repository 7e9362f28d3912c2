#pragma once

#include "app/theme/app_text_style.h"

namespace kestrum {

// The fixed text-style scale: family "Pretendard", letter spacing 0, no
// colour. One constant per size and weight (400 regular, 500 medium, 600
// semi-bold, 700 bold). Screens pass a constant through
// ResponsiveUtils::convertTextResponsive and then colour it.
class AppTextStyles {
public:
    static const QString &fontFamily();

    static const AppTextStyle &text12Regular();
    static const AppTextStyle &text12Medium();
    static const AppTextStyle &text12SemiBold();
    static const AppTextStyle &text12Bold();
    static const AppTextStyle &text14Regular();
    static const AppTextStyle &text14Medium();
    static const AppTextStyle &text14SemiBold();
    static const AppTextStyle &text14Bold();
    static const AppTextStyle &text16Regular();
    static const AppTextStyle &text16Medium();
    static const AppTextStyle &text16SemiBold();
    static const AppTextStyle &text16Bold();
    static const AppTextStyle &text18Regular();
    static const AppTextStyle &text18Medium();
    static const AppTextStyle &text18SemiBold();
    static const AppTextStyle &text18Bold();
    static const AppTextStyle &text20Regular();
    static const AppTextStyle &text20Medium();
    static const AppTextStyle &text20SemiBold();
    static const AppTextStyle &text20Bold();
    static const AppTextStyle &text24Regular();
    static const AppTextStyle &text24Medium();
    static const AppTextStyle &text24SemiBold();
    static const AppTextStyle &text24Bold();
    static const AppTextStyle &text30Bold();
    static const AppTextStyle &text36SemiBold();
    static const AppTextStyle &text36Bold();

    // A new small style: size 8, weight 400, line height 1.5, colour #FF252B37.
    static AppTextStyle textCustom();
};

} // namespace kestrum

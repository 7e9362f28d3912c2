/*
 * Enlarges text styles by a fixed table when the device is not a handheld. The device type is
 * asked for on each call, and the table is then searched from the top for a style equal in size,
 * weight and family. Nothing is stored between calls.
 */
#include "app/theme/responsive_utils.h"

#include "app/device_type_detector.h"
#include "app/theme/app_text_styles.h"

#include <array>

namespace kestrum {

namespace {

// Holds the accessors rather than the styles, which lets the table be constexpr: the addresses are
// known at compile time, while the styles are built when a lookup first calls them.
struct StyleRow {
    const AppTextStyle &(*input)();
    const AppTextStyle &(*result)();
};

// Tested in this order; the first match wins. 20/600 has no row and 24/600
// goes to 36.
constexpr std::array<StyleRow, 20> kStyleRows{{
    {&AppTextStyles::text12Regular, &AppTextStyles::text14Regular},
    {&AppTextStyles::text12Medium, &AppTextStyles::text14Medium},
    {&AppTextStyles::text12SemiBold, &AppTextStyles::text14SemiBold},
    {&AppTextStyles::text12Bold, &AppTextStyles::text14Bold},
    {&AppTextStyles::text14Regular, &AppTextStyles::text16Regular},
    {&AppTextStyles::text14Medium, &AppTextStyles::text16Medium},
    {&AppTextStyles::text14SemiBold, &AppTextStyles::text16SemiBold},
    {&AppTextStyles::text14Bold, &AppTextStyles::text16Bold},
    {&AppTextStyles::text16Regular, &AppTextStyles::text18Regular},
    {&AppTextStyles::text16Medium, &AppTextStyles::text18Medium},
    {&AppTextStyles::text16SemiBold, &AppTextStyles::text18SemiBold},
    {&AppTextStyles::text16Bold, &AppTextStyles::text18Bold},
    {&AppTextStyles::text18Regular, &AppTextStyles::text20Regular},
    {&AppTextStyles::text18Medium, &AppTextStyles::text20Medium},
    {&AppTextStyles::text18SemiBold, &AppTextStyles::text20SemiBold},
    {&AppTextStyles::text18Bold, &AppTextStyles::text20Bold},
    {&AppTextStyles::text20Regular, &AppTextStyles::text24Regular},
    {&AppTextStyles::text20Medium, &AppTextStyles::text24Medium},
    {&AppTextStyles::text24SemiBold, &AppTextStyles::text36SemiBold},
    {&AppTextStyles::text20Bold, &AppTextStyles::text24Bold},
}};

} // namespace

AppTextStyle ResponsiveUtils::convertTextResponsive(const AppTextStyle &style)
{
    if (DeviceTypeDetector::instance().deviceType() == DeviceType::Mobile)
        return style;
    return convertForDesktop(style);
}

AppTextStyle ResponsiveUtils::convertForDesktop(const AppTextStyle &style)
{
    // A style moves by one row per call: 12/400 becomes 14/400 and the search ends there.
    // Converting the result again would move it on to 16/400, so a style should pass through here
    // once.
    for (const StyleRow &row : kStyleRows) {
        if (isSameStyle(style, row.input()))
            return row.result();
    }
    return style;
}

bool ResponsiveUtils::isSameStyle(const AppTextStyle &a, const AppTextStyle &b)
{
    // Line height, letter spacing and colour are left out, so a recoloured constant still finds
    // its row. The sizes are compared exactly, which suits the whole numbers of the scale; a
    // scaled size such as 14.5 matches no row.
    return a.fontSize == b.fontSize && a.fontWeight == b.fontWeight && a.fontFamily == b.fontFamily;
}

} // namespace kestrum

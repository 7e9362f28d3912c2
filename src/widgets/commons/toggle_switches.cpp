/*
 * Works out a switch's colours and thumb position from its style and value, keeping no state.
 */
#include "widgets/commons/toggle_switches.h"

#include "app/theme/app_colors.h"

namespace kestrum {

SwitchLook ToggleSwitches::look(int style)
{
    SwitchLook look;
    // Any style number other than Blue gets green.
    look.onColor = AppColors::of(style == Blue ? AppColors::kBlue600 : AppColors::kGreen500);
    look.offColor = AppColors::gray200();
    look.thumbColor = AppColors::white();
    look.focusColor = AppColors::focusRing();
    return look;
}

qreal ToggleSwitches::thumbX(int style, bool on)
{
    const SwitchLook l = look(style);
    // With the default sizes, on gives 36 - 2 - 16 = 18 and off gives 2.
    return on ? l.trackWidth - l.thumbMargin - l.thumbSize : l.thumbMargin;
}

QColor ToggleSwitches::trackColor(int style, bool on)
{
    const SwitchLook l = look(style);
    return on ? l.onColor : l.offColor;
}

} // namespace kestrum

/*
 * Gives a badge its colours and text style; the sizes come from the defaults in BadgeLook. A
 * colour other than Blue is drawn gray.
 */
#include "widgets/commons/badges.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_text_styles.h"

namespace kestrum {

BadgeLook Badges::look(int color, int)
{
    BadgeLook look;
    look.textStyle = AppTextStyles::text12Medium();
    if (color == Blue) {
        look.background = AppColors::blue100();
        look.text = AppColors::blue500();
    } else {
        look.background = AppColors::gray200();
        look.text = AppColors::gray500();
    }
    return look;
}

} // namespace kestrum

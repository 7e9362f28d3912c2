/*
 * Builds the complete look of a button as a value, from a kind and a size. Each look starts from a
 * size preset, which sets the geometry and the label style, and then gets its three colours.
 * lookOf sends secondary buttons to secondaryLook, where an invalid colour stands for the default,
 * and hands the other kinds to look. No state is kept between calls.
 */
#include "widgets/commons/app_buttons.h"

#include "app/theme/app_colors.h"
#include "app/theme/app_text_styles.h"

namespace kestrum {

namespace {

// Sets geometry and label style only; the three colours stay invalid until the caller fills them
// in. An unknown size shares the Medium case, so a stray number still gives a button 28 high
// rather than one of height 0.
ButtonLook sizePreset(int size)
{
    ButtonLook look;
    switch (size) {
    case AppButtons::Sm:
        look.height = 26, look.horizontalPadding = 10, look.verticalPadding = 2, look.radius = 6;
        look.labelStyle = AppTextStyles::text14Medium();
        break;
    case AppButtons::Xl:
        look.height = 46, look.horizontalPadding = 16, look.verticalPadding = 6, look.radius = 8;
        look.labelStyle = AppTextStyles::text14Medium();
        break;
    case AppButtons::XlCompact:
        look.height = 36, look.horizontalPadding = 16, look.verticalPadding = 6, look.radius = 8;
        look.labelStyle = AppTextStyles::text14Medium();
        break;
    case AppButtons::DisplayXs:
        look.height = 36, look.horizontalPadding = 16, look.verticalPadding = 6, look.radius = 8;
        look.labelStyle = AppTextStyles::text20Medium();
        break;
    case AppButtons::Medium:
    default:
        look.height = 28, look.horizontalPadding = 10, look.verticalPadding = 4.5, look.radius = 6;
        look.labelStyle = AppTextStyles::text16Medium();
        break;
    }
    return look;
}

} // namespace

ButtonLook AppButtons::look(int kind, int size)
{
    switch (kind) {
    case Secondary:
        return secondaryLook(size, QColor(), QColor(), QColor());
    case Ghost: {
        ButtonLook look = sizePreset(Sm);
        look.background = AppColors::transparent();
        look.border = AppColors::transparent();
        look.label = AppColors::gray900();
        return look;
    }
    case Disabled: {
        ButtonLook look = sizePreset(size);
        look.background = AppColors::gray100();
        look.border = AppColors::gray200();
        look.label = AppColors::gray400();
        return look;
    }
    case Primary:
    default: {
        ButtonLook look = sizePreset(size);
        look.background = AppColors::gray900();
        look.border = AppColors::gray900();
        look.label = AppColors::white();
        return look;
    }
    }
}

ButtonLook AppButtons::secondaryLook(int size, const QColor &background, const QColor &border, const QColor &label)
{
    ButtonLook look = sizePreset(size);
    look.background = background.isValid() ? background : AppColors::white();
    look.border = border.isValid() ? border : AppColors::gray900();
    look.label = label.isValid() ? label : AppColors::gray900();
    return look;
}

ButtonLook AppButtons::lookOf(int kind, int size, const QVariant &background, const QVariant &border,
                              const QVariant &label)
{
    if (kind != Secondary)
        return look(kind, size);
    // Only colours and strings are converted. A string that names no colour becomes an invalid
    // QColor, so secondaryLook falls back for that colour alone: a border of "#ff0000" with the
    // other two undefined gives a red border on white with a gray900 label.
    const auto colour = [](const QVariant &value) {
        return value.metaType().id() == QMetaType::QColor || value.metaType().id() == QMetaType::QString
            ? value.value<QColor>()
            : QColor();
    };
    return secondaryLook(size, colour(background), colour(border), colour(label));
}

qreal AppButtons::overlayOpacity(bool pressed, bool hovered)
{
    // Pressed is tested first, so a button that is hovered and pressed at once gets 0.10; the two
    // values never add up.
    return pressed ? 0.10 : hovered ? 0.05 : 0;
}

bool AppButtons::reactsToPress(int kind, bool loading)
{
    return kind != Disabled && !loading;
}

} // namespace kestrum

/*
 * Works out the colours and error status of a text field from its state and texts. The setters
 * store a value and send the one shared signal if it differs, and the view then reads the derived
 * values again.
 */
#include "app/theme/text_field_look.h"

#include "app/theme/app_text_styles.h"
#include "app/theme/responsive_utils.h"

namespace kestrum {

namespace {
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kErrorBorder = 0xFFF04438;
constexpr QRgb kFocusBorder = 0xFF2E90FA;
constexpr QRgb kPlainBorder = 0xFFE9EAEB;
constexpr QRgb kText = 0xFF101828;
constexpr QRgb kDisabledText = 0xFFA4A7AE;
} // namespace

TextFieldLook::TextFieldLook(QObject *parent)
    : QObject(parent)
{
}

TextFieldLook::FieldColors TextFieldLook::fieldColors(TextFieldState state, bool hasError, bool focused)
{
    // The order sets the priority: a disabled field keeps the plain border whatever else holds,
    // and an error outranks focus, so a focused field with an error text gets the red border.
    if (state != TextFieldState::Disabled) {
        if (hasError)
            return {QColor::fromRgba(kWhite), QColor::fromRgba(kErrorBorder)};
        if (focused)
            return {QColor::fromRgba(kWhite), QColor::fromRgba(kFocusBorder)};
    }
    return {QColor::fromRgba(kWhite), QColor::fromRgba(kPlainBorder)};
}

void TextFieldLook::setFieldState(TextFieldState state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT changed();
}

void TextFieldLook::setErrorText(const QString &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    Q_EMIT changed();
}

void TextFieldLook::setFieldHeight(qreal height)
{
    // Compared as given: going from -1 to -2 still signals, though both mean the default height.
    if (height == m_fieldHeight)
        return;
    m_fieldHeight = height;
    Q_EMIT changed();
}

void TextFieldLook::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT changed();
}

bool TextFieldLook::hasError() const
{
    // Either source is enough, so a field in the Normal state with an error text counts as wrong
    // too.
    return m_state == TextFieldState::Error || !m_errorText.isEmpty();
}

QColor TextFieldLook::textColor() const
{
    return QColor::fromRgba(m_state == TextFieldState::Disabled ? kDisabledText : kText);
}

AppTextStyle TextFieldLook::textStyle()
{
    return ResponsiveUtils::convertTextResponsive(AppTextStyles::text14Medium());
}

} // namespace kestrum

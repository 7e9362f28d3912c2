#pragma once

#include "app/theme/app_text_style.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// Everything an AppButton draws: the size preset and the colours of its kind.
struct ButtonLook {
    Q_GADGET
    QML_VALUE_TYPE(buttonLook)
    Q_PROPERTY(qreal height MEMBER height CONSTANT)
    Q_PROPERTY(qreal horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(qreal verticalPadding MEMBER verticalPadding CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle labelStyle MEMBER labelStyle CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor label MEMBER label CONSTANT)
    Q_PROPERTY(qreal spinnerSize MEMBER spinnerSize CONSTANT)
    Q_PROPERTY(qreal spinnerStroke MEMBER spinnerStroke CONSTANT)
public:
    qreal height = 0;
    qreal horizontalPadding = 0;
    qreal verticalPadding = 0;
    qreal radius = 0;
    AppTextStyle labelStyle;
    QColor background;
    QColor border;
    QColor label;
    qreal spinnerSize = 20;
    qreal spinnerStroke = 2;

    bool operator==(const ButtonLook &) const = default;
};

// The button factory of the design system: size presets, the four kinds
// and their colours, and the press and hover feedback.
class AppButtons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum ButtonSize { Sm, Medium, Xl, XlCompact, DisplayXs };
    Q_ENUM(ButtonSize)
    enum ButtonKind { Primary, Secondary, Ghost, Disabled };
    Q_ENUM(ButtonKind)

    using QObject::QObject;

    // The look of a kind at a size. A ghost button is always small.
    Q_INVOKABLE static kestrum::ButtonLook look(int kind, int size);
    // As look(); a secondary button takes the colours given (anything that
    // is not a colour keeps its default).
    Q_INVOKABLE static kestrum::ButtonLook lookOf(int kind, int size, const QVariant &background,
                                                  const QVariant &border, const QVariant &label);
    // A secondary button in its own colours (invalid colours keep the
    // defaults: white, 0xFF101828 border and label).
    Q_INVOKABLE static kestrum::ButtonLook secondaryLook(int size, const QColor &background, const QColor &border,
                                                         const QColor &label);
    // The label-coloured overlay: 10 % while pressed, 5 % while hovered.
    Q_INVOKABLE static qreal overlayOpacity(bool pressed, bool hovered);
    // Whether a press reaches the callback: never while loading, never on
    // the disabled kind.
    Q_INVOKABLE static bool reactsToPress(int kind, bool loading);
};

} // namespace kestrum

/*
 * Declares the badge's look as a value type that QML can read, and the singleton that makes it. A
 * look starts with its sizes set, and Badges::look adds the colours and the text style.
 */
#pragma once

#include "app/theme/app_text_style.h"

#include <QColor>
#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

struct BadgeLook {
    Q_GADGET
    QML_VALUE_TYPE(badgeLook)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(qreal height MEMBER height CONSTANT)
    Q_PROPERTY(qreal horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle textStyle MEMBER textStyle CONSTANT)
public:
    QColor background;
    QColor text;
    // The sizes are defaults here because the factory does not set them; a change applies to both
    // badge colours.
    qreal height = 18;
    qreal horizontalPadding = 5;
    qreal radius = 4;
    AppTextStyle textStyle;

    bool operator==(const BadgeLook &) const = default;
};

// The label badge's colours and sizes.
class Badges : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum BadgeColor { Gray, Blue };
    Q_ENUM(BadgeColor)
    enum BadgeSize { Small };
    Q_ENUM(BadgeSize)

    using QObject::QObject;

    Q_INVOKABLE static kestrum::BadgeLook look(int color, int size);
};

} // namespace kestrum

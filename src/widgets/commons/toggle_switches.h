#pragma once

#include <QColor>
#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

struct SwitchLook {
    Q_GADGET
    QML_VALUE_TYPE(switchLook)
    Q_PROPERTY(qreal trackWidth MEMBER trackWidth CONSTANT)
    Q_PROPERTY(qreal trackHeight MEMBER trackHeight CONSTANT)
    Q_PROPERTY(qreal trackRadius MEMBER trackRadius CONSTANT)
    Q_PROPERTY(QColor onColor MEMBER onColor CONSTANT)
    Q_PROPERTY(QColor offColor MEMBER offColor CONSTANT)
    Q_PROPERTY(QColor thumbColor MEMBER thumbColor CONSTANT)
    Q_PROPERTY(qreal thumbSize MEMBER thumbSize CONSTANT)
    Q_PROPERTY(qreal thumbMargin MEMBER thumbMargin CONSTANT)
    Q_PROPERTY(int slideMs MEMBER slideMs CONSTANT)
    Q_PROPERTY(QColor focusColor MEMBER focusColor CONSTANT)
public:
    qreal trackWidth = 36;
    qreal trackHeight = 20;
    qreal trackRadius = 10;
    QColor onColor;
    QColor offColor;
    QColor thumbColor;
    qreal thumbSize = 16;
    qreal thumbMargin = 2;
    int slideMs = 200;
    QColor focusColor;

    bool operator==(const SwitchLook &) const = default;
};

// The on/off switch: its look by style and where its thumb sits.
class ToggleSwitches : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum ToggleSwitchStyle { Success, Blue };
    Q_ENUM(ToggleSwitchStyle)

    using QObject::QObject;

    Q_INVOKABLE static kestrum::SwitchLook look(int style);
    // The thumb's left edge: at the right end when on, the left end when off.
    Q_INVOKABLE static qreal thumbX(int style, bool on);
    // The track colour for the value.
    Q_INVOKABLE static QColor trackColor(int style, bool on);
};

} // namespace kestrum

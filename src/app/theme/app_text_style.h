#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// One text style: family, size in logical pixels, weight (400 regular to 700
// bold), line height as a multiple of the size, letter spacing and an
// optional colour. QML reads `font` and `lineHeightPx` (for
// Text.FixedHeight line spacing).
struct AppTextStyle {
    Q_GADGET
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
    Q_PROPERTY(qreal fontSize MEMBER fontSize)
    Q_PROPERTY(int fontWeight MEMBER fontWeight)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QFont font READ font)
    Q_PROPERTY(qreal lineHeightPx READ lineHeightPx)
public:
    QString fontFamily;
    qreal fontSize = 14;
    int fontWeight = 400;
    qreal lineHeight = 0; // 0: the font's own line spacing
    qreal letterSpacing = 0;
    QColor color; // invalid: inherited from the surrounding text

    QFont font() const;
    // The line height in pixels; the font's own line spacing without one.
    qreal lineHeightPx() const;
    // A copy in another colour.
    AppTextStyle withColor(const QColor &newColor) const;

    bool operator==(const AppTextStyle &) const = default;
};

} // namespace kestrum

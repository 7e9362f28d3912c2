#pragma once

#include <QColor>
#include <QVariant>
#include <QObject>
#include <QSizeF>
#include <qqmlintegration.h>

namespace kestrum {

// The waiting indicators: the loading overlay, the spinner, the list footer
// and the shimmer placeholders. Sizes follow the layout in use.
class Loaders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor overlayColor READ overlayColor CONSTANT)
    Q_PROPERTY(int overlayFadeMs READ overlayFadeMs CONSTANT)
    Q_PROPERTY(QColor spinnerColor READ spinnerColor CONSTANT)
    Q_PROPERTY(qreal spinnerStroke READ spinnerStroke CONSTANT)
    Q_PROPERTY(int spinnerTurnMs READ spinnerTurnMs CONSTANT)
    Q_PROPERTY(QColor shimmerBase READ shimmerBase CONSTANT)
    Q_PROPERTY(QColor shimmerHighlight READ shimmerHighlight CONSTANT)
    Q_PROPERTY(QColor imageShimmerBase READ imageShimmerBase CONSTANT)
    Q_PROPERTY(QColor imageShimmerHighlight READ imageShimmerHighlight CONSTANT)
    Q_PROPERTY(int shimmerSweepMs READ shimmerSweepMs CONSTANT)
public:
    using QObject::QObject;

    // Black at 54 %.
    static QColor overlayColor();
    static int overlayFadeMs() { return 300; }
    // The looping animation: 125 x 120 on the desktop, 90 width units by 80
    // height units on a handheld.
    Q_INVOKABLE static QSizeF overlayAnimationSize(qreal wUnit, qreal hUnit);
    // While loading the overlay takes every click; otherwise (also while it
    // still fades out) it lets them through.
    Q_INVOKABLE static bool overlayBlocksInput(bool loading) { return loading; }

    static QColor spinnerColor();
    static qreal spinnerStroke() { return 2; }
    static int spinnerTurnMs() { return 1000; }
    // The spinner's box: points on the desktop; on a handheld the width in
    // width units and the height in height units.
    Q_INVOKABLE static QSizeF spinnerBox(qreal size, qreal wUnit, qreal hUnit);
    // A given colour, or blue without one.
    Q_INVOKABLE static QColor spinnerColorOr(const QVariant &color);
    // The space above and below the list footer's spinner: 16 height units.
    Q_INVOKABLE static qreal loadMoreSpacing(qreal hUnit) { return 16 * hUnit; }

    static QColor shimmerBase();
    static QColor shimmerHighlight();
    static QColor imageShimmerBase();
    static QColor imageShimmerHighlight();
    static int shimmerSweepMs() { return 1500; }
};

} // namespace kestrum

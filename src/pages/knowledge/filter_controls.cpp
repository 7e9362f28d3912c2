#include "pages/knowledge/filter_controls.h"

namespace kestrum::filter_controls {

QColor colorFromHex(const QString &code)
{
    QString digits = code;
    digits.remove(QLatin1Char('#'));
    for (const QChar c : digits) {
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex)
            return QColor::fromRgba(0xFF717680u);
    }
    // The low 32 bits are the last eight digits.
    bool ok = false;
    const uint number = (QStringLiteral("FF") + digits).right(8).toUInt(&ok, 16);
    return ok ? QColor::fromRgba(number) : QColor::fromRgba(0xFF717680u);
}

QStringList statusesAfterTap(const QStringList &selected, const QString &tapped)
{
    if (selected.contains(tapped))
        return {};
    return {tapped};
}

QStringList tagsAfterTap(const QStringList &selected, const QString &tapped)
{
    QStringList next = selected;
    if (next.contains(tapped))
        next.removeAll(tapped);
    else
        next.append(tapped);
    return next;
}

AdaptiveMenuPositioner AdaptiveMenuPositioner::compute(QPointF anchorTopLeft, QSizeF anchorSize, double menuHeight,
                                                       double screenHeight, double gap, double belowGap)
{
    const double y = anchorTopLeft.y();
    const double bottom = y + anchorSize.height();
    const double below = screenHeight - bottom;
    // Comparisons with a value that is not a number are false: below.
    const bool above = below < menuHeight && y > below;
    if (!above)
        return {bottom + belowGap, 0};
    return {y - menuHeight - gap, screenHeight - y + gap};
}

} // namespace kestrum::filter_controls

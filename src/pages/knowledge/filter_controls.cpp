/*
 * Pure functions that work out a tag's colour and the next selection after a tap; they return new
 * values and leave the caller's lists untouched.
 */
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
    // "A1B2C3" becomes "FFA1B2C3", opaque; "80A1B2C3" loses the added "FF" again and keeps alpha
    // 80; "ABC" gives "FFABC", read as 0x000FFABC with alpha 0. At most eight checked digits
    // remain, so the number fits 32 bits.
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

} // namespace kestrum::filter_controls

#pragma once

// The rules of the knowledge filter controls that are not drawing: a tag's
// colour from its code, what a tap on a processing status or a tag makes of
// the selection, and where a popup menu opens beside the control that opened it.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace kestrum::filter_controls {

// "#" signs dropped, "FF" put in front, read as a hexadecimal number whose
// low 32 bits are alpha, red, green and blue: six digits give an opaque
// colour, eight keep their own alpha, fewer than six (an empty code among
// them) give a colour with alpha 0. Grey 0xFF717680 for a code that is not
// hexadecimal.
QColor colorFromHex(const QString &code);

// A tap on a status: the selected one is taken off (nothing stays
// selected), any other becomes the only one.
QStringList statusesAfterTap(const QStringList &selected, const QString &tapped);
// A tap on a tag: taken off when selected, else added at the end.
QStringList tagsAfterTap(const QStringList &selected, const QString &tapped);

// Where a popup menu opens: its top edge from the top of the screen and its
// bottom inset from the bottom, in logical pixels.
struct AdaptiveMenuPositioner {
    double top = 0;
    double bottomInset = 0;

    // Above the anchor only when the room below is smaller than the menu and
    // the room above is larger than the room below (any value that is not a
    // number opens it below). Below: `belowGap` under the anchor. Above: its
    // bottom edge `gap` over the anchor's top.
    static AdaptiveMenuPositioner compute(QPointF anchorTopLeft, QSizeF anchorSize, double menuHeight,
                                          double screenHeight, double gap, double belowGap = 0);
    bool operator==(const AdaptiveMenuPositioner &) const = default;
};

} // namespace kestrum::filter_controls

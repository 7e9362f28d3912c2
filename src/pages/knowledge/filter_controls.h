#pragma once

// The rules of the knowledge filter controls that are not drawing: a tag's
// colour from its code and what a tap on a processing status or a tag makes
// of the selection.

#include <QColor>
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

} // namespace kestrum::filter_controls

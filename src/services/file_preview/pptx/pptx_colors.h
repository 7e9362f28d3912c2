#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kestrum::office {
class OfficeArchive;
class XmlElement;
} // namespace kestrum::office

namespace kestrum::pptx {

// A deck's theme colours and its master's colour map, read once per deck.
struct PptxTheme {
    QHash<QString, QString> colors; // scheme name -> six upper-case hex digits
    QHash<QString, QString> colorMap; // e.g. bg1 -> lt1

    // Never fails: a missing or unreadable part leaves its map empty.
    static PptxTheme load(office::OfficeArchive &archive);
    // A scheme colour by name; bg1, tx1, bg2 and tx2 go through the colour map.
    std::optional<QString> scheme(const QString &name) const;
};

// A number of a deck's markup (a position, a size, a modifier's value):
// none for anything QStringView::toDouble does not read or that is not
// finite. Whole numbers, nearly all a deck holds, are read digit by digit:
// toDouble goes through the locale's parser at a cost many times theirs.
std::optional<double> deckNumber(QStringView text);

// The first srgbClr, schemeClr or sysClr child of an element.
office::XmlElement firstColor(const office::XmlElement &element);
// A colour element with its modifiers (lumMod, lumOff, shade, tint) as six
// upper-case hexadecimal digits; none for anything that does not resolve.
std::optional<QString> resolveColor(const office::XmlElement &color, const PptxTheme &theme);

} // namespace kestrum::pptx

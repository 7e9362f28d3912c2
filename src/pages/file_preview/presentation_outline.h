#pragma once

// The text outline of a presentation whose shapes have no places: the text
// of each slide part, read straight from the package.

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace kestrum::preview {

// One slide of the outline.
struct OutlineSlide {
    int number = 0; // from 1, in the order of the slide parts' numbers
    QStringList texts; // the slide's non-blank text pieces, in document order
    bool operator==(const OutlineSlide &) const = default;
};

// The outline of a presentation's bytes: one entry per slide part
// ("ppt/slides/slideN.xml", by N), possibly none. Never throws: what was
// gathered before a damaged part is kept.
std::vector<OutlineSlide> presentationOutline(const QByteArray &bytes);

} // namespace kestrum::preview

#include "fuzz_targets.h"

#include "platforms/desktop/widgets/preview/presentation_outline.h"

#include "office_parts.h"

namespace kestrum::fuzz {

// The text outline of a presentation: one entry per slide part, numbered
// from 1 in order; every text kept has more than blanks and holds no end
// of a text element; the same bytes give the same outline.
void pptxOutline(QByteArrayView input)
{
    const QByteArray package = packageOfParts(
        input, {"ppt/slides/slide20.xml", "ppt/slides/slide1.xml", "ppt/slides/slide3.xml", "ppt/slides/slideX.xml"});
    const std::vector<preview::OutlineSlide> slides = preview::presentationOutline(package);
    check(slides.size() <= 3, "an entry that is not a slide part");
    for (size_t i = 0; i < slides.size(); ++i) {
        check(slides[i].number == int(i) + 1, "slides numbered out of order");
        for (const QString &text : slides[i].texts)
            check(!text.trimmed().isEmpty() && !text.contains(QLatin1String("</a:t>")), "a text piece");
    }
    check(preview::presentationOutline(package) == slides, "the same bytes, another outline");
}

} // namespace kestrum::fuzz

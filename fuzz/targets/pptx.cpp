/*
 * Builds a package from the input, parses it as a deck and walks its slides, shapes, paragraphs
 * and runs to check what the parser promises. A package that gives no deck ends the run without a
 * failure. Picture sizes are summed along the walk and compared once at the end.
 */
#include "fuzz_targets.h"

#include "services/file_preview/pptx/pptx_deck.h"

#include "office_parts.h"

#include <cmath>

namespace kestrum::fuzz {

namespace {

// Lower-case digits fail as well as other characters: "FF00AA" passes, "ff00aa" and "#FF00AA" do
// not.
bool isColor(const QString &color)
{
    if (color.size() != 6)
        return false;
    for (const QChar c : color)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

} // namespace

// Presentations: a deck has slides; every colour is six upper-case
// hexadecimal digits; gradients have two or more stops in order within 0 to
// 1; pictures stay within the budget; numbers are finite.
void pptx(QByteArrayView input)
{
    const QByteArray package = packageOfParts(
        input, {"ppt/presentation.xml", "ppt/_rels/presentation.xml.rels", "ppt/slides/slide1.xml", "ppt/slides/_rels/slide1.xml.rels",
                "ppt/theme/theme1.xml", "ppt/slideMasters/slideMaster1.xml", "ppt/media/image1.png"});
    const std::optional<pptx::PptxDeck> deck = pptx::parsePptxDeck(package);
    if (!deck)
        return;
    check(!deck->slides.empty(), "a deck without slides");
    // Both halves are needed, since infinity is greater than zero.
    check(std::isfinite(deck->aspectRatio) && deck->aspectRatio > 0, "the aspect ratio");
    qint64 pictureBytes = 0;
    // An absent colour passes; only one that is present must be well formed.
    auto colorOk = [](const std::optional<QString> &color) { return !color || isColor(*color); };
    for (const pptx::PptxSlide &slide : deck->slides)
        for (const pptx::PptxShape &shape : slide.shapes) {
            if (shape.rect)
                check(std::isfinite(shape.rect->x) && std::isfinite(shape.rect->y) && std::isfinite(shape.rect->w)
                          && std::isfinite(shape.rect->h),
                      "a rectangle that is not finite");
            check(colorOk(shape.lineColor) && std::isfinite(shape.lineWidthPt), "an outline");
            if (shape.fill) {
                // Comparing the two as bools demands exactly one of them: a fill with both a
                // colour and stops fails, and so does one with neither.
                check(colorOk(shape.fill->color) && bool(shape.fill->color) != bool(shape.fill->stops), "a fill");
                if (shape.fill->stops) {
                    const auto &stops = *shape.fill->stops;
                    check(stops.size() >= 2, "a gradient with fewer than two stops");
                    // Equal neighbours are allowed, so positions 0, 0.5, 0.5, 1 pass, while 0.6
                    // followed by 0.4 fails at the second stop.
                    for (size_t i = 0; i < stops.size(); ++i)
                        check(isColor(stops[i].color) && stops[i].position >= 0 && stops[i].position <= 1
                                  && (i == 0 || stops[i - 1].position <= stops[i].position),
                              "a gradient stop");
                }
            }
            // Counted per shape over the whole deck, so a picture shown by two shapes counts twice
            // towards the budget.
            if (shape.image)
                pictureBytes += shape.image->bytes.size();
            for (const pptx::PptxParagraph &paragraph : shape.paragraphs)
                for (const pptx::PptxRun &run : paragraph.runs)
                    check(colorOk(run.color) && (!run.sizePt || std::isfinite(*run.sizePt)), "a run");
        }
    check(pictureBytes <= pptx::kPptxImageBudget, "pictures past the budget");
}

} // namespace kestrum::fuzz

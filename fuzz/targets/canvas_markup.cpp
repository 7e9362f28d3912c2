#include "fuzz_targets.h"

#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/canvas_preprocess.h"
#include "services/canvas_doc/document.h"

namespace kestrum::fuzz {

// Canvas texts: any text reads, links only to web and mail addresses (or
// none named); what was read, written and read again is a document that
// writing and reading leave as it is.
void canvasMarkup(QByteArrayView input)
{
    using canvas::ColorFormatHelper;
    const QString text = QString::fromUtf8(input);
    const canvas::Document first = ColorFormatHelper::parseCanvasContent(text);
    check(!first.blocks().isEmpty(), "a text read into no block");
    for (const canvas::Path &path : first.textBlocks()) {
        for (const canvas::TextRun &run : first.nodeAt(path)->delta.runs()) {
            const QVariant href = run.attributes.value(QStringLiteral("href"));
            check(!href.isValid() || !canvas::canvas_passes::linkSchemeRefused(href.toString()), "a link to a refused scheme");
        }
    }
    const QString written = ColorFormatHelper::documentToMarkdownWithColors(first);
    const canvas::Document second = ColorFormatHelper::parseCanvasContent(written);
    const QString again = ColorFormatHelper::documentToMarkdownWithColors(second);
    const canvas::Document third = ColorFormatHelper::parseCanvasContent(again);
    check(second.sameContent(third), "writing and reading again changed the document");
    check(again == ColorFormatHelper::documentToMarkdownWithColors(third), "the written text changed");
}

// The clean-up passes: applied twice they give what they give once.
void canvasPasses(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const QString once = canvas::canvas_passes::preprocess(text);
    check(canvas::canvas_passes::preprocess(once) == once, "the clean-up changed its own result");
}

} // namespace kestrum::fuzz

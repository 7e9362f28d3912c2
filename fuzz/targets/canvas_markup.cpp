#include "fuzz_targets.h"

#include "canvas_first_save.h"

#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/canvas_preprocess.h"
#include "services/canvas_doc/document.h"

#include <functional>

namespace kestrum::fuzz {

// Canvas texts: any text reads, links and pictures only to web and mail
// addresses (or none named); what was read, written and read again is a
// document that writing and reading leave as it is. The same bytes as a document typed in
// the editor: its first save loses nothing a person sees, apart from the
// classes left (lossLeft).
void canvasMarkup(QByteArrayView input)
{
    {
        using canvas::ColorFormatHelper;
        const canvas::Document typed(typedDocument(input));
        const canvas::Document saved =
            ColorFormatHelper::parseCanvasContent(ColorFormatHelper::documentToMarkdownWithColors(typed));
        for (const QString &loss : firstSaveLosses(typed, saved))
            check(!lossLeft(loss).isEmpty(), "the first save of a typed document lost: " + loss.toStdString());
    }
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
    const std::function<void(const QList<canvas::Node> &)> pictures = [&](const QList<canvas::Node> &nodes) {
        for (const canvas::Node &node : nodes) {
            if (node.type == canvas::block::image)
                check(!canvas::canvas_passes::linkSchemeRefused(node.attributes.value(QStringLiteral("url")).toString()),
                      "a picture at a refused scheme");
            pictures(node.children);
        }
    };
    pictures(first.blocks());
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

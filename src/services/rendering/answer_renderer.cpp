#include "services/rendering/answer_renderer.h"

#include "services/markup/answer_markup.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/canvas_data.h"

#include <QRegularExpression>

namespace kestrum::rendering {

QString withoutPartialCitation(const QString &text)
{
    // Only the last few characters can belong to a citation being written.
    const qsizetype from = qMax<qsizetype>(0, text.size() - 256);
    const qsizetype open = text.lastIndexOf(u'[');
    if (open < from)
        return text;
    const QStringView tail = QStringView(text).mid(open + 1);
    qsizetype i = 0;
    while (i < tail.size() && tail.at(i).isDigit() && tail.at(i).unicode() < 128)
        ++i;
    if (i == tail.size())
        return text.left(open); // "[" or "[12"
    if (tail.at(i) != u']' || i == 0)
        return text;
    ++i;
    if (i == tail.size())
        return text.left(open); // "[12]": a link target may follow
    if (tail.at(i) != u'(')
        return text;
    const QStringView target = tail.mid(i + 1);
    if (target.contains(u')'))
        return text;
    // "[12](" followed by the start of a citation target.
    if (QStringView(u"citation://").startsWith(target.left(11)) || target.startsWith(u"citation://"))
        return text.left(open);
    return text;
}

QString withOpenFenceClosed(const QString &text)
{
    // Fence lines: "```" after at most three blanks.
    int fences = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        qsizetype i = start;
        while (i < end && i - start < 3 && text.at(i) == u' ')
            ++i;
        if (QStringView(text).mid(i, end - i).startsWith(u"```"))
            ++fences;
        start = end + 1;
    }
    if (fences % 2 == 0)
        return text;
    return text + (text.endsWith(u'\n') ? QStringLiteral("```") : QStringLiteral("\n```"));
}

QList<AnswerBlock> renderAnswer(const QString &text, const RenderOptions &options)
{
    const QString shown = options.streaming ? withOpenFenceClosed(withoutPartialCitation(text)) : text;
    AnswerBlockBuilder builder({options.keepLineBreaks, options.badgeHeight});
    QList<AnswerBlock> blocks;
    const auto addText = [&](const QString &part) { builder.build(markup::toPureMarkdown(part), blocks); };

    if (!CanvasExtractor::hasCanvas(shown)) {
        addText(shown);
    } else {
        const CanvasExtractionResult extracted = CanvasExtractor::extract(shown, options.untitled);
        for (const CanvasPart &part : extracted.parts) {
            if (part.kind == CanvasPart::Text) {
                addText(part.text);
                continue;
            }
            AnswerBlock block;
            block.kind = BlockKind::Canvas;
            block.canvas = part.canvas;
            block.canvas.isStreaming = options.streaming;
            block.plain = part.canvas.title;
            blocks.append(std::move(block));
        }
    }
    if (options.streaming && !blocks.isEmpty())
        blocks.last().streaming = true;
    for (AnswerBlock &block : blocks)
        seal(block);
    return blocks;
}

} // namespace kestrum::rendering

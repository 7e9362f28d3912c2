#include "fuzz_targets.h"

#include "services/rendering/answer_block_model.h"
#include "services/rendering/answer_renderer.h"

#include <QRegularExpression>
#include <QString>

namespace kestrum::fuzz {

namespace {

bool safeHref(QStringView href)
{
    return href.startsWith(u"http://", Qt::CaseInsensitive) || href.startsWith(u"https://", Qt::CaseInsensitive)
        || href.startsWith(u"mailto:", Qt::CaseInsensitive) || href.startsWith(u"citation:");
}

void checkHtml(const QString &html)
{
    static const QRegularExpression href(QStringLiteral("<a href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        check(safeHref(it.next().capturedView(1)), "a link of another scheme");
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\""));
    for (auto it = img.globalMatch(html); it.hasNext();)
        check(it.next().capturedView(1).startsWith(u"image://badge/"), "an image other than a badge");
}

void checkBlocks(const QList<rendering::AnswerBlock> &blocks)
{
    for (const rendering::AnswerBlock &block : blocks) {
        checkHtml(block.html);
        for (const auto &row : block.table.rows) {
            check(row.size() == block.table.columns, "a table row of another width");
            for (const auto &cell : row)
                checkHtml(cell.html);
        }
        if (block.kind == rendering::BlockKind::Image)
            check(block.url.startsWith(u"http://", Qt::CaseInsensitive)
                      || block.url.startsWith(u"https://", Qt::CaseInsensitive),
                  "a picture of another scheme");
    }
}

} // namespace

// Any answer text: links and pictures keep to their schemes, rendering is
// repeatable, and a model fed the text as it streams in ends with the rows
// of the finished answer.
void answerBlocks(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const auto finished = rendering::renderAnswer(text, {});
    checkBlocks(finished);
    check(rendering::renderAnswer(text, {}) == finished, "two renders differ");

    rendering::RenderOptions streaming;
    streaming.streaming = true;
    rendering::AnswerBlockModel model;
    const qsizetype step = qMax<qsizetype>(1, text.size() / 7);
    for (qsizetype n = 0; n < text.size(); n += step) {
        const auto blocks = rendering::renderAnswer(text.left(n), streaming);
        checkBlocks(blocks);
        model.setBlocks(blocks);
        check(model.blocks() == blocks, "the model differs from the tick's blocks");
    }
    model.setBlocks(finished);
    check(model.blocks() == finished, "the model differs from the finished answer");
}

} // namespace kestrum::fuzz

#include "fuzz_targets.h"

#include "services/markup/styled_citations.h"
#include "services/rendering/answer_block_model.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/answer_renderer.h"
#include "services/rendering/answer_table_rows.h"
#include "services/rendering/markdown_html.h"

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

// The clipboard HTML of the text: links and pictures keep to their schemes
// and every tag is one md4c writes, so no raw HTML of the text gets through.
void checkClipboardHtml(const QString &html)
{
    static const QRegularExpression href(QStringLiteral("<a href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        check(rendering::isOpenableLink(it.next().capturedView(1)), "a clipboard link of another scheme");
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\""));
    for (auto it = img.globalMatch(html); it.hasNext();)
        check(rendering::isLoadablePicture(it.next().capturedView(1)), "a clipboard picture of another scheme");
    static const QRegularExpression tag(QStringLiteral("<(/?)([^ >/]*)"));
    static const QStringList known{u"p"_qs, u"h1"_qs, u"h2"_qs, u"h3"_qs, u"h4"_qs, u"h5"_qs, u"h6"_qs,
                                   u"ul"_qs, u"ol"_qs, u"li"_qs, u"blockquote"_qs, u"pre"_qs, u"code"_qs,
                                   u"em"_qs, u"strong"_qs, u"del"_qs, u"a"_qs, u"img"_qs, u"table"_qs,
                                   u"thead"_qs, u"tbody"_qs, u"tr"_qs, u"th"_qs, u"td"_qs, u"hr"_qs,
                                   u"br"_qs, u"input"_qs};
    for (auto it = tag.globalMatch(html); it.hasNext();)
        check(known.contains(it.next().captured(2)), "a tag md4c does not write");
}

} // namespace

// Any answer text: links and pictures keep to their schemes, rendering is
// repeatable, a model fed the text as it streams in ends with the rows of
// the finished answer, and its clipboard HTML holds only what md4c writes.
// Every table row of the model shows its table through a row model that
// holds the same rows.
void checkTableRows(const rendering::AnswerBlockModel &model)
{
    for (int row = 0; row < model.count(); ++row) {
        auto *rows = qobject_cast<rendering::AnswerTableRows *>(
            model.index(row).data(rendering::AnswerBlockModel::TableRole).value<QObject *>());
        const bool table = model.blocks().at(row).kind == rendering::BlockKind::Table;
        check(table == (rows != nullptr), "a table row without its rows, or rows beside another kind");
        if (rows) {
            check(rows->table() == model.blocks().at(row).table, "a table's rows differ from its table");
            check(rows->rowCount() == model.blocks().at(row).table.rows.size(), "a table's row count differs");
        }
    }
}

void answerBlocks(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const auto finished = rendering::renderAnswer(text, {});
    checkBlocks(finished);
    check(rendering::renderAnswer(text, {}) == finished, "two renders differ");

    rendering::RenderOptions streaming;
    streaming.streaming = true;
    rendering::AnswerBlockModel model;
    rendering::RenderCache cache;
    // The view's way: each tick hands over only the end after the rows it
    // keeps, the whole text the last tick before the answer finishes.
    rendering::AnswerBlockModel endModel;
    rendering::RenderCache endCache;
    qsizetype kept = 0;
    const qsizetype step = qMax<qsizetype>(1, text.size() / 7);
    for (qsizetype n = 0; n <= text.size(); n = n < text.size() ? qMin(n + step, text.size()) : n + 1) {
        const auto blocks = rendering::renderAnswer(text.left(n), streaming);
        checkBlocks(blocks);
        check(rendering::renderAnswer(text.left(n), streaming, &cache) == blocks,
              "a tick rendered from the pieces of the one before differs");
        model.setBlocks(blocks);
        check(model.blocks() == blocks, "the model differs from the tick's blocks");
        checkTableRows(model);
        auto end = rendering::renderAnswerEnd(text.left(n), streaming, endCache, kept);
        check(kept <= endModel.rowCount(), "a tick kept more rows than there are");
        endModel.setBlocksFrom(kept, std::move(end));
        check(endModel.blocks() == blocks, "the rows of a tick rendered from its end differ from the tick's blocks");
    }
    model.setBlocks(finished);
    check(model.blocks() == finished, "the model differs from the finished answer");
    checkTableRows(model);
    auto end = rendering::renderAnswerEnd(text, {}, endCache, kept);
    check(kept <= endModel.rowCount(), "the end kept more rows than there are");
    endModel.setBlocksFrom(kept, std::move(end));
    check(endModel.blocks() == finished, "the rows rendered from the end differ from the finished answer");
    checkTableRows(endModel);

    checkClipboardHtml(rendering::markdownToHtml(text));

    // An agent answer: citations as labelled chips, emphasis repaired by
    // zero-width spaces only.
    rendering::RenderOptions agent;
    agent.labelledCitations = true;
    agent.citationLabels = {{u"1"_qs, text.left(24)}, {u"2"_qs, u"plan.pdf"_qs}};
    const QString repaired = markup::fixCjkEmphasis(text);
    check(QString(repaired).remove(QChar(0x200B)) == QString(text).remove(QChar(0x200B)),
          "the emphasis repair changed more than zero-width spaces");
    checkBlocks(rendering::renderAnswer(markup::transformCitations(repaired, agent.citationLabels), agent));
}

} // namespace kestrum::fuzz

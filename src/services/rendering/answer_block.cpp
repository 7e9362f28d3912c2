#include "services/rendering/answer_block.h"

#include <QHash>

namespace kestrum::rendering {

QString blockKindName(BlockKind kind)
{
    switch (kind) {
    case BlockKind::Paragraph:
        return QStringLiteral("paragraph");
    case BlockKind::Heading:
        return QStringLiteral("heading");
    case BlockKind::List:
        return QStringLiteral("list");
    case BlockKind::Quote:
        return QStringLiteral("quote");
    case BlockKind::Code:
        return QStringLiteral("code");
    case BlockKind::Diagram:
        return QStringLiteral("diagram");
    case BlockKind::Table:
        return QStringLiteral("table");
    case BlockKind::Tip:
        return QStringLiteral("tip");
    case BlockKind::Canvas:
        return QStringLiteral("canvas");
    case BlockKind::Image:
        return QStringLiteral("image");
    case BlockKind::Rule:
        return QStringLiteral("rule");
    }
    return QString();
}

namespace {

size_t hashOptional(const std::optional<QString> &value, size_t seed)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

} // namespace

void seal(AnswerBlock &block)
{
    size_t h = qHashMulti(0, int(block.kind), block.level, block.html, block.plain, block.language, block.url,
                          block.streaming, block.continued);
    h = qHashMulti(h, block.table.headerRows, block.table.columns);
    for (const auto &row : std::as_const(block.table.rows)) {
        for (const auto &cell : row)
            h = qHashMulti(h, cell.html, int(cell.align));
        h = qHashMulti(h, -1);
    }
    for (const auto &citation : std::as_const(block.citations))
        h = qHashMulti(h, citation.key, citation.docId, citation.title);
    h = qHashMulti(h, block.tip.text, block.tip.icon);
    h = hashOptional(block.tip.key, h);
    const CanvasData &canvas = block.canvas;
    h = qHashMulti(h, canvas.title, canvas.content, canvas.isStreaming);
    h = hashOptional(canvas.author, h);
    h = hashOptional(canvas.date, h);
    h = hashOptional(canvas.size, h);
    h = hashOptional(canvas.canvasId, h);
    block.hash = h;
}

} // namespace kestrum::rendering

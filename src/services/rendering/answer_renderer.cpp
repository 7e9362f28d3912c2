#include "services/rendering/answer_renderer.h"

#include "services/markup/answer_markup.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/canvas_data.h"

#include <md4c.h>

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

QList<qsizetype> pieceStarts(QStringView markdown)
{
    QList<qsizetype> starts{0};
    if (markdown.contains(u"]:"))
        return starts;
    // The open code fence: its character and length (0: none).
    QChar fence;
    qsizetype fenceLength = 0;
    bool previousBlank = false;
    qsizetype start = 0;
    while (start < markdown.size()) {
        qsizetype end = markdown.indexOf(u'\n', start);
        if (end < 0)
            end = markdown.size();
        const QStringView line = markdown.mid(start, end - start);
        qsizetype indent = 0;
        while (indent < line.size() && line.at(indent) == u' ')
            ++indent;
        qsizetype run = 0;
        const QChar mark = indent < line.size() ? line.at(indent) : QChar();
        if (indent < 4 && (mark == u'`' || mark == u'~')) {
            while (indent + run < line.size() && line.at(indent + run) == mark)
                ++run;
        }
        if (fenceLength == 0) {
            if (previousBlank && start > 0 && !line.isEmpty()) {
                const QChar first = line.at(0);
                const bool continues = first.isSpace() || first == u'-' || first == u'*' || first == u'+'
                    || first.isDigit() || first == u'[' || first == u':';
                if (!continues)
                    starts << start;
            }
            if (run >= 3 && !(mark == u'`' && line.mid(indent + run).contains(u'`'))) {
                fence = mark;
                fenceLength = run;
            }
        } else if (mark == fence && run >= fenceLength && line.mid(indent + run).trimmed().isEmpty()) {
            fenceLength = 0;
        }
        previousBlank = line.trimmed().isEmpty();
        start = end + 1;
    }
    return starts;
}

namespace {

// The top-level blocks md4c finds, each by its kind and the first and last
// byte of its text: cheap to get (no rich text is built).
struct Outline {
    struct Block {
        int kind = 0;
        qint64 first = -1;
        qint64 last = -1;
        bool operator==(const Block &) const = default;
    };
    QList<Block> blocks;
    int depth = 0;
    const char *base = nullptr;
    const char *end = nullptr;
    qint64 shift = 0;
};

void outline(const QByteArray &utf8, qint64 shift, Outline &out)
{
    out.depth = 0;
    out.base = utf8.constData();
    out.end = utf8.constData() + utf8.size();
    out.shift = shift;
    MD_PARSER parser{};
    parser.flags = MD_DIALECT_GITHUB | MD_FLAG_NOHTML | MD_FLAG_LATEXMATHSPANS;
    parser.enter_block = [](MD_BLOCKTYPE type, void *, void *self) {
        auto *o = static_cast<Outline *>(self);
        if (o->depth++ == 1)
            o->blocks.append({int(type), -1, -1});
        return 0;
    };
    parser.leave_block = [](MD_BLOCKTYPE, void *, void *self) {
        --static_cast<Outline *>(self)->depth;
        return 0;
    };
    parser.enter_span = [](MD_SPANTYPE, void *, void *) { return 0; };
    parser.leave_span = [](MD_SPANTYPE, void *, void *) { return 0; };
    parser.text = [](MD_TEXTTYPE, const MD_CHAR *text, MD_SIZE size, void *self) {
        auto *o = static_cast<Outline *>(self);
        // Line breaks and the like come from md4c's own constants.
        if (o->blocks.isEmpty() || text < o->base || text >= o->end)
            return 0;
        const qint64 at = o->shift + (text - o->base);
        Outline::Block &block = o->blocks.last();
        if (block.first < 0)
            block.first = at;
        block.last = at + qint64(size);
        return 0;
    };
    md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, &out);
}

// Whether the pieces parse into the very top-level blocks of the whole:
// a cut that a construct reaches across (a code fence the cutting missed)
// shows as a block more, less or reaching elsewhere.
bool piecesHold(const QString &markdown, const QList<qsizetype> &starts)
{
    if (starts.size() < 2)
        return true;
    Outline whole;
    outline(markdown.toUtf8(), 0, whole);
    Outline pieces;
    qint64 shift = 0;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts.at(i + 1) : markdown.size();
        const QByteArray piece = QStringView(markdown).mid(starts.at(i), end - starts.at(i)).toUtf8();
        outline(piece, shift, pieces);
        shift += piece.size();
    }
    return whole.blocks == pieces.blocks;
}

void buildPieces(const QString &markdown, AnswerBlockBuilder &builder, RenderCache &cache, QList<AnswerBlock> &out)
{
    QList<qsizetype> starts = pieceStarts(markdown);
    if (!piecesHold(markdown, starts))
        starts = {0};
    QList<RenderCache::Piece> pieces;
    pieces.reserve(starts.size());
    bool reusing = true;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts.at(i + 1) : markdown.size();
        const QStringView piece = QStringView(markdown).mid(starts.at(i), end - starts.at(i));
        if (reusing && i < cache.pieces.size() && cache.pieces.at(i).markdown == piece) {
            const RenderCache::Piece &kept = cache.pieces.at(i);
            out.append(kept.blocks);
            builder.setBadgeCount(builder.badgeCount() + kept.badges);
            pieces.append(kept);
            continue;
        }
        reusing = false;
        RenderCache::Piece made;
        made.markdown = piece.toString();
        const int before = builder.badgeCount();
        builder.build(made.markdown, made.blocks);
        made.badges = builder.badgeCount() - before;
        out.append(made.blocks);
        pieces.append(std::move(made));
    }
    cache.pieces = std::move(pieces);
}

} // namespace

QList<AnswerBlock> renderAnswer(const QString &text, const RenderOptions &options, RenderCache *cache)
{
    const QString shown = options.streaming ? withOpenFenceClosed(withoutPartialCitation(text)) : text;
    AnswerBlockBuilder builder({options.keepLineBreaks, options.badgeHeight});
    QList<AnswerBlock> blocks;
    const auto addText = [&](const QString &part) { builder.build(markup::toPureMarkdown(part), blocks); };

    if (cache && (cache->keepLineBreaks != options.keepLineBreaks || cache->badgeHeight != options.badgeHeight)) {
        cache->pieces.clear();
        cache->keepLineBreaks = options.keepLineBreaks;
        cache->badgeHeight = options.badgeHeight;
    }
    if (!CanvasExtractor::hasCanvas(shown)) {
        if (cache)
            buildPieces(markup::toPureMarkdown(shown), builder, *cache, blocks);
        else
            addText(shown);
    } else {
        if (cache)
            cache->pieces.clear();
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
            seal(block);
            blocks.append(std::move(block));
        }
    }
    // The builder sealed every block; only the last one changes here.
    if (options.streaming && !blocks.isEmpty()) {
        blocks.last().streaming = true;
        seal(blocks.last());
    }
    return blocks;
}

} // namespace kestrum::rendering

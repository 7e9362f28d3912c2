#include "services/rendering/answer_renderer.h"

#include "services/markup/answer_markup.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/canvas_data.h"

#include <algorithm>
#include <md4c.h>

#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace kestrum::rendering {

QString withoutPartialCitation(const QString &text)
{
    // Only the last few characters can belong to a citation being written.
    const qsizetype from = qMax<qsizetype>(0, text.size() - 256);
    const qsizetype last = QStringView(text).sliced(from).lastIndexOf(u'[');
    if (last < 0)
        return text;
    const qsizetype open = from + last;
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

namespace {

// Where the next "```" at or after `from` starts, or -1: found by its
// first character, which the library finds many at a time.
qsizetype indexOfFence(QStringView text, qsizetype from)
{
    for (qsizetype at = text.indexOf(u'`', from); at >= 0; at = text.indexOf(u'`', at + 1)) {
        if (at + 2 < text.size() && text.at(at + 1) == u'`' && text.at(at + 2) == u'`')
            return at;
    }
    return -1;
}

// Whether the line of `text` from `start` to `end` is a fence line: "```"
// after at most three blanks.
bool isFenceLine(QStringView text, qsizetype start, qsizetype end)
{
    qsizetype i = start;
    while (i < end && i - start < 3 && text.at(i) == u' ')
        ++i;
    return text.mid(i, end - i).startsWith(u"```");
}

QString closedFence(const QString &text, int fences)
{
    if (fences % 2 == 0)
        return text;
    return text + (text.endsWith(u'\n') ? QStringLiteral("```") : QStringLiteral("\n```"));
}

// The fence lines of `text` before the line that starts at `line`, counted
// from there on: `before` of them come before `line`, and no line feed
// comes between `line` and `searched`. Leaves `line` at the last line.
int fencesBefore(QStringView text, qsizetype &line, int before, qsizetype searched)
{
    const qsizetype lastFeed = text.lastIndexOf(u'\n');
    if (lastFeed < std::max(line, searched))
        return before;
    // A fence line holds "```": only the lines that do are read, each
    // line from `line` to the last line feed once.
    for (qsizetype at = indexOfFence(text, line); at >= 0 && at < lastFeed;) {
        const qsizetype start = std::max(line, text.lastIndexOf(u'\n', at) + 1);
        const qsizetype feed = text.indexOf(u'\n', at);
        if (isFenceLine(text, start, feed))
            ++before;
        at = indexOfFence(text, feed + 1);
    }
    line = lastFeed + 1;
    return before;
}

// withOpenFenceClosed(text); a text that goes on from the one rendered
// last is read for fences from that one's last line on.
QString withOpenFenceClosed(const QString &text, RenderCache *cache)
{
    if (!cache)
        return rendering::withOpenFenceClosed(text);
    qsizetype line = 0;
    int before = 0;
    qsizetype searched = 0;
    if (!cache->fencesText.isEmpty() && text.startsWith(cache->fencesText)) {
        line = cache->fencesLineStart;
        before = cache->fencesBefore;
        searched = cache->fencesText.size();
    }
    before = fencesBefore(text, line, before, searched);
    cache->fencesText = text;
    cache->fencesLineStart = line;
    cache->fencesBefore = before;
    return closedFence(text, before + (isFenceLine(text, line, text.size()) ? 1 : 0));
}

} // namespace

QString withOpenFenceClosed(const QString &text)
{
    qsizetype line = 0;
    const int before = fencesBefore(text, line, 0, 0);
    return closedFence(text, before + (isFenceLine(text, line, text.size()) ? 1 : 0));
}

namespace {

// The mark-up conversion of one piece of text.
using Convert = std::function<QString(QStringView)>;


// Tags the mark-up conversion turns into something else, by the start of
// their name ("p" also stands for "pre"): an element of these still open
// ties the text before a cut to the text after it.
bool isMarkupTagName(QStringView name)
{
    static constexpr QStringView kPrefixes[] = {u"varn", u"code", u"strong", u"em", u"div", u"li", u"ul",
                                                u"ol",   u"table", u"span", u"p",     u"h"};
    for (const QStringView prefix : kPrefixes) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isVoidTagName(QStringView name)
{
    return name.compare(u"br", Qt::CaseInsensitive) == 0 || name.compare(u"hr", Qt::CaseInsensitive) == 0
        || name.compare(u"img", Qt::CaseInsensitive) == 0;
}

// Mark-up elements opened and not closed yet, by name in lower case; `tied`
// once a tag is not plainly written or a close has no open element of its
// name: the conversion's steps may then read it in ways that join the text
// on both sides of a cut, so the rest stays one piece.
struct OpenElements {
    QStringList names;
    bool tied = false;

    bool any() const { return tied || !names.isEmpty(); }
};

bool isNameCharacter(QChar c)
{
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':');
}

// The end (">") of a plainly written tag whose name ends at `nameEnd`: "<name>",
// "<name key=\"value\" key='value' key/>" or "</name>", all on one line,
// no "<" inside. -1 for anything else.
qsizetype plainTagEnd(QStringView line, bool closing, qsizetype nameEnd)
{
    qsizetype i = nameEnd;
    const auto skipSpaces = [&] {
        while (i < line.size() && line.at(i) == u' ')
            ++i;
    };
    skipSpaces();
    if (closing)
        return i < line.size() && line.at(i) == u'>' ? i : -1;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == u'>')
            return i;
        if (c == u'/' && i + 1 < line.size() && line.at(i + 1) == u'>')
            return i + 1;
        if (!isNameCharacter(c))
            return -1;
        while (i < line.size() && isNameCharacter(line.at(i)))
            ++i;
        if (i < line.size() && line.at(i) == u'=') {
            ++i;
            if (i >= line.size() || (line.at(i) != u'"' && line.at(i) != u'\''))
                return -1;
            const QChar quote = line.at(i);
            const qsizetype close = line.indexOf(quote, i + 1);
            if (close < 0 || line.mid(i + 1, close - i - 1).contains(u'<'))
                return -1;
            i = close + 1;
        }
        if (i < line.size() && line.at(i) != u' ' && line.at(i) != u'>' && line.at(i) != u'/')
            return -1;
        skipSpaces();
    }
    return -1;
}

// Moves `open` by the tags of `line`. Only plainly written tags are read;
// an element counts as closed only by a "</name>" of its very name
// ("</varn>" does not close "<varnTips>"), and even "<varnTips/>" opens,
// since the conversion pairs it with a later close.
void countElements(QStringView line, OpenElements &open)
{
    for (qsizetype at = line.indexOf(u'<'); at >= 0 && !open.tied; at = line.indexOf(u'<', at + 1)) {
        const bool closing = at + 1 < line.size() && line.at(at + 1) == u'/';
        const qsizetype nameStart = at + (closing ? 2 : 1);
        if (nameStart >= line.size() || !line.at(nameStart).isLetter() || line.at(nameStart).unicode() >= 0x80)
            continue; // "a < b", "<3": text
        qsizetype nameEnd = nameStart;
        while (nameEnd < line.size() && line.at(nameEnd).unicode() < 0x80 && line.at(nameEnd).isLetterOrNumber())
            ++nameEnd;
        const qsizetype end = plainTagEnd(line, closing, nameEnd);
        if (end < 0) {
            open.tied = true;
            return;
        }
        const QStringView name = line.mid(nameStart, nameEnd - nameStart);
        if (isMarkupTagName(name) && !isVoidTagName(name)) {
            const QString lower = name.toString().toLower();
            if (!closing) {
                open.names.append(lower);
            } else {
                const qsizetype index = open.names.lastIndexOf(lower);
                if (index < 0)
                    open.tied = true;
                else
                    open.names.removeAt(index);
            }
        }
        at = end;
    }
}

// Whether `line` has a run of three or more backticks or tildes after its
// first character that is not a space (and after that character's run).
bool hasInnerFenceRun(QStringView line)
{
    qsizetype at = 0;
    while (at < line.size() && line.at(at) == u' ')
        ++at;
    // A fence's own run at the start of the line is not inside it.
    const QChar first = at < line.size() ? line.at(at) : QChar();
    do
        ++at;
    while ((first == u'`' || first == u'~') && at < line.size() && line.at(at) == first);
    while (at < line.size()) {
        const QChar c = line.at(at);
        if (c != u'`' && c != u'~') {
            ++at;
            continue;
        }
        qsizetype run = 0;
        while (at + run < line.size() && line.at(at + run) == c)
            ++run;
        if (run >= 3)
            return true;
        at += run;
    }
    return false;
}

} // namespace

bool mayContinueBlock(QChar first)
{
    // Lines that may continue a block, or that the mark-up conversion may
    // turn into one that does (an element, a character reference, an
    // escape, a citation token).
    return first.isSpace() || first == u'-' || first == u'*' || first == u'+' || first.isDigit() || first == u'['
        || first == u':' || first == u'<' || first == u'&' || first == u'\\' || first == QChar(0x27E8);
}

QList<qsizetype> pieceStarts(QStringView markdown, qsizetype from)
{
    QList<qsizetype> starts{from};
    if (markdown.sliced(from).contains(u"]:"))
        return starts;
    // The open code fence: its character and length (0: none).
    QChar fence;
    qsizetype fenceLength = 0;
    OpenElements openElements;
    // Lines the mark-up conversion takes for fences ("```" after any blank),
    // odd: it drops the last one of the whole text, wherever that is.
    bool oddFences = false;
    // A run of three or more backticks or tildes inside a line ("+ ```"
    // opens a fence in a list item, "> ```" one in a quote): from there on
    // the text stays one piece.
    bool innerRuns = false;
    bool previousBlank = false;
    qsizetype start = from;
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
            if (previousBlank && start > from && !line.isEmpty() && !openElements.any() && !oddFences
                && !innerRuns) {
                if (!mayContinueBlock(line.at(0)))
                    starts << start;
            }
            if (run >= 3 && !(mark == u'`' && line.mid(indent + run).contains(u'`'))) {
                fence = mark;
                fenceLength = run;
            }
        } else if (mark == fence && run >= fenceLength && line.mid(indent + run).trimmed().isEmpty()) {
            fenceLength = 0;
        }
        if (line.trimmed().startsWith(u"```"))
            oddFences = !oddFences;
        innerRuns = innerRuns || hasInnerFenceRun(line);
        if (openElements.any() || line.contains(u'<'))
            countElements(line, openElements);
        if (innerRuns || openElements.tied)
            break; // the rest is one piece: no need to read on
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

// Whether `window` may be cut at `at`: the mark-up conversion of the two
// parts, joined by a blank line, is the conversion of the whole, and md4c
// finds in the two parts the very top-level blocks it finds in the whole
// (a cut that a construct reaches across, such as a code fence the cutting
// missed, shows as a block more, less or reaching elsewhere). The parts'
// markdown is left in `head` and `tail`.
bool cutHolds(QStringView window, qsizetype at, QString &head, QString &tail, const Convert &convert)
{
    head = convert(window.left(at));
    tail = convert(window.mid(at));
    const QString whole = convert(window);
    if (head.isEmpty() || tail.isEmpty() || whole.size() != head.size() + 2 + tail.size()
        || !whole.startsWith(head) || !whole.endsWith(tail) || QStringView(whole).mid(head.size(), 2) != u"\n\n")
        return false;
    Outline all;
    outline(whole.toUtf8(), 0, all);
    Outline parts;
    const QByteArray headUtf8 = head.toUtf8();
    outline(headUtf8, 0, parts);
    outline(tail.toUtf8(), headUtf8.size() + 2, parts);
    return all.blocks == parts.blocks;
}

void addPiece(RenderCache::Piece piece, AnswerBlockBuilder &builder, QList<RenderCache::Piece> &pieces,
              QList<AnswerBlock> &out)
{
    const int before = builder.badgeCount();
    builder.build(piece.markdown, piece.blocks);
    piece.badges = builder.badgeCount() - before;
    out.append(piece.blocks);
    pieces.append(std::move(piece));
}

// A character that means nothing to the mark-up conversion or to markdown
// within a line: the words of plain prose.
bool isPlainWordCharacter(QChar c)
{
    if (c.isLetterOrNumber())
        return true;
    switch (c.unicode()) {
    case u' ':
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'?':
    case u'!':
    case u'\'':
    case u'"':
    case u'(':
    case u')':
    case u'-':
    case 0x3001: // 、
    case 0x3002: // 。
    case 0xFF01: // ！
    case 0xFF0C: // ，
    case 0xFF1F: // ？
        return true;
    default:
        return false;
    }
}

// How many characters of `source` from `from` block `html` shows when
// it is plain words only (its html the words escaped); -1 otherwise.
qsizetype plainWordsShown(QStringView html, QStringView source, qsizetype from)
{
    qsizetype at = from;
    for (qsizetype i = 0; i < html.size(); ++i, ++at) {
        QChar c = html.at(i);
        if (c == u'&') {
            if (!html.sliced(i).startsWith(u"&quot;"))
                return -1;
            c = u'"';
            i += 5;
        }
        if (at >= source.size() || source.at(at) != c || !isPlainWordCharacter(c))
            return -1;
    }
    return at - from;
}

// Whether the first piece of a text that starts inside a long paragraph
// renders as that paragraph's going on: the paragraph takes no line break
// (the underline of a heading, a table's row would make the whole of it
// something else) and nothing in it turns the whole paragraph into other
// blocks (pictures, a tip, maths standing alone).
bool goesOnAsParagraph(const RenderCache::Piece &piece)
{
    if (piece.blocks.isEmpty() || piece.blocks.first().kind != BlockKind::Paragraph
        || piece.blocks.first().html.startsWith(u"<div align=\"center\">") || piece.markdown.isEmpty()
        || piece.markdown.at(0) != piece.source.at(0))
        return false;
    const QStringView markdown(piece.markdown);
    qsizetype end = markdown.size();
    const qsizetype feed = markdown.indexOf(u'\n');
    if (feed >= 0) {
        qsizetype next = feed + 1;
        while (next < markdown.size() && (markdown.at(next) == u' ' || markdown.at(next) == u'\t'))
            ++next;
        if (next < markdown.size() && markdown.at(next) != u'\n')
            return false;
        end = feed;
    }
    const QStringView paragraph = markdown.first(end);
    return !paragraph.contains(u"![") && !paragraph.contains(u"VARN_TIP");
}

// Cuts the last piece where the block builder cut the long paragraph it
// starts with, as long as the paragraph is plain words up to the cut: such
// words bind to nothing after them (no mark-up, no emphasis, link or code
// delimiter, no line break), and the cut falls after a space, before a
// letter, so the text after it renders alone as the paragraph's going on.
void cutLongParagraph(QList<RenderCache::Piece> &pieces)
{
    if (pieces.isEmpty())
        return;
    RenderCache::Piece last = pieces.last();
    const QStringView source(last.source);
    if (source.isEmpty() || !source.at(0).isLetter())
        return;
    QList<RenderCache::Piece> cut;
    qsizetype start = 0; // where the piece being cut off starts in `last`
    qsizetype firstBlock = 0;
    qsizetype at = 0;
    for (qsizetype i = 0; i + 1 < last.blocks.size(); ++i) {
        const AnswerBlock &block = last.blocks.at(i);
        const AnswerBlock &next = last.blocks.at(i + 1);
        if (block.kind != BlockKind::Paragraph || next.kind != BlockKind::Paragraph || !next.continued
            || !block.citations.isEmpty())
            break;
        const qsizetype shown = plainWordsShown(block.html, source, at);
        if (shown <= 0)
            break;
        at += shown;
        if (at >= source.size() || source.at(at - 1) != u' ' || !source.at(at).isLetter()
            || QStringView(last.markdown).mid(start, at - start) != source.sliced(start, at - start))
            break;
        RenderCache::Piece piece;
        piece.source = last.source.mid(start, at - start);
        piece.markdown = piece.source;
        piece.blocks = last.blocks.mid(firstBlock, i + 1 - firstBlock);
        piece.continuesParagraph = start > 0 || last.continuesParagraph;
        cut.append(std::move(piece));
        start = at;
        firstBlock = i + 1;
    }
    if (cut.isEmpty())
        return;
    RenderCache::Piece rest;
    rest.source = last.source.mid(start);
    rest.markdown = last.markdown.mid(start);
    rest.blocks = last.blocks.mid(firstBlock);
    rest.badges = last.badges;
    rest.continuesParagraph = true;
    // A paragraph that the next tick would render whole again stays whole.
    if (!goesOnAsParagraph(rest))
        return;
    pieces.removeLast();
    pieces.append(cut);
    pieces.append(std::move(rest));
}

// The text from `from` on in pieces, each converted and parsed alone.
void addRest(QStringView source, qsizetype from, AnswerBlockBuilder &builder, QList<RenderCache::Piece> &pieces,
             QList<AnswerBlock> &out, const Convert &convert)
{
    const QList<qsizetype> starts = pieceStarts(source, from);
    for (qsizetype i = 1; i < starts.size(); ++i) {
        const qsizetype next = i + 1 < starts.size() ? starts.at(i + 1) : source.size();
        RenderCache::Piece head;
        QString tail;
        if (!cutHolds(source.mid(from, next - from), starts.at(i) - from, head.markdown, tail, convert))
            continue;
        head.source = source.mid(from, starts.at(i) - from).toString();
        addPiece(std::move(head), builder, pieces, out);
        from = starts.at(i);
    }
    RenderCache::Piece rest;
    rest.source = source.mid(from).toString();
    rest.markdown = convert(rest.source);
    addPiece(std::move(rest), builder, pieces, out);
}

// Where the fence line starts that the mark-up conversion drops from a
// finished text (the last of its lines that start with "```", when they are
// odd); -1 when it drops none.
qsizetype droppedFenceLine(QStringView text)
{
    if (!text.contains(u"```"))
        return -1;
    int fences = 0;
    qsizetype last = -1;
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (text.sliced(start, end - start).trimmed().startsWith(u"```")) {
            ++fences;
            last = start;
        }
        start = end + 1;
    }
    return fences % 2 == 1 ? last : -1;
}

// The answer's text (before the mark-up conversion) in pieces, each converted
// and parsed alone. The pieces of the last rendering that the text still
// begins with are taken as they were, those ending before `takeBefore` only
// (when it is not -1); only the rest is converted, cut and parsed again, so
// a tick of a growing answer costs what its end costs. With `kept`, the
// blocks of the pieces taken as they were are not put in `out` but counted
// there.
void buildPieces(const QString &source, AnswerBlockBuilder &builder, RenderCache &cache, QList<AnswerBlock> &out,
                 const Convert &convert, qsizetype *kept = nullptr, qsizetype takeBefore = -1)
{
    QList<RenderCache::Piece> pieces;
    qsizetype at = 0;
    // The rest starts inside a long paragraph, after a piece of it.
    bool continues = false;
    // A text that goes on from the last one without a reference definition
    // is searched for one only past that one.
    qsizetype searchFrom = 0;
    // The pieces hold the last text without a reference definition: as far
    // as a text that goes on from it, they are known to be the same.
    qsizetype same = 0;
    if (!cache.withoutReference.isEmpty() && source.startsWith(cache.withoutReference)) {
        searchFrom = cache.withoutReference.size() - 1;
        same = cache.withoutReference.size();
    }
    const bool reusable = !QStringView(source).sliced(searchFrom).contains(u"]:");
    cache.withoutReference = reusable ? source : QString();
    qsizetype keptPieces = 0;
    if (kept)
        *kept = 0;
    else
        out.reserve(out.size() + cache.pieces.size() + 8);
    if (reusable) {
        for (const RenderCache::Piece &piece : std::as_const(cache.pieces)) {
            continues = piece.continuesParagraph;
            const qsizetype end = at + piece.source.size();
            if (end > same && QStringView(source).mid(at, piece.source.size()) != piece.source)
                break;
            if (takeBefore >= 0 && end >= takeBefore)
                break;
            // The last piece of the last rendering ended with the text then:
            // it is taken only when the text still ends there.
            const bool last = &piece == &cache.pieces.last();
            if (end < source.size() && (last || mayContinueBlock(source.at(end))))
                break;
            if (kept)
                *kept += piece.blocks.size();
            else
                out.append(piece.blocks);
            builder.setBadgeCount(builder.badgeCount() + piece.badges);
            ++keptPieces;
            at = end;
            continues = false;
        }
    }
    // The kept pieces stay where they are.
    pieces = std::move(cache.pieces);
    pieces.resize(keptPieces);
    // What does not go on as the paragraph is rendered with the paragraph
    // from its first piece on.
    const auto dropParagraph = [&] {
        while (continues && !pieces.isEmpty()) {
            const RenderCache::Piece dropped = pieces.takeLast();
            at -= dropped.source.size();
            if (kept)
                *kept -= dropped.blocks.size();
            else
                out.resize(out.size() - dropped.blocks.size());
            builder.setBadgeCount(builder.badgeCount() - dropped.badges);
            continues = dropped.continuesParagraph;
        }
        continues = false;
    };
    if (continues && (at >= source.size() || !source.at(at).isLetter()))
        dropParagraph();
    if (at < source.size() || pieces.isEmpty()) {
        for (;;) {
            QList<RenderCache::Piece> rest;
            QList<AnswerBlock> restBlocks;
            const int badges = builder.badgeCount();
            addRest(source, at, builder, rest, restBlocks, convert);
            if (continues && !goesOnAsParagraph(rest.first())) {
                builder.setBadgeCount(badges);
                dropParagraph();
                continue;
            }
            if (continues) {
                RenderCache::Piece &first = rest.first();
                first.continuesParagraph = true;
                first.blocks.first().continued = true;
                seal(first.blocks.first());
                restBlocks.first() = first.blocks.first();
            }
            out.append(restBlocks);
            pieces.append(rest);
            break;
        }
        if (reusable)
            cutLongParagraph(pieces);
    }
    cache.pieces = std::move(pieces);
}

// Whether `text` holds a canvas. A growing answer is searched only past the
// text of the last rendering when that held none (from a marker's length
// before its end, so a marker cut by the step is still found).
bool hasCanvas(const QString &text, RenderCache *cache)
{
    static constexpr qsizetype kMarker = 11; // "<varnCanvas"
    qsizetype from = 0;
    if (cache && !cache->withoutCanvas.isEmpty() && text.startsWith(cache->withoutCanvas))
        from = std::max<qsizetype>(0, cache->withoutCanvas.size() - (kMarker - 1));
    const bool found = CanvasExtractor::hasCanvas(QStringView(text).sliced(from));
    if (cache)
        cache->withoutCanvas = found ? QString() : text;
    return found;
}

} // namespace

namespace {

QList<AnswerBlock> render(const QString &text, const RenderOptions &options, RenderCache *cache, qsizetype *kept)
{
    // A code fence still open at the end runs to the end as code, in a
    // finished answer too (one stopped halfway through its code): what
    // arrived of the code is never read as prose.
    const QString shown = withOpenFenceClosed(options.streaming ? withoutPartialCitation(text) : text, cache);
    AnswerBlockBuilder builder({options.keepLineBreaks, options.badgeHeight, options.citationLabels});
    QList<AnswerBlock> blocks;
    // Agent answers convert as the others do (tables one by one, markdown
    // escapes kept), except that they cite only through their chips: a bare
    // "[N]" stays text.
    markup::MarkupVariant agentVariant = markup::MarkupVariant::renderer();
    agentVariant.linkBareCitationNumbers = false;
    const Convert convert = [labelled = options.labelledCitations, agentVariant](QStringView part) {
        return labelled ? markup::convertAnswerMarkup(part, agentVariant) : markup::toPureMarkdown(part);
    };
    const auto addText = [&](const QString &part) { builder.build(convert(part), blocks); };

    if (cache && (cache->keepLineBreaks != options.keepLineBreaks || cache->badgeHeight != options.badgeHeight
                  || cache->labelledCitations != options.labelledCitations
                  || cache->citationLabels != options.citationLabels)) {
        cache->pieces.clear();
        cache->keepLineBreaks = options.keepLineBreaks;
        cache->badgeHeight = options.badgeHeight;
        cache->labelledCitations = options.labelledCitations;
        cache->citationLabels = options.citationLabels;
    }
    // A finished text with no pieces to take is rendered whole, not cut.
    if (cache && !options.streaming && cache->pieces.isEmpty())
        cache = nullptr;
    if (!hasCanvas(shown, cache)) {
        // A stream's fence left open is dropped from the finished text, and
        // what followed it may join the block before it: the pieces of the
        // stream are taken up to that fence.
        if (cache)
            buildPieces(shown, builder, *cache, blocks, convert, kept, options.streaming ? -1 : droppedFenceLine(shown));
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

} // namespace

QList<AnswerBlock> renderAnswer(const QString &text, const RenderOptions &options, RenderCache *cache)
{
    return render(text, options, cache, nullptr);
}

QList<AnswerBlock> renderAnswerEnd(const QString &text, const RenderOptions &options, RenderCache &cache,
                                   qsizetype &kept)
{
    kept = 0;
    qsizetype before = 0;
    for (const RenderCache::Piece &piece : std::as_const(cache.pieces))
        before += piece.blocks.size();
    QList<AnswerBlock> blocks = render(text, options, &cache, &kept);
    // The last kept block is given again, as what it is now, when it was
    // shown as the streaming one (every block of the last rendering was
    // kept) or is to be shown so (a streaming end that renders to no block,
    // a fence just opened): the streaming one when nothing follows it; the
    // kept blocks are not.
    const bool endIsEmpty = options.streaming && blocks.isEmpty();
    if (kept == 0 || (kept < before && !endIsEmpty))
        return blocks;
    qsizetype at = 0;
    for (const RenderCache::Piece &piece : std::as_const(cache.pieces)) {
        if (at + piece.blocks.size() < kept) {
            at += piece.blocks.size();
            continue;
        }
        AnswerBlock last = piece.blocks.at(kept - 1 - at);
        if (endIsEmpty) {
            last.streaming = true;
            seal(last);
        }
        --kept;
        blocks.prepend(std::move(last));
        break;
    }
    return blocks;
}

} // namespace kestrum::rendering

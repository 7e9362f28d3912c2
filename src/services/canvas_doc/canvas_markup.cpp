#include "services/canvas_doc/canvas_markup.h"

#include "services/canvas_doc/block_markdown.h"
#include "services/canvas_doc/canvas_preprocess.h"
#include "services/markup/answer_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace kestrum::canvas {

namespace {

const QString kTextAlign = QStringLiteral("textAlign");

bool isAlignment(const QString &value)
{
    return value == u"left" || value == u"center" || value == u"right";
}

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

qsizetype hexRun(QStringView s, qsizetype at)
{
    qsizetype n = 0;
    while (at + n < s.size() && isHex(s[at + n]))
        ++n;
    return n;
}

// The text without the characters our marks use, so text from outside
// cannot pose as one, and without NUL characters.
QString withoutMarkCharacters(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        // A NUL reads as U+FFFD, as markdown readers show it.
        if ((c.unicode() >= 0xFDD0 && c.unicode() <= 0xFDD3) || c.unicode() == 0)
            c = QChar(0xFFFD);
    }
    return out;
}

// Colour tags (not escaped by a backslash) become marks for the import.
QString markColourTags(const QString &text, QList<ColourMark> *marks)
{
    static const QString fontOpen = QStringLiteral("{{color:");
    static const QString fontClose = QStringLiteral("{{/color}}");
    static const QString bgOpen = QStringLiteral("{{bgcolor:");
    static const QString bgClose = QStringLiteral("{{/bgcolor}}");
    QString out;
    out.reserve(text.size());
    const QStringView all(text);
    qsizetype copied = 0;
    // The first "}" after the value of a background span, remembered while
    // spans follow one another, so that openings without one cost no
    // search of the rest of the text each.
    qsizetype brace = -2;
    for (qsizetype at = all.indexOf(u"{{"); at >= 0; at = all.indexOf(u"{{", at + 1)) {
        qsizetype slashes = 0;
        while (at - slashes - 1 >= 0 && all[at - slashes - 1] == u'\\')
            ++slashes;
        if (slashes % 2 == 1)
            continue;
        const QStringView rest = all.sliced(at);
        ColourMark mark;
        qsizetype length = 0;
        if (rest.startsWith(fontClose)) {
            mark.kind = ColourMark::Kind::FontClose;
            length = fontClose.size();
        } else if (rest.startsWith(bgClose)) {
            mark.kind = ColourMark::Kind::BackgroundClose;
            length = bgClose.size();
        } else if (rest.startsWith(fontOpen) && rest.size() > fontOpen.size() + 8 && rest[fontOpen.size()] == u'#'
                   && hexRun(rest, fontOpen.size() + 1) == 6 && rest.sliced(fontOpen.size() + 7).startsWith(u"}}")) {
            mark.kind = ColourMark::Kind::FontOpen;
            mark.value = QStringLiteral("0xFF") + rest.sliced(fontOpen.size() + 1, 6).toString().toUpper();
            length = fontOpen.size() + 9;
        } else if (rest.startsWith(bgOpen)) {
            const qsizetype v = bgOpen.size();
            if (brace == -2 || (brace >= 0 && brace < at + v))
                brace = all.indexOf(u'}', at + v);
            if (brace <= at + v || brace + 1 >= all.size() || all[brace + 1] != u'}')
                continue;
            const QStringView value = rest.sliced(v, brace - at - v);
            if (value.startsWith(u"0x") && value.size() == 10 && hexRun(value, 2) == 8) {
                mark.value = value.toString();
            } else {
                const QStringView digits = value.startsWith(u'#') ? value.sliced(1) : value;
                if (digits.size() != 6 || hexRun(digits, 0) != 6)
                    continue;
                mark.value = QStringLiteral("0xFF") + digits.toString().toUpper();
            }
            mark.kind = ColourMark::Kind::BackgroundOpen;
            length = brace - at + 2;
        } else {
            continue;
        }
        mark.source = rest.first(length).toString();
        out += all.sliced(copied, at - copied);
        out += QChar(kMarkStart) + QString::number(marks->size()) + QChar(kMarkEnd);
        marks->append(mark);
        copied = at + length;
        at = copied - 1;
    }
    if (copied == 0)
        return text;
    out += all.sliced(copied);
    return out;
}

void emptyZeroWidthLines(QList<Node> &blocks)
{
    for (Node &node : blocks) {
        if (node.delta.length() == 1 && node.delta.plainText() == QStringLiteral("\u200B"))
            node.delta = Delta();
        emptyZeroWidthLines(node.children);
    }
}

void collectTables(QList<Node> &blocks, QList<Node *> *tables)
{
    for (Node &node : blocks) {
        if (node.type == block::table)
            tables->append(&node);
        else
            collectTables(node.children, tables);
    }
}

AlignmentGrid gridOf(const Node &table)
{
    int rows = std::clamp(table.attributes.value(QStringLiteral("rowsLen")).toInt(), 0, 10000);
    int cols = std::clamp(table.attributes.value(QStringLiteral("colsLen")).toInt(), 0, 1000);
    AlignmentGrid grid(rows, QStringList(cols));
    for (const Node &cell : table.children) {
        if (!cell.attributes.contains(QStringLiteral("rowPosition"))
            || !cell.attributes.contains(QStringLiteral("colPosition")))
            continue;
        const int r = cell.attributes.value(QStringLiteral("rowPosition")).toInt();
        const int c = cell.attributes.value(QStringLiteral("colPosition")).toInt();
        // As read ("textAlign"), else as the editor lines the cell or its
        // text up ("align"): a row added or a cell aligned since loading.
        QString a = cell.attributes.value(kTextAlign).toString();
        if (!isAlignment(a))
            a = cell.attributes.value(QStringLiteral("align")).toString();
        if (!isAlignment(a) && !cell.children.isEmpty())
            a = cell.children.first().attributes.value(QStringLiteral("align")).toString();
        if (r >= 0 && c >= 0 && r < rows && c < cols && isAlignment(a))
            grid[r][c] = a;
    }
    return grid;
}

} // namespace

QList<AlignmentGrid> readTableComments(const QString &text, QString *withoutComments)
{
    QList<AlignmentGrid> grids;
    QString without;
    const QStringView all(text);
    qsizetype copied = 0;
    qsizetype closeAt = -2;
    for (qsizetype at = all.indexOf(u"<!--"); at >= 0; at = all.indexOf(u"<!--", at + 1)) {
        qsizetype v = at + 4;
        while (v < all.size() && markup::isSpace(all[v]))
            ++v;
        if (!all.sliced(v).startsWith(u"pm-meta:"))
            continue;
        v += 8;
        if (closeAt == -2 || (closeAt >= 0 && closeAt < v))
            closeAt = all.indexOf(u"-->", v);
        if (closeAt < 0)
            break;
        const QStringView json = markup::trimmedView(all.sliced(v, closeAt - v));
        without += all.sliced(copied, at - copied);
        copied = closeAt + 3;
        at = copied - 1;
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
        if (!document.isObject())
            continue;
        const QJsonValue alignments = document.object().value(QStringLiteral("cellAlignments"));
        if (!alignments.isArray())
            continue;
        AlignmentGrid grid;
        bool readable = true;
        for (const QJsonValue &row : alignments.toArray()) {
            QStringList entries;
            if (row.isArray()) {
                for (const QJsonValue &entry : row.toArray()) {
                    if (entry.isString())
                        entries.append(entry.toString());
                    else if (entry.isNull())
                        entries.append(QString());
                    else
                        readable = false;
                }
            }
            grid.append(entries);
        }
        if (readable)
            grids.append(grid);
    }
    without += all.sliced(copied);
    if (withoutComments)
        *withoutComments = without;
    return grids;
}

void applyTableAlignments(QList<Node> &blocks, const QList<AlignmentGrid> &grids)
{
    if (grids.isEmpty())
        return;
    QList<Node *> tables;
    collectTables(blocks, &tables);
    for (qsizetype t = 0; t < tables.size() && t < grids.size(); ++t) {
        const AlignmentGrid &grid = grids[t];
        for (Node &cell : tables[t]->children) {
            const QVariant r = cell.attributes.value(QStringLiteral("rowPosition"));
            const QVariant c = cell.attributes.value(QStringLiteral("colPosition"));
            if (!r.isValid() || !c.isValid())
                continue;
            const int row = r.toInt(), col = c.toInt();
            if (row < 0 || row >= grid.size() || col < 0 || col >= grid[row].size())
                continue;
            const QString a = grid[row][col];
            if (!isAlignment(a))
                continue;
            cell.attributes.insert(kTextAlign, a);
            for (Node &child : cell.children)
                child.attributes.insert(QStringLiteral("align"), a);
        }
    }
}

namespace {

// The blocks of a cleaned text, colours read (markdownToDocumentWithColors).
QList<Node> blocksOfMarkdown(const QString &markdown)
{
    const ProtectedText code = ProtectedText::of(withoutMarkCharacters(markdown));
    QString text = canvas_passes::preserveEmptyLines(code.text);
    text = canvas_passes::tableLayout(text);
    text = canvas_passes::splitMultiLineColours(text);
    QList<ColourMark> marks;
    text = markColourTags(text, &marks);
    QList<Node> blocks = markdownToBlocks(code.restored(text), marks);
    emptyZeroWidthLines(blocks);
    if (blocks.isEmpty())
        blocks.append(Node(block::paragraph));
    return blocks;
}

// The blocks parseCanvasContent reads, without ids.
QList<Node> readBlocks(const QString &content)
{
    const ProtectedText code = ProtectedText::of(canvas_passes::sources(withoutMarkCharacters(content)));
    QString text;
    const QList<AlignmentGrid> grids = readTableComments(code.text, &text);
    const QString cleaned = canvas_passes::preprocess(code.restored(grids.isEmpty() ? code.text : text));
    QList<Node> blocks = blocksOfMarkdown(cleaned);
    applyTableAlignments(blocks, grids);
    return blocks;
}

} // namespace

Document ColorFormatHelper::parseCanvasContent(const QString &content)
{
    return Document(readBlocks(content));
}

Document ColorFormatHelper::markdownToDocumentWithColors(const QString &markdown)
{
    return Document(blocksOfMarkdown(markdown));
}

namespace {

// Colour spans, and table comments where some table has an alignment.
MarkdownWriting writingOf(const QList<Node> &blocks)
{
    MarkdownWriting writing;
    writing.colourSpans = true;
    auto visit = [&](auto &&self, const QList<Node> &nodes) -> void {
        for (const Node &node : nodes) {
            if (node.type != block::table) {
                self(self, node.children);
                continue;
            }
            for (const QStringList &row : gridOf(node)) {
                for (const QString &a : row)
                    writing.tableComments = writing.tableComments || !a.isEmpty();
            }
        }
    };
    visit(visit, blocks);
    return writing;
}

// The top-level blocks whose pieces differ: by index where both hold as
// many, else those between the pieces that agree at the start and at the
// end (with a neighbour on each side where a block came or went).
QSet<qsizetype> changedBlocks(const QStringList &written, const QStringList &reread)
{
    QSet<qsizetype> changed;
    if (written.size() == reread.size()) {
        for (qsizetype i = 0; i < written.size(); ++i) {
            if (written[i] != reread[i])
                changed.insert(i);
        }
        return changed;
    }
    qsizetype head = 0;
    while (head < written.size() && head < reread.size() && written[head] == reread[head])
        ++head;
    qsizetype tail = 0;
    while (tail < written.size() - head && tail < reread.size() - head
           && written[written.size() - 1 - tail] == reread[reread.size() - 1 - tail])
        ++tail;
    const qsizetype from = std::max<qsizetype>(0, head - 1);
    const qsizetype to = std::min(written.size(), written.size() - tail + 1);
    for (qsizetype i = from; i < to; ++i)
        changed.insert(i);
    return changed;
}

bool sameBlocks(const QList<Node> &a, const QList<Node> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!a[i].sameContent(b[i]))
            return false;
    }
    return true;
}

// Rounds of writing and reading back at most.
constexpr int kWritingRounds = 8;

} // namespace

QString ColorFormatHelper::documentToMarkdownWithColors(const Document &document)
{
    // What is written is read back, so that every later save and load
    // leaves the text as it is. The text is kept where it reads as the
    // document, or where what it reads as is written as the same text (what
    // writing leaves out by design, formatting on blanks for one, is lost
    // at this save and no later one). Markers that run into each other can
    // read back otherwise (stars beside stars, an underline tag the clean-up
    // moves them into, …): the blocks where that happens are written with
    // formatting elements instead, kept only where they read back as the
    // document, as the next save, from what they read as, would write
    // markers again. Where neither form serves, what the text reads as is
    // written again, so that the loss happens once, not at every save.
    std::optional<QList<Node>> settled;
    QString text;
    for (int round = 0; round < kWritingRounds; ++round) {
        const QList<Node> &blocks = settled ? *settled : document.blocks();
        MarkdownWriting writing = writingOf(blocks);
        const QStringList pieces = blocksToMarkdownPieces(blocks, writing);
        text = pieces.join(QString());
        const QList<Node> reread = readBlocks(text);
        if (sameBlocks(reread, blocks))
            return text;
        const QStringList again = blocksToMarkdownPieces(reread, writingOf(reread));
        if (again == pieces)
            return text;
        writing.formattingElements = changedBlocks(pieces, again);
        text = blocksToMarkdown(blocks, writing);
        QList<Node> rereadElements = readBlocks(text);
        if (sameBlocks(rereadElements, blocks))
            return text;
        settled = std::move(rereadElements);
    }
    return text;
}

QString ColorFormatHelper::rgbToHex(const QString &value)
{
    return ColorValues::rgbToHex(value);
}

QString ColorFormatHelper::editorColorToHex(const QString &value)
{
    return canvas::editorColorToHex(value);
}

QString tableComment(const Node &table)
{
    QJsonArray rows;
    for (const QStringList &row : gridOf(table)) {
        QJsonArray entries;
        for (const QString &a : row)
            entries.append(a.isEmpty() ? QJsonValue() : QJsonValue(a));
        rows.append(entries);
    }
    const QJsonObject object{{QStringLiteral("cellAlignments"), rows}};
    return QStringLiteral("<!-- pm-meta:") + QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact))
        + QStringLiteral(" -->");
}

namespace ColorValues {

QString rgbToHex(const QString &value)
{
    const QString t = markup::trimmed(value).toLower();
    static const QRegularExpression rgb = markup::pattern(
        uR"(rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*(?:,\s*([\d.]+)\s*)?\))");
    const QRegularExpressionMatch m = rgb.match(t);
    if (!m.hasMatch())
        return t.startsWith(u'#') ? t : QStringLiteral("#000000");
    QString out = QStringLiteral("#");
    for (int i = 1; i <= 3; ++i) {
        bool ok = false;
        const qulonglong n = m.captured(i).toULongLong(&ok);
        if (!ok)
            return value;
        out += QString::number(n, 16).rightJustified(2, u'0');
    }
    if (m.capturedLength(4) > 0) {
        bool ok = false;
        const double alpha = m.captured(4).toDouble(&ok);
        if (!ok || !std::isfinite(alpha))
            return value;
        const long n = std::clamp<long>(std::lround(alpha * 255), 0, 255);
        out += QString::number(n, 16).rightJustified(2, u'0');
    }
    return out.toUpper();
}

} // namespace ColorValues

} // namespace kestrum::canvas

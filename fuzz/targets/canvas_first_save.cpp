/*
 * Builds documents from input bytes and names, as short text classes, what a document loses when
 * it is written as markdown and read again. typedDocument turns bytes into blocks through Choices.
 * firstSaveLosses flattens both documents into lists of Placed, sets aside empty paragraphs that
 * follow a heading, then pairs the blocks. Pairs that differ go to compareBlock, which calls
 * compareMarks once the texts are known to be equal. The classes gather in a list and a set that
 * addOnce keeps in step, and lossLeft recognises them by their wording.
 */
#include "canvas_first_save.h"

#include "services/canvas_doc/canvas_markup.h"

#include <QSet>

#include <algorithm>

namespace kestrum::fuzz {

namespace {

using canvas::Node;

// One block of a flattened document. The node is borrowed from the list given to flatten, so that
// list must outlive the entry.
struct Placed {
    int depth;
    const Node *node;
    // Whether the block is a child of a list item.
    bool underItem = false;
};

bool isItem(const Node &node)
{
    return node.type == canvas::block::bulletedList || node.type == canvas::block::numberedList
        || node.type == canvas::block::todoList;
}

// Appends each block before its children, so the list runs in reading order. underItem tells of
// the direct parent only: in a list item that holds a quote with a paragraph inside, the quote has
// it set and the paragraph does not.
void flatten(const QList<Node> &nodes, int depth, QList<Placed> *out, bool underItem = false)
{
    for (const Node &node : nodes) {
        out->append({depth, &node, underItem});
        flatten(node.children, depth + 1, out, isItem(node));
    }
}

// The characters of a changed stretch as a class: letters and digits as
// "a" and "0", blanks as "blank", every other character as itself, a few
// at most.
QString characterClass(QStringView text)
{
    // Kinds stand in order of first appearance, so "abc 12" gives 'a' 'blank' '0'. Different texts
    // thus share one class name, and stopping at four kinds keeps the name short.
    QStringList kinds;
    for (const QChar c : text) {
        QString kind;
        if (c.isLetter())
            kind = QStringLiteral("a");
        else if (c.isDigit())
            kind = QStringLiteral("0");
        else if (c.isSpace())
            kind = QStringLiteral("blank");
        else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            kind = QStringLiteral("control");
        else
            kind = QString(c);
        if (!kinds.contains(kind))
            kinds.append(kind);
        if (kinds.size() == 4)
            break;
    }
    return u'\'' + kinds.join(QStringLiteral("' '")) + u'\'';
}

// The set answers whether a class is known, the list keeps the order of finding. Both must be
// passed together through a whole comparison, or classes repeat.
void addOnce(QStringList *classes, QSet<QString> *seen, const QString &name)
{
    if (!seen->contains(name)) {
        seen->insert(name);
        classes->append(name);
    }
}

// The marks of two deltas of the same text, character by character (run by
// run, so linear): what was lost, gained or changed.
void compareMarks(const canvas::Delta &a, const canvas::Delta &b, const QString &place, QStringList *classes,
                  QSet<QString> *seen)
{
    // Both deltas must hold the same text, since positions in one are used for the other. Each
    // round compares the stretch where the two current runs overlap: runs "ab", "cd" against
    // "abc", "d" are compared over "ab", then "c", then "d".
    const QList<canvas::TextRun> &ra = a.runs(), &rb = b.runs();
    qsizetype i = 0, j = 0, offsetA = 0, offsetB = 0;
    while (i < ra.size() && j < rb.size()) {
        const QVariantMap &x = ra[i].attributes, &y = rb[j].attributes;
        const qsizetype from = std::max(offsetA, offsetB);
        const qsizetype to = std::min(offsetA + ra[i].text.size(), offsetB + rb[j].text.size());
        // Formatting on blanks only is told apart: writing leaves it out
        // where the blanks stand at the ends of formatted text.
        const QString where = (QStringView(ra[i].text).sliced(from - offsetA, to - from).trimmed().isEmpty()
                                   ? QStringLiteral(" on blanks")
                                   : QString())
            + place;
        if (x != y) {
            for (auto it = x.begin(); it != x.end(); ++it) {
                if (!y.contains(it.key()))
                    addOnce(classes, seen, QStringLiteral("mark lost: ") + it.key() + where);
                else if (y.value(it.key()) != it.value())
                    addOnce(classes, seen, QStringLiteral("mark changed: ") + it.key() + where);
            }
            for (auto it = y.begin(); it != y.end(); ++it) {
                if (!x.contains(it.key()))
                    addOnce(classes, seen, QStringLiteral("mark gained: ") + it.key() + where);
            }
        }
        const qsizetype endA = offsetA + ra[i].text.size(), endB = offsetB + rb[j].text.size();
        // Whichever run ends first is stepped past. Both ends were taken before either index
        // moves, so runs that end together are both left behind in one round.
        if (endA <= endB) {
            offsetA = endA;
            ++i;
        }
        if (endB <= endA) {
            offsetB = endB;
            ++j;
        }
    }
}

// Names how one block differs from its partner, from the coarsest difference to the finest. A
// changed kind ends the comparison, while a changed depth or attribute is noted and the text is
// still compared.
void compareBlock(const Placed &a, const Placed &b, QStringList *classes, QSet<QString> *seen)
{
    const Node &x = *a.node, &y = *b.node;
    // A line "[label]: …" is a link definition to markdown readers, whose
    // label ends at the first "]", in code too.
    if (x.delta.plainText().contains(QLatin1StringView("]:")) && y.delta.isEmpty()) {
        addOnce(classes, seen, QStringLiteral("a line read as a link definition"));
        return;
    }
    if (x.type != y.type) {
        addOnce(classes, seen, QStringLiteral("block kind: ") + x.type + QStringLiteral(" -> ") + y.type);
        return;
    }
    const QString where = QStringLiteral(" [") + x.type + u']';
    if (a.depth != b.depth)
        addOnce(classes, seen,
                (b.depth > a.depth && b.underItem ? QStringLiteral("block after a list item goes into it")
                                                  : QStringLiteral("block depth"))
                    + where);
    if (x.attributes != y.attributes) {
        // A key that both sides have is listed twice here, which addOnce absorbs. A key that one
        // side lacks reads as an invalid value there, so attributes that came or went are named as
        // well.
        QStringList keys = x.attributes.keys() + y.attributes.keys();
        for (const QString &key : std::as_const(keys)) {
            if (x.attributes.value(key) != y.attributes.value(key))
                addOnce(classes, seen, QStringLiteral("block attribute: ") + key + where);
        }
    }
    if (x.delta == y.delta)
        return;
    const QString tx = x.delta.plainText(), ty = y.delta.plainText();
    if (x.type == canvas::block::code && tx != ty && QString(tx).remove(u'\t').remove(u' ') == QString(ty).remove(u'\t').remove(u' ')) {
        addOnce(classes, seen, QStringLiteral("code: tabs that indent a line read as blanks"));
        return;
    }
    if (tx != ty) {
        qsizetype head = 0;
        while (head < tx.size() && head < ty.size() && tx[head] == ty[head])
            ++head;
        // The common end may only use what the common start left over. For "aa" against "a" the
        // start takes one character, the end takes none, and one "a" is lost; without the limit
        // the same "a" would count twice and the length of the added stretch would be -1.
        qsizetype tail = 0;
        while (tail < tx.size() - head && tail < ty.size() - head && tx[tx.size() - 1 - tail] == ty[ty.size() - 1 - tail])
            ++tail;
        const QStringView lost = QStringView(tx).sliced(head, tx.size() - head - tail);
        const QStringView added = QStringView(ty).sliced(head, ty.size() - head - tail);
        const bool blanks = QStringView(lost).trimmed().isEmpty() && QStringView(added).trimmed().isEmpty();
        // The second test catches blanks that changed at both ends at once: "  x  " against "x"
        // has no common start or end, so the changed stretch holds the "x" too. A blank lost
        // inside the text, as from "a  b" to "a b", is named as lost text instead.
        if ((blanks && (head == 0 || tail == 0)) || QStringView(tx).trimmed() == QStringView(ty).trimmed())
            addOnce(classes, seen, QStringLiteral("blanks at the ends of a line") + where);
        else if (added.isEmpty())
            addOnce(classes, seen, QStringLiteral("text lost: ") + characterClass(lost) + where);
        else if (lost.isEmpty())
            addOnce(classes, seen, QStringLiteral("text added: ") + characterClass(added) + where);
        else
            addOnce(classes, seen,
                    QStringLiteral("text changed: ") + characterClass(lost) + QStringLiteral(" -> ")
                        + characterClass(added) + where);
        return;
    }
    compareMarks(x.delta, y.delta, where, classes, seen);
}

// Children are not looked at, because flatten gives them entries of their own. Two equal parents
// therefore still pair up when only something below them changed.
bool sameBlock(const Placed &a, const Placed &b)
{
    return a.depth == b.depth && a.node->type == b.node->type && a.node->attributes == b.node->attributes
        && a.node->delta == b.node->delta;
}

// The bytes of the input as choices, each taken once; none left chooses 0.
class Choices {
public:
    explicit Choices(QByteArrayView bytes) : m_bytes(bytes) {}
    int bounded(int n)
    {
        if (m_at >= m_bytes.size())
            return 0;
        // The cast keeps bytes from 0x80 up from turning negative, which would give a negative
        // index. One byte is used per choice, so n must lie between 1 and 256 for every result to
        // be reachable.
        return int(quint8(m_bytes[m_at++])) % n;
    }
    bool done() const { return m_at >= m_bytes.size(); }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

} // namespace

// The same bytes give the same document as long as the lists below and the order of the choices
// stay as they are. Empty input makes every choice 0, which gives one empty paragraph, so the
// result never lacks a block.
QList<Node> typedDocument(QByteArrayView bytes)
{
    using canvas::Delta;
    namespace block = canvas::block;
    static const QStringList pieces{"a", "word", "x", "1", "2", " ", " ", "*", "**", "_", "__", "~", "~~", "`",
                                    "[", "]", "(", ")", "!", "\\", "#", "# ", "- ", "1. ", "> ", "|", "+", "<",
                                    ">", "&", "&amp;", "{{", "}}", ".", ",", ":", "https://x.org", "Sources:",
                                    "example.com", "\u00E9", "\uD55C", "\t", "=", "'", "<u>", "\n"};
    static const QList<QVariantMap> marks{
        {{"bold", true}}, {{"italic", true}}, {{"underline", true}}, {{"strikethrough", true}}, {{"code", true}},
        {{"href", "https://x.org/a"}}, {{"font_color", "0xFFE53935"}}, {{"bg_color", "0xFFFFEB3B"}}};
    // Paragraph stands twice so that it is chosen about twice as often as each other kind.
    static const QStringList kinds{block::paragraph, block::paragraph, block::heading, block::bulletedList,
                                   block::numberedList, block::todoList, block::quote, block::code, block::table,
                                   block::divider};
    Choices choose(bytes);
    auto delta = [&](bool code) {
        Delta out;
        const int runs = 1 + choose.bounded(5);
        for (int r = 0; r < runs; ++r) {
            QString text;
            const int n = 1 + choose.bounded(3);
            for (int i = 0; i < n; ++i)
                text += pieces[choose.bounded(int(pieces.size()))];
            QVariantMap a;
            if (!code) {
                // A line break in running text makes a block of its own.
                text.replace(u'\n', u' ');
                // One whole byte serves as a set of bits, one for each of the eight marks. With 5,
                // bold and underline are considered, and each then takes a further choice that
                // must come out 0 for the mark to be set. Bits that are not set use up no byte.
                const int set = choose.bounded(256);
                for (qsizetype m = 0; m < marks.size(); ++m) {
                    if (set & (1 << m) && choose.bounded(2) == 0)
                        a.insert(marks[m]);
                }
            }
            out.append(text, a);
        }
        return out;
    };
    QList<Node> blocks;
    const int count = 1 + choose.bounded(5);
    for (int b = 0; b < count; ++b) {
        const QString kind = kinds[choose.bounded(int(kinds.size()))];
        Node node(kind);
        if (kind == block::table) {
            const int rows = 1 + choose.bounded(2), cols = 1 + choose.bounded(2);
            // The lengths and the positions given to the cells come from the same rows and cols,
            // so the table holds exactly one cell for each place.
            node.attributes = {{"rowsLen", rows}, {"colsLen", cols}};
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    Node cell(block::tableCell, {}, {{"rowPosition", r}, {"colPosition", c}});
                    cell.children.append(Node(block::paragraph, choose.bounded(4) ? delta(false) : Delta()));
                    node.children.append(cell);
                }
            }
        } else if (kind != block::divider) {
            node.delta = choose.bounded(8) ? delta(kind == block::code) : Delta();
            if (kind == block::heading)
                node.attributes.insert("level", 1 + choose.bounded(6));
            if (kind == block::todoList)
                node.attributes.insert("checked", choose.bounded(2) == 1);
        }
        blocks.append(node);
        // Without this stop, the blocks still to come would all be empty paragraphs, since used-up
        // bytes choose 0 throughout.
        if (choose.done())
            break;
    }
    return blocks;
}

// Gives the reason why a loss is accepted, or an empty string for one that is not. The texts must
// match those built in compareBlock and compareMarks, so a class reworded there has to be reworded
// here. Names that carry the block kind at their end are matched by their beginning, the others
// whole.
QString lossLeft(const QString &loss)
{
    if (loss.startsWith(QLatin1StringView("blanks at the ends of a line")))
        return QStringLiteral("blanks at the start and end of a line are not kept by markdown readers");
    if (loss.startsWith(QLatin1StringView("mark lost: ")) && loss.contains(QLatin1StringView(" on blanks")))
        return QStringLiteral("markers hug the text: formatting on blanks at the ends of a formatted stretch is "
                              "written outside it");
    if (loss == QLatin1StringView("code: tabs that indent a line read as blanks"))
        return QStringLiteral("the markdown reader gives the white space of a code line that holds nothing else "
                              "as blanks, and no place in the text to take its tabs from");
    if (loss == QLatin1StringView("a line read as a link definition"))
        return QStringLiteral("a line that begins with a link whose label holds \"]:\" reads as a link "
                              "definition, which shows nothing");
    return {};
}

QStringList firstSaveLosses(const canvas::Document &read, const canvas::Document &reread)
{
    QStringList classes;
    if (read.sameContent(reread))
        return classes;
    QSet<QString> seen;
    QList<Placed> a, b;
    flatten(read.blocks(), 0, &a);
    flatten(reread.blocks(), 0, &b);
    // Reading gives a heading an empty line after it, which stands for an
    // empty paragraph: one that came so is named apart, and the rest is
    // compared without it.
    {
        QList<Placed> kept;
        kept.reserve(b.size());
        // Counts the blocks kept so far, so a[i] is the partner that b[j] would get. With a
        // heading and "x" in a, and a heading, an empty paragraph and "x" in b, the empty one is
        // dropped and "x" meets "x".
        qsizetype i = 0;
        for (qsizetype j = 0; j < b.size(); ++j) {
            const bool afterHeading = j > 0 && b[j - 1].node->type == canvas::block::heading
                && b[j].node->type == canvas::block::paragraph && b[j].node->delta.isEmpty()
                && b[j].node->children.isEmpty() && b[j].depth == b[j - 1].depth;
            // A paragraph of blanks only in a counts as the partner of the empty one, so the pair
            // stays and its lost blanks are named by compareBlock.
            const bool blankParagraph = i < a.size() && a[i].node->type == canvas::block::paragraph
                && a[i].node->delta.plainText().trimmed().isEmpty();
            if (afterHeading && !blankParagraph && (i >= a.size() || !sameBlock(a[i], b[j]))) {
                addOnce(&classes, &seen, QStringLiteral("empty paragraph after a heading"));
                continue;
            }
            kept.append(b[j]);
            ++i;
        }
        b = kept;
    }
    if (a.size() == b.size()) {
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!sameBlock(a[i], b[i]))
                compareBlock(a[i], b[i], &classes, &seen);
        }
        return classes;
    }
    // Blocks came or went: the stretch between what agrees at the start and
    // at the end is named by its first blocks, and the blocks on either side
    // of it are compared as they stand.
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && sameBlock(a[head], b[head]))
        ++head;
    qsizetype tail = 0;
    // Limited to what the start left over, so no block counts as agreeing twice. With three blocks
    // in a and only the middle one missing from b, head and tail are both 1, lostCount is 1 and
    // addedCount is 0.
    while (tail < a.size() - head && tail < b.size() - head
           && sameBlock(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    const qsizetype lostCount = a.size() - head - tail, addedCount = b.size() - head - tail;
    const QString first = lostCount > 0 ? a[head].node->type : QStringLiteral("-");
    const QString then = addedCount > 0 ? b[head].node->type : QStringLiteral("-");
    // The sizes differ here, so the two counts do too, and the second name means that more blocks
    // came than went. A side with nothing in the stretch shows as "-".
    addOnce(&classes, &seen,
            (lostCount > addedCount ? QStringLiteral("blocks lost: ") : QStringLiteral("blocks added: ")) + first
                + QStringLiteral(" -> ") + then);
    return classes;
}

// The document from the first reading is the measure, so whatever that reading itself leaves out
// of the text is not named as a loss.
QStringList firstSaveLosses(const QString &text)
{
    using canvas::ColorFormatHelper;
    const canvas::Document read = ColorFormatHelper::parseCanvasContent(text);
    const canvas::Document reread =
        ColorFormatHelper::parseCanvasContent(ColorFormatHelper::documentToMarkdownWithColors(read));
    return firstSaveLosses(read, reread);
}

} // namespace kestrum::fuzz

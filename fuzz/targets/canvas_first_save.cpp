#include "canvas_first_save.h"

#include "services/canvas_doc/canvas_markup.h"

#include <QSet>

#include <algorithm>

namespace kestrum::fuzz {

namespace {

using canvas::Node;

struct Placed {
    int depth;
    const Node *node;
};

void flatten(const QList<Node> &nodes, int depth, QList<Placed> *out)
{
    for (const Node &node : nodes) {
        out->append({depth, &node});
        flatten(node.children, depth + 1, out);
    }
}

// The characters of a changed stretch as a class: letters and digits as
// "a" and "0", blanks as "blank", every other character as itself, a few
// at most.
QString characterClass(QStringView text)
{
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

void compareBlock(const Placed &a, const Placed &b, QStringList *classes, QSet<QString> *seen)
{
    const Node &x = *a.node, &y = *b.node;
    if (x.type != y.type) {
        addOnce(classes, seen, QStringLiteral("block kind: ") + x.type + QStringLiteral(" -> ") + y.type);
        return;
    }
    const QString where = QStringLiteral(" [") + x.type + u']';
    if (a.depth != b.depth)
        addOnce(classes, seen, QStringLiteral("block depth") + where);
    if (x.attributes != y.attributes) {
        QStringList keys = x.attributes.keys() + y.attributes.keys();
        for (const QString &key : std::as_const(keys)) {
            if (x.attributes.value(key) != y.attributes.value(key))
                addOnce(classes, seen, QStringLiteral("block attribute: ") + key + where);
        }
    }
    if (x.delta == y.delta)
        return;
    const QString tx = x.delta.plainText(), ty = y.delta.plainText();
    if (tx != ty) {
        qsizetype head = 0;
        while (head < tx.size() && head < ty.size() && tx[head] == ty[head])
            ++head;
        qsizetype tail = 0;
        while (tail < tx.size() - head && tail < ty.size() - head && tx[tx.size() - 1 - tail] == ty[ty.size() - 1 - tail])
            ++tail;
        const QStringView lost = QStringView(tx).sliced(head, tx.size() - head - tail);
        const QStringView added = QStringView(ty).sliced(head, ty.size() - head - tail);
        const bool blanks = QStringView(lost).trimmed().isEmpty() && QStringView(added).trimmed().isEmpty();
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

bool sameBlock(const Placed &a, const Placed &b)
{
    return a.depth == b.depth && a.node->type == b.node->type && a.node->attributes == b.node->attributes
        && a.node->delta == b.node->delta;
}

} // namespace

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
        qsizetype i = 0;
        for (qsizetype j = 0; j < b.size(); ++j) {
            const bool afterHeading = j > 0 && b[j - 1].node->type == canvas::block::heading
                && b[j].node->type == canvas::block::paragraph && b[j].node->delta.isEmpty()
                && b[j].node->children.isEmpty() && b[j].depth == b[j - 1].depth;
            if (afterHeading && (i >= a.size() || !sameBlock(a[i], b[j]))) {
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
    while (tail < a.size() - head && tail < b.size() - head
           && sameBlock(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    const qsizetype lostCount = a.size() - head - tail, addedCount = b.size() - head - tail;
    const QString first = lostCount > 0 ? a[head].node->type : QStringLiteral("-");
    const QString then = addedCount > 0 ? b[head].node->type : QStringLiteral("-");
    addOnce(&classes, &seen,
            (lostCount > addedCount ? QStringLiteral("blocks lost: ") : QStringLiteral("blocks added: ")) + first
                + QStringLiteral(" -> ") + then);
    return classes;
}

QStringList firstSaveLosses(const QString &text)
{
    using canvas::ColorFormatHelper;
    const canvas::Document read = ColorFormatHelper::parseCanvasContent(text);
    const canvas::Document reread =
        ColorFormatHelper::parseCanvasContent(ColorFormatHelper::documentToMarkdownWithColors(read));
    return firstSaveLosses(read, reread);
}

} // namespace kestrum::fuzz

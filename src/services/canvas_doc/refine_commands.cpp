/*
 * Brings a text answer into the document at a selection, and turns a selection into plain text or
 * mark-up. The answer is parsed into blocks. `replaceWithAnswer` first tries to fit it into one
 * block through `replaceInsideBlock` and otherwise swaps whole top-level blocks, while
 * `insertAnswerBelow` adds it after the block where the selection ends. Changes reach the editor
 * state as one transaction with the origin "ai".
 */
#include "services/canvas_doc/refine_commands.h"

#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/desktop_editor_commands.h"
#include "services/canvas_doc/editor_commands.h"

#include <QRegularExpression>

#include <algorithm>

namespace kestrum::canvas {

namespace {

// The top-level indexes the selection touches, first to last.
std::pair<int, int> topLevelRange(const Selection &s)
{
    return {s.start.path.first(), s.end.path.first()};
}

bool hasText(const Node *node)
{
    return node && holdsText(node->type) && node->delta.length() > 0;
}

// Where the caret goes in the last of `count` blocks inserted at [p].
std::optional<Selection> caretAfter(const Document &after, int p, int count)
{
    if (count <= 0)
        return std::nullopt;
    // Two blocks inserted at 3 end at [4].
    const Path last{p + count - 1};
    const Node *node = after.nodeAt(last);
    if (!node)
        return std::nullopt;
    // A table has no text of its own, so the caret goes to the start of the first text block
    // inside it.
    if (node->type == block::table) {
        for (const Path &path : after.textBlocks()) {
            if (path.size() > 1 && path.first() == last.first())
                return Selection(Position{path, 0});
        }
        return std::nullopt;
    }
    return Selection(Position{last, holdsText(node->type) ? node->delta.length() : 0});
}

QList<Node> topBlocksOf(const QString &text)
{
    return ColorFormatHelper::parseCanvasContent(text).blocks();
}

// Runs the steps on a copy first, so a step that does not fit returns false before the editor
// state announces anything. When `caretAfter` finds no place, the selection stays as it was.
bool apply(EditorState &state, const QList<Step> &steps, int p, int count)
{
    // Where the caret lands is known once the steps have run.
    Document after = state.document();
    for (const Step &step : steps) {
        if (!step.apply(after))
            return false;
    }
    Transaction t;
    t.steps = steps;
    t.selectionAfter = caretAfter(after, p, count);
    t.origin = QStringLiteral("ai");
    return state.apply(t);
}

} // namespace

QString selectionPlainText(const Document &document, const Selection &selection)
{
    if (selection.isCollapsed() || selection.start.path.isEmpty())
        return {};
    QString text;
    for (const Path &path : selectedTextBlocks(document, selection.normalized())) {
        if (const Node *node = document.nodeAt(path))
            text += node->delta.plainText();
    }
    return text;
}

// Works on whole top-level blocks and cuts a block's text only where an end lies in that text
// itself: "hello" selected from 1 to 4 gives "ell". An end in a nested item or a table cell brings
// in its top-level block uncut, children included.
QString selectionMarkup(const Document &document, const Selection &selection)
{
    if (selection.isCollapsed() || selection.start.path.isEmpty())
        return {};
    const Selection s = selection.normalized();
    const auto [first, last] = topLevelRange(s);
    QList<Node> blocks;
    for (int i = first; i <= last && i < document.blocks().size(); ++i) {
        // A copy, so that cutting the text leaves the document alone.
        Node node = document.blocks().at(i);
        const bool text = holdsText(node.type);
        const qsizetype from = text && i == first && s.start.path.size() == 1 ? s.start.offset : 0;
        const qsizetype to = text && i == last && s.end.path.size() == 1 ? s.end.offset : node.delta.length();
        if (text)
            node.delta = node.delta.slice(from, to);
        blocks << node;
    }
    if (blocks.isEmpty())
        return {};
    return editorMarkdown(Document(blocks));
}

// Nothing means the answer does not fit inside one block and no change was tried, so the caller
// may use another way. A value means the edit was tried, and tells whether the editor state took
// it.
std::optional<bool> replaceInsideBlock(EditorState &state, const QString &answer, const Selection &selection)
{
    if (selection.isCollapsed() || selection.start.path.isEmpty())
        return std::nullopt;
    const Selection s = selection.normalized();
    const Node *host = state.document().nodeAt(s.start.path);
    if (s.start.path != s.end.path || !host || !holdsText(host->type))
        return std::nullopt;
    QList<Node> fresh = topBlocksOf(answer);
    const auto blank = [](const Node &node) { return node.type == block::paragraph && node.delta.length() == 0; };
    while (!fresh.isEmpty() && blank(fresh.first()))
        fresh.removeFirst();
    while (!fresh.isEmpty() && blank(fresh.last()))
        fresh.removeLast();
    if (fresh.size() != 1)
        return std::nullopt;
    const Node &only = fresh.first();
    // A passage of a list item or a quote comes back in its own mark-up;
    // plain text fits any block but code.
    const bool fits = only.type == host->type || (only.type == block::paragraph && host->type != block::code);
    if (!fits || !only.children.isEmpty() || only.delta.length() == 0)
        return std::nullopt;
    const qsizetype length = host->delta.length();
    const qsizetype from = std::clamp<qsizetype>(s.start.offset, 0, length);
    // The lower bound is `from`, so the range cannot turn around when the offsets lie past the end
    // of the text.
    const qsizetype to = std::clamp<qsizetype>(s.end.offset, from, length);
    // The new text takes the attributes found at the start of the replaced range, with the
    // answer's own on top, so a replaced bold passage stays bold.
    const QVariantMap marks = host->delta.attributesAt(from);
    Delta text;
    for (const TextRun &run : only.delta.runs())
        text.append(run.text, mergedAttributes(marks, run.attributes));
    Transaction t;
    t.steps = {Step::replaceText(s.start.path, from, to, text)};
    t.selectionAfter = Selection(Position{s.start.path, from + text.length()});
    t.origin = QStringLiteral("ai");
    return state.apply(t);
}

bool replaceWithAnswer(EditorState &state, const QString &answer, const Selection &selection)
{
    if (selection.isCollapsed() || selection.start.path.isEmpty())
        return false;
    // The condition tests whether there is a result, not whether it is true. A refused edit, as in
    // a read-only editor, returns false here and does not go on to replace blocks.
    if (const std::optional<bool> inside = replaceInsideBlock(state, answer, selection))
        return *inside;
    // Leading blanks go before parsing; an answer of blanks alone is parsed as it came.
    const QString trimmed = QString(answer).remove(QRegularExpression(QStringLiteral("^\\s+")));
    QList<Node> fresh = topBlocksOf(trimmed.isEmpty() ? answer : trimmed);
    while (!fresh.isEmpty() && fresh.first().type == block::paragraph && fresh.first().delta.length() == 0)
        fresh.removeFirst();
    if (fresh.isEmpty())
        return false;
    const Document &document = state.document();
    const Selection s = selection.normalized();
    const auto [first, last] = topLevelRange(s);
    if (first >= document.blocks().size() || last >= document.blocks().size())
        return false;
    const Node *firstBlock = document.nodeAt(s.start.path);
    const Node *lastBlock = document.nodeAt(s.end.path);
    QList<Node> inserted;
    // Whole blocks are deleted below, so the text outside the selection is put back as plain
    // paragraphs around the answer. For "Hello world" with 6 to 11 selected, "Hello " goes in
    // before the answer and nothing after it.
    if (s.start.path.size() == 1 && hasText(firstBlock) && s.start.offset > 0)
        inserted << Node(block::paragraph, Delta(firstBlock->delta.plainText().left(s.start.offset)));
    inserted << fresh;
    if (s.end.path.size() == 1 && hasText(lastBlock) && s.end.offset < lastBlock->delta.length())
        inserted << Node(block::paragraph, Delta(lastBlock->delta.plainText().mid(s.end.offset)));
    // Both steps use the index `first`, which is still a valid place to insert once the range is
    // gone. Blocks 2 to 4 mean deleting 4 - 2 + 1 = 3 at [2] and inserting there.
    const QList<Step> steps{Step::deleteNodes({first}, last - first + 1), Step::insertNodes({first}, inserted)};
    return apply(state, steps, first, int(inserted.size()));
}

bool insertAnswerBelow(EditorState &state, const QString &answer, const Selection &selection)
{
    if (selection.start.path.isEmpty())
        return false;
    QList<Node> fresh = topBlocksOf(answer);
    if (fresh.isEmpty())
        return false;
    const Document &document = state.document();
    const Selection s = selection.normalized();
    const Node *end = document.nodeAt(s.end.path);
    if (!end)
        return false;
    QList<Step> steps;
    const int top = s.end.path.first();
    // An end in the middle of a top-level text splits it: the rest moves into a paragraph below
    // the answer. With the end at the end of the text, or in a nested block, nothing is cut.
    if (s.end.path.size() == 1 && hasText(end) && s.end.offset < end->delta.length()) {
        QString rest = end->delta.plainText().mid(s.end.offset);
        steps << Step::replaceText(s.end.path, s.end.offset, end->delta.length(), Delta());
        // The break between blocks already stands for this newline. "ab\ncd" with the end at 2
        // leaves "ab" above the answer and "cd" below; a rest of just "\n" adds no paragraph.
        if (rest.startsWith(u'\n'))
            rest.remove(0, 1);
        if (!rest.isEmpty())
            fresh << Node(block::paragraph, Delta(rest));
    }
    steps << Step::insertNodes({top + 1}, fresh);
    // The count includes the paragraph with the rest, so the caret lands at its end when there is
    // one.
    return apply(state, steps, top + 1, int(fresh.size()));
}

} // namespace kestrum::canvas

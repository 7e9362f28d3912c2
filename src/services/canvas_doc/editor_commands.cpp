/*
 * Turns the selection and an editing request into a list of steps, then hands them to the editor
 * state as one transaction. The commands first pass the selection through `fitted`, which orders
 * and clamps it, and read the nodes they need while the document is still unchanged. The steps run
 * only at the end, each on the result of the one before, so offsets and paths in a later step must
 * allow for what the earlier ones did.
 */
#include "services/canvas_doc/editor_commands.h"

#include <algorithm>

namespace kestrum::canvas {

namespace {

const QString kLevel = QStringLiteral("level");

Path parentOf(const Path &path)
{
    return path.first(path.size() - 1);
}

// Strict: a path is not its own ancestor. [1] is an ancestor of [1, 0], but not of [1] or [10, 0].
bool isAncestor(const Path &a, const Path &b)
{
    return a.size() < b.size() && b.first(a.size()) == a;
}

Position endOf(const Document &document, const Path &path)
{
    const Node *node = document.nodeAt(path);
    return {path, node ? node->delta.length() : 0};
}

// The selection clamped to its blocks' texts, start before end; nothing when
// an end points to no text block.
std::optional<Selection> fitted(const Document &document, const Selection &selection)
{
    Selection s = selection.normalized();
    for (Position *p : {&s.start, &s.end}) {
        const Node *node = document.nodeAt(p->path);
        // An empty path means the root and is refused like a missing block. Callers rely on this:
        // they use `path.first()` and `path.last()` and follow the node pointer without checking
        // again.
        if (!node || p->path.isEmpty() || !holdsText(node->type))
            return std::nullopt;
        // Offset 9 in a text of 5 becomes 5. Clamping two ends in the same block cannot swap them,
        // so the order set above holds.
        p->offset = std::clamp<qsizetype>(p->offset, 0, node->delta.length());
    }
    return s;
}

// The steps that remove [start, end) of the document's text.
QList<Step> deletionSteps(const Document &document, const Selection &s)
{
    QList<Step> steps;
    if (s.start.path == s.end.path) {
        if (s.start.offset < s.end.offset)
            steps.append(Step::replaceText(s.start.path, s.start.offset, s.end.offset, {}));
        return steps;
    }
    const Node *first = document.nodeAt(s.start.path);
    const Node *last = document.nodeAt(s.end.path);
    const Delta tail = last->delta.slice(s.end.offset, last->delta.length());
    // The first block keeps its head and takes over the tail of the last one, so the blocks join
    // in a single step. With "abc" selected from 1 and "def" up to 2, [1, 3) of the first is
    // replaced by "f" and it reads "af".
    steps.append(Step::replaceText(s.start.path, s.start.offset, first->delta.length(), tail));
    // Later blocks first, so the paths of earlier ones stay right.
    QList<Path> blocks = selectedTextBlocks(document, s);
    std::reverse(blocks.begin(), blocks.end());
    for (const Path &path : blocks) {
        if (path == s.start.path || isAncestor(path, s.start.path))
            continue;
        // A block that contains the end block is emptied but kept, because deleting it would also
        // take children that lie past the selection, such as the items after the end block.
        if (isAncestor(path, s.end.path)) {
            const qsizetype n = document.nodeAt(path)->delta.length();
            if (n > 0)
                steps.append(Step::replaceText(path, 0, n, {}));
            continue;
        }
        steps.append(Step::deleteNodes(path, 1));
    }
    return steps;
}

// An empty step list stops here, so a command that finds nothing to change touches neither the
// undo history nor the listeners.
bool applySteps(EditorState &state, const QList<Step> &steps, const Selection &after, bool typing = false,
                const QString &origin = {})
{
    if (steps.isEmpty())
        return false;
    Transaction t;
    t.steps = steps;
    t.selectionAfter = after;
    t.typing = typing;
    t.origin = origin;
    return state.apply(t);
}

// Makes steps only for what differs; a block that already has the type and level adds none.
// Without a `level` the existing one stays, and `dropLevel` sends a null value to blocks that
// carry one. The paths stay right from step to step because no block is added or removed. Every
// path must lead to a block, as the node is not checked.
QList<Step> typeSteps(const Document &document, const QList<Path> &blocks, const QString &type, bool dropLevel,
                      std::optional<int> level)
{
    QList<Step> steps;
    for (const Path &path : blocks) {
        const Node *node = document.nodeAt(path);
        if (node->type != type)
            steps.append(Step::setType(path, type));
        if (level && node->attributes.value(kLevel) != *level)
            steps.append(Step::setAttributes(path, {{kLevel, *level}}));
        if (dropLevel && node->attributes.contains(kLevel))
            steps.append(Step::setAttributes(path, {{kLevel, QVariant()}}));
    }
    return steps;
}

} // namespace

// Collects from the start's block through the end's, both included. If the start is not at a text
// block it is never met and the result is empty; if only the end is not, the result runs to the
// last text block.
QList<Path> selectedTextBlocks(const Document &document, const Selection &selection)
{
    const Selection s = selection.normalized();
    QList<Path> out;
    bool inside = false;
    for (const Path &path : document.textBlocks()) {
        if (path == s.start.path)
            inside = true;
        if (inside)
            out.append(path);
        if (path == s.end.path)
            break;
    }
    return inside ? out : QList<Path>{};
}

bool applyBlockTypeAction(EditorState &state, BlockTypeAction action)
{
    const Document &document = state.document();
    const std::optional<Selection> s = fitted(document, state.selection());
    if (!s)
        return false;
    const QList<Path> blocks = selectedTextBlocks(document, *s);
    if (blocks.isEmpty())
        return false;
    // The block where the person started the selection decides a toggle.
    const Node *startNode = document.nodeAt(state.selection().start.path);
    // The selection is read as it was made, not normalized. Dragged up from a quote at [2] to a
    // paragraph at [0], it starts in the quote, so the quote action turns all the selected blocks
    // into paragraphs.
    const QString startType = startNode ? startNode->type : document.nodeAt(s->start.path)->type;
    auto toggle = [&](const QString &type) {
        return startType == type ? typeSteps(document, blocks, block::paragraph, false, std::nullopt)
                                 : typeSteps(document, blocks, type, false, std::nullopt);
    };
    QList<Step> steps;
    switch (action) {
    case BlockTypeAction::paragraph:
        steps = typeSteps(document, blocks, block::paragraph, true, std::nullopt);
        break;
    case BlockTypeAction::heading1:
    case BlockTypeAction::heading2:
    case BlockTypeAction::heading3:
    case BlockTypeAction::heading4:
        // The level comes from the distance to `heading1`: `heading3` gives 2 + 1 = 3. This needs
        // the four headings to stay adjacent and in order in the enum.
        steps = typeSteps(document, blocks, block::heading, false,
                          int(action) - int(BlockTypeAction::heading1) + 1);
        break;
    case BlockTypeAction::bulletedList:
        steps = toggle(block::bulletedList);
        break;
    case BlockTypeAction::numberedList:
        steps = toggle(block::numberedList);
        break;
    case BlockTypeAction::todoList:
        steps = toggle(block::todoList);
        break;
    case BlockTypeAction::quote:
        steps = toggle(block::quote);
        break;
    case BlockTypeAction::code:
        steps = toggle(block::code);
        break;
    }
    // The selection can stay as it is, since changing types moves no block and leaves the text
    // lengths alone.
    return applySteps(state, steps, state.selection());
}

// Rebuilds the selected part of each block run by run, so a run keeps its other styles. The text
// is replaced by text of the same length, which keeps the selection's offsets valid. Giving a
// colour the text already has makes no step and returns false.
bool formatSelection(EditorState &state, const QVariantMap &attributes)
{
    const Document &document = state.document();
    const std::optional<Selection> s = fitted(document, state.selection());
    if (!s || s->isCollapsed())
        return false;
    QList<Step> steps;
    for (const Path &path : selectedTextBlocks(document, *s)) {
        const Node *node = document.nodeAt(path);
        const qsizetype from = path == s->start.path ? s->start.offset : 0;
        const qsizetype to = path == s->end.path ? s->end.offset : node->delta.length();
        // A selection that ends at offset 0 of its last block takes nothing from that block, and
        // empty blocks in between are passed over too.
        if (from >= to)
            continue;
        const Delta before = node->delta.slice(from, to);
        Delta after;
        for (const TextRun &run : before.runs())
            after.append(run.text, mergedAttributes(run.attributes, attributes));
        if (after != before)
            steps.append(Step::replaceText(path, from, to, after));
    }
    return applySteps(state, steps, state.selection());
}

bool toggleInlineStyle(EditorState &state, const QString &attribute)
{
    const Document &document = state.document();
    const std::optional<Selection> s = fitted(document, state.selection());
    if (!s || s->isCollapsed())
        return false;
    // Turns false at the first run without the style. With "ab" bold and "c" plain, one toggle
    // makes all three bold and the next removes it. Over empty blocks alone it stays true, and
    // `formatSelection` then finds nothing to change.
    bool all = true;
    for (const Path &path : selectedTextBlocks(document, *s)) {
        const Node *node = document.nodeAt(path);
        const qsizetype from = path == s->start.path ? s->start.offset : 0;
        const qsizetype to = path == s->end.path ? s->end.offset : node->delta.length();
        const Delta part = node->delta.slice(from, to);
        for (const TextRun &run : part.runs())
            all = all && run.attributes.value(attribute).toBool();
    }
    return formatSelection(state, {{attribute, all ? QVariant() : QVariant(true)}});
}

bool insertText(EditorState &state, const QString &text, bool typing)
{
    const Document &document = state.document();
    const std::optional<Selection> s = fitted(document, state.selection());
    if (!s)
        return false;
    // The removal goes first. It leaves the text before the start alone, so the start offset still
    // fits the insertion, and the character before it can be read from the unchanged document.
    QList<Step> steps = deletionSteps(document, *s);
    if (!text.isEmpty()) {
        const Node *node = document.nodeAt(s->start.path);
        QVariantMap attributes = s->start.offset > 0 ? node->delta.attributesAt(s->start.offset - 1) : QVariantMap{};
        attributes.remove(QStringLiteral("href"));
        steps.append(Step::replaceText(s->start.path, s->start.offset, s->start.offset, Delta(text, attributes)));
    }
    // Replacing 1 to 3 of "abcd" with "x" gives "axd" and a caret at 1 + 1 = 2.
    const Position caret{s->start.path, s->start.offset + text.size()};
    return applySteps(state, steps, Selection(caret), typing);
}

bool deleteSelection(EditorState &state)
{
    const std::optional<Selection> s = fitted(state.document(), state.selection());
    if (!s || s->isCollapsed())
        return false;
    return applySteps(state, deletionSteps(state.document(), *s), Selection(s->start));
}

bool deleteBackward(EditorState &state)
{
    const Document &document = state.document();
    const std::optional<Selection> s = fitted(document, state.selection());
    if (!s)
        return false;
    if (!s->isCollapsed())
        return deleteSelection(state);
    const Position caret = s->start;
    if (caret.offset > 0) {
        // A surrogate pair goes whole.
        const QString text = document.nodeAt(caret.path)->delta.plainText();
        // Offsets count UTF-16 units. With the caret at 2 after an emoji of two units, `from` is 1
        // and then 0, so no half of the pair stays behind.
        qsizetype from = caret.offset - 1;
        if (from > 0 && text[from].isLowSurrogate() && text[from - 1].isHighSurrogate())
            --from;
        // Marked as typing, so repeated Backspaces merge into one undo step with the typing around
        // them.
        return applySteps(state, {Step::replaceText(caret.path, from, caret.offset, {})}, Selection({caret.path, from}),
                          true);
    }
    const Node *node = document.nodeAt(caret.path);
    if (node->type != block::paragraph)
        return applySteps(state, typeSteps(document, {caret.path}, block::paragraph, true, std::nullopt), *s);
    const QList<Path> blocks = document.textBlocks();
    const qsizetype i = blocks.indexOf(caret.path);
    // The join deletes this block and its children would go with it, so a block with children
    // stays where it is. The first text block has nothing to join.
    if (i <= 0 || !node->children.isEmpty())
        return false;
    // The join is a deletion from the end of the previous text block to the caret: "ab" and "cd"
    // become "abcd" with the caret at 2.
    const Position joint = endOf(document, blocks[i - 1]);
    return applySteps(state, deletionSteps(document, Selection(joint, caret)), Selection(joint));
}

bool splitBlock(EditorState &state)
{
    const Document &document = state.document();
    const std::optional<Selection> fit = fitted(document, state.selection());
    if (!fit)
        return false;
    QList<Step> steps = deletionSteps(document, *fit);
    const Position caret = fit->start;
    const Node *node = document.nodeAt(caret.path);
    const bool list = node->type == block::bulletedList || node->type == block::numberedList
        || node->type == block::todoList;
    // With a collapsed selection `steps` is still empty, so leaving it out of this branch loses
    // nothing.
    if (list && node->delta.isEmpty() && fit->isCollapsed())
        return applySteps(state, typeSteps(document, {caret.path}, block::paragraph, true, std::nullopt), *fit);
    // Lines of code stay in one block: Enter adds a line break to the text.
    if (node->type == block::code) {
        steps.append(Step::replaceText(caret.path, caret.offset, caret.offset, Delta(QStringLiteral("\n"))));
        return applySteps(state, steps, Selection({caret.path, caret.offset + 1}));
    }
    // The text after the caret (as it is once the selection is gone) moves
    // into the new block.
    const Node *last = document.nodeAt(fit->end.path);
    const Delta after = last->delta.slice(fit->end.offset, last->delta.length());
    // The cut runs after the removal, so it needs the length the text has by then. "hello" with 1
    // to 3 selected has become "hlo", 5 - 2 = 3. Across blocks it is the head plus the joined
    // tail: "abc" from 1 and "def" up to 2 give "af", 1 + 1 = 2.
    const qsizetype length = fit->start.path == fit->end.path
        ? node->delta.length() - (fit->end.offset - fit->start.offset)
        : caret.offset + after.length();
    if (!after.isEmpty())
        steps.append(Step::replaceText(caret.path, caret.offset, length, {}));
    // Only type and text are handed on, so a new to-do item does not inherit `checked`.
    Node next(list ? node->type : block::paragraph, after);
    Path nextPath = caret.path;
    // A sibling would land below all nested items, away from the text it was split from.
    if (list && !node->children.isEmpty()) {
        nextPath.append(0); // the new item comes first among the children
    } else {
        nextPath.last() += 1;
    }
    steps.append(Step::insertNodes(nextPath, {next}));
    return applySteps(state, steps, Selection({nextPath, 0}));
}

bool insertBlocks(EditorState &state, const QList<Node> &blocks, const QString &origin)
{
    const Document &document = state.document();
    if (blocks.isEmpty())
        return false;
    QList<Step> steps;
    // Without a usable selection the blocks go to the end of the document.
    Path at{int(document.blocks().size())};
    if (const std::optional<Selection> s = fitted(document, state.selection())) {
        // Insertion is at the top level only: a caret at [2, 0, 0] inside a table puts the blocks
        // at [3], below the table.
        Path top{s->end.path.first()};
        const Node *node = document.nodeAt(top);
        at = top;
        // The empty paragraph is deleted first and the insertion takes over its index.
        if (node->type == block::paragraph && node->delta.isEmpty() && node->children.isEmpty())
            steps.append(Step::deleteNodes(top, 1));
        else
            at.last() += 1;
    }
    steps.append(Step::insertNodes(at, blocks));
    Path last{at.last() + int(blocks.size()) - 1};
    // The caret goes to the end of the last text block inserted.
    Document probe(blocks);
    const QList<Path> texts = probe.textBlocks();
    // Stays in use when none of the blocks holds text, as with a lone divider.
    Position caret{last, 0};
    if (!texts.isEmpty()) {
        Path p = texts.last();
        const qsizetype offset = probe.nodeAt(p)->delta.length();
        // Paths in `probe` count from 0. For blocks inserted at [3], a text block at [1] in the
        // probe is at [4] in the document; deeper indexes need no shift.
        p.first() += at.last();
        caret = {p, offset};
    }
    return applySteps(state, steps, Selection(caret), false, origin);
}

} // namespace kestrum::canvas

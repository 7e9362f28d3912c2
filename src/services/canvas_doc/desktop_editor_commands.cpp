/*
 * Turns editor actions on blocks, tables, lists, pasted text and generated text into steps on the
 * document tree. A typical command reads the state's document and selection, builds its steps
 * without touching the document, and applies them as one transaction together with the selection
 * that follows. Steps run one after another, so each path must be right for the tree that the
 * earlier steps leave; where the caret's place depends on the result, the steps are first run on a
 * copy. The remaining functions only read or produce text, addresses and markdown, or style a
 * document directly.
 */
#include "services/canvas_doc/desktop_editor_commands.h"

#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/canvas_preprocess.h"
#include "services/canvas_doc/editor_commands.h"
#include "services/canvas_doc/refine_commands.h"

#include <QRegularExpression>

#include <algorithm>

namespace kestrum::canvas {

namespace {

// Attribute keys as the nodes store them; with a changed value, attributes already stored under
// the old key would no longer be found.
const QString kDeAlign = QStringLiteral("align");
const QString kDeBgColor = QStringLiteral("bgColor");
const QString kDeLevel = QStringLiteral("level");
const QString kDeChecked = QStringLiteral("checked");
const QString kDeRowsLen = QStringLiteral("rowsLen");
const QString kDeColsLen = QStringLiteral("colsLen");
const QString kDeRow = QStringLiteral("rowPosition");
const QString kDeCol = QStringLiteral("colPosition");
const QString kDeRowBackground = QStringLiteral("rowBackgroundColor");
const QString kDeHref = QStringLiteral("href");

bool isListItemType(const QString &type)
{
    return type == block::bulletedList || type == block::numberedList || type == block::todoList;
}

// Strict: {1} holds {1, 0} but not {1} itself, so callers that mean the block too compare the
// paths as well. An empty path holds every other path.
bool isInside(const Path &a, const Path &b)
{
    return a.size() < b.size() && b.first(a.size()) == a;
}

// The selection with both ends on text blocks and offsets inside their
// texts, start before end.
std::optional<Selection> fittedRange(const Document &document, const Selection &selection)
{
    Selection s = selection.normalized();
    for (Position *p : {&s.start, &s.end}) {
        // An end at the root, at a path without a node or at a node without text gives no range.
        // Callers can therefore look up both ends of the result without a null check.
        const Node *node = p->path.isEmpty() ? nullptr : document.nodeAt(p->path);
        if (!node || !holdsText(node->type))
            return std::nullopt;
        p->offset = std::clamp<qsizetype>(p->offset, 0, node->delta.length());
    }
    return s;
}

bool applyDesktop(EditorState &state, const QList<Step> &steps, const std::optional<Selection> &after,
                      const QString &origin = {}, const QVariantMap &hints = {})
{
    // Without steps nothing is applied, the selection included, and the command reports false;
    // this is how a change that is already in place shows.
    if (steps.isEmpty())
        return false;
    Transaction t;
    t.steps = steps;
    t.selectionAfter = after;
    t.origin = origin;
    t.hints = hints;
    return state.apply(t);
}

// The document once `steps` are applied (nothing when one does not fit).
std::optional<Document> simulatedDocument(const Document &document, const QList<Step> &steps)
{
    // Works on a copy, so a step that does not fit leaves the real document untouched. Each step
    // sees the tree left by the one before it.
    Document copy = document;
    for (const Step &step : steps) {
        if (!step.apply(copy))
            return std::nullopt;
    }
    return copy;
}

// The first text block inside `path` (itself included) and the last one.
std::optional<Path> firstTextBlockIn(const Document &document, const Path &path)
{
    for (const Path &p : document.textBlocks()) {
        if (p == path || isInside(path, p))
            return p;
    }
    return std::nullopt;
}

std::optional<Path> lastTextBlockIn(const Document &document, const Path &path)
{
    // No early return as in firstTextBlockIn: a later block may still match, and the last match
    // counts.
    std::optional<Path> last;
    for (const Path &p : document.textBlocks()) {
        if (p == path || isInside(path, p))
            last = p;
    }
    return last;
}

// A position of `before` carriedPosition over to `after` by its block's id; the
// nearest text block before it (else the first) when its block is gone.
Position carriedPosition(const Document &before, const Document &after, const Position &position)
{
    if (const Node *node = before.nodeAt(position.path)) {
        // Looking up the id follows a block to a new path. The offset is cut to the text it has
        // now; a block that no longer holds text falls through to the search below.
        if (const std::optional<Path> path = after.pathOf(node->id)) {
            const Node *moved = after.nodeAt(*path);
            if (holdsText(moved->type))
                return {*path, std::min(position.offset, moved->delta.length())};
        }
    }
    const QList<Path> texts = after.textBlocks();
    if (texts.isEmpty())
        return {};
    Path best = texts.first();
    for (const Path &p : texts) {
        // Comparing paths index by index gives document order, a parent before its children. If
        // {3} is gone and {1}, {2, 0} and {4} hold text, {2, 0} is chosen.
        if (std::lexicographical_compare(p.begin(), p.end(), position.path.begin(), position.path.end()))
            best = p;
    }
    return {best, 0};
}

// The state's selection as it is once `steps` are applied.
std::optional<Selection> selectionCarried(const EditorState &state, const QList<Step> &steps)
{
    const std::optional<Document> after = simulatedDocument(state.document(), steps);
    // Without a text block there is no place for a caret, so no selection is given rather than one
    // with empty paths.
    if (!after || after->textBlocks().isEmpty())
        return std::nullopt;
    const Selection s = state.selection();
    return Selection(carriedPosition(state.document(), *after, s.start), carriedPosition(state.document(), *after, s.end));
}

// Steps that give each block the type and strip the attributes of its former one, the background
// colour excepted. A centred heading of level 2 turned into a to-do item gets null for "align" and
// "level", and "checked" set to false. Every path must lead to a node.
QList<Step> conversionSteps(const Document &document, const QList<Path> &blocks, const QString &type,
                            std::optional<int> level)
{
    QList<Step> steps;
    for (const Path &path : blocks) {
        const Node *node = document.nodeAt(path);
        if (node->type != type)
            steps.append(Step::setType(path, type));
        QVariantMap changes;
        for (auto it = node->attributes.begin(); it != node->attributes.end(); ++it) {
            if (it.key() != kDeBgColor)
                changes.insert(it.key(), QVariant());
        }
        // Set after the loop above, so that the new values replace the nulls it put in for the
        // same keys.
        if (level)
            changes.insert(kDeLevel, *level);
        if (type == block::todoList)
            changes.insert(kDeChecked, false);
        // Only what differs.
        for (auto it = changes.begin(); it != changes.end();) {
            // A missing key reads as a null value too, so comparing values is not enough. The
            // second test keeps a null change for a key that is stored with a null value, and
            // drops a change only when the stored state already matches it.
            if (node->attributes.value(it.key()) == it.value() && node->attributes.contains(it.key()) == !it.value().isNull())
                it = changes.erase(it);
            else
                ++it;
        }
        if (!changes.isEmpty())
            steps.append(Step::setAttributes(path, changes));
    }
    return steps;
}

bool convertSelected(EditorState &state, const QString &type, std::optional<int> level, bool toggle)
{
    const Document &document = state.document();
    const Selection raw = state.selection();
    const Node *startNode = raw.start.path.isEmpty() ? nullptr : document.nodeAt(raw.start.path);
    const std::optional<Selection> s = fittedRange(document, raw);
    if (!startNode || !s)
        return false;
    const QList<Path> blocks = selectedTextBlocks(document, *s);
    // The block at the selection's start decides for all: with a heading there and a paragraph
    // after it, toggling headings turns both into paragraphs. The start is taken as the selection
    // has it, before the ends are put in order.
    const QString target = toggle && startNode->type == type ? block::paragraph : type;
    // Types and attributes change but no block moves, so the selection can stay as it was.
    return applyDesktop(state, conversionSteps(document, blocks, target, level), raw, {},
                            {{QStringLiteral("selectionExtraInfoDoNotAttachTextService"), true}});
}

int intOf(const Node &node, const QString &key)
{
    // A missing attribute reads as 0, so a cell without a stored position counts as row 0, column
    // 0.
    return node.attributes.value(key).toInt();
}

// Rows and columns of a table: the stored counts, grown to hold every cell.
std::pair<int, int> tableExtent(const Node &table)
{
    // A stored count of 2 rows with a cell at row 2 gives 3 rows.
    int rows = intOf(table, kDeRowsLen);
    int cols = intOf(table, kDeColsLen);
    for (const Node &cell : table.children) {
        rows = std::max(rows, intOf(cell, kDeRow) + 1);
        cols = std::max(cols, intOf(cell, kDeCol) + 1);
    }
    return {rows, cols};
}

Node emptyCell(int row, int col)
{
    Node cell(block::tableCell, {}, {{kDeRow, row}, {kDeCol, col}});
    // The caret needs a text block, and a cell's text lives in its children; without this
    // paragraph the search for the cell's first text block would find nothing.
    cell.children.append(Node(block::paragraph));
    return cell;
}

std::optional<QList<Node>> blocksOfText(const QString &text)
{
    // Blank text and text that parses to no block give nothing, so a returned list has at least
    // one node and callers may rely on its last one.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const Document parsed = ColorFormatHelper::parseCanvasContent(text);
    if (parsed.blocks().isEmpty())
        return std::nullopt;
    return parsed.blocks();
}

// `path` must not be empty, and a negative `delta` must not go below index 0; neither is tested
// here.
Path siblingPath(Path path, int delta)
{
    path.last() += delta;
    return path;
}

} // namespace

bool convertBlocksTo(EditorState &state, const QString &type, std::optional<int> level)
{
    return convertSelected(state, type, level, false);
}

bool toggleBlockType(EditorState &state, const QString &type)
{
    return convertSelected(state, type, std::nullopt, true);
}

bool setAlignment(EditorState &state, const QString &align)
{
    const Document &document = state.document();
    const std::optional<Selection> s = fittedRange(document, state.selection());
    if (!s)
        return false;
    // Every node from the start's block to the end's, in document order, with
    // the tables and cells that hold the start.
    QList<Path> nodes;
    // Climbs from the start's block towards the root, stopping before the empty path. Prepending
    // puts the outermost table first.
    for (Path p = s->start.path; p.size() > 1;) {
        p.removeLast();
        const QString type = document.nodeAt(p)->type;
        if (type == block::table || type == block::tableCell)
            nodes.prepend(p);
    }
    bool inside = false;
    Path path;
    auto visit = [&](auto &&self, const Node &node) -> bool {
        for (int i = 0; i < node.children.size(); ++i) {
            path.append(i);
            if (path == s->start.path)
                inside = true;
            if (inside && !nodes.contains(path))
                nodes.append(path);
            // The end's block is the last one taken; the test comes before the descent, so its
            // children are not visited.
            const bool done = path == s->end.path || self(self, node.children[i]);
            // The path is shared by the whole recursion, so it is shortened before any return;
            // otherwise the levels above would go on with a wrong path.
            path.removeLast();
            if (done)
                return true;
        }
        return false;
    };
    visit(visit, document.root());
    QList<Step> steps;
    for (const Path &p : nodes) {
        // Nodes that already have the alignment get no step; if that holds for all of them, the
        // command returns false.
        if (document.nodeAt(p)->attributes.value(kDeAlign).toString() != align)
            steps.append(Step::setAttributes(p, {{kDeAlign, align}}));
    }
    return applyDesktop(state, steps, state.selection());
}

std::optional<Path> enclosingNodeOfType(const Document &document, const Selection &selection, const QString &type)
{
    // Starts with the node at the selection's start and climbs, so the innermost match is
    // returned. The loop ends at the empty path, and the root's type is not tested.
    Path path = selection.start.path;
    if (!document.nodeAt(path))
        return std::nullopt;
    for (; !path.isEmpty(); path.removeLast()) {
        if (document.nodeAt(path)->type == type)
            return path;
    }
    return std::nullopt;
}

// Cells are direct children of the table, row by row: in a table of 2 rows and 3 columns the cell
// at row 1, column 0 is child 3. Each cell also stores its position, which is what the table
// actions read.
Node tableNode(int rows, int cols)
{
    Node table(block::table, {}, {{kDeRowsLen, rows}, {kDeColsLen, cols}});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            table.children.append(emptyCell(r, c));
    }
    return table;
}

TableResult applyTableAction(EditorState &state, TableAction action)
{
    const Document &document = state.document();
    const std::optional<Path> tablePath = enclosingNodeOfType(document, state.selection(), block::table);
    const std::optional<Path> cellPath = enclosingNodeOfType(document, state.selection(), block::tableCell);
    // The two searches are independent, so with nested tables they could meet different levels.
    // The size test makes sure that the cell is a direct child of the table found.
    if (!tablePath || !cellPath || cellPath->size() != tablePath->size() + 1)
        return TableResult::notInTable;
    // These refer to the state's own document. They stay valid while the steps are built, as
    // nothing is applied before the end of the function.
    const Node &table = *document.nodeAt(*tablePath);
    const Node &cell = *document.nodeAt(*cellPath);
    const auto [rows, cols] = tableExtent(table);
    const int row = intOf(cell, kDeRow);
    const int col = intOf(cell, kDeCol);
    auto childPath = [&](int i) { return *tablePath + Path{i}; };

    QList<Step> steps;
    bool tableGone = false;
    switch (action) {
    case TableAction::addRow: {
        // Each new cell lines up as its column does in the last row.
        QList<Node> cells;
        for (int c = 0; c < cols; ++c) {
            // Rows count from 0, so in a table of 3 rows the new cells get row 3 and take their
            // alignment from row 2.
            Node added = emptyCell(rows, c);
            for (const Node &above : table.children) {
                if (intOf(above, kDeRow) != rows - 1 || intOf(above, kDeCol) != c)
                    continue;
                if (above.attributes.contains(kDeAlign))
                    added.attributes.insert(kDeAlign, above.attributes.value(kDeAlign));
                for (const Node &child : above.children) {
                    if (child.attributes.contains(kDeAlign)) {
                        // The new paragraph takes the alignment of the first child that has one;
                        // the break leaves only the loop over that cell's children.
                        added.children.first().attributes.insert(kDeAlign, child.attributes.value(kDeAlign));
                        break;
                    }
                }
            }
            cells.append(added);
        }
        steps.append(Step::insertNodes(childPath(int(table.children.size())), cells));
        steps.append(Step::setAttributes(*tablePath, {{kDeRowsLen, rows + 1}}));
        break;
    }
    case TableAction::addColumn: {
        // After the last cell of each row; the later places first so the
        // earlier ones stay right.
        QList<std::pair<int, Node>> places;
        for (int r = 0; r < rows; ++r) {
            int after = -1;
            for (int i = 0; i < table.children.size(); ++i) {
                // Ends on the last child whose row is not beyond r. A row without cells is thus
                // placed after the rows before it, or at the front when `after` stays -1.
                if (intOf(table.children[i], kDeRow) <= r)
                    after = i;
            }
            Node added = emptyCell(r, cols);
            // For a row without cells, `after` is a cell of another row, whose background must not
            // be carried over.
            if (after >= 0 && table.children[after].attributes.contains(kDeRowBackground)
                && intOf(table.children[after], kDeRow) == r)
                added.attributes.insert(kDeRowBackground, table.children[after].attributes.value(kDeRowBackground));
            places.append({after + 1, added});
        }
        // With 2 rows and 2 columns the places are 2 and 4. Inserting at 2 first would push the
        // second row back by one, and place 4 would then lie before its last cell.
        std::stable_sort(places.begin(), places.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (const auto &[at, node] : places)
            steps.append(Step::insertNodes(childPath(at), {node}));
        steps.append(Step::setAttributes(*tablePath, {{kDeColsLen, cols + 1}}));
        break;
    }
    case TableAction::deleteRow:
    case TableAction::deleteColumn: {
        const bool byRow = action == TableAction::deleteRow;
        const QString &key = byRow ? kDeRow : kDeCol;
        const int gone = byRow ? row : col;
        // Removing the only row or column would leave a table without cells, so the whole table
        // goes.
        if ((byRow ? rows : cols) <= 1) {
            steps.append(Step::deleteNodes(*tablePath, 1));
            tableGone = true;
            break;
        }
        // The cells behind the gap are renumbered first, while their child indexes still hold; the
        // deletions below shift them.
        for (int i = 0; i < table.children.size(); ++i) {
            const int at = intOf(table.children[i], key);
            if (at > gone)
                steps.append(Step::setAttributes(childPath(i), {{key, at - 1}}));
        }
        // Runs from the back so that earlier indexes stay right. The test reads the unchanged
        // document, so a cell just renumbered to the deleted position is not taken for a deleted
        // one.
        for (int i = int(table.children.size()) - 1; i >= 0; --i) {
            if (intOf(table.children[i], key) == gone)
                steps.append(Step::deleteNodes(childPath(i), 1));
        }
        // The new count comes from the measured extent, so a stored count that was too small is
        // corrected as well.
        steps.append(Step::setAttributes(*tablePath, {{byRow ? kDeRowsLen : kDeColsLen, (byRow ? rows : cols) - 1}}));
        break;
    }
    }
    const QList<Path> texts = document.textBlocks();
    if (tableGone && std::all_of(texts.begin(), texts.end(), [&](const Path &p) { return isInside(*tablePath, p); })) {
        // The table held every text block: an empty paragraph takes its place.
        steps.append(Step::insertNodes(*tablePath, {Node(block::paragraph)}));
    }
    const std::optional<Document> after = simulatedDocument(document, steps);
    if (!after)
        return TableResult::unchanged;
    // The caret keeps its block, else goes to the cell at its row and column.
    Position caret = carriedPosition(document, *after, state.selection().start);
    if (!tableGone) {
        const Node *caretNode = document.nodeAt(state.selection().start.path);
        const bool kept = caretNode && after->pathOf(caretNode->id);
        if (!kept) {
            const Node &newTable = *after->nodeAt(*tablePath);
            const auto [newRows, newCols] = tableExtent(newTable);
            // Deleting row 2 of rows 0 to 2 leaves 1 as the last row, so the caret goes to row 1
            // in the same column.
            const int r = std::min(row, newRows - 1);
            const int c = std::min(col, newCols - 1);
            for (int i = 0; i < newTable.children.size(); ++i) {
                const Node &candidate = newTable.children[i];
                if (intOf(candidate, kDeRow) == r && intOf(candidate, kDeCol) == c) {
                    if (const std::optional<Path> p = firstTextBlockIn(*after, childPath(i)))
                        caret = {*p, 0};
                    break;
                }
            }
        }
    }
    const bool applied = applyDesktop(state, steps, Selection(caret));
    return applied ? TableResult::done : TableResult::unchanged;
}

// Returns true whenever the caret is in a table cell, even if it stays where it is; false tells
// the caller that the caret is in no cell.
bool moveToNeighbourCell(EditorState &state, bool backward)
{
    const std::optional<Path> tablePath = enclosingNodeOfType(state.document(), state.selection(), block::table);
    const std::optional<Path> cellPath = enclosingNodeOfType(state.document(), state.selection(), block::tableCell);
    if (!tablePath || !cellPath || cellPath->size() != tablePath->size() + 1)
        return false;
    // The cells in reading order: row by row, left to right.
    const auto order = [](const Node &table) {
        QList<int> cells;
        for (int i = 0; i < table.children.size(); ++i)
            cells.append(i);
        // The children need not be stored in reading order, so their indexes are sorted by row,
        // then column.
        std::stable_sort(cells.begin(), cells.end(), [&table](int a, int b) {
            const Node &x = table.children[a];
            const Node &y = table.children[b];
            return std::pair(intOf(x, kDeRow), intOf(x, kDeCol)) < std::pair(intOf(y, kDeRow), intOf(y, kDeCol));
        });
        return cells;
    };
    const QList<int> before = order(*state.document().nodeAt(*tablePath));
    const qsizetype at = before.indexOf(cellPath->last());
    if (at < 0)
        return false;
    qsizetype target = at + (backward ? -1 : 1);
    if (target < 0)
        return true; // the first cell: Shift+Tab stays
    if (target >= before.size()) {
        // The last cell: a new row, and its first cell.
        if (state.isReadOnly() || applyTableAction(state, TableAction::addRow) != TableResult::done)
            return true;
    }
    // Read again because a row may have been added. In a table of 2 rows and 2 columns the target
    // after the last cell is 4, which is now the first cell of the new row. The table's own path
    // has not changed, as the row was added inside it.
    const Document &document = state.document();
    const QList<int> cells = order(*document.nodeAt(*tablePath));
    if (target >= cells.size())
        return true;
    const std::optional<Path> text = firstTextBlockIn(document, *tablePath + Path{cells[target]});
    if (!text)
        return true;
    const qsizetype length = document.nodeAt(*text)->delta.length();
    // Going back lands at the end of the cell's first text block, going forward at its start.
    state.setSelection(backward ? Selection(Position{*text, length}) : Selection(Position{*text, 0}));
    return true;
}

bool indentBlock(EditorState &state)
{
    const Document &document = state.document();
    const Selection s = state.selection();
    const Path path = s.start.path;
    const Node *node = path.isEmpty() ? nullptr : document.nodeAt(path);
    // A first child has no item before it to move under, and a selection across blocks is not
    // indented.
    if (!node || !isListItemType(node->type) || path.last() == 0 || s.end.path != path)
        return false;
    const Path before = siblingPath(path, -1);
    const Node *previous = document.nodeAt(before);
    if (!isListItemType(previous->type))
        return false;
    // The item becomes the last child of the item before it: {2} moves to {1, 3} when {1} has
    // three children. Deleting {2} first does not disturb that path, as it lies in an earlier
    // sibling.
    const Path moved = before + Path{int(previous->children.size())};
    const QList<Step> steps{Step::deleteNodes(path, 1), Step::insertNodes(moved, {*node})};
    return applyDesktop(state, steps, Selection({moved, s.start.offset}, {moved, s.end.offset}));
}

bool outdentBlock(EditorState &state)
{
    const Document &document = state.document();
    const Selection s = state.selection();
    const Path path = s.start.path;
    if (path.size() < 2 || s.end.path != path)
        return false;
    const Path parentPath = path.first(path.size() - 1);
    const Node *parent = document.nodeAt(parentPath);
    const Node *node = document.nodeAt(path);
    if (!parent || !node || !isListItemType(parent->type) || !isListItemType(node->type))
        return false;
    // The items after it stay after it: they become its children.
    Node out = *node;
    // With children a, b and c under {0}, moving b out counts one following item. The steps delete
    // two nodes at {0, 1} and insert b, now holding c, at {1}. If c stayed under {0}, it would
    // come before b.
    const int following = int(parent->children.size()) - path.last() - 1;
    for (int i = path.last() + 1; i < parent->children.size(); ++i)
        out.children.append(parent->children[i]);
    const Path moved = siblingPath(parentPath, 1);
    const QList<Step> steps{Step::deleteNodes(path, 1 + following), Step::insertNodes(moved, {out})};
    return applyDesktop(state, steps, Selection({moved, s.start.offset}, {moved, s.end.offset}));
}

bool pasteText(EditorState &state, QString text)
{
    // The pair goes first; replacing "\r" on its own before it would turn one line end into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    const std::optional<Selection> fit = fittedRange(state.document(), state.selection());
    if (!fit)
        return false;
    const Node *startNode = state.document().nodeAt(fit->start.path);
    // Text of one line needs no new block, and in a code block the line breaks stay part of its
    // text.
    if (!text.contains(u'\n') || startNode->type == block::code)
        return insertText(state, text, false);
    // The selected text goes first, on a copy, to see where the caret is.
    EditorState scratch(state.document());
    scratch.setSelection(*fit);
    QList<Step> steps;
    // Connected before the deletion, so that the steps it applies to the copy are recorded and can
    // lead the transaction on the real document.
    QObject::connect(&scratch, &EditorState::applied, &scratch,
                     [&steps](const Transaction &t) { steps.append(t.steps); });
    if (!fit->isCollapsed())
        deleteSelection(scratch);
    // From here on the paths and offsets are those of the copy, which match the tree that the
    // recorded steps will leave.
    const Document &doc = scratch.document();
    const Position caret = scratch.selection().start;
    const Node *node = doc.nodeAt(caret.path);
    // Pasted text takes the style of the character before the caret, and none at the start of a
    // block. The link is taken out, so the pasted text does not become part of it.
    QVariantMap attributes = caret.offset > 0 ? node->delta.attributesAt(caret.offset - 1) : QVariantMap{};
    attributes.remove(kDeHref);
    const QStringList lines = text.split(u'\n');
    const Delta tail = node->delta.slice(caret.offset, node->delta.length());
    // Pasting "x\ny\nz" into "ab|cd" makes this block "abx"; "y" and "zcd" follow as new blocks.
    steps.append(Step::replaceText(caret.path, caret.offset, node->delta.length(), Delta(lines.first(), attributes)));
    // A list goes on with items of the same kind; after any other block the lines become
    // paragraphs.
    const QString kind = isListItemType(node->type) ? node->type : block::paragraph;
    QList<Node> added;
    for (qsizetype i = 1; i < lines.size(); ++i)
        added.append(Node(kind, Delta(lines[i], attributes)));
    // There is at least one added block, as text without a line break returned earlier.
    added.last().delta.append(tail);
    const Path first = siblingPath(caret.path, 1);
    steps.append(Step::insertNodes(first, added));
    // The caret goes behind the pasted text and before the tail: from {3} with two added blocks to
    // {5}, at the length of the last line.
    const Position end{siblingPath(caret.path, int(added.size())), lines.last().size()};
    return applyDesktop(state, steps, Selection(end));
}

QString selectedText(const Document &document, const Selection &selection)
{
    if (selection.isCollapsed())
        return {};
    const Selection s = selection.normalized();
    const Node *first = document.nodeAt(s.start.path);
    const Node *last = document.nodeAt(s.end.path);
    if (!first || !last || s.start.path.isEmpty() || s.end.path.isEmpty())
        return {};
    if (s.start.path == s.end.path) {
        const QString text = first->delta.plainText();
        // The offsets are not clamped in this function, so an end beyond the text gives an empty
        // result.
        if (s.end.offset > text.size())
            return {};
        return text.mid(s.start.offset, s.end.offset - s.start.offset);
    }
    QStringList parts;
    // From "abc" at 1, over "def", to "ghi" at 2 the result is "bc\ndef\ngh"; only the first and
    // last block are cut.
    for (const Path &path : selectedTextBlocks(document, s)) {
        const QString text = document.nodeAt(path)->delta.plainText();
        if (path == s.start.path)
            parts.append(s.start.offset < text.size() ? text.mid(s.start.offset) : QString());
        else if (path == s.end.path)
            parts.append(s.end.offset <= text.size() ? text.left(s.end.offset) : QString());
        else
            parts.append(text);
    }
    return parts.join(u'\n');
}

std::optional<QString> sanitizeUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // One control character inside the text, a tab or line feed for instance, refuses the whole
    // address; those at the ends are trimmed before.
    for (const QChar c : trimmed) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    // The lower-case copy serves the tests only, so the returned address keeps its case.
    const QString lower = trimmed.toLower();
    if (lower.startsWith(QLatin1String("mailto:")) || lower.startsWith(u'#') || lower.startsWith(u'/'))
        return trimmed;
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")))
        return trimmed;
    // Any other scheme is refused ("javascript:", "data:", "file:", "ftp://");
    // a host with a port ("localhost:8080") is no scheme.
    static const QRegularExpression scheme(QStringLiteral("^[a-z][a-z0-9+.-]*:(?!\\d)"));
    if (scheme.match(lower).hasMatch() || lower.contains(QLatin1String("://")))
        return std::nullopt;
    return QStringLiteral("https://") + trimmed;
}

QString existingLink(const Document &document, const Selection &selection)
{
    const std::optional<Selection> s = fittedRange(document, selection);
    if (!s)
        return {};
    // The first link in the covered blocks is returned. Their runs are searched whole, not only
    // between the selected offsets.
    for (const Path &path : selectedTextBlocks(document, *s)) {
        for (const TextRun &run : document.nodeAt(path)->delta.runs()) {
            const QString href = run.attributes.value(kDeHref).toString();
            if (!href.isEmpty())
                return href;
        }
    }
    return {};
}

bool insertBlockAtCaret(EditorState &state, const Node &node)
{
    const Document &document = state.document();
    QList<Step> steps;
    // The end of the document is the place when the selection does not fit on text blocks.
    Path at{int(document.blocks().size())};
    if (const std::optional<Selection> s = fittedRange(document, state.selection())) {
        // Inserts at the top level: with the caret at {2, 1, 0}, inside a table for example, the
        // new block goes to {3}, after the whole table.
        const Path top{s->end.path.first()};
        const Node *current = document.nodeAt(top);
        at = top;
        // An empty paragraph is replaced by the new block, unless it has children, which would be
        // deleted with it.
        if (current->type == block::paragraph && current->delta.isEmpty() && current->children.isEmpty())
            steps.append(Step::deleteNodes(top, 1));
        else
            at.last() += 1;
    }
    QList<Node> nodes{node};
    // A block without text gets an empty paragraph after it for the caret.
    if (Document(nodes).textBlocks().isEmpty())
        nodes.append(Node(block::paragraph));
    steps.append(Step::insertNodes(at, nodes));
    const std::optional<Document> after = simulatedDocument(document, steps);
    if (!after)
        return false;
    // The caret goes to a table's first cell, to the paragraph added after a block without text,
    // or else into the new block itself.
    const Path target = node.type == block::table || !holdsText(node.type) ? siblingPath(at, nodes.size() - 1) : at;
    const std::optional<Path> caret = node.type == block::table ? firstTextBlockIn(*after, at)
                                                               : firstTextBlockIn(*after, target);
    if (!caret)
        return false;
    return applyDesktop(state, steps, Selection({*caret, after->nodeAt(*caret)->delta.length()}));
}

bool insertCodeBlock(EditorState &state)
{
    const Document &document = state.document();
    const Selection s = state.selection();
    const Node *node = s.start.path.isEmpty() ? nullptr : document.nodeAt(s.start.path);
    if (!s.isCollapsed() || !node || !holdsText(node->type))
        return false;
    const Node code(block::code);
    // An empty block gives way to the code block, which takes its path and the caret. Otherwise
    // the code block goes after it, and the selection stays valid because nothing before it moves.
    if (node->delta.isEmpty()) {
        return applyDesktop(state, {Step::deleteNodes(s.start.path, 1), Step::insertNodes(s.start.path, {code})},
                                Selection({s.start.path, 0}));
    }
    return applyDesktop(state, {Step::insertNodes(siblingPath(s.start.path, 1), {code})}, s);
}

bool replaceSelectedText(EditorState &state, const QString &text, const Selection &selection)
{
    // A result from here is final, be it true or false; only without one does the replacement go
    // on with whole blocks.
    if (const std::optional<bool> inside = replaceInsideBlock(state, text, selection))
        return *inside;
    const Document &document = state.document();
    const std::optional<QList<Node>> blocks = blocksOfText(text);
    const std::optional<Selection> s = fittedRange(document, selection);
    if (!blocks || !s)
        return false;
    // Each covered block, or the table that holds it; none inside another.
    QList<Path> covered;
    for (Path path : selectedTextBlocks(document, *s)) {
        // Climbing on after a match lets the outermost table win. A table is replaced as a whole,
        // since deleting single paragraphs would leave its cells without text.
        for (Path p = path; p.size() > 1;) {
            p.removeLast();
            if (document.nodeAt(p)->type == block::table)
                path = p;
        }
        // Deleting a block takes its children along; a second step for one of them would then meet
        // a path that is gone or names another node.
        const bool inside = std::any_of(covered.begin(), covered.end(),
                                        [&](const Path &c) { return c == path || isInside(c, path); });
        if (!inside)
            covered.append(path);
    }
    if (covered.isEmpty())
        return false;
    QList<Step> steps;
    // Deletes from the back, so the paths still to come stay right, and the first one is free for
    // the new blocks.
    for (auto it = covered.crbegin(); it != covered.crend(); ++it)
        steps.append(Step::deleteNodes(*it, 1));
    const Path at = covered.first();
    steps.append(Step::insertNodes(at, *blocks));
    const std::optional<Document> after = simulatedDocument(document, steps);
    if (!after)
        return false;
    // Three blocks inserted at {2} end at {4}.
    const Path lastPath = siblingPath(at, int(blocks->size()) - 1);
    const Node *last = after->nodeAt(lastPath);
    std::optional<Position> caret;
    if (last->type == block::table) {
        if (const std::optional<Path> p = firstTextBlockIn(*after, lastPath))
            caret = Position{*p, 0};
    } else if (holdsText(last->type)) {
        caret = Position{lastPath, last->delta.length()};
    } else if (const std::optional<Path> p = lastTextBlockIn(*after, at.first(at.size() - 1))) {
        // The last new block has no text of its own, so the last text block under the same parent
        // is used. At the top level that parent is the empty path, which isInside takes as holding
        // every block.
        caret = Position{*p, 0};
    }
    // The steps have only run on a copy so far, so returning here changes nothing.
    if (!caret)
        return false;
    return applyDesktop(state, steps, Selection(*caret), QStringLiteral("ai"));
}

namespace {

bool insertBlocksAt(EditorState &state, const QList<Node> &blocks, const Path &at)
{
    const QList<Step> steps{Step::insertNodes(at, blocks)};
    // The selection follows its blocks by id, so it stays on the same text even when the insertion
    // moves that text down.
    return applyDesktop(state, steps, selectionCarried(state, steps), QStringLiteral("ai"));
}

} // namespace

bool insertBelowSelection(EditorState &state, const QString &text, const Selection &selection)
{
    const std::optional<QList<Node>> blocks = blocksOfText(text);
    if (!blocks || selection.end.path.isEmpty() || !state.document().nodeAt(selection.end.path))
        return false;
    // The blocks go in right after the selection's end and on its level: an end at {1, 0, 2} gives
    // {1, 0, 3}.
    return insertBlocksAt(state, *blocks, siblingPath(selection.end.path, 1));
}

bool insertFromChat(EditorState &state, const QString &text, const std::optional<Selection> &target)
{
    const std::optional<QList<Node>> blocks = blocksOfText(text);
    if (!blocks)
        return false;
    // Without a target, or when its end names no node of the current document, the blocks go to
    // the end of the document.
    Path at{int(state.document().blocks().size())};
    if (target && !target->end.path.isEmpty() && state.document().nodeAt(target->end.path))
        at = siblingPath(target->end.path, 1);
    return insertBlocksAt(state, *blocks, at);
}

// Changes the given document in place, without steps or a transaction.
void applyCanvasTableHeaderStyle(Document &document)
{
    // Only a stored integer 0 counts as the first row. A missing position does not, unlike in
    // intOf, where it reads as 0.
    auto isZero = [](const QVariant &v) {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return v.toLongLong() == 0;
        default:
            return false;
        }
    };
    auto visit = [&](auto &&self, Node &node) -> void {
        if (node.type == block::table) {
            for (Node &cell : node.children) {
                if (cell.type != block::tableCell || !isZero(cell.attributes.value(kDeRow)))
                    continue;
                cell.attributes.insert(kDeRowBackground, QStringLiteral("#F3F4F6"));
                if (!cell.children.isEmpty() && holdsText(cell.children.first().type)) {
                    Node &first = cell.children.first();
                    // Bold is merged into each run, so links and colours in the cell stay; only
                    // the cell's first child is changed.
                    first.delta = first.delta.formatted(0, first.delta.length(), {{QStringLiteral("bold"), true}});
                }
            }
        }
        // Goes on below tables as well, so a table nested in a cell gets its header styled too.
        for (Node &child : node.children)
            self(self, child);
    };
    visit(visit, document.rootForEdit());
}

// "| a |\ntext" becomes "| a |\n\ntext" and "> a\nb" becomes "> a\n\nb"; without the empty line a
// markdown reader may take the next line as part of the table or quote. Consecutive table rows or
// quote lines stay together.
QString fixMarkdownSeparation(const QString &markdown)
{
    static const QRegularExpression table(QStringLiteral("(^|\\n)([ \\t]*\\|.*)\\n(?=[ \\t]*[^|\\s])"));
    static const QRegularExpression quote(QStringLiteral("^(>.*)\\n(?=[^>\\n])"),
                                          QRegularExpression::MultilineOption);
    // Code keeps its lines as written: a code line beginning with "|" or
    // ">" is no table row or quote.
    const ProtectedText code = ProtectedText::of(markdown);
    QString text = code.text;
    text.replace(table, QStringLiteral("\\1\\2\n\n"));
    text.replace(quote, QStringLiteral("\\1\n\n"));
    // Puts the code back in place of its placeholders once both patterns have run.
    return code.restored(text);
}

// The separation runs last, on the finished markdown, because it depends on which lines end up
// next to each other.
QString editorMarkdown(const Document &document)
{
    return fixMarkdownSeparation(ColorFormatHelper::documentToMarkdownWithColors(document));
}

} // namespace kestrum::canvas

#pragma once

// The commands of the desktop canvas editor over an editor state: block
// conversions that rebuild a block's attributes, alignment, table rows and
// columns, list indentation, pasting lines, links, and the replace and
// insert operations of the AI flows; with the text the editor saves.

#include "services/canvas_doc/editor_state.h"

#include <optional>

namespace kestrum::canvas {

// Rebuilds every selected block as `type` whose attributes are only its
// background colour, the level when one is given, and "checked" false for a
// to-do item: alignment and everything else goes, children stay. The
// selection stays as it is.
bool convertBlocksTo(EditorState &state, const QString &type, std::optional<int> level = std::nullopt);
// As convertBlocksTo, without a level; every selected block becomes a
// paragraph when the block where the selection started already has `type`.
bool toggleBlockType(EditorState &state, const QString &type);

// Sets "align" on every block the selection covers (tables and their cells
// included).
bool setAlignment(EditorState &state, const QString &align);

// The nearest block of `type` that holds the selection's start (itself or
// an ancestor).
std::optional<Path> enclosingNodeOfType(const Document &document, const Selection &selection, const QString &type);

enum class TableAction { addRow, addColumn, deleteRow, deleteColumn };
enum class TableResult { done, notInTable, unchanged };
// A row or column added after the last one, or the row or column of the
// caret's cell deleted; deleting the last row or column removes the table.
// The caret stays in its cell, or moves to the nearest cell (or block) when
// its own goes.
TableResult applyTableAction(EditorState &state, TableAction action);
// A new table of `rows` by `cols` empty cells.
Node tableNode(int rows, int cols);

// Tab in a table cell: the caret goes to the start of the next cell, row by
// row; in the last cell a row is added (each cell aligned as its column)
// and the caret goes to its first cell. Shift+Tab: to the end of the cell
// before; in the first cell the caret stays. False outside a table.
bool moveToNeighbourCell(EditorState &state, bool backward);

// Tab: the list item at the caret becomes the last child of the list item
// before it. Shift+Tab: a nested item moves out after its parent, taking
// the items that followed it as its own children.
bool indentBlock(EditorState &state);
bool outdentBlock(EditorState &state);

// Pastes text at the selection: its first line joins the block at the
// caret, every further line becomes a block of its own (list items stay
// list items of the same kind), and the text after the caret follows the
// last line. In code the lines stay one block.
bool pasteText(EditorState &state, QString text);

// The text of the selected range in document order: blocks joined by line
// breaks, blocks without text left out.
QString selectedText(const Document &document, const Selection &selection);

// A link target the editor stores, or nothing when it is refused: trimmed;
// http, https and mailto addresses, "/" and "#" targets as typed; a target
// without a scheme gets "https://" in front; every other scheme is refused.
std::optional<QString> sanitizeUrl(const QString &text);
// The first link in the blocks the selection covers, read from each whole
// block; empty when there is none.
QString existingLink(const Document &document, const Selection &selection);

// Inserts a block after the block at the caret (in its place when that is an
// empty paragraph) and puts the caret in it, or in its first cell.
bool insertBlockAtCaret(EditorState &state, const Node &node);
// The slash menu's code block: an empty code block after the block at a
// collapsed caret (in its place when that block is empty); the caret stays.
bool insertCodeBlock(EditorState &state);

// The refine results and the side chat: the blocks read from canvas text.
// Replace puts the text inside the one block the selection lies in when
// it reads as one block of text (`replaceInsideBlock`); else it deletes
// every block the selection covers and puts the new ones there, the caret
// at the end of the last one.
bool replaceSelectedText(EditorState &state, const QString &text, const Selection &selection);
// The new blocks after the block of the selection's end.
bool insertBelowSelection(EditorState &state, const QString &text, const Selection &selection);
// The new blocks after the block of `target`'s end when it still exists,
// else at the end of the document.
bool insertFromChat(EditorState &state, const QString &text, const std::optional<Selection> &target);

// The first row of every table made a header: its cells get a grey
// background and their first block bold text. Written into the document
// directly (no undo step), right after loading.
void applyCanvasTableHeaderStyle(Document &document);

// The document as the canvas text it is saved as: the canvas mark-up with an
// empty line after a table or a quote that a paragraph follows directly.
QString editorMarkdown(const Document &document);
QString fixMarkdownSeparation(const QString &markdown);

} // namespace kestrum::canvas
